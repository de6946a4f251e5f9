/*
 * Turns the synthesis table into the compose panel's trees, groups and recipes that the role may
 * see, and decides which of them light a dot. InitComposeData caches the open trees and groups;
 * GetNewComposeData flattens that cache and filters the recipes by the role as it is at the call.
 * InitComposeData must therefore run first, and again when the role's level, circle or the server
 * day changes. The dot queries read the table directly and don't need the cache.
 */
#include "game/bag/bag_compose.h"

#include "base/lookup.h"
#include "config/quick_buy_cfg.h"
#include "game/bag/bag_consumes.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "game/time/time_ctrl.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

// The upper bound for a group or recipe that sets no maximum level.
constexpr int kNoMaxLevel = 9999;

const std::map<int, ComposeTree>* Trees() {
  const auto trees = FindConfig(ItemSynthesisConfig);
  // The table is kept for the run once it is read, so the pointer outlives this call.
  return trees ? &Config(ItemSynthesisConfig) : nullptr;
}

// This list decides which trees the panel offers and in what order; a tree of the table that is
// missing here is not shown.
const std::vector<int>& PanelTrees() { return Config(kComposePageCfg).ClientComposeCfg; }

}  // namespace

// A snapshot, so that one pass over the tree judges its entries by the same values. Before the
// role's data exists, the defaults are returned.
ComposeRole ComposeRole::Current() {
  if (!RoleData::Find()) return {};
  const RoleData& role = RoleData::Instance();
  return {.level = role.GetLevel(),
          .circle = role.GetCircle(),
          .open_days = TimeCtrl::GetCurOpenServerDay(),
          .sex = role.GetSex(),
          .wing = static_cast<int>(role.GetAttr(OBJ_ATTR::ACTOR_SWING_LEVEL))};
}

bool BagComposeTree::IsTreeOpen(const ComposeOpenLimit& limit, const ComposeRole& role) {
  // An absent limit counts as 0, and all three limits must be met together.
  return limit.circle.value_or(0) <= role.circle && limit.level.value_or(0) <= role.level &&
         limit.serverday.value_or(0) <= role.open_days;
}

bool BagComposeTree::IsGroupOpen(const ComposeOpenLimit& limit, const ComposeRole& role) {
  // Both ends are inclusive: a range of 60 to 80 is open at level 80 and closed at 81.
  return IsTreeOpen(limit, role) && limit.minlevel.value_or(0) <= role.level &&
         role.level <= limit.maxlevel.value_or(kNoMaxLevel);
}

bool BagComposeTree::IsRecipeOpen(const ComposeOpenLimit& limit, const ComposeRole& role) {
  // An absent sex and -1 both mean that the recipe is for everyone.
  return IsGroupOpen(limit, role) && (!limit.sex || *limit.sex == -1 || *limit.sex == role.sex);
}

const ComposeTree* BagComposeTree::FindTree(int tree_index) {
  const auto* trees = Trees();
  return trees ? FindIn(*trees, tree_index) : nullptr;
}

const ComposeGroup* BagComposeTree::FindGroup(int tree_index, int child_index) {
  const ComposeTree* tree = FindTree(tree_index);
  // Positions count from 1, so 0 and anything past the end give null rather than an entry.
  if (!tree || child_index < 1 || child_index > std::ssize(tree->list)) return nullptr;
  return &tree->list[child_index - 1];
}

const ComposeRecipe* BagComposeTree::FindRecipe(int tree_index, int child_index, int index) {
  const ComposeGroup* group = FindGroup(tree_index, child_index);
  if (!group || index < 1 || index > std::ssize(group->itemList)) return nullptr;
  return &group->itemList[index - 1];
}

void BagComposeTree::InitComposeData() {
  compose_data_.clear();
  const ComposeRole role = ComposeRole::Current();
  for (int tree_index : PanelTrees()) {
    const ComposeTree* tree = FindTree(tree_index);
    if (!tree || !IsTreeOpen(tree->openlimit, role)) continue;
    // `type` numbers the open trees without gaps, while `index` keeps the table's key. If trees 4,
    // 7 and 9 are listed and 7 is closed, the types are 1 and 2 and the indexes 4 and 9.
    compose_data_.push_back({.name = tree->name,
                             .type = static_cast<int>(compose_data_.size()) + 1,
                             .index = tree_index,
                             .color = tree->color,
                             .child = InitChildList(*tree, tree_index, role)});
  }
}

std::vector<ComposeChildNode> BagComposeTree::InitChildList(const ComposeTree& tree, int tree_index,
                                                            const ComposeRole& role) {
  std::vector<ComposeChildNode> children;
  for (int position = 1; position <= std::ssize(tree.list); ++position) {
    const ComposeGroup& group = tree.list[position - 1];
    // The position in the full table is stored, not the one among the open groups, because
    // FindGroup looks it up there: with group 2 closed, the others keep 1 and 3.
    if (IsGroupOpen(group.openlimit, role)) children.push_back({group.name, group.color, tree_index, position});
  }
  return children;
}

std::vector<ComposeLeaf> BagComposeTree::InitSecondChild(int tree_index, int child_index, const ComposeRole& role) {
  std::vector<ComposeLeaf> leaves;
  const ComposeGroup* group = FindGroup(tree_index, child_index);
  if (!group) return leaves;
  for (int position = 1; position <= std::ssize(group->itemList); ++position) {
    const ComposeRecipe& recipe = group->itemList[position - 1];
    if (!IsRecipeOpen(recipe.openlimit, role)) continue;
    // The first award stands for the recipe and lends it its name and colour; a recipe without
    // awards looks up item 0.
    const int product = recipe.award.empty() ? 0 : recipe.award.front().id;
    const ItemConfig& config = ItemData::GetItemConfig(product);
    // The mask keeps the low 24 bits of the colour, so 0xff00ff00 becomes 0x00ff00.
    leaves.push_back({.name = config.name,
                      .tree_index = tree_index,
                      .child_index = child_index,
                      .index = position,
                      .color = config.color & 0xffffff,
                      .data1 = recipe});
  }
  return leaves;
}

std::vector<ComposeEntry> BagComposeTree::GetNewComposeData() const {
  std::vector<ComposeEntry> entries;
  const ComposeRole role = ComposeRole::Current();
  for (const ComposeTreeNode& tree : compose_data_) {
    for (const ComposeChildNode& child : tree.child) {
      // The tree level is dropped here, so each entry carries its tree's index to lead back to the
      // table. A group whose recipes are all closed still gets an entry, with no children.
      entries.push_back({.name = child.name,
                         .index = child.index,
                         .color = child.color,
                         .tree_index = child.tree_index,
                         .child = InitSecondChild(child.tree_index, child.index, role)});
    }
  }
  return entries;
}

std::optional<int> BagComposeTree::GetTreeIndex() {
  for (int tree_index : PanelTrees()) {
    // The first open tree in the panel's order wins, not the lowest index.
    if (GetIsOpenByIndex(tree_index)) return tree_index;
  }
  return std::nullopt;
}

bool BagComposeTree::GetIsOpenByIndex(int tree_index) {
  const ComposeTree* tree = FindTree(tree_index);
  return tree && IsTreeOpen(tree->openlimit, ComposeRole::Current());
}

std::pair<bool, int64_t> BagComposeTree::GetSecondPoint(const ComposeRecipe& recipe) {
  // A recipe marked isClient never lights a dot, whatever the bag holds.
  if (recipe.openlimit.isClient || !IsRecipeOpen(recipe.openlimit, ComposeRole::Current())) return {false, 0};
  const int64_t times = BagConsumes::GetConsumeNum(recipe.consume);
  return {times > 0, times};
}

bool BagComposeTree::GetChildpoint(int tree_index, int child_index) {
  const ComposeGroup* group = FindGroup(tree_index, child_index);
  // The group's own limits are not checked here; GetTreepoint tests them before it calls.
  return group && std::ranges::any_of(group->itemList, [](const auto& recipe) { return GetSecondPoint(recipe).first; });
}

// A group closed only by its level range still lights the dot.
bool BagComposeTree::GetTreepoint(int tree_index, const ComposeRole& role) {
  const ComposeTree* tree = FindTree(tree_index);
  if (!tree) return false;
  for (int position = 1; position <= std::ssize(tree->list); ++position) {
    // The recipes' level ranges still apply in GetSecondPoint. For a role of level 90, a group
    // that ends at 80 lights the dot only through a recipe that is itself open at 90.
    if (IsTreeOpen(tree->list[position - 1].openlimit, role) && GetChildpoint(tree_index, position)) return true;
  }
  return false;
}

bool BagComposeTree::GetAllPoint() {
  const ComposeRole role = ComposeRole::Current();
  return std::ranges::any_of(PanelTrees(), [&](int tree_index) {
    const ComposeTree* tree = FindTree(tree_index);
    // GetTreepoint checks groups and recipes but not the tree's own limits, so they are tested
    // first; otherwise a closed tree could light the dot.
    return tree && IsTreeOpen(tree->openlimit, role) && GetTreepoint(tree_index, role);
  });
}

}  // namespace tavo
