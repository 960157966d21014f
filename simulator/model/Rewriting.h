#pragma once
// Rewriting a string by productions. Each pass reads the whole string once and
// writes a new one, so a pass is linear in the string's length, and the
// successor it inserts is never scanned again by the same production.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "simulator/model/SimulationState.h"

namespace lsystem {

// Where a derivation stops: a string the windows can still show and the plant
// generator can still read, and a total amount of work that keeps a
// compilation under about a second.
struct RewriteLimits {
  std::size_t MaxLength = std::size_t{1} << 24;       // 16,777,216 symbols
  std::uint64_t MaxWork = std::uint64_t{1} << 30;     // see Derivation::Work
  std::uint64_t WorkPerPass = 256;                    // fixed cost of a pass
};

// One pass of p over d: each symbol equal to a one-character predecessor is
// replaced by the successor; any other predecessor matches nothing.
std::string ApplyProduction(std::string_view d, const production& p);

// Asks the system for huge pages under the room of a large buffer that is
// not written yet: its pages then fault in by the thousand at once.
void AdviseHugePages(std::string& buffer);

enum class RewriteStatus { Applied, TooLong, TooMuchWork };

// One pass over a string of `length` symbols that replaces `matches` of them
// by a successor of `successorLength` symbols, checked against the bounds
// before it runs: the length of its result and the work it adds.
struct PassCost {
  RewriteStatus Status = RewriteStatus::Applied;
  std::size_t Length = 0;
  std::uint64_t Work = 0;
};
PassCost CostOfPass(std::size_t length, std::size_t matches, std::size_t successorLength,
                    std::uint64_t workSoFar, const RewriteLimits& limits);

// A string being derived, pass after pass, on two reused buffers.
class Derivation {
 public:
  explicit Derivation(std::string_view axiom, RewriteLimits limits = {});

  // Applies one pass of p, unless its result would be longer than MaxLength
  // or the total work would pass MaxWork; then the string stays as it was.
  RewriteStatus Apply(const production& p);

  std::string_view Text() const { return {current_.data.data(), current_.size}; }
  std::size_t Length() const { return current_.size; }
  // Hands the string over without copying it; the derivation is then empty.
  std::string TakeText();
  // Symbols written by all the passes so far (a pass that matches nothing
  // leaves the string as it is and writes none).
  std::uint64_t SymbolsWritten() const { return written_; }
  // Symbols read and written by all the passes, plus WorkPerPass for each.
  std::uint64_t Work() const { return work_; }

 private:
  struct Buffer {
    std::string data;  // always at least size + the kernel's overrun long
    std::size_t size = 0;
    // Room for n symbols and the kernel's overrun; the content is lost.
    void MakeRoom(std::size_t n);
  };
  Buffer current_;
  Buffer next_;
  RewriteLimits limits_;
  std::uint64_t written_ = 0;
  std::uint64_t work_ = 0;
};

}  // namespace lsystem
