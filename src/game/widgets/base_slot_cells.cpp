/*
 * Fills and refreshes the equipment cells of a growth page. Create places one cell for each
 * kBaseEquipCells entry and stores the `worn` callback; Flush, SetDots and the taps ask that
 * callback afresh, so what is worn is not remembered here. Create has to come before Flush, which
 * indexes the cells directly.
 */
#include "game/widgets/base_slot_cells.h"

#include "base/format.h"
#include "config/equip_growth_cfg.h"
#include "game/common/color.h"
#include "game/common/res_path.h"
#include "game/item/base_cell.h"
#include "gameui/ui_nodes.h"
#include "gameui/xui.h"

namespace tavo {

// Defined here, where BaseCell is complete, since a unique_ptr cannot destroy its cell through the
// header's forward declaration.
BaseSlotCells::BaseSlotCells() = default;
BaseSlotCells::~BaseSlotCells() = default;

void BaseSlotCells::Create(const UiNodes& page, Worn worn, std::function<void(int slot)> on_select) {
  worn_ = std::move(worn);
  cells_.clear();
  cells_.resize(kGrowthSlots);
  for (const BaseEquipCell& entry : kBaseEquipCells) {
    auto cell = std::make_unique<BaseCell>();
    cell->PlaceAt(page.Ph(Format("ph_cell_%d", entry.cell_pos)));
    cell->SetIsShowTips(false);
    // Whether a piece is worn is asked at the tap, not now. The callback holds `this`, so the
    // object must stay at its address while the cells live.
    cell->SetClickCallBack([this, on_select, slot = entry.equip_slot] {
      if (worn_(slot)) on_select(slot);
    });
    cells_[entry.equip_slot] = std::move(cell);
  }
}

void BaseSlotCells::Flush(int selected, const LevelText& text) {
  for (const BaseEquipCell& entry : kBaseEquipCells) {
    BaseCell& cell = *cells_[entry.equip_slot];
    const ItemRef worn = worn_(entry.equip_slot);
    cell.SetData(worn);
    cell.SetBindIconVisible(false);
    cell.SetCellBg(ResPath::GetCommon("cell_100"));
    cell.SetCellSpecialBg(worn ? "" : ResPath::GetEquipBg(entry.cell_img));
    const auto level = text(entry.equip_slot);
    cell.SetRightTopNumText2(level ? level->first : "", level ? level->second : COLOR3B::WHITE);
    cell.SetSelect(worn && entry.equip_slot == selected);
  }
}

void BaseSlotCells::Select(int selected) {
  // Marks by slot number alone, without asking whether a piece is worn there as Flush does.
  for (int slot = 0; slot < std::ssize(cells_); ++slot) cells_[slot]->SetSelect(slot == selected);
}

void BaseSlotCells::SetDots(const std::function<bool(int slot)>& dot, std::optional<Vec2> at) {
  for (int slot = 0; slot < std::ssize(cells_); ++slot) {
    // An empty slot never gets a dot, and `dot` is not called for it.
    const bool shown = worn_(slot) && dot(slot);
    at ? cells_[slot]->SetRemind(shown, false, *at) : cells_[slot]->SetRemind(shown);
  }
}

std::string FirstItemCostLine(const std::vector<Consume>& cost) {
  if (cost.empty()) return "";
  const ConsumeLines lines = BagData::GetConsumeRichText(cost);
  return lines.items.empty() ? "" : lines.items.front();
}

void ShowTopPicture(const UiNodes& page, std::shared_ptr<Node>& image, bool shown) {
  if (!image) {
    const Placeholder& spot = page.Ph("img_max_lv");
    image = XUI::CreateImageView(spot.Position(), ResPath::GetEquipment("img_1"));
    spot.parent.get()->addChild(image, 30);
  }
  image->setVisible(shown);
}

}  // namespace tavo
