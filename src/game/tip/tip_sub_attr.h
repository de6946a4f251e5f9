// The part of a tip that lists an item's attributes under its fight power.
#pragma once

#include "game/common/tip_lines.h"
#include "game/tip/tip_sub.h"
#include "gameui/widgets/fight_power_view.h"

namespace tavo {

class TipSubAttr : public TipSub {
 protected:
  static constexpr float kMostHeight = 370;
  static constexpr float kListBottom = 10;
  static constexpr float kPowerBand = 58;

  // Replaces the lines with those that `add` adds, between two spacers.
  void SetLines(const std::function<void()>& add);
  void ShowFightPower(const AttrList& attrs, float y);
  // The profession whose attributes are shown, where the item names one.
  std::optional<int> ProfLimit() const;

  TipLines lines_;
  FightPowerView fight_power_view_;

 private:
  void CreateChild() override;
  void OnFlush() override;

  // Places what stands over a list that shows this much of itself.
  void Place(float visible);
  void ShowWingPanel();

  BaseRender wing_tip_view_;
};

}  // namespace tavo
