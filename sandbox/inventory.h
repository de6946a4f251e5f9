// A role's bag and worn equipment, and how any feature rewards a role or makes it pay.
//
//   if (!TakeConsumes(server, role, row.consumes)) return;
//   GiveAwards(server, role, row.awards);
//
// Whatever changes something here tells the client.
#pragma once

#include <span>

#include "config/award.h"
#include "config/equip_compose_cfg.h"
#include "config/item_config.h"
#include "protocolcommon/item_record.h"
#include "sandbox/game_server.h"

namespace tavo::sandbox {

// --- Items

// The default record for an id that has none.
const ItemConfig& GetItemConfig(GameServer& server, int item_id);
// The name that players see: the item texts' entry for the id, else the record's name.
std::string ItemName(GameServer& server, int item_id);
// What a record calls a prize: the name of its item, or of the record that stands for its currency.
std::string AwardName(GameServer& server, const Award& award);
// A new instance with a series of its own, which lies nowhere yet.
ItemDataWrapper NewItem(GameServer& server, int item_id, int64_t num = 1, int bind = 0);
// Whether the role's level, circle, sex and profession let it use or wear the item.
bool MeetsConditions(const Role& role, const ItemConfig& config);

// --- Awards and prices

// These two give even to a full bag, so that no reward is lost. Ask FreeCells first where a rule refuses instead.
void GiveItem(GameServer& server, Role& role, int item_id, int64_t count = 1, int bind = 0,
              ItemGetType reason = ItemGetType::OtherGetItem);
// Items, currencies and experience. Rows for another sex or profession are skipped.
void GiveAwards(GameServer& server, Role& role, std::span<const Award> awards, int64_t times = 1);
// GiveAwards for a claim: the role is also told what came, "获得X×N" an award, at the notice corner and in the chat's
// system lines, as a game server tells every reward.
void GiveAndTell(GameServer& server, Role& role, std::span<const Award> awards, int64_t times = 1);

int64_t CountItem(Role& role, int item_id);
bool CanPay(Role& role, std::span<const Consume> costs, int64_t times = 1);
// These two take all or nothing, bound stacks first.
bool TakeItem(Role& role, int item_id, int64_t count = 1);
bool TakeConsumes(Role& role, std::span<const Consume> costs, int64_t times = 1);

// --- Equipment compose

// The role as a compose table's gate sees it.
ComposeRole ComposeRoleOf(GameServer& server, Role& role);
// Takes the cost of the step for the piece worn in `slot` (0 for none) and answers the product's id, for the role's
// sex. Nothing, and nothing taken, without an open row, a product or the cost.
std::optional<int> PayComposeStep(GameServer& server, Role& role, const EquipComposeCfg& table, int slot, int worn_id,
                                  ComposeGate gate, bool by_sex);

// --- Stacks

using Stacks = std::map<ItemSeries, ItemDataWrapper>;

const Stacks& BagStacks(Role& role);
const ItemDataWrapper* FindStack(Role& role, ItemSeries series);
// Negative for a bag that was overfilled.
int FreeCells(GameServer& server, Role& role);
// Puts that very instance in, without merging it into another stack.
void PutStack(Role& role, const ItemDataWrapper& item, ItemGetType reason = ItemGetType::OtherGetItem);
// Takes the whole stack out, or `count` of it. Nothing when the bag holds less.
std::optional<ItemDataWrapper> TakeStack(Role& role, ItemSeries series, std::optional<int64_t> count = {});
// Replaces the stack of that series.
void ChangeStack(Role& role, const ItemDataWrapper& item);

// --- Using items

// Applies `count` uses and answers true, after which they are taken from the stack (or from the durability of a
// teleport stone); or false to refuse.
using UseItemHandler = std::function<bool(Role& role, const ItemDataWrapper& item, int count)>;
// The handler of an id comes before that of its type. An item that has neither cannot be used.
void OnUseItem(GameServer& server, int item_id, UseItemHandler handler);
// With `consumes` false the stack stays, and the handler takes it when it is used up.
void OnUseItem(GameServer& server, ItemType type, UseItemHandler handler, bool consumes = true);
// Uses up to that many from the bag, for as long as their handler agrees.
void UseItems(GameServer& server, Role& role, int item_id, int64_t count);

// --- Worn equipment (role_attrs.h has how a feature adds to a role's attributes)

// By equipment slot.
const std::map<int, ItemDataWrapper>& WornEquipment(Role& role);
// Puts an instance that lies nowhere on, in the hand that its `hand_pos` names. Answers the piece that it replaces.
std::optional<ItemDataWrapper> Wear(GameServer& server, Role& role, ItemDataWrapper piece);
// Puts a killing-god piece that lies nowhere on its slot, in the hand that `hand_pos` names; false for no such piece.
bool WearShashen(GameServer& server, Role& role, ItemDataWrapper piece);

}  // namespace tavo::sandbox
