#pragma once
// The start-up steps that touch only the state, in the order the windows run
// them: main window create, workbench create, viewer create, workbench show,
// viewer show, the rest of the main window's show, viewer resize. Each window
// calls its own step with the positions of its controls.
#include <cstdint>
#include <string>

#include "simulator/model/SimulationState.h"

// The eight ColorTable defaults.
ColorTableArray DefaultColorTable();

// TForm1.FormCreate: StartDir, EditorVisible, ColorTable, turtle state,
// ViewerMaximized.
void ApplyMainWindowCreate(SimulationState& s, const std::string& startDir);

// TForm2.FormCreate: PlantScale := TrackBar9 / 10 as a 32-bit float.
void ApplyWorkbenchCreate(SimulationState& s, std::int32_t trackBar9Position);

// TfrmCube.FormCreate: Paused, PlantTime, Busy, ShowAxes, the view rotation and
// translation, LeafTextureSlot. (GroundTexture comes from the texture loader.)
void ApplyViewerCreate(SimulationState& s);

// The controls that TForm2.FormShow copies into the parameters; the defaults
// are the controls' design values.
struct WorkbenchShowControls {
  std::int32_t TrackBar10 = 450;  // PetioleAngle / 10, 32-bit
  std::int32_t TrackBar23 = 79;   // PetioleBitAngle / 100, 32-bit
  std::int32_t TrackBar21 = 50;   // NodeBirthRate / 10
  std::int32_t TrackBar20 = 10;   // NodeDiameter / 10
  std::int32_t TrackBar19 = 35;   // NodeLength / 100
  std::int32_t TrackBar22 = 25;   // PetioleLength / 100
  std::int32_t TrackBar27 = 10;   // ShortInternodeRatio / 100
  std::int32_t TrackBar28 = 10;   // ShortPetioleRatio / 100
  std::int32_t TrackBar32 = 80;   // ShortPetioleDiameter / 100
  std::int32_t TrackBar33 = 80;   // ShortInternodeDiameter / 100
  bool RadioButton11 = true;      // "Jpeg Format" selected
  bool RadioButton12 = false;     // "Gif Format (256 Colors)" selected
  std::int32_t TrackBar29 = 25;   // TimeStep / 100
  std::int32_t SpinEdit6 = 8;     // PetalCount
};

// TForm2.FormShow, the parameter steps (in their order, no status texts).
void ApplyWorkbenchShowParameters(SimulationState& s, const WorkbenchShowControls& c);

// TfrmCube.FormShow: Busy and Paused cleared.
void ApplyViewerShow(SimulationState& s);

// The end of TForm1.FormShow: LeafMode, Capturing, TextureOn and the leaf and
// flower size and angle defaults.
void ApplyMainWindowShowDefaults(SimulationState& s);

// TfrmCube.FormResize: Zoom := TrackBar7's position.
void ApplyViewerResize(SimulationState& s, std::int32_t trackBar7Position);

// The whole sequence with every control at its design value: the state right
// after start-up, before the first frame.
void ApplyStartUp(SimulationState& s, const std::string& startDir);
