// The war pet: activated from its level of the role, raised level by level for coins, called to fight (it then walks
// beside the role), dressed in its eight slots, its slots engraved and its transforms raised by their tables. Its
// level and transforms add to the role's attributes.
#include <algorithm>
#include <array>
#include <tuple>

#include "base/direction.h"
#include "base/log.h"
#include "base/lookup.h"
#include "config/equip_compose_cfg.h"
#include "config/hero_cfg.h"
#include "protocolcommon/protocol/protocol_226_companion.h"
#include "protocolcommon/protocol/protocol_7.h"
#include "sandbox/calendar.h"
#include "sandbox/companions.h"
#include "sandbox/game_server.h"
#include "sandbox/inventory.h"
#include "sandbox/role.h"
#include "sandbox/role_attrs.h"
#include "sandbox/world.h"

namespace tavo::sandbox {
namespace {

using enum OBJ_ATTR;

constexpr int kWarPet = 1;
// State 1 keeps the pet out of the world; states 2 and 3 have it walk beside the role.
constexpr int kRest = 1;
constexpr int kSlots = 8;
// Model() counts upward from this figure, so the figures of later looks must follow it without a
// gap.
constexpr int kHeroModel = 205;  // the figure of the first look; each later look the next one
constexpr double kFollowSeconds = 0.3;
// Up to 2 steps away the pet stands still, from 3 to 5 it walks, and beyond 5 it is spawned anew
// beside the role.
constexpr int kLeash = 2, kCatchUp = 5;  // steps
// The skills by tier: the icon ids of the five skill slots.
constexpr int kSkills[] = {117, 119, 118, 125, 126};

// What one role's pet has grown into, plus the id of its entity in the world. Level 0 is the test
// for "no pet yet" that the methods below make before they change anything.
struct HeroState {
  int level = 0;  // 0 until activated
  int state = kRest;
  // An empty slot has no entry. Slots count from 1 here but from 0 in signets and in the requests
  // that name a slot, hence the + 1 where the two meet.
  std::map<int, ItemDataWrapper> worn;  // by slot from 1
  std::vector<int> signets = std::vector<int>(kSlots, 0);
  // The level of type t sits at index t - 1, and 0 means not raised yet. The list can be shorter
  // than the number of types until SendInfo or RaiseHuanhua grows it.
  std::vector<int> huanhua;  // by type from 1
  // The transform on show; 0 shows none.
  int huanhua_type = 0;
  // Zero while no pet is out. Summon sets it and Dismiss clears it.
  ObjId entity = 0;
  // The pet's growth, without the entity that stands for it in the world, which each entering makes anew.
  bool operator==(const HeroState& other) const {
    return std::tie(level, state, worn, signets, huanhua, huanhua_type) ==
           std::tie(other.level, other.state, other.worn, other.signets, other.huanhua, other.huanhua_type);
  }
};

int HeroId(const Role& role) { return static_cast<int>(1000 + role.id); }

// Handlers registered in InstallCompanions call these methods, which read and change the HeroState
// of the role they are given and answer with messages. Level changes go through SetLevel, so the
// client's view and the role's attributes follow. The entity in the world is touched only by
// Summon, Follow and Dismiss.
class Companions {
 public:
  // The feature's rules and caches: what it keeps lives in the states of roles and of the server.
  static constexpr bool kKept = false;

  explicit Companions(GameServer& server) : server_(server), world_(World::Of(server)) {}

  const HeroConfigTable& Config() { return server_.Tables().Keep(HeroConfig); }

  // The pet's figure in the world: the first figure for the look of the first levels, and the next one each time
  // a level takes on a new look on the pet's page.
  int Model(int level) {
    // With looks 1, 1, 2, 2, 3 for the first five levels, level 2 gives 205, level 3 gives 206 and
    // level 5 gives 207. Changes are counted, not distinct looks, so a look that comes back later
    // still takes a new figure. Levels past the table keep the last figure.
    int model = kHeroModel;
    const std::vector<HeroUpgradeRow>& rows = Config().upgradecfg;
    for (size_t row = 1; row < std::min(rows.size(), static_cast<size_t>(std::max(level, 1))); ++row) {
      if (rows[row].effect_id != rows[row - 1].effect_id) ++model;
    }
    return model;
  }

  // Gives the first record of the type's file, or null for a type below 1, a missing file or an
  // empty one. The caller may hold the pointer because records_ shares ownership of the file.
  // emplace leaves an existing entry alone, so the first file seen for a type goes on being used.
  const HuanhuaRecord* Huanhua(int type) {
    const auto file = type >= 1 ? server_.Tables().GetIfAny(HuanHuaConfig, type) : nullptr;
    return file && !file->empty() ? &records_.emplace(type, file).first->second->front() : nullptr;
  }

  // Types are numbered from 1 and the count stops at the first missing file: with files 1, 2 and 4
  // the answer is 2.
  int HuanhuaTypes() {
    int types = 0;
    while (server_.Tables().GetIfAny(HuanHuaConfig, types + 1)) ++types;
    return types;
  }

  // Level 1 is row 0. Null for level 0 or an empty table, which callers take as no attributes.
  const HeroLevelAttrRow* LevelRow(int level) {
    const auto& records = server_.Tables().Keep(HeroLevelAttrs);
    return records.empty() || level < 1 ? nullptr : FindAt(records.front().lvAttrs, level - 1);
  }

  // What the pet gives its role, as opposed to the pet's own figures, which SendInfo sums from
  // attrs rather than addattrs. Entries are appended, not merged, so one attribute type may occur
  // several times in the result.
  std::vector<TypedAttr> RoleBonus(Role& role) {
    const HeroState& hero = role.State<HeroState>();
    std::vector<TypedAttr> bonus;
    if (const HeroLevelAttrRow* row = LevelRow(hero.level)) bonus = row->addattrs;
    for (int type = 1; type <= std::ssize(hero.huanhua); ++type) {
      const HuanhuaRecord* record = Huanhua(type);
      // A transform at level 3 reads levels[2]; at level 0 it has no row and adds nothing.
      const HuanhuaLevel* row =
          record && hero.huanhua[type - 1] > 0 ? FindAt(record->levels, hero.huanhua[type - 1] - 1) : nullptr;
      if (row) bonus.insert(bonus.end(), row->addattrs.begin(), row->addattrs.end());
    }
    return bonus;
  }

  void SendInfo(Role& role) {
    HeroState& hero = role.State<HeroState>();
    if (hero.level <= 0) return;
    // The client gets one level for each type, so the list is filled with zeros up to the present
    // number of types. It is never cut, which would lose raised levels if there were fewer files.
    hero.huanhua.resize(std::max<size_t>(hero.huanhua.size(), HuanhuaTypes()));
    std::map<GAME_ATTRIBUTE_TYPE, int> values;
    const auto add = [&](const std::vector<TypedAttr>& attrs) {
      // Values of the same type add up, each cut to a whole number before the addition: 1.5 and
      // 1.5 give 2. A type that no row names reads as 0 in the message below.
      for (const TypedAttr& attr : attrs) values[attr.type] += static_cast<int>(attr.value);
    };
    if (const HeroLevelAttrRow* row = LevelRow(hero.level)) add(row->attrs);
    for (int type = 1; type <= std::ssize(hero.huanhua); ++type) {
      const HuanhuaRecord* record = Huanhua(type);
      if (const HuanhuaLevel* row =
              record && hero.huanhua[type - 1] > 0 ? FindAt(record->levels, hero.huanhua[type - 1] - 1) : nullptr) {
        add(row->attrs);
      }
    }
    using enum GAME_ATTRIBUTE_TYPE;
    role.Send(SCHeroAttrChange{.hero_type = kWarPet,
                               .hero_id = HeroId(role),
                               .hero_name = "战宠",
                               .monster_id = Model(hero.level),
                               .model_id = Model(hero.level),
                               .hero_level = hero.level,
                               .max_hp = values[MAX_HP_ADD],
                               .min_phy_atk = values[PHYSICAL_ATTACK_MIN_ADD],
                               .max_phy_atk = values[PHYSICAL_ATTACK_MAX_ADD],
                               .min_phy_def = values[PHYSICAL_DEFENCE_MIN_ADD],
                               .max_phy_def = values[PHYSICAL_DEFENCE_MAX_ADD],
                               .critical_chance = values[ATTACK_BOSS_CRIT_RATE],
                               .huanhua_level_list = hero.huanhua,
                               .huanhua_type = hero.huanhua_type});
  }

  void SendSkills(Role& role) {
    const HeroState& hero = role.State<HeroState>();
    // A tier is ten levels, rounded up: levels 1 to 10 are tier 1 and level 11 starts tier 2.
    const int tier = (hero.level + 9) / 10;
    SCHeroSkill skills{.hero_type = kWarPet};
    // Each tier opens one more skill and raises the earlier ones. At level 25 the tier is 3, so
    // 117 has level 3, 119 level 2 and 118 level 1. From tier 5 on, all five are open and only
    // their levels grow.
    for (int slot = 0; slot < std::min<int>(tier, std::ssize(kSkills)); ++slot) {
      skills.skill_data.push_back({.id = kSkills[slot], .level = tier - slot});
    }
    role.Send(skills);
  }

  // The full picture of the pet, sent on entering and on activation. A role without a pet gets
  // nothing.
  void SendAll(Role& role) {
    HeroState& hero = role.State<HeroState>();
    if (hero.level <= 0) return;
    SendInfo(role);
    SendSkills(role);
    role.Send(SCIssueHeroState{.hero_type = kWarPet, .hero_state = hero.state});
    role.Send(SCHeroSignetData{.data_list = hero.signets});
    SCIssueOwnedEquipList worn;
    for (const auto& [slot, piece] : hero.worn) worn.equip_data_list.push_back(piece);
    role.Send(worn);
  }

  void SetLevel(Role& role, int level) {
    HeroState& hero = role.State<HeroState>();
    // Both comparisons need the old level, so they come before the assignment. Going from 10 to 11
    // changes the tier and sends the skills again; going from 11 to 12 does not.
    const bool tier_up = (hero.level + 9) / 10 != (level + 9) / 10;
    const bool first = hero.level <= 0;
    hero.level = level;
    if (first) {
      // The client is told of the activation before it gets the pet's data.
      role.Send(SCIssueActivateHeroMsg{.hero_type = kWarPet});
      SendAll(role);
    } else {
      SendInfo(role);
      if (tier_up) SendSkills(role);
    }
    // RoleBonus depends on the level, so the role's attributes are refreshed after the new level
    // is stored.
    RefreshAttrs(server_, role);
  }

  void Activate(Role& role) {
    HeroState& hero = role.State<HeroState>();
    // Activating again changes nothing and just sends the present state once more.
    if (hero.level > 0) return SendAll(role);
    if (role.Get(OBJ_ATTR::CREATURE_LEVEL) < Config().actorLV) {
      return Log("[sandbox] {} cannot activate the war pet below level {}", role.name, Config().actorLV);
    }
    SetLevel(role, 1);
  }

  void Upgrade(Role& role) {
    HeroState& hero = role.State<HeroState>();
    // Row 0 belongs to level 1, so the current level is the index of the next level's row: a pet
    // at level 4 pays by row 4 to reach level 5. A null row means there is no pet or no further
    // level.
    const HeroUpgradeRow* next = hero.level > 0 ? FindAt(Config().upgradecfg, hero.level) : nullptr;
    const int day = next && next->opensvrday ? *next->opensvrday : 0;
    // A day of 3 keeps the level locked while OpenDay is 3 or less; a missing day, 0 or 1 locks
    // nothing.
    const bool locked = !next || (day > 1 && OpenDay(server_) <= day);
    // The payment stands last, so a locked level costs nothing and next is not null when its money
    // is read. That single price is passed as a span of one.
    if (locked || !TakeConsumes(role, std::span(&next->money, 1))) {
      return role.Send(SCUpgardeHeroPostback{.is_succeed = 0});
    }
    role.Send(SCUpgardeHeroPostback{.is_succeed = 1});
    SetLevel(role, hero.level + 1);
  }

  void SetState(Role& role, int state) {
    HeroState& hero = role.State<HeroState>();
    if (hero.level <= 0 || state < 1 || state > 3) return;
    hero.state = state;
    role.Send(SCIssueHeroState{.hero_type = kWarPet, .hero_state = state});
    // Taking the old entity away first keeps a role from having two pets out, so a change between
    // states 2 and 3 also spawns the pet anew.
    Dismiss(hero);
    if (state != kRest) Summon(role);
  }

  // Spawns the pet and overwrites the stored id, so callers must Dismiss an earlier pet first or
  // its entity would stay in the world with nothing pointing to it. A role that is not in the
  // world gets no pet.
  void Summon(Role& role) {
    HeroState& hero = role.State<HeroState>();
    Entity* owner = world_.Find(role);
    if (!owner) return;
    SCVisibleObjEnter record{.entity_type = EntityType::Hero,
                             .all_name = "战宠\\" + role.name,
                             .attr = {{ENTITY_MODEL_ID, 1.0 * Model(hero.level)},
                                      {CREATURE_LEVEL, 1.0 * hero.level},
                                      {CREATURE_MOVE_SPEED, 300},
                                      {CREATURE_ATTACK_SPEED, 1500}},
                             .monster_race = EntityType::Monster,
                             .name_color = 0xffffff,
                             .monster_type = MONSTER_TYPE::COMMON,
                             .owner_obj_id = owner->id};
    // The figure in the world carries fixed hit points; the pet's real growth goes to the client
    // through SendInfo.
    record.attr.SetWide(CREATURE_HP_L, 1000);
    record.attr.SetWide(CREATURE_MAX_HP_L, 1000);
    hero.entity = world_.Spawn(Beside(*owner), std::move(record)).id;
  }

  // Where a called pet comes out: at the role's left, or the first other side that no NPC holds.
  Place Beside(const Entity& owner) {
    for (const Tile side : {Tile{-1, 0}, Tile{1, 0}, Tile{-1, 1}, Tile{1, 1}, Tile{0, 1}, Tile{-1, -1}, Tile{1, -1}}) {
      const Place place{owner.place.map, owner.place.tile + side};
      if (!HoldsNpc(place)) return place;
    }
    // With an NPC on every side tried, the left side is used all the same, so a call always finds
    // a place.
    return {owner.place.map, owner.place.tile + Tile{-1, 0}};
  }

  // A pet stands on no NPC, whose figure and name it would cover.
  bool HoldsNpc(const Place& place) {
    return std::ranges::any_of(world_.Near(place, 0), [](Entity* entity) { return entity->AsNpc() != nullptr; });
  }

  void Dismiss(HeroState& hero) {
    // The exchange clears the id as it reads it, so a second call finds 0 and does nothing.
    if (const ObjId entity = std::exchange(hero.entity, 0)) world_.Remove(entity);
  }

  // A called pet keeps within two steps of its role, stepping round the NPCs on its way. It comes along at once when
  // the role goes into another map or far across this one, as by a teleport.
  void Follow(Role& role) {
    // Runs on a timer and on the role's arrival, and walks at most one tile a call. Without an
    // entity out there is nothing to do.
    HeroState& hero = role.State<HeroState>();
    if (hero.entity == 0) return;
    Entity* owner = world_.Find(role);
    Entity* pet = world_.Find(hero.entity);
    // The role has left the world, so its pet goes too.
    if (!owner) return Dismiss(hero);
    // The map is compared before the distance, since tiles of different maps say nothing about how
    // far apart the two are.
    if (!pet || pet->place.map != owner->place.map ||
        GameMath::GetStepDistance(pet->place.tile, owner->place.tile) > kCatchUp) {
      Dismiss(hero);
      return Summon(role);
    }
    // Within the leash the pet rests, unless it shares its tile with an NPC; then it moves on even
    // when close.
    if (GameMath::GetStepDistance(pet->place.tile, owner->place.tile) <= kLeash && !HoldsNpc(pet->place)) return;
    const Tile delta = owner->place.tile - pet->place.tile;
    // The sign of each axis: a delta of (4, -1) gives the step (1, -1), with (1, 0) and (0, -1) as
    // the ways round.
    const Tile step{(delta.x > 0) - (delta.x < 0), (delta.y > 0) - (delta.y < 0)};
    // Round an NPC in the way, by one of the two steps beside the straight one.
    std::array<Tile, 3> steps{step, Tile{step.x, 0}, Tile{0, step.y}};
    // On a straight line one of those ways would be no step at all, so the two diagonals replace
    // them: (0, 1) gets (1, 1) and (-1, 1).
    if (step.x == 0) steps = {step, Tile{1, step.y}, Tile{-1, step.y}};
    if (step.y == 0) steps = {step, Tile{step.x, 1}, Tile{step.x, -1}};
    const auto free = std::ranges::find_if(steps, [&](Tile side) {
      // The role's own tile is refused as well. This also covers a pet standing on its role's tile
      // beside an NPC: the step is then (0, 0), which is refused, and (0, 1) or (0, -1) is tried.
      return !HoldsNpc({pet->place.map, pet->place.tile + side}) && pet->place.tile + side != owner->place.tile;
    });
    // With no free tile the pet waits for the next call.
    if (free != steps.end()) world_.Move(*pet, pet->place.tile + *free);
  }

  void PutOn(Role& role, const CSHeroPutOnEquipReq& request) {
    HeroState& hero = role.State<HeroState>();
    const ItemDataWrapper* stack = FindStack(role, request.series);
    // Item types 50 to 57 are the pet's pieces for slots 1 to 8. An unknown series gives slot 0,
    // which the check below refuses.
    const int slot = stack ? static_cast<int>(GetItemConfig(server_, stack->item_id).type) - 49 : 0;
    if (hero.level <= 0 || slot < 1 || slot > kSlots) {
      return Log("[sandbox] {} cannot put {} on the war pet", role.name, request.series.ToString());
    }
    std::optional<ItemDataWrapper> piece = TakeStack(role, request.series);
    if (!piece) return;
    // The new piece has already left the bag when the old one returns to it. A piece taken off
    // this way needs no message of its own here.
    if (const auto old = hero.worn.find(slot); old != hero.worn.end()) PutStack(role, old->second);
    hero.worn[slot] = *piece;
    role.Send(SCHeroPutOnEquip{.item_data = *piece});
  }

  // The god-equipment window's compose of a gear slot (0 to 7): the step of the piece worn there, once its open day
  // has come; the circle is the page's to show.
  void Compose(Role& role, const CSComposeEquipReq& request) {
    constexpr int kPetCompose = 5;
    if (request.compose_type != kPetCompose) return;
    HeroState& hero = role.State<HeroState>();
    // The request and the compose table count positions from 0, worn from 1: position 0 is slot 1.
    const int slot = request.equip_pos + 1;
    const auto table = server_.Tables().GetIfAny(HeorEquipSynthesisCfg);
    if (hero.level <= 0 || !table || slot < 1 || slot > kSlots) {
      return Log("[sandbox] {} cannot compose war-pet gear at {}", role.name, request.equip_pos);
    }
    const auto worn = hero.worn.find(slot);
    // An empty slot is looked up as item 0, so the table can hold a first step that needs no worn
    // piece.
    const int worn_id = worn == hero.worn.end() ? 0 : worn->second.item_id;
    const EquipComposeRow* row = table->Find(request.equip_pos, worn_id);
    // A serverday of 7 can be composed from open day 7 on.
    if (!row || row->serverday > ComposeRoleOf(server_, role).open_days) {
      return Log("[sandbox] the war-pet gear at {} cannot be composed now", request.equip_pos);
    }
    const std::optional<int> made =
        PayComposeStep(server_, role, *table, request.equip_pos, worn_id, ComposeGate::None, true);
    if (!made) return Log("[sandbox] the war-pet gear at {} cannot be paid", request.equip_pos);
    // The made piece overwrites the worn one, which does not go back to the bag.
    hero.worn[slot] = NewItem(server_, *made);
    role.Send(SCHeroPutOnEquip{.item_data = hero.worn[slot]});
  }

  // A new piece straight onto its slot, for the GM line.
  void Dress(Role& role, int item_id) {
    HeroState& hero = role.State<HeroState>();
    const int slot = static_cast<int>(GetItemConfig(server_, item_id).type) - 49;
    if (hero.level <= 0 || slot < 1 || slot > kSlots) return Log("[sandbox] {} is no war-pet piece", item_id);
    hero.worn[slot] = NewItem(server_, item_id);
    role.Send(SCHeroPutOnEquip{.item_data = hero.worn[slot]});
  }

  void PutOff(Role& role, const CSHeroPutOffEquipReq& request) {
    HeroState& hero = role.State<HeroState>();
    const auto worn =
        std::ranges::find_if(hero.worn, [&](const auto& it) { return it.second.series == request.series; });
    if (worn == hero.worn.end())
      return Log("[sandbox] the war pet of {} wears no {}", role.name, request.series.ToString());
    // Checked before anything moves, so with a full bag the piece stays on the pet.
    if (FreeCells(server_, role) <= 0) return Log("[sandbox] the bag of {} is full", role.name);
    // The erase must follow, as it ends the life of the piece that worn points to.
    PutStack(role, worn->second);
    hero.worn.erase(worn);
    role.Send(SCHeroPutOffEquip{.series = request.series});
  }

  // Raises one slot's signet by a level. The current level is the index of the next row, so a
  // signet at level 2 pays by upcfg[2]; past the last row there is nothing to raise. The slot must
  // have a piece on.
  void Engrave(Role& role, int slot_from_0) {
    HeroState& hero = role.State<HeroState>();
    const int* level = FindAt(hero.signets, slot_from_0);
    const HeroSlotCfg* slot = FindAt(Config().slotlvcfg, slot_from_0);
    const HeroSignetRow* next = level && slot ? FindAt(slot->upcfg, *level) : nullptr;
    // A first consume with a count of 0 marks a free step, which skips TakeConsumes entirely. A
    // missing count stands for 1 and is paid.
    const bool free = next && !next->consume.empty() && next->consume.front().count.value_or(1) == 0;
    if (!next || !hero.worn.contains(slot_from_0 + 1) || (!free && !TakeConsumes(role, next->consume))) {
      return Log("[sandbox] {} cannot engrave slot {}", role.name, slot_from_0);
    }
    ++hero.signets[slot_from_0];
    role.Send(SCHeroSignetData{.data_list = hero.signets});
  }

  void RaiseHuanhua(Role& role, int type) {
    HeroState& hero = role.State<HeroState>();
    const HuanhuaRecord* record = Huanhua(type);
    // Growing the list can move its elements, so this comes before level points into it.
    hero.huanhua.resize(std::max<size_t>(hero.huanhua.size(), HuanhuaTypes()));
    const bool open = record && record->opensvrday <= OpenDay(server_) &&
                      record->level <= role.Get(OBJ_ATTR::CREATURE_LEVEL) &&
                      record->circle <= role.Get(OBJ_ATTR::ACTOR_CIRCLE);
    // A file past a gap in the numbers is no type.
    const int* level = open ? FindAt(hero.huanhua, type - 1) : nullptr;
    const HuanhuaLevel* next = level ? FindAt(record->levels, *level) : nullptr;
    // Paying is the last condition, so a refusal for any other reason takes nothing.
    if (hero.level <= 0 || !next || !TakeConsumes(role, next->consumes)) {
      return Log("[sandbox] {} cannot raise the transform {}", role.name, type);
    }
    ++hero.huanhua[type - 1];
    SendInfo(role);
    RefreshAttrs(server_, role);
  }

  // Type 0 takes the shown transform off; any other type must have been raised at least once. The
  // choice touches no attributes, so only the pet's data is sent.
  void ShowHuanhua(Role& role, int type) {
    HeroState& hero = role.State<HeroState>();
    const int* level = type >= 1 ? FindAt(hero.huanhua, type - 1) : nullptr;
    if (type != 0 && (!level || *level <= 0)) return Log("[sandbox] {} has no transform {}", role.name, type);
    hero.huanhua_type = type;
    SendInfo(role);
  }

 private:
  GameServer& server_;
  World& world_;
  // Keeps the files alive for the record pointers that Huanhua gives out.
  std::map<int, std::shared_ptr<const std::vector<HuanhuaRecord>>> records_;
};

}  // namespace

int WarPetLevel(Role& role) { return role.State<HeroState>().level; }

void InstallCompanions(GameServer& server) {
  // The server's state owns the object, so the reference the handlers below capture stays good
  // after this function returns.
  auto& companions = server.State<std::unique_ptr<Companions>>();
  companions = std::make_unique<Companions>(server);
  Companions& hero = *companions;
  // The source is asked for the bonus whenever attributes are worked out, so RefreshAttrs must be
  // called after a change to the level or a transform.
  AddAttrSource(server, [&hero](Role& role) { return hero.RoleBonus(role); });
  server.OnRoleEntered([&hero](Role& role) { hero.SendAll(role); });
  server.On<CSComposeEquipReq>([&hero](Role& role, const CSComposeEquipReq& request) { hero.Compose(role, request); });
  World::Of(server).OnArrived([&hero](Role& role) {
    if (role.State<HeroState>().state != kRest) hero.Follow(role);
  });
  server.OnRoleLeft([&hero](Role& role) { hero.Dismiss(role.State<HeroState>()); });
  // Shared so that the tick handler, whose own captures are constant, can still add to it.
  auto since = std::make_shared<double>(0);
  server.OnTick([&server, &hero, since](double elapsed) {
    // The timer restarts from 0 and drops the excess: with ticks of 0.2 seconds the pets move on
    // every second tick, at 0.4 seconds.
    if ((*since += elapsed) < kFollowSeconds) return;
    *since = 0;
    for (Role* role : server.OnlineRoles()) hero.Follow(*role);
  });

  server.On<CSHeroActivateReq>([&hero](Role& role, const CSHeroActivateReq& request) {
    if (request.hero_type == kWarPet) hero.Activate(role);
  });
  server.On<CSHeroUpgradeReq>([&hero](Role& role, const CSHeroUpgradeReq&) { hero.Upgrade(role); });
  server.On<CSSetHeroStateReq>(
      [&hero](Role& role, const CSSetHeroStateReq& request) { hero.SetState(role, request.hero_state); });
  server.On<CSHeroPutOnEquipReq>(
      [&hero](Role& role, const CSHeroPutOnEquipReq& request) { hero.PutOn(role, request); });
  server.On<CSHeroPutOffEquipReq>(
      [&hero](Role& role, const CSHeroPutOffEquipReq& request) { hero.PutOff(role, request); });
  server.On<CSHeroSignetUpReq>(
      [&hero](Role& role, const CSHeroSignetUpReq& request) { hero.Engrave(role, request.slot); });
  server.On<CSHeroHuanhuaUpReq>(
      [&hero](Role& role, const CSHeroHuanhuaUpReq& request) { hero.RaiseHuanhua(role, request.type); });
  server.On<CSHeroHuanhuaShowReq>(
      [&hero](Role& role, const CSHeroHuanhuaShowReq& request) { hero.ShowHuanhua(role, request.type); });

  server.Gm("heroequip ID",
            [&hero](Role& role, const GmArgs& args) { hero.Dress(role, static_cast<int>(args.Int(0))); });
  // Goes straight to SetLevel, past the coins, the role's level and the open day. Numbers below 1
  // become 1, so it cannot undo an activation.
  server.Gm("herolevel N", [&hero](Role& role, const GmArgs& args) {
    hero.SetLevel(role, static_cast<int>(std::max<int64_t>(args.Int(0, 1), 1)));
  });
}

}  // namespace tavo::sandbox
