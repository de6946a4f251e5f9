// The treasure cabinet of act ZBG: eight slots of goods, each bought once, that the server restocks after a period
// or for a price; every refresh counts towards the refresh rewards, open to all or from a VIP level, and the featured
// goods stand again in a showcase row.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/handle.h"
#include "game/activity_brilliant/act_base_view.h"
#include "game/activity_brilliant/shop/activity_shop_queries.h"
#include "game/item/base_cell.h"
#include "gameui/widgets/base_render.h"
#include "gameui/widgets/flip_card.h"

namespace tavo {

// A slot: the goods face while unsold, the sold face once bought; the faces turn over when that changes.
class CabinetRender : public Render<ShelfRow> {
 public:
  // The goods face is the face the slot last turned to.
  bool IsTurning() const { return is_turning_; }

 private:
  void CreateChildCallBack() override;
  void OnFlush(const ShelfRow& row) override;
  void OnFlushEmpty() override;
  NodePtr CreateSelectEffect() override { return nullptr; }

  ActBaseCell cell_;
  FlipCard card_;
  bool is_turning_ = true;
};

// A refresh reward: the reward, the refreshes made against those it needs, its VIP level and the ready marker.
class CabinetItemRender : public Render<CabinetRefreshRow> {
 public:
  void SetTurnEndCallback(std::function<void()> callback) { turn_end_ = std::move(callback); }
  // Turns to the claimed face; the turn-end callback runs when the turn is over.
  void TurnToClaimed();
  // The tap claims: refreshes enough and not yet claimed.
  bool CanClaim() const;

 private:
  void CreateChildCallBack() override;
  void OnFlush(const CabinetRefreshRow& row) override;
  NodePtr CreateSelectEffect() override { return nullptr; }

  ActBaseCell cell_;
  FlipCard card_;
  std::shared_ptr<Node> ready_;
  std::function<void()> turn_end_;
  Handle turn_end_timer_;
};

class TreasureCabinetView : public ActBaseView {
 public:
  TreasureCabinetView(ActivityBrilliantView& window, NodePtr panel, int act_id);
  ~TreasureCabinetView() override;

  // "120钻石,30金币": the unsold goods' totals by currency; empty when all are sold.
  static std::string BuyAllPrice(const std::vector<ShelfRow>& rows);
  // The seconds to the next automatic refresh; none without a configuration.
  static std::optional<int64_t> SecondsToRefresh();
  bool RewardListsHeld() const { return !can_flush_; }
  // A tap by program: on grid cell `cell` of the cabinet, or on row `row` of a reward list, both from 0.
  void SelectSlot(int cell);
  void SelectReward(bool vip, int row);
  // The slot number of each filled grid cell, and how many showcase cells show.
  std::vector<int> SlotIndexes() const;
  int ShowcaseShown() const;

 private:
  struct Ui;

  void InitView() override;
  void RefreshView(const Value& params) override;
  void FillRewardLists();
  void FlushShowcase();
  void OnRefreshTick();
  void OnSurplusTick();
  void OpenRefreshAlert();
  void OpenBuyAllAlert();
  void OnSlotTapped(CabinetRender& slot);
  void OnRewardTapped(CabinetItemRender& row);

  std::unique_ptr<Ui> ui_;
  bool can_flush_ = false;
  Handle refresh_timer_;
  Handle surplus_timer_;
};

}  // namespace tavo
