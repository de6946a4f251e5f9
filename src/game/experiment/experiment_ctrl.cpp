#include "game/experiment/experiment_ctrl.h"

#include "game/experiment/experiment_view.h"

#include "base/lookup.h"
#include "config/fuben_cfg.h"
#include "game/common/dungeon_bar.h"
#include "game/common/hud_icons.h"
#include "game/common/view_def.h"
#include "game/scene/scene.h"
#include "game/time/time_ctrl.h"
#include "manager/config_manager.h"
#include "protocolcommon/protocol/protocol_249_mining.h"
#include "protocolcommon/scene_enums.h"

namespace tavo {

void ExperimentData::SetBaseInfo(int dig_num, int quality, int64_t start_dig_time) {
  base_info_ = {.dig_num = dig_num,
                .quality = quality,
                .start_dig_time = start_dig_time,
                .end_dig_time = start_dig_time + Config(MiningActConfig).finTimes};
  DispatchEvent(INFO_CHANGE);
}

bool ExperimentData::IsDiging() {
  const ExperimentData* data = Find();
  return data && data->base_info_.start_dig_time > 0 &&
         TimeCtrl::GetServerTime() < static_cast<double>(data->base_info_.end_dig_time);
}

bool ExperimentData::CheckCanLingquDigAward() {
  const ExperimentData* data = Find();
  return data && data->base_info_.start_dig_time > 0 &&
         TimeCtrl::GetServerTime() >= static_cast<double>(data->base_info_.end_dig_time);
}

bool ExperimentData::CanDig() {
  const ExperimentData* data = Find();
  return data && Config(MiningActConfig).initTimes - data->base_info_.dig_num > 0;
}

ExperimentCtrl::ExperimentCtrl() : view_(std::make_unique<ExperimentView>()) {
  // The HUD's dig panels read the role's dig through the framework, and hear of every change.
  Own(HudDig::Supply({.info = [this] { return data_.GetBaseInfo(); },
                      .digging = ExperimentData::IsDiging,
                      .reward_waits = ExperimentData::CheckCanLingquDigAward,
                      .digs_left = ExperimentData::CanDig,
                      .open_reward = IsNeedOpenAwardView,
                      .finish_now = [] { SendExperimentOptReq(4, 0); },
                      .taken = [this](int slot) { return FindIn(data_.dig_slots, slot); },
                      .digger_sex = [this](int slot) { return data_.GetDiggerSex(slot); },
                      .choose = [this](const DigOreShowVo& slot) { SetCurrDigInfo(slot); },
                      .duel_on = IsInPk}));
  AddEvent(data_, ExperimentData::INFO_CHANGE, [] { Fire(HudDig::DIG_CHANGE); });
  // The dungeon bar stands halfway down in the trial's first scene.
  Own(DungeonBar::Stands().Add(10, [](int scene_id, int, const DungeonBar::Room& room) -> std::optional<Vec2> {
    if (scene_id != ExperimentData::GetFirstTrialSceneId()) return std::nullopt;
    return room.middle;
  }));
  constexpr int kTrialDotPlace = 20;
  Own(HudIcons::Dots().Add(kTrialDotPlace, [](const std::string& button) {
    return button == "img_shilian_red" && ExperimentData::GetRemindNum() > 0;
  }));
  RegisterProtocol<SCDigOreBaseInfo>(
      [this](const auto& message) { data_.SetBaseInfo(message.dig_num, message.quality, message.start_dig_time); });
}

ExperimentCtrl::~ExperimentCtrl() = default;

bool ExperimentCtrl::IsNeedOpenAwardView() {
  if (!ExperimentData::CheckCanLingquDigAward()) return false;
  if (!ViewDef("DigOreAccount").IsOpen() && Scene::Instance().GetSceneId() != DigOreSceneId) return false;
  ViewDef("DigOreAward").Open();
  return true;
}

void ExperimentCtrl::SendExperimentOptReq(int opt_type, int opt_idx) {
  Send(CSDigOreReq{.opt_type = opt_type, .opt_idx = opt_idx});
}

}  // namespace tavo
