/*
 * Stands between the server's dungeon messages and the dungeon windows. Requests leave through the
 * small senders; answers update the stored data, open the sweep result where awards are due, and
 * refresh the main window. The first request for dungeon info follows the main role's arrival
 * after a short delay. One leave countdown is shared by the whole controller: ShowTipsShow
 * replaces it, and CancelTimer ends it on a change to another scene or on destruction.
 */
#include "game/dungeon/dungeon_ctrl.h"

#include "base/lookup.h"
#include "base/random.h"
#include "base/timer_quest.h"
#include "game/common/events/login_event_type.h"
#include "game/common/events/other_event_type.h"
#include "game/common/events/scene_event_type.h"
#include "game/common/view_def.h"
#include "game/dialogs/ui_instance_mgr.h"
#include "game/dungeon/dungeon_views.h"
#include "game/role/role_data.h"
#include "manager/config_manager.h"
#include "platform/platform.h"

namespace tavo {
namespace {

constexpr int kExpFubenRow = 5;  // the row of the material table that is the experience dungeon's

}  // namespace

DungeonCtrl::DungeonCtrl()
    : view_(std::make_unique<DungeonView>()),
      sweep_result_(std::make_unique<SweepResultView>()),
      lianyu_guide_(std::make_unique<LianYuGuideShowTipView>()),
      lianyu_reward_(std::make_unique<LianYuRewardView>()),
      exp_tip_(std::make_unique<ExpShowTipView>()),
      exp_reward_(std::make_unique<ExpGetRewardView>()) {
  RegisterProtocol(*this, &DungeonCtrl::OnCailiaoInfoBack);
  RegisterProtocol(*this, &DungeonCtrl::OnOneKeyFubenResult);
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] {
    if (IS_ON_CROSSSERVER) return;
    // The random wait of 1 to 5 seconds keeps clients that log in together from all asking at the
    // same moment.
    ask_timer_ = GlobalTimerQuest().AddDelayTimer([] { EnterFubenReq(AskInfo); }, Random::Int(1, 5));
  });
  // The panels of a run stand in the task tracker's room, under the role's head, clear of the fight.
  Own(HudTracker::Covers().Add(20, [] { return ViewDef("ShowExpTip").IsOpen() || ViewDef("LianyuGuide").IsOpen(); }));
  Bind(SceneEventType::SCENE_LOADING_STATE_ENTER, [this](int scene_id, int, int fb_id) {
    const PurgatoryTable& purgatory = Config(PurgatoryFubenConfig);
    // The countdown survives only if both the scene and the dungeon are those of the purgatory; a
    // difference in either one ends it.
    if (scene_id != purgatory.senceid || fb_id != purgatory.fubenId) CancelTimer();
  });
}

DungeonCtrl::~DungeonCtrl() { CancelTimer(); }

void DungeonCtrl::EnterFubenReq(int enter_type, int static_id, int tier, int rew_type) {
  Send(CSCailiaoFubenReq{.enter_type = enter_type, .fuben_id = static_id, .fuben_index = tier, .rew_type = rew_type});
}

void DungeonCtrl::ExpFubenAwardReq(int index) {
  // The row number counts from 1 and the lookup from 0, so row 5 is read at position 4. If the row
  // or its id is missing, the request goes out with id 0.
  const auto* row = FindAt(Config(FubenZongGuanCfg).fubens, kExpFubenRow - 1);
  EnterFubenReq(Collect, row ? row->static_id.value_or(0) : 0, index, 0);
}

void DungeonCtrl::SendOprateLianYuFubenReq(DUNGEONDATA_LIANYU_OPRATE_TYPE operate, int reward_index) {
  Send(CSEnterLianYuFuben{.operate_type = static_cast<int>(operate), .reward_index = reward_index});
}

void DungeonCtrl::SendBuyExpFubenTimeReq() { Send(CSBuyExpFubenTime{}); }

void DungeonCtrl::SweepResultOpen(std::vector<Award> awards, std::optional<int> scene_id) {
  // The awards are set before the window opens. The flush after Open also redraws a window that
  // was already showing an earlier result.
  sweep_result_->SetData(std::move(awards), scene_id);
  ViewDef("SweepResult").Open();
  ViewDef("SweepResult").Flush();
}

void DungeonCtrl::ShowTipsShow(double seconds) {
  // Stops the countdown before it, so two never run side by side.
  CancelTimer();
  leave_countdown_ = UiInstanceMgr::AddTimeLeaveView(
      seconds, [](double, double, TimeLeaveView&) {}, "vip_boss_tip");
}

void DungeonCtrl::CancelTimer() {
  // Stopped before the handle is dropped. With no countdown running the method does nothing, so
  // callers need not check first.
  if (leave_countdown_) leave_countdown_->StopTimeDowner();
  leave_countdown_.reset();
}

void DungeonCtrl::SetViewDefaultChild(const std::string& child) { ViewDef("Dungeon").default_child = child; }

void DungeonCtrl::OnCailiaoInfoBack(const SCCailiaoFubenInfo& message) {
  // Event 4 leads to a new request, and the records in this message are not read. The change event
  // at the end is fired in both cases, here before the new answer has come.
  if (message.fuben_event_id == 4) {
    EnterFubenReq(AskInfo);
  } else {
    data_.UpdateCailiaoData(message.fuben_info_data);
    // The window holds one set of awards: with several waiting, the last shows.
    for (const CailiaoFubenRecord& record : message.fuben_info_data) {
      if (record.is_lingqu != 1) continue;
      DungeonData::TierAwards found = DungeonData::GetAwardsByStaticId(record.static_id, record.old_index);
      SweepResultOpen(std::move(found.tier.awards), found.senceid);
    }
    ViewDef("Dungeon").Flush();
  }
  Fire(OtherEventType::CAILIAO_INFO_CHANGE);
}

void DungeonCtrl::OnOneKeyFubenResult(const SCFubenOneKeyCpltResult& message) {
  if (message.result != 1) return;
  const auto* row = FindAt(Config(FubenZongGuanCfg).fubens, message.fuben_index);
  if (!row) return;
  const int circle = static_cast<int>(RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_CIRCLE));
  // Tiers count from 1, so tier 2 reads the entry at position 1. If no tier fits the player's
  // circle, the window still opens, with an empty list of awards.
  const std::optional<int> tier = DungeonData::TierOfCircle(*row, circle);
  SweepResultOpen(tier ? row->awardlist[static_cast<size_t>(*tier - 1)].awards : std::vector<Award>(), row->senceid);
}

}  // namespace tavo
