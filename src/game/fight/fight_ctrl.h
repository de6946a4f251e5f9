// The fight messages, which it turns into what the scene shows, and the main role's attack requests.
#pragma once

#include "base/singleton.h"
#include "game/common/base_controller.h"
#include "protocolcommon/wire_consts.h"

namespace tavo {

class FightTextMgr;
struct SCEntityBeHit;

class FightCtrl : public BaseController, public Singleton<FightCtrl> {
 public:
  // Effect objects alive at once: in all, and of one id.
  static constexpr int max_effect_total_num = 48;
  static constexpr int max_effect_same_num = 48;

  FightCtrl();
  ~FightCtrl();

  static void SendPerformSkillReq(int skill_id, ObjId target, int x, int y, int dir);
  static void SendNearAttackReq(ObjId target);
  // On the game clock.
  static double NextAttackTime();
  // An effect on the main role always plays.
  static bool GetIsCanPlayEffect(int effect_id, bool on_main_role = false);
  // The monster that the main role hit last.
  static ObjId PalyerAtkBoss() { return Find() ? Find()->is_atk_monster_ : 0; }

 private:
  template <class Message, class Change>
  void RegisterBuffChange(Change change);
  void OnEntityBeHit(const SCEntityBeHit& hit);

  std::unique_ptr<FightTextMgr> texts_;
  ObjId is_atk_monster_ = 0;
};

}  // namespace tavo
