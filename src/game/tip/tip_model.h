// The animated figures that tips show an item with.
#pragma once

#include "game/common/res_path.h"
#include "game/scene/role_display.h"
#include "protocolcommon/item_record.h"

namespace tavo {

struct ItemConfig;
struct SpecialTip;

// Null for an item that shows no model.
const SpecialTip* FindSpecialTip(int item_id);
// Such an item shows its model in the tip's header, and never beside it.
bool IsEffectShowItem(const ItemConfig& config);

void PlayEndlessly(AnimateSprite& sprite, const ResPath::Anim& anim, float frame_time);

// The main role running through a landscape with a shadow wing, or with the effect of a zhenqi.
NodePtr WingEquipShow(int model_id, bool is_zhenqi);

// A stand with the main role wearing the item, or with the item's effect. It leaves the screen when it is deleted.
class TipModelPanel {
 public:
  TipModelPanel(const NodePtr& parent, Vec2 at, const ItemDataWrapper& item);
  ~TipModelPanel();

 private:
  void ShowRole(const ItemDataWrapper& item);

  NodePtr panel_;
  std::optional<RoleDisplay> role_;
};

}  // namespace tavo
