/*
 * Tests the shape library: fitting a shape's outline into the preview raster, drawing that
 * outline, choosing a library record, copying a chosen record into a mode's working tables, and
 * reading a library from its text lines. Drawing relies on OutlineFrameOf for bounds and divisors.
 * Choosing sets the shared leaf and flower index that PrepareChosenSurface later reads.
 * ReadSurfaceLibrary fills the leaf table first, then copies it to the flower table only when
 * reading ends without a conversion error.
 */
#include "simulator/model/ShapeLibrary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/text/SystemError.h"
#include "simulator/model/RasterPen.h"
#include "tests/support/ShapeFixtures.h"

namespace {

// Number formatting with a '.' decimal point for parsing library values.
const FormatSettings kDot{'.', ","};

// The default 3 x 5 leaf of the leaf editor, as it saves it.
Surface3D EditorLeaf() {
  // Five rows of three points at x -33, 0 and 33, with y stepping down 50 per row to -200.
  std::vector<Point3D> points;
  for (int row = 0; row < 5; ++row)
    for (int x : {-33, 0, 33}) points.push_back({double(x), -50.0 * row, 0});
  std::vector<TriangleIndices> triangles;
  for (int r = 0; r < 4; ++r) {
    // Point indices are 1-based: a starts row r and b starts the next row. Each row pair adds four
    // triangles, 16 in all.
    const int a = 3 * r + 1, b = 3 * r + 4;
    triangles.insert(triangles.end(), {{a, b, a + 1}, {b, b + 1, a + 1}, {a + 1, b + 1, b + 2}, {a + 1, b + 2, a + 2}});
  }
  return MakeShape(points, triangles, "Leaf1");
}

// One library record: its Name= line followed by the given lines.
std::vector<std::string> Block(const std::string& name, const std::vector<std::string>& rest) {
  std::vector<std::string> lines{"Name=" + name};
  lines.insert(lines.end(), rest.begin(), rest.end());
  return lines;
}

// Counts pixels exactly equal to kRasterBlue.
int BluePixels(const RgbImage& picture) {
  int n = 0;
  for (int y = 0; y < picture.Height; ++y)
    for (int x = 0; x < picture.Width; ++x) n += PixelAt(picture, x, y) == kRasterBlue;
  return n;
}

TEST(OutlineFrame, DivisorsComeFromTheWidthAndTheExtentsPlusTheMargin) {
  struct Case {
    const char* what;
    std::vector<Point3D> points;
    int margin;
    OutlineFrame expected;
  } cases[] = {
      {"flower: 185 div 66 and 185 div 200 taken as 1", {{-33, 0, 0}, {33, -200, 0}}, 0, {-33, 33, -200, 0, 2, 1}},
      {"leaf: 185 div 76 and 185 div 210 taken as 1", {{-33, 0, 0}, {33, -200, 0}}, 10, {-33, 33, -200, 0, 2, 1}},
      {"the origin is always inside the box", {{10, 20, 0}, {20, 40, 0}}, 0, {0, 20, 0, 40, 9, 4}},
      {"an axis rounded to 0 everywhere divides by 1", {{0.4, 5, 0}, {-0.3, 10, 0}}, 0, {0, 0, 0, 10, 1, 18}},
      {"halves round to even", {{2.5, -3.5, 0}, {-2.5, 3.5, 0}}, 0, {-2, 2, -4, 4, 46, 23}},
      {"z plays no part", {{0, 0, 1000}}, 10, {0, 0, 0, 0, 1, 1}},
      {"no points", {}, 10, {0, 0, 0, 0, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // No triangles are given; the frame depends only on the points.
    const OutlineFrame f = OutlineFrameOf(MakeShape(c.points, {}), c.margin, PreviewWidth);
    // Comparing as vectors shows all six fields when any of them differ.
    EXPECT_EQ((std::vector<std::int64_t>{f.MinX, f.MaxX, f.MinY, f.MaxY, f.DivX, f.DivY}),
              (std::vector<std::int64_t>{c.expected.MinX, c.expected.MaxX, c.expected.MinY, c.expected.MaxY,
                                         c.expected.DivX, c.expected.DivY}));
  }
}

TEST(ShapeOutline, DrawsTheWorkedExampleWhereItFallsAndLosesWhatFallsOutside) {
  RgbImage picture(PreviewWidth, PreviewHeight);
  DrawShapeOutline(EditorLeaf(), LeafOutlineMargin, picture);
  // (0, -100) lies at (16, 53); the line from it to (0, -150) runs down the
  // column 16 to (16, 103), and (33, -100) lies at (33, 53).
  EXPECT_EQ(PixelAt(picture, 16, 53), kRasterBlue);
  EXPECT_EQ(PixelAt(picture, 16, 80), kRasterBlue);
  EXPECT_EQ(PixelAt(picture, 33, 53), kRasterBlue);
  // The left point of the same row lands on column 0.
  EXPECT_EQ(PixelAt(picture, 0, 53), kRasterBlue);
  // Right of x = 33 and below the lowest row nothing is drawn; (0, 0) would
  // lie at (16, -47), above the picture.
  EXPECT_EQ(PixelAt(picture, 34, 53), kRasterWhite);
  EXPECT_EQ(PixelAt(picture, 100, 100), kRasterWhite);
  // A line starting above the picture is clipped, not dropped: its visible part reaches row 0.
  EXPECT_EQ(PixelAt(picture, 16, 0), kRasterBlue);  // the line from (16, -47) down
  EXPECT_GT(BluePixels(picture), 100);
}

// The picture is prefilled with 7s to show the draw first clears it to white. Triangles naming
// 259, 0 or 4 point outside a three-point, 1-based shape and are skipped, so 259 is not cut to its
// low byte here.
TEST(ShapeOutline, StartsWhiteAndLeavesOutTrianglesNamingPointsOutsideTheShape) {
  RgbImage picture(PreviewWidth, PreviewHeight);
  for (std::uint8_t& byte : picture.Pixels) byte = 7;
  const Surface3D outside = MakeShape({{0, 0, 0}, {50, 0, 0}, {0, 50, 0}}, {{1, 2, 259}, {0, 1, 2}, {1, 2, 4}});
  DrawShapeOutline(outside, FlowerOutlineMargin, picture);
  EXPECT_EQ(BluePixels(picture), 0);
  EXPECT_EQ(PixelAt(picture, 0, 0), kRasterWhite);
  EXPECT_EQ(PixelAt(picture, PreviewWidth - 1, PreviewHeight - 1), kRasterWhite);

  // Coordinates far beyond any picture saturate and are clipped.
  const Surface3D huge = MakeShape({{-1e300, 0, 0}, {1e300, 1e300, 0}, {0, -1e300, 0}}, {{1, 2, 3}});
  const OutlineFrame f = OutlineFrameOf(huge, LeafOutlineMargin, PreviewWidth);
  EXPECT_EQ((std::vector<std::int64_t>{f.DivX, f.DivY}), (std::vector<std::int64_t>{1, 1}));
  DrawShapeOutline(huge, LeafOutlineMargin, picture);
  EXPECT_EQ(picture.Pixels.size(), std::size_t{PreviewWidth * PreviewHeight * 3});
}

// Item -1 means no selection: index 0 and the "open the library" message. Otherwise both indexes
// become item + 1. SurfaceChosen holds only from index 1.
TEST(SurfaceChoice, SetsBothIndexesAndSaysWhatWasChosen) {
  struct Case {
    int item;
    int index;
    const char* message;
  } cases[] = {
      {-1, 0, "No library, Please Open the Library."},
      {0, 1, "Leaf number 1 was selected."},
      {41, 42, "Leaf number 42 was selected."},
  };
  for (const Case& c : cases) {
    auto s = MakeSimulationState();
    s->LeafSurfaceIndex = 7;
    s->FlowerSurfaceIndex = 9;
    EXPECT_EQ(ChooseSurfaceIndex(*s, c.item), c.message);
    EXPECT_EQ(s->LeafSurfaceIndex, c.index);
    EXPECT_EQ(s->FlowerSurfaceIndex, c.index);
    EXPECT_EQ(SurfaceChosen(*s), c.index >= 1);
  }
}

// Item 2 selects record 3. Copying narrows points to float, so 1e-50 becomes 0, and keeps only the
// low 8 bits of an index. Yet triangle 1 is marked not drawn, because its full index names no
// point.
TEST(SurfaceChoice, CopiesTheChosenRecordIntoTheModesWorkingCopyOnly) {
  auto s = MakeSimulationState();
  Surface3D shape = GridShape(3, 5, 33, 200, 4, "blade");
  shape.Points[2] = {0.1, -0.2, 1e-50};
  shape.Triangles[1] = {257, 4, 2};  // 257 keeps its lowest 8 bits: 1
  s->LeafSurfaces[3] = s->FlowerSurfaces[3] = shape;
  ChooseSurfaceIndex(*s, 2);
  RgbImage preview(PreviewWidth, PreviewHeight);

  PrepareChosenSurface(*s, ShapeMode::Flower, 15, preview);
  EXPECT_EQ(s->FlowerTriangleCount, shape.TriangleCount);
  // 1000/15 as a float, as for SizeDivisorOf(15).
  EXPECT_EQ(s->FlowerSizeDivisor, 66.666664f);
  EXPECT_EQ(s->FlowerVertices[2].X, 0.1f);
  EXPECT_EQ(s->FlowerVertices[2].Z, 0.0f);
  EXPECT_EQ(s->FlowerVertices[15].Y, -200.0f);
  EXPECT_EQ((std::vector<int>{s->FlowerTriangles[1].A, s->FlowerTriangles[1].B, s->FlowerTriangles[1].C}),
            (std::vector<int>{1, 4, 2}));
  EXPECT_FALSE(s->FlowerTriangleDrawn[1]);  // the full number names no point
  EXPECT_TRUE(s->FlowerTriangleDrawn[2]);
  EXPECT_NE(s->FlowerFrontNormals[8].Z, 0);
  EXPECT_GT(BluePixels(preview), 0);
  // The leaf side stays as it was.
  EXPECT_EQ(s->LeafTriangleCount, 0);
  EXPECT_EQ(s->LeafSizeDivisor, 0);
  EXPECT_EQ(s->LeafFrontNormals[8].Z, 0);

  // The leaf side is then prepared the same way with its own divisor, 1000/40 = 25.
  PrepareChosenSurface(*s, ShapeMode::Leaf, 40, preview);
  EXPECT_EQ(s->LeafTriangleCount, shape.TriangleCount);
  EXPECT_EQ(s->LeafSizeDivisor, 25.0f);
  EXPECT_EQ(s->LeafVertices[15].X, static_cast<float>(shape.Points[15].X));
  EXPECT_EQ(s->LeafTexCoords[13].V, 1);  // the lowest point of the blade's left edge
  EXPECT_NE(s->LeafFrontNormals[8].Z, 0);
}

// Each Name= line starts a record at the next 1-based slot, and LeafSurfaceIndex ends at the
// record count, here 3. The whole leaf table then overwrites the flower table, clearing record 5.
// An empty buffer lists nothing and resets the index to 0.
TEST(SurfaceLibrary, ReadsTheBufferListsTheNamesAndCopiesTheTablesForTheFlowers) {
  auto s = MakeSimulationState();
  s->FlowerSurfaces[5].Name = "from before";
  std::vector<std::string> lines = Block("Oval", {"Source=2", "Point=1 2 3", "Point=4 5 6", "Triangle=1 2 2"});
  for (const std::string& line : Block("Oval", {"Point=7 8 9"})) lines.push_back(line);
  lines.push_back("Name=");
  const SurfaceLibraryListing listing = ReadSurfaceLibrary(*s, lines, kDot);
  EXPECT_EQ(listing.Names, (std::vector<std::string>{"Oval", "Oval", ""}));
  EXPECT_EQ(listing.Message, "");
  EXPECT_EQ(s->LeafSurfaceIndex, 3);
  EXPECT_EQ(s->LeafSurfaces[1].Points[2].Y, 5);
  EXPECT_EQ(s->FlowerSurfaces[2].Points[1].Z, 9);
  EXPECT_EQ(s->FlowerSurfaces[1].TriangleCount, 1);
  EXPECT_EQ(s->FlowerSurfaces[5].Name, "");  // all 1000 records are copied
  // The working copies are not touched.
  EXPECT_EQ(s->LeafTriangleCount + s->FlowerTriangleCount, 0);

  const SurfaceLibraryListing empty = ReadSurfaceLibrary(*s, {}, kDot);
  EXPECT_TRUE(empty.Names.empty());
  EXPECT_EQ(s->LeafSurfaceIndex, 0);
}

// A bad number throws a SystemError naming the token. The leaf table keeps what was read, and the
// index counts the failing record, but the flower table is left as it was.
TEST(SurfaceLibrary, AConversionErrorStopsBeforeTheFlowerCopy) {
  auto s = MakeSimulationState();
  s->FlowerSurfaces[1].Name = "old";
  std::vector<std::string> lines = Block("First", {"Point=1 2 3"});
  for (const std::string& line : Block("Second", {"Point=1 x 3"})) lines.push_back(line);
  try {
    ReadSurfaceLibrary(*s, lines, kDot);
    FAIL() << "no error";
  } catch (const SystemError& e) {
    EXPECT_STREQ(e.what(), "'x' is not a valid floating point value");
  }
  EXPECT_EQ(s->LeafSurfaceIndex, 2);
  EXPECT_EQ(s->LeafSurfaces[1].Name, "First");
  EXPECT_EQ(s->FlowerSurfaces[1].Name, "old");
}

// Exceeding 121 points, 200 triangles or 1000 shapes stops reading with a message. Shapes
// completed before the stop are kept and listed, and unlike a conversion error the flower copy
// still happens.
TEST(SurfaceLibrary, ACapacityStopKeepsAndListsTheShapesReadWholeBeforeIt) {
  struct Case {
    const char* what;
    int points, triangles;  // of the second shape
    int names;              // shapes in the library
    int listed;
  } cases[] = {
      {"a 122nd point", 122, 0, 3, 1},
      {"a 201st triangle", 3, 201, 3, 1},
      {"200 triangles fit", 3, 200, 3, 3},
      {"a 1001st shape", 1, 0, 1001, 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto s = MakeSimulationState();
    std::vector<std::string> lines;
    for (int n = 1; n <= c.names; ++n) {
      lines.push_back("Name=Leaf" + std::to_string(n));
      // Only the second shape carries the row's counts; the others have one point and no
      // triangles.
      const int points = n == 2 ? c.points : 1, triangles = n == 2 ? c.triangles : 0;
      for (int k = 0; k < points; ++k) lines.push_back("Point=1 2 3");
      for (int k = 0; k < triangles; ++k) lines.push_back("Triangle=1 2 3");
    }
    const SurfaceLibraryListing listing = ReadSurfaceLibrary(*s, lines, kDot);
    EXPECT_EQ(static_cast<int>(listing.Names.size()), c.listed);
    EXPECT_EQ(s->LeafSurfaceIndex, c.listed);
    EXPECT_EQ(listing.Message.empty(), c.listed == c.names);
    EXPECT_EQ(s->FlowerSurfaces[1].Name, "Leaf1");
    if (c.listed >= 2) {
      EXPECT_EQ(s->FlowerSurfaces[2].TriangleCount, c.triangles);
    }
  }
}

}  // namespace
