// The fight messages, which it turns into what the scene shows. The main role sends its attack requests itself.
#pragma once

#include "base/singleton.h"
#include "game/common/base_controller.h"
#include "protocolcommon/wire_consts.h"

namespace tavo {

class FightTextMgr;
struct SCEntityBeHit;

class FightCtrl : public BaseController, public Singleton<FightCtrl> {
 public:
  FightCtrl();
  ~FightCtrl();

  // On the game clock.
  static double NextAttackTime();
  // The monster that the main role hit last, which the scene keeps.
  static ObjId PalyerAtkBoss();

 private:
  template <class Message, class Change>
  void RegisterBuffChange(Change change);
  void OnEntityBeHit(const SCEntityBeHit& hit);

  std::unique_ptr<FightTextMgr> texts_;
};

}  // namespace tavo
