#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "common/text/Text.h"

namespace {

// Qt sets the process's C locale from the environment at start; the number
// rules must not follow it.
class CommaCLocale : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = std::setlocale(LC_ALL, nullptr);
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
  }
  void TearDown() override { std::setlocale(LC_ALL, saved_.c_str()); }
  std::string saved_;
};

TEST_F(CommaCLocale, FormattingAndParsingIgnoreIt) {
  const FormatSettings point{'.', ","};
  EXPECT_EQ(text::FloatToStr(45.1f, point), "45.0999984741211");
  EXPECT_EQ(text::FloatToStr(1.5e-5, point), "1.5E-5");
  EXPECT_EQ(text::StrToFloat("2.5", point), 2.5L);
  EXPECT_EQ(text::StrToFloat("1.25e2", point), 125.0L);
  long double v = 0;
  EXPECT_FALSE(text::TryStrToFloat("2,5", point, v));
  EXPECT_EQ(text::IntToStrGrouped(1234567, point), "1,234,567");
}

}  // namespace
