/*
 * Keeps the counted login days and the per-day flags, and combines them with the seven-day config
 * table to answer for a day's state, awards and money. SetLoginRewardFlag is where new flags
 * enter: it stores them, then tells the page, the welfare model, the red dot and the condition
 * check. The state queries work from the stored values on each call, so they have no cached result
 * to refresh.
 */
#include "game/welfare/login_reward_data.h"

#include "base/lookup.h"
#include "config/welfare_cfg.h"
#include "game/common/game_cond_mgr.h"
#include "game/common/remind_manager.h"
#include "game/item/item_data.h"
#include "game/other/other_data.h"
#include "game/welfare/welfare_data.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

const std::vector<SevenDayRow>* Rows() { return &Config(SevenDayAwardCfg); }

const SevenDayRow* Row(int day) { return FindBy(*Rows(), &SevenDayRow::id, day); }

}  // namespace

LoginRewardData::LoginRewardData() {
  // The check goes through Find() so that it answers false while no instance exists.
  condition_ = GameCondMgr::Instance().ResgisterCheckFunc(
      GameCondType::LoginReward, [](const Value&) { return Find() && Find()->GetCanLqLoginRewar(); });
}

void LoginRewardData::SetLoginRewardFlag(const std::vector<SevenDayFlag>& flags) {
  // Stored before anything is told, since GetRemindIndex reads it; SetAddLoginTimes must have run
  // already, because the day count decides which flags matter.
  login_reward_flag_ = flags;
  DispatchEvent(CHANGE_VIEW_DATA);
  const int index = GetRemindIndex();
  if (WelfareData* welfare = WelfareData::Find()) {
    welfare->SetRemindData(RemindName::LoginReward, index);
    welfare->DispatchEvent(WelfareData::LOGIN_HAVEREWARD, index);
  }
  RemindManager::Instance().DoRemind(RemindName::LoginReward);
  GameCondMgr::Instance().CheckCondType(GameCondType::LoginReward);
}

int LoginRewardData::GetLoginRewardFlag(int day) const {
  const SevenDayFlag* flag = FindAt(login_reward_flag_, day - 1);
  // With 3 days counted, day 4 gives 0 even if its login flag is 0, while day 2 with flag 0 gives
  // 1.
  if (!flag || day > add_login_times_) return 0;
  if (flag->login == 0) return 1;
  if (flag->login == 1) return 2;
  return 0;
}

const SevenDayFlag* LoginRewardData::GetFlagPair(int day) const { return FindAt(login_reward_flag_, day - 1); }

int LoginRewardData::GetLoginRechargeFlag(int day) const {
  const SevenDayFlag* flag = FindAt(login_reward_flag_, day - 1);
  // Taken is tested before the day is compared, so a past day that was taken gives 2, not 3. With
  // 3 days counted, only day 3 gets as far as the charge test.
  if (!flag || flag->recharge == 1) return 2;
  if (day < add_login_times_) return 3;
  if (day > add_login_times_) return 4;
  const OtherData* other = OtherData::Find();
  if (other && other->GetDayChargeGoldNum() > 0 && flag->recharge == 0) return 1;
  return 0;
}

int LoginRewardData::GetRemindIndex() const {
  const auto* rows = Rows();
  for (const SevenDayRow& row : *rows) {
    if (GetLoginRewardFlag(row.id) == 1) return row.id;
  }
  return 0;
}

int LoginRewardData::GetLoginRewardCanGetIndex() const {
  const auto* rows = Rows();
  for (const SevenDayRow& row : *rows) {
    if (GetLoginRewardFlag(row.id) != 2) return row.id;
  }
  return 0;
}

bool LoginRewardData::GetCanLqLoginRewar() const {
  if (GetLoginRewardCanGetIndex() > 0) return true;
  // Reached once every login reward is taken: the answer stays true while today's recharge reward
  // can be taken or still waits for a recharge.
  const int recharge = GetLoginRechargeFlag(add_login_times_);
  return recharge == 0 || recharge == 1;
}

int64_t LoginRewardData::GetLoginRewardMoney(int day) const {
  const SevenDayRow* row = Row(day);
  return row ? row->money : 0;
}

std::vector<ItemDataWrapper> LoginRewardData::GetLoginRewardData(int day) {
  std::vector<ItemDataWrapper> items;
  if (const SevenDayRow* row = Row(day)) {
    for (const Award& award : row->award) {
      if (auto item = ItemData::InitItemDataByCfg(award)) items.push_back(std::move(*item));
    }
  }
  return items;
}

int LoginRewardData::GetLoginRewardEffect(int day) {
  const SevenDayRow* row = Row(day);
  return row ? row->effect_ui : 0;
}

}  // namespace tavo
