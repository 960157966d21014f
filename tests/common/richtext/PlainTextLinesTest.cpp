/*
 * Checks that text which is not RTF is split into lines at LF, CR and CRLF, both directly and
 * through the document reader. The two readers must agree on every case. Each case is a named
 * parameter, and the name becomes the test's own name.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "common/richtext/PlainTextLines.h"
#include "common/richtext/RichTextFiles.h"

namespace richtext {
namespace {

using Lines = std::vector<std::string>;

struct PlainCase {
  const char* name;
  std::string text;
  Lines lines;
};

// gtest calls this to print a parameter in failure messages, so a failure shows only the case name
// and not the raw bytes.
void PrintTo(const PlainCase& c, std::ostream* os) { *os << c.name; }


class PlainText : public ::testing::TestWithParam<PlainCase> {};

TEST_P(PlainText, SplitsAtEachKindOfLineEnd) {
  EXPECT_EQ(PlainTextToLines(GetParam().text), GetParam().lines);
  // Whatever is not RTF reads the same way as a document.
  EXPECT_EQ(DocumentToLines(GetParam().text), GetParam().lines);
}

// The name generator turns each case name into the test name, so names must be unique and must be
// valid identifiers.
INSTANTIATE_TEST_SUITE_P(
    LineEnds, PlainText,
    ::testing::Values(
        PlainCase{"Empty", "", {}},
        PlainCase{"NoLineEnd", "a", {"a"}},
        PlainCase{"Lf", "a\nb\n", {"a", "b"}},
        PlainCase{"CrLf", "a\r\nb\r\n", {"a", "b"}},
        PlainCase{"Cr", "a\rb\r", {"a", "b"}},
        PlainCase{"MixedEnds", "a\rb\nc\r\nd", {"a", "b", "c", "d"}},
        PlainCase{"CrThenCrLf", "a\r\r\nb", {"a", "", "b"}},
        PlainCase{"LfCrIsTwoEnds", "a\n\rb", {"a", "", "b"}},
        PlainCase{"OnlyALineEnd", "\r\n", {""}},
        PlainCase{"EmptyLinesKept", "\na\n\n b \n\n", {"", "a", "", " b ", ""}},
        PlainCase{"TrailingNulDropped", std::string("a\r\nb\0", 5), {"a", "b"}},
        PlainCase{"InnerNulKept", std::string("a\0b", 3), {std::string("a\0b", 3)}},
        PlainCase{"RtfNotAtTheStart", " {\\rtf1 x\\par}", {" {\\rtf1 x\\par}"}},
        PlainCase{"UpperCaseIsNoRtf", "{\\RTF1 x}", {"{\\RTF1 x}"}},
        PlainCase{"HighBytesKept", "Caf\xE9\tx", {"Caf\xE9\tx"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace richtext
