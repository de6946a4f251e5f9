// Mining's page on the trial window: the day's digs and robberies, the running dig's countdown, the recovery of digs,
// a miner at work, and the button that goes digging or claims the award.
#pragma once

#include <functional>
#include <string>

#include "game/common/sub_view.h"

namespace tavo {

// The recovery of digs, once a second while none runs: "恢复倒计时：" and the time, then "2小时恢复一次" once it has
// passed, when it stops.
void RunResumeCountdown(Handle& timer, const std::function<void(const std::string&)>& show);

class DigOreView : public SubView {
 public:
  DigOreView();
  ~DigOreView() override;

  // The miner's model, for whoever watches its grade change.
  int MinerBody() const { return body_id_; }
  int MinerDir() const { return miner_dir_; }

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;
  void OnInfoChange();
  void OnFlushBtn();
  void FlushCountTxt();
  void StartDigCountdown();
  void StartResumeCountdown();
  void ShowMiner(int body, int weapon, int dir);
  void StartFlyItems();

  Built<Ui> ui_{this};
  int old_quality_ = 0;
  int body_id_ = 0;
  int miner_dir_ = 0;
  Handle dig_timer_, resume_timer_;
};

}  // namespace tavo
