#include "leafeditor/model/LeafBlockWriter.h"

#include "common/text/Text.h"
#include "leafeditor/model/GridTriangulation.h"

std::vector<std::string> WriteLeafBlock(const std::string& name, std::int32_t source,
                                        std::span<const Point3D> points, int columns, int rows,
                                        const FormatSettings& fs) {
  std::vector<std::string> lines;
  lines.push_back("Name=" + name);
  lines.push_back("Source=" + text::IntToStr(source));
  // The file holds hundredths of editor units; the product is formed in
  // extended precision, as every figure of the system is.
  const auto hundredfold = [&fs](double v) { return text::FloatToStr(100.0L * v, fs); };
  for (const Point3D& p : points)
    lines.push_back("Point=" + hundredfold(p.X) + " " + hundredfold(p.Y) + " " + hundredfold(p.Z));
  for (const TriangleIndices& t : LeafBlockTriangles(columns, rows))
    lines.push_back("Triangle=" + text::IntToStr(t.A) + " " + text::IntToStr(t.B) + " " + text::IntToStr(t.C));
  return lines;
}
