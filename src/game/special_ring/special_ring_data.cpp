#include "game/special_ring/special_ring_data.h"

#include "game/common/view_def.h"

namespace tavo {
namespace {

bool is_other = false;

}  // namespace

void SpecialRingData::SetOtherShown(bool other) { is_other = other; }

bool SpecialRingData::IsOtherShown() {
  if (is_other && !ViewDef("RingEquip").IsOpen()) is_other = false;
  return is_other;
}

}  // namespace tavo
