// Plain text that Linux editors write, read into our cp1252 lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/richtext/PlainTextDecoding.h"
#include "common/richtext/PlainTextLines.h"
#include "common/richtext/RichTextFiles.h"

namespace richtext {
namespace {

using Lines = std::vector<std::string>;

// Each character of the text as two bytes, in the given byte order, after a
// byte-order mark.
std::string Utf16(const std::u16string& text, bool bigEndian) {
  std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  for (char16_t c : text) {
    const char high = static_cast<char>(c >> 8), low = static_cast<char>(c & 0xFF);
    out += bigEndian ? std::string{high, low} : std::string{low, high};
  }
  return out;
}

TEST(PlainTextDecoding, FilesOfEveryEncodingReadToCp1252Lines) {
  struct Case {
    const char* what;
    std::string bytes;
    Lines lines;
  };
  const std::u16string library = u"Name=R\u00e9s\u00e9da\r\nSource=2\r\nName=\u20ac \u0141\U0001F33F";
  const Lines decoded = {"Name=R\xE9s\xE9" "da", "Source=2", "Name=\x80 ??"};
  const Case cases[] = {
      {"UTF-8", "Name=R\xC3\xA9s\xC3\xA9" "da\nSource=2\nName=\xE2\x82\xAC \xC5\x81\xF0\x9F\x8C\xBF\n", decoded},
      {"UTF-8 with a byte-order mark", "\xEF\xBB\xBFName=R\xC3\xA9s\xC3\xA9" "da\nSource=2\n",
       {"Name=R\xE9s\xE9" "da", "Source=2"}},
      {"UTF-16 LE", Utf16(library, false), decoded},
      {"UTF-16 BE", Utf16(library, true), decoded},
      {"cp1252", "Name=R\xE9s\xE9" "da\r\nName=\x80\n", {"Name=R\xE9s\xE9" "da", "Name=\x80"}},
      {"ASCII", "Name=Leaf1\nPoint=0 0 0", {"Name=Leaf1", "Point=0 0 0"}},
      // One byte that is no UTF-8 keeps the whole text as it is.
      {"invalid UTF-8 sequence", "Name=R\xC3\xA9s\nName=\xC3(\n", {"Name=R\xC3\xA9s", "Name=\xC3("}},
      {"overlong UTF-8 form", "Name=\xC0\xAF", {"Name=\xC0\xAF"}},
      {"UTF-8 surrogate", "Name=\xED\xA0\x80", {"Name=\xED\xA0\x80"}},
      {"UTF-8 cut at the end", "Name=\xC3\xA9\xE2\x82", {"Name=\xC3\xA9\xE2\x82"}},
      {"byte-order mark before cp1252", "\xEF\xBB\xBFName=\xE9", {"Name=\xE9"}},
      {"UTF-16 with a lone surrogate and an odd last byte", Utf16(u"a\xD800" u"b", false) + "x", {"a?b?"}},
      {"only a UTF-16 mark", "\xFF\xFE", {}},
  };
  const std::string path = (std::filesystem::temp_directory_path() / "plain-text-decoding.txt").string();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << c.bytes;
    EXPECT_EQ(LoadLinesFromFile(path), c.lines);
    EXPECT_EQ(LoadPlainTextLinesFromFile(path), c.lines);
    EXPECT_EQ(DocumentToLines(c.bytes), c.lines);
  }
  std::filesystem::remove(path);
}

// Growth data are split byte for byte: their rules classify bytes.
TEST(PlainTextDecoding, LineSplittingAloneKeepsTheBytes) {
  EXPECT_EQ(PlainTextToLines("1 2\xC2\xA0" "3\n"), (Lines{"1 2\xC2\xA0" "3"}));
  EXPECT_EQ(DecodePlainText("1 2\xC2\xA0" "3\n"), "1 2\xA0" "3\n");
}

}  // namespace
}  // namespace richtext
