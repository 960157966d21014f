/*
 * Loads the shape library into the leaf records, mirrors it into the flower records, and keeps the
 * chosen index. It draws a shape's outline preview by mapping rounded coordinates through an
 * OutlineFrame made of a bounding box and integer divisors. PrepareChosenSurface combines these
 * for one mode: first the preview, then the working copy, the size divisor and finally the
 * normals.
 */
#include "simulator/model/ShapeLibrary.h"

#include <algorithm>
#include <cstddef>
#include <limits>

#include "common/leaf/ParseLeafLibrary.h"
#include "common/leaf/TriangleRange.h"
#include "common/text/Text.h"
#include "simulator/model/ChosenShape.h"
#include "simulator/model/RasterPen.h"
#include "simulator/model/SurfaceNormals.h"
#include "simulator/model/SurfaceTexCoords.h"

namespace {

std::int64_t Round(double v) { return text::RoundHalfEven(v); }

// Rounded coordinates saturate at the 64-bit limits, so the differences of
// the preview are formed wider and brought back into 64 bits.
std::int64_t Saturated(__int128 v) {
  constexpr auto lo = std::numeric_limits<std::int64_t>::min();
  constexpr auto hi = std::numeric_limits<std::int64_t>::max();
  return static_cast<std::int64_t>(std::clamp<__int128>(v, lo, hi));
}

// Equal bounds give 1 whatever the margin. Otherwise the width is divided by extent plus margin
// and truncated: width 185, extent 20 and margin 10 give 185 / 30 = 6. An extent wider than the
// picture gives 0, which is replaced by 1.
std::int64_t Divisor(std::int64_t min, std::int64_t max, int margin, std::int32_t width) {
  if (max == min) return 1;
  const __int128 extent = static_cast<__int128>(max) - min + margin;
  const auto d = static_cast<std::int64_t>(width / extent);
  return d == 0 ? 1 : d;
}

struct Pixel {
  std::int64_t X, Y;
};

Pixel PixelOf(const Point3D& p, const OutlineFrame& f, std::int32_t height) {
  // Offsets from the box minimum are divided with truncation toward zero, and y is flipped against
  // the height. For example, with DivY 1 and height 153, a rounded Y equal to MinY gives y = 153,
  // and MinY + 3 gives 150.
  const __int128 x = (static_cast<__int128>(Round(p.X)) - f.MinX) / f.DivX;
  const __int128 y = (height - (static_cast<__int128>(Round(p.Y)) - f.MinY)) / f.DivY;
  return {Saturated(x), Saturated(y)};
}

struct ModeTables {
  const Surface3D& Shape;
  int Margin;
  std::array<FloatTriple, MaxShapePoints + 1>& Vertices;
  std::array<ByteTriangle, MaxShapeTriangles + 1>& Triangles;
  std::int32_t& TriangleCount;
  float& SizeDivisor;
};

// Any mode other than Leaf yields the flower tables, so callers must reject None first, as
// PrepareChosenSurface does.
ModeTables TablesOf(SimulationState& s, ShapeMode mode) {
  if (mode == ShapeMode::Leaf)
    return {ChosenRecord(s.LeafSurfaces, s.LeafSurfaceIndex), LeafOutlineMargin, s.LeafVertices,
            s.LeafTriangles, s.LeafTriangleCount, s.LeafSizeDivisor};
  return {ChosenRecord(s.FlowerSurfaces, s.FlowerSurfaceIndex), FlowerOutlineMargin, s.FlowerVertices,
          s.FlowerTriangles, s.FlowerTriangleCount, s.FlowerSizeDivisor};
}

void CopyShape(const Surface3D& shape, ModeTables& t) {
  const int points = UsablePointCount(shape);
  for (int k = 1; k <= points; ++k) {
    const Point3D& p = shape.Points[static_cast<std::size_t>(k)];
    t.Vertices[static_cast<std::size_t>(k)] = {static_cast<float>(p.X), static_cast<float>(p.Y),
                                               static_cast<float>(p.Z)};
  }
  const int triangles = UsableTriangleCount(shape.TriangleCount);
  for (int n = 1; n <= triangles; ++n) {
    const TriangleIndices& from = shape.Triangles[static_cast<std::size_t>(n)];
    // Each point number keeps only its low 8 bits, so 256 becomes 0. Slots past the usable counts
    // keep what they held before.
    t.Triangles[static_cast<std::size_t>(n)] = {static_cast<std::uint8_t>(from.A), static_cast<std::uint8_t>(from.B),
                                                static_cast<std::uint8_t>(from.C)};
  }
  t.TriangleCount = triangles;
}

}  // namespace

SurfaceLibraryListing ReadSurfaceLibrary(SimulationState& s, std::span<const std::string> lines,
                                         const FormatSettings& fs) {
  // The index is reset so that the parser counts records from 0. The flower copy runs only after
  // parsing returns.
  s.LeafSurfaceIndex = 0;
  const LeafLibraryRead read = ParseLeafLibrary(lines, s.LeafSurfaces, s.LeafSurfaceIndex, fs);
  s.FlowerSurfaces = s.LeafSurfaces;
  SurfaceLibraryListing listing;
  listing.Message = read.Message;
  for (int k = 1; k <= s.LeafSurfaceIndex; ++k) listing.Names.push_back(s.LeafSurfaces[static_cast<std::size_t>(k)].Name);
  return listing;
}

std::string ChooseSurfaceIndex(SimulationState& s, int itemIndex) {
  // Both indexes follow the list: item -1 gives 0 and the no-library message, and item 0 gives 1
  // and "Leaf number 1 was selected."
  s.LeafSurfaceIndex = s.FlowerSurfaceIndex = itemIndex + 1;
  if (s.LeafSurfaceIndex < 1) return "No library, Please Open the Library.";
  return "Leaf number " + text::IntToStr(s.LeafSurfaceIndex) + " was selected.";
}

OutlineFrame OutlineFrameOf(const Surface3D& shape, int margin, std::int32_t width) {
  OutlineFrame f;
  const int points = UsablePointCount(shape);
  for (int k = 1; k <= points; ++k) {
    const Point3D& p = shape.Points[static_cast<std::size_t>(k)];
    // Each bound is compared unrounded against the stored rounded bound and then stored rounded.
    // Because the frame starts at 0, the box always holds the origin. A NaN coordinate fails every
    // comparison and is ignored.
    if (static_cast<long double>(f.MinX) > p.X) f.MinX = Round(p.X);
    if (static_cast<long double>(f.MaxX) < p.X) f.MaxX = Round(p.X);
    if (static_cast<long double>(f.MinY) > p.Y) f.MinY = Round(p.Y);
    if (static_cast<long double>(f.MaxY) < p.Y) f.MaxY = Round(p.Y);
  }
  f.DivX = Divisor(f.MinX, f.MaxX, margin, width);
  f.DivY = Divisor(f.MinY, f.MaxY, margin, width);
  return f;
}

void DrawShapeOutline(const Surface3D& shape, int margin, RgbImage& picture) {
  const OutlineFrame frame = OutlineFrameOf(shape, margin, picture.Width);
  RasterPen pen(picture);
  pen.FillRect(0, 0, picture.Width, picture.Height, kRasterWhite);
  pen.SetColor(kRasterBlue);
  const int points = UsablePointCount(shape);
  const int triangles = UsableTriangleCount(shape.TriangleCount);
  for (int n = 1; n <= triangles; ++n) {
    const TriangleIndices& t = shape.Triangles[static_cast<std::size_t>(n)];
    if (!TriangleWithinPoints(t, points)) continue;
    const auto at = [&](std::int32_t k) { return PixelOf(shape.Points[static_cast<std::size_t>(k)], frame, picture.Height); };
    const Pixel a = at(t.A), b = at(t.B), c = at(t.C);
    pen.MoveTo(a.X, a.Y);
    pen.LineTo(b.X, b.Y);
    pen.LineTo(c.X, c.Y);
    pen.LineTo(a.X, a.Y);
  }
}

void PrepareChosenSurface(SimulationState& s, ShapeMode mode, std::int32_t spinEdit5Value, RgbImage& preview) {
  if (mode == ShapeMode::None) return;
  ModeTables tables = TablesOf(s, mode);
  DrawShapeOutline(tables.Shape, tables.Margin, preview);
  CopyShape(tables.Shape, tables);
  tables.SizeDivisor = SizeDivisorOf(spinEdit5Value);
  if (mode == ShapeMode::Leaf) {
    ComputeLeafNormals(s);
    ComputeLeafTexCoords(s);
  } else {
    ComputeFlowerNormals(s);
  }
}
