#include "simulator/model/MaterialOrgans.h"

namespace {

// The stem swatches start at (255, 155, 50), while their entries start at
// (255, 150, 50): the first selection of one writes the swatch's colour.
const std::array<MaterialOrgan, MaterialOrganCount> kOrgans{{
    {"RadioButton1", "Internode", "Panel16", {255, 155, 50}, InternodeColor, 0, 0},
    {"RadioButton2", "Petiole", "Panel17", {255, 155, 50}, PetioleColor, 1, 0},
    {"RadioButton3", "Front Leaf", "Panel18", {50, 255, 50}, FrontLeafColor, 0, 1},
    {"RadioButton4", "Front Flower", "Panel19", {255, 0, 128}, FrontFlowerColor, 0, 2},
    {"RadioButton5", "Back Leaf", "Panel20", {87, 155, 92}, BackLeafColor, 1, 1},
    {"RadioButton6", "Back Flower", "Panel21", {255, 200, 100}, BackFlowerColor, 1, 2},
    {"RadioButton7", "BackGround", "Panel22", {0, 0, 0}, BackGroundColor, 2, 0},
    {"RadioButton8", "Land", "Panel23", {40, 130, 40}, LandColor, 2, 1},
}};

}  // namespace

const std::array<MaterialOrgan, MaterialOrganCount>& MaterialOrgans() { return kOrgans; }
