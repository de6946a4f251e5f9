// The controller and the state of the trial and of mining, as far as the mining scene reads them.
#pragma once

#include <map>

#include "base/singleton.h"
#include "game/common/game_vo.h"

namespace tavo {

class ExperimentData : public Singleton<ExperimentData> {
 public:
  // TODO(game/experiment): the server's messages fill it, and pass each change to the slot's DigOreShow.
  std::map<int, DigOreShowVo> dig_slots;  // the taken ones, by number
  // TODO(game/experiment): the sex of the slot's occupant, where the server tells it.
  int GetDiggerSex(int /*slot*/) const { return 0; }
};

class ExperimentCtrl : public Singleton<ExperimentCtrl> {
 public:
  // TODO(game/experiment): open the reward of the player's finished dig, if there is one.
  static bool IsNeedOpenAwardView() { return false; }
  // TODO(game/experiment): whether the mining duel is being shown.
  static bool IsInPk() { return false; }

  // The slot that the windows DigOreAccount and DigOreRob are about.
  void SetCurrDigInfo(const DigOreShowVo& slot) { curr_dig_info_ = slot; }
  const DigOreShowVo& GetCurrDigInfo() const { return curr_dig_info_; }

 private:
  ExperimentData data_;
  DigOreShowVo curr_dig_info_;
};

}  // namespace tavo
