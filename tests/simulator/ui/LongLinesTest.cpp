#include "simulator/ui/LongLines.h"

#include <gtest/gtest.h>

TEST(LongLinesTest, CutsOnlyTheLinesLongerThanTheLimit) {
  struct Case {
    std::string Text;
    std::string Shown;
  };
  const Case cases[] = {
      {"", ""},
      {"abcde", "abcde"},
      {"abcdefg", "abcde ... (2 symbols left out)"},
      {"ab\nabcdefgh\n", "ab\nabcde ... (3 symbols left out)\n"},
      {"abcdef\n\nabcde", "abcde ... (1 symbols left out)\n\nabcde"},
      {"\n\n", "\n\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(ui::CutLongLines(c.Text, 5), c.Shown) << c.Text;
}
