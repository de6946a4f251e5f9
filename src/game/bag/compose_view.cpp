// The compose panel: the open recipes of the bag's compose types, and making one of them.
#include "base/format.h"
#include "base/text.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/bag_strings.h"
#include "game/bag/bag_views.h"
#include "game/common/color.h"
#include "game/common/events/knapsack_event_type.h"
#include "game/common/res_path.h"
#include "game/common/stores.h"
#include "game/common/tip_openers.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/view/num_keypad.h"
#include "gameui/widgets/accordion.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

constexpr int kMostAtOnce = 100;
constexpr int kMaterialCells = 2;

BagData& Bag() { return BagData::Instance(); }

bool IsItemCost(const Consume& cost) { return static_cast<int>(cost.type) <= 0; }

// What the role holds of a material: items in the bag, or a currency.
int64_t Held(const Consume& cost) {
  return IsItemCost(cost) ? static_cast<int64_t>(Bag().GetItemNumInBagById(cost.id))
                          : BagData::GetConsumesCount(cost.id, cost.type);
}

}  // namespace

// A group or a recipe of the accordion.
struct ComposeRow {
  std::string name;
  Color3B color = COLOR3B::WHITE;
  int tree_index = 0;
  int index = 0;
  std::optional<ComposeLeaf> leaf;
};

class AccordionComposeRender : public AccordionItemRender<ComposeRow> {
 public:
  void FlushRemind(bool can = false, int64_t count = 0) {
    is_can_comp_ = can;
    can_comp_num_ = count;
    XUI::UpdateReimd(GetView(), can);
    FlushTitleName();
    FlushCompNum();
  }

 protected:
  void CreateChildCallBack() override {
    if (FindPh("ph_cell")) {
      cell_.PlaceAt(Ph("ph_cell"));
      cell_.SetIsShowTips(false);
      cell_.GetView()->setTouchEnabled(false);
    }
  }

  void OnFlush(const Row& row) override {
    if (FindNode<Node>("lbl_name")) SetText("lbl_name", row.name, row.color);
    if (FindNode<Node>("text_name1")) SetText("text_name1", row.name, row.color);
    if (FindNode<Node>("child_bg") && row.leaf && !row.leaf->data1.award.empty()) {
      const Award& product = row.leaf->data1.award.front();
      cell_.SetData(ItemDataWrapper{.item_id = product.id, .num = 1, .is_bind = product.bind});
      cell_.SetBindIconVisible(false);
    }
    FlushTitleName();
    FlushCompNum();
  }

  void OnSelectChange(bool selected) override {
    if (FindNode<Node>("img_bg"))
      SetImage("img_bg", ResPath::GetCommon(selected ? "toggle_122_select" : "toggle_122_normal"));
    AccordionItemRender::OnSelectChange(selected);
  }

  NodePtr CreateSelectEffect() override {
    if (!IsChild()) return nullptr;
    const auto& view = GetView();
    const Size size = view->getContentSize();
    return view->addChild(
        XUI::CreateImageViewScale9(view->getContentCenter() + Vec2(0, 2), {size.width + 16, size.height + 16},
                                   ResPath::GetCommon("cell_select_bg")),
        200);
  }

 private:
  void FlushTitleName() {
    if (!FindNode<Node>("rich_title_name") || !GetData()) return;
    std::string text = RichTextUtil::Plain(GetData()->name);
    if (is_can_comp_) text += "{color;00ff00;(可合成)}";
    SetRichText("rich_title_name", text, 20, COLOR3B::ORANGE);
  }

  void FlushCompNum() {
    if (!FindNode<Node>("rich_can_comp_num")) return;
    SetRichText("rich_can_comp_num",
                Format("可合成:{color;%s;%s}", can_comp_num_ > 0 ? "00ff00" : "ff0000", can_comp_num_), 18);
  }

  ActBaseCell cell_;
  int64_t can_comp_num_ = 0;
  bool is_can_comp_ = false;
};

struct BagComspoePanel::Ui {
  ActBaseCell preview;
  std::array<ActBaseCell, kMaterialCells> materials;
  Accordion<AccordionComposeRender> recipes;
  NumKeypad keypad;
};

BagComspoePanel::BagComspoePanel() : SubView(ViewDef("MainBagView#ComspoePanel")) { config_tab_ = {{"bag_ui_cfg", 4}}; }

BagComspoePanel::~BagComspoePanel() = default;

void BagComspoePanel::LoadCallBack() {
  ui_->preview.PlaceAt(Ph("ph_preview_cell"));
  ui_->preview.SetCellBg(ResPath::GetCommon("cell_118"));
  for (int position = 0; position < kMaterialCells; ++position) {
    ui_->materials[position].PlaceAt(Ph(Format("ph_cell_%d", position + 1)));
  }

  SetRichText("cell_name", "");
  ui_->recipes.Create(Ph("ph_scroll_list"),
                      {.tree = Ph("ph_item_ui_config").record, .child = Ph("ph_child_uiConfog").record});
  ui_->recipes.SetTreeCallBack([this](AccordionComposeRender& row) {
    if (row.GetData()) FlushChildRemind(true);
  });
  ui_->recipes.SetSelectCallBack([this](AccordionComposeRender& row) { SelectChildNodeCallback(row); });
  std::vector<Accordion<AccordionComposeRender>::Entry> entries;
  for (const ComposeEntry& group : Bag().GetNewComposeData()) {
    auto& entry = entries.emplace_back();
    entry.row = {group.name, group.color.empty() ? COLOR3B::WHITE : Str2C3b(group.color), group.tree_index,
                 group.index};
    for (const ComposeLeaf& leaf : group.child) {
      entry.child.push_back({leaf.name, Str2C3b(Format("%06x", leaf.color)), leaf.tree_index, leaf.index, leaf});
    }
  }
  ui_->recipes.SetData(std::move(entries));
  if (!ui_->recipes.GetData().empty()) {
    ui_->recipes.SetExpandByIndex(0, false);
    FlushChildRemind(true);
  }

  OnClick(
      "btn_conpose", [this] { ComposeItem(); }, true);
  OnClick(
      "btn_del", [this] { DelNum(); }, true);
  OnClick(
      "btn_add", [this] { AddNum(); }, true);
  OnClick(
      "layout_times", [this] { OpenPopNum(); }, true);
  ui_->keypad.SetOkCallBack([this](int64_t number) { OnOKCallBack(number); });
  SetShown("btn_max", false);

  RoleData& role = RoleData::Instance();
  AddEvent(role, RoleData::ATTR_CHANGE(OBJ_ATTR::ACTOR_COIN), [this] { Refresh(false); });
  AddEvent(role, RoleData::ATTR_CHANGE(OBJ_ATTR::CREATURE_LEVEL), [this] { Refresh(true); });
  AddEvent(Bag(), BagData::BAG_ITEM_CHANGE, [this] { Refresh(false); });
  Bind(KnapsackEventType::KNAPSACK_COMPOSE_EQUIP, [this](int, int) { Refresh(false); });
}

void BagComspoePanel::Refresh(bool show_again) {
  if (!IsOpen() || !IsLoaded()) return;
  show_again ? FlushShowView() : SetTextShow();
  FlushAllRemind();
}

void BagComspoePanel::OnFlush(const FlushParams&) {
  FlushShowView();
  FlushAllRemind();
}

const ComposeRecipe* BagComspoePanel::Selected() const {
  if (!tree_) return nullptr;
  return BagData::FindRecipe(*tree_, child_, second_);
}

void BagComspoePanel::SelectChildNodeCallback(AccordionComposeRender& row) {
  if (!row.GetData() || !row.GetData()->leaf) return;
  const ComposeLeaf& leaf = *row.GetData()->leaf;
  tree_ = leaf.tree_index;
  child_ = leaf.child_index;
  second_ = leaf.index;
  SetRichText("cell_name", Format("{color;%06x;%s}", leaf.color, RichTextUtil::Plain(leaf.name)), 22);
  FlushShowView();
}

void BagComspoePanel::FlushShowView() {
  if (!tree_) tree_ = BagData::GetTreeIndex();
  const ComposeRecipe* recipe = Selected();
  const ComposeGroup* group = tree_ ? BagData::FindGroup(*tree_, child_) : nullptr;
  const int64_t makeable = recipe ? BagData::GetNumByCompose(recipe->consume) : 1;
  const int64_t start = group && group->min_num ? *group->min_num : std::min<int64_t>(makeable, kMostAtOnce);
  SetComposeNum(start);
  keypad_max_ = count_;

  ui_->preview.ClearData();
  for (ActBaseCell& cell : ui_->materials) {
    cell.SetData(std::nullopt);
    cell.SetUnopenIconVisible(true);
  }
  if (!recipe) return;
  if (!recipe->award.empty()) {
    const Award& product = recipe->award.front();
    ui_->preview.SetData(ItemDataWrapper{.item_id = product.id, .num = 1, .is_bind = product.bind});
  }
  for (int position = 0; position < std::min<int>(kMaterialCells, recipe->consume.size()); ++position) {
    const Consume& cost = recipe->consume[position];
    if (!IsItemCost(cost)) continue;
    ActBaseCell& cell = ui_->materials[position];
    cell.SetUnopenIconVisible(false);
    cell.SetCellBg(ResPath::GetCommon("cell_110"));
    cell.SetData(ItemDataWrapper{.item_id = cost.id, .num = 1});
  }
}

void BagComspoePanel::SetComposeNum(int64_t count) {
  const ComposeRecipe* recipe = Selected();
  const int64_t level = RoleData::Instance().GetAttr(OBJ_ATTR::CREATURE_LEVEL);
  if (recipe && recipe->role_lv_limit && *recipe->role_lv_limit - level < count) count = *recipe->role_lv_limit - level;
  count_ = count;
  SetTextShow();
}

void BagComspoePanel::SetTextShow() {
  SetText("text_num", NumberText(static_cast<double>(count_)));
  for (int position = 1; position <= kMaterialCells; ++position) SetRichText(Format("text_had_%d", position), "");
  const ComposeRecipe* recipe = Selected();
  if (!recipe) return;
  for (int position = 0; position < std::min<int>(kMaterialCells, recipe->consume.size()); ++position) {
    const Consume& cost = recipe->consume[position];
    if (!IsItemCost(cost)) continue;
    const int64_t have = Held(cost);
    const int64_t need = cost.count.value_or(0) * count_;
    SetRichText(Format("text_had_%d", position + 1),
                Format("{wordcolor;%s;%d} / %d", need <= have ? "00ff00" : "ff0000", have, need), 20);
  }
}

void BagComspoePanel::AddNum() {
  if (count_ < kMostAtOnce) SetComposeNum(count_ + 1);
}

void BagComspoePanel::DelNum() {
  if (count_ > 1) SetComposeNum(count_ - 1);
  SetTextShow();
}

void BagComspoePanel::OpenPopNum() { ui_->keypad.OpenWith(0, keypad_max_); }

void BagComspoePanel::OnOKCallBack(int64_t number) { SetComposeNum(std::min<int64_t>(number, kMostAtOnce)); }

// The first material may be a currency, which the bag does not hold: it is counted where it is kept.
void BagComspoePanel::ComposeItem() {
  const ComposeRecipe* recipe = Selected();
  if (!recipe) return;
  if (!recipe->consume.empty()) {
    const Consume& first = recipe->consume.front();
    if (Held(first) < first.count.value_or(0) * count_) {
      if (!IsItemCost(first)) return Tips::OpenGetStuffTip(ItemData::GetVirtualItemId(first.type).value_or(0));
      if (Stores::Price(first.id)) return Tips::OpenGetNewStuffTip(first.id);
      return Tips::OpenGetStuffTip(first.id);
    }
  }
  if (count_ <= 0) return SysMsgCtrl::FloatingTopRightText(Language::Bag::ComposeAtLeastOne);
  BagCtrl::SendComposeItem(*tree_, child_, second_, 1, static_cast<int>(count_));
}

void BagComspoePanel::FlushAllRemind() {
  const std::vector<ComposeEntry> fresh = Bag().GetNewComposeData();
  for (int position = 0; position < std::ssize(fresh); ++position) {
    if (AccordionComposeRender* row = ui_->recipes.GetTreeNodeByTreeIndex(position)) {
      row->FlushRemind(BagData::GetChildpoint(fresh[position].tree_index, fresh[position].index));
    }
  }
  FlushChildRemind(false);
}

void BagComspoePanel::FlushChildRemind(bool select) {
  const int expanded = ui_->recipes.GetExpandIndex();
  if (expanded < 0) return;
  bool selected = false;
  const std::vector<AccordionComposeRender*> rows = ui_->recipes.GetChildrenList(expanded);
  for (int position = 0; position < std::ssize(rows); ++position) {
    const auto& data = rows[position]->GetData();
    if (!data || !data->leaf) continue;
    const auto [can, times] = BagData::GetSecondPoint(data->leaf->data1);
    rows[position]->FlushRemind(can, times);
    if (select && can && !selected) {
      ui_->recipes.SetSelectChildIndex(position, expanded, true);
      selected = true;
    }
  }
  if (select && !selected && !rows.empty()) ui_->recipes.SetSelectChildIndex(0, expanded, false);
}

}  // namespace tavo
