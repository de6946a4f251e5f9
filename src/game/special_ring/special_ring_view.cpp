// The special-ring tab of the god-equipment window, and its advance page.
#include "base/format.h"
#include "base/lookup.h"
#include "core/render_unit.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_rich_text.h"
#include "game/bag/bag_data.h"
#include "game/common/color.h"
#include "game/common/remind_manager.h"
#include "game/common/res_path.h"
#include "game/frame/common_ctrl.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "game/special_ring/special_ring_ctrl.h"
#include "game/special_ring/special_ring_strings.h"
#include "game/special_ring/special_ring_views.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "gameui/widgets/accordion.h"
#include "gameui/widgets/fight_power_view.h"
#include "gameui/xui.h"
#include "manager/audio_manager.h"
#include "protocolcommon/protocol/protocol_58_special_ring.h"

namespace tavo {
namespace {

constexpr int kCostCells = 3;
constexpr int kLoopEffect = 2133;

// A header is a ring type; an entry one step of its chain.
struct RingRow {
  int type = 0;
  std::optional<RingUpgradeEntry> entry;
  bool dot = false;
};

// The level must be strictly above RemindLimitAll, and without role data no dot shows.
bool RoleShowsDots() { return RoleData::Find() && RoleData::Instance().GetLevel() > RemindLimitAll; }

// Draws both headers and steps. The two layouts have different nodes, so each part is filled only
// if its node exists.
class SpecialRingItem : public AccordionItemRender<RingRow> {
 public:
  // The dot image is made on the first request to show it; hiding a dot that was never made does
  // nothing. The role's level is checked at each call, so a level gained later shows only after
  // the next FlushRemind.
  void SetDot(bool shown) {
    if (!dot_ && !shown) return;
    if (!dot_) {
      dot_ = XUI::CreateImageView({GetView()->getContentSize().width - 10, GetView()->getContentSize().height - 15},
                                  ResPath::GetMainui("remind_flag"));
      dot_->setScale(0.6f);
      GetView()->addChild(dot_, 20);
    }
    dot_->setVisible(shown && RoleShowsDots());
  }

 private:
  void OnFlush(const RingRow& row) override {
    if (FindNode("ring_name")) {
      SetText("ring_name", SpecialRingData::GetSynthesisCfgNameByType(row.type), COLOR3B::ORANGE);
    }
    if (const auto arrow = FindNode("img_arrow")) arrow->setRotation(IsSelect() ? 90 : 0);
    if (row.entry && FindNode("lbl_title")) {
      const ItemConfig& config = ItemData::GetItemConfig(row.entry->item_id);
      SetRichText("lbl_title", Format("{color;%s;%s}", ItemData::GetItemColorStr(row.entry->item_id), config.name), 20);
      XUI::RichTextSetCenter(Get<XRichText>("lbl_title"));
      // An empty slot gives an empty optional, which equals no item id, so the worn mark stays
      // hidden.
      SetShown("eq_on",
               row.entry->item_id != 0 && SpecialRingData::GetSpecialRingIdBySlot(row.type - 1) == row.entry->item_id);
    }
  }
  // Turns the arrow here as well, since a change of selection need not come with new row data.
  void OnSelectChange(bool) override {
    if (const auto arrow = FindNode("img_arrow")) arrow->setRotation(IsSelect() ? 90 : 0);
  }
  // Only steps get a frame; a header shows its state by the arrow alone.
  NodePtr CreateSelectEffect() override {
    return IsChild() ? RowFrame(ResPath::GetSpecialRing("img_select")) : nullptr;
  }

  std::shared_ptr<XImage> dot_;
};

using RingTree = Accordion<SpecialRingItem>;

}  // namespace

// --- The tab

SpecialRingView::SpecialRingView() : SubView(ViewDef("RexueGodEquip#SpecialRing")) {
  config_tab_ = {{"special_ring_ui_cfg", 5}};
  SetBackRenderTexture(true);
  advanced_ = std::make_unique<SpecialRingAdvancedView>();
  spirit_ = std::make_unique<SpecialRingSpiritView>();
  // The window's second row of tabs shows the two pages.
  btn_info_ = {&ViewDef("RexueGodEquip#SpecialRing#Advanced"), &ViewDef("RexueGodEquip#SpecialRing#Spirit")};
}

SpecialRingView::~SpecialRingView() = default;

void SpecialRingView::TabbarSelectCallBack(ViewNode& page) {
  // Pages are told apart by address, so ViewDef has to return the same node for the same name.
  // Without a worn ring the spirit page is refused before Open is reached.
  if (&page == &ViewDef("RexueGodEquip#SpecialRing#Spirit") && !SpecialRingData::GetIsEquipSpecial()) {
    return SysMsgCtrl::FloatingTopRightText(Language::SpecialRing::WearRingFirst);
  }
  page.Open();
}

// --- The advance page

struct SpecialRingAdvancedView::Ui {
  RingTree list;
  ActBaseCell preview;
  std::vector<std::unique_ptr<ActBaseCell>> costs;
  FightPowerView power;
  std::vector<std::vector<RingUpgradeEntry>> lists;  // by type from 1
};

SpecialRingAdvancedView::SpecialRingAdvancedView() : SubView(ViewDef("RexueGodEquip#SpecialRing#Advanced")) {
  config_tab_ = {{"special_ring_ui_cfg", 1}};
  texture_path_list_ = {"res/xui/special_ring.png"};
}

SpecialRingAdvancedView::~SpecialRingAdvancedView() = default;

void SpecialRingAdvancedView::LoadCallBack() {
  ui_->list.Create(Ph("ph_special_ring_list"),
                   {.tree = Ph("ph_special_ring_item").record, .child = Ph("ph_special_ring_child").record});
  ui_->list.SetIsUseStepCalc(false);
  ui_->list.SetExpandCallBack([this](SpecialRingItem& header) {
    // A header opens on its last step: the one after the worn ring, or the first of an empty slot.
    const int children = header.GetData() ? static_cast<int>(FindAt(ui_->lists, header.GetData()->type - 1)
                                                                 ? ui_->lists[header.GetData()->type - 1].size()
                                                                 : 0)
                                          : 0;
    if (children > 0) {
      // Child indices count from 0 here, so a type with three steps selects child 2, while
      // child_index_ counts from 1 and becomes 3.
      ui_->list.SetSelectChildIndex(children - 1, header.GetIndex(), true);
      // The list scrolls so that the selected step is seen.
      ui_->list.JumpToChild(children - 1, header.GetIndex(), true);
    }
    // FlushRemind treats a header with child rows differently from one without, so the dots are
    // worked out again after expanding.
    FlushRemind();
  });
  ui_->list.SetSelectCallBack([this](SpecialRingItem& child) {
    // Headers carry no entry and are passed over, which keeps the last chosen step.
    if (!child.GetData() || !child.GetData()->entry) return;
    tree_index_ = child.GetData()->type;
    child_index_ = child.GetIndex() + 1;
    // This is a copy, so the choice does not depend on the row or on ui_->lists staying alive. In
    // this class it is the only place that fills select_data_.
    select_data_ = child.GetData()->entry;
    FlushConsume();
  });
  ui_->preview.PlaceAt(Ph("ph_cell_out"));
  ui_->preview.SetCellSpecialBg(ResPath::GetCommon("cell_104"));
  // Cells are made until a number is missing, so the placeholders must run from 1 without a gap.
  // Cell i lands at index i - 1 and belongs to the text con_i.
  for (int i = 1; const Placeholder* spot = FindPh("ph_cell_" + std::to_string(i)); ++i) {
    auto cell = std::make_unique<ActBaseCell>(*spot, 10);
    ui_->costs.push_back(std::move(cell));
  }
  ui_->power.Create(Ph("ph_power"));
  const Placeholder& eff = Ph("ph_eff");
  RenderUnit::CreateEffect(kLoopEffect, eff.parent.get(), {.position = Vec2{eff.x, eff.y - 16}, .zorder = 5});
  OnClick("btn_adv", [this] { OnBtn(); });
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [this](const BagNotice& notice) {
    if (!IsOpen() || !IsLoaded()) return;
    // Only these two item types refresh the page. A bag change alters counts and dots but not the
    // steps, so Flush is enough.
    const bool touches = notice.MayAffect([](int id) {
      const ItemType type = ItemData::GetItemConfig(id).type;
      return type == ItemType::itItemEquivalence || type == ItemType::itSpecialRing;
    });
    if (touches) Flush();
  });
  // A changed slot changes which steps its type offers, so the whole list is rebuilt and not just
  // the costs.
  AddEvent(SpecialRingData::Instance(), SpecialRingData::SLOT_INFO_CHANGE, [this](const SCSpecialRingSlot&) {
    if (IsOpen() && IsLoaded()) FlushAccordionView();
  });
}

void SpecialRingAdvancedView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }
void SpecialRingAdvancedView::CloseCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void SpecialRingAdvancedView::ShowIndexCallBack(int) { FlushAccordionView(); }

// Closing keeps the chosen type, and reopening expands it again; only a release goes back to the
// first type.
void SpecialRingAdvancedView::ReleaseCallBack() {
  tree_index_ = 1;
  child_index_ = 1;
  select_data_.reset();
  can_advanced_ = false;
}

// Rebuilds the list from the current steps and expands the type chosen last. The chosen step
// itself is not kept, because after an advance it may no longer be offered.
void SpecialRingAdvancedView::FlushAccordionView() {
  ui_->lists.clear();
  std::vector<RingTree::Entry> entries;
  // Types must come in ascending order from 1 without gaps: ui_->lists and the list's headers are
  // filled by position here but looked up by type - 1 elsewhere.
  for (auto& [type, steps] : SpecialRingData::Instance().GetSpecialRingList()) {
    RingTree::Entry entry{.row = {.type = type}};
    for (const RingUpgradeEntry& step : steps) entry.child.push_back({.type = type, .entry = step});
    entries.push_back(std::move(entry));
    // The move empties steps, so the rows above have to be copied from it first.
    ui_->lists.push_back(std::move(steps));
  }
  ui_->list.SetData(std::move(entries));
  // Must come before the expanding below, whose selection fills select_data_ anew.
  select_data_.reset();
  const std::vector<RingUpgradeEntry>* remembered = FindAt(ui_->lists, tree_index_ - 1);
  child_index_ = remembered ? static_cast<int>(remembered->size()) : 0;
  if (remembered) ui_->list.SetExpandByIndex(tree_index_ - 1, true);
  // Needed even after expanding: if no step was selected, this clears the old costs and hides the
  // button.
  FlushConsume();
  FlushRemind();
}

void SpecialRingAdvancedView::OnFlush(const FlushParams&) {
  FlushConsume();
  FlushRemind();
  if (const auto button = FindNode<XButton>("btn_adv")) button->setTitleText(Language::SpecialRing::BtnsTitle[0]);
}

// Shows the chosen step's ring, power and costs and decides can_advanced_, on which OnBtn relies.
// Without a chosen step everything is cleared and the advance stays refused.
void SpecialRingAdvancedView::FlushConsume() {
  // All cells are emptied and locked first, so a step with fewer costs leaves nothing behind from
  // the step before.
  for (int i = 0; i < std::ssize(ui_->costs); ++i) {
    ui_->costs[i]->ClearData();
    ui_->costs[i]->SetLockIconVisible(true);
    SetText("con_" + std::to_string(i + 1), "");
  }
  can_advanced_ = false;
  if (!select_data_) {
    ui_->preview.ClearData();
    SetShown("btn_adv", false);
    ui_->power.SetNumber(0);
    return;
  }
  const RingUpgradeEntry& entry = *select_data_;
  const int key = entry.compose_index;
  const std::optional<int> worn = SpecialRingData::GetSpecialRingIdBySlot(entry.compose_type - 1);
  ui_->preview.SetData(ItemDataWrapper{.item_id = entry.item_id, .num = 1, .is_bind = 0});

  // The ring upgraded from comes first, held only when worn in its slot.
  std::vector<Consume> rows;
  if (key > 0) rows.push_back({.type = tagAwardType::qatEquipment, .id = key, .count = 1});
  rows.insert(rows.end(), entry.consumes.begin(), entry.consumes.end());
  // Counts down from all rows. With the previous ring and two materials it starts at 3; if the
  // ring is worn, one material is covered and the other stands at 4 of 5, it ends at 1 and the
  // advance is refused.
  int unmet = static_cast<int>(rows.size());
  for (int p = 0; p < std::ssize(rows); ++p) {
    const Consume& cost = rows[p];
    // The ring row asks the slot and not the bag: a copy lying in the bag counts as 0.
    const int64_t held = key > 0 && p == 0 ? (worn == key ? 1 : 0) : BagData::GetConsumesCount(cost);
    const int64_t needed = cost.count.value_or(0);
    // A cost without a count is never covered, although needed then reads 0.
    const bool covered = cost.count.has_value() && held >= needed;
    // Only an item row in one of the three cells shows, and only what shows can be met: a cost the player cannot
    // see here (a fourth row, a currency) keeps the advance refused.
    if (cost.IsItem() && p < std::ssize(ui_->costs)) {
      ui_->costs[p]->SetData(ItemDataWrapper{.item_id = cost.id, .num = 1, .is_bind = 1});
      ui_->costs[p]->SetLockIconVisible(false);
      SetText("con_" + std::to_string(p + 1), Format("(%d/%d)", held, needed), covered ? COLOR3B::GREEN : COLOR3B::RED);
      if (covered) --unmet;
    }
  }
  can_advanced_ = unmet == 0;
  // With an empty slot the button also shows for a later step. The ring row then keeps
  // can_advanced_ false, and OnBtn can tell the player to wear the previous ring.
  SetShown("btn_adv", !worn || *worn == key);
  ui_->power.SetNumber(SpecialRingData::GetSpecialRingPower(entry.item_id));
}

void SpecialRingAdvancedView::FlushRemind() {
  for (int tree = 0; tree < std::ssize(ui_->lists); ++tree) {
    SpecialRingItem* header = ui_->list.GetTreeNodeByTreeIndex(tree);
    if (!header) continue;
    const std::vector<RingUpgradeEntry>& steps = ui_->lists[tree];
    const std::vector<SpecialRingItem*> children = ui_->list.GetChildrenList(tree);
    // Without child rows there is no step to mark, so the header carries the dot for its whole
    // type. The lookup takes the type, hence tree + 1.
    if (children.empty()) {
      header->SetDot(SpecialRingData::GetRemindBySType(tree + 1));
      continue;
    }
    for (SpecialRingItem* child : children) {
      const auto& row = child->GetData();
      child->SetDot(row && row->entry && SpecialRingData::EntryCounts(*row->entry, static_cast<int>(steps.size())));
    }
    // With several steps the dots sit on the children alone. The size test also guards front()
    // against an empty list. These consumes leave out the ring upgraded from, which FlushConsume
    // adds as its own row.
    header->SetDot(steps.size() == 1 && BagData::CheckConsumesCount(steps.front().consumes));
  }
}

void SpecialRingAdvancedView::OnBtn() {
  if (!select_data_) return;
  const int type = select_data_->compose_type;
  // Sends the slot and the type: type 3 goes out as 2 and 3. Nothing changes here until
  // SLOT_INFO_CHANGE rebuilds the list.
  if (can_advanced_) return SpecialRingCtrl::SendSpecialRingUpgradeReq(type - 1, type);
  // These costs do not include the previous ring, so if they are all covered, the message about
  // wearing that ring fits.
  if (BagData::CheckConsumesCount2(select_data_->consumes)) {
    SysMsgCtrl::FloatingTopRightText(Language::SpecialRing::FloatingText[10]);
  }
}

}  // namespace tavo
