#pragma once
// The plot-and-store step of the "Growth Function" page: it reads the four
// logistic parameters from the page's edit boxes, stores them into the
// growth curve of the chosen organ (or of all six), and draws each chosen
// plot: the averaged data in red and the logistic curve in blue over black
// axes, on white.
#include <string>

#include "common/text/FormatSettings.h"
#include "simulator/model/GrowthPagePort.h"
#include "simulator/model/RgbImage.h"
#include "simulator/model/SimulationState.h"

// The growth curve that an item (0 to 5) stores into.
GrowthCurve& GrowthCurveOf(SimulationState& s, int item);

// f(t) = Bottom + (Top - Bottom) / (1 + exp((Tmid - t) x Slope)), formed in
// extended precision.
long double GrowthAt(const GrowthCurve& curve, long double t);

// The picture of one plot of the given size with s = ImageScaling: white,
// the axes through the origin (size x 1/8, size y x 7/8), the data rows of
// the last fit joined by red lines, and, when `curve` is given, the curve
// from the origin through t = 0, 1, ..., LifeCycleTime. Sets PlotOrigin.
// Pixel arithmetic saturates at 64 bits; points that are not finite are
// left out (the line starts again at the next finite one), and the curve
// stops once the rest of it lies outside the picture.
RgbImage DrawGrowthPlot(SimulationState& s, PlotSize size, const GrowthCurve* curve);

// TForm2.Button3Click: SpinEdit1 into ImageScaling, then the chosen item.
// Items 0 to 5: the item's image is cleared and shows axes and data, then
// the edit boxes are read (a text that is not a number throws the standard
// conversion error here, leaving no curve stored), the curve is stored and
// drawn. "All": the edit boxes first, then all six curves, then all six
// plots. No item: nothing more.
void DrawGrowthCurve(SimulationState& s, GrowthPagePort& port, const FormatSettings& fs);

// TForm2.UpDown6Click: Edit3 := its number x 0.01, then DrawGrowthCurve.
void SlopeUpDownClick(SimulationState& s, GrowthPagePort& port, const FormatSettings& fs);
// TForm2.UpDown7Click: Edit4 := its number written again, then DrawGrowthCurve.
void TmidUpDownClick(SimulationState& s, GrowthPagePort& port, const FormatSettings& fs);

// "Save Image": the items whose plots are saved, in saving order, with their
// file names. The leaf width plot is not among them.
struct GrowthPlotFile {
  int Item;
  const char* FileName;
};
constexpr GrowthPlotFile kGrowthPlotFiles[] = {
    {InternodeFunction, "Internode.bmp"}, {PetioleFunction, "Petiole.bmp"}, {LeafLengthFunction, "Leaf.bmp"},
    {ApexFunction, "Apex.bmp"},           {FlowerFunction, "Flower.bmp"},
};
