/*
 * Runs a timed tower floor from the scene's loading to its win, time-out or leaving. Loading the
 * scene of the floor after the last passed one starts the clock, and hurt is added up while timer_
 * is held. A winning message stops the clock first, then collects the drops and opens the success
 * window; a time-out asks to leave and opens the losing one. All these ends go through
 * CancelTimer, which clears the timer, countdown, start time and hurt together.
 */
#include "game/babel/babel_ctrl.h"

#include <cmath>

#include "base/clock.h"
#include "base/timer_quest.h"
#include "config/fuben_cfg.h"
#include "game/babel/babel_views.h"
#include "game/common/events/other_event_type.h"
#include "game/common/events/scene_event_type.h"
#include "game/common/remind_manager.h"
#include "game/common/view_def.h"
#include "game/dialogs/ui_instance_mgr.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/scene/drop_flight.h"
#include "game/scene/scene.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

constexpr double kPickSeconds = 1;

}  // namespace

BabelCtrl::BabelCtrl()
    : page_(std::make_unique<BabelView>()),
      info_view_(std::make_unique<BabelFubenInfoView>()),
      success_view_(std::make_unique<BabelSuccessView>()),
      wheel_view_(std::make_unique<BabelTurnTableView>()),
      rank_view_(std::make_unique<BabelRankView>()),
      every_view_(std::make_unique<BabelEveryView>()) {
  // The tower's data passes through the controller, which has to react to a win; the ranking list
  // goes straight into data_.
  RegisterProtocol(*this, &BabelCtrl::OnBabelData);
  RegisterProtocol(data_, &BabelData::SetBabelRankingListData);
  Bind(SceneEventType::SCENE_LOADING_STATE_ENTER,
       [this](int scene_id, int, int fb_id) { OnSceneLoadingStateEnter(scene_id, fb_id); });
  // The floor's panel stands in the task tracker's room, under the role's head, clear of the fight.
  Own(HudTracker::Covers().Add(30, [] { return ViewDef("BabelFubenInfo").IsOpen(); }));
  for (const char* name : {RemindName::TongTianTaSangdang, RemindName::TongTiantaChouJiang}) {
    Own(RemindManager::Instance().RegisterCheckRemind(name, [name] { return GetRemindNum(name); }));
  }
}

// The time-out callback captures this, so the timer must be let go before the controller is gone.
BabelCtrl::~BabelCtrl() { CancelTimer(); }

void BabelCtrl::SendOpeateBabel(OperateType operate_type) {
  Send(CSOpenrateBabel{.operate_type = static_cast<int>(operate_type)});
}

// A table without a first floor gives false.
bool BabelCtrl::IsFirstLayerScene(int scene_id) {
  const BabelTable::Layer* first = Config(BabelTowerFubenConfig).Floor(1);
  return first && first->sceneid == scene_id;
}

// Hurt is dropped when there is no controller or no floor is being timed, so callers need not
// check first.
void BabelCtrl::OnHurtChange(int64_t hurt_value) {
  BabelCtrl* ctrl = Find();
  if (ctrl && ctrl->timer_) ctrl->total_hurt_ += hurt_value;
}

// Without a start time, or in the very moment of the start, the result is 0, which also avoids
// dividing by zero. A total of 1000 after 3 seconds gives 333.
int64_t BabelCtrl::GetTrialDps() const {
  const double seconds = NOW_TIME - babel_start_time_;
  if (babel_start_time_ <= 0 || seconds <= 0) return 0;
  return static_cast<int64_t>(std::floor(static_cast<double>(total_hurt_) / seconds));
}

// May be called with nothing running. The countdown is stopped before its pointer is dropped,
// because the view is shared and may outlive this reference.
void BabelCtrl::CancelTimer() {
  if (babel_die_) babel_die_->StopTimeDowner();
  babel_die_.reset();
  timer_ = {};
  babel_start_time_ = 0;
  total_hurt_ = 0;
}

int BabelCtrl::GetRemindNum(const std::string& remind_name) {
  if (remind_name == RemindName::TongTianTaSangdang) return BabelData::GetCanSweep() ? 1 : 0;
  if (remind_name == RemindName::TongTiantaChouJiang) return BabelData::GetRemianChoujiangNum() > 0 ? 1 : 0;
  return 0;
}

void BabelCtrl::OnBabelData(const SCBabelData& message) {
  data_.SetBabelData(message);
  if (message.is_success) {
    // The win ends the floor's time at once, so that a win in its last seconds never counts as lost.
    CancelTimer();
    // The floor looked up is the message's level + 1: level 4 means floor 5. Drops are collected
    // only if the role stands in that floor's scene.
    const BabelTable::Layer* next = Config(BabelTowerFubenConfig).Floor(message.togguang_level + 1);
    if (next && Scene::Find() && Scene::Instance().GetSceneId() == next->sceneid) {
      Scene::Instance().Drops().PickAllItemByFly(
          [this, floor_scene = next->sceneid](const std::vector<Award>& picked) {
            // Out of the floor the box has nothing to go on to, as on any other scene's load.
            if (!Scene::Find() || Scene::Instance().GetSceneId() != floor_scene) return;
            // The reward is set before the window opens, so that it has its contents by then.
            success_view_->SetReward(picked);
            ViewDef("BabelSuccess").Open();
          },
          kPickSeconds);
    }
  }
  RecountRemind(RemindName::TongTianTaSangdang);
  RecountRemind(RemindName::TongTiantaChouJiang);
  Fire(BABEL_EVENET::DATA_CHANGE);
}

void BabelCtrl::OnSceneLoadingStateEnter(int scene_id, int fb_id) {
  const BabelTable::Layer* row = Config(BabelTowerFubenConfig).Floor(BabelData::GetTongguangLevel() + 1);
  if (!row || scene_id != row->sceneid || fb_id != row->fbId) {
    CancelTimer();
    if (ViewDef("BabelSuccess").IsOpen()) {
      success_view_->ClearOther();
      ViewDef("BabelSuccess").Close();
    }
    // The flag makes the unfolding fire once per fold, so loading other scenes later does not send
    // it again.
    if (folded_hud_) {
      folded_hud_ = false;
      Fire(OtherEventType::TARGET_HEAD_CHANGE, false, std::optional<bool>(false));
    }
    return;
  }
  // Going from one floor directly to the next skips the branch above, so the old run is cleared
  // here. It must come before the start time is set, since it zeroes it.
  CancelTimer();
  babel_start_time_ = NOW_TIME;
  // A floor without a boss entry gets a limit of 0 seconds. The countdown view's callback is
  // empty; it is timer_ that ends the floor.
  const int seconds = row->boss ? row->boss->liveTime : 0;
  timer_ = GlobalTimerQuest().AddDelayTimer([this] { OnTimeOut(); }, std::max(seconds, 0));
  babel_die_ = UiInstanceMgr::AddTimeLeaveView(
      seconds, [](double, double, TimeLeaveView&) {}, "vip_boss_tip");
  if (ViewDef("BabelFubenInfo").IsOpen()) ViewDef("BabelFubenInfo").Flush();
  folded_hud_ = true;
  Fire(OtherEventType::TARGET_HEAD_CHANGE, true, std::optional<bool>(true));
}

void BabelCtrl::OnTimeOut() {
  FubenCtrl::OutFubenReq(FubenData::Instance().GetFubenId());
  ViewDef("TrialLose").Open();
  // Clearing comes last, so the start time and hurt still stand while the losing window is being
  // opened.
  CancelTimer();
}

}  // namespace tavo
