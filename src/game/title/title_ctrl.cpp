/*
 * Turns the server's title messages and the role's attributes into TitleData, and reacts when a
 * title is new. Two sets of flags are followed: one read from two role attributes, the other sent
 * as words of bits. In both, the first data received is the baseline, and later data is compared
 * with what was stored before it is stored itself. A new title is put on if the setting allows,
 * and the owned titles open if a title item was used before.
 */
#include "game/title/title_ctrl.h"

#include "base/clock.h"
#include "base/lookup.h"
#include "base/value.h"
#include "config/client_global_cfg.h"
#include "config/daily_activity_cfg.h"
#include "game/activity/activity_data.h"
#include "game/common/events/login_event_type.h"
#include "game/common/events/main_role_data_init_event_type.h"
#include "game/common/setting_type.h"
#include "game/common/sys_settings.h"
#include "game/common/tip_hub.h"
#include "game/common/tip_places.h"
#include "game/common/view_def.h"
#include "game/role/role_data.h"
#include "manager/config_manager.h"
#include "protocolcommon/protocol/protocol_0_feature.h"
#include "protocolcommon/protocol/protocol_208_fashion.h"

namespace tavo {
namespace {

// After the main role's record arrives, the treasure holder's title is worn only once this much has passed.
constexpr double kSettleSeconds = 3;
constexpr int kOwnedTab = 2;
constexpr int kWordBits = 32;

// The setting works in reverse: when it is set, titles are not put on automatically.
bool WearsByItself() { return !SysSettings::IsSet(static_cast<int>(SETTING_TYPE::WEAR_TITLE_TIP)); }

std::vector<int> CurrentFlags() {
  const RoleData& role = RoleData::Instance();
  return TitleData::FlagsOf(role.GetAttr(OBJ_ATTR::ACTOR_CURTITLE), role.GetAttr(OBJ_ATTR::ACTOR_HEAD_TITLE));
}

}  // namespace

TitleCtrl::TitleCtrl() {
  RegisterProtocol<SCAchieveAddTitle>(
      [this](const SCAchieveAddTitle& message) { data_.SetTitleOverTime(message.title_id, message.over_time); });
  // A lost title is stored as an over time of -1.
  RegisterProtocol<SCAchieveLoseTitle>(
      [this](const SCAchieveLoseTitle& message) { data_.SetTitleOverTime(message.title_id, -1); });
  RegisterProtocol<SCTimeLimitTitleInfo>(
      [this](const SCTimeLimitTitleInfo& message) { data_.SetTitleOverTime(message.title_id, message.over_time); });
  RegisterProtocol(data_, &TitleData::SetTitleLevelData);
  RegisterProtocol(*this, &TitleCtrl::OnTitleActList2);
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { OnRecvMainRoleInfo(); });
  AddEvent(RoleData::Instance(), RoleData::ROLE_ATTR_CHANGE, [this](const AttrChange& change) {
    if (change.key == OBJ_ATTR::ACTOR_CURTITLE || change.key == OBJ_ATTR::ACTOR_HEAD_TITLE) RoleDataChangeCallback();
  });
  // Using a title item lets the tip go on with the use; the title that it gives opens the owned titles.
  Own(TipHub::Actions().Add(TipPlace::Actions::Titles, [](const TipPress& press) {
    if (press.handle == TipHandle::HANDLE_USE && press.config.type == ItemType::itItemTitle) SetItemAct();
    return false;
  }));
}

TitleCtrl::~TitleCtrl() { is_item_act_ = false; }

void TitleCtrl::SendTitleReq(int title1, int title2) { Send(CSTitleReq{.title1 = title1, .title2 = title2}); }

void TitleCtrl::SendUpgradeTitleReq(int title_id) { Send(CSUpgradeTitleReq{.title_id = title_id}); }

void TitleCtrl::SetItemAct() {
  // Does nothing when there is no controller.
  if (TitleCtrl* ctrl = Find()) ctrl->is_item_act_ = true;
}

int TitleCtrl::TreasureTitle() {
  const auto* row = FindIn(Config(StdActivityCfg), int{DAILY_ACTIVITY_TYPE::DUO_BAO_QI_BING});
  return row && row->titleId ? *row->titleId : 0;
}

void TitleCtrl::OnRecvMainRoleInfo() {
  get_main_role_info_time_ = Status::NowTime;
  n_title_act_t_ = CurrentFlags();
  data_.SetTitleActList(n_title_act_t_);
  GlobalEventSystem().Fire(MainRoleDataInitEventType::TITLE_DATA);
}

// Finds the first title whose flag is set now but was not at the last change. Ids start at 1 and
// flags at index 0, so title 5 is flag 4. The treasure holder's title is left out of the automatic
// wearing and handled by the rule at the end.
void TitleCtrl::RoleDataChangeCallback() {
  // A copy, since the stored list is overwritten before the treasure rule compares against it.
  const std::vector<int> prev = data_.GetTitleActList();
  const std::vector<int> now = CurrentFlags();
  int fresh = 0;
  for (int id = 1; id <= TitleData::kFlagIds && !fresh; ++id) {
    if (now[id - 1] == 1 && n_title_act_t_[id - 1] != 1) fresh = id;
  }
  const int treasure = TreasureTitle();
  if (fresh > 0 && fresh != treasure && WearsByItself()) {
    AutoWear(fresh);
    OpenOwnedTitles();
  }
  n_title_act_t_ = now;
  data_.SetTitleActList(now);
  // Both lists are already updated here, so a treasure title that arrives during the first 3
  // seconds is recorded and does not count as gained at a later change.
  if (Status::NowTime < get_main_role_info_time_ + kSettleSeconds) return;
  const bool gained =
      treasure >= 1 && treasure <= TitleData::kFlagIds && now[treasure - 1] == 1 && prev[treasure - 1] != 1;
  if (gained && Config(CLIENT_GAME_GLOBAL_CFG).title_client_config.contains(treasure)) {
    // The treasure holder's title takes a slot whatever the setting says.
    const auto [first, second] = TitleData::WornPair();
    // The treasure title takes the first slot if that is empty and otherwise the second, replacing
    // what is there: a worn pair of 5 and 7 becomes 5 and the treasure title.
    first == 0 ? SendTitleReq(treasure, second) : SendTitleReq(first, treasure);
  }
}

void TitleCtrl::OnTitleActList2(const SCTitleFlags& message) {
  std::vector<int> flags;
  for (const uint32_t word : message.sign_list) {
    // The lowest bit comes first. Bit 3 of the second word is index 35, position 36, and so title
    // kSignBase + 36.
    for (int bit = 0; bit < kWordBits; ++bit) flags.push_back((word >> bit) & 1);
  }
  if (n_title_act_t2_.empty()) {
    // The first flags after start-up are what the role had: nothing is new.
    n_title_act_t2_ = flags;
  } else {
    int fresh = 0;
    for (int p = 1; p <= std::ssize(flags) && !fresh; ++p) {
      // Asks TitleData for the state before this message, so SetTitleActList2 must stay after the
      // search.
      if (flags[p - 1] == 1 && TitleData::GetTitleActive(TitleData::kSignBase + p) == 0) {
        fresh = TitleData::kSignBase + p;
      }
    }
    if (fresh && WearsByItself() && !ViewDef("WearTitleTip").IsOpen()) {
      AutoWear(fresh);
      OpenOwnedTitles();
    }
  }
  data_.SetTitleActList2(std::move(flags));
}

// Fills the first empty slot. If both are taken, the pair is sent back unchanged and the new title
// is not worn.
void TitleCtrl::AutoWear(int title_id) {
  auto [first, second] = TitleData::WornPair();
  if (first == 0) {
    first = title_id;
  } else if (second == 0) {
    second = title_id;
  }
  SendTitleReq(first, second);
}

void TitleCtrl::OpenOwnedTitles() {
  if (!is_item_act_) return;
  // The mark serves once, so a later title that comes without an item does not open the window.
  is_item_act_ = false;
  ViewDef("Fashion#Title").Open();
  ViewDef("Fashion#Title").Flush(0, "select_index", Value::Object({{"select_index", kOwnedTab}}));
}

}  // namespace tavo
