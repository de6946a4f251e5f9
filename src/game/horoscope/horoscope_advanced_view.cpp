// The advancing tab: a list of recipe groups, the product, what it takes and how many to make.
#include <algorithm>

#include "base/format.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/bag_data.h"
#include "game/bag/bag_requests.h"
#include "game/common/events/knapsack_event_type.h"
#include "game/common/res_path.h"
#include "game/horoscope/horoscope_compose.h"
#include "game/horoscope/horoscope_views.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "game/shop/shop_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/tip/tip_ctrl.h"
#include "gameui/view/num_keypad.h"
#include "gameui/widgets/accordion.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

using HoroscopeCompose::Group;
using HoroscopeCompose::Recipe;

// Material cells on the page. A recipe may list more materials than this; FlushShowView fills
// cells only up to this number.
constexpr int kConsumeCells = 2;

// A row shows a group, a child a recipe; both show a red dot when something can be made.
struct ComposeRow {
  std::string name;
  std::string color;
  int child_index = 0;  // the group, from 1
  int index = 0;        // the recipe, from 1; 0 for a group
  bool can = false;
  // How many times the recipe can be made; FlushChildRemind fills it, and a group's row keeps 0.
  int64_t count = 0;
};

// Draws groups and recipes alike. The suffix and the count are for recipes that can be made; a
// group that can has just the dot.
class AccordionComposeRender : public AccordionItemRender<ComposeRow> {
  void OnFlush(const ComposeRow& row) override {
    std::string title = Format("{color;%s;%s}", row.color, row.name);
    if (IsChild() && row.can) title += Format(" {color;1eff00;(可合成)}");
    SetRichText("rich_name", title, 20);
    SetText("lbl_count", IsChild() && row.can ? Format("可合成:%d", row.count) : "");
    XUI::UpdateReimd(GetView(), row.can);
  }
};

// Searches by the config number, not by position, since closed groups leave gaps: with group 1
// closed, number 2 sits at position 0. The pointer leads into the given vector, so it lasts only
// until that changes.
const Group* FindGroup(const std::vector<Group>& groups, int group) {
  for (const Group& entry : groups) {
    if (entry.index == group) return &entry;
  }
  return nullptr;
}

const Recipe* FindRecipe(const std::vector<Group>& groups, int group, int recipe) {
  const Group* found = FindGroup(groups, group);
  if (!found) return nullptr;
  for (const Recipe& entry : found->recipes) {
    if (entry.index == recipe) return &entry;
  }
  return nullptr;
}

int RoleLevel() { return RoleData::Instance().GetLevel(); }

}  // namespace

struct HoroscopeAdvancedView::Ui {
  ActBaseCell perview_cell;
  std::array<ActBaseCell, kConsumeCells> consume_cell_list;
  Accordion<AccordionComposeRender> comspoe_list;
  NumKeypad pop_num_view;
  std::vector<Group> groups;
  // The compose type, sent as the first part of the request; not a position in the list, unlike
  // the local variables called tree.
  int tree_index = HoroscopeCompose::kComposeType;
  // Number of the selected group, from 1; second_index is the recipe's number within it.
  // SelectChildNodeCallback sets both, and FindRecipe turns them into the selected recipe.
  int child_index = 1;
  int second_index = 1;
  int64_t compose_num = 1;
  // Top of the keypad's range, taken in FlushShowView from the starting number of the recipe
  // shown.
  int64_t max_num = 1;
};

HoroscopeAdvancedView::HoroscopeAdvancedView() : SubView(ViewDef("CardHandlebook#Horoscope#Advanced")) {
  config_tab_ = {{"horoscope_ui_cfg", 10}};
  texture_path_list_ = {ResPath::GetBag.Atlas()};
}

// Callbacks go in before SetData and the first expand, because that expand already runs the
// selection chain. The groups are read once here; later events refresh only numbers, cells and
// dots.
void HoroscopeAdvancedView::LoadCallBack() {
  ui_->perview_cell.PlaceAt(Ph("ph_preview_cell"));
  for (int k = 0; k < kConsumeCells; ++k) {
    ui_->consume_cell_list[k].PlaceAt(Ph(Format("ph_cell_%d", k + 1)));
    ui_->consume_cell_list[k].SetCellBg(ResPath::GetCommon("cell_110"));
  }
  ui_->comspoe_list.Create(Ph("ph_scroll_list"),
                           {.tree = Ph("ph_item_ui_config").record, .child = Ph("ph_child_uiConfog").record});
  ui_->comspoe_list.SetExpandCallBack([this](AccordionComposeRender& row) { SelectTreeNodeCallback(row.GetIndex()); });
  ui_->comspoe_list.SetSelectCallBack([this](AccordionComposeRender& child) {
    if (child.GetData()) SelectChildNodeCallback(child.GetData()->child_index, child.GetData()->index);
  });
  ui_->groups = HoroscopeCompose::GetNewComposeData();
  std::vector<Accordion<AccordionComposeRender>::Entry> entries;
  for (const Group& group : ui_->groups) {
    Accordion<AccordionComposeRender>::Entry entry{.row = {group.name, group.color, group.index}};
    for (const Recipe& recipe : group.recipes) {
      // A recipe is shown by its first award; id 0 is used where it has none.
      const int product = recipe.row.award.empty() ? 0 : recipe.row.award.front().id;
      entry.child.push_back(
          {ItemData::GetItemName(product), ItemData::GetItemColorStr(product).substr(0, 6), group.index, recipe.index});
    }
    entries.push_back(std::move(entry));
  }
  ui_->comspoe_list.SetIsUseStepCalc(false);
  ui_->comspoe_list.SetData(std::move(entries));
  // Expanding selects a recipe, whose product's name then shows.
  if (!ui_->groups.empty()) ui_->comspoe_list.SetExpandByIndex(0, false);

  SetShown("btn_max", false);
  OnClick("btn_conpose", [this] { ComposeItem(); });
  OnClick("btn_del", [this] { DelNum(); });
  OnClick("btn_add", [this] { AddNum(); });
  OnClick("layout_times", [this] { OpenPopNum(); });
  ui_->pop_num_view.SetOkCallBack([this](int64_t number) { SetComposeNum(std::min<int64_t>(number, kMaxNum)); });

  // Wraps a refresh so that an event does nothing while the page is closed or not yet loaded. The
  // test runs again before the dots, in case the refresh changed that.
  const auto live = [this](auto then) {
    return [this, then] {
      if (IsOpen() && IsLoaded()) (this->*then)();
      if (IsOpen() && IsLoaded()) FlushAllRemind();
    };
  };
  AddEvent(RoleData::Instance(), RoleData::ATTR_CHANGE(OBJ_ATTR::ACTOR_COIN),
           live(&HoroscopeAdvancedView::SetTextShow));
  // A new level can change the cap in SetComposeNum, so the whole recipe is shown afresh, which
  // also resets the chosen number.
  AddEvent(RoleData::Instance(), RoleData::ATTR_CHANGE(OBJ_ATTR::CREATURE_LEVEL),
           live(&HoroscopeAdvancedView::FlushShowView));
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, live(&HoroscopeAdvancedView::SetTextShow));
  Bind(KnapsackEventType::KNAPSACK_COMPOSE_EQUIP, live(&HoroscopeAdvancedView::SetTextShow));
}

void HoroscopeAdvancedView::OnFlush(const FlushParams& params) {
  // Come for an item: the recipe that makes it.
  if (params.Has("way_item")) {
    const int item_id = params["way_item"]["item_id"].AsInt();
    for (int tree = 0; tree < std::ssize(ui_->groups); ++tree) {
      const auto& recipes = ui_->groups[tree].recipes;
      const auto makes = std::ranges::find_if(recipes, [item_id](const Recipe& recipe) {
        return !recipe.row.award.empty() && recipe.row.award.front().id == item_id;
      });
      if (makes == recipes.end()) continue;
      // Takes positions from 0, not recipe numbers: if only recipes 2 and 3 are open, recipe 3 is
      // position 1. Selecting comes before FlushShowView so that it shows the found recipe.
      ui_->comspoe_list.SetSelectChildIndex(static_cast<int>(makes - recipes.begin()), tree, false);
      break;
    }
  }
  FlushShowView();
  FlushAllRemind();
}

void HoroscopeAdvancedView::FlushShowView() {
  const Recipe* recipe = FindRecipe(ui_->groups, ui_->child_index, ui_->second_index);
  // Both cells start empty and locked, so a cell the recipe has no item for stays locked instead
  // of keeping the last recipe's.
  for (ActBaseCell& cell : ui_->consume_cell_list) {
    cell.ClearData();
    cell.SetLockIconVisible(true);
  }
  if (!recipe) {
    ui_->perview_cell.ClearData();
    return SetTextShow();
  }
  const Group* group = FindGroup(ui_->groups, ui_->child_index);
  const int64_t n = BagData::GetNumByCompose(recipe->row.consume);
  // The starting number: the group's min_num if set, otherwise what the bag can pay for, held
  // between 1 and kMaxNum. With nothing in the bag it is 1, so the page shows the cost of one.
  SetComposeNum(group && group->min_num ? *group->min_num : n >= kMaxNum ? kMaxNum : std::max<int64_t>(n, 1));
  // Read back after SetComposeNum, which may lower the number: 7 affordable but a cap of 3 leaves
  // the keypad 0 to 3.
  ui_->max_num = ui_->compose_num;
  const Award* product = recipe->row.award.empty() ? nullptr : &recipe->row.award.front();
  ui_->perview_cell.SetData(
      ItemDataWrapper{.item_id = product ? product->id : 0, .num = 1, .is_bind = product ? product->bind : 0});
  ui_->perview_cell.SetCellBg(ResPath::GetCommon("cell_118"));
  for (int k = 0; k < std::min<int>(kConsumeCells, std::ssize(recipe->row.consume)); ++k) {
    const Consume& consume = recipe->row.consume[k];
    if (!consume.IsItem()) continue;  // a currency has no cell
    ActBaseCell& cell = ui_->consume_cell_list[k];
    cell.SetLockIconVisible(false);
    cell.SetData(ItemDataWrapper{.item_id = consume.id, .num = 1});
    cell.SetCellBg(ResPath::GetCommon("cell_110"));
  }
}

void HoroscopeAdvancedView::SetComposeNum(int64_t value) {
  const Recipe* recipe = FindRecipe(ui_->groups, ui_->child_index, ui_->second_index);
  // The cap is the levels left below role_lv_limit: limit 100 at level 97 allows 3. At or past the
  // limit it is 0 or less, which ComposeItem turns down.
  if (recipe && recipe->row.role_lv_limit) value = std::min<int64_t>(value, *recipe->row.role_lv_limit - RoleLevel());
  ui_->compose_num = value;
  SetTextShow();
}

void HoroscopeAdvancedView::SetTextShow() {
  SetText("text_num", std::to_string(ui_->compose_num));
  // Cleared first, since a recipe with fewer materials, or no recipe at all, would leave old
  // amounts standing.
  for (int k = 1; k <= kConsumeCells; ++k) SetRichText(Format("text_had_%d", k), "");
  const Recipe* recipe = FindRecipe(ui_->groups, ui_->child_index, ui_->second_index);
  if (!recipe) return;
  for (int k = 0; k < std::ssize(recipe->row.consume); ++k) {
    const Consume& consume = recipe->row.consume[k];
    const std::string node = Format("text_had_%d", k + 1);
    if (!consume.IsItem() || !FindNode(node)) continue;
    // The need grows with the chosen number: 3 each for 4 makes 12, and 10 in the bag shows as a
    // red 10 / 12.
    const int64_t need = consume.count.value_or(0) * ui_->compose_num;
    const auto have = static_cast<int64_t>(BagData::Instance().GetItemNumInBagById(consume.id));
    SetRichText(node, Format("{wordcolor;%s;%d} / %d", have >= need ? "00ff00" : "ff0000", have, need), 20);
  }
}

void HoroscopeAdvancedView::DelNum() {
  if (ui_->compose_num > 1) SetComposeNum(ui_->compose_num - 1);
  SetTextShow();
}

void HoroscopeAdvancedView::AddNum() {
  if (ui_->compose_num < kMaxNum) SetComposeNum(ui_->compose_num + 1);
}

void HoroscopeAdvancedView::OpenPopNum() { ui_->pop_num_view.OpenWith(0, ui_->max_num); }

void HoroscopeAdvancedView::ComposeItem() {
  const Recipe* recipe = FindRecipe(ui_->groups, ui_->child_index, ui_->second_index);
  if (!recipe || recipe->row.consume.empty()) return;
  const Consume& first = recipe->row.consume.front();
  // Measured on the first material, for the whole number chosen. A shortfall opens a tip for that
  // item, the kind depending on whether the shop has a price for it.
  if (BagData::GetConsumesCount(first) < first.count.value_or(0) * ui_->compose_num) {
    if (ShopData::GetItemPriceCfg(first.id)) return TipCtrl::OpenGetNewStuffTip(first.id);
    return TipCtrl::OpenGetStuffTip(first.id);
  }
  // The keypad can give 0, and a need of 0 passes the material test above, so the number is tested
  // here.
  if (ui_->compose_num <= 0) return SysMsgCtrl::FloatingTopRightText("合成数量不能少于1");
  BagRequests::SendComposeItem(ui_->tree_index, ui_->child_index, ui_->second_index, true,
                               static_cast<int>(ui_->compose_num));
}

void HoroscopeAdvancedView::FlushAllRemind() {
  for (int tree = 0; tree < std::ssize(ui_->groups); ++tree) {
    if (AccordionComposeRender* row = ui_->comspoe_list.GetTreeNodeByTreeIndex(tree); row && row->GetData()) {
      ComposeRow shown = *row->GetData();
      shown.can = HoroscopeCompose::GetChildpoint(ui_->groups[tree]);
      row->SetData(shown);
    }
  }
  FlushChildRemind();
}

void HoroscopeAdvancedView::FlushChildRemind() {
  // Only the expanded group's children are refreshed; another group gets its turn when
  // SelectTreeNodeCallback runs for it.
  const int tree = ui_->comspoe_list.GetExpandIndex();
  if (tree < 0 || tree >= std::ssize(ui_->groups)) return;
  const auto children = ui_->comspoe_list.GetChildrenList(tree);
  // Children were added in the order of recipes, so position k is the same recipe in both.
  for (int k = 0; k < std::ssize(children) && k < std::ssize(ui_->groups[tree].recipes); ++k) {
    if (!children[k]->GetData()) continue;
    ComposeRow shown = *children[k]->GetData();
    std::tie(shown.can, shown.count) = HoroscopeCompose::GetSecondPoint(ui_->groups[tree].recipes[k].row);
    children[k]->SetData(shown);
  }
}

void HoroscopeAdvancedView::SelectTreeNodeCallback(int tree) {
  FlushChildRemind();
  if (tree < 0 || tree >= std::ssize(ui_->groups)) return;
  const auto& recipes = ui_->groups[tree].recipes;
  // Picks the first recipe that can be made, or the first in the list when none can.
  int child = 0;
  for (int k = 0; k < std::ssize(recipes); ++k) {
    if (HoroscopeCompose::GetSecondPoint(recipes[k].row).first) {
      child = k;
      break;
    }
  }
  if (!recipes.empty()) ui_->comspoe_list.SetSelectChildIndex(child, tree, false);
}

void HoroscopeAdvancedView::SelectChildNodeCallback(int group, int recipe) {
  ui_->child_index = group;
  ui_->second_index = recipe;
  const Recipe* found = FindRecipe(ui_->groups, group, recipe);
  const int product = found && !found->row.award.empty() ? found->row.award.front().id : 0;
  SetText("cell_name", ItemData::GetItemName(product), ItemData::GetItemColor(product));
  FlushShowView();
}

}  // namespace tavo
