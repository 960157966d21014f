#include "leafeditor/model/LeafLibraryCommands.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <span>
#include <utility>

#include "common/files/Files.h"
#include "common/leaf/ParseLeafLibrary.h"
#include "common/richtext/RichTextFiles.h"
#include "common/text/MessageText.h"
#include "common/text/Text.h"
#include "leafeditor/model/ControlGrid.h"
#include "leafeditor/model/LeafBlockWriter.h"

namespace {

void ShiftGrid(EditorState& s, const Point3D& by, double sign) {
  for (int m = 1; m <= s.GridPointCount; ++m) {
    Point3D& p = s.ControlPoints[static_cast<std::size_t>(m)];
    p.X += sign * by.X;
    p.Y += sign * by.Y;
    p.Z += sign * by.Z;
  }
}

// Puts the grid back where it was when the save ends, however it ends.
class ShiftBack {
 public:
  ShiftBack(EditorState& s, const Point3D& by) : s_(s), by_(by) {}
  ~ShiftBack() { ShiftGrid(s_, by_, +1); }
  ShiftBack(const ShiftBack&) = delete;
  ShiftBack& operator=(const ShiftBack&) = delete;

 private:
  EditorState& s_;
  Point3D by_;
};

// A coordinate whose shifted hundredfold value is not a finite double would
// be written as a number that no reader accepts.
bool WritesReadably(double coordinate, double source) {
  const double shifted = coordinate - source;
  return std::isfinite(shifted) && std::isfinite(static_cast<double>(100.0L * shifted));
}

int FirstUnwritablePoint(const EditorState& s, const Point3D& source) {
  for (int m = 1; m <= s.GridPointCount; ++m) {
    const Point3D& p = s.ControlPoints[static_cast<std::size_t>(m)];
    if (!WritesReadably(p.X, source.X) || !WritesReadably(p.Y, source.Y) || !WritesReadably(p.Z, source.Z))
      return m;
  }
  return 0;
}

// Only the file as this library last read or wrote it holds no leaves that
// the library lacks: a file changed since (by another window, say) may.
bool MayHoldOtherLeaves(const std::string& path, const std::optional<files::FileStamp>& libraryFile) {
  const std::optional<files::FileStamp> found = files::StampOfFile(path);
  return found && found != libraryFile;
}

std::string ReplaceQuestion(const std::string& path) {
  return "The file " + text::PathForMessage(path) +
         " already exists. Saving replaces the leaves now in that file with the leaves of this library. "
         "Replace it?";
}

}  // namespace

void SaveToLeafLibrary(EditorState& s, DialogService& dialogs, const FormatSettings& fs) {
  if (s.SourcePoint < 1 || s.SourcePoint > s.GridPointCount) {
    dialogs.ShowMessage("Source point " + text::IntToStr(s.SourcePoint) + " is not a point of the grid (1 to " +
                        text::IntToStr(s.GridPointCount) + "); the leaf was not saved.");
    return;
  }
  const Point3D source = s.ControlPoints[static_cast<std::size_t>(s.SourcePoint)];
  if (const int bad = FirstUnwritablePoint(s, source); bad != 0) {
    dialogs.ShowMessage("Point " + text::IntToStr(bad) +
                        " has a coordinate too large to be saved; the leaf was not saved.");
    return;
  }

  ShiftGrid(s, source, -1);
  ShiftBack shiftBack(s, source);

  const std::string name = dialogs.InputQuery("Please enter leaf name", "Prompt", "Leaf1", static_cast<int>(MaxLeafNameLength)).value_or("Leaf1");
  const std::span<const Point3D> points(s.ControlPoints.data() + 1, static_cast<std::size_t>(s.GridPointCount));
  const std::vector<std::string> block = WriteLeafBlock(name, s.SourcePoint, points, s.GridColumns, s.GridRows, fs);
  s.LeafLibrary.insert(s.LeafLibrary.end(), block.begin(), block.end());

  FileDialogRequest request;
  request.InitialDir = ".";
  const auto path = dialogs.SaveFile(request);
  if (!path) return;
  // The library in memory replaces the file whole: the leaves of a file that
  // is not the library's own would be lost, so the question says so (No
  // writes nothing).
  if (MayHoldOtherLeaves(*path, s.LibraryFileStamp) && !dialogs.AskYesNo(ReplaceQuestion(*path))) return;
  s.LibraryFileStamp = richtext::SaveLinesAsRtf(*path, s.LeafLibrary);
}

void OpenLeafLibrary(EditorState& s, DialogService& dialogs, const FormatSettings& fs) {
  FileDialogRequest request;
  request.InitialDir = ".";
  if (const auto path = dialogs.OpenFile(request)) {
    richtext::StampedLines read = richtext::LoadStampedLinesFromFile(*path);
    s.LeafLibrary = std::move(read.Lines);
    s.LibraryFileStamp = read.Stamp;
  }

  // An emptied drop-down list shows no text either, also when the parse fails.
  s.ComboBox1Items.clear();
  s.ComboBox1ItemIndex = -1;
  s.ComboBox1Text.clear();
  s.LeafCount = 0;
  const LeafLibraryRead read = ParseLeafLibrary(s.LeafLibrary, s.Leaves, s.LeafCount, fs);
  s.ComboBox1Text = "Select Leaf Type";
  for (int k = 1; k <= s.LeafCount; ++k) s.ComboBox1Items.push_back(s.Leaves[static_cast<std::size_t>(k)].Name);
  // The leaves read before a capacity stopped the parse are listed first.
  if (read.Stopped()) dialogs.ShowMessage(read.Message);
}

void ClearLibrary(EditorState& s) {
  s.LeafLibrary.clear();
  s.LibraryFileStamp.reset();
}

void ChooseLeaf(EditorState& s, int itemIndex) {
  const int k = itemIndex + 1;
  if (k < 1 || k > s.LeafCount || k >= static_cast<int>(s.Leaves.size())) return;
  s.ComboBox1ItemIndex = itemIndex;
  if (itemIndex < static_cast<int>(s.ComboBox1Items.size()))
    s.ComboBox1Text = s.ComboBox1Items[static_cast<std::size_t>(itemIndex)];

  const Leaf3D& leaf = s.Leaves[static_cast<std::size_t>(k)];
  const int pointCount = std::clamp(leaf.PointCount, 0, Leaf3D::MaxPoints);
  const int triangleCount = std::clamp(leaf.TriangleCount, 0, Leaf3D::TriangleCapacity);
  s.NumPoints = pointCount;
  s.NumTriangles = triangleCount;
  // The spin holds 1 to 121, and the source point is what it shows.
  s.SpinEdit6.Set(leaf.Source);
  s.SourcePoint = s.SpinEdit6.Value;

  double largest = 0;
  for (int m = 1; m <= pointCount; ++m) {
    const Point3D& p = leaf.Points[static_cast<std::size_t>(m)];
    for (double v : {p.X, p.Y, p.Z}) largest = std::max(largest, std::fabs(v));
  }
  // A leaf with every point at the origin keeps its coordinates.
  const long double divisor = largest > 0 ? largest : 1.0L;
  for (int m = 1; m <= pointCount; ++m) {
    const Point3D& p = leaf.Points[static_cast<std::size_t>(m)];
    s.ControlPoints[static_cast<std::size_t>(m)] =
        Point3D{static_cast<double>(p.X / divisor), static_cast<double>(p.Y / divisor),
                static_cast<double>(p.Z / divisor)};
  }
  for (int t = 1; t <= triangleCount; ++t)
    s.MeshTriangles[static_cast<std::size_t>(t)] = leaf.Triangles[static_cast<std::size_t>(t)];
  FollowSelection(s);
}
