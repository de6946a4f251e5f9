// The luxury compose page: the eleven slots, the worn piece, the material and its count, the currency and the piece
// it becomes, the upgrade through the compose request and the better piece of the bag put on at a tap.
#include "base/format.h"
#include "engine/widgets/widget.h"
#include "engine/widgets/x_rich_text.h"
#include "engine/widgets/x_text.h"
#include "game/bag/bag_data.h"
#include "game/common/color.h"
#include "game/common/common_strings.h"
#include "game/equip/equip_ctrl.h"
#include "game/equip/equip_data.h"
#include "game/frame/common_ctrl.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/luxury_equip/luxury_equip_strings.h"
#include "game/luxury_equip/luxury_equip_view.h"
#include "game/rexue_god_equip/rexue_god_equip_ctrl.h"
#include "game/rexue_god_equip/rexue_god_equip_data.h"
#include "game/role/role_data.h"
#include "game/widgets/top_level_text.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

constexpr int kComposeType = 3;
constexpr int kSuitType = 21;
constexpr int kTextSize = 20;

}  // namespace

// The order in cell_list is fixed by ShowSlot: 0 the worn piece, 1 the material, 2 the product.
// equip_list follows EquipPos.
struct LuxuryEquipComposeChildView::Ui {
  std::vector<std::unique_ptr<LuxuryEquipCell>> equip_list;
  std::vector<std::unique_ptr<BaseCell>> cell_list;
};

LuxuryEquipComposeChildView::LuxuryEquipComposeChildView()
    : SubView(ViewDef("CrossBoss#LuxuryEquipCompose#LuxuryEquipComposeChild")) {
  config_tab_ = {{"luxury_equip_ui_cfg", 2}};
  texture_path_list_ = {"res/xui/rexue.png"};
}

void LuxuryEquipComposeChildView::LoadCallBack() {
  const auto layout = Get("layout_compose");
  int position = 0;
  for (const LuxuryEquipPos& pos : LuxuryEquipUpgradeData::EquipPos) {
    // Positions count from 1 to match the placeholders, so the cell for position 3 sits at
    // equip_list[2]. TapSlot relies on this offset.
    const Placeholder& spot = Ph("ph_" + std::to_string(++position));
    auto cell = std::make_unique<LuxuryEquipCell>(spot);
    cell->SetData(pos);
    cell->SetIndex(position);
    layout->addChild(cell->GetView(), 10);
    cell->PlaceAt(spot);
    // The position is copied into the handler; by reference, it would refer to a counter that goes
    // on rising and ends with this method.
    cell->AddClickEventListener([this, position] { TapSlot(position); });
    AddName("slot_" + std::to_string(pos.equip_slot), cell->GetView());
    ui_->equip_list.push_back(std::move(cell));
  }
  // The layout decides how many cells exist, and the first missing number ends the loop: with
  // ph_cell_1, 2 and 4, two are made.
  for (int n = 1; FindPh("ph_cell_" + std::to_string(n)); ++n) {
    auto cell = std::make_unique<BaseCell>(Ph("ph_cell_" + std::to_string(n)), 20);
    ui_->cell_list.push_back(std::move(cell));
  }
  for (const char* rich : {"rich_1", "rich_2", "rich_4", "rich_5", "rich_consume"}) {
    XUI::RichTextSetCenter(Get<XRichText>(rich));
  }
  TopLevelText(*this, "btn_1", "lbl_top");
  OnClick("btn_1", [this] { Upgrade(); });
  OnClick("btn_2", [] { ReXueGodEquipCtrl::OpenRexueSteelGrainSuit(kSuitType); });

  // Flush renews the details and red dots, while the slot cells redraw their own contents only
  // through FlushCells. A closed page skips both.
  const auto redraw = [this] {
    if (!IsOpen() || !IsLoaded()) return;
    Flush();
    FlushCells();
  };
  AddEvent(RoleData::Instance(), RoleData::ROLE_ATTR_CHANGE, [redraw](const AttrChange& change) {
    if (change.key == OBJ_ATTR::ACTOR_COIN || change.key == OBJ_ATTR::ACTOR_GOLD ||
        change.key == OBJ_ATTR::ACTOR_BIND_GOLD) {
      redraw();
    }
  });
  AddEvent(EquipData::Instance(), EquipData::CHANGE_ONE_EQUIP, [this, redraw] {
    // An equipment change ends the wait begun by Upgrade or TapSlot. This comes before redraw,
    // whose open test would otherwise keep the button off on a closed page.
    Get<Widget>("btn_1")->setEnabled(true);
    redraw();
  });
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [redraw](const BagNotice& notice) {
    // Only bag changes that may touch an upgrade material cause a redraw, so other loot costs
    // nothing here.
    const auto& ids = LuxuryEquipUpgradeData::Instance().GetUpgradeConsumeId();
    if (notice.MayAffect([&ids](int id) { return ids.contains(id); })) redraw();
  });
}

void LuxuryEquipComposeChildView::ShowIndexCallBack(int) {
  CommonCtrl::Instance().ShowPower(*this, false);
  // Also brings back a button still off from a request made during an earlier showing.
  Get<Widget>("btn_1")->setEnabled(true);
  // The slot and the index must name the same entry: the first of EquipPos is position 1.
  select_slot_ = LuxuryEquipUpgradeData::EquipPos[0].equip_slot;
  select_index_ = 1;
  for (const auto& cell : ui_->equip_list) cell->SetSelect(cell->GetIndex() == select_index_);
  Flush();
}

void LuxuryEquipComposeChildView::OnFlush(const FlushParams&) {
  ShowSlot();
  for (const auto& cell : ui_->equip_list) {
    const int slot = cell->GetData()->equip_slot;
    const ItemRef worn = EquipData::Instance().GetEquipDataBySolt(slot);
    // An empty slot is looked up with item id 0. ShowSlot, FlushButton and Upgrade use the same
    // lookup, and they have to agree for the dot, the details and the button to describe one
    // upgrade.
    const EquipComposeRow* row = LuxuryEquipUpgradeData::GetUpgradeCfg(slot, worn ? worn->item_id : 0);
    XUI::UpdateReimd(cell->GetView(), row && BagData::CheckConsumesCount(row->consume));
  }
  FlushButton();
}

void LuxuryEquipComposeChildView::FlushCells() {
  for (const auto& cell : ui_->equip_list) cell->Flush();
}

// Fills in the chosen slot from the worn piece and its upgrade row. Each of the three cells may be
// absent from the layout, and its texts are set all the same.
void LuxuryEquipComposeChildView::ShowSlot() {
  const ItemRef worn = EquipData::Instance().GetEquipDataBySolt(select_slot_);
  BaseCell* const worn_cell = ui_->cell_list.empty() ? nullptr : ui_->cell_list[0].get();
  if (worn_cell) {
    worn_cell->SetOpen(worn != nullptr);
    worn_cell->SetData(worn);
  }
  SetRichText("rich_1", worn ? ItemData::GetItemNameRich(worn->item_id) : "", kTextSize);
  const EquipComposeRow* row = LuxuryEquipUpgradeData::GetUpgradeCfg(select_slot_, worn ? worn->item_id : 0);
  BaseCell* const material = ui_->cell_list.size() > 1 ? ui_->cell_list[1].get() : nullptr;
  BaseCell* const product = ui_->cell_list.size() > 2 ? ui_->cell_list[2].get() : nullptr;
  // With no upgrade to offer, everything but the worn piece is cleared, or the details of the slot
  // chosen before would remain.
  if (!row) {
    if (material) material->SetData(std::nullopt);
    if (product) product->SetData(std::nullopt);
    for (const char* rich : {"rich_2", "rich_4", "rich_5", "rich_consume"}) SetRichText(rich, "");
    return;
  }
  // A row without costs is shown as item 0 with a need of 0.
  const Consume first = row->consume.empty() ? Consume{.id = 0, .count = 0} : row->consume.front();
  if (material) material->SetItem(first.id);
  SetRichText("rich_2", ItemData::GetItemNameRich(first.id), kTextSize);
  const int64_t have = BagData::GetConsumesCount(first.id);
  const int64_t need = first.count.value_or(0);
  // Having 7 of 5 is green and 4 of 5 is red. A need of 0 is red too, in line with Upgrade, which
  // sends nothing for an empty cost list.
  const char* color = need != 0 && need <= have ? COLORSTR::GREEN : COLORSTR::RED;
  SetRichText("rich_4", Format(Language::LuxuryEquip::Count, color, have, need), kTextSize);
  // The same row can make a different piece for each sex.
  const int made = row->Product(RoleData::Instance().GetSex());
  if (product) product->SetItem(made);
  SetRichText("rich_5", ItemData::GetItemNameRich(made), kTextSize);
  std::string currency;
  // Only the second cost is shown here, and only when it is not an item. The size test also keeps
  // the subspan within the list.
  if (row->consume.size() > 1 && !row->consume[1].IsItem()) {
    const ConsumeLines lines = BagData::GetConsumeRichText(std::span(row->consume).subspan(1, 1));
    if (!lines.currencies.empty()) currency = lines.currencies.front();
  }
  SetRichText("rich_consume", currency, kTextSize);
}

void LuxuryEquipComposeChildView::FlushButton() {
  const ItemRef worn = EquipData::Instance().GetEquipDataBySolt(select_slot_);
  const bool has_row = LuxuryEquipUpgradeData::GetUpgradeCfg(select_slot_, worn ? worn->item_id : 0) != nullptr;
  SetShown("btn_1", has_row);
  // An empty slot without a row, a gated row and the end of a chain all read as the top.
  SetShown("lbl_top", !has_row);
}

// Looks the row up again at the tap, so the check uses the piece worn now and not the one last
// drawn.
void LuxuryEquipComposeChildView::Upgrade() {
  const ItemRef worn = EquipData::Instance().GetEquipDataBySolt(select_slot_);
  const EquipComposeRow* row = LuxuryEquipUpgradeData::GetUpgradeCfg(select_slot_, worn ? worn->item_id : 0);
  if (!row || row->consume.empty() || !BagData::CheckConsumesCount2(row->consume, true)) return;
  // Switched off before sending, so that a second tap cannot repeat the request until
  // CHANGE_ONE_EQUIP or a new showing enables it.
  Get<Widget>("btn_1")->setEnabled(false);
  ReXueGodEquipCtrl::ReqComspoeEquip(kComposeType, select_slot_);
}

// One tap does two things: it puts on a better piece if the bag has one, and it chooses the slot.
// A position outside 1 to the number of cells is ignored.
void LuxuryEquipComposeChildView::TapSlot(int display_position) {
  const auto* cell = display_position >= 1 && display_position <= std::ssize(ui_->equip_list)
                         ? ui_->equip_list[display_position - 1].get()
                         : nullptr;
  if (!cell) return;
  const int slot = cell->GetData()->equip_slot;
  if (const ItemRef better = ReXueGodEquipData::SetReXueCanBestData(slot)) {
    // The worn piece is about to change, and an upgrade sent meanwhile would rest on the old one.
    Get<Widget>("btn_1")->setEnabled(false);
    EquipCtrl::SendFitOutEquip(better->series, EquipData::GetEquipHandPos(slot));
  }
  if (display_position != select_index_) {
    for (const auto& each : ui_->equip_list) each->SetSelect(each->GetIndex() == display_position);
  }
  // Tapping the slot already chosen needs no flush; if a piece was put on, the equipment event
  // redraws the page.
  if (slot != select_slot_) {
    select_slot_ = slot;
    select_index_ = display_position;
    Flush();
  }
}

void LuxuryEquipComposeChildView::CloseCallBack() {
  for (const auto& cell : ui_->equip_list) cell->SetSelect(false);
  // Positions start at 1, so an index of 0 means that none is chosen. ShowIndexCallBack picks the
  // first slot again.
  select_slot_ = 0;
  select_index_ = 0;
}

}  // namespace tavo
