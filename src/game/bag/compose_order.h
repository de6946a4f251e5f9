// One compose recipe being ordered on a page: its product and material cells, what the role holds of each material
// against what the count needs, the count (1 to 100) with its minus, plus, maximum and keypad, and the request. The
// bag's compose panel and the appearance exchange page each keep one.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "config/compose_cfg.h"

namespace tavo {

class UiNodes;

class ComposeOrder {
 public:
  static constexpr int kMostAtOnce = 100;

  // The nodes it finds on the page: the product cell `ph_preview_cell` and material cells `ph_cell_1`..., the held
  // texts `text_had_1`..., the count `text_num` in `layout_times`, the buttons `btn_del`, `btn_add`, `btn_max` and
  // `btn_conpose`.
  struct Nodes {
    std::string product = "ph_preview_cell";
    int materials = 2;
    // A line for the materials that are currencies, when the page has one.
    std::optional<std::string> currency_line;
    bool max_button = false;
  };

  ComposeOrder();
  ~ComposeOrder();
  ComposeOrder(const ComposeOrder&) = delete;
  ComposeOrder& operator=(const ComposeOrder&) = delete;

  // On the page's built layout. The page must outlive its use, as its own members do.
  void Create(const UiNodes& page, Nodes nodes);

  // Chooses a recipe, or none. The count starts at the group's `min_num`, else at the most the materials allow (1 to
  // 100), and no more than the recipe's level limit leaves.
  void Select(std::optional<int> tree, int group, int index);
  std::optional<int> Tree() const { return tree_; }
  int Group() const { return group_; }
  int Index() const { return index_; }
  const ComposeRecipe* Recipe() const;

  int64_t Count() const { return count_; }
  void SetCount(int64_t count);
  void Add();
  void Del();
  // As many as the materials allow, up to 100; the keypad then allows that many.
  void Max();
  void OpenKeypad();

  // Redraws what the role holds of each material against what the count needs.
  void FlushCosts();

  // Sends the request. A first material that falls short opens its buy tip when a store sells it, else where to get
  // it, and nothing is sent; a shortfall of a later one is left to the server.
  void Send();

 private:
  struct Ui;

  void FlushCells();

  std::unique_ptr<Ui> ui_;
  std::optional<int> tree_;
  int group_ = 1;
  int index_ = 1;
  int64_t count_ = 1;
  int64_t keypad_max_ = 1;
};

}  // namespace tavo
