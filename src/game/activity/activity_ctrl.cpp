#include "game/activity/activity_ctrl.h"

#include "base/lookup.h"
#include "base/timer_quest.h"
#include "config/daily_activity_cfg.h"
#include "game/common/events/other_event_type.h"
#include "game/scene/scene.h"
#include "manager/config_manager.h"
#include "protocolcommon/protocol/protocol_248_activity.h"

namespace tavo {
namespace {

constexpr int kDefaultKickSeconds = 8;

}  // namespace

ActivityCtrl::ActivityCtrl() {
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

void ActivityCtrl::ExitActivityScene() {
  std::optional<int> act_id = ActivityData::GetActivityID();
  if (ActivityData::IsInEscortActivityScene(Scene::Instance().GetSceneId())) act_id = DAILY_ACTIVITY_TYPE::YA_SONG;
  if (act_id) Send(CSExitActivity{.act_id = *act_id});
}

void ActivityCtrl::SentQuitEscortReq() { Send(CSQuitEscortReq{}); }

void ActivityCtrl::SentTransmitToCarReq() { Send(CSTransmitToCarReq{}); }

}  // namespace tavo
