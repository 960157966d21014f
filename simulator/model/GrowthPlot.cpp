/*
 * Turns the page's edit boxes into stored growth curves and draws the growth plots.
 * DrawGrowthCurve copies the image scaling into the state, reads the chosen item and passes the
 * curve read from the edits to DrawGrowthPlot, which draws into a fresh RgbImage and writes
 * PlotOrigin back into the state on every call. Pixel coordinates go through the saturating
 * helpers, so huge scalings or values pin to the 64-bit limits instead of wrapping. Polyline joins
 * the points and leaves gaps at points that are not finite. The two up/down handlers rewrite one
 * edit box and then run the same draw-and-store step.
 */
#include "simulator/model/GrowthPlot.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "common/text/Text.h"
#include "simulator/model/RasterPen.h"

namespace {

using std::int64_t;
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

// On overflow the true product is positive when both signs match, so it pins to kMax, otherwise to
// kMin; for example kMax * 2 gives kMax and -3 * kMax gives kMin.
int64_t SaturatingMul(int64_t a, int64_t b) {
  int64_t out = 0;
  if (!__builtin_mul_overflow(a, b, &out)) return out;
  return (a < 0) == (b < 0) ? kMax : kMin;
}

// An addition can only overflow in the direction of b, so a positive b pins the result to kMax and
// a negative one to kMin.
int64_t SaturatingAdd(int64_t a, int64_t b) {
  int64_t out = 0;
  if (!__builtin_add_overflow(a, b, &out)) return out;
  return b > 0 ? kMax : kMin;
}

// Subtracting a negative b can only overflow upward, so it pins to kMax; subtracting a positive b
// can only overflow downward, to kMin.
int64_t SaturatingSub(int64_t a, int64_t b) {
  int64_t out = 0;
  if (!__builtin_sub_overflow(a, b, &out)) return out;
  return b < 0 ? kMax : kMin;
}

// Lines through the points in order; a point that is not finite lifts the
// pen until the next one that is.
class Polyline {
 public:
  explicit Polyline(RasterPen& pen) : pen_(pen) {}
  // A missing coordinate lifts the pen, so the next finite point starts with MoveTo and the gap is
  // not bridged.
  void To(std::optional<int64_t> x, std::optional<int64_t> y) {
    if (!x || !y) {
      down_ = false;
      return;
    }
    if (down_) {
      pen_.LineTo(*x, *y);
    } else {
      pen_.MoveTo(*x, *y);
      down_ = true;
    }
  }

 private:
  RasterPen& pen_;
  bool down_ = false;
};

GrowthCurve ReadEdits(const GrowthPagePort& port, const FormatSettings& fs) {
  const auto read = [&](GrowthEdit box) { return static_cast<double>(text::StrToFloat(port.EditText(box), fs)); };
  GrowthCurve c;
  c.Bottom = read(GrowthEdit::Bottom);
  c.Top = read(GrowthEdit::Top);
  c.Slope = read(GrowthEdit::Slope);
  c.Tmid = read(GrowthEdit::Tmid);
  return c;
}

}  // namespace

// Any item other than 0 to 4, including 6 or -1, falls to FlowerGrowth.
GrowthCurve& GrowthCurveOf(SimulationState& s, int item) {
  switch (item) {
    case InternodeFunction: return s.InternodeGrowth;
    case PetioleFunction: return s.PetioleGrowth;
    case LeafLengthFunction: return s.LeafLengthGrowth;
    case LeafWidthFunction: return s.LeafWidthGrowth;
    case ApexFunction: return s.ApexGrowth;
    default: return s.FlowerGrowth;
  }
}

// At t = Tmid the exponent is 0, which gives the midpoint: Bottom 0 and Top 10 give 10 / 2 = 5
// whatever the Slope.
long double GrowthAt(const GrowthCurve& c, long double t) {
  return c.Bottom + (static_cast<long double>(c.Top) - c.Bottom) /
                        (1.0L + std::exp((static_cast<long double>(c.Tmid) - t) * c.Slope));
}

RgbImage DrawGrowthPlot(SimulationState& s, PlotSize size, const GrowthCurve* curve) {
  RgbImage picture(size.Width, size.Height);
  RasterPen pen(picture);
  const int64_t w = picture.Width, h = picture.Height;
  pen.FillRect(0, 0, w, h, kRasterWhite);

  // The origin sits at one eighth of the width and seven eighths of the height. A 400 x 300 image
  // gives ox = 50 and oy = round(262.5) = 262, because the half rounds to the even number.
  const auto ox = static_cast<std::int32_t>(text::RoundHalfEven(w * 0.5L / 4));
  const auto oy = static_cast<std::int32_t>(text::RoundHalfEven(h * 3.5L / 4));
  s.PlotOrigin.X = ox;
  s.PlotOrigin.Y = oy;
  pen.SetColor(kRasterBlack);
  pen.MoveTo(0, oy);
  pen.LineTo(w, oy);
  pen.MoveTo(ox, 0);
  pen.LineTo(ox, h);

  const int64_t scale = s.ImageScaling;
  // Values are plotted in tenths times the scale, upward from oy. Value 2.34 with scale 2 gives
  // tenths 23.4, rounded to 23, then 46, so y = 262 - 46 = 216. A NaN or infinity gives no point.
  const auto pixelY = [&](long double value) -> std::optional<int64_t> {
    const long double tenths = value * 10.0L;
    if (!std::isfinite(tenths)) return std::nullopt;
    return SaturatingSub(oy, SaturatingMul(text::RoundHalfEven(tenths), scale));
  };

  pen.SetColor(kRasterRed);
  Polyline data(pen);
  // The x axis uses the whole time rounded, not tenths: time 12.5 with scale 2 gives ox + 12 * 2.
  // A negative DataLastRow draws no data.
  for (std::int32_t r = 0; r <= s.DataLastRow && r < DataRowCount; ++r) {
    const double time = s.DataTimes[static_cast<std::size_t>(r)];
    std::optional<int64_t> x;
    if (std::isfinite(time)) x = SaturatingAdd(SaturatingMul(text::RoundHalfEven(time), scale), ox);
    data.To(x, pixelY(s.DataMeans[static_cast<std::size_t>(r)]));
  }

  if (curve == nullptr) return picture;
  pen.SetColor(kRasterBlue);
  Polyline line(pen);
  // The blue line always starts at the origin, so it runs from (ox, oy) to the point for t = 0
  // even when f(0) is not zero.
  line.To(ox, oy);
  for (int64_t t = 0; t <= s.LifeCycleTime; ++t) {
    const int64_t x = SaturatingAdd(ox, SaturatingMul(t, scale));
    line.To(x, pixelY(GrowthAt(*curve, static_cast<long double>(t))));
    // Every later point lies further out on the same side.
    if (scale > 0 ? x >= w : scale < 0 ? x < 0 : true) break;
  }
  return picture;
}

void DrawGrowthCurve(SimulationState& s, GrowthPagePort& port, const FormatSettings& fs) {
  s.ImageScaling = port.ImageScalingValue();
  const int item = port.FunctionItem();
  if (item >= InternodeFunction && item <= FlowerFunction) {
    // The curve-less picture is shown before the edits are read, so a conversion error still
    // leaves the cleared plot with its axes and data on screen.
    port.ShowPlot(item, DrawGrowthPlot(s, port.PlotSizeOf(item), nullptr));
    const GrowthCurve curve = ReadEdits(port, fs);
    GrowthCurveOf(s, item) = curve;
    port.ShowPlot(item, DrawGrowthPlot(s, port.PlotSizeOf(item), &curve));
  } else if (item == AllFunctions) {
    // The edits are read once, and the same curve is stored into all six slots before any plot is
    // drawn.
    const GrowthCurve curve = ReadEdits(port, fs);
    for (int i = 0; i < GrowthPlotCount; ++i) GrowthCurveOf(s, i) = curve;
    for (int i = 0; i < GrowthPlotCount; ++i) port.ShowPlot(i, DrawGrowthPlot(s, port.PlotSizeOf(i), &curve));
  }
}

void SlopeUpDownClick(SimulationState& s, GrowthPagePort& port, const FormatSettings& fs) {
  // Each click scales the box's own current text again, so "50" becomes "0.5" and a second click
  // makes it "0.005".
  const long double position = text::StrToFloat(port.EditText(GrowthEdit::Slope), fs);
  port.SetEditText(GrowthEdit::Slope, text::FloatToStr(position * 0.01L, fs));
  DrawGrowthCurve(s, port, fs);
}

void TmidUpDownClick(SimulationState& s, GrowthPagePort& port, const FormatSettings& fs) {
  // The number is parsed and written back in FloatToStr form. A text that does not convert throws
  // before anything is redrawn.
  const long double position = text::StrToFloat(port.EditText(GrowthEdit::Tmid), fs);
  port.SetEditText(GrowthEdit::Tmid, text::FloatToStr(position, fs));
  DrawGrowthCurve(s, port, fs);
}
