// Texts of code page 1252 turned into UTF-8 file names.
#include <gtest/gtest.h>

#include <string>

#include "common/richtext/Cp1252.h"

TEST(Cp1252Test, Utf8OfEachRangeOfTheCodePage) {
  const struct {
    std::string cp1252, utf8;
  } cases[] = {
      {"PlantCap1", "PlantCap1"},
      {"", ""},
      {"Bl\xFC" "te", "Bl\xC3\xBC" "te"},      // Latin-1 half
      {"\x80", "\xE2\x82\xAC"},                // euro sign from the 0x80 block
      {"\x9F", "\xC5\xB8"},                    // Y with diaeresis
      {"\x81\x8D", "\xC2\x81\xC2\x8D"},        // free bytes keep their code
      {std::string("a\0b", 3), std::string("a\0b", 3)},
  };
  for (const auto& c : cases) EXPECT_EQ(richtext::Utf8FromCp1252(c.cp1252), c.utf8) << c.cp1252;
}
