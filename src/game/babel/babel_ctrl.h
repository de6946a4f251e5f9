// The tower's controller: its request and messages, the time limit of a floor, the drops of a won floor, the hurt
// added up during one, its reminders and its windows.
#pragma once

#include <cstdint>
#include <memory>

#include "game/babel/babel_data.h"
#include "game/common/base_controller.h"

namespace tavo {

class BabelView;
class BabelFubenInfoView;
class BabelSuccessView;
class BabelTurnTableView;
class BabelRankView;
class BabelEveryView;
class TimeLeaveView;

class BabelCtrl : public BaseController, public Singleton<BabelCtrl> {
 public:
  static constexpr const char* kSecondSingletonLog = "[BabelCtrl] attempt to create singleton twice!";

  BabelCtrl();
  ~BabelCtrl();

  static void SendOpeateBabel(OperateType operate_type);

  // Whether that is the scene of the tower's first layer.
  static bool IsFirstLayerScene(int scene_id);
  // Adds the hurt to the floor's total while the floor's time runs.
  static void OnHurtChange(int64_t hurt_value);
  // The hurt of the floor a second, in whole numbers.
  int64_t GetTrialDps() const;
  // Ends the floor's run: its countdown, its time-out and its totals.
  void CancelTimer();
  static int GetRemindNum(const std::string& remind_name);

  bool IsRunning() const { return static_cast<bool>(timer_); }

 private:
  void OnBabelData(const SCBabelData& message);
  void OnSceneLoadingStateEnter(int scene_id, int fb_id);
  void OnTimeOut();

  BabelData data_;
  std::unique_ptr<BabelView> page_;
  std::unique_ptr<BabelFubenInfoView> info_view_;
  std::unique_ptr<BabelSuccessView> success_view_;
  std::unique_ptr<BabelTurnTableView> wheel_view_;
  std::unique_ptr<BabelRankView> rank_view_;
  std::unique_ptr<BabelEveryView> every_view_;
  Handle timer_;
  std::shared_ptr<TimeLeaveView> babel_die_;
  double babel_start_time_ = 0;
  bool folded_hud_ = false;  // the floor folded the HUD's icon rows, which come back as the role leaves
  int64_t total_hurt_ = 0;
};

}  // namespace tavo
