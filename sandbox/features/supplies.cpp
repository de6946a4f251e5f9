// What a new role is given, and what potions and pouches do.
#include <algorithm>

#include "protocolcommon/buff_record.h"
#include "protocolcommon/protocol/protocol_211_fight.h"
#include "sandbox/inventory.h"

namespace tavo::sandbox {
namespace {

using enum OBJ_ATTR;
using enum tagAwardType;

constexpr int kStartingWeapon = 1;
constexpr std::pair<int, int> kStartingStacks[] = {{5937, 20}, {6094, 1}, {6095, 1}, {351, 3}, {522, 1}};

// Item id and the points of life and mana that it restores.
constexpr std::pair<int, int> kPotions[] = {{5937, 500},    {5938, 2'000},   {5939, 5'000},   {5940, 20'000},
                                            {5941, 50'000}, {5942, 200'000}, {5943, 500'000}, {5944, 2'000'000}};

struct Pouch {
  int item_id;
  tagAwardType type;
  int amount;
};

constexpr Pouch kPouches[] = {
    {338, qat_7, 100},       {345, qatExp, 20'000},  {351, qatExp, 2000},     {352, qatMoney, 10'000},
    {522, qat_7, 88},        {6303, qat_29, 200},    {6304, qat_29, 1000},    {6309, qat_30, 100},
    {6310, qat_30, 500},     {6312, qat_35, 100},    {6313, qat_35, 500},     {6315, qat_36, 100},
    {6316, qat_36, 500},     {6321, qat_22, 50'000}, {6322, qat_22, 100'000}, {6327, qat_40, 50'000},
    {6328, qat_40, 100'000}, {6350, qatMoney, 5000},
};

// What a slow remedy leaves on the role, so that the client buys and offers no other while it lasts.
constexpr int kRemedyBuff = 305;
constexpr double kRemedySeconds = 60;

// The dead drink nothing.
bool Restore(Role& role, int64_t life, int64_t mana) {
  const int64_t hp = role.attr.GetWide(CREATURE_HP_L);
  if (hp <= 0) return false;
  role.SetWide(CREATURE_HP_L, std::min(hp + life, role.attr.GetWide(CREATURE_MAX_HP_L)));
  role.Set(CREATURE_MP, std::min(role.Get(CREATURE_MP) + mana, role.Get(CREATURE_MAX_MP)));
  return true;
}

}  // namespace

void InstallSupplies(GameServer& server) {
  server.OnRoleCreated([&](Role& role) {
    Wear(server, role, NewItem(server, kStartingWeapon, 1, 1));
    for (const auto& [item_id, count] : kStartingStacks) GiveItem(server, role, item_id, count, 1);
  });

  for (const auto& [item_id, points] : kPotions) {
    OnUseItem(server, item_id, [each = int64_t{points}](Role& role, const ItemDataWrapper&, int count) {
      return Restore(role, each * count, each * count);
    });
  }
  // The slow remedies work at once here, and their buff stays on for a while.
  OnUseItem(server, ItemType::itMedicaments, [&server](Role& role, const ItemDataWrapper& item, int count) {
    if (!Restore(role, role.attr.GetWide(CREATURE_MAX_HP_L) / 4 * count, 0)) return false;
    role.Send(SCAddBuff{.obj_id = role.obj_id,
                        .buff = {.buff_id = kRemedyBuff,
                                 .buff_group = BUFF_GROUP::BLOOD_RETURNING,
                                 .buff_time = server.Now() + kRemedySeconds,
                                 .buff_name = GetItemConfig(server, item.item_id).name}});
    server.After(kRemedySeconds,
                 [&role] { role.Send(SCDelBuff{.obj_id = role.obj_id, .buff_group = BUFF_GROUP::BLOOD_RETURNING}); });
    return true;
  });
  for (const Pouch& pouch : kPouches) {
    OnUseItem(server, pouch.item_id, [&server, pouch](Role& role, const ItemDataWrapper&, int count) {
      // No icon flies for what is not an item: the role is told what came.
      GiveAndTell(server, role, std::array{Award{.type = pouch.type, .count = pouch.amount}}, count);
      return true;
    });
  }
}

}  // namespace tavo::sandbox
