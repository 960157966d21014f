/*
 * Feeds the RTF reader damaged, random and extreme input and checks that it ends and never yields
 * more text than the input could hold. Some tests only bound the output size, while others compare
 * exact lines where the outcome is fixed.
 */
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "common/richtext/RichTextFiles.h"
#include "common/richtext/RtfReader.h"
#include "common/richtext/RtfWriter.h"

namespace richtext {
namespace {

using Lines = std::vector<std::string>;

// Every character or line break read costs at least one byte of input, so a
// result larger than this means something was made up.
void ExpectBoundedBy(const Lines& lines, std::string_view input) {
  // Each line counts one for its break plus its characters. Example: {"ab", ""} counts 2 + 2 = 4.
  std::size_t size = lines.size();
  for (const std::string& line : lines) size += line.size();
  EXPECT_LE(size, input.size() + 1);
}

TEST(RtfHostileInput, RandomBytesAfterTheOpening) {
  // Fixed seeds make every round reproducible when a failure occurs.
  std::mt19937 random(7);
  std::uniform_int_distribution<int> length(0, 300);
  std::uniform_int_distribution<int> anyByte(0, 255);
  for (int round = 0; round < 3000; ++round) {
    std::string input = "{\\rtf1";
    const int n = length(random);
    for (int i = 0; i < n; ++i) input += static_cast<char>(anyByte(random));
    ExpectBoundedBy(RtfToLines(input), input);
    // Removing the six-byte opening sends the same bytes through the document reader, which
    // normally takes them as plain text. The bound is still the full input.
    ExpectBoundedBy(DocumentToLines(input.substr(6)), input);
  }
}

TEST(RtfHostileInput, RandomSoupOfRtfPieces) {
  static constexpr std::array<std::string_view, 26> kFragments{
      "{", "}", "\\", "\\'", "\\'e", "\\'e9", "\\u", "\\u-", "\\bin", "\\uc", "\\*",
      "\\pict", "\\par", "\\fonttbl", "\\tab", "\\~", "7", "99999999999", "-", "?",
      "a", " ", "\r", "\n", std::string_view("\0", 1), "\xFF"};
  std::mt19937 random(11);
  std::uniform_int_distribution<int> count(0, 80);
  std::uniform_int_distribution<std::size_t> fragment(0, kFragments.size() - 1);
  for (int round = 0; round < 5000; ++round) {
    std::string input = "{\\rtf1 ";
    const int n = count(random);
    for (int i = 0; i < n; ++i) input += kFragments[fragment(random)];
    ExpectBoundedBy(RtfToLines(input), input);
  }
}

// A document cut anywhere reads to its own lines up to the cut: only the last
// line read may be shorter than the one written.
TEST(RtfHostileInput, TruncatedWrittenDocumentReadsToAPrefix) {
  const Lines lines{"Plant{", "     Iterations=1", "Caf\xE9 {x} \\y", "", "\tz\t", "}"};
  const std::string document = LinesToRtf(lines);
  // Every cut from the empty string to the full document is tried.
  for (std::size_t cut = 0; cut <= document.size(); ++cut) {
    const Lines read = RtfToLines(std::string_view(document).substr(0, cut));
    ASSERT_LE(read.size(), lines.size()) << "cut " << cut;
    for (std::size_t i = 0; i < read.size(); ++i) {
      // Every line before the last one read must match exactly. The last may be cut short and only
      // has to be a prefix of the written line.
      if (i + 1 < read.size()) {
        ASSERT_EQ(read[i], lines[i]) << "cut " << cut;
      } else {
        ASSERT_TRUE(lines[i].starts_with(read[i])) << "cut " << cut << ": " << read[i];
      }
    }
  }
  EXPECT_EQ(RtfToLines(document), lines);
}

TEST(RtfHostileInput, TruncatedForeignDocumentStaysBounded) {
  const std::string document =
      "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\*\\generator x;}\\pard \\u233?\\'e9"
      "{\\pict\\bin4 {{{{}{\\pict 0aff}x\\uc2\\u8364\\'80\\'80\\par}";
  for (std::size_t cut = 0; cut <= document.size(); ++cut) {
    const std::string_view part = std::string_view(document).substr(0, cut);
    ExpectBoundedBy(RtfToLines(part), part);
  }
}

TEST(RtfHostileInput, DeepNesting) {
  constexpr std::size_t kDepth = 100000;
  // A depth of 100000 on both sides, so the reader has to handle very deep group nesting.
  const std::string open(kDepth, '{');
  const std::string close(kDepth, '}');
  EXPECT_EQ(RtfToLines("{\\rtf1 " + open + "deep" + close + "\\par after}"),
            (Lines{"deep", "after"}));
  // Groups still open at the end of the input do not lose the text already read.
  EXPECT_EQ(RtfToLines("{\\rtf1 " + open + "unclosed"), Lines{"unclosed"});

  // Groups that each change the state, and a skipped group left deep inside.
  std::string changing = "{\\rtf1 ";
  for (std::size_t i = 0; i < kDepth; ++i) changing += (i % 2 == 0) ? "{\\uc0" : "{\\uc1";
  changing += "\\u233?" + close + "\\u233?x{\\*" + open + "hidden" + close + "}y}";
  EXPECT_EQ(RtfToLines(changing), Lines{"\xE9\xE9x" "y"});
}

TEST(RtfHostileInput, HugeNumbersAreBounded) {
  const std::string longWord(100000, 'q');
  const std::string longNumber(100000, '9');
  struct Case {
    std::string input;
    Lines lines;
  };
  const std::vector<Case> cases{
      {"{\\rtf1 a\\bin999999999999 xyz}", {"a"}},
      {"{\\rtf1 a{\\pict\\bin2147483647 }}b}", {"a"}},
      {"{\\rtf1 \\u99999999999?b}", {"?b"}},
      {"{\\rtf1 \\u-99999999999?b}", {"?b"}},
      {"{\\rtf1 {\\uc99999999999 \\u233 abc\\par def}g}", {"\xE9g"}},
      {"{\\rtf1 \\" + longWord + " x}", {"x"}},
      {"{\\rtf1 \\fs" + longNumber + " x}", {"x"}},
      {"{\\rtf1 \\u" + longNumber + "?x}", {"?x"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RtfToLines(c.input), c.lines) << c.input.substr(0, 60);
  }
}

// All 256 byte values follow the opening, NUL and the control bytes included.
TEST(RtfHostileInput, EveryByteValue) {
  std::string input = "{\\rtf1 ";
  for (int b = 0; b < 256; ++b) input += static_cast<char>(b);
  ExpectBoundedBy(RtfToLines(input), input);
  // Dropping the opening brace gives input that does not start with "{\rtf", which the document
  // reader handles on its other path.
  ExpectBoundedBy(DocumentToLines(input.substr(1)), input);
}

}  // namespace
}  // namespace richtext
