#pragma once
// The number boxes beside the L-system editor mirror header lines 2 to 4
// ("Iterations=", "Angle=", "Diameter="), and their up-down buttons write
// the box back into the line.
#include <cstddef>
#include <string>
#include <string_view>

namespace ui {

// Key lengths that the mirroring drops, unexamined, from a trimmed line.
constexpr std::size_t IterationsKeyLength = 11;  // "Iterations="
constexpr std::size_t AngleKeyLength = 6;        // "Angle="
constexpr std::size_t DiameterKeyLength = 9;     // "Diameter="

// What a box shows for its editor line: the line trimmed at both ends
// without its first `keyLength` characters; "" for a line no longer than that.
std::string HeaderBoxText(std::string_view line, std::size_t keyLength);

// The editor line with the box's text written back: the line without the
// blanks at its end (its indentation stays), kept up to and including its
// first '=' (or whole when it has none), then the box's text.
std::string HeaderLineWithValue(std::string_view line, std::string_view boxText);

}  // namespace ui
