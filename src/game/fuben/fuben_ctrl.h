// The controllers of dungeons and of team dungeons.
#pragma once

#include "game/common/base_controller.h"
#include "game/fuben/fuben_data.h"
#include "protocolcommon/protocol/protocol_212_fuben.h"
#include "protocolcommon/protocol/protocol_213_task.h"

namespace tavo {

// TODO(game/fuben): the server's messages and the windows.
class FubenCtrl : public BaseController, public Singleton<FubenCtrl> {
 public:
  FubenCtrl();

  // Holds what follows a visit of the guild's forbidden area through both its scenes. Null ends it.
  void KeepHhjdWatch(std::shared_ptr<void> watch) { hhjd_watch_ = std::move(watch); }
  static FubenData& Data() { return Instance().data_; }

  // TODO(game/fuben): ask for 20 free bag cells first.
  static void EnterFubenReq(int fuben_id) { Send(CSEnterFubenReq{.fuben_id = fuben_id}); }
  // TODO(game/fuben): ask for the entry info of the dungeons again; its answer fires FubenData::BOSS_ENTER_TIMES.
  static void GetFubenEnterInfo() {}
  // TODO(game/fuben): the requests to claim a dungeon's and a material dungeon's reward.
  static void OutFubenReq(int fuben_id) { Send(CSOutFubenReq{.fuben_id = fuben_id}); }
  // The leader starts the team dungeon.
  static void StartHhjdReq() { Send(CSStartHhjdReq{}); }
  static void RecFubenReward(int /*reward_type*/) {}
  static void RecMaterialFubenReward(int /*reward_type*/) {}

 private:
  FubenData data_;
  std::shared_ptr<void> hhjd_watch_;
};

class FubenMutilCtrl {
 public:
  // TODO(game/fuben): the alert of the team's members, and the one that offers the next floor.
  static void CloseMenListAlert() {}
  static void CloseActivedAlert() {}
  static void OpenFubenActiveAlert(int /*killed*/, int /*needed*/, int /*seconds*/) {}
};

}  // namespace tavo
