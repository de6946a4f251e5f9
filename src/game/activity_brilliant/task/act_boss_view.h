// The boss kills of act 36: a tab for each boss type, the type's ladder of kill counts with a reward each (claim a
// reached one, or go and fight for one not yet reached), its special rewards on show and the total reward for the
// type's most kills.
#pragma once

#include <memory>
#include <string>

#include "config/award.h"

#include "game/activity_brilliant/act_base_view.h"
#include "game/item/base_cell.h"
#include "gameui/widgets/base_render.h"

namespace tavo {

// A tier of the selected type: its place in the type's list, from 1.
struct BossTierRow {
  int tier = 0;
  Value grade;
};

class BossItemRander : public Render<BossTierRow> {
 public:
  explicit BossItemRander(const class ActBossView& page) : page_(page) {}

 private:
  void CreateChildCallBack() override;
  void OnFlush(const BossTierRow& row) override;
  NodePtr CreateSelectEffect() override { return nullptr; }
  void OnClickBtn();

  const ActBossView& page_;
  ActBaseCell cell_;
};

class SpecialAwardsRander : public Render<Award> {
 private:
  void CreateChildCallBack() override;
  void OnFlush(const Award& award) override;
  NodePtr CreateSelectEffect() override { return nullptr; }

  ActBaseCell cell_;
};

class ActBossView : public ActBaseView {
 public:
  ActBossView(ActivityBrilliantView& window, NodePtr panel, int act_id);
  ~ActBossView() override;

  // Tier i of type t is taken when bit i of the type's `sign` is set; bit 0 is the total reward.
  static bool Taken(int type, int tier);
  static int64_t Kills(int type);
  // A tier without a kill count is reached at once.
  static bool Reached(int type, const Value& grade);
  // The total needs a kill at least, and the type's most.
  static bool TotalReached(int type);
  // Whether the tab of the type lights: a reached tier not taken; the total does not count.
  static bool TabDot(int type);
  int SelectedType() const { return selected_; }
  void SelectType(int type);
  // The key of the selected type's row, which claims name.
  int RowKey() const;

 private:
  struct Ui;

  void InitView() override;
  void RefreshView(const Value& params) override;
  void FlushBossReward();
  void FlushTotal();

  std::unique_ptr<Ui> ui_;
  int selected_ = 1;
};

}  // namespace tavo
