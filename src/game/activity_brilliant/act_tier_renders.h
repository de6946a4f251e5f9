// The rows of the count tiers (hunts, crystals, feedback): the awards of a tier, and a button that claims it once it is
// reached; a claimed tier shows its stamp, one not yet reached a stamp of its own. The next data refreshes them.
#pragma once

#include "game/activity_brilliant/charge/activity_charge_queries.h"
#include "game/activity_brilliant/draw/activity_draw_queries.h"
#include "game/widgets/cell_list.h"
#include "gameui/widgets/base_render.h"

namespace tavo {

// A tier of a count: the tier's `count` in its words, reached by the count that `Reached` reads.
class ActCountTierRender : public Render<ActCountRow> {
 public:
  bool IsReached(const ActCountRow& row) const;

 protected:
  enum class Kind { Xunbao, Jiejing, Huikui };
  explicit ActCountTierRender(Kind kind) : kind_(kind) {}

 private:
  void CreateChildCallBack() override;
  void OnFlush(const ActCountRow& row) override;
  int ClaimAct(const ActCountRow& row) const;

  Kind kind_;
  AwardList awards_;
};

// Hunts made in act XB.
class XunbaoItemRender : public ActCountTierRender {
 public:
  XunbaoItemRender() : ActCountTierRender(Kind::Xunbao) {}
};
// Crystals of the row's act.
class JiejingItemRender : public ActCountTierRender {
 public:
  JiejingItemRender() : ActCountTierRender(Kind::Jiejing) {}
};
// Crystals, or for act 31 wings, of the row's act.
class HuikuiItemRender : public ActCountTierRender {
 public:
  HuikuiItemRender() : ActCountTierRender(Kind::Huikui) {}
};

}  // namespace tavo
