// The engraving page of the wing window, serving the vice and the god sub-tabs.
#include "base/format.h"
#include "core/render_unit.h"
#include "engine/animate_sprite.h"
#include "engine/widgets/x_rich_text.h"
#include "engine/widgets/x_text.h"
#include "game/bag/bag_data.h"
#include "game/common/color.h"
#include "game/common/res_path.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/wing/wing_ctrl.h"
#include "game/wing/wing_renders.h"
#include "game/wing/wing_strings.h"
#include "game/wing/wing_views.h"
#include "gameui/view/desc_tip.h"
#include "gameui/widgets/grid_scroll.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

// Lets the player pick a worn wing piece and raise its engraving by one level. Showing the page
// collects the sub-slots of the tab's group that hold a piece, selects the first and flushes.
// Selecting a row stores its sub-slot in select_slot_, and OnFlush derives the current piece, the
// material and the raised piece from that. OnEngrave checks the material and sends a request
// without touching local state; the page redraws when WingData reports a new level or BagData a
// relevant item change.
constexpr int kEngraveEffect = 2131;
constexpr char kViceTab[] = "Wing#Keyin#ViceEquip";
constexpr char kGodTab[] = "Wing#Keyin#GodEquip";

// The row one level above the sub-slot's engraving: at level 3 it asks for row 4. A null result is
// how OnFlush recognises the top level. The red dot, the page and OnEngrave share this lookup, so
// they agree on what comes next.
const WingEngraveLevel* NextRow(int sub_slot) {
  return WingData::GetWingEquipCfg(sub_slot, WingData::GetViceKeyinLv(sub_slot) + 1);
}

// A worn piece of the group; its data is the sub-slot.
class KeyinItemRender : public Render<int> {
  void CreateChildCallBack() override {
    cell_.PlaceAt(Ph("ph_cell"));
    cell_.SetIsShowTips(false);
    cell_.SetEventEnabled(false);
  }

  void OnFlush(const int& sub_slot) override {
    const ItemRef piece = WingData::GetViceEquip(sub_slot);
    cell_.SetData(piece);
    SetRichText("rich_1", piece ? ItemData::GetItemNameRich(piece->item_id) : "", 20);
    const WingEngraveLevel* next = NextRow(sub_slot);
    SetRedDot("ph_cell", next && !next->consume.empty() && BagData::CheckConsumesCount(next->consume));
  }

  BaseCell cell_;
};

}  // namespace

struct WingKeyinChildView::Ui {
  GridScroll<KeyinItemRender> equip_list;
  // Filled in the order of the ph_cell_N placeholders: 0 is the worn piece, 1 the material, 2 the
  // piece one level up. OnFlush reads them with at(), which throws if the layout gives fewer than
  // three.
  std::vector<std::unique_ptr<BaseCell>> cell_list;
  std::shared_ptr<AnimateSprite> effect;
};

WingKeyinChildView::WingKeyinChildView() : SubView2(ViewDef(kViceTab)) {
  config_tab_ = {{"wing_ui_cfg", 5}};
  texture_path_list_ = {ResPath::GetWingResPath.Atlas()};
}

void WingKeyinChildView::LoadCallBack() {
  const Placeholder& item = Ph("ph_item");
  ui_->equip_list.Create(Ph("ph_list"), {.row = item.record, .line_count = 1, .line_dis = item.h + 2});
  ui_->equip_list.SetSelectCallBack([this](KeyinItemRender& row) {
    // A row without data keeps the former slot; the page is redrawn either way.
    if (row.GetData()) select_slot_ = *row.GetData();
    Flush();
  });
  // Counts up from 1 and stops at the first missing placeholder, so the names must be numbered
  // without gaps.
  for (int cell = 1; FindPh(Format("ph_cell_%d", cell)); ++cell) {
    auto made = std::make_unique<BaseCell>(Ph(Format("ph_cell_%d", cell)), 30);
    made->SetCellBg(ResPath::GetCommon("cell_118"));
    ui_->cell_list.push_back(std::move(made));
  }
  const Placeholder& spot = Ph("ph_effect");
  ui_->effect =
      RenderUnit::CreateEffect(kEngraveEffect, spot.parent.get(), {.position = spot.Position(), .zorder = 10});
  for (const char* rich : {"rich_1", "rich_2", "rich_4", "rich_5"}) XUI::RichTextSetCenter(Get<XRichText>(rich));
  TopLevelText(*this, "btn_1", "lbl_top");
  for (int button = 1; FindNode<Node>(Format("btn_%d", button)); ++button) {
    OnClick(Format("btn_%d", button), [this, button] {
      if (button == 1) OnEngrave();
    });
  }
  OnClick(
      "layout_tip", [] { DescTip::Instance().SetContent(Language::Wing::DescTip::WingKeyinContent); }, true);
  AddEvent(WingData::Instance(), WingData::WING_EQUIP_LV_CHANGE, [this] {
    // The widgets exist only after loading, and a closed page needs no redraw because
    // ShowIndexCallBack rebuilds it. Flush covers the page's own nodes but not the list, so
    // FlushRows follows to renew the rows' red dots.
    if (!IsOpen() || !IsLoaded()) return;
    Flush();
    FlushRows();
  });
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [this](const BagNotice& notice) {
    const auto& ids = WingData::GetWingKeyinConsumeId();
    if (!IsOpen() || !IsLoaded() || !notice.MayAffect([&ids](int id) { return ids.contains(id); })) return;
    Flush();
    FlushRows();
  });
}

void WingKeyinChildView::ShowIndexCallBack(int) {
  // The tab is told by comparing addresses, which relies on ViewDef returning the same object for
  // the same name. Types count from 1, so the god tab's 2 reads ViceSlotList[1] below.
  equip_type_ = GetViewDef() == &ViewDef(kGodTab) ? 2 : 1;
  std::vector<int> worn;
  for (const int sub_slot : WingData::ViceSlotList[equip_type_ - 1]) {
    if (const ItemRef piece = WingData::GetViceEquip(sub_slot); piece && piece->item_id != 0) worn.push_back(sub_slot);
  }
  ui_->equip_list.SetDataList(worn);
  ui_->equip_list.JumpToTop();
  // An empty group leaves no selection; the Flush at the end still runs then, to clear the cells
  // of the tab shown before.
  select_slot_ = worn.empty() ? std::nullopt : std::optional(worn.front());
  if (!worn.empty()) ui_->equip_list.ChangeToIndex(0);
  Flush();
}

void WingKeyinChildView::FlushRows() {
  for (KeyinItemRender* row : ui_->equip_list.GetAllItems()) row->Flush();
}

void WingKeyinChildView::OnFlush(const FlushParams&) {
  // The value -1 stands for no selection and keeps both lookups below from running.
  const int slot = select_slot_.value_or(-1);
  const ItemRef piece = slot >= 0 ? WingData::GetViceEquip(slot) : nullptr;
  const WingEngraveLevel* next = slot >= 0 ? NextRow(slot) : nullptr;
  BaseCell& piece_cell = *ui_->cell_list.at(0);
  BaseCell& material_cell = *ui_->cell_list.at(1);
  BaseCell& next_cell = *ui_->cell_list.at(2);
  if (piece && piece->item_id != 0) {
    piece_cell.SetOpen(true);
    piece_cell.SetData(piece);
    SetRichText("rich_1", ItemData::GetItemNameRich(piece->item_id), 20);
  } else {
    piece_cell.ClearData();
    piece_cell.SetOpen(false);
    SetRichText("rich_1", "", 20);
  }
  std::string title;
  if (next) {
    const Consume* material = next->consume.empty() ? nullptr : &next->consume.front();
    const int id = material ? material->id : 0;
    if (id != 0) {
      material_cell.SetOpen(true);
      material_cell.SetData(ItemDataWrapper{.item_id = id, .num = 1, .is_bind = 0});
      SetRichText("rich_2", ItemData::GetItemNameRich(id), 20);
      const int64_t have = BagData::GetConsumesCount(id, tagAwardType::qatEquipment);
      // A cost without a count needs 0, which shows green and takes the title Text_18. Having
      // exactly enough is green too: 5 of 5 is green, 3 of 5 is red.
      const int64_t need = material->count.value_or(0);
      SetRichText("rich_4",
                  Format(Language::Wing::CountColored, need <= have ? COLORSTR::GREEN : COLORSTR::RED, have, need), 20);
      title = need != 0 ? Language::Wing::Text_4 : Language::Wing::Text_18;
    } else {
      material_cell.ClearData();
      material_cell.SetOpen(false);
      SetRichText("rich_2", "", 20);
      SetRichText("rich_4", "", 20);
      title = Language::Wing::Text_18;
    }
    // The raised piece is made up for display: the same item with its engraving level plus one, so
    // a piece at 3 is previewed at 4.
    ItemDataWrapper raised{.item_id = piece ? piece->item_id : 0, .is_bind = 0};
    raised.keyin_lv = (piece ? piece->keyin_lv : 0) + 1;
    next_cell.SetOpen(true);
    next_cell.SetData(raised);
    SetRichText("rich_5", ItemData::GetItemNameRich(raised.item_id), 20);
  } else {
    for (BaseCell* cell : {&material_cell, &next_cell}) {
      cell->ClearData();
      cell->SetOpen(false);
    }
    for (const char* rich : {"rich_2", "rich_4", "rich_5"}) SetRichText(rich, "", 20);
  }
  for (const char* rich : {"rich_1", "rich_2", "rich_4", "rich_5"}) XUI::RichTextSetCenter(Get<XRichText>(rich));
  SetText("btn_1", title);
  // Without a selection next is null as well, so the slot test keeps an empty page from claiming
  // the top level.
  const bool top = slot >= 0 && !next;
  SetShown("btn_1", !top);
  Get("lbl_top")->setVisible(top);
}

void WingKeyinChildView::OnEngrave() {
  if (!select_slot_) return;
  const WingEngraveLevel* next = NextRow(*select_slot_);
  if (!next || next->consume.empty()) return;
  if (BagData::CheckConsumesCount2(next->consume, true)) WingCtrl::SendWingEquipKeyin(*select_slot_);
}

void WingKeyinChildView::ReleaseCallBack() { ui_->effect.reset(); }

}  // namespace tavo
