/*
 * Checks the RTF reader on a full document in a word-processor style and on many small bodies. It
 * keeps only paragraph text, in cp1252. It skips tables, destinations, pictures, binary data and
 * field instructions, maps Unicode and special controls to cp1252 or '?', and stops at the
 * document's closing brace. It also checks how a document is recognised as RTF.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "common/richtext/RichTextFiles.h"
#include "common/richtext/RtfReader.h"

namespace richtext {
namespace {

using Lines = std::vector<std::string>;

// As a word processor writes it: tables, generator, info, styles, fields,
// pictures (hex and binary), Unicode with stand-ins, and the NUL that some
// controls put after the closing brace.
const std::string kForeignDocument = std::string(
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\nouicompat\\deflang1033"
    "{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset0 Arial;}{\\f1\\fnil\\fcharset2 Symbol;}}\r\n"
    "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\r\n"
    "{\\stylesheet{\\s0\\f0\\fs22 Normal;}{\\s1\\b\\fs32 heading 1;}}\r\n"
    "{\\*\\generator Scribe 6.2;}{\\info{\\title Leaves}{\\author Nobody}}\r\n"
    "\\viewkind4\\uc1\r\n"
    "\\pard\\plain\\sa200\\sl276\\slmult1\\f0\\fs22\\lang9 Name=Caf\\'e9\\par\r\n"
    "\\pard\\plain\\f0     Source=2\\par\r\n"
    "{\\b Point=}{\\cf1 0 {\\i 100} 0}\\par\r\n"
    "\\pard\\plain Triangle=1 2 3\\tab end\\par\r\n"
    "Unicode \\u233?t\\u233? and \\u8364? and \\u20013?\\par\r\n"
    "{\\*\\shppict{\\pict{\\*\\picprop\\shplid1025}\\wmetafile8\\picw100\\pich100 "
    "0100090000035000\\par\r\n0000ff00}}{\\nonshppict{\\pict\\wmetafile8 0100}}Tail\\par\r\n"
    "{\\field{\\*\\fldinst{HYPERLINK \"http://example.invalid\"}}{\\fldrslt{\\ul link}}}\\par\r\n"
    "\\lquote q\\rquote  \\ldblquote dq\\rdblquote  a\\emdash b\\~c\\-d\\_e\\par\r\n"
    "{\\pict\\macpict\\bin6 {}}{\\}}after bin\\par\r\n"
    "\\par\r\n"
    "}\r\n") + std::string(1, '\0');

TEST(RtfReader, ReadsAForeignDocumentToItsParagraphs) {
  const Lines expected{
      "Name=Caf\xE9",
      "    Source=2",
      "Point=0 100 0",
      "Triangle=1 2 3\tend",
      "Unicode \xE9t\xE9 and \x80 and ?",
      "Tail",
      "link",
      "\x91q\x92 \x93" "dq\x94 a\x97" "b\xA0" "cd-e",
      "after bin",
      "",
  };
  EXPECT_EQ(RtfToLines(kForeignDocument), expected);
  // The document reader recognises the opening and must give the same lines as the RTF reader.
  EXPECT_EQ(DocumentToLines(kForeignDocument), expected);
}

struct ReaderCase {
  const char* name;
  std::string body;  // inside "{\rtf1\ansi " ... "}"
  Lines lines;
};

void PrintTo(const ReaderCase& c, std::ostream* os) { *os << c.name; }


class RtfBody : public ::testing::TestWithParam<ReaderCase> {};

// Each body is wrapped in its own opening and closing brace, so a case only holds what lies inside
// the document group.
TEST_P(RtfBody, ReadsToTheExpectedLines) {
  EXPECT_EQ(RtfToLines("{\\rtf1\\ansi " + GetParam().body + "}"), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Constructs, RtfBody,
    ::testing::Values(
        ReaderCase{"Empty", "", {}},
        ReaderCase{"OneEmptyParagraph", "\\par", {""}},
        ReaderCase{"LastParagraphWithoutPar", "a\\par b", {"a", "b"}},
        ReaderCase{"EmptyParagraphsKept", "\\par a\\par\\par\\par", {"", "a", "", ""}},
        ReaderCase{"OtherBreaks", "a\\line b\\sect c\\page d", {"a", "b", "c", "d"}},
        ReaderCase{"BackslashNewlineIsAParagraph", "a\\\nb\\\r\nc", {"a", "b", "c"}},
        ReaderCase{"RawLineEndsAreNoText", "ab\r\ncd\ref\ngh", {"abcdefgh"}},
        ReaderCase{"DelimiterBlankIsEaten", "\\b  x\\b0 \\i\ty", {" x\ty"}},
        ReaderCase{"NumberEndsAtNonDigit", "\\fs20-x\\f1a", {"-xa"}},
        ReaderCase{"EscapedSymbols", "\\\\ \\{ \\}", {"\\ { }"}},
        ReaderCase{"HexBytes", "\\'e9t\\'E9\\'41", {"\xE9t\xE9" "A"}},
        ReaderCase{"HexNotHex", "\\'zz\\'4g", {"zz4g"}},
        ReaderCase{"OtherCodePageKeepsTheByte", "\\ansicpg1251 \\'e9", {"\xE9"}},
        ReaderCase{"UnicodeWithStandIn", "\\u233?x", {"\xE9x"}},
        ReaderCase{"UnicodeWithHexStandIn", "\\u8217\\'92s", {"\x92s"}},
        ReaderCase{"NegativeUnicode", "\\u-3913?", {"?"}},
        ReaderCase{"UnicodeOutsideCp1252", "\\u1046?\\u128?\\u159?", {"???"}},
        ReaderCase{"NoStandIn", "\\uc0\\u233 x", {"\xE9x"}},
        ReaderCase{"TwoStandInsInAGroup", "{\\uc2\\u233\\'c3\\'a9}\\u233?x", {"\xE9\xE9x"}},
        ReaderCase{"GroupsRestoreTheStandInCount", "\\uc0{{x}}\\u233?", {"x\xE9?"}},
        ReaderCase{"StandInEndsAtGroup", "\\uc3\\u233{x}y", {"\xE9xy"}},
        ReaderCase{"StarGroupSkipped", "a{\\*\\unknown{b}c}d", {"ad"}},
        ReaderCase{"TablesSkippedAnywhere", "a{\\fonttbl{\\f0 F;}}{\\colortbl;}b", {"ab"}},
        ReaderCase{"BinaryDataSkipped", "x\\bin3 {}\\ y", {"x y"}},
        ReaderCase{"NegativeBin", "\\bin-5 z", {"z"}},
        ReaderCase{"NbspAndHyphens", "a\\~b\\-c\\_d", {"a\xA0" "bc-d"}},
        ReaderCase{"InnerNulIgnored", std::string("a\0b", 3), {"ab"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Anything after the brace that closes the first group, more text and paragraphs included, is
// ignored.
TEST(RtfReader, StopsAtTheEndOfTheDocumentGroup) {
  EXPECT_EQ(RtfToLines("{\\rtf1 a\\par}b\\par{c}"), Lines{"a"});
}

TEST(RtfReader, RecognisesRtfByItsOpening) {
  EXPECT_TRUE(IsRtf("{\\rtf1\\ansi x}"));
  EXPECT_TRUE(IsRtf("{\\rtf"));
  EXPECT_FALSE(IsRtf(""));
  EXPECT_FALSE(IsRtf("{\\rt"));
  // Recognition needs "{\rtf" at byte zero, so a UTF-8 byte-order mark in front makes the text
  // plain.
  EXPECT_FALSE(IsRtf("\xEF\xBB\xBF{\\rtf1 x}"));
  EXPECT_EQ(DocumentToLines("{\\rtf1 a\\par b}"), (Lines{"a", "b"}));
}

}  // namespace
}  // namespace richtext
