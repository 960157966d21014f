/*
 * Checks that FormatSettings::FromSystemLocale reads the decimal and thousand separators of the
 * locale named by the LC_ALL environment variable. An unknown locale falls back to '.' and ','.
 * The call must leave the process locale unchanged. The fixture puts LC_ALL back after each test.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <optional>
#include <string>

#include "common/text/FormatSettings.h"

namespace {

// Sets LC_ALL for one test and puts the old value back.
class LocaleEnvironment : public ::testing::Test {
 protected:
  // The old value is stored only when LC_ALL is set, so TearDown can tell "unset" apart from any
  // value.
  void SetUp() override {
    if (const char* old = std::getenv("LC_ALL")) saved_ = old;
  }
  void TearDown() override {
    if (saved_) {
      setenv("LC_ALL", saved_->c_str(), 1);
    } else {
      unsetenv("LC_ALL");
    }
  }
  std::optional<std::string> saved_;
};

TEST_F(LocaleEnvironment, CLocaleHasAPointAndNoGrouping) {
  setenv("LC_ALL", "C", 1);
  const FormatSettings fs = FormatSettings::FromSystemLocale();
  EXPECT_EQ(fs.DecimalSeparator, '.');
  EXPECT_EQ(fs.ThousandSeparator, "");
}

// The name cannot be loaded, so the defaults are used, and these differ from the C locale's empty
// grouping.
TEST_F(LocaleEnvironment, UnknownLocaleFallsBackToPointAndComma) {
  setenv("LC_ALL", "xx_NOWHERE.UTF-8", 1);
  const FormatSettings fs = FormatSettings::FromSystemLocale();
  EXPECT_EQ(fs.DecimalSeparator, '.');
  EXPECT_EQ(fs.ThousandSeparator, ",");
}

TEST_F(LocaleEnvironment, GermanLocaleHasACommaAndPointGrouping) {
  setenv("LC_ALL", "de_DE.UTF-8", 1);
  // A probe checks whether the system has this locale and skips the test when it does not. The
  // probe is freed at once.
  locale_t probe = newlocale(LC_NUMERIC_MASK, "de_DE.UTF-8", static_cast<locale_t>(0));
  if (probe == static_cast<locale_t>(0)) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
  freelocale(probe);
  const FormatSettings fs = FormatSettings::FromSystemLocale();
  EXPECT_EQ(fs.DecimalSeparator, ',');
  EXPECT_EQ(fs.ThousandSeparator, ".");
}

TEST_F(LocaleEnvironment, LeavesTheProcessLocaleAlone) {
  setenv("LC_ALL", "C.UTF-8", 1);
  // Passing nullptr to setlocale only queries the current setting and changes nothing.
  const std::string before = std::setlocale(LC_ALL, nullptr);
  FormatSettings::FromSystemLocale();
  EXPECT_EQ(std::setlocale(LC_ALL, nullptr), before);
}

}  // namespace
