/*
 * Shows one step of an equipment composition on a page: its costs, its product, the button and a
 * line on what the step needs. Create binds the panel to the page's placeholders, and each Show
 * rebuilds the costs through ComposeCosts, fills the cells and sets the button from the role's
 * state. CanCompose answers from the costs of the last Show, so Show must run again after the bag
 * changes.
 */
#include "game/widgets/compose_panel.h"

#include "base/format.h"
#include "engine/widgets/x_button.h"
#include "game/bag/bag_data.h"
#include "game/common/color.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/widgets/widgets_strings.h"

namespace tavo {

std::vector<ComposeCost> ComposeCosts(const ItemDataWrapper* worn, const EquipComposeRow* row, bool worn_first) {
  std::vector<ComposeCost> costs;
  // The worn piece goes in as a cost already met, 1 of 1, and is marked so that CanCompose can
  // tell it from the materials.
  if (worn_first && worn && worn->item_id != 0) {
    costs.push_back({.item = *worn, .state = {.held = 1, .needed = 1}, .worn = true});
  }
  if (!row) return costs;
  for (const Consume& cost : row->consume) {
    std::optional<ItemDataWrapper> item = ItemData::InitItemDataByCfg(cost);
    if (!item) continue;  // for the other sex or profession
    costs.push_back({.item = std::move(*item), .state = CheckCost(cost)});
  }
  return costs;
}

std::optional<ItemDataWrapper> ComposeProduct(const ItemDataWrapper* worn, const EquipComposeRow* row,
                                              int64_t role_sex) {
  const int product = row ? row->Product(role_sex) : 0;
  if (worn && worn->item_id != 0) {
    // The worn piece is copied and only its id changes, so the preview carries over its other
    // fields. When there is no product, the piece itself is shown.
    ItemDataWrapper shown = *worn;
    if (product != 0) shown.item_id = product;
    return shown;
  }
  if (product == 0) return std::nullopt;
  return ItemDataWrapper{.item_id = product, .num = 1};
}

ComposePanel::ComposePanel() = default;
ComposePanel::~ComposePanel() = default;

void ComposePanel::Create(const UiNodes& page, std::function<void()> on_compose, ComposePanelNames names,
                          bool worn_first) {
  // Only the address is kept, so the page must outlive the panel's use of it.
  page_ = &page;
  names_ = std::move(names);
  worn_first_ = worn_first;
  cells_.clear();
  // Cells are numbered from 1 and the search ends at the first number the page lacks, so cells
  // after a gap are not found. A cost_cells of 0 sets no limit.
  for (int i = 1; const Placeholder* spot = page.FindPh(names_.cost_cell + std::to_string(i)); ++i) {
    if (names_.cost_cells > 0 && i > names_.cost_cells) break;
    cells_.push_back(std::make_unique<ActBaseCell>(*spot, 99));
  }
  if (const Placeholder* spot = page.FindPh(names_.product)) product_ = std::make_unique<ActBaseCell>(*spot, 99);
  page.OnClick(names_.button, std::move(on_compose));
}

void ComposePanel::Show(const ItemDataWrapper* worn, const EquipComposeRow* row) {
  if (!page_) return;
  has_row_ = row != nullptr;
  const bool worn_piece = worn && worn->item_id != 0;
  costs_ = ComposeCosts(worn, row, worn_first_);
  if (!has_row_) std::erase_if(costs_, [this](const ComposeCost& cost) { return !cost.worn || !names_.worn_at_top; });
  // A cell a cost: the worn piece's place stays empty when it keeps one and nothing is worn.
  std::vector<const ComposeCost*> placed;
  // The empty entry takes cell 1, so the first material lands in cell 2, just as it does when a
  // worn piece leads the costs.
  if (names_.keep_worn_place && !worn_piece) placed.push_back(nullptr);
  for (const ComposeCost& cost : costs_) placed.push_back(&cost);
  for (int i = 0; i < CellCount(); ++i) {
    ActBaseCell& cell = *cells_[i];
    const std::string label = names_.cost_label + std::to_string(i + 1);
    const ComposeCost* cost = i < std::ssize(placed) ? placed[i] : nullptr;
    if (cost) {
      ItemDataWrapper shown = cost->item;
      // The cell's own count is set to 1, since the label carries the held and needed amounts.
      shown.num = 1;
      cell.SetData(shown);
    } else {
      cell.ClearData();
    }
    cell.SetLockIconVisible(!cost);
    if (page_->FindNode(label)) {
      cost ? page_->SetText(label, HeldNeeded(cost->state, names_.label_form), CostColor(cost->state))
           : page_->SetText(label, "");
    }
  }
  const ComposeRole role = ComposeRole::Current();
  if (product_ && !row && !names_.product_at_top) {
    product_->ClearData();
    product_->SetLockIconVisible(true);
  } else if (product_) {
    product_->SetLockIconVisible(false);
    product_->SetData(ComposeProduct(worn, row, role.sex));
  }

  // The gated form waits for the row's level and open day before it speaks of the circle.
  const bool gated = names_.need_form == ComposeNeed::Gated;
  // The gated form reads a bound that the row leaves out as 1.
  const auto bound = [gated](int value, bool named) { return gated && !named ? 1 : value; };
  // A gated row that does not name its level asks for level 1, while the ungated form takes the
  // row's value as it is. Without a row the bounds are 0, but `reached` is false anyway.
  const int level = row ? bound(row->level, row->names_level) : 0;
  const int day = row ? bound(row->serverday, row->names_serverday) : 0;
  const bool level_reached = !gated || role.level >= level;
  const bool reached = row && level_reached && role.open_days >= day;
  const int circle = row ? bound(row->circle, row->names_circle) : 0;
  // The ungated form needs only a row and its open day: a circle too low turns the line red but
  // leaves the button enabled, whereas the gated form disables it.
  allowed_ = reached && (!gated || role.circle >= circle);
  if (const auto button = page_->FindNode<XButton>(names_.button)) {
    button->setTitleText(worn_piece ? Language::Widgets::Advance : Language::Widgets::Compose);
    button->setEnabled(allowed_);
  }
  if (!names_.need.empty() && page_->FindNode(names_.need)) {
    if (row && !reached) {
      // A step that is there but not open yet says what it waits for; the top text is for the end of the chain.
      page_->SetRichText(names_.need,
                         level_reached ? Format(Language::Widgets::WaitOpenDay, COLORSTR::WHITE, COLORSTR::RED, day)
                                       : Format(Language::Widgets::WaitLevel, COLORSTR::WHITE, COLORSTR::RED, level));
    } else if (!reached) {
      // Only a missing row gets here, since the branch above takes every step that is not reached
      // yet.
      const char* top = names_.top_text ? names_.top_text : Language::Widgets::TopReached;
      page_->SetRichText(names_.need, gated ? Format("{color;%s;%s}", COLORSTR::WHITE, top) : std::string(top));
    } else {
      const char* color = role.circle >= circle ? COLORSTR::GREEN : COLORSTR::RED;
      page_->SetRichText(names_.need, gated ? Format(Language::Widgets::NeedCircleGated, COLORSTR::WHITE, color, circle)
                                            : Format(Language::Widgets::NeedCircleLine, color, circle));
    }
  }
}

bool ComposePanel::CanCompose() const {
  if (!has_row_) return false;
  // The worn piece alone is not enough: with no material for this role among the costs the answer
  // is false. allowed_ plays no part, so level, open day and circle are not covered by this
  // answer.
  bool any_cost = false;
  for (const ComposeCost& cost : costs_) {
    if (!cost.state.Enough()) return false;
    any_cost = any_cost || !cost.worn;
  }
  return any_cost;
}

}  // namespace tavo
