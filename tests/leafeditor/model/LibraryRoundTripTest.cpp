// A library the editor writes reads back, through the reader both programs
// share, into the simulator's records with the points and triangles saved.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "common/leaf/ParseLeafLibrary.h"
#include "common/richtext/RichTextFiles.h"
#include "leafeditor/model/ControlGrid.h"
#include "leafeditor/model/GridCommands.h"
#include "leafeditor/model/GridTriangulation.h"
#include "leafeditor/model/LeafLibraryCommands.h"
#include "tests/support/ScriptedDialogService.h"

namespace {

namespace fsys = std::filesystem;

// What the editor held when each leaf was saved, kept in save order so the records read back can
// be checked against it one by one.
struct SavedLeaf {
  std::string Name;
  // Source is the 1-based index of the source point at save time; Columns times Rows is the point
  // count the reader must report.
  int Source = 0, Columns = 0, Rows = 0;
  std::vector<Point3D> Shifted;  // the grid's points, source point at the origin
};

// Moves points off the built places so that fractional coordinates are written.
void Shape(EditorState& s, int seed) {
  // The slider value stays within -45..44; for example, seed 1 gives 13 - 45 = -32 and seed 2
  // gives 26 - 45 = -19.
  MoveScaleSlider(s, Axis::X, 13 * seed % 90 - 45);
  MoveScaleSlider(s, Axis::Y, 7 * seed % 60 - 30);
  // Points 1, 5, 9 and so on get a Z between -1/3 and 1/3, so the saved depths are fractional too.
  for (int m = 1; m <= s.GridPointCount; m += 4) s.ControlPoints[m].Z = std::sin(m * 0.7 + seed) / 3.0;
  // For the first leaf (3 x 3, seed 1) this picks point 1 + 5 % 9 = 6, so the source point moves
  // between leaves.
  ChangeSourcePoint(s, 1 + (seed * 5) % s.GridPointCount);
}

// The parameter is the decimal separator, so the writer and the reader are each checked with '.'
// and with ','.
class LibraryRoundTrip : public ::testing::TestWithParam<char> {};

TEST_P(LibraryRoundTrip, EveryOddGridSizeReadsBackIntoSurfaceRecords) {
  const FormatSettings fs{GetParam(), ""};
  // Adding the process id keeps simultaneous runs from writing into the same folder.
  const fsys::path folder = fsys::temp_directory_path() / ("leaf-round-trip-" + std::to_string(::getpid()));
  fsys::create_directories(folder);
  const std::string path = (folder / "all sizes.lib").string();

  EditorState s;
  StartEditor(s);
  ScriptedDialogService dialogs;
  std::vector<SavedLeaf> saved;
  // Odd sizes from 3 to 11 give five column counts times five row counts, the 25 leaves asserted
  // after reading.
  for (int c = 3; c <= 11; c += 2) {
    for (int r = 3; r <= 11; r += 2) {
      ChangeGridColumns(s, c);
      ChangeGridRows(s, r);
      // Seeds run from 1 to 25, so no two leaves are shaped alike.
      Shape(s, static_cast<int>(saved.size()) + 1);
      SavedLeaf leaf{"Leaf " + std::to_string(c) + "x" + std::to_string(r), s.SourcePoint, c, r, {}};
      // This is a copy taken before the loop, so subtracting it makes the saved source point
      // exactly (0, 0, 0).
      const Point3D source = s.ControlPoints[s.SourcePoint];
      for (int m = 1; m <= s.GridPointCount; ++m)
        leaf.Shifted.push_back({s.ControlPoints[m].X - source.X, s.ControlPoints[m].Y - source.Y,
                                s.ControlPoints[m].Z - source.Z});
      dialogs.InputAnswers.push_back(leaf.Name);
      dialogs.FileAnswers.push_back(path);
      SaveToLeafLibrary(s, dialogs, fs);
      saved.push_back(std::move(leaf));
    }
  }

  // Records are indexed from 1, so slot 0 is left unused.
  std::vector<Surface3D> surfaces(LeafTableCapacity + 1);
  std::int32_t count = 0;
  ParseLeafLibrary(richtext::LoadLinesFromFile(path), surfaces, count, fs);
  ASSERT_EQ(count, 25);
  for (int k = 1; k <= count; ++k) {
    const SavedLeaf& leaf = saved[k - 1];
    const Surface3D& read = surfaces[k];
    SCOPED_TRACE(leaf.Name);
    EXPECT_EQ(read.Name, leaf.Name);
    EXPECT_EQ(read.Source, leaf.Source);
    // This stops the leaf here before the loop below indexes past the saved points.
    ASSERT_EQ(read.PointCount, leaf.Columns * leaf.Rows);
    // The reader returns each coordinate at a hundred times the shifted editor value.
    for (int m = 1; m <= read.PointCount; ++m) {
      const Point3D& want = leaf.Shifted[m - 1];
      const Point3D& got = read.Points[m];
      // Fifteen significant digits of a hundredfold coordinate.
      for (auto [w, g] : {std::pair{want.X, got.X}, std::pair{want.Y, got.Y}, std::pair{want.Z, got.Z}})
        ASSERT_NEAR(g, 100 * w, 1e-13 * std::max(1.0, std::fabs(100 * w))) << "point " << m;
    }
    EXPECT_DOUBLE_EQ(read.Points[leaf.Source].X, 0) << "the source point lies at the origin";
    const auto triangles = LeafBlockTriangles(leaf.Columns, leaf.Rows);
    ASSERT_EQ(read.TriangleCount, static_cast<int>(triangles.size()));
    for (int t = 1; t <= read.TriangleCount; ++t) {
      EXPECT_EQ(read.Triangles[t].A, triangles[t - 1].A);
      EXPECT_EQ(read.Triangles[t].B, triangles[t - 1].B);
      EXPECT_EQ(read.Triangles[t].C, triangles[t - 1].C);
    }
  }
  // The working directory is moved out of the folder before the folder is removed.
  fsys::current_path(fsys::temp_directory_path());
  fsys::remove_all(folder);
}

// The suites are named Dot and Comma instead of using the separator characters.
INSTANTIATE_TEST_SUITE_P(Separators, LibraryRoundTrip, ::testing::Values('.', ','),
                         [](const auto& info) { return info.param == '.' ? std::string("Dot") : "Comma"; });

}  // namespace
