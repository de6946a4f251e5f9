// The compose panel: the open recipes of the bag's compose types, and making one of them.
#include <algorithm>

#include "base/format.h"
#include "base/text.h"
#include "engine/widgets/x_text.h"
#include "game/bag/bag_data.h"
#include "game/bag/bag_views.h"
#include "game/bag/compose_order.h"
#include "game/bag/compose_renders.h"
#include "game/common/color.h"
#include "game/common/events/knapsack_event_type.h"
#include "game/common/res_path.h"
#include "game/role/role_data.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/widgets/accordion.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

// Lists the bag's recipes in an accordion and feeds the chosen one to a ComposeOrder. LoadCallBack
// builds the rows once from GetNewComposeData; selecting a recipe row stores its three indexes,
// and FlushShowView passes them to the order. Bag, coin and level events go through Refresh, which
// updates the order and then the marks on the group rows and on the recipes of the expanded group.
// The same row class draws groups and recipes, so it checks which nodes its layout has.
BagData& Bag() { return BagData::Instance(); }

}  // namespace

// --- The rows

void AccordionComposeRender::FlushRemind(bool can, int64_t count) {
  // Both values are kept because OnFlush draws the title and the number again without being given
  // them.
  is_can_comp_ = can;
  can_comp_num_ = count;
  XUI::UpdateReimd(GetView(), can);
  FlushTitleName();
  FlushCompNum();
}

void AccordionComposeRender::CreateChildCallBack() {
  // Only a layout with this placeholder gets a product cell.
  if (FindPh("ph_cell")) {
    cell_.PlaceAt(Ph("ph_cell"));
    cell_.SetIsShowTips(false);
    // With touches and tips off, the cell does not answer presses meant for the row it lies on.
    cell_.GetView()->setTouchEnabled(false);
  }
}

void AccordionComposeRender::OnFlush(const Row& row) {
  if (FindNode<Node>("lbl_name")) SetText("lbl_name", row.name, row.color);
  if (FindNode<Node>("text_name1")) SetText("text_name1", row.name, row.color);
  // Only recipe rows carry a leaf, and a recipe without an award leaves the cell as it is.
  if (FindNode<Node>("child_bg") && row.leaf && !row.leaf->data1.award.empty()) {
    const Award& product = row.leaf->data1.award.front();
    cell_.SetData(ItemDataWrapper{.item_id = product.id, .num = 1, .is_bind = product.bind});
    cell_.SetBindIconVisible(false);
  }
  FlushTitleName();
  FlushCompNum();
}

void AccordionComposeRender::OnSelectChange(bool selected) {
  if (FindNode<Node>("img_bg"))
    SetImage("img_bg", ResPath::GetCommon(selected ? "toggle_122_select" : "toggle_122_normal"));
  AccordionItemRender::OnSelectChange(selected);
}

NodePtr AccordionComposeRender::CreateSelectEffect() {
  // Groups get no frame; only recipe rows do.
  if (!IsChild()) return nullptr;
  const auto& view = GetView();
  // The frame is 16 larger each way and centred 2 above the middle, so a row of 200 by 60 gets one
  // of 216 by 76.
  const Size size = view->getContentSize();
  return view->addChild(
      XUI::CreateImageViewScale9(view->getContentCenter() + Vec2(0, 2), {size.width + 16, size.height + 16},
                                 ResPath::GetCommon("cell_select_bg")),
      200);
}

void AccordionComposeRender::FlushTitleName() {
  // A reminder may be set on a row that has no data yet, so both the node and the data are
  // checked.
  if (!FindNode<Node>("rich_title_name") || !GetData()) return;
  std::string text = RichTextUtil::Plain(GetData()->name);
  if (is_can_comp_) text += "{color;00ff00;(可合成)}";
  SetRichText("rich_title_name", text, 20, COLOR3B::ORANGE);
}

void AccordionComposeRender::FlushCompNum() {
  // The number is green from 1 up and red at 0.
  if (!FindNode<Node>("rich_can_comp_num")) return;
  SetRichText("rich_can_comp_num",
              Format("可合成:{color;%s;%s}", can_comp_num_ > 0 ? "00ff00" : "ff0000", can_comp_num_), 18);
}

void ComposeSecondItem::FlushRemind(bool flag) { XUI::UpdateReimd(GetView(), flag); }

void ComposeSecondItem::OnFlush(const ComposeLeaf& leaf) {
  // Six digits with leading zeros keep the channels in place: 0xff00 becomes "00ff00".
  SetText("lbl_name", leaf.name, Str2C3b(Format("%06x", leaf.color)));
  // Dark edges keep a name of any colour readable on the lit background of the chosen row.
  if (const auto name = FindNode<XText>("lbl_name")) name->enableOutline();
  // A list may choose a row before its layout is built, which then draws the plain background.
  OnSelectChange(IsSelect());
}

void ComposeSecondItem::OnSelectChange(bool selected) {
  if (FindNode<Node>("img_bg"))
    SetImage("img_bg", ResPath::GetCommon(selected ? "toggle_122_select" : "toggle_122_normal"));
}

// --- The panel

struct BagComspoePanel::Ui {
  ComposeOrder order;
  Accordion<AccordionComposeRender> recipes;
};

BagComspoePanel::BagComspoePanel() : SubView(ViewDef("MainBagView#ComspoePanel")) { config_tab_ = {{"bag_ui_cfg", 4}}; }

BagComspoePanel::~BagComspoePanel() = default;

void BagComspoePanel::LoadCallBack() {
  // The default nodes mean two material cells, no currency line and a hidden maximum button.
  ui_->order.Create(*this, {});
  SetRichText("cell_name", "");
  ui_->recipes.Create(Ph("ph_scroll_list"),
                      {.tree = Ph("ph_item_ui_config").record, .child = Ph("ph_child_uiConfog").record});
  // Expanding a group also selects a recipe in it, so the order follows the group the player
  // opened.
  ui_->recipes.SetTreeCallBack([this](AccordionComposeRender& row) {
    if (row.GetData()) FlushChildRemind(true);
  });
  ui_->recipes.SetSelectCallBack([this](AccordionComposeRender& row) { SelectChildNodeCallback(row); });
  std::vector<Accordion<AccordionComposeRender>::Entry> entries;
  for (const ComposeEntry& group : Bag().GetNewComposeData()) {
    // The reference is used only within this pass; the next emplace_back may move the entries.
    auto& entry = entries.emplace_back();
    // A group may come without a colour and is then white. It carries no leaf, which is how the
    // callbacks tell it from a recipe.
    entry.row = {group.name, group.color.empty() ? COLOR3B::WHITE : Str2C3b(group.color), group.tree_index,
                 group.index};
    for (const ComposeLeaf& leaf : group.child) {
      entry.child.push_back({leaf.name, Str2C3b(Format("%06x", leaf.color)), leaf.tree_index, leaf.index, leaf});
    }
  }
  ui_->recipes.SetData(std::move(entries));
  if (!ui_->recipes.GetData().empty()) {
    // The group has to be expanded first, because FlushChildRemind works on the expanded one and
    // does nothing without it.
    ui_->recipes.SetExpandByIndex(0, false);
    FlushChildRemind(true);
  }

  RoleData& role = RoleData::Instance();
  AddEvent(role, RoleData::ATTR_CHANGE(OBJ_ATTR::ACTOR_COIN), [this] { Refresh(false); });
  // A new level changes what a recipe's level limit leaves, so the recipe is selected afresh. The
  // other events change only what is held and keep the count the player set.
  AddEvent(role, RoleData::ATTR_CHANGE(OBJ_ATTR::CREATURE_LEVEL), [this] { Refresh(true); });
  AddEvent(Bag(), BagData::BAG_ITEM_CHANGE, [this] { Refresh(false); });
  Bind(KnapsackEventType::KNAPSACK_COMPOSE_EQUIP, [this](int, int) { Refresh(false); });
}

void BagComspoePanel::Refresh(bool show_again) {
  // Events that come while the panel is closed are ignored; ShowIndexCallBack flushes everything
  // when it is shown again.
  if (!IsOpen() || !IsLoaded()) return;
  // Selecting again resets the count to its starting value, while FlushCosts redraws the costs for
  // the current count.
  show_again ? FlushShowView() : ui_->order.FlushCosts();
  FlushAllRemind();
}

void BagComspoePanel::OnFlush(const FlushParams&) {
  FlushShowView();
  FlushAllRemind();
}

void BagComspoePanel::SelectChildNodeCallback(AccordionComposeRender& row) {
  // A group row has no leaf and leaves the selection unchanged.
  if (!row.GetData() || !row.GetData()->leaf) return;
  const ComposeLeaf& leaf = *row.GetData()->leaf;
  // All three indexes must be stored before FlushShowView, which reads them.
  tree_ = leaf.tree_index;
  child_ = leaf.child_index;
  second_ = leaf.index;
  SetRichText("cell_name", Format("{color;%06x;%s}", leaf.color, RichTextUtil::Plain(leaf.name)), 22);
  FlushShowView();
}

void BagComspoePanel::FlushShowView() {
  // Asks for a tree only while none has been chosen; child and second then still hold their
  // starting value of 1.
  if (!tree_) tree_ = BagData::GetTreeIndex();
  ui_->order.Select(tree_, child_, second_);
}

void BagComspoePanel::FlushAllRemind() {
  const std::vector<ComposeEntry> fresh = Bag().GetNewComposeData();
  // Groups and rows are paired by position, not by id, so this counts on the list keeping the
  // order in which LoadCallBack built the rows.
  for (int position = 0; position < std::ssize(fresh); ++position) {
    if (AccordionComposeRender* row = ui_->recipes.GetTreeNodeByTreeIndex(position)) {
      row->FlushRemind(BagData::GetChildpoint(fresh[position].tree_index, fresh[position].index));
    }
  }
  // Passes false so that a change in the bag renews the marks without moving the player's
  // selection.
  FlushChildRemind(false);
}

// Marks each recipe of the expanded group with whether and how often it can be made. With select
// set, it also chooses the first one that can be made: if only the second and third can, position
// 1 is selected.
void BagComspoePanel::FlushChildRemind(bool select) {
  const int expanded = ui_->recipes.GetExpandIndex();
  // A negative index means that no group is expanded.
  if (expanded < 0) return;
  bool selected = false;
  const std::vector<AccordionComposeRender*> rows = ui_->recipes.GetChildrenList(expanded);
  for (int position = 0; position < std::ssize(rows); ++position) {
    const auto& data = rows[position]->GetData();
    if (!data || !data->leaf) continue;
    const auto [can, times] = BagData::GetSecondPoint(data->leaf->data1);
    rows[position]->FlushRemind(can, times);
    // The loop goes on after the choice, since the remaining rows still need their marks.
    if (select && can && !selected) {
      ui_->recipes.SetSelectChildIndex(position, expanded, true);
      selected = true;
    }
  }
  // When nothing can be made, the first recipe is chosen, so the panel still has one to show. An
  // empty group selects nothing.
  if (select && !selected && !rows.empty()) ui_->recipes.SetSelectChildIndex(0, expanded, false);
}

}  // namespace tavo
