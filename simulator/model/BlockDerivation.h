#pragma once
// Building the derived string of a plan that kept within its bounds.
//
// Each iteration replaces every symbol x by the same string H(x) (the rules
// applied in turn to x alone), and the end rules replace it by E(x). So the
// derived string is the axiom with every symbol y replaced by E(H^n(y)), and
// E(H^k(x)) is H(x) with every symbol z replaced by E(H^(k-1)(z)): level by
// level, each string is a few large copies of the level below, and the
// derived string is H(axiom) with every z replaced by E(H^(n-1)(z)). Where
// the string grows, that writes about as many symbols as the passes, but in
// blocks instead of one symbol at a time.
#include <string>

#include "simulator/model/DerivationPlan.h"
#include "simulator/model/Rewriting.h"

namespace lsystem {

// The derived string, built in blocks where that writes no more symbols than
// the passes and holds no more than two strings of the length bound at once,
// and by the passes otherwise.
std::string DeriveString(const RewriteSystem& system, const DerivationPlan& plan,
                         const RewriteLimits& limits);

// Whether DeriveString builds this one in blocks.
bool BuildsInBlocks(const RewriteSystem& system, const DerivationPlan& plan,
                    const RewriteLimits& limits);

// The same string by the passes alone, for comparison.
std::string DeriveStringByPasses(const RewriteSystem& system, const RewriteLimits& limits);

}  // namespace lsystem
