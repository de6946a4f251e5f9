// Composing: materials in, products out, by the compose table.
#include "config/compose_cfg.h"
#include "protocolcommon/protocol/protocol_200_bag.h"
#include "protocolcommon/role_enums.h"
#include "sandbox/inventory.h"

namespace tavo::sandbox {
namespace {

const ComposeRecipe* FindRecipe(GameServer& server, const CSComposeItem& request) {
  const auto& trees = server.Tables().Keep(ItemSynthesisConfig);
  const auto tree = trees.find(request.compose_type);
  if (tree == trees.end()) return nullptr;
  const auto& groups = tree->second.list;
  if (request.secompose_type < 1 || request.secompose_type > std::ssize(groups)) return nullptr;
  const auto& recipes = groups[request.secompose_type - 1].itemList;
  if (request.compose_index < 1 || request.compose_index > std::ssize(recipes)) return nullptr;
  return &recipes[request.compose_index - 1];
}

void Compose(GameServer& server, Role& role, const CSComposeItem& request) {
  const ComposeRecipe* recipe = FindRecipe(server, request);
  const int64_t level = role.Get(OBJ_ATTR::CREATURE_LEVEL);
  const bool made = recipe && request.compose_num >= 1 &&
                    (!recipe->role_lv_limit || request.compose_num <= *recipe->role_lv_limit - level) &&
                    TakeConsumes(role, recipe->consume, request.compose_num);
  if (made) GiveAwards(server, role, recipe->award, request.compose_num);
  role.Send(SCComposeItemResult{.item_type = request.compose_type, .result = made ? 1 : 0});
}

}  // namespace

void InstallCompose(GameServer& server) {
  server.On<CSComposeItem>([&](Role& role, const CSComposeItem& request) { Compose(server, role, request); });
}

}  // namespace tavo::sandbox
