/*
 * Builds the prize cells of a pointer wheel at numbered placeholders, each with a name and, if
 * asked for, a stamp, and lands the pointer on a given angle. Create makes the slots that Fill,
 * SetStamp and the getters then work on; SetPointer gives the wheel the pointer that LandOn turns.
 * Callers count slots from 1, while cells_ counts from 0.
 */
#include "game/activity_brilliant/draw/pointer_wheel_kit.h"

#include "engine/widgets/x_image.h"
#include "engine/widgets/x_text.h"
#include "game/activity_brilliant/draw/act_turnble_base_view.h"
#include "game/common/color.h"
#include "game/common/res_path.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

constexpr float kCellScale = 0.8f;
constexpr Vec2 kPivot{0.5f, 11.0f / 30.0f};
// The pointer turns under the prizes, so that its tip never hides the name of the prize it points at.
constexpr int kPointerZ = 4;
constexpr int kCellZ = 5;
constexpr int kNameZ = 10;

}  // namespace

struct PointerWheelKit::Slot {
  std::unique_ptr<ActBaseCell> cell;
  std::shared_ptr<XText> name;
  // Null when Create was called without stamps, so it is checked before each use.
  std::shared_ptr<XImage> stamp;
};

PointerWheelKit::PointerWheelKit() = default;
PointerWheelKit::~PointerWheelKit() = default;

void PointerWheelKit::Create(const UiNodes& nodes, const NodePtr& parent, std::string_view prefix, int count,
                             bool stamps, std::string first_name) {
  // Cleared before the parent is checked: without a parent the kit is left with no slots.
  cells_.clear();
  if (!parent) return;
  for (int slot = 1; slot <= count; ++slot) {
    const Placeholder* spot = nodes.FindPh(std::string(prefix) + std::to_string(slot));
    // The other methods take slot k from cells_[k − 1], which relies on placeholders numbered from
    // 1 without a gap.
    if (!spot) continue;
    auto entry = std::make_unique<Slot>();
    entry->cell = std::make_unique<ActBaseCell>();
    entry->cell->SetCellBgVis(false);
    entry->cell->SetIndex(slot);
    const NodePtr view = entry->cell->GetView();
    view->setScale(kCellScale);
    view->setAnchorPoint(0, 0);
    view->setPosition(spot->Position());
    parent->addChild(view, kCellZ);
    // Shows first_name until Fill finds an item for the slot.
    entry->name = XUI::CreateText(spot->Position() + Vec2{35, -15}, {120, 24}, TextHAlignment::Center, first_name, 18,
                                  COLOR3B::YELLOW);
    // It reads over the wheel's rim and over the pointer's tip alike.
    entry->name->enableOutline();
    parent->addChild(entry->name, kNameZ);
    if (stamps) {
      entry->stamp = XUI::CreateImageView(spot->Position() + Vec2{35, 25}, ResPath::GetCommon("stamp_17"));
      entry->stamp->setVisible(false);
      parent->addChild(entry->stamp, kNameZ);
    }
    cells_.push_back(std::move(entry));
  }
}

void PointerWheelKit::Fill(const Value& list, std::string_view awards) {
  for (size_t i = 0; i < cells_.size(); ++i) {
    const Value& entry = list[i];
    // With an empty key the list's entry is itself the award; otherwise the award is looked up in
    // the entry under that key.
    const Value& award = awards.empty() ? entry : entry[awards];
    Slot& slot = *cells_[i];
    if (!award.IsTable()) {
      // Empties the cell only; the name keeps its text.
      slot.cell->SetData(std::nullopt);
      continue;
    }
    const std::optional<ItemDataWrapper> item = WheelSlotItem(award);
    if (!item) continue;  // a type without an item of its own leaves the slot as it was
    slot.cell->SetData(*item);
    slot.name->setString(ItemData::GetItemName(item->item_id));
  }
}

void PointerWheelKit::SetStamp(int slot, bool won) {
  // A slot out of range or a wheel without stamps is passed over silently.
  if (slot >= 1 && slot <= Count() && cells_[static_cast<size_t>(slot - 1)]->stamp) {
    cells_[static_cast<size_t>(slot - 1)]->stamp->setVisible(won);
  }
}

std::string PointerWheelKit::NameOf(int slot) const {
  return slot >= 1 && slot <= Count() ? cells_[static_cast<size_t>(slot - 1)]->name->getString() : std::string();
}

bool PointerWheelKit::StampShown(int slot) const {
  if (slot < 1 || slot > Count()) return false;
  const auto& stamp = cells_[static_cast<size_t>(slot - 1)]->stamp;
  return stamp && stamp->isVisible();
}

void PointerWheelKit::SetPointer(const NodePtr& pointer) {
  if (!pointer) return;
  // Moves the position along with the anchor so that the picture stays put: from an anchor of 0.5
  // and a height of 300, y changes by (11/30 − 0.5) × 300 = −40. A second call finds the anchor
  // already at kPivot and shifts nothing.
  const Size size = pointer->getContentSize();
  const Vec2 anchor = pointer->getAnchorPoint();
  pointer->setAnchorPoint(kPivot);
  pointer->setLocalZOrder(kPointerZ);
  pointer->setPosition(pointer->getPosition() +
                       Vec2{(kPivot.x - anchor.x) * size.width, (kPivot.y - anchor.y) * size.height});
  wheel_.SetPointer(pointer);
}

void PointerWheelKit::LandOn(double degrees, std::function<void()> on_end) {
  // Ends a turn still running before the new one starts; degrees is the angle to rest at, not a
  // way to add.
  wheel_.Stop();
  wheel_.TurnTo(degrees, kLandSeconds, kLandTurns, std::move(on_end));
}

}  // namespace tavo
