// The treasure hunt of act 77: draws from a prize pool once or several times a request, for gold or a hunt item; the
// hunt score unlocks score tiers along a bar, three to a page, whose boxes are claimed in a popup. Seven showcase
// prizes, the time window, a record of everyone's draws, the description tip and the way to the warehouse.
#pragma once

#include <memory>

#include "game/activity_brilliant/act_base_view.h"
#include "game/activity_brilliant/activity_brilliant_data.h"
#include "game/item/base_cell.h"
#include "gameui/widgets/base_render.h"

namespace tavo {

class HuntTreasureView : public ActBaseView {
 public:
  static constexpr int kShowcase = 7;
  static constexpr int kTiersPerPage = 3;

  // An item cell that also shows the quality effect of its data.
  class TreasureCell : public BaseCell {
   public:
    using BaseCell::BaseCell;
    void SetEffectId(int effect_id) { effect_id_ = effect_id; }

   protected:
    void OnFlush(const ItemDataWrapper& item) override;

   private:
    int effect_id_ = 0;
  };

  struct Tier {
    Value cfg;
    int index = 0;  // from 1
  };

  class JiFenItemRender : public Render<Tier> {
   private:
    void CreateChildCallBack() override;
    void OnFlush(const Tier& tier) override;
    NodePtr CreateSelectEffect() override { return nullptr; }
  };

  class TreasureRecordRender : public Render<ActivityBrilliantData::RewardRecord> {
   public:
    // The row's markup; none when its pool entry or item is unknown.
    static std::optional<std::string> LineOf(const ActivityBrilliantData::RewardRecord& row);

   private:
    void OnFlush(const ActivityBrilliantData::RewardRecord& row) override;
    NodePtr CreateSelectEffect() override { return nullptr; }
  };

  HuntTreasureView(ActivityBrilliantView& window, NodePtr panel, int act_id);
  ~HuntTreasureView() override;

  // The bar's percent on grid page `page` (from 1) for the score and the tiers' needs.
  static double GetBarPer(int64_t score, const std::vector<int64_t>& needs, int page);
  int CurrentPage() const { return cur_page_; }
  bool HasTierGrid() const;
  double BarPercent() const;
  void TurnToPage(int page);

 private:
  struct Ui;

  void InitView() override;
  void RefreshView(const Value& params) override;
  bool UpdateSpareTime(int64_t end_time) override;
  void CreateGridScroll();
  void FlushConsume();
  void FlushPoodCell();
  void SetBar();

  std::unique_ptr<Ui> ui_;
  int cur_page_ = 1;
};

}  // namespace tavo
