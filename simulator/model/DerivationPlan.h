#pragma once
// The passes of a compilation, followed on symbol counts alone. A pass
// replaces every occurrence of one symbol at once, so how long each string
// becomes, and which symbols it holds, follows from how often each symbol
// occurs: the plan meets every bound exactly where the passes themselves
// would, before a single symbol is written.
#include <bitset>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "simulator/model/Rewriting.h"
#include "simulator/model/SimulationState.h"

namespace lsystem {

// Every rule once per iteration, in order, then every end rule once.
struct RewriteSystem {
  std::string Axiom;
  std::vector<production> Rules;
  std::int64_t Iterations = 0;  // no iteration runs when Rules is empty
  std::vector<production> EndRules;
};

// A pass, counted from 1: rule Rule of iteration Iteration, or end rule Rule.
struct PassPlace {
  std::int64_t Iteration = 0;
  std::int32_t Rule = 0;
  bool EndRule = false;
};

using SymbolSet = std::bitset<256>;

struct DerivationPlan {
  RewriteStatus Status = RewriteStatus::Applied;
  PassPlace StoppedAt;  // the pass that would pass a bound
  std::size_t Length = 0;  // of the derived string
  std::uint64_t SymbolsWritten = 0;  // by all the passes, as Derivation counts them
  // The symbols present after iterations 0 to Iterations, when there are at
  // most MaxFollowedIterations of them; empty otherwise.
  std::vector<SymbolSet> Present;
};

constexpr std::int64_t MaxFollowedIterations = 64;

// `passDone` runs after each pass that keeps within the bounds.
DerivationPlan PlanDerivation(const RewriteSystem& system, const RewriteLimits& limits,
                              const std::function<void(const PassPlace&)>& passDone);

}  // namespace lsystem
