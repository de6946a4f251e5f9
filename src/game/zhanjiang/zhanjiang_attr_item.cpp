/*
 * Fills one attribute row with a coloured name, a centred value and a left-aligned gain, and can
 * play a glow over it from an image made on first use and then kept.
 */
#include "game/zhanjiang/zhanjiang_attr_item.h"

#include "base/format.h"
#include "engine/action.h"
#include "engine/widgets/x_image.h"
#include "engine/widgets/x_rich_text.h"
#include "game/common/res_path.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

constexpr Color3B kAttrNameColor = Rgb(0xf5f3df);

}  // namespace

ZhanjiangAttrItem::ZhanjiangAttrItem() = default;

void ZhanjiangAttrItem::Flash() {
  if (!IsUiCreated()) return;
  if (!flash_) {
    const Size size = GetView()->getContentSize();
    flash_ = XUI::CreateImageViewScale9({size.width / 2, size.height / 2}, size, ResPath::GetCommon("img9_292"));
    GetView()->addChild(flash_, 5);
  }
  // A glow still running is stopped and starts again from transparent. The last fade ends at 0, so
  // the kept image rests unseen.
  flash_->stopAllActions();
  flash_->setOpacity(0);
  flash_->runAction(Sequence(FadeTo(0.2, 140), FadeTo(0.3, 80), FadeTo(0.2, 140), FadeTo(0.2, 0)));
}

void ZhanjiangAttrItem::OnFlush(const AttrRow& row) {
  SetText(names_.name, row.type_str + "：", kAttrNameColor);
  SetRichText(names_.value, row.value_str);
  XUI::RichTextSetCenter(Get<XRichText>(names_.value));
  // A row without a gain gets an empty text, so an earlier record's gain does not stay.
  SetRichText(names_.add, row.add_value_str ? Format(" {wordcolor;1eff00;↑%s}", *row.add_value_str) : "");
  XUI::RichTextSetLeft(Get<XRichText>(names_.add));
}

}  // namespace tavo
