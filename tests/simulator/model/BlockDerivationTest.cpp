#include "simulator/model/BlockDerivation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/random/RandomGenerator.h"
#include "simulator/model/DerivationPlan.h"

namespace {

using lsystem::DerivationPlan;
using lsystem::Derivation;
using lsystem::PassPlace;
using lsystem::RewriteLimits;
using lsystem::RewriteStatus;
using lsystem::RewriteSystem;

// What the passes themselves give, one after the other.
struct PassResult {
  RewriteStatus Status = RewriteStatus::Applied;
  PassPlace StoppedAt;
  std::string Text;
  std::uint64_t Written = 0;
  std::vector<PassPlace> Done;
};

PassResult RunThePasses(const RewriteSystem& system, const RewriteLimits& limits) {
  PassResult r;
  Derivation d(system.Axiom, limits);
  auto pass = [&](const production& p, const PassPlace& where) {
    const RewriteStatus status = d.Apply(p);
    if (status != RewriteStatus::Applied) {
      r.Status = status;
      r.StoppedAt = where;
      return false;
    }
    r.Done.push_back(where);
    return true;
  };
  bool going = true;
  const std::int64_t iterations = system.Rules.empty() ? 0 : system.Iterations;
  for (std::int64_t i = 1; going && i <= iterations; ++i) {
    for (std::size_t k = 0; going && k < system.Rules.size(); ++k) {
      going = pass(system.Rules[k], {i, static_cast<std::int32_t>(k + 1), false});
    }
  }
  for (std::size_t k = 0; going && k < system.EndRules.size(); ++k) {
    going = pass(system.EndRules[k], {0, static_cast<std::int32_t>(k + 1), true});
  }
  r.Text = std::string(d.Text());
  r.Written = d.SymbolsWritten();
  return r;
}

bool SamePlace(const PassPlace& a, const PassPlace& b) {
  return a.Iteration == b.Iteration && a.Rule == b.Rule && a.EndRule == b.EndRule;
}

// The plan stops where the passes stop, reports what they report, and the
// string built from it is theirs.
void ExpectAgreement(const RewriteSystem& system, const RewriteLimits& limits) {
  const PassResult passes = RunThePasses(system, limits);
  std::vector<PassPlace> done;
  const DerivationPlan plan =
      lsystem::PlanDerivation(system, limits, [&](const PassPlace& p) { done.push_back(p); });
  ASSERT_EQ(plan.Status, passes.Status);
  ASSERT_EQ(done.size(), passes.Done.size());
  for (std::size_t i = 0; i < done.size(); ++i) ASSERT_TRUE(SamePlace(done[i], passes.Done[i]));
  if (plan.Status != RewriteStatus::Applied) {
    EXPECT_TRUE(SamePlace(plan.StoppedAt, passes.StoppedAt));
    return;
  }
  EXPECT_EQ(plan.Length, passes.Text.size());
  EXPECT_EQ(plan.SymbolsWritten, passes.Written);
  EXPECT_EQ(lsystem::DeriveString(system, plan, limits), passes.Text);
}

std::string Describe(const RewriteSystem& s) {
  std::string d = "axiom " + s.Axiom + ", " + std::to_string(s.Iterations) + " iterations, rules";
  for (const production& p : s.Rules) d += " " + p.Predecessor + "=" + p.Successor;
  d += ", end rules";
  for (const production& p : s.EndRules) d += " " + p.Predecessor + "=" + p.Successor;
  return d;
}

TEST(BlockDerivation, AgreesWithThePassesOnKnownSystems) {
  const RewriteSystem systems[] = {
      {"I", {{"I", "I[+I]I[-I]I"}}, 6, {}},
      {"I[-IL][+IL]IF", {{"I", "II"}, {"L", "[^IF]"}}, 4, {{"F", "A"}}},
      {"A", {{"A", "IB"}, {"B", "AI"}}, 5, {}},            // rules see each other's output
      {"AB", {{"A", "B"}, {"B", "A"}}, 7, {}},              // a cycle: nothing grows
      {"AAB", {{"A", ""}}, 3, {}},                          // deletion
      {"IA", {{"I", "IIA"}, {"A", ""}}, 6, {}},             // growth and deletion at once
      {"I", {{"II", "X"}, {"", "Y"}, {"I", "I"}}, 4, {}},   // no rule changes anything
      {"I", {{"I", "IX"}}, 0, {{"X", "Y"}}},                // no iterations, end rules only
      {"I", {}, 5, {{"I", "II"}, {"I", "II"}}},             // no rules
      {"I", {{"I", "I[X]"}}, 3, {{"X", "I"}, {"I", "II"}}}, // end rules that grow
      {"I", {{"I", "I+"}}, 100, {}},                        // more iterations than followed
      {"X", {{"I", "II"}}, 4, {}},                          // a rule for an absent symbol
  };
  for (const RewriteSystem& s : systems) {
    SCOPED_TRACE(Describe(s));
    ExpectAgreement(s, {});
  }
}

TEST(BlockDerivation, StopsWhereThePassesStop) {
  RewriteLimits tight;
  tight.MaxLength = 100;
  tight.MaxWork = 2000;
  tight.WorkPerPass = 8;
  const RewriteSystem systems[] = {
      {"I", {{"I", "II"}}, 10, {}},                 // too long at iteration 7
      {"I", {{"I", "II"}, {"I", ""}}, 10, {}},      // too long, though the next rule shrinks it
      {"I", {{"I", "II"}}, 6, {{"I", "III"}}},      // too long at an end rule
      {"I", {{"I", "I"}}, 1000, {}},                // too much work
      {"I", {{"I", std::string(200, 'x')}}, 1, {}}, // one successor past the bound
  };
  for (const RewriteSystem& s : systems) {
    SCOPED_TRACE(Describe(s));
    ExpectAgreement(s, tight);
  }
}

// Random systems over a small alphabet: several rules, end rules, deletions,
// long and empty predecessors, small bounds now and then.
TEST(BlockDerivation, AgreesWithThePassesOnRandomSystems) {
  RandomGenerator rng;
  const std::string alphabet = "IAB[]+";
  auto text = [&](std::uint32_t most) {
    std::string t;
    for (std::uint32_t i = rng.Below(most + 1); i > 0; --i) t += alphabet[rng.Below(6)];
    return t;
  };
  auto productions = [&](std::uint32_t most) {
    std::vector<production> ps;
    for (std::uint32_t i = rng.Below(most + 1); i > 0; --i) {
      const std::uint32_t kind = rng.Below(10);
      std::string predecessor = kind == 0 ? "" : kind == 1 ? text(3) : std::string(1, alphabet[rng.Below(3)]);
      ps.push_back({predecessor, text(6)});
    }
    return ps;
  };
  int inBlocks = 0;
  for (int round = 0; round < 600; ++round) {
    RewriteSystem s{text(5), productions(4), static_cast<std::int64_t>(rng.Below(9)), productions(3)};
    if (s.Axiom.empty()) s.Axiom = "I";
    RewriteLimits limits;
    if (rng.Below(4) == 0) {
      limits.MaxLength = 1 + rng.Below(400);
      limits.MaxWork = 1 + rng.Below(20000);
      limits.WorkPerPass = rng.Below(16);
    }
    SCOPED_TRACE(Describe(s));
    ExpectAgreement(s, limits);
    if (HasFatalFailure() || HasNonfatalFailure()) return;
    const DerivationPlan plan = lsystem::PlanDerivation(s, limits, [](const PassPlace&) {});
    inBlocks += lsystem::BuildsInBlocks(s, plan, limits);
  }
  EXPECT_GT(inBlocks, 150);  // the rounds try the blocks, not only the passes
}

TEST(BlockDerivation, GrowingStringsAreBuiltInBlocks) {
  struct Case {
    RewriteSystem System;
    bool InBlocks;
  };
  const Case cases[] = {
      {{"I", {{"I", "I[+I]I[-I]I"}}, 9, {}}, true},
      {{"I[-IL][+IL]IF", {{"I", "II"}, {"L", "[^IF]"}}, 6, {{"F", "A"}}}, true},
      {{"I", {{"I", "I+"}}, 100, {}}, false},  // more iterations than followed
      {{"I", {}, 3, {{"I", "II"}}}, false},    // no iterations: the end rules only
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Describe(c.System));
    const DerivationPlan plan = lsystem::PlanDerivation(c.System, {}, [](const PassPlace&) {});
    EXPECT_EQ(lsystem::BuildsInBlocks(c.System, plan, {}), c.InBlocks);
  }
}

TEST(BlockDerivation, TheLargestStringIsBuiltInBlocksUpToTheBound) {
  // I -> II twenty-four times: exactly the length bound.
  const RewriteSystem s{"I", {{"I", "II"}}, 24, {}};
  const DerivationPlan plan = lsystem::PlanDerivation(s, {}, [](const PassPlace&) {});
  ASSERT_EQ(plan.Status, RewriteStatus::Applied);
  EXPECT_EQ(plan.Length, std::size_t{1} << 24);
  EXPECT_TRUE(lsystem::BuildsInBlocks(s, plan, {}));
  EXPECT_EQ(lsystem::DeriveString(s, plan, {}), std::string(std::size_t{1} << 24, 'I'));
}

}  // namespace
