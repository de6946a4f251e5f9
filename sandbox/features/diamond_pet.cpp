// The diamond pet: activating its levels, digging the corpses of owned bosses up to the day's limit for diamonds and
// awards, the legend pets, and the diamond boxes that open slot by slot.
#include "base/lookup.h"
#include "base/random.h"
#include "config/diamond_pet_cfg.h"
#include "config/monster_cfg.h"
#include "protocolcommon/protocol/protocol_0_feature.h"
#include "protocolcommon/protocol/protocol_0_scene.h"
#include "protocolcommon/protocol/protocol_200_bag.h"
#include "protocolcommon/protocol/protocol_226_diamond.h"
#include "sandbox/calendar.h"
#include "sandbox/inventory.h"
#include "sandbox/role.h"
#include "sandbox/world.h"

namespace tavo::sandbox {
namespace {

// Bounds of one dig's draw, both included; the day's remaining room can cut the result below the
// minimum.
constexpr int kDiamondsPerDigMin = 20;
constexpr int kDiamondsPerDigMax = 60;
constexpr int kLegendClaimSeconds = 3600;
// Upper limit on the slots of a box; a row with fewer awards has fewer slots.
constexpr int kBoxSlots = 8;

// The protocol messages themselves serve as the role's state, so a field changed here goes out
// with the next SendPet or SendLegend.
struct PetState {
  SCDiamondPetInfo info;
  SCLegendPetData legend;
};

// Corpses dug by anyone: a corpse is dug once.
struct DugCorpses {
  // Held by the server and not by a role, so one role's dig closes the corpse to the others.
  std::set<ObjId> dug;
};

PetState& StateOf(Role& role) { return role.State<PetState>(); }

// Answers refusals as well as changes. Because it clears the award and luck fields after sending,
// a caller must set them before the call.
void SendPet(Role& role) {
  SCDiamondPetInfo info = StateOf(role).info;
  role.Send(info);
  // The award and luck just won are told once.
  StateOf(role).info.award_index = 0;
  StateOf(role).info.luck_type = 0;
  StateOf(role).info.luck_index = 0;
}

void SendLegend(GameServer& server, Role& role) {
  SCLegendPetData legend = StateOf(role).legend;
  // The client gets the seconds left, worked out on a copy, while the state keeps the moment
  // itself. With a claim due at 5000, it reads 60 at 4940 and 0 from 5000 on.
  legend.time = static_cast<int>(std::max<int64_t>(0, legend.receive_time - server.UnixTime()));
  role.Send(legend);
}

// May be null, as for a level past the table's end, so callers test the result before use.
const DiamondPetsTable::Level* LevelOf(GameServer& server, int lv) {
  return server.Tables().Keep(DiamondsPetsConfig).LevelAt(lv);
}

// True only for a creature whose monster row allows digging. Excavate and the OnHurt handler rely
// on this when they use AsCreature() without a null test of their own.
bool IsDiggable(GameServer& server, Entity& entity) {
  SCVisibleObjEnter* creature = entity.AsCreature();
  const MonsterConfig* config = creature ? FindIn(server.Tables().Keep(StdMonster), creature->monster_id) : nullptr;
  return config && config->bDeathDig;
}

void Activate(GameServer& server, Role& role) {
  SCDiamondPetInfo& info = StateOf(role).info;
  // Looks one level ahead: a pet at level 0 is measured against the conditions of level 1, and at
  // the top level there is no row and nothing happens.
  const DiamondPetsTable::Level* next = LevelOf(server, info.pet_lv + 1);
  // The sandbox has no noble grades: a level that asks for one stays shut.
  if (!next || role.Get(OBJ_ATTR::CREATURE_LEVEL) < next->condition.lv || next->condition.zslv > 0) return;
  ++info.pet_lv;
  // The attribute repeats pet_lv for the role's appearance, so whatever changes the level has to
  // set both.
  role.Set(OBJ_ATTR::ACTOR_DIAMONDSPETS_APPEARANCE, info.pet_lv);
  SendPet(role);
}

// A dig needs a dead, diggable corpse that is owned by the role and not yet dug, and a dig left
// under the pet level's limit. A refusal still sends the page.
void Excavate(GameServer& server, Role& role, ObjId corpse_id) {
  SCDiamondPetInfo& info = StateOf(role).info;
  const DiamondPetsTable::Level* level = LevelOf(server, info.pet_lv);
  Entity* corpse = World::Of(server).Find(corpse_id);
  auto& dug = server.State<DugCorpses>().dug;
  // Somebody else dug it first, or it is not this role's, or the day's digs are used up: the state stays as it was.
  if (!level || !corpse || corpse->Hp() > 0 || !IsDiggable(server, *corpse) || dug.contains(corpse_id) ||
      corpse->AsCreature()->ascription != role.name || info.excavate_times >= level->limit) {
    return SendPet(role);
  }
  dug.insert(corpse_id);
  ++info.excavate_times;
  // The day's diamonds stop at the level's diamondMax. With a maximum of 100 and 90 already found,
  // room is 10, so a draw of 35 pays 10. At 100 the dig pays no diamonds but still counts and
  // still draws from rateAwards.
  const int64_t room = std::max<int64_t>(0, level->diamondMax - info.today_diamond);
  const int64_t found = std::min<int64_t>(room, Random::Int(kDiamondsPerDigMin, kDiamondsPerDigMax));
  info.today_diamond += static_cast<uint32_t>(found);
  const Award diamonds{.type = tagAwardType::qatYuanbao, .count = found};
  GiveAwards(server, role, std::span(&diamonds, 1));
  if (!level->rateAwards.empty()) {
    // The index runs from 1, since 0 is what SendPet leaves behind when there is no award to tell.
    const int index = Random::Int(1, static_cast<int>(level->rateAwards.size()));
    info.award_index = index;
    const Award& award = level->rateAwards[static_cast<size_t>(index - 1)].award;
    GiveAwards(server, role, std::span(&award, 1));
  }
  SendPet(role);
}

void LegendAction(GameServer& server, Role& role, const CSLegendPetReq& request) {
  SCLegendPetData& legend = StateOf(role).legend;
  const LegendPetsTable& table = server.Tables().Keep(LegendPetsCfg);
  // Grows the list up to the index and hands back the level in place. The index must be at least
  // 1, and the reference holds only until the next growth, so it should not be kept across another
  // call.
  const auto level_of = [&](int index) -> int& {
    if (std::ssize(legend.pet_list) < index) legend.pet_list.resize(static_cast<size_t>(index));
    return legend.pet_list[static_cast<size_t>(index - 1)].pet_lv;
  };
  switch (request.event_id) {
    case 1: {
      const LegendPetsTable::Pet* pet = table.PetAt(request.pet_index);
      if (!pet) return;
      int& level = level_of(request.pet_index);
      const LegendPetsTable::Level* next = pet->LevelAt(level + 1);
      // The price is taken last, after the next level is known to exist, and the level rises only
      // once it is paid.
      if (!next || !TakeConsumes(role, next->consumes)) return;
      ++level;
      // Only the first pet's first level opens the timed claim, and the first claim falls due an
      // hour later.
      if (request.pet_index == 1 && level == 1) {
        legend.sign = 1;
        legend.receive_time = server.UnixTime() + kLegendClaimSeconds;
      }
      break;
    }
    case 2:
      // The table is asked first, so that level_of does not grow the list for a pet it does not
      // know.
      if (!table.PetAt(request.pet_index) || level_of(request.pet_index) <= 0) return;
      legend.index = request.pet_index;
      break;
    case 3:
      if (legend.sign != 1 || level_of(1) <= 0 || legend.receive_time > server.UnixTime()) return;
      ++legend.times;
      GiveItem(server, role, 8102, 1, 1);
      // The next hour counts from the claim and not from when it fell due, so waiting saves up
      // nothing: due at 5000 and claimed at 9000, it is next due at 12600.
      legend.receive_time = server.UnixTime() + kLegendClaimSeconds;
      break;
    case 4: legend.index = 0; break;
    default: return;
  }
  // Reached only when something changed; the refusals above return without an answer.
  SendLegend(server, role);
}

// A use opens one closed slot at random and gives its award; the last opening takes the box.
bool OpenBox(GameServer& server, Role& role, const ItemDataWrapper& box) {
  // A box keeps its opened slots as bits of durability_max, slot 1 in the lowest bit. A value of 5
  // means that slots 1 and 3 are open.
  const auto& rows = server.Tables().Keep(openItemBoxTable);
  const auto row = std::ranges::find(rows, box.item_id, &OpenItemBoxRow::item_id);
  if (row == rows.end()) return false;
  const int slots = std::min<int>(kBoxSlots, static_cast<int>(row->awards.size()));
  std::vector<int> closed;
  for (int slot = 1; slot <= slots; ++slot) {
    if (!(box.durability_max & (int64_t{1} << (slot - 1)))) closed.push_back(slot);
  }
  const int opened = slots - static_cast<int>(closed.size());
  // The price depends on how many slots are open, not on which: with two open, numCfg[2] prices
  // the third opening. Without a price row for it, the box does not open.
  if (closed.empty() || opened >= std::ssize(row->numCfg)) return false;
  const auto& cost = row->numCfg[static_cast<size_t>(opened)].consume;
  // Only the first consume entry is charged, and an empty list or a zero count makes the opening
  // free. Failing here leaves the box and its slots untouched.
  if (!cost.empty() && cost.front().count > 0 && !TakeItem(role, cost.front().id, cost.front().count)) return false;
  const int slot = closed[static_cast<size_t>(Random::Int(0, static_cast<int>(closed.size()) - 1))];
  GiveAwards(server, role, std::span(&row->awards[static_cast<size_t>(slot - 1)].award, 1));
  // The box is passed in as const, so the new bit is set on a copy, which ChangeStack then writes
  // back.
  ItemDataWrapper changed = box;
  changed.durability_max |= int64_t{1} << (slot - 1);
  ChangeStack(role, changed);
  // The last opening is announced too, so that the window lands on its slot, and then the box goes.
  role.Send(SCEquipDurabilityChange{
      .series = changed.series, .durability = changed.durability, .durability_max = changed.durability_max});
  // The closed list was made before this opening, so a size of 1 means that the slot just opened
  // was the last.
  if (closed.size() == 1) TakeStack(role, box.series);
  return true;
}

}  // namespace

void InstallDiamondPet(GameServer& server) {
  World& world = World::Of(server);
  server.OnRoleEntered([&](Role& role) {
    SendPet(role);
    SendLegend(server, role);
  });
  // Only the day's two counters go back to zero; the pet's level and the legend pets carry over.
  OnNewDay(server, [](Role& role) {
    StateOf(role).info.excavate_times = 0;
    StateOf(role).info.today_diamond = 0;
  });
  // The first role to hit a boss whose corpse may be dug owns it.
  world.OnHurt([&](Entity& victim, Entity* attacker) {
    Role* role = attacker ? attacker->AsRole() : nullptr;
    // An owner already named is kept, so later hits change nothing. Excavate compares this name
    // with the digger's.
    if (!role || !IsDiggable(server, victim) || !victim.AsCreature()->ascription.empty()) return;
    victim.AsCreature()->ascription = role->name;
    world.Broadcast(victim, SCBossAscriptionChange{.obj_id = victim.id, .ascription = role->name, .role_id = role->id});
  });

  server.On<CSActivationDiamondPetReq>([&](Role& role, const CSActivationDiamondPetReq&) { Activate(server, role); });
  server.On<CSExcavateMonsterCorpseReq>(
      [&](Role& role, const CSExcavateMonsterCorpseReq& request) { Excavate(server, role, request.obj_id); });
  server.On<CSLegendPetReq>([&](Role& role, const CSLegendPetReq& request) { LegendAction(server, role, request); });
  // This request and the next are accepted without any effect on the sandbox's state.
  server.On<CSDiamondPetFlyReq>([](Role&, const CSDiamondPetFlyReq&) {});
  server.On<CSDiamondPetMoveReq>([](Role&, const CSDiamondPetMoveReq&) {});
  server.On<CSDiamondPetPickUpItemReq>([&](Role& role, const CSDiamondPetPickUpItemReq& request) {
    Entity* thing = world.Find(request.obj_id);
    const auto* drop = thing ? thing->AsDrop() : nullptr;
    if (!drop || FreeCells(server, role) <= 0) return;
    // An item_id of 0 marks a coin drop, with item_num as the amount.
    if (drop->item_id == 0) {
      role.Add(OBJ_ATTR::ACTOR_BIND_COIN, drop->item_num);
    } else {
      GiveItem(server, role, drop->item_id, drop->item_num);
    }
    // The drop leaves the world once it has been given, so a second request for it finds nothing.
    world.Remove(request.obj_id);
  });
  server.On<CSDeleteBox>([](Role& role, const CSDeleteBox& request) {
    const ItemDataWrapper* stack = FindStack(role, request.series);
    // The type test keeps this request from deleting any stack that is not a box.
    if (stack && stack->type == ItemType::itItemBox) TakeStack(role, request.series);
  });
  OnUseItem(
      server, ItemType::itItemBox,
      [&](Role& role, const ItemDataWrapper& box, int) { return OpenBox(server, role, box); }, false);

  server.Gm("diamondpet LEVEL [DIGS] [DIAMONDS]", [](Role& role, const GmArgs& args) {
    SCDiamondPetInfo& info = StateOf(role).info;
    info.pet_lv = static_cast<int>(args.Int(0));
    // Digs and diamonds left out of the line keep their present values.
    info.excavate_times = static_cast<int>(args.Int(1, info.excavate_times));
    info.today_diamond = static_cast<uint32_t>(args.Int(2, info.today_diamond));
    role.Set(OBJ_ATTR::ACTOR_DIAMONDSPETS_APPEARANCE, info.pet_lv);
    SendPet(role);
  });
  server.Gm("piggybank DIAMONDS...", [](Role& role, const GmArgs& args) {
    SCDiamondPetInfo& info = StateOf(role).info;
    // The line replaces the whole list, and the first empty argument ends it; with no arguments
    // the list ends up empty.
    info.piggybank_list.clear();
    for (size_t i = 0; !args.Text(i).empty(); ++i)
      info.piggybank_list.push_back({.item_type = 1, .money = static_cast<uint32_t>(args.Int(i))});
    SendPet(role);
  });
  server.Gm("legendpet INDEX LEVEL [CLAIM_IN_SECONDS]", [&](Role& role, const GmArgs& args) {
    SCLegendPetData& legend = StateOf(role).legend;
    // At least 1, because index - 1 is used as a subscript below.
    const auto index = static_cast<size_t>(std::max<int64_t>(1, args.Int(0)));
    if (legend.pet_list.size() < index) legend.pet_list.resize(index);
    legend.pet_list[index - 1].pet_lv = static_cast<int>(args.Int(1));
    // Without the third argument the claim's state stays as it was; a 0 makes it due at once.
    if (!args.Text(2).empty()) {
      legend.sign = 1;
      legend.receive_time = server.UnixTime() + args.Int(2);
    }
    SendLegend(server, role);
  });
  // A boss of that id falls beside the role, owned by it.
  server.Gm("corpse MONSTER_ID", [&](Role& role, const GmArgs& args) {
    Entity* self = world.Find(role);
    if (!self) return;
    Place place = self->place;
    // Two tiles to the side, so that the boss does not stand on the role's own tile. The blow then
    // takes all its Hp with the role as attacker.
    place.tile.x += 2;
    if (Entity* boss = world.SpawnMonster(place, static_cast<int>(args.Int(0, 102))))
      world.Hurt(*boss, boss->Hp(), self);
  });
}

}  // namespace tavo::sandbox
