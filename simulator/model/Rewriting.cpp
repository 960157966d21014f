#include "simulator/model/Rewriting.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <new>

#include <sys/mman.h>

namespace lsystem {
namespace {

// The dense kernel writes whole 16-byte blocks and may run this far past the
// end of what it means to write.
constexpr std::size_t kOverrun = 16;

// Large buffers are taken in huge pages where the system offers them: a fresh
// 16 MB string otherwise costs thousands of page faults, more than the
// rewriting itself.
constexpr std::size_t kHugePage = std::size_t{2} << 20;

char* Allocate(std::size_t bytes) {
  void* p = nullptr;
  if (bytes >= kHugePage) {
    bytes = (bytes + kHugePage - 1) / kHugePage * kHugePage;
    p = std::aligned_alloc(kHugePage, bytes);
#ifdef MADV_HUGEPAGE
    if (p != nullptr) madvise(p, bytes, MADV_HUGEPAGE);  // a hint; failure is harmless
#endif
  } else {
    p = std::malloc(bytes);
  }
  if (p == nullptr) throw std::bad_alloc();
  return static_cast<char*>(p);
}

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

void Derivation::FreeDeleter::operator()(char* p) const { std::free(p); }

void Derivation::Buffer::MakeRoom(std::size_t n) {
  if (n + kOverrun <= capacity) return;
  // Pages are touched only when written, so room to spare costs little.
  const std::size_t wanted = std::max(n + kOverrun, 2 * capacity);
  data.reset();
  data.reset(Allocate(wanted));
  capacity = wanted;
}

Derivation::Derivation(std::string_view axiom, RewriteLimits limits) : limits_(limits) {
  current_.MakeRoom(axiom.size());
  if (!axiom.empty()) std::memcpy(current_.data.get(), axiom.data(), axiom.size());
  current_.size = axiom.size();
}

RewriteStatus Derivation::Apply(const production& p) {
  const std::size_t n = current_.size;
  const bool canMatch = p.Predecessor.size() == 1;
  const std::size_t matches = canMatch ? CountSymbol(current_.data.get(), n, p.Predecessor[0]) : 0;
  const std::size_t k = p.Successor.size();
  // matches <= n <= MaxLength, so the product cannot overflow while k is sane;
  // compare in a form that cannot overflow at all.
  const std::size_t kept = n - matches;
  if (matches != 0 && k > (limits_.MaxLength - std::min(kept, limits_.MaxLength)) / matches) {
    return RewriteStatus::TooLong;
  }
  const std::size_t length = kept + matches * k;
  if (length > limits_.MaxLength) return RewriteStatus::TooLong;
  const std::uint64_t work = static_cast<std::uint64_t>(n) + length + limits_.WorkPerPass;
  if (work > limits_.MaxWork - std::min(work_, limits_.MaxWork)) return RewriteStatus::TooMuchWork;
  work_ += work;
  if (matches == 0) return RewriteStatus::Applied;  // the pass would copy the string as it is
  written_ += length;
  next_.MakeRoom(length);
  Write(current_.data.get(), n, matches, p.Predecessor[0], p.Successor, next_.data.get());
  next_.size = length;
  std::swap(current_, next_);
  return RewriteStatus::Applied;
}

}  // namespace lsystem
