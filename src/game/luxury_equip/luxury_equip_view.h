// The luxury equipment page below the role info page: the eleven luxury slots, each with its piece's effect, its
// order badge and a red dot when the bag holds a better piece.
#pragma once

#include "game/common/sub_view.h"
#include "game/luxury_equip/luxury_equip_upgrade_data.h"
#include "gameui/widgets/base_render.h"

namespace tavo {

class AnimateSprite;
class XImage;
class XRichText;

class LuxuryEquipCell : public Render<LuxuryEquipPos> {
 public:
  explicit LuxuryEquipCell(const Placeholder& spot);

  int EffectId() const { return effect_id; }

 private:
  void OnFlush(const LuxuryEquipPos& pos) override;
  NodePtr CreateSelectEffect() override { return nullptr; }

  std::shared_ptr<AnimateSprite> effect;
  int effect_id = 0;
  std::shared_ptr<XImage> order_tip;
  std::shared_ptr<XRichText> order_text;
};

class LuxuryEquipView : public SubView {
 public:
  LuxuryEquipView();

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;
  static void OnCellClick(int slot);

  Built<Ui> ui_{this};
};

}  // namespace tavo
