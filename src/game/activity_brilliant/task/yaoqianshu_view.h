// The money tree of act 95: the role shakes the tree a limited number of times, online time since the last shake
// builds up towards more, and every shake gives one of the configured rewards. The page shows that online time, the
// shakes left, the shake button and everybody's latest shakes.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/activity_brilliant/act_base_view.h"
#include "game/activity_brilliant/activity_brilliant_data.h"
#include "gameui/widgets/base_render.h"

namespace tavo {

class WorldRecordYaoqianRender : public Render<ActivityBrilliantData::RewardRecord> {
 public:
  // The row's markup; none while the reward it names is unknown.
  static std::optional<std::string> Line(const ActivityBrilliantData::RewardRecord& record);

 private:
  void OnFlush(const ActivityBrilliantData::RewardRecord& record) override;
  NodePtr CreateSelectEffect() override { return nullptr; }
};

class YaoqianshuView : public ActBaseView {
 public:
  static constexpr int64_t kSecondsAShake = 30 * 60;

  YaoqianshuView(ActivityBrilliantView& window, NodePtr panel, int act_id);
  ~YaoqianshuView() override;

  // The online time shown: since the last shake, at most the allowed shakes' worth.
  static int64_t ShownOnline(double now, double last_shake, int64_t allowed);
  void UpdateOnlineTime();

 private:
  struct Ui;

  void InitView() override;
  void RefreshView(const Value& params) override;

  std::unique_ptr<Ui> ui_;
};

}  // namespace tavo
