/*
 * Checks the byte-wise text helpers: Trim and its one-sided forms drop bytes with codes 0 to 32 at
 * the ends. UpperCase, LowerCase and SameText change or match only the ASCII letters.
 */
#include <gtest/gtest.h>

#include "common/text/Text.h"

namespace {

TEST(Trim, RemovesCodesUpTo32AtBothEndsOnly) {
  // The std::string(pointer, length) form keeps the embedded NUL bytes, and '\x01' and 'c' are
  // split so that c is not read as part of the hex escape.
  const std::string s = std::string("\0\t\r\n \x1f", 6) + "a b\x01" "c" + std::string(" \x20\0", 3);
  EXPECT_EQ(text::Trim(s), "a b\x01" "c");
  EXPECT_EQ(text::TrimLeft(s), "a b\x01" "c" + std::string(" \x20\0", 3));
  EXPECT_EQ(text::TrimRight(s), std::string("\0\t\r\n \x1f", 6) + "a b\x01" "c");
}

TEST(Trim, KeepsCode127AndHighBytes) {
  EXPECT_EQ(text::Trim("\x7f x \xa0"), "\x7f x \xa0");
}

TEST(Trim, AllBlankOrEmptyGivesEmpty) {
  for (const char* s : {"", " ", "\t\n  \r"}) {
    EXPECT_EQ(text::Trim(s), "");
    EXPECT_EQ(text::TrimLeft(s), "");
    EXPECT_EQ(text::TrimRight(s), "");
  }
}

TEST(CaseFolding, OnlyAsciiLettersChange) {
  // Bytes next to the letter ranges and accented Latin-1/UTF-8 bytes stay.
  const std::string mixed = "@AZ[`az{ \xc4\xe4\xc3\xa4 EndRule1";
  EXPECT_EQ(text::UpperCase(mixed), "@AZ[`AZ{ \xc4\xe4\xc3\xa4 ENDRULE1");
  EXPECT_EQ(text::LowerCase(mixed), "@az[`az{ \xc4\xe4\xc3\xa4 endrule1");
}

TEST(SameText, ComparesWithAsciiFolding) {
  struct Case {
    const char* a;
    const char* b;
    bool same;
  } cases[] = {
      {"ENDRULE", "EndRule", true}, {"", "", true},         {"abc", "abcd", false},
      {"\xc4", "\xe4", false},      {"[", "{", false},      {"@", "`", false},
  };
  // '[' and '{', '@' and '`', and the two high bytes each differ only in the 0x20 bit, as an upper
  // and a lower letter do, yet must not match.
  for (const Case& c : cases) EXPECT_EQ(text::SameText(c.a, c.b), c.same) << c.a << " / " << c.b;
}

}  // namespace
