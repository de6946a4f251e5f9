/*
 * Registers the checks that compare a condition's parameter with the main role's level, circle and
 * guild, and asks for a recheck when the role's data arrives or one of those attributes changes.
 * The checks read RoleData each time they run, so they keep no copy that could go stale.
 */
#include "game/condition/role_conditions.h"

#include "game/common/events/login_event_type.h"
#include "game/common/game_cond_mgr.h"
#include "game/inner/inner_data.h"
#include "game/role/role_data.h"

namespace tavo {

RoleConditions::RoleConditions() {
  using namespace GameCondType;
  GameCondMgr& conditions = GameCondMgr::Instance();
  RoleData& role = RoleData::Instance();

  Own(conditions.ResgisterCheckFunc(RoleLevel,
                                    [&role](const Value& level) { return level.AsInt() <= role.GetLevel(); }));
  Own(conditions.ResgisterCheckFunc(RoleLevelRange, [&role](const Value& range) {
    // Both ends count: the range [10, 20] holds at 10 and at 20.
    return range[0].AsInt() <= role.GetLevel() && role.GetLevel() <= range[1].AsInt();
  }));
  Own(conditions.ResgisterCheckFunc(RoleCircle,
                                    [&role](const Value& circle) { return circle.AsInt() <= role.GetCircle(); }));
  Own(conditions.ResgisterCheckFunc(HaveGuild, [&role](const Value& wanted) {
    return wanted.AsBool() == (role.GetAttr(OBJ_ATTR::ACTOR_GUILD_ID) > 0);
  }));

  // Level is listed twice because two types read it; InnerLevel is only rechecked from here, as no
  // check for it is registered above.
  static constexpr std::pair<OBJ_ATTR, const char*> kInputs[] = {
      {OBJ_ATTR::CREATURE_LEVEL, RoleLevel}, {OBJ_ATTR::CREATURE_LEVEL, RoleLevelRange},
      {OBJ_ATTR::ACTOR_CIRCLE, RoleCircle},  {OBJ_ATTR::ACTOR_INNER_LEVEL, InnerLevel},
      {OBJ_ATTR::ACTOR_GUILD_ID, HaveGuild},
  };
  for (const auto& [attr, type] : kInputs) {
    const auto recheck = [&conditions, type = type] { conditions.CheckCondType(type); };
    Bind(LoginEventType::RECV_MAIN_ROLE_INFO, recheck);
    AddEvent(role, RoleData::ATTR_CHANGE(attr), recheck);
  }
}

}  // namespace tavo
