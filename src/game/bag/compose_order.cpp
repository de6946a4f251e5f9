// The count, the costs and the request of one compose recipe on a page.
#include "game/bag/compose_order.h"

#include <algorithm>
#include <vector>

#include "base/format.h"
#include "base/lookup.h"
#include "base/text.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/bag_data.h"
#include "game/bag/bag_strings.h"
#include "game/common/res_path.h"
#include "game/common/stores.h"
#include "game/common/tip_openers.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "gameui/ui_nodes.h"
#include "gameui/view/num_keypad.h"

namespace tavo {
namespace {

// Keeps one recipe and a count, and turns them into cells, cost texts and a compose request. The
// recipe is stored as three indexes and looked up again on each use. Every change of the count
// passes through SetCount, which applies the level limit and redraws the costs. A cost whose type
// is 0 or less is an item counted in the bag; any other type is a currency, which gets no material
// cell.
bool IsItemCost(const Consume& cost) { return static_cast<int>(cost.type) <= 0; }

// What the role holds of a material: items in the bag, or a currency where it is kept.
int64_t Held(const Consume& cost) {
  return IsItemCost(cost) ? static_cast<int64_t>(BagData::Instance().GetItemNumInBagById(cost.id))
                          : BagData::GetConsumesCount(cost.id, cost.type);
}

}  // namespace

// Exists only after Create. Until then the drawing methods return early, though a recipe and count
// can already be set. The page is borrowed, not owned.
struct ComposeOrder::Ui {
  const UiNodes* page = nullptr;
  Nodes nodes;
  ActBaseCell product;
  std::vector<std::unique_ptr<ActBaseCell>> materials;
  NumKeypad keypad;
};

ComposeOrder::ComposeOrder() = default;
ComposeOrder::~ComposeOrder() = default;

void ComposeOrder::Create(const UiNodes& page, Nodes nodes) {
  ui_ = std::make_unique<Ui>();
  ui_->page = &page;
  ui_->nodes = std::move(nodes);
  ui_->product.PlaceAt(page.Ph(ui_->nodes.product));
  ui_->product.SetCellBg(ResPath::GetCommon("cell_118"));
  for (int position = 1; position <= ui_->nodes.materials; ++position) {
    // Held by pointer, so a cell keeps its address while the vector grows.
    auto& cell = ui_->materials.emplace_back(std::make_unique<ActBaseCell>());
    cell->PlaceAt(page.Ph(Format("ph_cell_%d", position)));
  }
  page.OnClick(
      "btn_conpose", [this] { Send(); }, true);
  page.OnClick(
      "btn_del", [this] { Del(); }, true);
  page.OnClick(
      "btn_add", [this] { Add(); }, true);
  page.OnClick(
      "layout_times", [this] { OpenKeypad(); }, true);
  if (ui_->nodes.max_button) {
    page.OnClick(
        "btn_max", [this] { Max(); }, true);
  } else {
    page.SetShown("btn_max", false);
  }
  // Only the upper end is cut here: 250 becomes 100, while 0 passes and is refused later by Send.
  ui_->keypad.SetOkCallBack([this](int64_t number) { SetCount(std::min<int64_t>(number, kMostAtOnce)); });
}

const ComposeRecipe* ComposeOrder::Recipe() const {
  return tree_ ? BagData::FindRecipe(*tree_, group_, index_) : nullptr;
}

void ComposeOrder::Select(std::optional<int> tree, int group, int index) {
  tree_ = tree;
  group_ = group;
  index_ = index;
  const ComposeRecipe* recipe = Recipe();
  const ComposeGroup* found = tree_ ? BagData::FindGroup(*tree_, group_) : nullptr;
  const int64_t makeable = recipe ? BagData::GetNumByCompose(recipe->consume) : 1;
  // A group's min_num wins even when the materials allow more or less. Without one, materials for
  // 250 give 100, and materials for 7 give 7.
  SetCount(found && found->min_num ? *found->min_num : std::min<int64_t>(makeable, kMostAtOnce));
  // Taken after SetCount, so the keypad's bound includes the level limit.
  keypad_max_ = count_;
  FlushCells();
}

// Empties all cells first, so nothing of the previous recipe stays when the new one is missing or
// has fewer materials.
void ComposeOrder::FlushCells() {
  if (!ui_) return;
  ui_->product.ClearData();
  for (auto& cell : ui_->materials) {
    cell->SetData(std::nullopt);
    cell->SetUnopenIconVisible(true);
  }
  const ComposeRecipe* recipe = Recipe();
  if (!recipe) return;
  // A recipe without an award shows item 1.
  const Award product = recipe->award.empty() ? Award{.id = 1} : recipe->award.front();
  ui_->product.SetData(ItemDataWrapper{.item_id = product.id, .num = 1, .is_bind = product.bind});
  // Costs beyond the page's cells are not drawn: three costs on two cells show the first two.
  const int cells = std::min<int>(ui_->materials.size(), recipe->consume.size());
  for (int position = 0; position < cells; ++position) {
    const Consume& cost = recipe->consume[position];
    // A currency leaves its position empty, with the unopened icon still on.
    if (!IsItemCost(cost)) continue;
    ActBaseCell& cell = *ui_->materials[position];
    cell.SetUnopenIconVisible(false);
    cell.SetCellBg(ResPath::GetCommon("cell_110"));
    const int* bind = FindAt(recipe->consume_bind, position);
    cell.SetData(ItemDataWrapper{.item_id = cost.id, .num = 1, .is_bind = bind ? *bind : 0});
  }
}

void ComposeOrder::SetCount(int64_t count) {
  const ComposeRecipe* recipe = Recipe();
  const int64_t level = RoleData::Instance().GetAttr(OBJ_ATTR::CREATURE_LEVEL);
  // The limit leaves as many pieces as there are levels up to it: limit 80 at level 77 cuts 10 to
  // 3. From level 80 on the count is 0 or less, which Send refuses.
  if (recipe && recipe->role_lv_limit && *recipe->role_lv_limit - level < count) count = *recipe->role_lv_limit - level;
  count_ = count;
  FlushCosts();
}

void ComposeOrder::Add() {
  if (count_ < kMostAtOnce) SetCount(count_ + 1);
}

void ComposeOrder::Del() {
  if (count_ > 1) SetCount(count_ - 1);
}

void ComposeOrder::Max() {
  const ComposeRecipe* recipe = Recipe();
  SetCount(recipe ? BagData::GetNumByCompose(recipe->consume, kMostAtOnce) : 1);
  // Raises or lowers the keypad's bound to the new maximum; Add and Del leave it alone.
  keypad_max_ = count_;
}

void ComposeOrder::OpenKeypad() {
  if (ui_) ui_->keypad.OpenWith(0, keypad_max_);
}

void ComposeOrder::FlushCosts() {
  if (!ui_) return;
  const UiNodes& page = *ui_->page;
  page.SetText("text_num", NumberText(static_cast<double>(count_)));
  // Blanks every held text first, as the new recipe may have fewer item costs than the last.
  for (int position = 1; position <= ui_->nodes.materials; ++position) {
    page.SetRichText(Format("text_had_%d", position), "");
  }
  std::string currencies;
  const ComposeRecipe* recipe = Recipe();
  for (int position = 0; recipe && position < std::ssize(recipe->consume); ++position) {
    const Consume& cost = recipe->consume[position];
    const int64_t have = Held(cost);
    // A cost of 3 with a count of 4 needs 12, so holding 10 is drawn red and holding 12 green. A
    // missing count needs nothing.
    const int64_t need = cost.count.value_or(0) * count_;
    const char* color = need <= have ? "00ff00" : "ff0000";
    if (IsItemCost(cost)) {
      // Skips this item only; a currency further down the list must still reach the currency line.
      if (position >= ui_->nodes.materials) continue;
      page.SetRichText(Format("text_had_%d", position + 1), Format("{wordcolor;%s;%d} / %d", color, have, need), 20);
    } else if (ui_->nodes.currency_line) {
      const std::string icon = RoleData::GetMoneyTypeIconByAwardType(cost.type).value_or("");
      currencies += Format(Language::Bag::ComposeTip, icon, "20,20", 1, cost.id, 0, color, need) + "   ";
    }
  }
  // Written even when empty, which clears the currencies of the previous recipe.
  if (ui_->nodes.currency_line) page.SetRichText(*ui_->nodes.currency_line, currencies, 20);
}

void ComposeOrder::Send() {
  const ComposeRecipe* recipe = Recipe();
  if (!recipe) return;
  if (!recipe->consume.empty()) {
    const Consume& first = recipe->consume.front();
    // With a count of 0 the need is 0, so this test passes and the player gets the message about
    // the count below.
    if (Held(first) < first.count.value_or(0) * count_) {
      if (!IsItemCost(first)) return Tips::OpenGetStuffTip(ItemData::GetVirtualItemId(first.type).value_or(0));
      if (Stores::Price(first.id)) return Tips::OpenGetNewStuffTip(first.id);
      return Tips::OpenGetStuffTip(first.id);
    }
  }
  if (count_ <= 0) return SysMsgCtrl::FloatingTopRightText(Language::Bag::ComposeAtLeastOne);
  // tree_ has a value here, because Recipe returns null without one.
  BagCtrl::SendComposeItem(*tree_, group_, index_, 1, static_cast<int>(count_));
}

}  // namespace tavo
