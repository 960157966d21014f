#pragma once
// The organs of the "Material" page's colour editor: one radio button and
// colour swatch per ColorTable entry, in radio-button order (the order in
// which the editor looks for the selected one). Row and Column give the
// place in the group's three rows.
#include <array>

#include "simulator/model/SimulationState.h"

struct MaterialOrgan {
  const char* Radio;   // "RadioButton1"
  const char* Caption;
  const char* Swatch;  // "Panel16"
  ColorTriple SwatchStart;
  ColorEntry Entry;
  int Row, Column;
};

constexpr int MaterialOrganCount = 8;

const std::array<MaterialOrgan, MaterialOrganCount>& MaterialOrgans();

// The colour editor's scroll bars and "Color" swatch at start.
constexpr ColorTriple ColorBarsStart{50, 150, 50};
constexpr ColorTriple ColorSwatchStart{50, 200, 50};
