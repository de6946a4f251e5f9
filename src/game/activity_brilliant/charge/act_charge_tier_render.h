// The row of a cumulative charge or consumption tier: the amount in pictures, the awards, and a button that claims
// the reached tier or sends the player to charge or spend; a claimed tier shows its stamp. The four kinds differ only
// in what reaches a tier and in their words.
#pragma once

#include "game/activity_brilliant/charge/activity_charge_queries.h"
#include "game/widgets/cell_list.h"
#include "gameui/widgets/base_render.h"

namespace tavo {

enum class TierKind {
  LeiChong,  // today's charge and the act's own `mine_num`
  LeiJi,     // `all_charge` of act LJ
  XFLeiJi,   // `consum_gold` of the row's act, QMXF without one
  XFHuiKui,  // `consum_gold` of the row's act, XFHK without one
};

class ActChargeTierRender : public Render<ChargeTierRow> {
 public:
  explicit ActChargeTierRender(TierKind kind);

  // Whether the row's tier is reached, by its kind.
  static bool IsReached(TierKind kind, const ChargeTierRow& row);
  // The amount's pictures: the kind, the digits and the unit.
  static std::string AmountMarks(const ChargeTierRow& row);

 private:
  void CreateChildCallBack() override;
  void OnFlush(const ChargeTierRow& row) override;
  NodePtr CreateSelectEffect() override { return nullptr; }
  void OnClickGetRewardBtn();

  TierKind kind_;
  AwardList cell_charge_list_;
  bool can_get_reward_ = false;
};

// The four kinds, by the names that their pages know them by.
class LeiChongRender : public ActChargeTierRender {
 public:
  LeiChongRender() : ActChargeTierRender(TierKind::LeiChong) {}
};
class LeiJiRender : public ActChargeTierRender {
 public:
  LeiJiRender() : ActChargeTierRender(TierKind::LeiJi) {}
};
class XFLeiJiRender : public ActChargeTierRender {
 public:
  XFLeiJiRender() : ActChargeTierRender(TierKind::XFLeiJi) {}
};
class XFHuiKuiRender : public ActChargeTierRender {
 public:
  XFHuiKuiRender() : ActChargeTierRender(TierKind::XFHuiKui) {}
};

}  // namespace tavo
