/*
 * Converts in both directions between an L-system header line and the text of the number box that
 * mirrors it.
 */
#include "simulator/ui/HeaderMirroring.h"

#include "common/text/Text.h"

namespace ui {

std::string HeaderBoxText(std::string_view line, std::size_t keyLength) {
  const std::string trimmed = text::Trim(line);
  // "  Angle=30 " trims to "Angle=30", and a key length of 6 leaves "30". A bare "Angle=" gives
  // "".
  if (trimmed.size() <= keyLength) return "";
  return trimmed.substr(keyLength);
}

std::string HeaderLineWithValue(std::string_view line, std::string_view boxText) {
  std::string kept = text::TrimRight(line);
  const std::size_t equals = kept.find('=');
  if (equals != std::string::npos) kept.resize(equals + 1);
  kept.append(boxText);
  return kept;
}

}  // namespace ui
