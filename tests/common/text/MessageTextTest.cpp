/*
 * Checks that ShortForMessage keeps texts of up to 100 characters and cuts longer ones to their
 * head followed by their full length. It also checks that the integer and floating point
 * conversion errors quote their input through it. Each conversion in the second test must throw
 * SystemError; one that returns adds a failure instead.
 */
#include "common/text/MessageText.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/text/Text.h"

namespace {

TEST(ShortForMessage, KeepsShortTextsAndCutsLongOnesSayingTheirLength) {
  const std::string hundred(100, 'x');
  EXPECT_EQ(text::ShortForMessage(""), "");
  EXPECT_EQ(text::ShortForMessage(hundred), hundred);
  // 101 characters is one over the default limit of 100, so the first 100 are kept and the count
  // 101 follows them.
  EXPECT_EQ(text::ShortForMessage(hundred + "y"), hundred + "... (101 characters)");
  // The second argument sets the limit: with 3, 'abc' of the 6 characters is kept.
  EXPECT_EQ(text::ShortForMessage("abcdef", 3), "abc... (6 characters)");
}

// The conversion errors quote the text that failed, however long it is.
TEST(ShortForMessage, ConversionErrorsQuoteAtMostAHundredCharacters) {
  // A million digits fit no 32-bit integer, so StrToInt must throw, and the quote is cut to the
  // first 100.
  const std::string digits(1'000'000, '7');
  const std::string head(100, '7');
  const FormatSettings dot{'.', ","};
  struct Case {
    std::function<void()> convert;
    std::string expected;
  };
  // The float input is the million digits plus '.5.', 1000003 characters in all; the second point
  // makes it invalid.
  const Case cases[] = {
      {[&] { text::StrToInt(digits); }, "'" + head + "... (1000000 characters)' is not a valid integer value"},
      {[&] { text::StrToFloat(digits + ".5.", dot); },
       "'" + head + "... (1000003 characters)' is not a valid floating point value"},
      {[&] { text::StrToInt("12a"); }, "'12a' is not a valid integer value"},
  };
  for (const Case& c : cases) {
    try {
      c.convert();
      // Reached only when the conversion returned instead of throwing.
      ADD_FAILURE() << "no error for " << c.expected;
    } catch (const SystemError& e) {
      EXPECT_EQ(e.what(), c.expected);
    }
  }
}

}  // namespace
