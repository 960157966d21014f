/*
 * Tests the simulation state's zeroed start, its compile-time field widths and table sizes, and
 * the start-up steps that follow. ApplyStartUp fills colors, view, parameters and shape triples.
 * Viewer creation and show toggle Busy. Each workbench show re-reads the slider-driven parameters.
 * The tests also pin where the defaults come from: slider mirrors hold design positions from
 * construction, while other values appear only after the start-up calls.
 */
#include "simulator/model/SimulationState.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "simulator/model/SimulationStartUp.h"

namespace {

// Indexing at MaxNodes, MaxChildren, LeafTableCapacity and MaxShapeTriangles reads each table's
// top slot, which starts at zero.
TEST(SimulationState, ProgramStartIsAllZeroExceptTheSliderMirrors) {
  auto s = MakeSimulationState();
  EXPECT_TRUE(s->DerivedString.empty());
  EXPECT_EQ(s->NodeCount, 0);
  EXPECT_EQ(s->Nodes[MaxNodes].Kind, 0);
  EXPECT_EQ(s->Nodes[MaxNodes].Children[MaxChildren], 0);
  EXPECT_EQ(s->LeafSurfaces[LeafTableCapacity].TriangleCount, 0);
  EXPECT_EQ(s->FlowerTriangles[MaxShapeTriangles].C, 0);
  EXPECT_EQ(s->ColorTable[InternodeColor].R, 0);
  EXPECT_FALSE(s->LeafMode);
  EXPECT_FALSE(s->Busy);
  EXPECT_EQ(s->PlantTime, 0.0);
  EXPECT_EQ(s->Random.State, 0u);
  // The sliders exist at their design positions from the start.
  const SliderMirrors m = s->Sliders;
  // Mirrors hold the sliders' design positions even before any start-up call.
  EXPECT_EQ((std::vector<int>{m.TrackBar15, m.TrackBar16, m.TrackBar25, m.TrackBar26,
                              m.TrackBar34, m.TrackBar35, m.TrackBar19, m.TrackBar20,
                              m.TrackBar22, m.TrackBar30}),
            (std::vector<int>{90, 90, 95, 95, 100, 100, 35, 10, 25, 5}));
}

// Pins float fields to 4 bytes and NodeDiameter to 8. Tables hold one slot more than their counts,
// for example 201 triangle slots against a capacity of 200. The body is compile-time, hence
// SUCCEED.
TEST(SimulationState, WidthsAndCapacitiesAreTheSystemsOwn) {
  static_assert(sizeof(SimulationState::PetioleAngle) == 4);
  static_assert(sizeof(SimulationState::PlantScale) == 4);
  static_assert(sizeof(SimulationState::NodeDiameter) == 8);
  static_assert(sizeof(PlantNode::Roll) == 4);
  static_assert(sizeof(SimulationState::RotY) == 4);
  static_assert(std::tuple_size_v<decltype(SimulationState::Rules)> == 21);
  static_assert(std::tuple_size_v<decltype(SimulationState::Nodes)> == 5001);
  static_assert(std::tuple_size_v<decltype(SimulationState::DataTimes)> == 501);
  static_assert(std::tuple_size_v<decltype(SimulationState::LeafTextures)> == 11);
  static_assert(std::tuple_size_v<decltype(SimulationState::LeafTriangles)> == 201);
  static_assert(std::tuple_size_v<decltype(SimulationState::LeafVertices)> == 122);
  static_assert(Surface3D::TriangleCapacity == 200);
  SUCCEED();
}

TEST(SimulationState, StartUpSetsTheStartValues) {
  auto s = MakeSimulationState();
  ApplyStartUp(*s, "/start");
  EXPECT_EQ(s->StartDir, "/start");
  EXPECT_TRUE(s->EditorVisible);
  EXPECT_TRUE(s->DerivedString.empty());
  EXPECT_EQ(s->NodeCount, 0);
  // Start-up leaves all six growth curves zeroed.
  for (const GrowthCurve* g : {&s->FlowerGrowth, &s->InternodeGrowth, &s->PetioleGrowth,
                               &s->LeafLengthGrowth, &s->LeafWidthGrowth, &s->ApexGrowth}) {
    EXPECT_EQ(g->Bottom, 0);
    EXPECT_EQ(g->Top, 0);
    EXPECT_EQ(g->Slope, 0);
    EXPECT_EQ(g->Tmid, 0);
  }
  // Eight expected colors, compared up to ColorEntryCount.
  const int expected[8][3] = {{255, 150, 50}, {255, 150, 50}, {50, 255, 50}, {87, 155, 92},
                              {255, 0, 128},  {255, 200, 100}, {0, 0, 0},   {40, 130, 40}};
  for (int i = 0; i < ColorEntryCount; ++i) {
    EXPECT_EQ(s->ColorTable[i].R, expected[i][0]) << i;
    EXPECT_EQ(s->ColorTable[i].G, expected[i][1]) << i;
    EXPECT_EQ(s->ColorTable[i].B, expected[i][2]) << i;
  }
  EXPECT_EQ(s->TranslationX, 0);
  EXPECT_EQ(s->TranslationY, -3);
  EXPECT_EQ(s->TranslationZ, -14);
  EXPECT_EQ(s->RotationY, 0);
  EXPECT_EQ(s->Zoom, 51);
  EXPECT_EQ(s->PlantScale, 0.5f);
  // Parameters from their sliders at the workbench's first show.
  EXPECT_EQ(s->PetioleAngle, 45.0f);
  EXPECT_EQ(s->PetioleBitAngle, 0.79f);
  EXPECT_EQ(s->NodeBirthRate, 5.0);
  EXPECT_EQ(s->NodeDiameter, 1.0);
  EXPECT_EQ(s->NodeLength, 0.35);
  EXPECT_EQ(s->PetioleLength, 0.25);
  EXPECT_EQ(s->ShortInternodeRatio, 0.1);
  EXPECT_EQ(s->ShortPetioleRatio, 0.1);
  EXPECT_EQ(s->ShortInternodeDiameter, 0.8);
  EXPECT_EQ(s->ShortPetioleDiameter, 0.8);
  EXPECT_EQ(s->TimeStep, 0.25);
  EXPECT_EQ(s->PetalCount, 8);
  EXPECT_TRUE(s->JpegFormat);
  EXPECT_FALSE(s->GifFormat);
  // The main window's show sets LeafMode after the workbench has read it.
  EXPECT_TRUE(s->LeafMode);
  EXPECT_FALSE(s->Capturing);
  EXPECT_TRUE(s->TextureOn);
  EXPECT_EQ(s->LeafSize.Y, 0.75f);
  EXPECT_EQ(s->LeafAngle.X, -60.0f);
  EXPECT_EQ(s->FlowerSize.X, 1.0f);
  EXPECT_EQ(s->FlowerAngle.X, 0.0f);
  // The viewer is shown: frames may run, from plant time 1.
  EXPECT_FALSE(s->Busy);
  EXPECT_FALSE(s->Paused);
  EXPECT_EQ(s->PlantTime, 1.0);
  EXPECT_FALSE(s->ShowAxes);
  EXPECT_EQ(s->LeafTextureSlot, 0);
}

// Creation marks the state busy with plant time 1, and the show clears the busy flag.
TEST(SimulationState, ViewerCreationMarksItBusyUntilShown) {
  auto s = MakeSimulationState();
  ApplyViewerCreate(*s);
  EXPECT_TRUE(s->Busy);
  EXPECT_EQ(s->PlantTime, 1.0);
  ApplyViewerShow(*s);
  EXPECT_FALSE(s->Busy);
}

// Two shows give the same result as one, so the values are recomputed, not accumulated: ratios are
// the position over 100 (50 gives 0.5), and TrackBar10 over 10 gives 45.1f.
TEST(SimulationState, EveryWorkbenchShowTakesTheRatiosFromTheirSliders) {
  auto s = MakeSimulationState();
  ApplyStartUp(*s, "/start");
  WorkbenchShowControls c;
  c.TrackBar27 = 50;
  c.TrackBar28 = 20;
  c.TrackBar10 = 451;
  ApplyWorkbenchShowParameters(*s, c);
  ApplyWorkbenchShowParameters(*s, c);
  EXPECT_EQ(s->ShortInternodeRatio, 0.5);
  EXPECT_EQ(s->ShortPetioleRatio, 0.2);
  EXPECT_EQ(s->PetioleAngle, 45.1f);
}

}  // namespace
