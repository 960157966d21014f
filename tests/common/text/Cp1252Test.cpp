/*
 * Checks the UTF-8 to cp1252 decoder and path conversion. Valid UTF-8 decodes character by
 * character: code points that cp1252 holds map to their byte, and any other becomes one '?'.
 * Malformed UTF-8 gives no result at all, and PathToText then keeps the path's bytes unchanged.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "common/text/Cp1252.h"

namespace {

// "\xC2\x81" is valid UTF-8 for U+0081, but that code point has no cp1252 byte, so it becomes '?'.
TEST(Cp1252FromUtf8, DecodesWhatTheCodePageHoldsAndMarksTheRest) {
  struct Case {
    const char* name;
    std::string utf8;
    std::string cp1252;
  } cases[] = {
      {"ascii", "Plant{ I=II }", "Plant{ I=II }"},
      {"latin1", "D\xC3\xBCsseldorf \xC3\xA9\xC3\xBF\xC2\xA0", "D\xFCsseldorf \xE9\xFF\xA0"},
      {"high block", "\xE2\x82\xAC \xE2\x80\x9C\xC5\x93\xE2\x80\x9D", "\x80 \x93\x9C\x94"},
      {"missing", "\xCE\xA9 \xE4\xB8\xAD \xF0\x9F\x8C\xB1", "? ? ?"},  // one '?' per character
      {"C1 control", "\xC2\x81", "?"},
      {"empty", "", ""},
      {"NUL kept", std::string("a\0b", 3), std::string("a\0b", 3)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(text::Cp1252FromUtf8(c.utf8), std::optional<std::string>(c.cp1252));
  }
}

// Each case must give nullopt rather than a partly decoded text. This includes overlong forms,
// surrogates, code points past U+10FFFF, truncated sequences and stray continuation bytes.
TEST(Cp1252FromUtf8, RefusesBytesThatAreNotUtf8) {
  const char* bad[] = {
      "D\xFCsseldorf",     // a cp1252 byte
      "\xC3",              // cut short
      "\xE2\x82",          // cut short
      "\x80",              // a lone continuation byte
      "\xC0\xAF",          // overlong '/'
      "\xE0\x80\xAF",      // overlong '/'
      "\xED\xA0\x80",      // a surrogate
      "\xF4\x90\x80\x80",  // past U+10FFFF
      "\xF8\x88\x80\x80\x80",
      "\xC3(",
  };
  for (const char* b : bad) {
    SCOPED_TRACE(b);
    EXPECT_EQ(text::Cp1252FromUtf8(b), std::nullopt);
  }
}

// A path that is valid UTF-8 is decoded. A path that is not, such as the raw byte FC, is returned
// unchanged.
TEST(PathToText, DecodesUtf8AndKeepsOtherBytes) {
  EXPECT_EQ(text::PathToText("/home/a/D\xC3\xBCsseldorf/LsysExam.Lsys"), "/home/a/D\xFCsseldorf/LsysExam.Lsys");
  EXPECT_EQ(text::PathToText("/home/a/D\xFCsseldorf"), "/home/a/D\xFCsseldorf");
}

}  // namespace
