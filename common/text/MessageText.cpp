/*
 * Cuts quoted text to `keep` bytes and adds its full length; a path is first turned into cp1252,
 * so that each byte is one character.
 */
#include "common/text/MessageText.h"

#include "common/text/Cp1252.h"
#include "common/text/Text.h"

namespace text {

std::string ShortForMessage(std::string_view s, std::size_t keep) {
  if (s.size() <= keep) return std::string(s);
  return std::string(s.substr(0, keep)) + "... (" + IntToStr(static_cast<std::int64_t>(s.size())) + " characters)";
}

std::string PathForMessage(std::string_view path) { return ShortForMessage(PathToText(path)); }

}  // namespace text
