// The battle runes' controller: its messages into the data object, its requests, its tab of the card window and its
// windows.
#pragma once

#include <map>
#include <memory>

#include "game/battle_fuwen/battle_fuwen_data.h"
#include "game/common/base_controller.h"

namespace tavo {

class BaseView;

class BattleFuwenCtrl : public BaseController, public Singleton<BattleFuwenCtrl> {
 public:
  BattleFuwenCtrl();
  ~BattleFuwenCtrl();

  static void SendBattleFuwenClothReq(ItemSeries series, int slot);
  static void SendBattleFuwenReplaceReq(ItemSeries series, int slot);
  static void SendUpLevelBattleFuwenReq(int slot);
  static void SendDecomposeBattleFuwenReq(const std::map<ItemSeries, int64_t>& list);
  static void SendUnClothBattleFuwenReq();

 private:
  BattleFuwenData data_;
  std::vector<std::unique_ptr<BaseView>> views_;
};

}  // namespace tavo
