#include "simulator/ui/LongLines.h"

#include <algorithm>

#include "common/text/Text.h"

namespace ui {
namespace {

std::string CutNote(std::size_t leftOut) {
  return " ... (" + text::IntToStr(static_cast<std::int64_t>(leftOut)) + " symbols left out)";
}

// Where a position of the shown text falls in the whole text. Inside the note
// of a cut line, a selection's begin falls where the cut is and its end at the
// end of the line, so that the note stands for the symbols left out.
std::size_t WholePosition(std::string_view text, std::size_t shown, bool isEnd,
                          std::size_t maxLength) {
  std::size_t start = 0;       // of the line, in the whole text
  std::size_t shownStart = 0;  // of the line, in the shown text
  while (true) {
    std::size_t end = text.find('\n', start);
    const bool last = end == std::string_view::npos;
    if (last) end = text.size();
    const std::size_t length = end - start;
    const bool cut = length > maxLength;
    const std::size_t shownLength = cut ? maxLength + CutNote(length - maxLength).size() : length;
    if (shown <= shownStart + shownLength) {
      const std::size_t q = shown - shownStart;
      if (!cut || q <= maxLength) return start + q;
      return start + (isEnd || q == shownLength ? length : maxLength);
    }
    if (last) return text.size();
    start = end + 1;
    shownStart += shownLength + 1;
  }
}

}  // namespace

std::string CutLongLines(std::string_view text, std::size_t maxLength) {
  std::string out;
  out.reserve(text.size() < 4 * maxLength ? text.size() : 4 * maxLength);
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    const bool last = end == std::string_view::npos;
    if (last) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    if (line.size() > maxLength) {
      out.append(line.substr(0, maxLength));
      out += CutNote(line.size() - maxLength);
    } else {
      out.append(line);
    }
    if (last) break;
    out += '\n';
    start = end + 1;
  }
  return out;
}

std::string_view SelectedPart(std::string_view text, std::size_t begin, std::size_t end,
                              std::size_t maxLength) {
  if (end < begin) std::swap(begin, end);
  const std::size_t from = WholePosition(text, begin, false, maxLength);
  const std::size_t to = std::max(from, WholePosition(text, end, true, maxLength));
  return text.substr(from, to - from);
}

}  // namespace ui
