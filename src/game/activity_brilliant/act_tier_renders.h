// The rows of the rankings, of the count tiers (hunts, crystals, feedback) and of the super-value charge: the awards
// of a place or a tier, and a button that claims it once it is reached; a claimed tier shows its stamp, one not yet
// reached a stamp of its own. The next data refreshes them.
#pragma once

#include "game/activity_brilliant/activity_charge_queries.h"
#include "game/activity_brilliant/activity_draw_queries.h"
#include "game/widgets/cell_list.h"
#include "gameui/widgets/base_render.h"

namespace tavo {

// A place of a ranking, or after the places the join award of everyone who spent enough.
class ActRankItemRender : public Render<ActRankRow> {
 private:
  void CreateChildCallBack() override;
  void OnFlush(const ActRankRow& row) override;

  AwardList awards_;
};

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

// A daily tier of the super-value charge, as its page builds it.
struct SupervalueChargeRow {
  int index = 1;  // 1: the daily tiers
  int cur_index = 0;
  int64_t paymoney = 0;  // gold to charge today
  int64_t charge = 0;    // gold charged today
  std::vector<Award> award;
  int sign = 0;
};

class SupervalueChargeRender : public Render<SupervalueChargeRow> {
 public:
  // The amount's pictures: the frame, the money units rounded up, the unit.
  static std::vector<std::string> AmountPictures(const SupervalueChargeRow& row);

 private:
  void CreateChildCallBack() override;
  void OnFlush(const SupervalueChargeRow& row) override;
  NodePtr CreateSelectEffect() override { return nullptr; }

  AwardList awards_;
};

}  // namespace tavo
