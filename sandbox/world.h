// The sandbox's world: who and what stands where, and which client sees it. Features change the world through this,
// and the clients that can see the change are told.
//
//   World& world = World::Of(server);
//   if (Entity* target = world.Find(request.obj_id)) world.Hurt(*target, 10, world.Find(role));
//   world.OnKilled([&](Entity& victim, Entity*) { world.DropItem(victim.place, 7001); });
#pragma once

#include <algorithm>
#include <set>
#include <variant>

#include "base/tile.h"
#include "protocolcommon/protocol/protocol_0_scene.h"
#include "protocolcommon/protocol/protocol_203_scene.h"
#include "sandbox/game_server.h"

namespace tavo {
class ZoneGrid;
struct ServerSceneConfig;
}  // namespace tavo

namespace tavo::sandbox {

inline constexpr int kTownSceneId = 2;

// A role's name as the scene's messages carry it: the name, the guild, then the partner in the sixth part.
std::string SceneName(Role& role);

// One copy of a scene. A dungeon gives each party its own.
struct MapId {
  int scene_id = kTownSceneId;
  int fb_id = 0;
  int64_t copy = 0;
  auto operator<=>(const MapId&) const = default;
};

// Tile (0, 0) stands for the scene's entry.
struct Place {
  MapId map;
  Tile tile;
};

// Something in the world. Keep its id, not a pointer: a removed entity lasts only until the end of the update.
struct Entity : StateSlots {
  // Null for the other kinds.
  Role* AsRole() const;
  SCVisibleObjEnter* AsNpc() { return OfKind(true); }
  SCVisibleObjEnter* AsCreature() { return OfKind(false); }  // A monster, a pet and the like.
  SCVisibleObjEnterFallItem* AsDrop() { return std::get_if<SCVisibleObjEnterFallItem>(&record); }

  // Of a role, a creature or an NPC. Those who see it hear of changes at the end of the update.
  AttrSet* Attr();
  // 0 for what has no hit points.
  int64_t Hp();

  ObjId id = 0;
  Place place;  // Changed by World.
  int dir = 4;
  bool in_safe_area = false;  // Of a role that is played.
  // A role, or the message that shows it.
  std::variant<Role*, SCVisibleObjEnter, SCSpecialEntity, SCVisibleObjEnterFallItem> record;
  std::optional<Tile> home;  // Of a monster that lives in its scene, and comes back there after its death.

 private:
  friend class World;
  SCVisibleObjEnter* OfKind(bool npc);

  AttrSet told_;          // The attributes as the others know them.
  std::set<ObjId> seen_;  // What a role's client has been shown.
  std::optional<std::string> area_;
};

class World {
 public:
  // Who stands where is made anew at each start; a role's own place is kept on the role.
  static constexpr bool kKept = false;

  using KillHook = std::function<void(Entity& victim, Entity* killer)>;
  using HurtHook = std::function<void(Entity& victim, Entity* attacker)>;
  // True when the feature brings the fallen resident back itself, through Respawn.
  using RespawnHook = std::function<bool(Entity& victim)>;
  // True when the feature keeps a resident out of its scene as the scene fills, and brings it in later through Respawn.
  using ResidentHook = std::function<bool(const Place& home, int monster_id)>;
  // True when the feature keeps the attacker's blows off the victim, which then takes none.
  using SpareHook = std::function<bool(Entity& victim, Entity& attacker)>;

  static constexpr double kRespawnSeconds = 10;

  static World& Of(GameServer& server);
  explicit World(GameServer& server);
  ~World();

  // --- Finding. A role is in the world while it is played, and a scripted one from its first Teleport.

  Entity* Find(ObjId id);
  Entity* Find(const Role& role) { return Find(role.obj_id); }
  // Everything at most `range` steps away, nearest first.
  std::vector<Entity*> Near(const Place& place, int range);
  // Where the role is, or was when it left.
  static const Place& PlaceOf(Role& role) { return role.State<Place>(); }
  // Null for a scene that has no map.
  const ZoneGrid* Zones(int scene_id);

  // --- Coming and going. Each lands on the open tile nearest to its place.

  // Gives the record its id. For anything that the next two do not cover: pets, carts, portals.
  Entity& Spawn(const Place& place, decltype(Entity::record) record);
  // Null for an id that the monster table lacks.
  Entity* SpawnMonster(const Place& place, int monster_id);
  // The record that SpawnMonster shows, for a feature that dresses it first (an owner, a name). None for an id that
  // the monster table lacks.
  std::optional<SCVisibleObjEnter> MonsterRecord(int monster_id);
  // Item 0 is coins. It lies there for a minute.
  Entity& DropItem(const Place& place, int item_id, int count = 1);
  // Where a drop of a kill falls, within `spread` steps of the place: on one of alternate tiles, like the black squares
  // of a board, that no drop holds yet, so that drops on one row stand two tiles apart and the names of a heap of drops
  // do not run together. Any tile within the spread once all of those are taken.
  Place DropPlace(const Place& around, int spread);
  void Remove(ObjId id);

  bool HasMap(int scene_id) { return MapOf(scene_id) != nullptr; }
  // False, and nothing happens, for a scene that has no map.
  bool Teleport(Role& role, const Place& place);
  // To the NPC's side, in whichever scene it stands.
  bool TeleportToNpc(Role& role, int npc_id);
  // To an open tile anywhere in the role's scene.
  bool TeleportAtRandom(Role& role);
  // Walks there in a straight line, which is meant for a neighbouring tile. A role that reaches a door goes through.
  void Move(Entity& entity, Tile tile);

  // --- Fighting

  // True when that kills it. A dead creature is removed after a while.
  bool Hurt(Entity& victim, int64_t damage, Entity* attacker = nullptr);
  void OnKilled(KillHook hook) { kill_hooks_.push_back(std::move(hook)); }
  // Before the damage is told, so that a boss's owner is known when it falls.
  void OnHurt(HurtHook hook) { hurt_hooks_.push_back(std::move(hook)); }
  // A resident that no hook takes comes back after kRespawnSeconds.
  void TakeRespawn(RespawnHook hook) { respawn_hooks_.push_back(std::move(hook)); }
  // Brings a monster back to its home, where it will come back again after its next death.
  void Respawn(const Place& home, int monster_id) { SpawnResident(home, monster_id); }
  void TakeResidents(ResidentHook hook) { resident_hooks_.push_back(std::move(hook)); }
  void Spare(SpareHook hook) { spare_hooks_.push_back(std::move(hook)); }
  bool Spares(Entity& victim, Entity& attacker) {
    return std::ranges::any_of(spare_hooks_, [&](const SpareHook& hook) { return hook(victim, attacker); });
  }
  // A role has come into a map: at login, by a door or by a teleport.
  void OnArrived(GameServer::RoleHook hook) { arrive_hooks_.push_back(std::move(hook)); }

  // To every client that sees the entity, and to its own.
  template <NotificationMessage Message>
  void Broadcast(Entity& about, const Message& message) {
    for (Role* role : Watchers(about)) role->Send(message);
    if (Role* own = about.AsRole()) own->Send(message);
  }

  // For the feature that installs it.
  void Enter(Role& role);
  void Update();

 private:
  struct Map;

  const Map* MapOf(int scene_id);
  Tile LandingTile(const Place& place);
  void Populate(const MapId& id, const ServerSceneConfig& config);
  void SpawnResident(const Place& place, int monster_id);
  void PutAt(Entity& entity, const Place& place);
  std::vector<Role*> Watchers(const Entity& entity);
  void TellAttrChanges(Entity& entity);
  double CorpseSeconds(Entity& victim);
  void UpdateView(Entity& viewer);

  GameServer& server_;
  std::map<ObjId, std::unique_ptr<Entity>> entities_;
  std::vector<std::unique_ptr<Entity>> removed_;
  std::map<int, std::unique_ptr<Map>> maps_;
  std::set<MapId> populated_;
  uint32_t next_serial_ = 1;
  std::vector<KillHook> kill_hooks_;
  std::vector<HurtHook> hurt_hooks_;
  std::vector<RespawnHook> respawn_hooks_;
  std::vector<ResidentHook> resident_hooks_;
  std::vector<SpareHook> spare_hooks_;
  std::vector<GameServer::RoleHook> arrive_hooks_;
};

}  // namespace tavo::sandbox
