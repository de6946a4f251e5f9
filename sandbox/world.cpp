/*
 * Keeps the entities of the maps and tells each online client what it can see of them. A role's
 * entity remembers in seen_ which others its client shows, and news of an entity goes only to its
 * Watchers. Beside its live attributes an entity keeps told_, the values last sent, and
 * TellAttrChanges sends the difference. Spawn, Remove, Move and Teleport send their messages at
 * once, while Update catches up with whatever else has changed and finally destroys the removed
 * entities.
 */
#include "sandbox/world.h"

#include <algorithm>

#include <fmt/core.h>
#include "base/direction.h"
#include "base/lookup.h"
#include "base/random.h"
#include "config/award.h"
#include "config/item_config.h"
#include "config/monster_cfg.h"
#include "config/npc_cfg.h"
#include "config/scene_config.h"
#include "engine/map/map_plan.h"
#include "protocolcommon/scene_enums.h"
#include "sandbox/accounts.h"
#include "sandbox/inventory.h"

namespace tavo::sandbox {
namespace {

using enum OBJ_ATTR;
using GameMath::GetStepDistance;

constexpr int kViewRange = 24;  // Tiles: more than a screen shows from any corner of a map.
// A role is taken by a door on its own tile or one step away.
constexpr int kDoorReach = 1;
constexpr int kDoorModel = 500;
constexpr double kCorpseSeconds = 3;
// A boss whose corpse can be dug lies for a minute.
constexpr double kDigCorpseSeconds = 60;
// Used both for the expiry time that the client is told and for the timer that removes the drop,
// so the two agree.
constexpr int kDropSeconds = 60;
constexpr uint32_t kWhite = 0xffffff;
// A boss's name stands out from the names of the roles that fight it beside it.
constexpr uint32_t kBossOrange = 0xff8a00;

bool InView(const Place& a, const Place& b) { return a.map == b.map && GetStepDistance(a.tile, b.tile) <= kViewRange; }

// By the even-odd rule, with a tile on the left or bottom edge counting as inside.
bool IsInside(const std::vector<int>& corners, Tile tile) {
  // The corners are a flat list of x and y in turn, so eight numbers make four corners.
  bool inside = false;
  const size_t count = corners.size() / 2;
  for (size_t i = 0; i < count; ++i) {
    const size_t j = (i + 1) % count;
    const double x1 = corners[2 * i], y1 = corners[2 * i + 1], x2 = corners[2 * j], y2 = corners[2 * j + 1];
    // Counts the edges that lie to the right of the tile. In a square from 0 to 10, tile (0, 5)
    // crosses only the right edge and is inside, while (10, 5) crosses none and is outside. A
    // level edge fails the first test, so the division never meets a zero.
    if ((y1 > tile.y) != (y2 > tile.y) && tile.x < x1 + (tile.y - y1) * (x2 - x1) / (y2 - y1)) inside = !inside;
  }
  return inside;
}

// The name by which the client knows open ground, where roles may be attacked.
constexpr char kDangerArea[] = "危险区";

// The first area around the tile; the last one is the rest of the map. A map that names no area (a dungeon, the
// tower) is open ground all over, with no attribute.
SCAreaAttr AreaAt(const ServerSceneConfig& config, Tile tile) {
  if (config.area.empty()) return {.area_name = kDangerArea};
  // The search leaves out the last area, and when nothing matches, it returns just that one,
  // without testing its corners. The list is not empty here, so end() - 1 is valid.
  const auto area = std::find_if(config.area.begin(), config.area.end() - 1,
                                 [&](const auto& candidate) { return IsInside(candidate.range, tile); });
  SCAreaAttr message{.area_name = area->area_name};
  for (const auto& attribute : area->attri) message.attr_t.push_back(static_cast<int>(attribute.type));
  return message;
}

// The message that brings the entity into view, as it is now.
void Show(Role& viewer, Entity& entity) {
  // A role's message is built from its live state, while other entities carry theirs ready made in
  // the record.
  if (Role* role = entity.AsRole()) {
    return viewer.Send(SCVisibleObjEnterRole{.obj_id = entity.id,
                                             .role_id = role->id,
                                             .all_name = SceneName(*role),
                                             .attr = role->attr,
                                             .name_color = kWhite});
  }
  std::visit(
      [&]<class Record>(const Record& record) {
        // The pointer to a role is no message and would not compile in Send; it has been dealt
        // with above.
        if constexpr (!std::is_pointer_v<Record>) viewer.Send(record);
      },
      entity.record);
}

}  // namespace

std::string SceneName(Role& role) {
  const RoleFacts& facts = role.State<RoleFacts>();
  // The parts are told apart by backslashes alone: one before the guild and four before the
  // partner. An empty name therefore still keeps its separators.
  return fmt::format("{}\\{}\\\\\\\\{}", role.name, facts.guild_name, facts.partner_name);
}

Role* Entity::AsRole() const {
  Role* const* role = std::get_if<Role*>(&record);
  return role ? *role : nullptr;
}

// Gives null for roles, drops and doors, and also when the entity is an NPC and a creature was
// asked for, or the other way round.
SCVisibleObjEnter* Entity::OfKind(bool npc) {
  auto* obj = std::get_if<SCVisibleObjEnter>(&record);
  return obj && (obj->entity_type == EntityType::Npc) == npc ? obj : nullptr;
}

// Drops and special entities have no attributes and give null, so callers must test the result.
AttrSet* Entity::Attr() {
  if (auto* obj = std::get_if<SCVisibleObjEnter>(&record)) return &obj->attr;
  return AsRole() ? &AsRole()->attr : nullptr;
}

// Anything without attributes counts as 0, which is why Hurt turns it away.
int64_t Entity::Hp() { return Attr() ? Attr()->GetWide(CREATURE_HP_L) : 0; }

// What is fixed for a scene. It is kept by scene id, so places that differ only in fb_id share it.
struct World::Map {
  std::shared_ptr<const SceneConfig> record;
  ServerSceneConfig config;
  ZoneGrid zones;
};

// Created at the first call and held by pointer in the server's state, so later calls return the
// same world.
World& World::Of(GameServer& server) {
  std::unique_ptr<World>& world = server.State<std::unique_ptr<World>>();
  if (!world) world = std::make_unique<World>(server);
  return *world;
}

World::World(GameServer& server) : server_(server) {}
// Defined here because Map is complete only in this source, and destroying the owned maps needs
// the full type.
World::~World() = default;

// A scene needs a row in the scene table and a map file that parses; otherwise the result is null,
// and the next call tries again. Loaded maps stay, so the pointers given out remain valid.
const World::Map* World::MapOf(int scene_id) {
  if (const auto* known = FindIn(maps_, scene_id)) return known->get();
  TableCache& tables = server_.Tables();
  const std::string file = fmt::format("config/map/{}.xml", scene_id);
  const auto record = tables.GetIfAny(kSceneTable, scene_id);
  const auto text = tables.ReadFile(file);
  const auto plan = record && text ? MapPlan::parse(*text, file) : std::nullopt;
  if (!plan) return nullptr;
  // The server's own settings are optional: without them the map has no doors, residents or named
  // areas.
  const auto config = tables.GetIfAny(kServerSceneTable, scene_id);
  maps_[scene_id] = std::make_unique<Map>(Map{record, config ? *config : ServerSceneConfig(), plan->zones});
  return maps_[scene_id].get();
}

const ZoneGrid* World::Zones(int scene_id) {
  const Map* map = MapOf(scene_id);
  return map ? &map->zones : nullptr;
}

Entity* World::Find(ObjId id) {
  const auto* entity = FindIn(entities_, id);
  return entity ? entity->get() : nullptr;
}

std::vector<Entity*> World::Near(const Place& place, int range) {
  std::vector<Entity*> near;
  for (const auto& [id, entity] : entities_) {
    if (entity->place.map == place.map && GetStepDistance(entity->place.tile, place.tile) <= range)
      near.push_back(entity.get());
  }
  // The range counts steps but the order goes by straight distance. The sort is stable, so
  // entities equally far away keep the order of the table, which makes the result repeatable.
  std::ranges::stable_sort(
      near, {}, [&](const Entity* entity) { return GameMath::GetSquaredDistance(entity->place.tile, place.tile); });
  return near;
}

// Brings a wanted tile into the map and then to the nearest open one. When the map is unknown, the
// tile comes back unchanged.
Tile World::LandingTile(const Place& place) {
  const Map* map = MapOf(place.map.scene_id);
  if (!map) return place.tile;
  const ZoneGrid& zones = map->zones;
  Tile tile = {std::clamp(place.tile.x, 0, zones.width() - 1), std::clamp(place.tile.y, 0, zones.height() - 1)};
  // A default tile asks for the map's entry, or its middle when it has none. The test reads the
  // place as given, so that clamping cannot turn some other tile into this request.
  if (place.tile == Tile())
    tile = map->config.entry ? map->config.entry->At() : Tile{zones.width() / 2, zones.height() / 2};
  return zones.nearestOpen(tile).value_or(tile);
}

// Changes the position only; the caller tells the clients. A role also gets the place in its own
// state, which outlasts the entity.
void World::PutAt(Entity& entity, const Place& place) {
  entity.place = place;
  if (Role* role = entity.AsRole()) role->State<Place>() = place;
  const auto write = [&](AttrSet& attr) {
    attr.Set(ENTITY_X, place.tile.x);
    attr.Set(ENTITY_Y, place.tile.y);
    attr.Set(ENTITY_DIR, entity.dir);
  };
  if (AttrSet* attr = entity.Attr()) write(*attr);
  write(entity.told_);  // A move has a message of its own.
}

// The tile may differ from the one asked for, so callers that need the real one read it from the
// returned entity.
Entity& World::Spawn(const Place& place, decltype(Entity::record) record) {
  auto entity = std::make_unique<Entity>();
  entity->record = std::move(record);
  const Tile tile = LandingTile(place);
  std::visit(
      [&]<class Record>(Record& shown) {
        // A role keeps the id it already has; the other kinds get a fresh one here, with their
        // type worked into it.
        if constexpr (std::is_pointer_v<Record>) {
          entity->id = shown->obj_id;
        } else if constexpr (std::is_same_v<Record, SCVisibleObjEnter>) {
          entity->id = shown.obj_id = MakeSpecialId(shown.entity_type, next_serial_++);
        } else {
          // A special entity may name its kind through the id that it comes with.
          EntityType type = std::is_same_v<Record, SCSpecialEntity> ? EntityType::Transfer : EntityType::FallItem;
          if (shown.obj_id != 0) type = EntityTypeOfSpecialId(shown.obj_id);
          entity->id = shown.obj_id = MakeSpecialId(type, next_serial_++);
          // These kinds have no attributes, so their message must carry the position itself.
          shown.pos_x = tile.x;
          shown.pos_y = tile.y;
        }
      },
      entity->record);
  // The entering message shows the attributes in full, so they count as told and the next Update
  // does not repeat them.
  if (entity->Attr()) entity->told_ = *entity->Attr();
  PutAt(*entity, {place.map, tile});

  // A role that changes maps still has its old entity under this id. Its watchers must hear that
  // it left before the new one takes the entry.
  Remove(entity->id);
  // std::move is only a cast here: the id is read before the assignment takes the pointer.
  Entity& added = *(entities_[entity->id] = std::move(entity));
  for (Role* role : server_.OnlineRoles()) {
    Entity* viewer = Find(*role);
    // Inserting into seen_ decides whether to send, so no client is shown the same entity twice.
    if (viewer && viewer != &added && InView(viewer->place, added.place) && viewer->seen_.insert(added.id).second)
      Show(*role, added);
  }
  return added;
}

Entity* World::SpawnMonster(const Place& place, int monster_id) {
  std::optional<SCVisibleObjEnter> monster = MonsterRecord(monster_id);
  return monster ? &Spawn(place, std::move(*monster)) : nullptr;
}

// A new monster of this kind at full health, not yet in the world: the id and the position come
// from Spawn. An unknown monster_id gives nothing.
std::optional<SCVisibleObjEnter> World::MonsterRecord(int monster_id) {
  const MonsterConfig* config = FindIn(server_.Tables().Keep(StdMonster), monster_id);
  if (!config) return std::nullopt;
  SCVisibleObjEnter monster{.all_name = config->name, .monster_race = config->race, .name_color = kWhite};
  // Things to gather come from the monster table too, but keep an entity type of their own.
  monster.entity_type = config->race == EntityType::GatherMonster ? config->race : EntityType::Monster;
  monster.monster_type = config->monsterType;
  if (config->monsterType == MONSTER_TYPE::BOSS) monster.name_color = kBossOrange;
  monster.monster_id = monster_id;
  monster.attr = {{ENTITY_MODEL_ID, 1.0 * config->modelid},
                  {CREATURE_LEVEL, 1.0 * config->level},
                  {CREATURE_MOVE_SPEED, 1.0 * config->moveSpeed},
                  {CREATURE_ATTACK_SPEED, 1.0 * config->attackSpeed},
                  {ACTOR_WEAPON_APPEARANCE, 1.0 * config->weapon},
                  {ACTOR_WING_APPEARANCE, 1.0 * config->wing},
                  {ACTOR_EQUIP_WEIGHT, config->wAbsDefTms > 0 ? config->wAbsDefTms : -1.0}};
  monster.attr.SetWide(CREATURE_HP_L, config->nMaxHp);
  monster.attr.SetWide(CREATURE_MAX_HP_L, config->nMaxHp);
  return monster;
}

Entity& World::DropItem(const Place& place, int item_id, int count) {
  const int64_t now = server_.UnixTime();
  // Starts out as coins; the item table's row, if there is one, replaces the name, type, icon and
  // colour.
  SCVisibleObjEnterFallItem drop{.item_name = "金币", .item_id = item_id, .item_num = count, .color = kWhite};
  drop.item_type = static_cast<int>(MoneyType::Coin);
  drop.fall_time = now;
  drop.expire_time = now + kDropSeconds;
  if (const auto item = server_.Tables().GetIfAny(ItemConfigTable(item_id), item_id)) {
    drop.item_name = ItemName(server_, item_id);
    drop.item_type = static_cast<int>(item->type);
    drop.icon_id = item->icon;
    drop.color = item->color;
  }
  Entity& entity = Spawn(place, std::move(drop));
  // The timer keeps the id and not the entity, which may be gone by then; Remove ignores an id
  // that it does not find.
  server_.After(kDropSeconds, [this, id = entity.id] { Remove(id); });
  return entity;
}

// Picks a free tile near the middle so that drops do not pile up. The tile may still be blocked,
// which Spawn settles by moving the drop to open ground.
Place World::DropPlace(const Place& around, int spread) {
  std::vector<Tile> taken;
  for (const Entity* entity : Near(around, spread)) {
    if (std::holds_alternative<SCVisibleObjEnterFallItem>(entity->record)) taken.push_back(entity->place.tile);
  }
  std::vector<Tile> free;
  for (int dy = -spread; dy <= spread; ++dy) {
    for (int dx = -spread; dx <= spread; ++dx) {
      const Tile tile = around.tile + Tile{dx, dy};
      // Takes every other tile, like one colour of a chessboard: a spread of 1 offers 5 of the 9
      // tiles. An odd negative sum gives -1 and not 0, so the test holds on both sides.
      if ((dx + dy) % 2 == 0 && std::ranges::find(taken, tile) == taken.end()) free.push_back(tile);
    }
  }
  // With the whole pattern taken, drops may share a tile, anywhere in the square.
  if (free.empty()) return {around.map, around.tile + Tile{Random::Int(-spread, spread), Random::Int(-spread, spread)}};
  return {around.map, free[static_cast<size_t>(Random::Int(0, static_cast<int>(free.size()) - 1))]};
}

void World::SpawnResident(const Place& place, int monster_id) {
  // The home is where the monster really landed; Hurt uses it to bring the monster back.
  if (Entity* monster = SpawnMonster(place, monster_id)) monster->home = monster->place.tile;
}

void World::Populate(const MapId& id, const ServerSceneConfig& config) {
  // Marks the map as filled on the first visit, so later arrivals do not double its residents.
  if (!populated_.insert(id).second) return;
  for (const auto& door : config.teleport)
    Spawn({id, door.At()}, SCSpecialEntity{.model_id = kDoorModel, .name = door.name});
  for (const auto& npc : config.npc) {
    const NpcConfig* row = FindIn(server_.Tables().Keep(StdNpc), npc.id);
    if (!row) continue;
    Spawn({id, npc.At()}, SCVisibleObjEnter{.entity_type = EntityType::Npc,
                                            .all_name = row->name,
                                            .attr = {{ENTITY_MODEL_ID, 1.0 * row->modelid}},
                                            .npc_id = npc.id,
                                            .npc_type = row->npc_type});
  }
  // A pack stands on a sunflower's spiral: evenly spread, and the same in every run.
  for (const auto& pack : config.monster) {
    for (int i = 0; i < pack.count; ++i) {
      // The square root spreads the pack evenly over the circle's area. With a radius of 10 and 4
      // monsters, the first has distance 3.5 and angle 0, so offset (3, 0); the second has 6.1 and
      // 2.4 radians, so (-4, 4).
      const double distance = pack.radius * std::sqrt((i + 0.5) / pack.count), angle = 2.4 * i;
      const Tile offset{static_cast<int>(distance * std::cos(angle)), static_cast<int>(distance * std::sin(angle))};
      const Place home{id, pack.At() + offset};
      // A hook that returns true has taken charge of this resident, and the ordinary one is not
      // spawned.
      if (std::ranges::none_of(resident_hooks_, [&](const ResidentHook& hook) { return hook(home, pack.id); }))
        SpawnResident(home, pack.id);
    }
  }
}

void World::Remove(ObjId id) {
  const auto found = entities_.find(id);
  if (found == entities_.end()) return;
  // Watchers returns only roles that have an entity, so Find cannot give null here.
  for (Role* role : Watchers(*found->second)) {
    Find(*role)->seen_.erase(id);
    role->Send(SCVisibleObjLeave{.obj_id = id});
  }
  // Destroyed only at the next Update, so a pointer or reference that a caller still holds stays
  // valid until then.
  removed_.push_back(std::move(found->second));
  entities_.erase(found);
}

void World::Enter(Role& role) {
  // Without this, an entity left on the same map would make Teleport take its short way, and the
  // client would get no SCChangeScene.
  Remove(role.obj_id);
  Teleport(role, PlaceOf(role));
}

// Returns false and changes nothing when the map cannot be loaded. Within one map the entity is
// moved; otherwise a new one replaces it.
bool World::Teleport(Role& role, const Place& wanted) {
  const Map* map = MapOf(wanted.map.scene_id);
  if (!map) return false;
  const Place place{wanted.map, LandingTile(wanted)};
  const auto [x, y] = place.tile;

  if (Entity* here = Find(role); here && here->place.map == place.map) {
    PutAt(*here, place);
    // A role is never in its own seen_, so it gets a message of its own after the watchers.
    for (Role* watcher : Watchers(*here))
      watcher->Send(SCMomentMove{.obj_id = here->id, .pos_x = x, .pos_y = y, .dir = here->dir});
    role.Send(SCRestPos{.pos_x = x, .pos_y = y});
    UpdateView(*here);
    return true;
  }

  Populate(place.map, map->config);
  Entity& entity = Spawn(place, &role);
  // A place with an fb_id above 0 is announced as Fuben, whatever type the scene's record has.
  role.Send(SCChangeScene{.scene_name = map->record->name,
                          .scene_id = place.map.scene_id,
                          .pos_x = x,
                          .pos_y = y,
                          .fb_id = place.map.fb_id,
                          .scene_type = place.map.fb_id > 0 ? SceneType::Fuben : map->record->scene_type});
  // The new entity has seen nothing yet, so everything in range is sent, after the scene message.
  UpdateView(entity);
  // The hooks run last, when the role stands on the map and its view has been sent.
  for (const auto& hook : arrive_hooks_) hook(role);
  return true;
}

bool World::TeleportAtRandom(Role& role) {
  const Place& here = PlaceOf(role);
  const Map* map = MapOf(here.map.scene_id);
  if (!map) return false;
  // The roll may hit a blocked tile; Teleport then takes the nearest open one.
  const Tile tile{Random::Int(1, map->zones.width() - 1), Random::Int(1, map->zones.height() - 1)};
  return Teleport(role, {here.map, tile});
}

bool World::TeleportToNpc(Role& role, int npc_id) {
  for (const auto& [scene_id, entry] : server_.Tables().Keep(Config_scenelist)) {
    const auto config = server_.Tables().GetIfAny(kServerSceneTable, scene_id);
    const auto* npc = config ? FindBy(config->npc, &ServerSceneConfig::Npc::id, npc_id) : nullptr;
    // The first scene that lists the NPC wins. The role lands diagonally beside it: for an NPC at
    // (50, 40), at (49, 39) or the nearest open tile.
    if (npc) return Teleport(role, {{scene_id}, npc->At() + Tile{-1, -1}});
  }
  return false;
}

void World::Move(Entity& entity, Tile tile) {
  // The direction needs the old tile, so it is worked out before PutAt overwrites the place; PutAt
  // then stores it with the position.
  entity.dir = GameMath::GetDirectionNumber(tile - entity.place.tile);
  PutAt(entity, {entity.place.map, tile});
  for (Role* role : Watchers(entity)) role->Send(SCObjMove{.obj_id = entity.id, .pos_x = tile.x, .pos_y = tile.y});
  if (!entity.AsRole()) return;
  for (const auto& door : MapOf(entity.place.map.scene_id)->config.teleport) {
    if (GetStepDistance(door.At(), tile) > kDoorReach) continue;
    Teleport(*entity.AsRole(), {{door.toSceneid}, {door.toPosx, door.toPosy}});
    // The teleport may have replaced the role's entity, so neither it nor the other doors are
    // looked at again.
    return;
  }
}

double World::CorpseSeconds(Entity& victim) {
  const SCVisibleObjEnter* creature = victim.AsCreature();
  const MonsterConfig* config = creature ? FindIn(server_.Tables().Keep(StdMonster), creature->monster_id) : nullptr;
  return config && config->bDeathDig ? kDigCorpseSeconds : kCorpseSeconds;
}

// Returns true only for the blow that kills. A victim that is already dead, or has no hit points
// at all, is left alone, so a death is handled once.
bool World::Hurt(Entity& victim, int64_t damage, Entity* attacker) {
  if (victim.Hp() <= 0) return false;
  // The hooks still see the health from before the blow; it is read again below, so a change that
  // they make counts.
  for (const HurtHook& hook : hurt_hooks_) hook(victim, attacker);
  const int64_t hp = std::max<int64_t>(0, victim.Hp() - damage);
  if (Role* role = victim.AsRole()) {
    role->SetWide(CREATURE_HP_L, hp);
  } else {
    victim.Attr()->SetWide(CREATURE_HP_L, hp);
  }
  // Sent at once and not left to Update, so that the clients see the health drop before the death
  // message.
  TellAttrChanges(victim);
  if (hp > 0) return false;

  const auto [x, y] = victim.place.tile;
  Broadcast(victim,
            SCEntityDie{.obj_id = victim.id, .killer_obj_id = attacker ? attacker->id : 0, .pos_x = x, .pos_y = y});
  if (!victim.AsRole()) server_.After(CorpseSeconds(victim), [this, id = victim.id] { Remove(id); });
  // A lambda, so that the hooks are asked only about a victim that has a home. A hook that returns
  // true takes over the respawn.
  const auto taken = [&] {
    return std::ranges::any_of(respawn_hooks_, [&](const RespawnHook& hook) { return hook(victim); });
  };
  if (victim.home && !taken()) {
    // Captures copies, because the victim may have been destroyed when the timer fires.
    server_.After(kRespawnSeconds, [this, home = Place{victim.place.map, *victim.home},
                                    monster_id = victim.AsCreature()->monster_id] { SpawnResident(home, monster_id); });
  }
  for (const KillHook& hook : kill_hooks_) hook(victim, attacker);
  return true;
}

std::vector<Role*> World::Watchers(const Entity& entity) {
  std::vector<Role*> roles = server_.OnlineRoles();
  std::erase_if(roles, [&](const Role* role) {
    const Entity* viewer = Find(*role);
    return !viewer || !viewer->seen_.contains(entity.id);
  });
  return roles;
}

void World::TellAttrChanges(Entity& entity) {
  const AttrSet* attr = entity.Attr();
  if (!attr || *attr == entity.told_) return;
  AttrSet changed;
  for (const auto& [index, value] : *attr) {
    // Sends values that differ from the last told ones or were not told before.
    if (index < OBJ_ATTR::MAX && entity.told_.Find(index) != value) changed.Set(index, value);
  }
  // The client applies hit points only when it has both halves.
  if (changed.Has(CREATURE_HP_L) || changed.Has(CREATURE_HP_H)) changed.SetWide(CREATURE_HP_L, entity.Hp());
  // Updated even when nobody watches, since a later viewer gets the full attributes from Show.
  entity.told_ = *attr;
  for (Role* role : Watchers(entity))
    role->Send(SCEntityAttrChange{.obj_id = entity.id, .attr_list = {changed.begin(), changed.end()}});
}

// The viewer must be a role's entity, on a map that can be loaded.
void World::UpdateView(Entity& viewer) {
  Role& role = *viewer.AsRole();
  SCAreaAttr area = AreaAt(MapOf(viewer.place.map.scene_id)->config, viewer.place.tile);
  viewer.in_safe_area = std::ranges::count(area.attr_t, static_cast<int>(MapAreaAttribute::aaSaft)) > 0;
  // exchange stores the new name and gives back the old one, so the client hears of an area only
  // when its name changes.
  if (std::exchange(viewer.area_, area.area_name) != area.area_name) role.Send(area);

  for (const auto& [id, entity] : entities_) {
    if (entity.get() == &viewer) continue;
    if (!InView(viewer.place, entity->place)) {
      // erase counts what it removed, so the leaving message goes out once and only for an entity
      // that was shown.
      if (viewer.seen_.erase(id) > 0) role.Send(SCVisibleObjLeave{.obj_id = id});
    } else if (viewer.seen_.insert(id).second) {
      Show(role, *entity);
    }
  }
}

void World::Update() {
  removed_.clear();
  // Changes go first, to those who already see the entity. The other way round, a new viewer would
  // get the attributes in full and then the same changes again.
  for (const auto& [id, entity] : entities_) TellAttrChanges(*entity);
  for (Role* role : server_.OnlineRoles()) {
    if (Entity* viewer = Find(*role)) UpdateView(*viewer);
  }
}

}  // namespace tavo::sandbox
