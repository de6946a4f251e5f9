// Another player's guard god equipment: one guard type a page, its slots on the type's painting.
#include "base/format.h"
#include "config/guard_equip_cfg.h"
#include "core/render_unit.h"
#include "game/browse/browse_data.h"
#include "game/browse/browse_views.h"
#include "game/common/res_path.h"
#include "game/guard_equip/guard_equip_data.h"
#include "game/item/item_data.h"
#include "game/tip/tip_ctrl.h"
#include "gameui/widgets/base_grid.h"
#include "gameui/widgets/number_bar.h"
#include "gameui/xui.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

// Gives 0 both when the config is not found and when it carries no max_slot; the page below then
// builds no slot cells at all.
int MaxSlot() {
  const auto config = FindConfig(GuardGodEquipConfig);
  return config && config->max_slot ? *config->max_slot : 0;
}

// The middle of the order's digits, and of its word beside them.
constexpr float kOrderY = 38;

// One cell's data. A null item stands for an empty slot, which is still drawn, with its name and
// an order of 0.
struct GuardSlotRow {
  int type = 1;  // the guard type, from 1
  int slot = 1;  // from 1
  ItemRef item;
};

class SlotItemBrowse : public Render<GuardSlotRow> {
 public:
  SlotItemBrowse() {
    SetContentSize({90, 110});
    bg_ = GetView()->addChild(XUI::CreateImageView({45, 62}, ResPath::GetCommon("cell_110")));
    icon_ = GetView()->addChild(XUI::CreateImageView({45, 62}));
    // The order ("N 阶") lies along the bottom of the cell, inside its frame, as a count does on an item.
    order_.Create({16, 25}, {40, 30}, ResPath::GetCommon("num_2_"));
    order_.SetGravity(NumberBarGravity::Center);
    order_.SetSpace(-8);
    order_.GetView()->setName("order_num");
    GetView()->addChild(order_.GetView());
    order_img_ = GetView()->addChild(XUI::CreateImageView({0, kOrderY}, ResPath::GetGuardEquip("img_order")));
    order_img_->setName("img_order");
    name_ = GetView()->addChild(XUI::CreateText({45, 112}, {90, 22}, TextHAlignment::Center, "", 16));
    AddClickEventListener([this] { SlotCallback(); });
  }

 private:
  void OnFlush(const GuardSlotRow& row) override {
    // Order 0 covers two cases, an empty slot and an item whose quality is 0; both grey the number
    // and the word beside it.
    const int order = row.item ? row.item->quality : 0;
    // The number goes in before the word is placed further down, since that place is measured from
    // the right edge of the digits drawn. With digits ending at 50 and a word 30 wide, the word's
    // middle lands at 50 + 2 + 15 = 67.
    order_.SetNumber(order);
    order_.SetGrey(order == 0);
    bg_->setGrey(order == 0 || row.item != nullptr);
    order_img_->setGrey(order == 0);
    icon_->setVisible(row.item != nullptr);
    if (row.item) {
      icon_->loadTexture(ResPath::GetItem(ItemData::GetItemConfig(row.item->item_id).icon));
      icon_->setScale(0.85f);
    }
    // 2 px right of the number's digits.
    order_img_->setPosition({order_.GetDrawnRight() + 2 + order_img_->getContentSize().width / 2, kOrderY});
    // Slot names lie in one run over all types, counted from 0, while type and slot count from 1.
    // With 8 slots a type, slot 3 of type 2 reads name (2 - 1) * 8 + 3 - 1 = 10.
    const int per_type = BrowseData::GetGuardMaxSlot();
    name_->setString(GuardEquipData::SlotName((row.type - 1) * per_type + row.slot - 1));
  }

  void SlotCallback() {
    // The first test covers a cell that has no data yet, the second an empty slot; a tap on either
    // opens nothing.
    if (GetData() && GetData()->item) TipCtrl::OpenItem(*GetData()->item);
  }

  NodePtr CreateSelectEffect() override { return nullptr; }

  NumberBar order_;
  std::shared_ptr<XImage> bg_, icon_, order_img_;
  std::shared_ptr<XText> name_;
};

struct GuardPageRow {
  int type = 1;
  // Keyed by slot, from 1; a slot without an entry is empty.
  BrowseData::GuardPage positions;
};

// A whole page for one guard type. The first flush builds the painting, the type's name, the
// effect and the cells from the row's type; later flushes only hand new items to the cells, so a
// render has to stay with the type it began with.
class GuardEquipItemBrowse : public Render<GuardPageRow> {
 public:
  GuardEquipItemBrowse() { SetContentSize({600, 500}); }

 private:
  void OnFlush(const GuardPageRow& row) override {
    if (!painting_) {
      painting_ = GetView()->addChild(
          XUI::CreateImageView({300, 250}, ResPath::GetBigPainting(Format("guard_equip_bg_%d", row.type), true)));
      GetView()->addChild(
          XUI::CreateImageView({300, 470}, ResPath::GetGuardEquip(Format("guard_equip_type_%d", row.type))), 5);
      const auto config = FindConfig(GuardGodEquipConfig);
      // The list holds type 1 at index 0. A type past its end, or no config, gives 0, which means
      // no effect.
      const int effect = config && row.type <= std::ssize(config->effect_id) ? config->effect_id[row.type - 1] : 0;
      constexpr Vec2 kEffectPositions[] = {{300, 260}, {300, 240}, {300, 280}, {300, 250}};
      const Vec2 at = row.type >= 1 && row.type <= 4 ? kEffectPositions[row.type - 1] : Vec2{300, 250};
      if (effect > 0) RenderUnit::CreateEffect(effect, GetView(), {.position = at, .zorder = 3, .frame_time = 0.17f});
      const auto& places = GuardEquipData::Arrangement(row.type);
      // Bounded by both the config and the arrangement, so places[slot - 1] stays in range: 10
      // slots with 8 places make 8 cells.
      for (int slot = 1; slot <= std::min<int>(MaxSlot(), places.size()); ++slot) {
        auto& render = slots_.emplace_back(std::make_unique<SlotItemBrowse>());
        render->SetIndex(slot - 1);
        // Below the type's name, which tops the painting.
        const Vec2 place = places[slot - 1];
        // Heights shrink towards y = 60 by 0.85, and half the cell's 90 by 110 is taken off to
        // centre it on its place. A place at {100, 460} becomes {100, 400}, and the cell goes to
        // {55, 345}.
        render->SetPosition(Vec2{place.x, 60 + (place.y - 60) * 0.85f} - Vec2{45, 55});
        GetView()->addChild(render->GetView(), 10);
      }
    }
    // Every cell is set on each flush, with null where the page has no entry, so no item from an
    // earlier row stays behind.
    for (int slot = 1; slot <= std::ssize(slots_); ++slot) {
      const auto found = row.positions.find(slot);
      slots_[slot - 1]->SetData(GuardSlotRow{row.type, slot, found == row.positions.end() ? nullptr : found->second});
    }
  }

  NodePtr CreateSelectEffect() override { return nullptr; }

  std::shared_ptr<XImage> painting_;
  std::vector<std::unique_ptr<SlotItemBrowse>> slots_;
};

}  // namespace

struct BrowseGuardEquipView::Ui {
  BaseGrid<GuardEquipItemBrowse> grid;
  // Counts from 1, while the grid's pages count from 0; each call between the two shifts by one.
  int page_index = 1;
};

BrowseGuardEquipView::BrowseGuardEquipView() : SubView(ViewDef("Browse#GuardEquip")) {
  // Record 4 is the window's frame, close button and tab bar, which the window itself loads: built again here, it
  // would put a second frame inside the page. The page's list and arrows are a record of their own.
  config_tab_ = {{"browse_ui_cfg", 5}};
  texture_path_list_ = {ResPath::GetGuardEquip.Atlas()};
}

void BrowseGuardEquipView::LoadCallBack() {
  ui_->grid.Create(Ph("ph_guard_equip_list"),
                   {.cell_count = BrowseData::kGuardPages, .col = 1, .row = 1, .fill_all_pages = true});
  std::vector<GuardPageRow> pages;
  for (int page = 0; page < BrowseData::kGuardPages; ++page) {
    // The data is indexed from 0 and the row's type from 1, so page 0 carries type 1.
    pages.push_back({page + 1, BrowseData::Instance().GetShouHuData()[page]});
  }
  ui_->grid.SetDataList(pages);
  ui_->grid.SetPageChangeCallBack([this](int page, int) { ui_->page_index = page + 1; });
  ui_->page_index = 1;
  OnClick("btn_left", [this] { MoveLeft(); });
  OnClick("btn_right", [this] { MoveRight(); });
  SetArrows();
}

void BrowseGuardEquipView::SetArrows() {
  SetShown("btn_left", ui_->page_index > 1);
  SetShown("btn_right", ui_->page_index < BrowseData::kGuardPages);
}

void BrowseGuardEquipView::MoveLeft() {
  // The index drops first and is then turned into the grid's count: from page 3 it becomes 2, and
  // the grid goes to its page 1. On the first page nothing moves.
  if (ui_->page_index > 1) ui_->grid.ChangeToPage(--ui_->page_index - 1);
  SetArrows();
}

void BrowseGuardEquipView::MoveRight() {
  // From page 2 the index becomes 3 and the grid goes to its page 2. The test keeps the index from
  // passing the last page.
  if (ui_->page_index < BrowseData::kGuardPages) ui_->grid.ChangeToPage(++ui_->page_index - 1);
  SetArrows();
}

}  // namespace tavo
