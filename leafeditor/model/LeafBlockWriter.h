#pragma once
// The text of one leaf block, as "Save to Leaf Library" appends it.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "common/leaf/LeafRecords.h"
#include "common/text/FormatSettings.h"

// The lines of the block: "Name=", "Source=", a "Point=" line per point (100
// times each coordinate, in the general number format) and the "Triangle="
// lines of a grid of `columns` by `rows`. `points` are the grid's points 1 to
// N in order, already shifted so that the source point lies at the origin.
// The lines carry no line ends: the library is kept and saved line by line,
// each line ended by one line feed or paragraph.
std::vector<std::string> WriteLeafBlock(const std::string& name, std::int32_t source,
                                        std::span<const Point3D> points, int columns, int rows,
                                        const FormatSettings& fs);
