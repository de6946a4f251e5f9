// The parts that every growth page of the main role shares: the level and attributes of the present step beside those
// of the next, the fight power of the present ones, the material of the next raise with what the bag holds of it, and
// the raise button with its red dot. At the top level the next side says so.
//
//   GrowthPanel panel;                        // in Ui
//   panel.Create(*this);                      // in LoadCallBack, on the page's nodes
//   panel.Show({.level = 3, .top_level = 10, .current = ..., .next = ..., .cost = Consume{...}, .can_raise = true});
//
// docs/growth-pages.md shows a whole page.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "config/award.h"
#include "game/common/common_data_manager.h"
#include "gameui/ui_nodes.h"

namespace tavo {

class BaseCell;
class FightPowerView;

// One step of a growth track, as the track's model answers it.
struct GrowthStep {
  int level = 0;                // 0 before activation
  int top_level = 0;            // the table's last level; 0 when there is no table
  AttrList current;             // the attributes of `level`
  AttrList next;                // of level + 1; not read at the top
  std::optional<Consume> cost;  // the material of the next raise, shown with what the bag holds
  bool can_raise = false;       // the track's own rule; the button's red dot follows it
};

// The node names of a page; the defaults are the level page's.
struct GrowthPanelNames {
  std::string level = "text_level";  // "LV.n"; empty for none
  std::string next_level = "text_next_level";
  std::string current_attrs = "rich_attr1";
  std::string next_attrs = "rich_attr2";
  std::string power = "layout_fighting_power";  // a node that holds the power display; empty for none
  std::string cost = "ph_consume_cell";         // a placeholder for the material's cell; empty for none
  std::string button = "btn_1";
};

class GrowthPanel {
 public:
  GrowthPanel();
  ~GrowthPanel();

  // Builds the power display and the cost cell on the page's nodes; `on_raise` is the button's click.
  void Create(const UiNodes& page, std::function<void()> on_raise, GrowthPanelNames names = {});
  void Show(const GrowthStep& step);

  bool IsTop() const { return step_.level >= step_.top_level; }
  const GrowthStep& Step() const { return step_; }
  // What the bag holds of the cost; 0 without one.
  int64_t HaveCount() const;

  // How far `have` goes toward `need`, from 0 to 100 and rounded down; a need of 0 or less is met. Amounts from the
  // wire may be anything, so nothing here overflows.
  static int Percent(int64_t have, int64_t need);

  // At the top level the raise button gives way to a red "已满级" in its place, made at the first need and kept in
  // `note`, which is also named "lbl_top_note".
  static void ShowTopNote(UiNodes& page, NodeRef<>& note, bool top, std::string_view button = "btn_1");

  // Attributes as the growth pages write them: the present ones in grey-white, the next ones in green.
  static std::string CurrentAttrText(const AttrList& attrs);
  static std::string NextAttrText(const AttrList& attrs);

 private:
  const UiNodes* page_ = nullptr;
  GrowthPanelNames names_;
  GrowthStep step_;
  std::unique_ptr<FightPowerView> power_;
  std::unique_ptr<BaseCell> cost_cell_;
};

}  // namespace tavo
