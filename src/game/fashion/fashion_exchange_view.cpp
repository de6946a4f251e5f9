// The exchange page: appearance items bought with materials through the exchange tree, a group and an entry at a
// time, one to a hundred exchanges a request.
#include <algorithm>

#include "base/format.h"
#include "base/timer_quest.h"
#include "core/render_unit.h"
#include "game/bag/bag_data.h"
#include "game/bag/compose_order.h"
#include "game/bag/compose_renders.h"
#include "game/common/color.h"
#include "game/common/events/knapsack_event_type.h"
#include "game/common/res_path.h"
#include "game/fashion/fashion_views.h"
#include "game/frame/common_ctrl.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "gameui/widgets/accordion.h"
#include "gameui/widgets/list_view.h"

namespace tavo {
namespace {

// Drives the exchange from a tree of groups, a list of entries and a ComposeOrder for the product.
// Choosing a group stores tree_index_ and child_index_ and refills the entries; choosing an entry
// stores second_index_, and FlushProduct passes the three numbers to the order. Coin, level and
// bag events run parts of the same path again while keeping the chosen entry, and so does a
// finished exchange after its effects. The page serves three window nodes, and the open one
// decides which group it starts on.
constexpr int kEndlessEffect = 1143;  // behind the product
constexpr int kSideEffect = 1142;     // behind the first and last material
constexpr int kExchangedEffect = 1136;
constexpr int kExchangedAfterEffect = 1137;
constexpr double kAfterEffectDelay = 0.8;

// An empty colour gives white, so Str2C3b is handed non-empty text.
Color3B ColorOf(const std::string& hex) { return hex.empty() ? COLOR3B::WHITE : Str2C3b(hex); }

// The exchange tree as one node, with the groups open to the role; nothing while the tree is closed to it.
std::vector<Accordion<AccordionComposeRender>::Entry> TreeList() {
  std::vector<Accordion<AccordionComposeRender>::Entry> list;
  const ComposeRole role = ComposeRole::Current();
  const ComposeTree* tree = BagData::FindTree(FashionExchangeView::kTree);
  // A missing or closed tree gives an empty list, which OnFlush has to check before it expands or
  // reads the first node.
  if (!tree || !BagData::IsTreeOpen(tree->openlimit, role)) return list;
  auto& entry = list.emplace_back();
  // The node has no group number of its own, so the tree number fills both number fields; the
  // groups below carry a tree number and a group number.
  entry.row = {tree->name, ColorOf(tree->color), FashionExchangeView::kTree, FashionExchangeView::kTree};
  for (const ComposeChildNode& group : BagData::InitChildList(*tree, FashionExchangeView::kTree, role)) {
    entry.child.push_back({group.name, ColorOf(group.color), group.tree_index, group.index});
  }
  return list;
}

}  // namespace

struct FashionExchangeView::Ui {
  Accordion<AccordionComposeRender> tree;
  ListView<ComposeSecondItem> entries;
  ComposeOrder order;
  std::vector<std::shared_ptr<AnimateSprite>> effects;
  Handle after_effect;
};

// The two added nodes make this one page serve the weapon and zhenqi tabs too; GroupOfShownKind
// tells them apart by the open link.
FashionExchangeView::FashionExchangeView() : SubView2(ViewDef("Fashion#FashionChild#FashionExchange")) {
  config_tab_ = {{"fashion_ui_cfg", 3}};
  texture_path_list_ = {ResPath::GetFashion.Atlas()};
  AddViewDef(ViewDef("Fashion#WuHuan#WuHuanExchange"));
  AddViewDef(ViewDef("Fashion#ZhenQi#ZhenQiExchange"));
}

FashionExchangeView::~FashionExchangeView() = default;

// The order exists from loading on; until then the count reads as a single exchange.
int64_t FashionExchangeView::Count() const { return IsLoaded() ? ui_->order.Count() : 1; }

void FashionExchangeView::LoadCallBack() {
  ui_->tree.Create(Ph("ph_scroll_list"),
                   {.tree = Ph("ph_item_ui_config").record, .child = Ph("ph_child_uiConfog").record});
  // Expanding a node moves on to its first group, and the select callback below then lists that
  // group's entries.
  ui_->tree.SetExpandCallBack([this](AccordionComposeRender&) { ui_->tree.SetSelectChildIndex(0, {}, false); });
  ui_->tree.SetSelectCallBack([this](AccordionComposeRender& row) {
    if (row.GetData()) SelectGroup(row.GetData()->tree_index, row.GetData()->index);
  });
  ui_->tree.SetData(TreeList());

  // Set up ahead of the entry list, because choosing an entry goes straight to ui_->order through
  // FlushProduct.
  ui_->order.Create(*this, {.materials = 3, .currency_line = "rich_consume", .max_button = true});

  ui_->entries.Create(Ph("ph_entry_list"), {.row = Ph("ph_entry_item").record, .interval = 10, .margin = 10});
  ui_->entries.SetSelectCallBack([this](ComposeSecondItem& row) {
    if (!row.GetData()) return;
    second_index_ = row.GetData()->index;
    FlushProduct();
  });

  const auto effect_at = [this](int effect, const char* spot, Vec2 by) {
    const Placeholder& place = Ph(spot);
    ui_->effects.push_back(RenderUnit::CreateEffect(effect, place.parent.get(), {.position = place.Position() + by}));
  };
  effect_at(kEndlessEffect, "ph_effect2", {15, 5});
  effect_at(kSideEffect, "ph_effect1", {15, 10});
  effect_at(kSideEffect, "ph_effect3", {15, 10});

  RoleData& role = RoleData::Instance();
  AddEvent(role, RoleData::ATTR_CHANGE(OBJ_ATTR::ACTOR_COIN), [this] {
    if (!Shown()) return;
    ui_->order.FlushCosts();
    FlushRemind();
  });
  // Entries are drawn up for the current role, so a new level can change the list. It is refilled
  // around the chosen entry before the product is selected again.
  AddEvent(role, RoleData::ATTR_CHANGE(OBJ_ATTR::CREATURE_LEVEL), [this] {
    if (!Shown()) return;
    FillEntries(false);
    FlushProduct();
    FlushRemind();
  });
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [this] {
    if (!Shown()) return;
    ui_->order.FlushCosts();
    FillEntries(false);
    FlushRemind();
  });
  Bind(KnapsackEventType::KNAPSACK_COMPOSE_EQUIP, [this](int, int) { OnExchanged(); });
}

// The delayed effect captures this page and looks up its placeholder, so it must not fire once the
// page is released.
void FashionExchangeView::ReleaseCallBack() { ui_->after_effect.Cancel(); }

// Open on one of its nodes: the page stays built while another tab of the window is shown.
bool FashionExchangeView::Shown() const { return IsOpen() && GetViewDef() && GetViewDef()->IsOpen(); }

void FashionExchangeView::ShowIndexCallBack(int) {
  CommonCtrl::Instance().ShowPower(*this, false);
  Flush();
}

void FashionExchangeView::OnFlush(const FlushParams& params) {
  if (params.Has("changeTabbar")) {
    const Value& asked = params["changeTabbar"];
    const int index = asked["index"].AsInt(1);
    // A tab that is not open falls back to 1. With one node, index 3 clamps to 1 and gives
    // position 0; with no node, the max keeps the upper bound at 1, as std::clamp needs it no
    // lower than the lower bound.
    const int tree = BagData::GetIsOpenByIndex(index) ? index : 1;
    // The tree shows one node: any tree that is asked for lands on it.
    const int position = std::clamp(tree, 1, std::max<int>(1, ui_->tree.GetData().size())) - 1;
    if (ui_->tree.GetExpandIndex() != position) ui_->tree.SetExpandByIndex(position, false);
    // Requests count groups from 1 and the accordion from 0: a second_index of 2 chooses position
    // 1, and a request without one chooses position 0.
    ui_->tree.SetSelectChildIndex(asked["second_index"].AsInt(1) - 1, position, false);
    return;
  }
  // GroupOfShownKind reads the first node of the tree, so it may be called only when there is one.
  if (!ui_->tree.GetData().empty()) {
    if (ui_->tree.GetExpandIndex() != 0) ui_->tree.SetExpandByIndex(0, false);
    // A kind's tab opens on the group of its own goods; choosing it lists them.
    ui_->tree.SetSelectChildIndex(GroupOfShownKind(), 0, false);
  }
  FillEntries(true);
  // Come for an item: its entry, where the group lists one.
  if (params.Has("way_item")) {
    const int item_id = params["way_item"]["item_id"].AsInt();
    const auto rows = ui_->entries.GetAllItems();
    const auto makes = std::ranges::find_if(
        rows, [item_id](ComposeSecondItem* row) { return row->GetData() && row->GetData()->data1.Makes(item_id); });
    // Without an entry that makes the item, the first entry chosen by FillEntries(true) stays.
    if (makes != rows.end()) ui_->entries.SelectIndex(static_cast<int>(makes - rows.begin()));
  }
  FlushRemind();
}

// Goes through the groups in order and takes the first with an entry whose first award is of the
// shown kind, or group 0 if none has one. The result is a place in the accordion, not the group's
// number: if the match is in the second of groups numbered 3 and 5, it returns 1.
int FashionExchangeView::GroupOfShownKind() const {
  const ViewNode* open = GetViewDef();
  const std::string_view link = open ? std::string_view(open->link) : std::string_view();
  const ItemType kind = link == "Fashion#WuHuan#WuHuanExchange"   ? ItemType::itWuHuan
                        : link == "Fashion#ZhenQi#ZhenQiExchange" ? ItemType::itGenuineQi
                                                                  : ItemType::itFashion;
  const auto& groups = ui_->tree.GetData().front().child;
  const ComposeRole role = ComposeRole::Current();
  for (int position = 0; position < std::ssize(groups); ++position) {
    for (const ComposeLeaf& leaf : BagData::InitSecondChild(kTree, groups[position].index, role)) {
      if (!leaf.data1.award.empty() && ItemData::GetItemConfig(leaf.data1.award.front().id).type == kind)
        return position;
    }
  }
  return 0;
}

// Here position is the index stored in the group's row, as InitSecondChild expects, not the row's
// place in the accordion.
void FashionExchangeView::SelectGroup(int tree, int position) {
  tree_index_ = tree;
  child_index_ = position;
  FillEntries(true);
}

void FashionExchangeView::FillEntries(bool select_first) {
  std::vector<ComposeLeaf> leaves = BagData::InitSecondChild(tree_index_, child_index_, ComposeRole::Current());
  // Copied before the list is touched, since a selection reported during the refill would
  // overwrite second_index_.
  const int keep = second_index_;
  // Read before the move below, after which the contents of leaves can't be relied on.
  const bool empty = leaves.empty();
  ui_->entries.SetDataList(std::move(leaves));
  ui_->entries.JumpToTop();
  if (select_first) {
    second_index_ = 1;
    if (!empty) {
      ui_->entries.SelectIndex(0);
    } else {
      // With no row to choose, no select callback comes, so the product is refreshed directly.
      FlushProduct();
    }
  } else {
    // Finds the kept entry by its number, as places shift when the list changes: if entries 1, 2,
    // 3 become 2, 3, entry 3 moves from position 2 to 1. If it is gone, no row is picked here.
    const auto rows = ui_->entries.GetAllItems();
    for (int position = 0; position < std::ssize(rows); ++position) {
      if (rows[position]->GetData() && rows[position]->GetData()->index == keep) ui_->entries.ChangeToIndex(position);
    }
  }
  for (ComposeSecondItem* row : ui_->entries.GetAllItems()) {
    if (row->GetData()) row->FlushRemind(BagData::GetSecondPoint(row->GetData()->data1).first);
  }
}

void FashionExchangeView::FlushProduct() { ui_->order.Select(tree_index_, child_index_, second_index_); }

void FashionExchangeView::FlushRemind() {
  const ComposeRole role = ComposeRole::Current();
  if (AccordionComposeRender* row = ui_->tree.GetTreeNodeByTreeIndex(0)) {
    row->FlushRemind(BagData::GetTreepoint(kTree, role));
  }
  for (int tree = 0; tree < std::ssize(ui_->tree.GetData()); ++tree) {
    for (AccordionComposeRender* row : ui_->tree.GetChildrenList(tree)) {
      if (row->GetData()) row->FlushRemind(BagData::GetChildpoint(row->GetData()->tree_index, row->GetData()->index));
    }
  }
  for (ComposeSecondItem* row : ui_->entries.GetAllItems()) {
    if (row->GetData()) row->FlushRemind(BagData::GetSecondPoint(row->GetData()->data1).first);
  }
}

void FashionExchangeView::OnExchanged() {
  if (!IsLoaded()) return;
  const Placeholder& spot = Ph("ph_effect2");
  const Vec2 at = spot.Position() + Vec2{15, 5};
  RenderUnit::PlayEffectOnce(kExchangedEffect, spot.parent.get(), {.position = at, .loops = 1});
  // The handle is kept so that ReleaseCallBack can cancel the delay. The position is captured by
  // value, while the placeholder's parent is looked up when the timer fires.
  ui_->after_effect = GlobalTimerQuest().AddDelayTimer(
      [this, at] {
        RenderUnit::PlayEffectOnce(kExchangedAfterEffect, Ph("ph_effect2").parent.get(), {.position = at, .loops = 1});
      },
      kAfterEffectDelay);
  ui_->order.FlushCosts();
  FillEntries(false);
  FlushRemind();
}

}  // namespace tavo
