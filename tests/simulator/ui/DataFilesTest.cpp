// The start-up folder's files in data/: the example L-systems exactly as
// users know them, written by our RTF writer, and the plain-text manual.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/files/Files.h"
#include "common/richtext/RichTextFiles.h"
#include "common/richtext/RtfWriter.h"
#include "simulator/model/ExampleLSystems.h"
#include "tests/simulator/ui/SylvoraFixture.h"

namespace {

// Written out by hand, blanks and all (three rules end with a blank).
const char* const kExamples = R"(Plant{
     Iterations=7
     Angle=45
     Diameter=20
     Axiom=I[-1][+2][/3][\4]A
     1=II[/IL][\IL]II[/IL][\IL]II[/IL][\IL]A
     2=II[\IL][/IL]II[\IL][/IL]II[\IL][/IL]A
     3=II[-IL][+IL]II[-IL][+IL]II[-IL][+IL]A
     4=II[+IL][-IL]II[+IL][-IL]II[+IL][-IL]A
     A=III[/IL][\IL]II[/IL][\IL]II[/IL][\IL]IF
     Endrule
     1=I
     2=I
     3=I
     4=I
}

Plant{
     Iterations=2
     Angle=45
     Diameter=20
     Axiom=I[-P]I[+B]I[\P]I[/B]IA
     P=IILILI[\IL][/IL][-IL]IF 
     B=IILILILI[\IL][/IL][+IL]IF
     A=I[-IF][+IF][\IF][/IF]IFIA
     Endrule
     B=IF
     P=IF
     A=I[-IF][+IF][\IF][/IF]IF
}

Plant{
     Iterations=1
     Angle=45
     Diameter=20
     Axiom=I[-P]I[+B]I[\P]I[/B]IA
     P=IILILI[\IL][/IL][-IL]IF 
     B=IILILILI[\IL][/IL][+IL]IF
     Endrule
     B=IF
     P=IF
     A=I[-IF][+IF][\IF][/IF]IF
}

Plant{
     Iterations=1
     Angle=45
     Diameter=20
     Axiom=I[-P]I[+B]I[\P]I[/B]IA
     P=IIII[\IL][/IL][-IL]IF 
     B=III[\IL][/IL][+IL]IF
     Endrule
     B=IF
     P=IF
     A=I[-IF][+IF][\IF][/IF]IF
}

// Soybean
Plant{
     Iterations=1
     Angle=45
     Diameter=20
     Axiom=I[-IL][+IL]I[-III[\IL][/IL][-IL]]I[+III[\IL][/IL][+IL]]I[-III[\IL][/IL][-IL]]I[+III[\IL][/IL][+IL]]I[-III[\IL][/IL][-IL]]I[+III[\IL][/IL][+IL]]IF
}

// Spiral Leaf and Flower

Plant{
     Iterations=1
     Angle=45
     Diameter=20
     Axiom=IA
     A=I[^IP]I[^^IP]I[^^^IP]I[^^^^IP]I[^^^^^IP]I[^^^^^^IP]I[^^^^^^^IP]I[^^^^^^^^IP]IIAII[IIIIF]
     P=I[/IL]
}


// New define Test
Plant{
     Iterations=2
     Angle=45
     Diameter=20
     Axiom=I[-P][+P]A
     P=IL[^IF]A
     A=I[-P][+P]IF
})";

// Checks the data files shipped with the start-up folder. The example L-systems are compared
// against text typed out by hand, and the example file's bytes against what the RTF writer
// produces from those lines, which must also load back unchanged. The manual must be plain
// printable text naming both programs, and the growth sample must hold thirty tab-separated days.
// SplitLines cuts at each '\n' and always adds the text after the last break, so text ending in a
// break yields a final empty line.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  lines.push_back(text.substr(start));
  return lines;
}

}  // namespace

TEST(DataFilesTest, ExamplesKeepTheirLayout) { EXPECT_EQ(ExampleLSystemLines(), SplitLines(kExamples)); }

TEST(DataFilesTest, TheExampleFileIsWhatSaveFileWouldWrite) {
  const std::string path = (RepositoryData() / "LsysExam.Lsys").string();
  EXPECT_EQ(files::ReadFileBytes(path), richtext::LinesToRtf(ExampleLSystemLines()));
  EXPECT_EQ(richtext::LoadLinesFromFile(path), ExampleLSystemLines());
}

TEST(DataFilesTest, TheManualIsPlainTextForBothPrograms) {
  const std::string bytes = files::ReadFileBytes((RepositoryData() / "Manual.hlp").string());
  // rfind with position 0 tests for a prefix: the manual must not start with an RTF header.
  EXPECT_NE(bytes.rfind("{\\rtf", 0), 0u);
  EXPECT_NE(bytes.find("Sylvora"), std::string::npos);
  EXPECT_NE(bytes.find("Folimar"), std::string::npos);
  // Only newline and printable ASCII are allowed, so carriage returns and tabs fail here.
  for (const char c : bytes) EXPECT_TRUE(c == '\n' || (c >= 32 && c < 127)) << static_cast<int>(c);
}

// Thirty days of three series, tab-separated, that a new user can fit at
// once; at scale 2 the whole curve lies inside the plots.
TEST(DataFilesTest, TheSampleGrowthDataFitsIntoThePlots) {
  const std::string bytes = files::ReadFileBytes((RepositoryData() / "GrowthData.txt").string());
  const std::vector<std::string> lines = SplitLines(bytes);
  // Thirty day lines, plus the empty piece that SplitLines adds after the final line break.
  ASSERT_EQ(lines.size(), 31u);  // the text ends with a line break
  EXPECT_EQ(lines.back(), "");
  for (int day = 1; day <= 30; ++day) {
    const std::string& line = lines[static_cast<std::size_t>(day - 1)];
    SCOPED_TRACE(line);
    EXPECT_EQ(line.rfind(std::to_string(day) + "\t", 0), 0u);
    // Three tabs separate the day number from the three series.
    EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 3);
  }
  EXPECT_EQ(lines.front().substr(0, 3), "1\t0");
  EXPECT_EQ(lines[29].substr(0, 4), "30\t4");
}
