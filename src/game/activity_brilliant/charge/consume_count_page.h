// The consume-count page (act 52): every fixed amount of gold consumed during the activity earns one claim of the
// same rewards.
#pragma once

#include "game/activity_brilliant/act_base_view.h"

namespace tavo {

class Act_52_View : public ActBaseView {
 public:
  Act_52_View(ActivityBrilliantView& window, NodePtr panel, int act_id);
  ~Act_52_View() override;

  // Consumption not yet turned into claims, and the claims it is worth; none while `money` is not set.
  struct Claims {
    int64_t remaining = 0;
    int64_t available = 0;
    int64_t money = 0;
  };
  static std::optional<Claims> Count();

 private:
  struct Ui;

  void InitView() override;
  void RefreshView(const Value& params) override;
  void CreateXFGiftFTRewards();
  static void OnClickLingquFtHandler();

  std::unique_ptr<Ui> ui_;
};

}  // namespace tavo
