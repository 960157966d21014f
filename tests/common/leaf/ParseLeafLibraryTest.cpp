/*
 * Tests ParseLeafLibrary, which reads the lines of a leaf library into a table of records numbered
 * from 1 and sets a count. A Name= line starts a new record, and Source=, Point= and Triangle=
 * lines fill the current one, with keys in any case and any order; lines before the first name are
 * skipped. Numbers are read with the given FormatSettings. A bad field throws a SystemError whose
 * text is checked, and the capacities for leaves, points and triangles stop the parse with a
 * message in the returned LeafLibraryRead. The fixture keeps one table and one count across calls,
 * so tests can check what a reparse leaves behind.
 */
#include "common/leaf/ParseLeafLibrary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/text/SystemError.h"

namespace {

using Lines = std::vector<std::string>;

// '.' is the decimal separator here; Comma swaps the two characters.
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
  // Each parse sets this to the number of records read. Tests preset it to show that a parse does
  // not add to it.
  std::int32_t count = 0;

  // Throws on a bad field; ParseError relies on this.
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
  // 33 lines: Name, Source, 15 points and 16 triangles.
  ASSERT_EQ(kWorkedExample.size(), 33u);
  Parse(kWorkedExample);
  ASSERT_EQ(count, 1);
  const Leaf3D& leaf = table[1];
  EXPECT_EQ(leaf.Name, "Leaf1");
  EXPECT_EQ(leaf.Source, 2);
  ASSERT_EQ(leaf.PointCount, 15);
  ASSERT_EQ(leaf.TriangleCount, 16);
  for (int m = 1; m <= 15; ++m) {
    // Point m sits in column (m - 1) % 3 and row (m - 1) / 3 of the grid, so point 8 is at x = 0,
    // y = -100.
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
  // The same parser fills Surface3D records, and the worked example gives the same counts and
  // points.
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
  // Blanks before a key are skipped, and a blank between the key and = makes it no key. The name
  // is everything after the first =, less trailing blanks and tabs. Equal names make separate
  // records, and lines without a key are skipped.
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
      // The name box takes 255 characters; a longer name keeps its first 255.
      {"255 characters stay whole", {"Name=" + std::string(255, 'n')}, {std::string(255, 'n')}},
      {"a longer name is cut to 255",
       {"Name= " + std::string(254, 'n') + "XYZ", "Name=" + std::string(5'000'000, 'm')},
       {" " + std::string(254, 'n'), std::string(255, 'm')}},
      {"a long key is no key", {std::string(5'000'000, 'k') + "=1", "Name=After"}, {"After"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Parse(c.lines);
    // The table is reused, but each parse restarts the count, so only the names of this case are
    // counted.
    ASSERT_EQ(count, static_cast<int>(c.names.size()));
    for (int k = 1; k <= count; ++k) EXPECT_EQ(table[k].Name, c.names[k - 1]);
  }
}

TEST_F(ParseLeafLibraryTest, PointSpacingReadsTheSameNumbers) {
  // Fields are split on runs of blanks or tabs, with leading and trailing ones ignored, and 3E2
  // reads as 300.
  for (const char* line : {"Point=1.5 -2 3E2", "Point=1.5  -2 3E2", "Point=   1.5 -2   3E2   ",
                                  "point=\t1.5    -2 3E2\t", "POINT=1.5 -2 300"}) {
    SCOPED_TRACE(line);
    Parse({"Name=A", line});
    ASSERT_EQ(table[1].PointCount, 1);
    ExpectPoint(table[1].Points[1], 1.5, -2, 300);
  }
}

TEST_F(ParseLeafLibraryTest, KeysInAnyOrderWithinABlock) {
  // Triangle fields may have blanks in front and a leading sign.
  Parse({"Name=A", "Triangle=1 2 3", "Point=1 0 0", "Source=7", "Point=0 1 0", "Source=3", "Triangle= -1  9 +2",
         "Name=B", "Point=5 5 5"});
  ASSERT_EQ(count, 2);
  EXPECT_EQ(table[1].Source, 3) << "a later Source= line replaces the first";
  EXPECT_EQ(table[1].PointCount, 2);
  // Points are numbered from 1 in the order they are read, so the second Point= line becomes
  // Points[2] even with other keys between.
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
  // Even the unreadable Point= line before the first Name= is skipped without an error.
  Parse({"Source=9", "Point=1 2 3", "Triangle=1 2 3", "Point=not a number", "Name=A", "Point=4 5 6"});
  ASSERT_EQ(count, 1);
  EXPECT_EQ(table[1].Source, 0);
  ASSERT_EQ(table[1].PointCount, 1);
  ExpectPoint(table[1].Points[1], 4, 5, 6);
  EXPECT_EQ(table[1].TriangleCount, 0);
}

TEST_F(ParseLeafLibraryTest, ReparseLeavesNothingOfAnEarlierParseInABlockAndKeepsRecordsAbove) {
  Parse(kWorkedExample);
  // The second parse writes over the worked example, so record 1 must lose its Source of 2, its 15
  // points and its 16 triangles.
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
    std::string line;
    std::string error;
  };
  const std::string megabyte(1'000'000, '9');
  // A field longer than 100 characters is quoted by its first 100 characters and its length.
  const std::string quoted = std::string(100, '9') + "... (1000000 characters)";
  // Point= needs three floating point fields and Triangle= three integers. A missing field is
  // quoted as ''. With four numbers the error quotes '2 3'. Overflow, INF and NAN are refused, and
  // so is a triangle index beyond the integer range.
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
      // A message quotes the beginning of a long field and says how long it is.
      {"Point=" + megabyte + " 0 0", "'" + quoted + "' is not a valid floating point value"},
      {"Point=0 0 " + megabyte + "x",
       "'" + std::string(100, '9') + "... (1000001 characters)' is not a valid floating point value"},
      {"Triangle=1 2 " + megabyte, "'" + quoted + "' is not a valid integer value"},
  };
  for (const Case& c : cases) {
    // Only the first 40 characters go into the trace, so the megabyte lines do not flood the
    // output.
    SCOPED_TRACE(c.line.substr(0, 40));
    EXPECT_EQ(ParseError({"Name=A", c.line}), c.error);
  }
}

TEST_F(ParseLeafLibraryTest, AFailureKeepsWhatWasReadAndCountsTheFailingLine) {
  const std::string error =
      ParseError({"Name=A", "Point=1 1 1", "Name=B", "Point=2 2 2", "Point=3 oops 3", "Point=4 4 4", "Name=C"});
  EXPECT_EQ(error, "'oops' is not a valid floating point value");
  // Records begun before the failure stay counted, B included.
  EXPECT_EQ(count, 2);
  EXPECT_EQ(table[1].PointCount, 1);
  EXPECT_EQ(table[2].PointCount, 2);
  ExpectPoint(table[2].Points[1], 2, 2, 2);
  EXPECT_DOUBLE_EQ(table[2].Points[2].X, 3) << "fields before the failing one are stored";

  EXPECT_EQ(ParseError({"Name=T", "Triangle=1 2 3", "Triangle=4 five 6"}), "'five' is not a valid integer value");
  // The failing Triangle= line is counted as triangle 2.
  EXPECT_EQ(table[1].TriangleCount, 2);
}

TEST_F(ParseLeafLibraryTest, CommaLibraryFailsWhereDotIsTheSeparator) {
  const Lines commaLibrary = {"Name=Frac", "Source=1", "Point=0 0 0", "Point=-16,5 2,25 1E-5", "Triangle=1 2 1"};
  // With '.' as the separator the comma field fails. With Comma the same lines read, 1E-5
  // included.
  EXPECT_EQ(ParseError(commaLibrary, Dot()), "'-16,5' is not a valid floating point value");
  Parse(commaLibrary, Comma());
  ASSERT_EQ(table[1].PointCount, 2);
  ExpectPoint(table[1].Points[2], -16.5, 2.25, 1E-5);
}

// A capacity stops the parse: the records read whole before it are kept and
// counted, one cut short is dropped and its slot holds what it held before.
TEST_F(ParseLeafLibraryTest, CapacitiesKeepTheRecordsReadWholeBeforeTheStop) {
  const auto block = [](const std::string& name, int points, int triangles) {
    Lines lines = {"Name=" + name, "Source=1"};
    for (int m = 1; m <= points; ++m) lines.push_back("Point=" + std::to_string(m) + " 0 0");
    for (int t = 1; t <= triangles; ++t) lines.push_back("Triangle=1 2 " + std::to_string(t));
    return lines;
  };
  const auto join = [](std::initializer_list<Lines> blocks) {
    Lines all;
    for (const Lines& b : blocks) all.insert(all.end(), b.begin(), b.end());
    return all;
  };
  Lines manyLeaves;
  // LeafTableCapacity + 2 names: 1002 blocks for a table of 1000 records.
  for (int k = 1; k <= LeafTableCapacity + 2; ++k) manyLeaves.push_back("Name=L" + std::to_string(k));
  const std::string longName(150, 'n');
  // The 150-character leaf name is shortened in the message the same way a long field is.
  const std::string shortName = std::string(100, 'n') + "... (150 characters)";
  struct Case {
    const char* what;
    Lines lines;
    int kept;
    std::string message;
  };
  // The capacities are 121 points and 200 triangles per leaf and 1000 leaves. Reaching a capacity
  // exactly is no stop; only going past it is.
  const std::vector<Case> cases = {
      {"a 1001st leaf", manyLeaves, LeafTableCapacity,
       "The leaf library holds more than 1000 leaves; only the first 1000 were read, the rest were left out."},
      {"a 122nd point in the third leaf",
       join({block("A", 121, 200), block("B", 3, 1), block("Dense", 122, 0), block("After", 1, 1)}), 2,
       "Leaf 'Dense' has more than 121 points; the 2 leaves before it were read, this leaf and the rest of the "
       "library were left out."},
      {"a 201st triangle in the second leaf", join({block("A", 3, 1), block("Fine", 3, 201)}), 1,
       "Leaf 'Fine' has more than 200 triangles; the 1 leaf before it was read, this leaf and the rest of the "
       "library were left out."},
      {"a 122nd point in the first leaf, with a long name", block(longName, 122, 0), 0,
       "Leaf '" + shortName + "' has more than 121 points; no leaf was read, this leaf and the rest of the "
       "library were left out."},
      {"exactly at every capacity", join({block("Full", 121, 200)}), 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // What the table held before: a different record in every slot.
    for (int k = 1; k <= LeafTableCapacity; ++k) table[k] = Leaf3D{.Name = "old" + std::to_string(k)};
    const LeafLibraryRead read = ParseLeafLibrary(c.lines, table, count, Dot());
    EXPECT_EQ(read.Count, c.kept);
    EXPECT_EQ(count, c.kept);
    EXPECT_EQ(read.Message, c.message);
    // Stopped() must be true exactly when there is a message.
    EXPECT_EQ(read.Stopped(), !c.message.empty());
    if (c.kept > 0) {
      EXPECT_NE(table[c.kept].Name.substr(0, 3), "old") << "the last record kept was read";
    }
    // The guard keeps the index inside the table, whose last slot is LeafTableCapacity.
    if (c.kept < LeafTableCapacity) {
      // A record cut short is not written at all: its slot keeps the marker and has no points.
      EXPECT_EQ(table[c.kept + 1].Name, "old" + std::to_string(c.kept + 1)) << "the record cut short is dropped";
      EXPECT_EQ(table[c.kept + 1].PointCount, 0);
    }
  }
  // Records read whole keep all their points and triangles.
  ParseLeafLibrary(cases[1].lines, table, count, Dot());
  EXPECT_EQ(table[1].PointCount, 121);
  EXPECT_EQ(table[1].TriangleCount, 200);
  EXPECT_EQ(table[1].Triangles[200].C, 200);
  EXPECT_EQ(table[2].Name, "B");
}

TEST_F(ParseLeafLibraryTest, ASmallerTableHoldsOnlyItsOwnRecords) {
  // Three slots with slot 0 unused, so this table holds two records and the message names 2.
  std::array<Leaf3D, 3> small{};  // records 1 and 2
  std::int32_t n = 0;
  const LeafLibraryRead read = ParseLeafLibrary(Lines{"Name=a", "Name=b", "Name=c"}, small, n, Dot());
  EXPECT_EQ(read.Count, 2);
  EXPECT_EQ(n, 2);
  EXPECT_EQ(read.Message,
            "The leaf library holds more than 2 leaves; only the first 2 were read, the rest were left out.");
  // Record c is dropped, and the two records kept are a and b.
  EXPECT_EQ(small[2].Name, "b");
}

}  // namespace
