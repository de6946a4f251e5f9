// Attacks and skills, monsters that hit back, and summoned pets. Every death goes through World::OnKilled.
#include "base/direction.h"
#include "base/random.h"
#include "engine/map/zone_grid.h"
#include "protocolcommon/protocol/protocol_0_fight.h"
#include "protocolcommon/protocol/protocol_211_fight.h"
#include "protocolcommon/role_enums.h"
#include "protocolcommon/scene_enums.h"
#include "sandbox/skills.h"
#include "sandbox/world.h"

namespace tavo::sandbox {
namespace {

using enum OBJ_ATTR;
using GameMath::GetStepDistance;

constexpr int kHealSkill = 21, kSummonSkill = 25;
constexpr int kPetModel = 1;
// One bit of CREATURE_STATE. Summon sets it and DismissPet clears it, and both leave the other
// bits as they are.
constexpr int64_t kOwnsPet = 1 << static_cast<int>(EntityState::StateOwnPet);
constexpr int kCriticalHit = 128;  // A hit type.
constexpr int kCriticalPercent = 10;
// The client aims at where it draws a target, which may be a step or two behind.
constexpr int kRangeSlack = 2;
constexpr int kLeash = 14;  // Tiles that a monster follows from where it was struck, or a pet strays.
constexpr double kShieldSeconds = 120;
constexpr double kRecoverySeconds = 2;

struct ShieldSkill {
  int skill_id, buff_type, buff_group, buff_id;
};
// Both skills give the same protection in Strike and differ only in the buff that is shown.
constexpr ShieldSkill kShields[] = {{16, 54, BUFF_GROUP::HUTI_SHIELD, 301}, {26, 23, BUFF_GROUP::HUTISHU, 302}};

// Of a role.
struct Fighter {
  // A moment on the server's clock. 0 lies in the past, so a role begins unshielded.
  double shielded_until = 0;
  // 0 when there is none. An id is kept and not a pointer, so a pet that is gone is simply not
  // found.
  ObjId pet = 0;
  // Set by the first blow that the role lands itself, not by one it receives. Recover waits for
  // it.
  bool has_fought = false;
};

// Of a creature that is stirred: a monster from the first blow until it is back where it stood, a pet always.
struct Mind {
  ObjId foe = 0;
  // For a monster the tile where it was stirred, for a pet its owner's tile, renewed at each act.
  // The leash is measured from here.
  Tile post;
  double next_act = 0;
};

// Requests of players and acts of creatures meet in Strike. A blow stirs its victim and the
// striker's pet by giving them a Mind, and from then on Update lets each of them act when its time
// comes, which leads back to Strike through Swing.
class Combat {
 public:
  explicit Combat(GameServer& server) : server_(server), world_(World::Of(server)) {}

  void NearAttack(Role& role, const CSNearAttackReq& request) {
    Entity *self = Living(role.obj_id), *target = Living(request.obj_id);
    // One step of true reach and two of slack, so a target up to three steps away is hit.
    if (self && target && Reaches(*self, target->place, 1 + kRangeSlack)) Swing(*self, *target);
  }

  void UseSkill(Role& role, const CSUseSkillReq& request) {
    Entity* self = Living(role.obj_id);
    const auto cast = self ? CastSkill(server_, role, request.skill_id) : std::nullopt;
    if (!cast) return;
    self->dir = request.dir;
    // Sent before the range is tested, so a cast that turns out too far is still seen, but has no
    // effect.
    world_.Broadcast(*self, SCPerformSkill{.obj_id = self->id,
                                           .skill_id = request.skill_id,
                                           .skill_level = cast->skill.skill_level,
                                           .skill_sub_level = cast->skill.skill_level,
                                           .dir = request.dir});

    Entity* target = Living(request.obj_id);
    // A living target is aimed at where the server has it; the position in the request counts only
    // without one, and then on the caster's own map.
    Place aim = target ? target->place : Place{self->place.map, {request.pos_x, request.pos_y}};
    if (cast->config->skillSpellType == SKILL_SPELL_TYPE::SELF) aim = self->place;
    if (!Reaches(*self, aim, cast->range + kRangeSlack)) return;
    if (const auto effect = cast->level->hit_effect) {
      world_.Broadcast(*self, SCAddSceneEffect{.obj_id = self->id,
                                               .effect_type = EffectType::Explode,
                                               .effect_id = *effect,
                                               .pos_x = aim.tile.x,
                                               .pos_y = aim.tile.y});
    }
    if (!cast->config->IsAttack()) return Support(*self, *cast);
    const int radius = cast->config->radius;
    // With radius 0 and a target only that target is struck. Otherwise everything around the aim
    // is tried, the caster included, and MayHarm inside Strike sorts out who is really hit.
    for (Entity* victim : target&& radius == 0 ? std::vector{target} : world_.Near(aim, radius))
      Strike(*self, *victim, cast->power);
  }

  void DismissPet(Role& role) {
    // The id is cleared as it is read, so a second call finds 0 and does nothing. That matters
    // because leaving, arriving and a new summons all call this. The pet's Mind goes with the next
    // Update, which no longer finds it living.
    const ObjId pet = std::exchange(role.State<Fighter>().pet, 0);
    if (pet == 0) return;
    world_.Remove(pet);
    role.Set(CREATURE_STATE, role.Get(CREATURE_STATE) & ~kOwnsPet);
    role.Send(SCDogDie{});
  }

  void Update() {
    // Creatures that have died or been removed since the last tick are dropped first.
    std::erase_if(minds_, [this](const auto& entry) { return !Living(entry.first); });
    // Creatures with nothing left to do are gathered and erased after the loop, as erasing the
    // current entry would break the iteration.
    std::vector<ObjId> calm;
    for (auto& [id, mind] : minds_) {
      // Looked up again although the dead were just dropped, since a pet that acts earlier in this
      // loop may kill a monster that comes later.
      Entity* creature = Living(id);
      if (creature && mind.next_act <= server_.Now() && !Act(*creature, mind)) calm.push_back(id);
    }
    for (const ObjId id : calm) minds_.erase(id);

    // Creatures act on every tick that finds them ready, but roles recover only every two seconds.
    if (server_.Now() < next_recovery_) return;
    next_recovery_ = server_.Now() + kRecoverySeconds;
    for (Role* role : server_.OnlineRoles()) Recover(*role);
  }

 private:
  // Null both for an id that is gone and for an entity with no life left, so callers need a single
  // test.
  Entity* Living(ObjId id) {
    Entity* entity = world_.Find(id);
    return entity && entity->Hp() > 0 ? entity : nullptr;
  }

  static bool Reaches(const Entity& from, const Place& place, int range) {
    return from.place.map == place.map && GetStepDistance(from.place.tile, place.tile) <= range;
  }

  // A pet fights in its owner's name.
  Entity& Principal(Entity& fighter) {
    Entity* owner = fighter.AsCreature() ? world_.Find(fighter.AsCreature()->owner_obj_id) : nullptr;
    return owner ? *owner : fighter;
  }

  // Between roles, every mode but peace counts as "everyone".
  static bool MayHarm(Entity& attacker, Entity& victim) {
    if (&attacker == &victim || victim.Hp() <= 0) return false;
    // Of the creatures only monsters that are no guards can be harmed, which leaves pets
    // untouched.
    if (const auto* creature = victim.AsCreature())
      return creature->entity_type == EntityType::Monster && creature->monster_type != MONSTER_TYPE::Guarder;
    // The victim's safe area holds against monsters as well as roles. Peace mode binds only an
    // attacking role; the mode of the victim is not asked.
    if (!victim.AsRole() || victim.in_safe_area) return false;
    return !attacker.AsRole() || attacker.AsRole()->Get(ACTOR_PK_MODE) != GameEnum::ATTACK_MODE_PEACE;
  }

  // Between an attribute and its maximum, which is the next one.
  static int64_t Roll(const AttrSet& attr, OBJ_ATTR min) {
    const auto max = static_cast<OBJ_ATTR>(static_cast<int>(min) + 1);
    // The upper end is one above the maximum because the cast cuts off the fraction: for 5 to 8 it
    // draws between 5.0 and 9.0, which makes 8 as likely as 5.
    return static_cast<int64_t>(Random::Real(1.0 * attr.Get(min), 1.0 + attr.Get(max)));
  }

  static int64_t RollAttack(Entity& attacker) {
    const AttrSet& attr = *attacker.Attr();
    if (const auto* creature = attacker.AsCreature()) {
      const int grade = creature->monster_type == MONSTER_TYPE::COMMON ? 1 : 3;
      // Division comes last so that little is lost to rounding. A common creature of level 10 has
      // a base of 90 and rolls 72 to 108; one of another type has three times that, 216 to 324.
      return (10 + 8 * attr.Get(CREATURE_LEVEL)) * grade * Random::Int(80, 120) / 100;
    }
    const int prof = std::clamp(BaseProf(static_cast<int>(attr.Get(ACTOR_PROF))), 1, 3);
    // The attack attributes lie in pairs of minimum and maximum, so each profession moves on by
    // two: profession 2 reads the pair that starts 2 after the physical minimum. The clamp above
    // keeps the offset at 0, 2 or 4.
    return Roll(attr, static_cast<OBJ_ATTR>(static_cast<int>(CREATURE_PHYSICAL_ATTACK_MIN) + 2 * (prof - 1)));
  }

  void Swing(Entity& attacker, Entity& victim) {
    // On the same tile there is no direction to compute, so the attacker keeps the one it had.
    if (victim.place.tile != attacker.place.tile)
      attacker.dir = GameMath::GetDirectionNumber(victim.place.tile - attacker.place.tile);
    world_.Broadcast(attacker, SCNearAtk{.obj_id = attacker.id, .dir = attacker.dir});
    Strike(attacker, victim, 100);
  }

  void Strike(Entity& attacker, Entity& victim, int percent) {
    Entity& principal = Principal(attacker);
    // Asked of the owner when a pet strikes, while the attack below is rolled from the pet's own
    // attributes.
    if (!MayHarm(principal, victim) || world_.Spares(victim, principal)) return;
    if (attacker.AsRole()) attacker.AsRole()->State<Fighter>().has_fought = true;
    const bool is_critical = attacker.AsRole() && Random::Int(1, 100) <= kCriticalPercent;
    const int64_t attack = RollAttack(attacker) * percent / 100 * (is_critical ? 2 : 1);
    // Defence never takes more than four fifths: an attack of 100 against a defence of 95 still
    // does 20.
    int64_t damage = std::max(attack - Roll(*victim.Attr(), CREATURE_PHYSICAL_DEFENCE_MIN), attack / 5);
    // A shield takes off a quarter, so 100 becomes 75.
    if (victim.AsRole() && victim.AsRole()->State<Fighter>().shielded_until > server_.Now()) damage -= damage / 4;
    // A hit does at least 1, and the upper bound lets the value fit the message's int.
    damage = std::clamp<int64_t>(damage, 1, INT32_MAX);

    // Sent before Hurt, while the victim is still in its place for the clients to see it struck.
    world_.Broadcast(victim, SCEntityBeHit{.obj_id = victim.id,
                                           .atker_obj_id = attacker.id,
                                           .atk_type = is_critical ? kCriticalHit : 0,
                                           .hurt_value = static_cast<int>(damage)});
    // True ends the strike: the victim is not used any more, and neither it nor a pet is stirred.
    if (world_.Hurt(victim, damage, &principal)) return;
    // The struck creature goes after the owner even when the pet gave the blow.
    if (victim.AsCreature()) Stir(victim).foe = principal.id;
    // A pet joins in on whatever its owner has just struck, and changes its foe when the owner
    // does.
    if (Entity* pet = attacker.AsRole() ? Living(attacker.AsRole()->State<Fighter>().pet) : nullptr)
      Stir(*pet).foe = victim.id;
  }

  void Support(Entity& self, const Cast& cast) {
    Role& role = *self.AsRole();
    const int skill_id = cast.config->id;
    // Healing grows with the caster's own attack: a roll of 200 at a power of 150 gives back 300.
    if (skill_id == kHealSkill) Heal(role, RollAttack(self) * cast.power / 100);
    if (skill_id == kSummonSkill) Summon(self);
    for (const ShieldSkill& shield : kShields) {
      if (shield.skill_id == skill_id) Shield(self, shield, cast.config->name);
    }
  }

  static void Heal(Role& role, int64_t amount) {
    const int64_t hp = role.attr.GetWide(CREATURE_HP_L), max_hp = role.attr.GetWide(CREATURE_MAX_HP_L);
    // Nothing is written at full life, so a value set above the maximum is not cut down.
    if (hp < max_hp) role.SetWide(CREATURE_HP_L, std::min(hp + amount, max_hp));
  }

  // Mana comes back all the time, and life while no monster is after the role. Not before its first fight, so that
  // values which were set by hand stay.
  void Recover(Role& role) {
    if (!role.State<Fighter>().has_fought || !Living(role.obj_id)) return;
    const int64_t mp = role.Get(CREATURE_MP), max_mp = role.Get(CREATURE_MAX_MP);
    // A twentieth of the maximum plus 1, so even a pool below 20 fills up: of 200 mana 11 come
    // back each time.
    if (mp < max_mp) role.Set(CREATURE_MP, std::min(mp + max_mp / 20 + 1, max_mp));
    // Looks through every stirred creature for one whose foe is this role. Act sets the foe to 0
    // when it gives up, and life returns from then on, a fiftieth of the maximum each time.
    const bool is_hunted = std::ranges::any_of(minds_, [&](const auto& it) { return it.second.foe == role.obj_id; });
    if (!is_hunted) Heal(role, role.attr.GetWide(CREATURE_MAX_HP_L) / 50);
  }

  void Shield(Entity& self, const ShieldSkill& shield, const std::string& name) {
    Role& role = *self.AsRole();
    // The same end time serves the damage cut in Strike and the time shown with the buff.
    const double until = role.State<Fighter>().shielded_until = server_.Now() + kShieldSeconds;
    const auto type = static_cast<GAME_ATTRIBUTE_TYPE>(shield.buff_type);
    role.Send(SCAddBuff{.obj_id = self.id,
                        .buff = {.buff_id = shield.buff_id,
                                 .buff_type = type,
                                 .buff_group = shield.buff_group,
                                 .buff_time = until,
                                 .buff_name = name}});
    const SCDelBuff end{.obj_id = self.id, .buff_type = type, .buff_group = shield.buff_group};
    server_.After(kShieldSeconds, [&role, end] { role.Send(end); });
  }

  void Summon(Entity& owner) {
    Role& role = *owner.AsRole();
    // One pet at a time, so the old one goes before the new one is made.
    DismissPet(role);
    // The Pet type keeps it out of MayHarm, and owner_obj_id is how Principal finds the owner.
    // Both speeds are milliseconds per act: a step every 0.3 seconds, a blow every 1.5.
    SCVisibleObjEnter pet{.entity_type = EntityType::Pet,
                          .all_name = "灵兽\\" + role.name,
                          .attr = {{ENTITY_MODEL_ID, kPetModel},
                                   {CREATURE_LEVEL, 1.0 * role.Get(CREATURE_LEVEL)},
                                   {CREATURE_MOVE_SPEED, 300},
                                   {CREATURE_ATTACK_SPEED, 1500}},
                          .monster_race = EntityType::Monster,
                          .name_color = 0xffffff,
                          .monster_type = MONSTER_TYPE::COMMON,
                          .owner_obj_id = owner.id};
    pet.attr.SetWide(CREATURE_HP_L, 1000);
    pet.attr.SetWide(CREATURE_MAX_HP_L, 1000);
    Entity& spawned = world_.Spawn({owner.place.map, owner.place.tile + Tile{1, 0}}, std::move(pet));
    role.State<Fighter>().pet = spawned.id;
    role.Set(CREATURE_STATE, role.Get(CREATURE_STATE) | kOwnsPet);
    // Without a Mind the pet would stand still, as Update moves only what is in minds_.
    Stir(spawned);
  }

  Mind& Stir(Entity& creature) {
    constexpr double kReactionSeconds = 0.4;
    const Mind roused{.post = creature.place.tile, .next_act = server_.Now() + kReactionSeconds};
    // An existing Mind is returned unchanged, so further blows neither move a monster's post nor
    // put off its next act. Only a new one starts with the short delay. The caller sets the foe.
    return minds_.try_emplace(creature.id, roused).first->second;
  }

  // One blow or one step. False when a monster has nothing more to do.
  bool Act(Entity& creature, Mind& mind) {
    Entity& principal = Principal(creature);
    const bool is_pet = &principal != &creature;
    // Renewed at every act, so both leash and way back follow the owner as he walks.
    if (is_pet) mind.post = principal.place.tile;
    Entity* foe = Living(mind.foe);
    // The distance is from the post to the foe, not from the creature, so a monster cannot be
    // drawn away step by step.
    if (foe && (!MayHarm(principal, *foe) || !Reaches(*foe, {creature.place.map, mind.post}, kLeash))) foe = nullptr;
    if (!foe) mind.foe = 0;

    const bool swings = foe && Reaches(creature, foe->place, 1);
    // The time is spent whether or not the act succeeds. An attack speed of 1500 means 1.5 seconds
    // until the next act.
    mind.next_act = server_.Now() + creature.Attr()->Get(swings ? CREATURE_ATTACK_SPEED : CREATURE_MOVE_SPEED) / 1000.0;
    if (swings) {
      Swing(creature, *foe);
    } else if (foe) {
      // A blocked step is ignored here: the foe is kept, and the creature tries again at its next
      // act.
      StepToward(creature, foe->place.tile);
    } else if (GetStepDistance(creature.place.tile, mind.post) <= (is_pet ? 2 : 0) ||
               !StepToward(creature, mind.post)) {
      // Back at the post, or unable to step toward it. A monster is then forgotten, and its next
      // blow received makes the tile where it stands its new post. A pet is never forgotten, and
      // rests within two steps of its owner.
      return is_pet;
    }
    return true;
  }

  // Straight on or slightly aside. It finds no way around a wall.
  bool StepToward(Entity& creature, Tile goal) {
    const ZoneGrid& zones = *world_.Zones(creature.place.map.scene_id);
    const int dir = GameMath::GetDirectionNumber(goal - creature.place.tile);
    // Straight on first, then one of the eight directions to either side; a turn of 7 is one back,
    // as the sum is taken modulo 8.
    for (const int turn : {0, 1, 7}) {
      const Tile step = creature.place.tile + GameMath::DirOffset((dir + turn) % 8);
      if (!zones.isOpen(step)) continue;
      world_.Move(creature, step);
      return true;
    }
    return false;
  }

  GameServer& server_;
  World& world_;
  // Swing may add a creature while Update is walking through this. A std::map allows that, as an
  // insertion leaves iterators and references valid; a container that moves its elements would not
  // do.
  std::map<ObjId, Mind> minds_;
  double next_recovery_ = 0;
};

}  // namespace

void InstallCombat(GameServer& server) {
  // The handlers share this one object and keep it alive between them.
  const auto combat = std::make_shared<Combat>(server);
  server.On<CSNearAttackReq>([combat](Role& role, const CSNearAttackReq& hit) { combat->NearAttack(role, hit); });
  server.On<CSUseSkillReq>([combat](Role& role, const CSUseSkillReq& cast) { combat->UseSkill(role, cast); });
  server.OnTick([combat](double) { combat->Update(); });
  server.OnRoleLeft([combat](Role& role) { combat->DismissPet(role); });
  // A pet does not come along to another place, since its id and state bit are cleared on arrival.
  World::Of(server).OnArrived([combat](Role& role) { combat->DismissPet(role); });

  server.On<CSSetPKMode>([](Role& role, const CSSetPKMode& request) {
    // A mode past the last known one is ignored, and the answer then carries the mode still in
    // force.
    if (request.mode <= GameEnum::ATTACK_MODE_CAMP) role.Set(ACTOR_PK_MODE, request.mode);
    role.Send(SCPKModeChange{.mode = static_cast<int>(role.Get(ACTOR_PK_MODE))});
  });
  // Any buff on the role, for as long as asked (0: until it is taken off).
  server.Gm("buff ID TYPE GROUP [SECONDS]", [&server](Role& role, const GmArgs& args) {
    const double seconds = static_cast<double>(args.Int(3, 0));
    // Only shows the buff: shielded_until is not touched, so a shield put on this way stops no
    // damage. The time sent is the moment of its end, not its length.
    role.Send(SCAddBuff{.obj_id = role.obj_id,
                        .buff = {.buff_id = static_cast<int>(args.Int(0)),
                                 .buff_type = static_cast<GAME_ATTRIBUTE_TYPE>(args.Int(1)),
                                 .buff_group = static_cast<int>(args.Int(2)),
                                 .buff_time = seconds > 0 ? server.Now() + seconds : 0}});
  });
  server.Gm("delbuff TYPE GROUP", [](Role& role, const GmArgs& args) {
    // Takes the buff off the display alone; a shield that was cast goes on working until its time
    // is up.
    role.Send(SCDelBuff{.obj_id = role.obj_id,
                        .buff_type = static_cast<GAME_ATTRIBUTE_TYPE>(args.Int(0)),
                        .buff_group = static_cast<int>(args.Int(1))});
  });
}

}  // namespace tavo::sandbox
