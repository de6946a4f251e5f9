// The fight messages and the main role's attack requests.
#pragma once

#include "protocolcommon/wire_consts.h"

namespace tavo {

class FightCtrl {
 public:
  // TODO(game/fight): send CSUseSkillReq and CSNearAttackReq.
  static void SendPerformSkillReq(int /*skill_id*/, ObjId /*target*/, int /*x*/, int /*y*/, int /*dir*/) {}
  static void SendNearAttackReq(ObjId /*target*/) {}
  // TODO(game/fight): cap the effects that play at once.
  static bool GetIsCanPlayEffect(int /*effect_id*/, bool /*is_main_role*/ = false) { return true; }
  // TODO(game/fight): the monster that the main role hit last.
  static ObjId PalyerAtkBoss() { return 0; }
};

}  // namespace tavo
