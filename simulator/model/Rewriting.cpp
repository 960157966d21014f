#include "simulator/model/Rewriting.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include <sys/mman.h>

namespace lsystem {
namespace {

// The dense kernel writes whole 16-byte blocks and may run this far past the
// end of what it means to write.
constexpr std::size_t kOverrun = 16;

// Large buffers are asked for in huge pages where the system offers them: a
// fresh 16 MB string otherwise costs thousands of page faults, more than the
// rewriting itself.
constexpr std::size_t kHugePage = std::size_t{2} << 20;

}  // namespace

void AdviseHugePages(std::string& buffer) {
#ifdef MADV_HUGEPAGE
  if (buffer.capacity() < 2 * kHugePage) return;
  const auto begin = reinterpret_cast<std::uintptr_t>(buffer.data());
  const std::uintptr_t first = (begin + kHugePage - 1) / kHugePage * kHugePage;
  const std::uintptr_t last = (begin + buffer.capacity()) / kHugePage * kHugePage;
  // A hint; failure is harmless.
  if (last > first) madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#else
  (void)buffer;
#endif
}

namespace {

std::size_t CountSymbol(const char* s, std::size_t n, char c) {
  constexpr std::uint64_t ones = 0x0101010101010101ULL;
  constexpr std::uint64_t low7 = 0x7F7F7F7F7F7F7F7FULL;
  const std::uint64_t pattern = ones * static_cast<unsigned char>(c);
  std::size_t count = 0;
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    std::uint64_t w;
    std::memcpy(&w, s + i, 8);
    const std::uint64_t x = w ^ pattern;  // zero bytes where s[j] == c
    // High bit set exactly in the zero bytes of x.
    const std::uint64_t zero = ~(((x & low7) + low7) | x | low7);
    count += static_cast<std::size_t>(((zero >> 7) * ones) >> 56);  // sum of the 0/1 bytes
  }
  for (; i < n; ++i) count += (s[i] == c);
  return count;
}

// Successors up to 16 symbols, many matches: no branch per symbol. Every step
// stores the successor's bytes (or the symbol in the first byte) and advances
// by the successor's length or by 1; bytes past that are overwritten later.
template <bool Wide>
void WriteDense(const char* in, std::size_t n, char p, const std::string& succ, char* out) {
  char block[16] = {};
  std::memcpy(block, succ.data(), succ.size());
  std::uint64_t lo, hi;
  std::memcpy(&lo, block, 8);
  std::memcpy(&hi, block + 8, 8);
  const std::size_t k = succ.size();
  for (std::size_t i = 0; i < n; ++i) {
    const char c = in[i];
    const bool match = (c == p);
    const std::uint64_t first = match ? lo : static_cast<unsigned char>(c);
    std::memcpy(out, &first, 8);
    if constexpr (Wide) std::memcpy(out + 8, &hi, 8);
    out += match ? k : 1;
  }
}

// Few matches or long successors: copy the runs between matches.
void WriteSparse(const char* in, std::size_t n, char p, const std::string& succ, char* out) {
  const char* cur = in;
  const char* end = in + n;
  while (cur < end) {
    const void* hit = std::memchr(cur, p, static_cast<std::size_t>(end - cur));
    const char* stop = hit ? static_cast<const char*>(hit) : end;
    std::memcpy(out, cur, static_cast<std::size_t>(stop - cur));
    out += stop - cur;
    if (!hit) break;
    std::memcpy(out, succ.data(), succ.size());
    out += succ.size();
    cur = stop + 1;
  }
}

void Write(const char* in, std::size_t n, std::size_t matches, char p, const std::string& succ,
           char* out) {
  const bool dense = std::endian::native == std::endian::little && succ.size() <= 16 &&
                     matches * 8 >= n;
  if (!dense) {
    WriteSparse(in, n, p, succ, out);
  } else if (succ.size() <= 8) {
    WriteDense<false>(in, n, p, succ, out);
  } else {
    WriteDense<true>(in, n, p, succ, out);
  }
}

}  // namespace

std::string ApplyProduction(std::string_view d, const production& p) {
  if (p.Predecessor.size() != 1) return std::string(d);
  const char c = p.Predecessor[0];
  std::string out;
  out.reserve(d.size());
  for (const char symbol : d) {
    if (symbol == c) {
      out += p.Successor;
    } else {
      out.push_back(symbol);
    }
  }
  return out;
}

PassCost CostOfPass(std::size_t length, std::size_t matches, std::size_t successorLength,
                    std::uint64_t workSoFar, const RewriteLimits& limits) {
  // matches <= length <= MaxLength; compare in a form that cannot overflow.
  const std::size_t kept = length - matches;
  if (matches != 0 &&
      successorLength > (limits.MaxLength - std::min(kept, limits.MaxLength)) / matches) {
    return {RewriteStatus::TooLong};
  }
  const std::size_t result = kept + matches * successorLength;
  if (result > limits.MaxLength) return {RewriteStatus::TooLong};
  const std::uint64_t work = static_cast<std::uint64_t>(length) + result + limits.WorkPerPass;
  if (work > limits.MaxWork - std::min(workSoFar, limits.MaxWork)) {
    return {RewriteStatus::TooMuchWork};
  }
  return {RewriteStatus::Applied, result, work};
}

void Derivation::Buffer::MakeRoom(std::size_t n) {
  if (n + kOverrun <= data.size()) return;
  // Growing is rare: the room at least doubles, and the old content is not
  // copied. (Sizing the string fills it, so every page is touched here.)
  const std::size_t wanted = std::max(n + kOverrun, 2 * data.size());
  std::string().swap(data);  // the content is lost: copy none of it
  data.reserve(wanted);
  AdviseHugePages(data);
  data.resize(wanted);
}

Derivation::Derivation(std::string_view axiom, RewriteLimits limits) : limits_(limits) {
  current_.MakeRoom(axiom.size());
  std::copy(axiom.begin(), axiom.end(), current_.data.begin());
  current_.size = axiom.size();
}

std::string Derivation::TakeText() {
  std::string text = std::move(current_.data);
  text.resize(current_.size);
  current_ = {};
  current_.MakeRoom(0);
  return text;
}

RewriteStatus Derivation::Apply(const production& p) {
  const std::size_t n = current_.size;
  const bool canMatch = p.Predecessor.size() == 1;
  const std::size_t matches = canMatch ? CountSymbol(current_.data.data(), n, p.Predecessor[0]) : 0;
  const PassCost cost = CostOfPass(n, matches, p.Successor.size(), work_, limits_);
  if (cost.Status != RewriteStatus::Applied) return cost.Status;
  work_ += cost.Work;
  if (matches == 0) return RewriteStatus::Applied;  // the pass would copy the string as it is
  written_ += cost.Length;
  next_.MakeRoom(cost.Length);
  Write(current_.data.data(), n, matches, p.Predecessor[0], p.Successor, next_.data.data());
  next_.size = cost.Length;
  std::swap(current_, next_);
  return RewriteStatus::Applied;
}

}  // namespace lsystem
