// A compose page's panel: the piece worn in the selected slot as the first cost, the row's other costs with
// held/needed, the piece it becomes, the circle it needs and the one button that composes (an empty slot) or advances.
//
//   ComposePanel panel;  // in Ui
//   panel.Create(*this, [this] { if (ui_->panel.CanCompose()) Ctrl::ReqComspoeEquip(5, slot, 1); });
//   panel.Show(worn ? &*worn : nullptr, config->Find(slot, worn ? worn->item_id : 0));
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/equip_compose_cfg.h"
#include "game/widgets/cost_line.h"
#include "gameui/ui_nodes.h"
#include "protocolcommon/item_record.h"

namespace tavo {

class ActBaseCell;

struct ComposeCost {
  ItemDataWrapper item;
  CostState state;
  bool worn = false;  // the piece in the slot, held once
};
// The worn piece first when `worn_first` and one is worn, then the row's costs that the role's sex and profession
// pay; a currency cost shows as its item.
std::vector<ComposeCost> ComposeCosts(const ItemDataWrapper* worn, const EquipComposeRow* row, bool worn_first = true);
// What the product cell shows: a copy of the worn piece with the product's id (the worn one at the top of the chain);
// the bare product for an empty slot; none with neither.
std::optional<ItemDataWrapper> ComposeProduct(const ItemDataWrapper* worn, const EquipComposeRow* row,
                                              int64_t role_sex);

// How the requirement line reads and what it leaves the button.
enum class ComposeNeed {
  Circle,  // "需要转生: N转" with the row; the button works whenever a row is shown (the server decides)
  Gated,   // the circle line once the row's level and open day are reached, before that the level or day that it
           // waits for, and the top text only without a row; the button works exactly when all three are reached
};

struct ComposePanelNames {
  std::string cost_cell = "ph_cell_";  // and 1, 2, ... as many as the layout has
  std::string cost_label = "con_";     // and the same numbers; may be absent
  std::string product = "ph_cell";
  std::string button = "btn_common_compose";
  std::string need = "rich_text";  // the circle line, or the top text; empty for none
  int cost_cells = 0;              // at most this many cost cells; 0 for as many as the layout has
  bool keep_worn_place = false;    // the first cell stays the worn piece's, empty when the slot is
  bool worn_at_top = false;        // the worn piece still shows when there is no row
  bool product_at_top = true;      // the product cell shows the worn piece when there is no row, else it is closed
  CostForm label_form = CostForm::Parens;
  ComposeNeed need_form = ComposeNeed::Circle;
  const char* top_text = nullptr;  // "已经最高级" when none
};

class ComposePanel {
 public:
  ComposePanel();
  ~ComposePanel();

  void Create(const UiNodes& page, std::function<void()> on_compose, ComposePanelNames names = {},
              bool worn_first = true);
  // No row is the top of the chain, or a step the gate withholds.
  void Show(const ItemDataWrapper* worn, const EquipComposeRow* row);

  // A row, and every cost covered.
  bool CanCompose() const;
  // Whether the role meets what the shown row asks of it (the button's state before a request goes out).
  bool Allowed() const { return allowed_; }
  const std::vector<ComposeCost>& Costs() const { return costs_; }
  int CellCount() const { return static_cast<int>(cells_.size()); }

 private:
  const UiNodes* page_ = nullptr;
  ComposePanelNames names_;
  bool worn_first_ = true;
  std::vector<std::unique_ptr<ActBaseCell>> cells_;
  std::unique_ptr<ActBaseCell> product_;
  std::vector<ComposeCost> costs_;
  bool has_row_ = false;
  bool allowed_ = false;
};

}  // namespace tavo
