#include "simulator/ui/LongLines.h"

#include "common/text/Text.h"

namespace ui {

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
      out += " ... (";
      out += text::IntToStr(static_cast<std::int64_t>(line.size() - maxLength));
      out += " symbols left out)";
    } else {
      out.append(line);
    }
    if (last) break;
    out += '\n';
    start = end + 1;
  }
  return out;
}

}  // namespace ui
