// Writes the sample leaf library that a new user opens with "Open 3D Surface":
//   make_leaf_library data/SampleLeaves.lib
// Each shape is made the way a user makes one in the leaf editor: a grid of
// its size, its points moved, then "Save to Leaf Library" under a name. The
// editor's own model and writer do the work, so the file is exactly what the
// editor saves.
#include <cmath>
#include <cstdio>
#include <exception>
#include <numbers>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/dialog/DialogService.h"
#include "leafeditor/model/ControlGrid.h"
#include "leafeditor/model/EditorState.h"
#include "leafeditor/model/LeafLibraryCommands.h"

namespace {

// Answers the save command's two questions: the leaf's name and the file.
class SaveAnswers : public DialogService {
 public:
  SaveAnswers(std::string name, std::string path) : name_(std::move(name)), path_(std::move(path)) {}
  void ShowMessage(const std::string& text) override { throw std::runtime_error(text); }
  void MessageBox(const std::string& text, const std::string&, MessageIcon) override {
    throw std::runtime_error(text);
  }
  void ShowError(const std::string& text) override { throw std::runtime_error(text); }
  // The sample library is made anew over any earlier one.
  bool AskYesNo(const std::string&) override { return true; }
  std::optional<std::string> InputQuery(const std::string&, const std::string&, const std::string&, int) override {
    return name_;
  }
  std::optional<std::string> OpenFile(const FileDialogRequest&) override { return std::nullopt; }
  std::optional<std::string> SaveFile(const FileDialogRequest&) override { return path_; }
  std::optional<RGBColor> PickColor(const RGBColor&) override { return std::nullopt; }

 private:
  std::string name_;
  std::string path_;
};

// Across the grid u runs from -1 (left column) to 1, down it v from 0 (top
// row, where the source point lies) to 1.
struct Shape {
  const char* Name;
  int Columns, Rows;
  double Length;     // along the blade
  double HalfWidth;  // at the widest
  double Sharpness;  // exponent of the width profile: larger is narrower at the ends
  double Cup;        // how far the edges rise above the midrib
  bool Petal;        // lies flat around the flower's axis instead of hanging from its stalk
};

const Shape kShapes[] = {
    {"Oval Leaf", 5, 9, 2.0, 0.55, 0.8, 0.10, false},
    {"Lance Leaf", 3, 11, 2.4, 0.28, 1.2, 0.05, false},
    {"Broad Leaf", 11, 11, 2.0, 0.9, 0.6, 0.20, false},
    {"Round Leaf", 7, 7, 1.6, 0.75, 0.5, 0.15, false},
    {"Petal", 5, 5, 1.2, 0.35, 0.7, 0.15, true},
};

double Hundredths(double v) { return std::round(v * 100) / 100; }

void PlaceShape(EditorState& s, const Shape& shape) {
  s.GridColumns = shape.Columns;
  s.GridRows = shape.Rows;
  BuildGrid(s);
  const double halfColumns = (shape.Columns - 1) / 2.0, halfRows = (shape.Rows - 1) / 2.0;
  const std::vector<GridPlace> places = GridPlaces(shape.Columns, shape.Rows);
  for (std::size_t m = 0; m < places.size(); ++m) {
    const double u = places[m].J / halfColumns;
    const double v = (halfRows - places[m].I) / (2 * halfRows);
    // A narrow stalk end at the top, widest past the middle, a point at the tip.
    const double profile = 0.06 + 0.94 * std::pow(std::sin(std::numbers::pi * std::pow(v, 0.8)), shape.Sharpness);
    const double across = shape.HalfWidth * profile * u;
    const double along = shape.Length * v;
    const double rise = shape.Cup * u * u * profile;
    Point3D& p = s.ControlPoints[m + 1];
    if (shape.Petal) {
      p = {Hundredths(across), Hundredths(-rise - 0.3 * v * v), Hundredths(along)};
    } else {
      p = {Hundredths(across), Hundredths(-along), Hundredths(rise)};
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output file>\n", argv[0]);
    return 2;
  }
  try {
    EditorState s;
    StartEditor(s);
    const FormatSettings fs{'.', ","};
    for (const Shape& shape : kShapes) {
      PlaceShape(s, shape);
      SaveAnswers answers(shape.Name, argv[1]);
      SaveToLeafLibrary(s, answers, fs);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
