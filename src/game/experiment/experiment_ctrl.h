// The controller and the state of the trial and of mining, as far as the mining scene and the HUD read them.
#pragma once

#include <map>
#include <memory>

#include "base/singleton.h"
#include "game/common/base_controller.h"
#include "game/common/base_data.h"
#include "game/common/game_vo.h"
#include "game/common/hud_dig.h"

namespace tavo {

class ExperimentData : public BaseData, public Singleton<ExperimentData> {
 public:
  static constexpr Event<> INFO_CHANGE{"experiment_info_change"};

  // TODO(game/experiment): the server's messages fill it, and pass each change to the slot's DigOreShow.
  std::map<int, DigOreShowVo> dig_slots;  // the taken ones, by number
  // TODO(game/experiment): the sex of the slot's occupant, where the server tells it.
  int GetDiggerSex(int /*slot*/) const { return 0; }

  // Empty before the first record.
  const DigBaseInfo& GetBaseInfo() const { return base_info_; }
  void SetBaseInfo(int dig_num, int quality, int64_t start_dig_time);
  // A dig was started and the server time is before its end.
  static bool IsDiging();
  // A dig was started and its end has passed: its reward waits.
  static bool CheckCanLingquDigAward();
  // Digs are left today.
  static bool CanDig();
  // TODO(game/experiment): the scene of the first chapter of TrialConfig.
  static std::optional<int> GetFirstTrialSceneId() { return std::nullopt; }
  // TODO(game/experiment): the trial's reminder count.
  static int GetRemindNum() { return 0; }

 private:
  DigBaseInfo base_info_;
};

class ExperimentView;

class ExperimentCtrl : public BaseController, public Singleton<ExperimentCtrl> {
 public:
  ExperimentCtrl();
  ~ExperimentCtrl();

  // Opens the reward of the player's finished dig when it waits and the dig view is open or the role is in the ore
  // cave, and says whether it did.
  static bool IsNeedOpenAwardView();
  // TODO(game/experiment): whether the mining duel is being shown.
  static bool IsInPk() { return false; }
  // 4 finishes the running dig at once.
  static void SendExperimentOptReq(int opt_type, int opt_idx = 0);

  // The slot that the windows DigOreAccount and DigOreRob are about.
  void SetCurrDigInfo(const DigOreShowVo& slot) { curr_dig_info_ = slot; }
  const DigOreShowVo& GetCurrDigInfo() const { return curr_dig_info_; }

 private:
  ExperimentData data_;
  std::unique_ptr<ExperimentView> view_;
  DigOreShowVo curr_dig_info_;
};

}  // namespace tavo
