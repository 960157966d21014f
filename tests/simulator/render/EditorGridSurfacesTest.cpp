// Every grid that the leaf editor can save, from 3 x 3 to 11 x 11, read by
// "Open 3D Surface", chosen as leaf and as flower, and drawn.
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "common/richtext/RichTextFiles.h"
#include "leafeditor/model/ControlGrid.h"
#include "leafeditor/model/EditorState.h"
#include "leafeditor/model/LeafLibraryCommands.h"
#include "simulator/model/ShapeLibrary.h"
#include "simulator/render/SurfaceDrawing.h"
#include "tests/simulator/render/RenderTestSupport.h"
#include "tests/support/ScriptedDialogService.h"

namespace {

struct Grid {
  int columns, rows;
};

std::vector<Grid> EveryGrid() {
  std::vector<Grid> grids;
  for (int c = 3; c <= 11; c += 2)
    for (int r = 3; r <= 11; r += 2) grids.push_back({c, r});
  return grids;
}

// The library file the editor saves with each grid as built, under "C x R",
// read back as "Open 3D Surface" reads it.
std::vector<std::string> EditorLibrary(const FormatSettings& fs) {
  const std::string path =
      (std::filesystem::temp_directory_path() / ("editor-grids-" + std::to_string(::getpid()) + ".lib")).string();
  EditorState e;
  StartEditor(e);
  ScriptedDialogService dialogs;
  for (const Grid& g : EveryGrid()) {
    e.GridColumns = g.columns;
    e.GridRows = g.rows;
    BuildGrid(e);
    dialogs.InputAnswers.push_back(std::to_string(g.columns) + " x " + std::to_string(g.rows));
    dialogs.FileAnswers.push_back(path);
    SaveToLeafLibrary(e, dialogs, fs);
  }
  std::vector<std::string> lines = richtext::LoadLinesFromFile(path);
  std::filesystem::remove(path);
  return lines;
}

class EditorGridSurfacesTest : public RenderTest {};

TEST_F(EditorGridSurfacesTest, EveryEditorGridIsReadWholeChosenAndDrawnWithoutAnError) {
  const FormatSettings fs{'.', ","};
  const SurfaceLibraryListing listing = ReadSurfaceLibrary(*s_, EditorLibrary(fs), fs);
  ASSERT_EQ(listing.Message, "");
  ASSERT_EQ(listing.Names.size(), EveryGrid().size());
  RgbImage preview(PreviewWidth, PreviewHeight);
  for (std::size_t i = 0; i < listing.Names.size(); ++i) {
    const Grid g = EveryGrid()[i];
    SCOPED_TRACE(listing.Names[i]);
    const int triangles = 2 * (g.columns - 1) * (g.rows - 1);  // 160 for 9 x 11 and 11 x 9, 200 for 11 x 11
    ChooseSurfaceIndex(*s_, static_cast<int>(i));
    PrepareChosenSurface(*s_, ShapeMode::Leaf, 15, preview);
    PrepareChosenSurface(*s_, ShapeMode::Flower, 15, preview);
    EXPECT_EQ(s_->LeafSurfaces[i + 1].PointCount, g.columns * g.rows);
    EXPECT_EQ(s_->LeafTriangleCount, triangles);
    EXPECT_EQ(s_->FlowerTriangleCount, triangles);
    EXPECT_TRUE(s_->LeafTriangleDrawn[static_cast<std::size_t>(triangles)]);
    EXPECT_TRUE(s_->FlowerTriangleDrawn[1]);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    ApplyViewTransform(*s_);
    DrawLeafSurface(*s_, 1, 1, 1);
    DrawFlowerSurface(*s_, 1, 1, 1);
    EXPECT_EQ(GlErrors(), std::vector<GLenum>{});
  }
}

}  // namespace
