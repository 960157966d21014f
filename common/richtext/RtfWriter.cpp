#include "common/richtext/RtfWriter.h"

namespace richtext {

namespace {

constexpr const char* kHeader =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0"
    "{\\fonttbl{\\f0\\fnil\\fcharset0 MS Sans Serif;}}\r\n"
    "\\uc1\\pard\\plain\\f0\\fs20 ";  // the blank ends \fs20, so a leading blank stays text

void AppendHexByte(std::string& out, unsigned char byte) {
  static constexpr char kDigits[] = "0123456789abcdef";
  out += "\\'";
  out += kDigits[byte >> 4];
  out += kDigits[byte & 0x0F];
}

void AppendEscaped(std::string& out, const std::string& line) {
  for (char c : line) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\\' || c == '{' || c == '}') {
      out += '\\';
      out += c;
    } else if (c == '\t') {
      out += "\\tab ";
    } else if (byte >= 0x80 || byte < 0x20) {
      // Other control bytes too: a raw CR or LF would be dropped by a reader.
      AppendHexByte(out, byte);
    } else {
      out += c;
    }
  }
}

}  // namespace

std::string LinesToRtf(const std::vector<std::string>& lines) {
  std::string out = kHeader;
  for (const std::string& line : lines) {
    AppendEscaped(out, line);
    out += "\\par\r\n";
  }
  out += "}\r\n";
  return out;
}

}  // namespace richtext
