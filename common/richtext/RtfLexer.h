#pragma once
// Splits RTF into its tokens. Never reads past the input, whatever it holds.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace richtext {

struct RtfToken {
  enum class Kind { End, GroupOpen, GroupClose, ControlWord, ControlSymbol, HexByte, Text };
  Kind kind = Kind::End;
  std::string_view word;  // ControlWord: its letters
  bool hasParameter = false;
  std::int32_t parameter = 0;  // saturated at the 32-bit limits
  unsigned char byte = 0;      // HexByte; ControlSymbol: the symbol
  std::string_view text;       // Text: a run of plain bytes, never empty
};

class RtfLexer {
 public:
  explicit RtfLexer(std::string_view input) : input_(input) {}

  // CR, LF and NUL bytes are no text in RTF and are passed over. A backslash
  // before CR or LF comes back as the control symbol '\n' (a paragraph).
  // Plain text comes as one token per run up to the next special byte, so
  // that a long document is not read byte by byte.
  RtfToken Next();

  // Passes over the data of \binN; a count beyond the input ends at its end.
  void SkipBytes(std::int64_t count);

 private:
  RtfToken ReadControl();
  std::string_view input_;
  std::size_t pos_ = 0;
};

}  // namespace richtext
