/*
 * Feeds the daily gift state from two server messages and offers that state to the rest of the
 * game as a red-dot count and a named condition; claims go out as a request carrying the grade's
 * position.
 */
#include "game/charge_gift/charge_gift_ctrl.h"

#include "game/charge_gift/charge_gift_view.h"
#include "game/common/game_cond_mgr.h"
#include "game/common/remind_manager.h"
#include "protocolcommon/protocol/protocol_218_recharge.h"

namespace tavo {

ChargeGiftCtrl::ChargeGiftCtrl() : view_(std::make_unique<ChargeGiftView>()) {
  RegisterProtocol(data_, &ChargeGiftData::SetInfo);
  RegisterProtocol(data_, &ChargeGiftData::SetChange);
  Own(RemindManager::Instance().RegisterCheckRemind(RemindName::DailyGiftBag, &ChargeGiftData::GetDailyGiftBagRemind));
  RecountRemind(RemindName::DailyGiftBag);
  // Holds while whether every grade is done differs from its parameter.
  Own(GameCondMgr::Instance().ResgisterCheckFunc(GameCondType::IsChargeGiftOpen, [](const Value& param) {
    // With a true parameter this holds while something is still on offer, GetIconOpen then being
    // false.
    return ChargeGiftData::GetIconOpen() != param.AsBool();
  }));
}

ChargeGiftCtrl::~ChargeGiftCtrl() = default;

void ChargeGiftCtrl::RequestChargeGiftReq(int index) { Send(CSGetDailyGiftDagReq{.index = index}); }

}  // namespace tavo
