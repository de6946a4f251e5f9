// The signet tab of the companion window and its engraving page.
#include "base/format.h"
#include "core/render_unit.h"
#include "engine/animate_sprite.h"
#include "engine/widgets/x_image.h"
#include "engine/widgets/x_rich_text.h"
#include "game/bag/bag_data.h"
#include "game/common/color.h"
#include "game/common/res_path.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/zhanjiang/zhanjiang_ctrl.h"
#include "game/zhanjiang/zhanjiang_strings.h"
#include "game/zhanjiang/zhanjiang_views.h"
#include "gameui/view/desc_tip.h"
#include "gameui/widgets/list_view.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

// Draws the signet tab for the pieces the war pet wears and sends the request to raise the chosen
// piece's signet by one level. One sub-view serves both tabs, and the definition it is shown under
// decides whether slots 1 to 4 or 5 to 8 are listed. OnFlush rebuilds the list, the list's
// selection sets select_index_, and FillPanel draws the current piece, the cost and the raised
// piece from it. The view keeps no signet levels itself: it reads them from the war pet's data on
// every fill and listens for signet and bag changes.
constexpr int kEngraveEffect = 2131;
constexpr char kVicTab[] = "ZhanjiangView#keyin#Vic";
constexpr char kGodTab[] = "ZhanjiangView#keyin#God";

// The result can be null, so each user in this file tests it before reading slots or levels.
ZhangchongData* WarPet() { return ZhanjiangCtrl::GetData(HERO_TYPE::ZC); }

// The slot comes from the item's type and not from its row, because empty slots are left out of
// the list: with only slots 2 and 4 worn, the first row is slot 2.
int SlotOf(const ItemDataWrapper& piece) {
  return ZhangchongData::GetType2Slot(ItemData::GetItemConfig(piece.item_id).type);
}

// A worn piece of the group.
class EquipItem : public Render<ItemRef> {
  void CreateChildCallBack() override {
    cell_.PlaceAt(Ph("ph_cell"), 2);
    cell_.SetIsShowTips(false);
  }

  void OnFlush(const ItemRef& piece) override {
    if (!piece) return;
    cell_.SetCellBg(ResPath::GetCommon(ItemData::IsZhanChongEquipVic(piece->item_id) ? "cell_100" : "cell_114"));
    cell_.SetData(piece);
    cell_.SetBindIconVisible(false);
    SetRichText("rich_name", ItemData::GetItemNameRich(piece->item_id));
    const ZhangchongData* pet = WarPet();
    // The dot follows the bag: it needs every consume of this slot's next signet level to be
    // there.
    SetRedDot("img9_bg", pet && pet->CanSignetUp(SlotOf(*piece)));
  }

  NodePtr CreateSelectEffect() override {
    // The frame takes the row's own size and is centred on it, so it still fits when the row's
    // layout changes.
    const Size size = GetView()->getContentSize();
    return GetView()->addChild(
        XUI::CreateImageViewScale9({size.width / 2, size.height / 2}, size, ResPath::GetCommon("img9_316_select")), 1);
  }

  BaseCell cell_;
};

}  // namespace

// --- ZhangchongKeyinView

ZhangchongKeyinView::ZhangchongKeyinView() : SubView(ViewDef("ZhanjiangView#keyin")) {
  is_modal_ = true;
  texture_path_list_ = {ResPath::GetZhanjiang.Atlas(), ResPath::GetRole.Atlas(), ResPath::GetFashion.Atlas()};
  btn_info_ = {&ViewDef(kVicTab), &ViewDef(kGodTab)};
}

// --- ZhanchongKySubView

struct ZhanchongKySubView::Ui {
  ListView<EquipItem> pieces;
  BaseCell piece_cell;
  BaseCell material_cell;
  BaseCell next_cell;
  std::shared_ptr<AnimateSprite> effect;
};

ZhanchongKySubView::ZhanchongKySubView() : SubView2(ViewDef(kVicTab)) {
  config_tab_ = {{"zhanjiang_ui_cfg", 4}};
  texture_path_list_ = {ResPath::GetZhanjiang.Atlas(), ResPath::GetRole.Atlas(), ResPath::GetFashion.Atlas()};
  // The second definition lets the same object stand for both tabs; ShowIndexCallBack tells them
  // apart afterwards.
  AddViewDef(ViewDef(kGodTab));
}

void ZhanchongKySubView::LoadCallBack() {
  const Placeholder& list = Ph("ph_equip_list");
  ui_->pieces.Create(list, {.row = Ph("ph_equip_item").record, .interval = 3});
  ui_->pieces.SetSelectCallBack([this](EquipItem& row) {
    // select_index_ counts from 1 while the list counts from 0, and it must be set before
    // FillPanel, which finds the piece through it.
    select_index_ = row.GetIndex() + 1;
    FillPanel();
  });
  for (auto [cell, name] : {std::pair{&ui_->piece_cell, "ph_consume_1"}, std::pair{&ui_->material_cell, "ph_consume_2"},
                            std::pair{&ui_->next_cell, "ph_sel_equi"}}) {
    cell->PlaceAt(Ph(name), 99);
    cell->SetCellBg(ResPath::GetCommon("cell_114"));
  }
  const Placeholder& spot = Ph("ph_eff");
  ui_->effect = RenderUnit::CreateEffect(kEngraveEffect, spot.parent.get(),
                                         {.position = spot.Position() - Vec2{8, 0}, .zorder = 2});
  OnClick("btn_keyin", [this] { OnEngrave(); });
  OnClick("btn_stytem_tips", [] {
    DescTip::Instance().SetContent(Language::Zhanjiang::KeyinContent, Language::Zhanjiang::KeyinTitle);
  });
  if (ZhangchongData* pet = WarPet()) AddEvent(*pet, ZhangchongData::SIGNET_DATA_CHANGE);
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE);
}

void ZhanchongKySubView::ShowIndexCallBack(int) {
  select_index_ = 1;
  // Definitions are compared by address, so this relies on ViewDef giving the same object for the
  // same name.
  equip_type_ = GetViewDef() == &ViewDef(kGodTab) ? 2 : 1;
  Flush();
}

void ZhanchongKySubView::OnFlush(const FlushParams&) {
  const ZhangchongData* pet = WarPet();
  std::vector<ItemRef> rows;
  // Group 1 starts at slot 1 and group 2 at 4 + 1 = 5; the loop then covers four slots, 1 to 4 or
  // 5 to 8, and skips those without a piece.
  const int first = equip_type_ == 1 ? 1 : ZhangchongData::kGroupSize + 1;
  for (int slot = first; pet && slot < first + ZhangchongData::kGroupSize; ++slot) {
    if (ItemRef piece = pet->GetOwnedEquipList(slot)) rows.push_back(std::move(piece));
  }
  // Taken before the rows are moved into the list, since the vector can't be relied on afterwards.
  const bool empty = rows.empty();
  ui_->pieces.SetDataList(std::move(rows));
  ui_->pieces.SetIsUseStepCalc(false);
  // With no row to select, the panel is cleared directly; otherwise filling it is left to the
  // select callback.
  if (empty) return FillPanel();
  ui_->pieces.SelectIndex(select_index_ - 1);
}

// Gives null when the index lies outside the list, for example index 3 after the group has shrunk
// to two pieces.
ItemRef ZhanchongKySubView::SelectedPiece() const {
  const auto& rows = ui_->pieces.GetDataList();
  return select_index_ >= 1 && select_index_ <= std::ssize(rows) ? rows[select_index_ - 1] : nullptr;
}

void ZhanchongKySubView::FillPanel() {
  const ItemRef selected = SelectedPiece();
  const ZhangchongData* pet = WarPet();
  if (!selected || !pet) {
    for (BaseCell* cell : {&ui_->piece_cell, &ui_->material_cell, &ui_->next_cell}) cell->ClearData();
    for (const char* text : {"rich_name_1", "rich_name_2", "rich_consume_num"}) SetRichText(text, "");
    SetShown("btn_keyin", false);
    return;
  }
  SetShown("btn_keyin", true);
  const int slot = SlotOf(*selected);
  // Signet levels are stored by slot from 0, hence slot - 1, while GetSignetCfg below takes the
  // slot from 1.
  const int level = pet->GetSignetData(slot - 1);
  // A copy, so writing the signet level for display leaves the listed piece as it is.
  ItemDataWrapper piece = *selected;
  piece.keyin_lv = level;
  ui_->piece_cell.SetData(piece);
  ui_->piece_cell.SetBindIconVisible(false);
  SetRichText("rich_name_1", ItemData::GetItemNameRich(piece.item_id), 20);
  XUI::RichTextSetCenter(Get<XRichText>("rich_name_1"));

  const HeroSignetRow* next = ZhangchongData::GetSignetCfg(slot, level + 1);
  const Consume* material = next && !next->consume.empty() ? &next->consume.front() : nullptr;
  // A missing count means 1, while an explicit 0 is kept and marks a free level. Only the first
  // consume of the row is shown.
  const int64_t need = material ? material->count.value_or(1) : 1;
  if (material) {
    SetRichText("rich_name_2", ItemData::GetItemNameRich(material->id), 20);
    XUI::RichTextSetCenter(Get<XRichText>("rich_name_2"));
    ui_->material_cell.SetItem(material->id);
    const auto owned = static_cast<int64_t>(BagData::Instance().GetItemNumInBagById(material->id));
    // Owning exactly the needed number already counts as enough: 5 of 5 is green, 4 of 5 is red.
    SetRichText("rich_consume_num",
                Format(Language::Zhanjiang::CountColored, need <= owned ? COLORSTR::GREEN : COLORSTR::RED, owned, need),
                20);
    XUI::RichTextSetCenter(Get<XRichText>("rich_consume_num"));
    // The button stays usable even when the material is short, as OnEngrave does the check. It is
    // enabled again here because another piece may have disabled it.
    Get<Widget>("btn_keyin")->setEnabled(true);
    ItemDataWrapper raised = piece;
    raised.keyin_lv = level + 1;
    ui_->next_cell.SetData(raised);
    ui_->next_cell.SetBindIconVisible(false);
  } else if (level > 0) {
    // An engraved piece without a next cost has nothing to preview, so whatever the previously
    // selected piece left in these cells and texts is removed.
    ui_->material_cell.ClearData();
    ui_->next_cell.ClearData();
    SetRichText("rich_name_2", "");
    SetRichText("rich_consume_num", "");
    Get<Widget>("btn_keyin")->setEnabled(false);
  }
  SetText("btn_keyin", need == 0 ? Language::Zhanjiang::FreeEngrave : Language::Zhanjiang::Engrave);
}

void ZhanchongKySubView::OnEngrave() {
  const ItemRef selected = SelectedPiece();
  const ZhangchongData* pet = WarPet();
  if (!selected || !pet) return;
  const int slot = SlotOf(*selected);
  // The level is read anew at the click, so the cost belongs to the present signet level and not
  // to the one last drawn.
  const HeroSignetRow* next = ZhangchongData::GetSignetCfg(slot, pet->GetSignetData(slot - 1) + 1);
  const std::vector<Consume> cost = next ? next->consume : std::vector<Consume>{};
  // A level whose material counts 0 is free.
  const bool free = !cost.empty() && cost.front().count.value_or(1) == 0;
  // A free level skips the bag check. The request carries the slot from 0, and the panel changes
  // only when the data reports the new level.
  if (free || BagData::CheckConsumesCount2(cost)) ZhanjiangCtrl::UpgradeExerEnergyReq(pet->GetHeroId(), slot - 1);
}

void ZhanchongKySubView::ReleaseCallBack() { select_index_ = 1; }

}  // namespace tavo
