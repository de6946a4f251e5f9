/*
 * Connects the server's battle rune messages to the data object it owns, holds the four windows,
 * and wraps the player's actions in requests. The requests are static and change nothing locally:
 * a worn rune, its level or the essence changes when a message reaches one of the handlers set up
 * in the constructor.
 */
#include "game/battle_fuwen/battle_fuwen_ctrl.h"

#include "game/battle_fuwen/battle_fuwen_views.h"
#include "protocolcommon/protocol/protocol_215_artifacts.h"

namespace tavo {

BattleFuwenCtrl::BattleFuwenCtrl() {
  TakeInstance();  // a second controller has been reported and takes over
  views_.push_back(std::make_unique<BattleFuwenTabView>());
  views_.push_back(std::make_unique<DecoposeChildView>());
  views_.push_back(std::make_unique<ReplaceZhanwenView>());
  views_.push_back(std::make_unique<ShowAllZhanwenView>());
  RegisterProtocol(data_, &BattleFuwenData::SetZhanwenData);
  // Wearing and replacing end in the same update, since either way the slot now holds the rune
  // that the message carries.
  RegisterProtocol<SCClothBattleFuwenInfo>(
      [this](const SCClothBattleFuwenInfo& message) { data_.UpdateZhanwenData(message.slot, message.item_data); });
  RegisterProtocol<SCReplaceBattleFuwenInfo>(
      [this](const SCReplaceBattleFuwenInfo& message) { data_.UpdateZhanwenData(message.slot, message.item_data); });
  RegisterProtocol<SCUpLevelBattleFuwenInfo>(
      [this](const SCUpLevelBattleFuwenInfo& message) { data_.UpdateZhanwenLevel(message.slot, message.level); });
  RegisterProtocol<SCBattleFuwenJingHuaInfo>(
      [this](const SCBattleFuwenJingHuaInfo& message) { data_.SetZhanwenJinghuaNum(message.zw_jinghua); });
  // The marks are dropped when the server has answered, not when the request is sent.
  RegisterProtocol<SCDecomposeBattleFuwenInfo>([this] { data_.ClearDecomseData(); });
  RegisterProtocol<SCUnClothBattleFuwenInfo>([] {});
}

// Defined here because the header only forward-declares BaseView, and destroying the vector of
// unique_ptr needs the complete type.
BattleFuwenCtrl::~BattleFuwenCtrl() = default;

void BattleFuwenCtrl::SendBattleFuwenClothReq(ItemSeries series, int slot) {
  Send(CSClothBattleFuwenReq{.uid = series, .slot = slot});
}

void BattleFuwenCtrl::SendBattleFuwenReplaceReq(ItemSeries series, int slot) {
  Send(CSReplaceBattleFuwenReq{.uid = series, .slot = slot});
}

void BattleFuwenCtrl::SendUpLevelBattleFuwenReq(int slot) { Send(CSUpLevelBattleFuwenReq{.slot = slot}); }

void BattleFuwenCtrl::SendDecomposeBattleFuwenReq(const std::map<ItemSeries, int64_t>& list) {
  CSDecomposeBattleFuwenReq request;
  for (const auto& [series, count] : list) request.decompose_item_list.push_back({.series = series, .count = count});
  Send(request);
}

void BattleFuwenCtrl::SendUnClothBattleFuwenReq() { Send(CSUnClothBattleFuwenReq{}); }

}  // namespace tavo
