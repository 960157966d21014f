/*
 * Plans a derivation from symbol counts and the running length alone, without building any string.
 * PlanDerivation turns each successor into a histogram once. It then drives CountedPasses through
 * every rule of each iteration and then every end rule, and each pass asks CostOfPass to price it
 * against the limits. The first pass that fails records its status and place in the plan, and
 * planning ends there. Sets of the symbols present are taken after the axiom and after each
 * iteration, but only when the iteration count is small.
 */
#include "simulator/model/DerivationPlan.h"

#include <array>
#include <utility>

namespace lsystem {
namespace {

// Maps a char to 0..255, so that signed chars can index the 256-slot tables.
unsigned char Code(char c) { return static_cast<unsigned char>(c); }

// How often each symbol occurs in a successor, for the symbols it holds.
using Histogram = std::vector<std::pair<unsigned char, std::size_t>>;

// Counts into a 256-slot array first, then keeps only the non-zero slots in ascending code order;
// "IIL" gives ('I',2), ('L',1).
Histogram HistogramOf(const std::string& successor) {
  std::array<std::size_t, 256> n{};
  for (const char c : successor) ++n[Code(c)];
  Histogram h;
  for (std::size_t c = 0; c < n.size(); ++c) {
    if (n[c] != 0) h.emplace_back(static_cast<unsigned char>(c), n[c]);
  }
  return h;
}

class CountedPasses {
 public:
  CountedPasses(const RewriteSystem& system, const RewriteLimits& limits, DerivationPlan& plan)
      : limits_(limits), plan_(plan), length_(system.Axiom.size()) {
    for (const char c : system.Axiom) ++counts_[Code(c)];
  }

  // False, with the plan stopped there, when the pass would pass a bound.
  bool Pass(const production& p, const Histogram& successor, const PassPlace& where) {
    // Only a one-symbol predecessor can match. A longer or empty one counts zero matches, but it
    // still goes through CostOfPass.
    const bool canMatch = p.Predecessor.size() == 1;
    const std::size_t matches = canMatch ? counts_[Code(p.Predecessor[0])] : 0;
    const PassCost cost = CostOfPass(length_, matches, p.Successor.size(), work_, limits_);
    if (cost.Status != RewriteStatus::Applied) {
      plan_.Status = cost.Status;
      plan_.StoppedAt = where;
      return false;
    }
    work_ += cost.Work;
    // A pass with no matches adds its work but leaves the counts, the length and SymbolsWritten as
    // they were.
    if (matches == 0) return true;
    // The predecessor's count is cleared before the successor's counts are added, so a successor
    // holding its predecessor gets it back: A=AB over 3 A's leaves A at 3 and adds 3 to B.
    counts_[Code(p.Predecessor[0])] = 0;
    for (const auto& [symbol, n] : successor) counts_[symbol] += n * matches;
    length_ = cost.Length;
    // This sums the new length of every matching pass, not only the length of the final string.
    plan_.SymbolsWritten += cost.Length;
    return true;
  }

  SymbolSet Present() const {
    SymbolSet present;
    for (std::size_t c = 0; c < counts_.size(); ++c) present[c] = counts_[c] != 0;
    return present;
  }
  std::size_t Length() const { return length_; }

 private:
  const RewriteLimits& limits_;
  DerivationPlan& plan_;
  std::array<std::size_t, 256> counts_{};
  std::size_t length_;
  // Work summed over all passes so far, handed to CostOfPass so that the work limit spans the
  // whole derivation.
  std::uint64_t work_ = 0;
};

}  // namespace

DerivationPlan PlanDerivation(const RewriteSystem& system, const RewriteLimits& limits,
                              const std::function<void(const PassPlace&)>& passDone) {
  DerivationPlan plan;
  CountedPasses passes(system, limits, plan);
  // With no rules no iteration runs, whatever Iterations holds; end rules still run.
  const std::int64_t iterations = system.Rules.empty() ? 0 : system.Iterations;
  // Present holds one set for the axiom plus one per iteration, so 64 iterations give 65 sets.
  const bool follow = iterations <= MaxFollowedIterations;
  if (follow) plan.Present.push_back(passes.Present());

  std::vector<Histogram> rules, endRules;
  for (const production& p : system.Rules) rules.push_back(HistogramOf(p.Successor));
  for (const production& p : system.EndRules) endRules.push_back(HistogramOf(p.Successor));

  for (std::int64_t i = 1; i <= iterations; ++i) {
    for (std::size_t r = 0; r < rules.size(); ++r) {
      const PassPlace where{i, static_cast<std::int32_t>(r + 1), false};
      if (!passes.Pass(system.Rules[r], rules[r], where)) return plan;
      passDone(where);
    }
    if (follow) plan.Present.push_back(passes.Present());
  }
  for (std::size_t r = 0; r < endRules.size(); ++r) {
    // End-rule places carry iteration 0, with EndRule set.
    const PassPlace where{0, static_cast<std::int32_t>(r + 1), true};
    if (!passes.Pass(system.EndRules[r], endRules[r], where)) return plan;
    passDone(where);
  }
  // Length is set only when every pass succeeds; an early return leaves it at 0.
  plan.Length = passes.Length();
  return plan;
}

}  // namespace lsystem
