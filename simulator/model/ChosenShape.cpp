/*
 * Looks up a shape record by index, returning one shared empty record for any index outside 0 to
 * LeafTableCapacity.
 */
#include "simulator/model/ChosenShape.h"

const Surface3D& ChosenRecord(const std::array<Surface3D, LeafTableCapacity + 1>& table,
                              int index) {
  static const Surface3D kNoRecord{};
  return index >= 0 && index <= LeafTableCapacity ? table[index] : kNoRecord;
}
