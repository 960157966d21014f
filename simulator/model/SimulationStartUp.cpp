/*
 * Sets the state's start values with one function per window step, each turning control positions
 * into parameters by dividing by a fixed scale. ApplyStartUp runs the steps in window order with
 * design positions. Where fields overlap, later steps override earlier ones: ApplyViewerCreate
 * sets Busy and ApplyViewerShow clears it.
 */
#include "simulator/model/SimulationStartUp.h"

namespace {

// Slider scales are computed in extended precision and stored at the width of
// the parameter.
float ScaledFloat(std::int32_t position, long double divisor) {
  // The quotient is formed in long double and narrowed once to the field's width: TrackBar10 at
  // 450 over 10 gives 45.0f.
  return static_cast<float>(position / divisor);
}

double ScaledDouble(std::int32_t position, long double divisor) {
  return static_cast<double>(position / divisor);
}

}  // namespace

ColorTableArray DefaultColorTable() {
  // Entries follow ColorEntry order, from index 0, InternodeColor, to index 7, LandColor.
  return {{
      {255, 150, 50},   // Internode
      {255, 150, 50},   // Petiole
      {50, 255, 50},    // Front Leaf
      {87, 155, 92},    // Back Leaf
      {255, 0, 128},    // Front Flower
      {255, 200, 100},  // Back Flower
      {0, 0, 0},        // BackGround
      {40, 130, 40},    // Land
  }};
}

void ApplyMainWindowCreate(SimulationState& s, const std::string& startDir) {
  s.StartDir = startDir;
  s.EditorVisible = true;
  s.ColorTable = DefaultColorTable();
  // Clears the generator's turtle state, which otherwise carries over from one generation to the
  // next.
  s.TurnFlag = s.PitchFlag = s.RollFlag = false;
  s.TurnAngle = s.PitchAngle = s.RollAngle = 0;
  s.ViewerMaximized = false;
}

void ApplyWorkbenchCreate(SimulationState& s, std::int32_t trackBar9Position) {
  s.PlantScale = ScaledFloat(trackBar9Position, 10);
}

void ApplyViewerCreate(SimulationState& s) {
  s.Paused = false;
  s.PlantTime = 1.0;
  s.Busy = true;
  s.ShowAxes = false;
  s.RotationX = s.RotationY = s.RotationZ = 0;
  s.TranslationX = 0;
  s.TranslationY = -3;
  s.TranslationZ = -14;
  s.LeafTextureSlot = 0;
}

void ApplyWorkbenchShowParameters(SimulationState& s, const WorkbenchShowControls& c) {
  s.PetioleAngle = ScaledFloat(c.TrackBar10, 10);
  s.PetioleBitAngle = ScaledFloat(c.TrackBar23, 100);
  s.NodeBirthRate = ScaledDouble(c.TrackBar21, 10);
  s.NodeDiameter = ScaledDouble(c.TrackBar20, 10);
  s.NodeLength = ScaledDouble(c.TrackBar19, 100);
  s.PetioleLength = ScaledDouble(c.TrackBar22, 100);
  s.ShortInternodeRatio = ScaledDouble(c.TrackBar27, 100);
  s.ShortPetioleRatio = ScaledDouble(c.TrackBar28, 100);
  s.ShortPetioleDiameter = ScaledDouble(c.TrackBar32, 100);
  s.ShortInternodeDiameter = ScaledDouble(c.TrackBar33, 100);
  s.JpegFormat = c.RadioButton11;
  s.GifFormat = c.RadioButton12;
  s.TimeStep = ScaledDouble(c.TrackBar29, 100);
  s.PetalCount = c.SpinEdit6;
}

void ApplyViewerShow(SimulationState& s) {
  s.Busy = false;
  s.Paused = false;
}

void ApplyMainWindowShowDefaults(SimulationState& s) {
  s.LeafMode = true;
  s.Capturing = false;
  s.TextureOn = true;
  s.LeafSize = {1, 0.75f, 1};
  s.LeafAngle = {-60, 0, 0};
  s.FlowerSize = {1, 0.75f, 1};
  s.FlowerAngle = {0, 0, 0};
}

void ApplyViewerResize(SimulationState& s, std::int32_t trackBar7Position) {
  s.Zoom = trackBar7Position;
}

void ApplyStartUp(SimulationState& s, const std::string& startDir) {
  ApplyMainWindowCreate(s, startDir);
  // TrackBar9 at 5 gives a PlantScale of 0.5.
  ApplyWorkbenchCreate(s, 5);
  ApplyViewerCreate(s);
  // The default controls give, for example, NodeBirthRate 50 / 10 = 5, TimeStep 25 / 100 = 0.25
  // and PetalCount 8.
  ApplyWorkbenchShowParameters(s, WorkbenchShowControls{});
  ApplyViewerShow(s);
  ApplyMainWindowShowDefaults(s);
  // TrackBar7 at 51 gives a Zoom of 51 degrees.
  ApplyViewerResize(s, 51);
}
