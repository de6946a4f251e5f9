/*
 * Lays out the wire fields of buff and effect records.
 */
#include "protocolcommon/buff_record.h"

#include "protocolcommon/common_reader.h"

namespace tavo {

template <class Wire>
void BuffInfo::Fields(Wire& wire) {
  wire(U16(buff_id), U16(buff_type), U8(buff_group), CD(buff_time), buff_name);
  // The type must already be read by the call above, since it decides the value's width and scale.
  wire(ObjBuffAttr{buff_type, buff_value}, U16(buff_cycle), U8(buff_icon));
}
TAVO_INSTANTIATE_FIELDS(BuffInfo);

template <class Wire>
void EffectInfo::Fields(Wire& wire) {
  wire(U8(effect_type), U16(effect_id), remain_time);
}
TAVO_INSTANTIATE_FIELDS(EffectInfo);

}  // namespace tavo
