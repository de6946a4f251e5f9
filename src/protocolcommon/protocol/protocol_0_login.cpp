/*
 * Lays out the two login messages whose bodies are long runs of consecutively numbered attributes.
 * One Fields body serves reader and writer, so a change to its order changes both directions.
 */
#include "protocolcommon/protocol/protocol_0_login.h"

#include "protocolcommon/common_reader.h"

namespace tavo {
namespace {

constexpr int kFirstUpAttr = 1003;
constexpr int kFirstDownAttr = 1008;

// The attributes numbered from `first` up to `end`, an int32 each.
void AttrRun(auto& wire, AttrSet& set, int first, int end) {
  for (int index = first; index < end; ++index) AttrsAs<int32_t>(wire, set, {static_cast<OBJ_ATTR>(index)});
}

}  // namespace

template <class Wire>
void SCCreateMainRole::Fields(Wire& wire) {
  constexpr auto kCount = static_cast<uint16_t>(OBJ_ATTR::MAX);
  // The run has this length whatever the count says.
  wire(obj_id, uint16_t{kCount});
  for (int index = 0; index < kCount; ++index) wire(ObjAttr(attr, static_cast<OBJ_ATTR>(index)));
  wire(all_name, ip_str, create_time, primary_server_id, U8(first_sign));
}
// The template body is visible only in this file, so other files rely on the versions instantiated
// here.
TAVO_INSTANTIATE_FIELDS(SCCreateMainRole);

template <class Wire>
void SCMainRoleSpecialAttrChange::Fields(Wire& wire) {
  wire(I8(up_num), Ignored<int32_t>());
  // With up_num 3 this covers 1003 and 1004; with 0 or 1 it covers nothing. Up to 6 it stays below
  // 1008, where the next run starts.
  AttrRun(wire, attr_other_list, kFirstUpAttr, kFirstUpAttr + up_num - 1);
  wire(I8(down_num), Ignored<int32_t>());
  AttrRun(wire, attr_other_list, kFirstDownAttr, kFirstDownAttr + down_num - 1);
  AttrRun(wire, attr_other_list, static_cast<int>(OBJ_ATTR::ACTOR_INNER_REDUCE_DAMAGE_ADD),
          static_cast<int>(OBJ_ATTR::ACTOR_1084) + 1);
}
TAVO_INSTANTIATE_FIELDS(SCMainRoleSpecialAttrChange);

}  // namespace tavo
