// Writes the example L-system file that the simulator loads at start-up:
//   make_example_lsystems data/LsysExam.Lsys
// It is an RTF document made by the same writer as the simulator's "Save
// File", so the file in data/ is exactly what the program itself would save.
#include <cstdio>
#include <exception>

#include "common/richtext/RichTextFiles.h"
#include "simulator/model/ExampleLSystems.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output file>\n", argv[0]);
    return 2;
  }
  try {
    richtext::SaveLinesAsRtf(argv[1], ExampleLSystemLines());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
