/*
 * Shows one full experience bead with its amount, icon, name and remaining uses, and sends the
 * request to use it. The item id has to be set before opening, as closing resets it to 0. Bag and
 * use-count changes lead to a flush, which fetches the bead afresh and stores it in the shared Ui,
 * where the button handler finds it. When there is no usable bead left, the flush closes the
 * window instead of drawing.
 */
#include "game/bag/jingyan_view.h"

#include "base/format.h"
#include "engine/widgets/x_rich_text.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/bag_strings.h"
#include "game/common/color.h"
#include "game/common/common_data_manager.h"
#include "game/common/res_path.h"
#include "game/item/item_data.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/view/desc_tip.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

constexpr int64_t kAmountUnit = 10'000;
constexpr float kIconScale = 1.5f;
constexpr ResPath::Folder kFolder{"jingyan"};

BagData& Bag() { return BagData::Instance(); }

}  // namespace

struct JingYanZhuView::Ui {
  ItemRef bead;
  std::shared_ptr<XImage> icon;
};

JingYanZhuView::JingYanZhuView() : BaseView(ViewDef("JingYanZhu")) {
  config_tab_ = {{"jingyan_yu_ui_cfg", 1}};
  is_modal_ = true;
  is_any_click_close_ = true;
  SetLocalZOrder(GetLocalZOrder() + 2);
}

void JingYanZhuView::LoadCallBack() {
  const auto link = Ph("ph_1").Add(RichTextUtil::CreateLinkText(Language::Bag::TipShow5, 20, COLOR3B::GREEN));
  XUI::AddClickEventListener(link, [this] {
    ViewDef("ZsVip").Open();
    CloseHelper();
  });
  OnClick("btn_1", [this] { OnBtn(); });
  OnClick(
      "img_tip", [] { DescTip::Instance().SetContent(Language::Bag::JIYanZhuContent); }, true);
  Bind(USE_NUM_EVENT::NUM_CHANGE, [this] { Flush(); });
  AddEvent(Bag(), BagData::BAG_ITEM_CHANGE, [this](const BagNotice& notice) {
    if (!IsOpen() || !IsLoaded()) return;
    for (const BagChange& change : notice.GetChangeDataList()) {
      // A whole-list change is accepted without looking at its data. For the others the data is
      // tested for null before its item type is read, and one match is enough for a single flush.
      if (change.change_type == ITEM_CHANGE_TYPE::LIST ||
          (change.data && ItemData::IsJinYanZhuUseItemType(ItemData::GetItemConfig(change.data->item_id).type))) {
        return Flush();
      }
    }
  });
}

void JingYanZhuView::OnFlush(const FlushParams&) {
  ui_->bead = Bag().GetFullBead(item_id_);
  if (!ui_->bead || !Bag().GetCanUseJiYanZhu(item_id_)) {
    // Leaving here keeps the code below from reading a null bead.
    CloseHelper();
    BagCtrl::Instance().UpdateBallIconTips();
    return;
  }
  const ItemDataWrapper& bead = *ui_->bead;
  std::vector<std::string> images = {kFolder("jingyan_1")};
  // Whole-number division drops the remainder: a durability of 25,999 is drawn as 2.
  const auto digits = CommonDataManager::GetPathList(std::to_string(bead.durability / kAmountUnit),
                                                     {.prefix = "jingyan_num_", .folder = "jingyan"});
  images.insert(images.end(), digits.begin(), digits.end());
  images.push_back(kFolder("jingyan_2"));
  XUI::RichTextFlushImage(Get<XRichText>("rich_1"), images);

  const ItemConfig& config = ItemData::GetItemConfig(bead.item_id);
  const std::string icon = ResPath::GetItem(config.icon);
  // The image is created once. Later flushes swap its texture, so icons do not pile up on the
  // parent.
  if (!ui_->icon) {
    const auto* spot = FindPh("ph_2");
    ui_->icon = XUI::CreateImageView(spot ? spot->Position() : Vec2(), icon);
    ui_->icon->setScale(kIconScale);
    const NodePtr parent = spot && spot->parent ? spot->parent.get() : GetView(0);
    parent->addChild(ui_->icon, 99);
  } else {
    ui_->icon->loadTexture(icon);
  }
  SetText("lbl_name", config.name, Str2C3b(Format("%06x", config.color & 0xffffff)));

  const std::optional<int> limit = BagData::GetExpBeadUseLimit(item_id_);
  if (limit) {
    // Held at 0 from below: with a limit of 5 and 7 uses counted, the text shows 0 of 5 in red,
    // not -2.
    const int left = std::max(*limit - Bag().GetSpecialUseNum(item_id_), 0);
    SetRichText("rich_2", Format(Language::Bag::TipShow9, left > 0 ? "00ff00" : "ff0000", left, *limit), 20);
  } else {
    SetRichText("rich_2", Format("{color;%s;%s}", COLORSTR::GREEN, Language::Bag::TipShow18), 20);
  }
}

void JingYanZhuView::OnBtn() {
  if (ui_->bead) BagCtrl::SendUseSpecialItemReq(ItemSpecialType::ExpBead, 1, ui_->bead->series);
}

}  // namespace tavo
