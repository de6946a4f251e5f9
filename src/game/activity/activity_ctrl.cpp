#include "game/activity/activity_ctrl.h"

#include "base/format.h"
#include "base/lookup.h"
#include "base/timer_quest.h"
#include "config/daily_activity_cfg.h"
#include "game/activity/activity_strings.h"
#include "game/activity/activity_view.h"
#include "game/common/dungeon_bar.h"
#include "game/common/events/main_ui_event_type.h"
#include "game/common/events/other_event_type.h"
#include "game/common/hud_tracker.h"
#include "game/scene/scene.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "manager/config_manager.h"
#include "protocolcommon/protocol/protocol_248_activity.h"

namespace tavo {
namespace {

constexpr int kDefaultKickSeconds = 8;

// Leaving an activity's scene by the dungeon bar. While the world or guild boss's rewards are being given out, the
// players are asked to stay.
void LeaveByTheBar() {
  const auto& rows = Config(StdActivityCfg);
  const std::optional<int> act_id = ActivityData::GetActivityID();
  const ActivityRankingData ranking = ActivityData::GetRankingData();
  if (act_id == DAILY_ACTIVITY_TYPE::SHI_JIE_BOSS && ranking.world_boss_die == 1) {
    const auto* row = FindIn(rows, DAILY_ACTIVITY_TYPE::SHI_JIE_BOSS);
    const int seconds = row && row->bossDieKickTimes ? *row->bossDieKickTimes : kDefaultKickSeconds;
    return SysMsgCtrl::FloatingTopRightText(Format(row ? row->bossDieNotice : std::string(), seconds));
  }
  if (act_id == DAILY_ACTIVITY_TYPE::HANG_HUI_BOSS && ranking.guild_boss_die == 1) {
    const auto* row = FindIn(rows, DAILY_ACTIVITY_TYPE::HANG_HUI_BOSS);
    const int seconds = row && row->endTimeCD ? *row->endTimeCD : kDefaultKickSeconds;
    return SysMsgCtrl::FloatingTopRightText(Format(Language::Activity::GuildBossDieNotice, seconds));
  }
  ActivityCtrl::ExitActivityScene();
}

// What the dungeon bar shows in the activities' scenes: the bar itself, its stand in the camp battles and the exit.
void JoinTheDungeonBar(Listener& owner) {
  owner.Own(DungeonBar::Scenes().Add(10, ActivityData::IsInActivityScene));
  owner.Own(DungeonBar::Stands().Add(40, [](int scene_id, int, const DungeonBar::Room& room) -> std::optional<Vec2> {
    if (!ActivityData::IsInZhenyingActivityScene(scene_id)) return std::nullopt;
    return room.aside;
  }));
  owner.Own(DungeonBar::Exits().Add(20, [](int scene_id) -> std::optional<DungeonBar::Leave> {
    if (!ActivityData::IsInActivityScene(scene_id)) return std::nullopt;
    return DungeonBar::Leave{.question = Language::Activity::LeaveActivity, .leave = LeaveByTheBar};
  }));
}

}  // namespace

ActivityCtrl::ActivityCtrl() : view_(std::make_unique<ActivityView>()) {
  JoinTheDungeonBar(*this);
  // The escort's bar takes the tracker's room, and a skill cast by hand stops following the cart.
  Own(HudTracker::Covers().Add(10, [] { return ActivityData::IsEscorting() || ActivityData::IsAutoYabiao(); }));
  Bind(MainUIEventType::SKILL_CAST_BY_HAND, [] { StopAutoEscort(); });
  RegisterProtocol<SCRefreActivityData>([this](const auto& message) { data_.SetActivityID(message.act_id); });
  RegisterProtocol<SCExitActivity>([this] {
    data_.SetActivityID(std::nullopt);
    data_.RankingData() = {};
  });
  // The players wait for their rewards until the countdown sends them out.
  RegisterProtocol<SCWorldBossDie>([this] {
    data_.RankingData().world_boss_die = 1;
    const auto* row = FindIn(Config(StdActivityCfg), DAILY_ACTIVITY_TYPE::SHI_JIE_BOSS);
    const int seconds = row && row->bossDieKickTimes ? *row->bossDieKickTimes : kDefaultKickSeconds;
    world_boss_kick_ = GlobalTimerQuest().AddDelayTimer([this] { data_.RankingData().world_boss_die = 0; }, seconds);
  });
  RegisterProtocol<SCEscortStateChange>([this](const auto& message) { data_.SetEscortState(message.escort_state); });
  RegisterProtocol<SCQuitEscortResultPost>([](const auto& message) {
    if (message.result == 1) Fire(OtherEventType::SUCCESS_ESCORT);
  });
}

ActivityCtrl::~ActivityCtrl() = default;

void ActivityCtrl::ExitActivityScene() {
  std::optional<int> act_id = ActivityData::GetActivityID();
  if (ActivityData::IsInEscortActivityScene(Scene::Instance().GetSceneId())) act_id = DAILY_ACTIVITY_TYPE::YA_SONG;
  if (act_id) Send(CSExitActivity{.act_id = *act_id});
}

void ActivityCtrl::SentQuitEscortReq() { Send(CSQuitEscortReq{}); }

void ActivityCtrl::SentTransmitToCarReq() { Send(CSTransmitToCarReq{}); }

}  // namespace tavo
