/*
 * Holds a role's attributes and gathers their changes for the client. Set and SetWide write attr
 * at once and, while there is a session, changed_ too; SendAttrChanges later sends what gathered.
 */
#include "sandbox/role.h"

#include <algorithm>
#include <utility>

#include "protocolcommon/entity_type.h"
#include "protocolcommon/protocol/protocol_0_login.h"
#include "protocolcommon/protocol/protocol_202_chat.h"

namespace tavo::sandbox {

Role::Role(uint32_t role_id, std::string role_name)
    : id(role_id), obj_id(MakeSpecialId(EntityType::Role, role_id)), name(std::move(role_name)) {
  attr.Set(OBJ_ATTR::ENTITY_ID, id);
}

uint32_t RoleIdOf(const Role* role) { return role ? role->id : 0; }

void Role::Hint(std::string text) { Send(SCSystemTipsMsg{.tips_type = kNoticeTip, .content = std::move(text)}); }

void Role::Set(OBJ_ATTR index, int64_t value) {
  attr.Set(index, static_cast<double>(value));
  if (session_) changed_.Set(index, static_cast<double>(value));
}

void Role::SetWide(OBJ_ATTR low, int64_t value) {
  attr.SetWide(low, value);
  if (session_) changed_.SetWide(low, value);
}

// A negative amount is refused, as it would add. With 50 held, spending 60 returns false and
// leaves 50; the spent hook runs only after a deduction.
bool Role::Spend(OBJ_ATTR index, int64_t amount) {
  if (amount < 0 || Get(index) < amount) return false;
  Add(index, -amount);
  if (spent) spent(index, amount);
  return true;
}

void Role::SendAttrChanges() {
  // Emptying changed_ here keeps a change from being sent twice.
  const AttrSet changed = std::exchange(changed_, {});
  // Splits the index-ordered changes after MAX: those up to it go out alone, while a single one
  // above it sends the whole of attr.
  const auto special = std::ranges::upper_bound(changed, OBJ_ATTR::MAX, {}, &AttrEntry::index);
  if (special != changed.begin()) Send(SCMainRoleAttrChange{.attr_list = {changed.begin(), special}});
  if (special != changed.end()) Send(SCMainRoleSpecialAttrChange{.attr_other_list = attr});
}

}  // namespace tavo::sandbox
