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

TEST(LongLinesTest, ASelectionStandsForWhatItCoversOfTheWholeText) {
  // Shown: "ab\nabcde ... (4 symbols left out)\nxyz"
  const std::string text = "ab\nabcdefghi\nxyz";
  const std::string shown = ui::CutLongLines(text, 5);
  ASSERT_EQ(shown, "ab\nabcde ... (4 symbols left out)\nxyz");
  const std::size_t note = shown.find(" ...");
  const std::size_t lineEnd = shown.find(")\n") + 1;
  struct Case {
    std::size_t Begin, End;
    std::string Copied;
  };
  const Case cases[] = {
      {0, shown.size(), text},                    // select all
      {shown.size(), 0, text},                    // selected backwards
      {0, 2, "ab"},                               // a line that is whole
      {3, 6, "abc"},                              // inside what shows of a cut line
      {3, note, "abcde"},                         // up to the note: the cut stays
      {3, note + 1, "abcdefghi"},                 // into the note: the rest comes along
      {3, lineEnd, "abcdefghi"},
      {note + 3, lineEnd + 2, "fghi\nx"},         // from inside the note
      {lineEnd, lineEnd + 1, "\n"},               // from the end of a cut line
      {shown.size() - 3, shown.size(), "xyz"},
      {5, 5, ""},
      {0, shown.size() + 10, text},               // past the end
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ui::SelectedPart(text, c.Begin, c.End, 5), c.Copied) << c.Begin << " to " << c.End;
  }
}
