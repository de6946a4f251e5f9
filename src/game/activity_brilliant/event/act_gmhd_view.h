// The charge ranking of act 30: the reward mailed to the whole server, the first place's effect, and each place with
// its holder and charge, or its requirement while vacant, and its reward. Nothing is claimed here.
#pragma once

#include <memory>
#include <optional>

#include "game/activity_brilliant/act_base_view.h"
#include "game/activity_brilliant/event/activity_event_queries.h"
#include "game/widgets/cell_list.h"
#include "game/widgets/showcase.h"
#include "gameui/widgets/base_render.h"
#include "gameui/widgets/list_view.h"

namespace tavo {

class GMHDrRankRender : public Render<GmhdRow> {
 public:
  // The colour of the place by its position in the list, from 0.
  static Color3B RankColor(int position);
  // Money units of gold at the rate: a whole number without decimals; none when the rate is no divisor.
  static std::string MoneyText(int64_t gold, double rate);
  static std::string ChargeText(const GmhdRow& row, double rate);

 private:
  void CreateChildCallBack() override;
  void OnFlush(const GmhdRow& row) override;
  NodePtr CreateSelectEffect() override { return nullptr; }

  AwardList awards_;
};

class ActGMHDView : public ActBaseView {
 public:
  static constexpr int kDefaultFirstEffect = 1400;

  ActGMHDView(ActivityBrilliantView& window, NodePtr panel, int act_id);
  ~ActGMHDView() override;

  const Showcase& FirstEffect() const { return first_eff_; }
  ListView<GMHDrRankRender>& Ranking() { return ranking_; }
  AwardList& ServerReward() { return server_reward_; }

 private:
  void InitView() override;
  void RefreshView(const Value& params) override;
  bool UpdateSpareTime(int64_t end_time) override;
  // The parts drawn from the configuration, once it has come.
  void BuildFromConfig();

  AwardList server_reward_;
  ListView<GMHDrRankRender> ranking_;
  Showcase first_eff_;
  std::optional<Value> kept_config_;
  std::string name_;
  std::string desc_;
};

}  // namespace tavo
