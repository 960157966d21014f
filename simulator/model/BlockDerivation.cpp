#include "simulator/model/BlockDerivation.h"

#include <array>
#include <cstdint>
#include <optional>
#include <utility>

namespace lsystem {
namespace {

using Images = std::array<std::string, 256>;
using Lengths = std::array<std::uint64_t, 256>;

unsigned char Code(char c) { return static_cast<unsigned char>(c); }

// The passes of `productions`, in order, on the one symbol c.
std::string ImageOf(char c, const std::vector<production>& productions) {
  std::string image(1, c);
  for (const production& p : productions) {
    if (p.Predecessor.size() == 1 && image.find(p.Predecessor[0]) != std::string::npos) {
      image = ApplyProduction(image, p);
    }
  }
  return image;
}

class Blocks {
 public:
  Blocks(const RewriteSystem& system, const DerivationPlan& plan)
      : system_(system), plan_(plan), n_(static_cast<std::size_t>(system.Iterations)) {
    // Symbols present before some iteration get rewritten; the others only
    // meet the end rules. Images of symbols that never occur could be huge.
    SymbolSet rewritten;
    for (std::size_t k = 0; k < n_; ++k) rewritten |= plan.Present[k];
    for (std::size_t c = 0; c < 256; ++c) {
      if (rewritten[c]) {
        step_[c] = ImageOf(static_cast<char>(c), system.Rules);
        changes_[c] = step_[c] != std::string(1, static_cast<char>(c));
      }
      if (plan.Present[n_][c]) last_[c] = ImageOf(static_cast<char>(c), system.EndRules);
    }
  }

  // Symbols written, or nothing when two levels together would hold more
  // than `most` symbols.
  std::optional<std::uint64_t> Cost(std::uint64_t most) const {
    Lengths below{};
    for (std::size_t c = 0; c < 256; ++c) below[c] = last_[c].size();
    std::uint64_t written = plan_.Length, belowTotal = 0;
    for (std::size_t k = 1; k < n_; ++k) {
      Lengths level = below;
      std::uint64_t total = 0;
      ForGrowing(k, [&](std::size_t x) {
        std::uint64_t length = 0;
        for (const char z : step_[x]) length += below[Code(z)];
        level[x] = length;
        total += length;
      });
      if (total + belowTotal > most) return std::nullopt;
      written += total;
      below = level;
      belowTotal = total;
    }
    if (belowTotal + plan_.Length > most) return std::nullopt;
    return written;
  }

  // Levels 1 to n - 1, then the derived string itself straight from the
  // axiom's images, so that it is written once.
  std::string Build() {
    Images below, level;
    for (std::size_t k = 1; k < n_; ++k) {
      ForGrowing(k, [&](std::size_t x) {
        std::string& image = level[x];
        std::size_t length = 0;
        for (const char z : step_[x]) length += Block(Code(z), below, k - 1).size();
        image.reserve(length);
        AdviseHugePages(image);
        for (const char z : step_[x]) image += Block(Code(z), below, k - 1);
      });
      std::swap(below, level);
      for (std::string& s : level) std::string().swap(s);
    }
    std::string derived;
    derived.reserve(plan_.Length);
    AdviseHugePages(derived);
    for (const char y : system_.Axiom) {
      for (const char z : step_[Code(y)]) derived += Block(Code(z), below, n_ - 1);
    }
    return derived;
  }

 private:
  // The growing symbols whose images level k holds: those present after
  // iteration n - k, for k from 1 to n - 1.
  template <class F>
  void ForGrowing(std::size_t k, F f) const {
    const SymbolSet& present = plan_.Present[n_ - k];
    for (std::size_t x = 0; x < 256; ++x) {
      if (present[x] && changes_[x]) f(x);
    }
  }
  // E(H^k(z)), with `images` holding level k.
  const std::string& Block(unsigned char z, const Images& images, std::size_t k) const {
    return k > 0 && changes_[z] ? images[z] : last_[z];
  }

  const RewriteSystem& system_;
  const DerivationPlan& plan_;
  const std::size_t n_;
  Images step_;        // H(x), for symbols that get rewritten
  std::bitset<256> changes_;  // H(x) is not x itself
  Images last_;        // E(x), for symbols present at the end
};

}  // namespace

std::string DeriveStringByPasses(const RewriteSystem& system, const RewriteLimits& limits) {
  Derivation d(system.Axiom, limits);
  const std::int64_t iterations = system.Rules.empty() ? 0 : system.Iterations;
  for (std::int64_t i = 1; i <= iterations; ++i) {
    for (const production& p : system.Rules) d.Apply(p);
  }
  for (const production& p : system.EndRules) d.Apply(p);
  return d.TakeText();
}

namespace {

bool Followed(const RewriteSystem& system, const DerivationPlan& plan) {
  return plan.Status == RewriteStatus::Applied && !plan.Present.empty() &&
         !system.Rules.empty() && system.Iterations > 0;
}

bool Cheaper(const Blocks& blocks, const DerivationPlan& plan, const RewriteLimits& limits) {
  const std::optional<std::uint64_t> cost = blocks.Cost(2 * std::uint64_t{limits.MaxLength});
  return cost && *cost <= plan.SymbolsWritten;
}

}  // namespace

bool BuildsInBlocks(const RewriteSystem& system, const DerivationPlan& plan,
                    const RewriteLimits& limits) {
  return Followed(system, plan) && Cheaper(Blocks(system, plan), plan, limits);
}

std::string DeriveString(const RewriteSystem& system, const DerivationPlan& plan,
                         const RewriteLimits& limits) {
  if (Followed(system, plan)) {
    Blocks blocks(system, plan);
    if (Cheaper(blocks, plan, limits)) return blocks.Build();
  }
  return DeriveStringByPasses(system, limits);
}

}  // namespace lsystem
