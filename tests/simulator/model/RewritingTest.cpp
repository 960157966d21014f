#include "simulator/model/Rewriting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/random/RandomGenerator.h"

namespace {

using lsystem::ApplyProduction;
using lsystem::Derivation;
using lsystem::RewriteLimits;
using lsystem::RewriteStatus;

struct PassCase {
  const char* input;
  production p;
  const char* expected;
};

TEST(ApplyProduction, OnePassLeftToRight) {
  const PassCase cases[] = {
      {"I", {"I", "II"}, "II"},
      {"AIA", {"A", "AA"}, "AAIAA"},   // a successor holding its predecessor ends
      {"AAB", {"A", ""}, "B"},         // deleting: the next symbol is examined next
      {"AA", {"A", ""}, ""},
      {"ABAB", {"AB", "C"}, "ABAB"},   // longer predecessors never match
      {"ABAB", {"", "C"}, "ABAB"},
      {"aA", {"A", "x"}, "ax"},        // letter case counts
      {"", {"A", "B"}, ""},
  };
  for (const PassCase& c : cases) {
    EXPECT_EQ(ApplyProduction(c.input, c.p), c.expected) << c.input;
    Derivation d(c.input);
    EXPECT_EQ(d.Apply(c.p), RewriteStatus::Applied);
    EXPECT_EQ(d.Text(), c.expected) << c.input;
  }
}

// The fast passes against the plain one, over strings dense and sparse in the
// predecessor and successors of every length around the kernels' limits.
TEST(Derivation, AgreesWithThePlainPass) {
  RandomGenerator rng;
  const std::string alphabet = "II[]+-AL";
  for (int round = 0; round < 400; ++round) {
    const std::size_t length = rng.Below(300);
    const std::uint32_t spread = 1 + rng.Below(static_cast<std::uint32_t>(alphabet.size()));
    std::string input;
    for (std::size_t i = 0; i < length; ++i) input += alphabet[rng.Below(spread)];
    production p{"I", ""};
    const std::size_t k = rng.Below(24);
    for (std::size_t i = 0; i < k; ++i) p.Successor += alphabet[rng.Below(8)];
    std::string expected = input;
    Derivation d(input);
    for (int pass = 0; pass < 3; ++pass) {
      expected = ApplyProduction(expected, p);
      ASSERT_EQ(d.Apply(p), RewriteStatus::Applied);
      ASSERT_EQ(d.Text(), expected) << "input " << input << " successor " << p.Successor;
    }
  }
}

TEST(Derivation, CountsTheSymbolsWritten) {
  Derivation d("I");
  const production doubling{"I", "II"};
  for (int i = 0; i < 3; ++i) ASSERT_EQ(d.Apply(doubling), RewriteStatus::Applied);
  EXPECT_EQ(d.Text(), "IIIIIIII");
  EXPECT_EQ(d.SymbolsWritten(), 2u + 4u + 8u);
  EXPECT_EQ(d.Apply({"X", "Y"}), RewriteStatus::Applied);  // no match writes nothing
  EXPECT_EQ(d.SymbolsWritten(), 14u);
}

TEST(Derivation, StopsBeforeThePassThatWouldPassTheLengthBound) {
  RewriteLimits limits;
  limits.MaxLength = 16;
  Derivation d("I", limits);
  const production doubling{"I", "II"};
  for (int i = 0; i < 4; ++i) ASSERT_EQ(d.Apply(doubling), RewriteStatus::Applied);
  EXPECT_EQ(d.Length(), 16u);  // exactly at the bound is allowed
  EXPECT_EQ(d.Apply(doubling), RewriteStatus::TooLong);
  EXPECT_EQ(d.Text(), std::string(16, 'I'));
  // A successor so long that length arithmetic would overflow.
  Derivation big(std::string(8, 'I'), limits);
  EXPECT_EQ(big.Apply({"I", std::string(3, 'x')}), RewriteStatus::TooLong);
}

TEST(Derivation, TheRealLengthBoundAllowsTwoToTheTwentyFour) {
  Derivation d("I");
  const production doubling{"I", "II"};
  for (int i = 0; i < 24; ++i) ASSERT_EQ(d.Apply(doubling), RewriteStatus::Applied);
  EXPECT_EQ(d.Length(), std::size_t{1} << 24);
  EXPECT_EQ(d.Apply(doubling), RewriteStatus::TooLong);
}

TEST(Derivation, StopsWhenTheWorkWouldPassItsBound) {
  RewriteLimits limits;
  limits.MaxWork = 1000;
  limits.WorkPerPass = 8;
  Derivation d("I", limits);
  const production same{"I", "I"};
  int passes = 0;
  while (d.Apply(same) == RewriteStatus::Applied) ++passes;
  EXPECT_EQ(passes, 100);  // 1 read + 1 written + 8 per pass
  EXPECT_EQ(d.Text(), "I");
  EXPECT_LE(d.Work(), 1000u);
}

}  // namespace
