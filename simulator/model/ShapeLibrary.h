#pragma once
// "Open 3D Surface" and the choice of a shape on the "Component" page,
// without the controls: reading the library buffer into the shape tables,
// the outline preview, and the working copies that the drawing reads.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "common/text/FormatSettings.h"
#include "simulator/model/RgbImage.h"
#include "simulator/model/ShapeControls.h"
#include "simulator/model/SimulationState.h"

// What a read of the library gives the shape list.
struct SurfaceLibraryListing {
  std::vector<std::string> Names;  // records 1 to LeafSurfaceIndex, in order
  std::string Message;             // what a capacity left out; "" when all was read
};

// Parses the buffer's lines into LeafSurfaces, counting in LeafSurfaceIndex,
// copies all 1000 records into FlowerSurfaces and returns the names to list.
// A number that does not convert throws its SystemError before the copy:
// the records read so far stay in LeafSurfaces and FlowerSurfaces keeps what
// it held. A capacity stop keeps the records read whole before it.
SurfaceLibraryListing ReadSurfaceLibrary(SimulationState& s, std::span<const std::string> lines,
                                         const FormatSettings& fs);

// A choice in the list (its item index, -1 for none): both indexes := item
// index + 1, and the message to show first.
std::string ChooseSurfaceIndex(SimulationState& s, int itemIndex);
// True when the index that ChooseSurfaceIndex set names a shape to prepare.
inline bool SurfaceChosen(const SimulationState& s) { return s.LeafSurfaceIndex >= 1; }

// The outline's frame: the bounding box of the rounded coordinates, which
// always holds the origin, and the pixels per unit divisors along x and y,
// both from the picture's width.
struct OutlineFrame {
  std::int64_t MinX = 0, MaxX = 0, MinY = 0, MaxY = 0;
  std::int64_t DivX = 1, DivY = 1;
};
OutlineFrame OutlineFrameOf(const Surface3D& shape, int margin, std::int32_t width);

// The margin added to each extent: 10 for the leaf preview, 0 for the flower's.
constexpr int LeafOutlineMargin = 10;
constexpr int FlowerOutlineMargin = 0;

// Fills the picture white and draws each triangle's outline in blue, a point
// at x = (Round(X) - MinX) div DivX, y = (Height - (Round(Y) - MinY)) div DivY.
// Nothing fits the outline to the picture: what falls outside is lost. A
// triangle naming a point outside the shape is left out, as the drawing
// leaves it out.
void DrawShapeOutline(const Surface3D& shape, int margin, RgbImage& picture);

// The rest of a choice in the given mode: the mode's outline preview into
// `preview`, the working copy of the chosen record (points as 32-bit floats,
// the lowest 8 bits of each point number, the count), the size divisor from
// SpinEdit5, then the normals (and for a leaf the texture coordinates).
// Mode None does nothing.
void PrepareChosenSurface(SimulationState& s, ShapeMode mode, std::int32_t spinEdit5Value, RgbImage& preview);
