#pragma once
// What the fit and the plots of the "Growth Function" page do to the page's
// controls, as calls in the order the user sees them.
#include <cstdint>
#include <string>

#include "simulator/model/RgbImage.h"

// Edit1 to Edit4.
enum class GrowthEdit { Bottom, Top, Slope, Tmid };

// Items of RadioGroup1 ("Select Function"); -1 is none.
enum GrowthFunctionItem : int {
  InternodeFunction = 0,
  PetioleFunction = 1,
  LeafLengthFunction = 2,
  LeafWidthFunction = 3,
  ApexFunction = 4,
  FlowerFunction = 5,
  AllFunctions = 6,
};
constexpr int GrowthPlotCount = 6;  // one plot image for each item but "All"

struct PlotSize {
  std::int32_t Width = 0, Height = 0;
};

class GrowthPagePort {
 public:
  virtual ~GrowthPagePort() = default;

  // A modal message box with an OK button.
  virtual void ShowMessage(const std::string& text) = 0;
  virtual std::string EditText(GrowthEdit box) const = 0;
  virtual void SetEditText(GrowthEdit box, const std::string& text) = 0;
  virtual int FunctionItem() const = 0;
  virtual void SetFunctionItem(int item) = 0;
  // SpinEdit1 ("Image Scaling"): its text as a whole number, or its minimum
  // when the text is none; a number typed outside the range as typed.
  virtual std::int32_t ImageScalingValue() const = 0;
  // The plot image of an item, 0 to 5: its size and its new picture.
  virtual PlotSize PlotSizeOf(int item) const = 0;
  virtual void ShowPlot(int item, const RgbImage& picture) = 0;
};
