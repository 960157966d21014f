#pragma once
// Texts that the result boxes show: a derived string can be millions of
// symbols long, and laying out such a line would freeze the box for minutes.
// The box shows the start of a long line and says how much was left out; the
// whole text stays with the box, and copying out of it gives what the
// selection stands for in the whole text.
#include <cstddef>
#include <string>
#include <string_view>

namespace ui {

// Symbols of one line that a result box shows at most (laid out in a few
// tens of milliseconds, wrapped or not).
constexpr std::size_t MaxShownLineLength = 20000;

// The text with every line (LF-separated) longer than `maxLength` cut to its
// first `maxLength` symbols, followed by " ... (N symbols left out)".
std::string CutLongLines(std::string_view text, std::size_t maxLength = MaxShownLineLength);

// The part of `text` that a selection from `begin` to `end`, positions in
// CutLongLines(text, maxLength), stands for. A selection that reaches into
// the note of a cut line takes the symbols left out with it.
std::string_view SelectedPart(std::string_view text, std::size_t begin, std::size_t end,
                              std::size_t maxLength = MaxShownLineLength);

}  // namespace ui
