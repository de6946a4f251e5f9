/*
 * Runs the life of a tip section: SetData stores the item and flushes at once, and Flush builds
 * the nodes on the first call before every call fills them.
 */
#include "game/tip/tip_sub.h"

#include "game/common/res_path.h"
#include "game/item/item_data.h"
#include "game/tip/base_tip.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/xui.h"

namespace tavo {

TipSub::TipSub() : view_(XUI::CreateLayout({})) { view_->setAnchorPoint(XUI::LEFT_BOTTOM); }

TipSub::~TipSub() = default;

void TipSub::SetData(const ItemDataWrapper& data, EquipTip from, const TipParams& params) {
  data_ = data;
  from_view_ = from;
  handle_param_t_ = params;
  Flush();
}

void TipSub::Flush() {
  // Building waits until here because a constructor could not reach the derived class's
  // CreateChild.
  if (!std::exchange(is_created_, true)) CreateChild();
  OnFlush();
}

// Needs SetRootObj to have been called first, as root_obj_ starts null.
void TipSub::Close() { root_obj_->CloseHelper(); }

void TipSub::SetShown(bool shown) {
  view_->setVisible(shown);
  is_ignore_height_ = !shown;
}

std::shared_ptr<XRichText> TipSub::AddRichText(Vec2 top_left, float width) {
  return view_->addChild(CreateTipText(top_left, width));
}

const ItemConfig& TipSub::item_cfg() const { return ItemData::GetItemConfig(data_.item_id); }

}  // namespace tavo
