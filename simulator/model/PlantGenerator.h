#pragma once
// "Generate Plant": turns DerivedString into the node table.
//
//   plant::GenerateResult plant::GeneratePlant(SimulationState& s, GeneratorPort& port);
//
// The main window's "Generate Plant" handler calls this and nothing else.
// In order, it:
//   - sets s.Busy (so the viewer draws no frame while a box is open; it stays
//     set), zeroes NodeCount, MainStemCount and MaxLevel, and sets the tree
//     result text to "all string = " + DerivedString + "\n";
//   - checks the string and, at the first fault, shows one message and stops
//     with the plant empty and no node touched, in this order of checks:
//       a character outside the alphabet: that character followed by
//         "is not in {I,i,A,P,p,L,F,[,],/,\,+,-,^,&}";
//       more than MaxNodes organ symbols: "The String is too long.";
//       a ']' with no open '[': UnmatchedBracketMessage(position);
//   - shows "nodes=<count>", builds nodes 1 to NodeCount (Kind, Turn, Pitch,
//     Roll, Parent, Level, HasLeaf, HasFlower, all written anew) and the
//     counts, then shows "MainStem = " with " <n>" per main-stem node and
//     "All node = <count>".
//
// Reads s.DerivedString, s.PetioleAngle and the turtle state (TurnAngle,
// PitchAngle, RollAngle and their flags), which it leaves as the walk ends
// for the next run. Main-stem nodes draw three numbers below 5 from s.Random
// for their jitter angles. Fields of nodes above NodeCount and the drawing's
// own fields (times, age, children) are not touched.
#include <cstddef>
#include <string>

#include "simulator/model/GeneratorPort.h"
#include "simulator/model/SimulationState.h"

namespace plant {

enum class GenerateOutcome {
  Completed,
  ForeignCharacter,  // a character outside the alphabet
  TooManyOrgans,     // more than MaxNodes organ symbols
  UnmatchedBracket,  // a ']' with no open '['
};

struct GenerateResult {
  GenerateOutcome Outcome = GenerateOutcome::Completed;
  // 1-based position in DerivedString of the character that stopped the run
  // (ForeignCharacter, UnmatchedBracket), else 0.
  std::size_t Position = 0;
};

// The message for a ']' with no open '[' at the 1-based position.
std::string UnmatchedBracketMessage(std::size_t position);

GenerateResult GeneratePlant(SimulationState& s, GeneratorPort& port);

}  // namespace plant
