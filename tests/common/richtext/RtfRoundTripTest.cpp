/*
 * Checks that LinesToRtf output is recognised as RTF and reads back through RtfToLines to the
 * exact lines, for named edge cases and for random byte lines. It also checks the header shape,
 * one "\par" plus CRLF per line, and that the output is pure 7-bit.
 */
#include <gtest/gtest.h>

#include <random>
#include <ostream>
#include <string>
#include <vector>

#include "common/richtext/RtfReader.h"
#include "common/richtext/RtfWriter.h"

namespace richtext {
namespace {

using Lines = std::vector<std::string>;

struct RoundTripCase {
  const char* name;
  Lines lines;
};

void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.name; }


class RtfRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

// The document is streamed on failure, so the escaping can be seen.
TEST_P(RtfRoundTrip, WrittenDocumentReadsBackToTheSameLines) {
  const Lines& lines = GetParam().lines;
  const std::string document = LinesToRtf(lines);
  EXPECT_TRUE(IsRtf(document));
  EXPECT_EQ(RtfToLines(document), lines) << document;
}

// The cases cover leading blanks that could be eaten as a control word's delimiter, characters
// reserved by RTF, tabs and digits or letters right after an escape, bytes above 127, and control
// bytes including NUL, CR and LF.
INSTANTIATE_TEST_SUITE_P(
    Lines, RtfRoundTrip,
    ::testing::Values(
        RoundTripCase{"NoLines", {}},
        RoundTripCase{"OneEmptyLine", {""}},
        RoundTripCase{"OnlyEmptyLines", {"", "", ""}},
        RoundTripCase{"EmptyLastLine", {"x", "", "y", ""}},
        RoundTripCase{"LeadingBlanks",
                      {"Plant{", "     Iterations=1", "     Angle=45", " ", "  x  ", "}"}},
        RoundTripCase{"LeadingBlanksOnTheFirstLine", {"  x", " "}},
        RoundTripCase{"ReservedCharacters", {"a\\b{c}d", "\\par", "{\\rtf1 x}", "\\\\{{}}"}},
        RoundTripCase{"Tabs", {"\tx\ty\t", "\t", "\t\t 1"}},
        RoundTripCase{"DigitsAndLettersAfterEscapes", {"1abc", "\t2", "\\9", "\tpar"}},
        RoundTripCase{"HighBytes", {"Caf\xE9", "\x80\x92\xA0\xFF", "\xE9t\xE9"}},
        RoundTripCase{"ControlBytes", {std::string("a\0b", 3), "c\rd\ne", "\x01\x1F\x7F"}},
        RoundTripCase{"LeafBlock",
                      {"Name=Leaf1", "Source=2", "Point=-100 0 0", "Point=0 0 0",
                       "Triangle=1 4 2"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RtfWriter, WritesAnRtfHeaderAndOneParagraphPerLine) {
  const std::string document = LinesToRtf({"one", "Caf\xE9", ""});
  EXPECT_TRUE(document.starts_with("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl"));
  EXPECT_NE(document.find("\\pard"), std::string::npos);
  EXPECT_NE(document.find("Caf\\'e9\\par"), std::string::npos);

  // Counts each "\par" followed by CRLF. Three lines, the empty last one included, must give 3, so
  // the header adds none.
  std::size_t paragraphs = 0;
  for (std::size_t at = document.find("\\par\r\n"); at != std::string::npos;
       at = document.find("\\par\r\n", at + 1)) {
    ++paragraphs;
  }
  EXPECT_EQ(paragraphs, 3u);
  // Bytes above 127 are written as hex escapes, as in "Caf\'e9" above, so no raw high byte may
  // appear.
  for (char c : document) {
    EXPECT_LT(static_cast<unsigned char>(c), 0x80) << "bytes above 127 must be escaped";
  }
}

// The fixed seed makes a failing round reproducible. Each line may hold any byte value from 0 to
// 255.
TEST(RtfWriter, RandomLinesOfAnyBytesRoundTrip) {
  std::mt19937 random(20240611);
  std::uniform_int_distribution<int> lineCount(0, 6);
  std::uniform_int_distribution<int> lineLength(0, 20);
  std::uniform_int_distribution<int> anyByte(0, 255);
  for (int round = 0; round < 500; ++round) {
    Lines lines(static_cast<std::size_t>(lineCount(random)));
    for (std::string& line : lines) {
      const int length = lineLength(random);
      for (int i = 0; i < length; ++i) line += static_cast<char>(anyByte(random));
    }
    ASSERT_EQ(RtfToLines(LinesToRtf(lines)), lines) << "round " << round;
  }
}

}  // namespace
}  // namespace richtext
