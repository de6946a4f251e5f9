// The rows of compose screens: a tree, group or recipe of a compose accordion, and a recipe of a list.
#pragma once

#include <optional>
#include <string>

#include "game/bag/bag_compose.h"
#include "game/common/color.h"
#include "game/item/base_cell.h"
#include "gameui/widgets/accordion.h"

namespace tavo {

// A tree, group or recipe of the accordion.
struct ComposeRow {
  std::string name;
  Color3B color = COLOR3B::WHITE;
  int tree_index = 0;
  int index = 0;
  std::optional<ComposeLeaf> leaf;
};

// Its title with "(可合成)" while it can be made, how many can be, and the product's cell on a recipe's row.
class AccordionComposeRender : public AccordionItemRender<ComposeRow> {
 public:
  void FlushRemind(bool can = false, int64_t count = 0);

 protected:
  void CreateChildCallBack() override;
  void OnFlush(const Row& row) override;
  void OnSelectChange(bool selected) override;
  NodePtr CreateSelectEffect() override;

 private:
  void FlushTitleName();
  void FlushCompNum();

  ActBaseCell cell_;
  int64_t can_comp_num_ = 0;
  bool is_can_comp_ = false;
};

// A recipe of a list: the product's name in its colour, and a red dot while it can be made.
class ComposeSecondItem : public Render<ComposeLeaf> {
 public:
  void FlushRemind(bool flag);

 protected:
  void OnFlush(const ComposeLeaf& leaf) override;
  void OnSelectChange(bool selected) override;
};

}  // namespace tavo
