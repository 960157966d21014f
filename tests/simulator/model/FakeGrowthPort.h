#pragma once
// The "Growth Function" page's controls as plain values: the edit boxes,
// the radio group, the scale, six 179 by 123 plot images. Every message
// and every plot shown is recorded in order.
#include <array>
#include <string>
#include <vector>

#include "simulator/model/GrowthPagePort.h"

class FakeGrowthPort : public GrowthPagePort {
 public:
  std::vector<std::string> Messages;
  std::array<std::string, 4> Edits{"0", "0", "0", "0"};  // Edit1 to Edit4
  int Item = AllFunctions;
  std::int32_t Scaling = 2;
  std::array<RgbImage, GrowthPlotCount> Plots;
  std::vector<int> PlotsShown;  // items, in order
  std::vector<int> ItemsSet;    // every SetFunctionItem, in order

  void ShowMessage(const std::string& text) override { Messages.push_back(text); }
  std::string EditText(GrowthEdit box) const override { return Edits[static_cast<std::size_t>(box)]; }
  void SetEditText(GrowthEdit box, const std::string& text) override { Edits[static_cast<std::size_t>(box)] = text; }
  int FunctionItem() const override { return Item; }
  void SetFunctionItem(int item) override {
    Item = item;
    ItemsSet.push_back(item);
  }
  std::int32_t ImageScalingValue() const override { return Scaling; }
  PlotSize PlotSizeOf(int) const override { return {179, 123}; }
  void ShowPlot(int item, const RgbImage& picture) override {
    Plots[static_cast<std::size_t>(item)] = picture;
    PlotsShown.push_back(item);
  }
};
