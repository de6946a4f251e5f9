// Composing and decomposing: materials in, products out, by the compose and decompose tables.
#include "base/lookup.h"
#include "config/bag_config.h"
#include "config/compose_cfg.h"
#include "protocolcommon/protocol/protocol_200_bag.h"
#include "protocolcommon/role_enums.h"
#include "sandbox/inventory.h"

namespace tavo::sandbox {
namespace {

// Turns the request's numbers, which count from 1, into a recipe, or null when one is out of
// range. Grouped recipes take secompose_type as the group and compose_index as the place in it: 2
// and 3 mean groups[1].itemList[2].
const ComposeRecipe* FindRecipe(GameServer& server, const CSComposeItem& request) {
  const auto& trees = server.Tables().Keep(ItemSynthesisConfig);
  const auto tree = trees.find(request.compose_type);
  if (tree == trees.end()) return nullptr;
  // A synthesis type's recipes are one flat list, addressed by the second number with no third.
  const auto& flat = tree->second.itemList;
  // Without a flat list, an index of 0 goes on to the grouped lookup and is refused there.
  if (request.compose_index == 0 && !flat.empty()) {
    if (request.secompose_type < 1 || request.secompose_type > std::ssize(flat)) return nullptr;
    return &flat[request.secompose_type - 1];
  }
  const auto& groups = tree->second.list;
  if (request.secompose_type < 1 || request.secompose_type > std::ssize(groups)) return nullptr;
  const auto& recipes = groups[request.secompose_type - 1].itemList;
  if (request.compose_index < 1 || request.compose_index > std::ssize(recipes)) return nullptr;
  return &recipes[request.compose_index - 1];
}

void Compose(GameServer& server, Role& role, const CSComposeItem& request) {
  constexpr int kStarSoulAdvancing = 13;  // the star souls' own feature answers these
  if (request.compose_type == kStarSoulAdvancing) return;
  const ComposeRecipe* recipe = FindRecipe(server, request);
  const int64_t level = role.Get(OBJ_ATTR::CREATURE_LEVEL);
  const bool made = recipe && request.compose_num >= 1 &&
                    (!recipe->role_lv_limit || request.compose_num <= *recipe->role_lv_limit - level) &&
                    TakeConsumes(role, recipe->consume, request.compose_num);
  if (made) GiveAwards(server, role, recipe->award, request.compose_num);
  role.Send(SCComposeItemResult{.item_type = request.compose_type, .result = made ? 1 : 0});
}

// The whole stack goes, for its yield times its count.
void Decompose(GameServer& server, Role& role, const CSEquipDecompose& request) {
  const DecomposeType* table = FindIn(server.Tables().Keep(EquipDecomposeConfig), request.decomp_type);
  const ItemDataWrapper* stack = FindStack(role, request.series);
  const DecomposeType::Entry* entry = table && stack ? FindIn(table->itemList, stack->item_id) : nullptr;
  // An unknown type, stack or item ends here without a reply.
  if (!entry) return;
  // Awards and count are copied before the take, because stack points into the bag that TakeStack
  // changes. A stack of 5 with an award of 2 yields 10.
  const std::vector<Award> awards = entry->award;
  const int64_t num = stack->num;
  if (!TakeStack(role, request.series)) return;
  GiveAwards(server, role, awards, num);
  role.Send(SCEquipDecompResult{});
}

}  // namespace

void InstallCompose(GameServer& server) {
  server.On<CSComposeItem>([&](Role& role, const CSComposeItem& request) { Compose(server, role, request); });
  server.On<CSEquipDecompose>(
      [&](Role& role, const CSEquipDecompose& request) { Decompose(server, role, request); });
}

}  // namespace tavo::sandbox
