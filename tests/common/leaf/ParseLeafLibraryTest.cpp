#include "common/leaf/ParseLeafLibrary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/text/SystemError.h"

namespace {

using Lines = std::vector<std::string>;

FormatSettings Dot() { return FormatSettings{'.', ","}; }
FormatSettings Comma() { return FormatSettings{',', "."}; }

// The default 3 x 5 grid saved as "Leaf1" with source point 2.
const Lines kWorkedExample = {
    "Name=Leaf1",          "Source=2",           "Point=-33 0 0",      "Point=0 0 0",
    "Point=33 0 0",        "Point=-33 -50 0",    "Point=0 -50 0",      "Point=33 -50 0",
    "Point=-33 -100 0",    "Point=0 -100 0",     "Point=33 -100 0",    "Point=-33 -150 0",
    "Point=0 -150 0",      "Point=33 -150 0",    "Point=-33 -200 0",   "Point=0 -200 0",
    "Point=33 -200 0",     "Triangle=1 4 2",     "Triangle=4 5 2",     "Triangle=2 5 6",
    "Triangle=2 6 3",      "Triangle=4 7 5",     "Triangle=7 8 5",     "Triangle=5 8 9",
    "Triangle=5 9 6",      "Triangle=7 10 8",    "Triangle=10 11 8",   "Triangle=8 11 12",
    "Triangle=8 12 9",     "Triangle=10 13 11",  "Triangle=13 14 11",  "Triangle=11 14 15",
    "Triangle=11 15 12",
};

class ParseLeafLibraryTest : public ::testing::Test {
 protected:
  // The editor's and the simulator's tables are 1000 records numbered from 1.
  std::vector<Leaf3D> table = std::vector<Leaf3D>(LeafTableCapacity + 1);
  std::int32_t count = 0;

  void Parse(const Lines& lines, const FormatSettings& fs = Dot()) { ParseLeafLibrary(lines, table, count, fs); }

  // Parses and returns the text of the error it stops with ("" for none).
  std::string ParseError(const Lines& lines, const FormatSettings& fs = Dot()) {
    try {
      Parse(lines, fs);
    } catch (const SystemError& e) {
      return e.what();
    }
    return "";
  }
};

void ExpectPoint(const Point3D& p, double x, double y, double z) {
  EXPECT_DOUBLE_EQ(p.X, x);
  EXPECT_DOUBLE_EQ(p.Y, y);
  EXPECT_DOUBLE_EQ(p.Z, z);
}

TEST_F(ParseLeafLibraryTest, ReadsTheWorkedExample) {
  ASSERT_EQ(kWorkedExample.size(), 33u);
  Parse(kWorkedExample);
  ASSERT_EQ(count, 1);
  const Leaf3D& leaf = table[1];
  EXPECT_EQ(leaf.Name, "Leaf1");
  EXPECT_EQ(leaf.Source, 2);
  ASSERT_EQ(leaf.PointCount, 15);
  ASSERT_EQ(leaf.TriangleCount, 16);
  for (int m = 1; m <= 15; ++m) {
    const double x = ((m - 1) % 3 - 1) * 33.0;
    const double y = -50.0 * ((m - 1) / 3);
    ExpectPoint(leaf.Points[m], x, y, 0);
  }
  const TriangleIndices& first = leaf.Triangles[1];
  const TriangleIndices& last = leaf.Triangles[16];
  EXPECT_EQ((std::vector<int>{first.A, first.B, first.C}), (std::vector<int>{1, 4, 2}));
  EXPECT_EQ((std::vector<int>{last.A, last.B, last.C}), (std::vector<int>{11, 15, 12}));
}

TEST_F(ParseLeafLibraryTest, SimulatorRecordsReadByTheSameRules) {
  std::vector<Surface3D> surfaces(LeafTableCapacity + 1);
  std::int32_t n = 0;
  ParseLeafLibrary(kWorkedExample, surfaces, n, Dot());
  ASSERT_EQ(n, 1);
  EXPECT_EQ(surfaces[1].PointCount, 15);
  EXPECT_EQ(surfaces[1].TriangleCount, 16);
  ExpectPoint(surfaces[1].Points[15], 33, -200, 0);
}

TEST_F(ParseLeafLibraryTest, NamesAndKeys) {
  struct Case {
    const char* what;
    Lines lines;
    std::vector<std::string> names;
  };
  const std::vector<Case> cases = {
      {"empty text", {}, {}},
      {"nothing after the =", {"Name="}, {""}},
      {"key in capitals", {"NAME=Big", "nAmE=Mixed"}, {"Big", "Mixed"}},
      {"blank before the = is no key", {"Name =Nope", "Name=Yes"}, {"Yes"}},
      {"line without =", {"Name Leaf", "Leaf"}, {}},
      {"blank and control-only lines", {"", "   ", "\t\r"}, {}},
      {"name holding =", {"Name=a=b=c"}, {"a=b=c"}},
      {"blanks after = stay, at the end are lost", {"  Name=  two words  \t"}, {"  two words"}},
      {"equal names stay separate", {"Name=Twin", "Name=Twin"}, {"Twin", "Twin"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Parse(c.lines);
    ASSERT_EQ(count, static_cast<int>(c.names.size()));
    for (int k = 1; k <= count; ++k) EXPECT_EQ(table[k].Name, c.names[k - 1]);
  }
}

TEST_F(ParseLeafLibraryTest, PointSpacingReadsTheSameNumbers) {
  for (const char* line : {"Point=1.5 -2 3E2", "Point=1.5  -2 3E2", "Point=   1.5 -2   3E2   ",
                                  "point=\t1.5    -2 3E2\t", "POINT=1.5 -2 300"}) {
    SCOPED_TRACE(line);
    Parse({"Name=A", line});
    ASSERT_EQ(table[1].PointCount, 1);
    ExpectPoint(table[1].Points[1], 1.5, -2, 300);
  }
}

TEST_F(ParseLeafLibraryTest, KeysInAnyOrderWithinABlock) {
  Parse({"Name=A", "Triangle=1 2 3", "Point=1 0 0", "Source=7", "Point=0 1 0", "Source=3", "Triangle= -1  9 +2",
         "Name=B", "Point=5 5 5"});
  ASSERT_EQ(count, 2);
  EXPECT_EQ(table[1].Source, 3) << "a later Source= line replaces the first";
  EXPECT_EQ(table[1].PointCount, 2);
  ExpectPoint(table[1].Points[2], 0, 1, 0);
  ASSERT_EQ(table[1].TriangleCount, 2);
  // Point numbers outside the leaf are kept as read.
  EXPECT_EQ(table[1].Triangles[2].A, -1);
  EXPECT_EQ(table[1].Triangles[2].B, 9);
  EXPECT_EQ(table[1].Triangles[2].C, 2);
  EXPECT_EQ(table[2].PointCount, 1);
  EXPECT_EQ(table[2].TriangleCount, 0);
}

TEST_F(ParseLeafLibraryTest, LinesBeforeTheFirstNameBelongToNoRecord) {
  Parse({"Source=9", "Point=1 2 3", "Triangle=1 2 3", "Point=not a number", "Name=A", "Point=4 5 6"});
  ASSERT_EQ(count, 1);
  EXPECT_EQ(table[1].Source, 0);
  ASSERT_EQ(table[1].PointCount, 1);
  ExpectPoint(table[1].Points[1], 4, 5, 6);
  EXPECT_EQ(table[1].TriangleCount, 0);
}

TEST_F(ParseLeafLibraryTest, ReparseLeavesNothingOfAnEarlierParseInABlockAndKeepsRecordsAbove) {
  Parse(kWorkedExample);
  Parse({"Name=Other", "Name=Second", "Source=4"});
  // A block without points or triangles has none, even in a reused record.
  EXPECT_EQ(table[1].Name, "Other");
  EXPECT_EQ(table[1].Source, 0);
  EXPECT_EQ(table[1].PointCount, 0);
  EXPECT_EQ(table[1].TriangleCount, 0);
  ExpectPoint(table[1].Points[1], 0, 0, 0);
  // The count starts again from 0 whatever it held.
  count = 500;
  Parse({"Name=Only"});
  EXPECT_EQ(count, 1);
  EXPECT_EQ(table[2].Name, "Second") << "records above the count stay as they were";
  EXPECT_EQ(table[2].Source, 4);
}

TEST_F(ParseLeafLibraryTest, ConversionErrorsStopWithTheSystemTexts) {
  struct Case {
    const char* line;
    const char* error;
  };
  const std::vector<Case> cases = {
      {"Point=1 x 3", "'x' is not a valid floating point value"},
      {"Point=1 2 3 4", "'2 3' is not a valid floating point value"},
      {"Point=1 2", "'' is not a valid floating point value"},
      {"Point=12", "'' is not a valid floating point value"},
      {"Point=", "'' is not a valid floating point value"},
      {"Point=1E400 0 0", "'1E400' is not a valid floating point value"},
      {"Point=INF 0 0", "'INF' is not a valid floating point value"},
      {"Point=0 NAN 0", "'NAN' is not a valid floating point value"},
      {"Point=1.5.2 0 0", "'1.5.2' is not a valid floating point value"},
      {"Triangle=1 2 3.0", "'3.0' is not a valid integer value"},
      {"Triangle=1 2", "'' is not a valid integer value"},
      {"Triangle=1 2 99999999999", "'99999999999' is not a valid integer value"},
      {"Source=two", "'two' is not a valid integer value"},
      {"Source=", "'' is not a valid integer value"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(ParseError({"Name=A", c.line}), c.error);
  }
}

TEST_F(ParseLeafLibraryTest, AFailureKeepsWhatWasReadAndCountsTheFailingLine) {
  const std::string error =
      ParseError({"Name=A", "Point=1 1 1", "Name=B", "Point=2 2 2", "Point=3 oops 3", "Point=4 4 4", "Name=C"});
  EXPECT_EQ(error, "'oops' is not a valid floating point value");
  EXPECT_EQ(count, 2);
  EXPECT_EQ(table[1].PointCount, 1);
  EXPECT_EQ(table[2].PointCount, 2);
  ExpectPoint(table[2].Points[1], 2, 2, 2);
  EXPECT_DOUBLE_EQ(table[2].Points[2].X, 3) << "pieces before the failing one are stored";

  EXPECT_EQ(ParseError({"Name=T", "Triangle=1 2 3", "Triangle=4 five 6"}), "'five' is not a valid integer value");
  EXPECT_EQ(table[1].TriangleCount, 2);
}

TEST_F(ParseLeafLibraryTest, CommaLibraryFailsWhereDotIsTheSeparator) {
  const Lines commaLibrary = {"Name=Frac", "Source=1", "Point=0 0 0", "Point=-16,5 2,25 1E-5", "Triangle=1 2 1"};
  EXPECT_EQ(ParseError(commaLibrary, Dot()), "'-16,5' is not a valid floating point value");
  Parse(commaLibrary, Comma());
  ASSERT_EQ(table[1].PointCount, 2);
  ExpectPoint(table[1].Points[2], -16.5, 2.25, 1E-5);
}

TEST_F(ParseLeafLibraryTest, CapacitiesStopTheParseWithoutWritingPastATable) {
  {
    SCOPED_TRACE("a 1001st record");
    Lines lines;
    for (int k = 1; k <= LeafTableCapacity + 1; ++k) lines.push_back("Name=L" + std::to_string(k));
    const std::string error = ParseError(lines);
    EXPECT_NE(error.find("more than 1000 leaves"), std::string::npos) << error;
    EXPECT_EQ(count, LeafTableCapacity);
    EXPECT_EQ(table[LeafTableCapacity].Name, "L1000");
  }
  {
    SCOPED_TRACE("a 122nd point");
    Lines lines = {"Name=Dense"};
    for (int m = 1; m <= Leaf3D::MaxPoints + 1; ++m) lines.push_back("Point=" + std::to_string(m) + " 0 0");
    EXPECT_EQ(ParseError(lines), "Leaf 'Dense' has more than 121 points.");
    EXPECT_EQ(table[1].PointCount, Leaf3D::MaxPoints);
    EXPECT_DOUBLE_EQ(table[1].Points[Leaf3D::MaxPoints].X, 121);
  }
  {
    SCOPED_TRACE("a 201st triangle");
    Lines lines = {"Name=Fine"};
    for (int t = 1; t <= Leaf3D::TriangleCapacity + 1; ++t) lines.push_back("Triangle=1 2 " + std::to_string(t));
    EXPECT_EQ(ParseError(lines), "Leaf 'Fine' has more than 200 triangles.");
    EXPECT_EQ(table[1].TriangleCount, Leaf3D::TriangleCapacity);
    EXPECT_EQ(table[1].Triangles[Leaf3D::TriangleCapacity].C, 200);
  }
}

TEST_F(ParseLeafLibraryTest, ASmallerTableHoldsOnlyItsOwnRecords) {
  std::array<Leaf3D, 3> small{};  // records 1 and 2
  std::int32_t n = 0;
  EXPECT_THROW(ParseLeafLibrary(Lines{"Name=a", "Name=b", "Name=c"}, small, n, Dot()), SystemError);
  EXPECT_EQ(n, 2);
  EXPECT_EQ(small[2].Name, "b");
}

}  // namespace
