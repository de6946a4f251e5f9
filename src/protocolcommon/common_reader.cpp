/*
 * Chooses the wire form of attribute values whose type depends on an attribute number or code. The
 * same Fields code serves reading and writing, so a value converted through a local is stored back
 * only when reading.
 */
#include "protocolcommon/common_reader.h"

namespace tavo {
namespace {

// A ratio travels as whole ten-thousandths.
constexpr double kRatioScale = 10000;

}  // namespace

template <class Wire>
void ObjAttrValue::Fields(Wire& wire) {
  // The two special attributes are handled before the general read type is looked up.
  if (index == OBJ_ATTR::ACTOR_BATTLE_POWER) return wire(Times<uint32_t>(value, kPowerRate));
  if (index == OBJ_ATTR::ACTOR_DIERRFRESHCD) {
    // ServerTime is given a whole number, so the double goes through an integer copy.
    int64_t time = Truncate(value);
    wire(ServerTime(time));
    if constexpr (Wire::kReading) value = static_cast<double>(time);
    return;
  }
  switch (GetAttrReadType(index)) {
    case READ_TYPE::INT: return wire(As<int32_t>(value));
    case READ_TYPE::FLOAT: return wire(As<float>(value));
    case READ_TYPE::UINT: return wire(U32(value));
  }
}
TAVO_INSTANTIATE_FIELDS(ObjAttrValue);

template <class Wire>
void BaseAttr::Fields(Wire& wire) {
  using enum OBJ_ATTR;
  // The order of this list is the order on the wire.
  AttrsAs<int32_t>(
      wire, set_,
      {CREATURE_PHYSICAL_ATTACK_MIN, CREATURE_PHYSICAL_ATTACK_MAX, CREATURE_MAGIC_ATTACK_MIN, CREATURE_MAGIC_ATTACK_MAX,
       CREATURE_WIZARD_ATTACK_MIN, CREATURE_WIZARD_ATTACK_MAX, CREATURE_PHYSICAL_DEFENCE_MIN,
       CREATURE_PHYSICAL_DEFENCE_MAX, CREATURE_MAGIC_DEFENCE_MIN, CREATURE_MAGIC_DEFENCE_MAX});
}
TAVO_INSTANTIATE_FIELDS(BaseAttr);

template <class Wire>
void ObjBuffAttr::Fields(Wire& wire) {
  switch (AttrDataTypes(attr_type)) {
    // A ratio of 0.25 travels as 2500.
    case eAttribueTypeDataType::adFloat: return wire(Over<int32_t>(value, kRatioScale));
    case eAttribueTypeDataType::adInt64: return wire(As<int64_t>(value));
    case eAttribueTypeDataType::adInt: return wire(As<int32_t>(value));
  }
}
TAVO_INSTANTIATE_FIELDS(ObjBuffAttr);

}  // namespace tavo
