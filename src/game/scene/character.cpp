// A character's states, moves and attacks. What it carries is in character_status.cpp.
#include "game/scene/character.h"

#include <utility>

#include "base/clock.h"
#include "config/skill_cfg.h"
#include "game/common/events/object_event_type.h"
#include "game/role/role_data.h"
#include "game/scene/character_texts.h"
#include "game/scene/draw_obj.h"
#include "gameui/board/hp_mp_board.h"
#include "manager/audio_manager.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

// With this many actions behind the next one, a character skips to the last move.
constexpr size_t kBacklog = 3;
constexpr double kMaxCatchUp = 2;
// How long a character runs on the spot for a next step. Those that the server moves wait longer.
constexpr double kStepGrace = 0.02;
constexpr double kRemoteStepGrace = 0.1;
// The one directional effect that has all eight drawings.
constexpr int kEightWayEffect = 10020;

// 500 ms per tile gives 2 tiles a second. Zero or less gives 0, which UpdateMoveLogic takes as
// arriving at once.
double TilesPerSecond(double ms_per_tile) { return ms_per_tile > 0 ? 1000 / ms_per_tile : 0; }

// The world length of one step in a direction: the tile's height going straight up or down, its
// width going sideways, its diagonal otherwise. No offset gives 1, so that the speed is not
// multiplied away.
double TileLength(int dir) {
  const Tile step = GameMath::DirOffset(dir);
  if (step.x == 0) return step.y == 0 ? 1 : SCENE_TILE_HEIGHT;
  return step.y == 0 ? SCENE_TILE_WIDTH : SCENE_TILE_DIAGONAL;
}

}  // namespace

// The base has taken the record over by move, so the hit points are read back through GetVo and
// not from the emptied parameter.
Character::Character(SceneObjType type, std::shared_ptr<CharacterVo> vo)
    : SceneObj(type, std::move(vo)),
      action_begin_time_(NOW_TIME),
      action_end_time_(NOW_TIME),
      hp_(RoleData::GetHp(GetVo().attr)) {}

Character::~Character() = default;

void Character::InitAnimation() {
  CreateShadow();
  SetModelColor(static_cast<uint32_t>(GetAttr(OBJ_ATTR::CREATURE_COLOR)));
}

void Character::Update(double now, double elapsed) {
  if (talk_) talk_->Update(now);
  UpdateActionLogic(now, elapsed);

  // The exchange returns the old flag, so only the first Update gets past this line and adds the
  // effects that the record came with.
  if (std::exchange(is_init_effect_, true)) return;
  // A copy, because the main role writes its effects back.
  for (const EffectInfo& effect : std::vector(GetVo().effect_list))
    AddEffect(effect.effect_id, effect.effect_type, effect.remain_time);
}

// --- States and the action queue

void Character::ClearAction(bool stop) {
  action_list_.clear();
  if (stop) StopAction();
}

// Only ends the action's time. The state itself changes later, in UpdateActionLogic, once no step
// is under way.
void Character::StopAction() {
  action_end_time_ = NOW_TIME;
  is_action_stopped_ = true;
}

// When the current action is over, death goes before the queue and the queue before standing.
// Movement is advanced last, so a move that begins here already covers ground in the same frame,
// while a character found dead returns before it.
void Character::UpdateActionLogic(double now, double elapsed) {
  // A step outlasts its time rather than end short of its tile, as it would whenever frames are slow.
  if (action_end_time_ <= now && !IsStepUnderWay()) {
    if (IsRealDead()) {
      if (IsDead()) return;
      BeginAction({.state = CharacterState::Dead});
      // Clearing after BeginAction also drops whatever was queued while the old state was being
      // left.
      action_list_.clear();
      return;
    }
    if (!action_list_.empty()) {
      BeginAction(TakeNextAction());
    } else if (!IsStand()) {
      BeginAction({.state = CharacterState::Stand});
    }
  }
  // A special move goes on in states other than Move, for instance during an attack. Waiting holds
  // it up, except for roles.
  if (IsMove() || (is_special_move_ && (!IsWait() || IsRole()))) UpdateMoveLogic(elapsed);
}

// The queue must not be empty. With Move A, Atk, Move B, Atk queued, taking A leaves three behind
// it, so Move B is returned instead and everything else is dropped. If no move is left, the last
// action is taken.
CharacterAction Character::TakeNextAction() {
  CharacterAction next = action_list_.front();
  action_list_.erase(action_list_.begin());
  if (action_list_.size() < kBacklog) return next;

  const auto last_move =
      std::ranges::find(action_list_.rbegin(), action_list_.rend(), CharacterState::Move, &CharacterAction::state);
  next = last_move != action_list_.rend() ? *last_move : action_list_.back();
  action_list_.clear();
  return next;
}

void Character::BeginAction(const CharacterAction& action) {
  using enum CharacterState;
  // The old state is left while state_ still names it, and before the new times and action are
  // stored, so these replace whatever its exit sets.
  is_quitting_state_ = true;
  if (state_ == Move) {
    QuitStateMove(action.state);
  } else if (state_ == Wait) {
    QuitStateWait();
  } else if (state_ == Dead) {
    ReAlive();
  }
  is_quitting_state_ = false;

  // From one move to the next the legs keep their stride.
  if (state_ != Move || action.state != Move) action_begin_time_ = NOW_TIME;
  // For a move this is only provisional: PlayMoveAnimation sets the end again from distance and
  // speed.
  action_end_time_ = NOW_TIME + action.seconds;
  is_action_stopped_ = false;
  action_ = action;
  state_ = action.state;

  switch (state_) {
    case None:
    case Stand: return EnterStateStand();
    case Move: return EnterStateMove();
    case Atk: return EnterStateAttack();
    case Dead: return EnterStateDead();
    case Wait: return PlayAnimation(SceneObjState::Wait, FrameTime::Wait);
  }
}

void Character::EnterStateStand() { PlayAnimation(SceneObjState::Stand, FrameTime::Stand); }

void Character::EnterStateMove() { PlayMoveAnimation(action_.tile, true); }

void Character::EnterStateDead() {
  // At a thousandth of a second per frame, played once and held, the corpse shows its last drawing
  // almost at once.
  PlayAnimation(SceneObjState::Dead, 0.001f, 1, true);
  Fire(ObjectEventType::OBJ_DEAD, *this);
}

// --- Moving

void Character::DoMove(Tile tile) {
  if (IsDead()) return;
  // A move that is being left cannot be turned: the new one would end with it.
  if (IsMove() && action_list_.empty() && !is_quitting_state_) return PlayMoveAnimation(tile, false);
  // With other actions pending, a move has to wait its turn; only a running move with nothing
  // behind it is redirected on the spot.
  AddAction({.state = CharacterState::Move, .tile = tile});
}

// Works beside the action queue: it sets move_ directly, and UpdateMoveLogic carries the character
// along while its state stays as it is. Queued moves are dropped, but queued attacks and waits
// remain.
void Character::DoSpecialMove(Tile tile, int ms_per_tile) {
  SetSpecialMoveSpeed(ms_per_tile);
  SetServerPos(tile);
  CalcMoveInfo(tile);
  std::erase_if(action_list_, [](const CharacterAction& action) { return action.state == CharacterState::Move; });
  is_special_move_ = GetLogicPos() != tile;
}

void Character::PlayMoveAnimation(Tile tile, bool force) {
  const double old_mul = move_speed_mul_;
  const int old_dir = GetDirNumber();

  // Every step takes about the same time, however far off the last one left it.
  const Vec2 left = Vec2(tile.x + 0.5, tile.y + 0.5) - RenderUnit::WorldToLogicEx(GetRealPos());
  const double tiles = std::max(std::abs(left.x), std::abs(left.y));
  // The distance left, along the longer axis, becomes the speed factor: 1.5 tiles to go runs at
  // 1.5 times the speed, and 3 tiles at the limit of 2. Standing on the spot gives 0.1, so the
  // speed is not multiplied to nothing.
  move_speed_mul_ = tiles == 0 ? 0.1 : std::min(tiles, kMaxCatchUp);
  CalcMoveInfo(tile);

  // Read after CalcMoveInfo, because the speed depends on the new direction as well as on the
  // factor.
  const double speed = GetMoveSpeed();
  action_end_time_ = NOW_TIME + (speed > 0 ? move_.total_distance / speed : 0) + kStepGrace;
  is_action_stopped_ = false;

  // A step with the same pace and direction lets the running animation go on undisturbed.
  if (!force && move_speed_mul_ == old_mul && GetDirNumber() == old_dir) return;
  if (IsDrawnLikeRole()) {
    PlayAnimation(SceneObjState::Run, FrameTime::Run);
  } else {
    PlayAnimation(SceneObjState::Move, FrameTime::Move);
  }
}

// Measures from the logic tile, not from where the character is drawn. A target on its own tile
// gives a length of 0: the facing stays, and UpdateMoveLogic has nothing to do.
void Character::CalcMoveInfo(Tile tile) {
  const Tile tiles = tile - GetLogicPos();
  const Vec2 delta = RenderUnit::LogicToWorldEx(Vec2(tiles.x, tiles.y));
  move_ = {.end_pos = tile, .dir = delta.Normalized(), .total_distance = delta.Length()};
  if (move_.total_distance > 0) SetDirNumber(GameMath::GetDirectionNumber(delta.x, delta.y));
}

void Character::UpdateMoveLogic(double elapsed) {
  if (move_.total_distance <= 0) return;
  // Without any speed it would never arrive, so it arrives at once.
  const double speed = GetMoveSpeed();
  const double step = speed > 0 ? elapsed * speed : move_.total_distance;
  move_.pass_distance += step;
  if (move_.pass_distance < move_.total_distance) return SetRealPos(GetRealPos() + move_.dir * step);

  move_.total_distance = move_.pass_distance = 0;
  is_special_move_ = false;
  special_move_speed_ = 0;
  // Setting the exact tile position removes the overshoot of the last step, so that errors do not
  // add up over a path.
  SetRealPos(RenderUnit::LogicToWorld(move_.end_pos));
  // Outside the Move state a special move has just finished, and the current action keeps its own
  // end time.
  if (!IsMove() || !MoveEnd()) return;
  action_end_time_ = NOW_TIME;
  if (action_list_.empty()) action_end_time_ += IsMainRole() ? kStepGrace : kRemoteStepGrace;
}

void Character::SetLogicPos(Tile tile) {
  SceneObj::SetLogicPos(tile);
  // They would otherwise draw it back to where it was going before it was carried off.
  move_.end_pos = tile;
  // With the whole distance counted as passed, the next UpdateMoveLogic takes a move in progress
  // as arrived and puts it on the new tile.
  move_.pass_distance = move_.total_distance;
  for (CharacterAction& action : action_list_) action.tile = tile;
}

// In world units per second. The special speed adds to the normal one: 2 and 4 tiles a second with
// a factor of 1.5 make 9 tile lengths a second.
double Character::GetMoveSpeed() const {
  return move_speed_mul_ * (move_speed_ + special_move_speed_) * TileLength(GetDirNumber());
}

void Character::SetMoveSpeed(double ms_per_tile) { move_speed_ = TilesPerSecond(ms_per_tile); }

void Character::SetSpecialMoveSpeed(double ms_per_tile) { special_move_speed_ = TilesPerSecond(ms_per_tile); }

// The character's own tile gives no direction, so the facing is kept.
void Character::SetDirNumberByXY(Tile tile) {
  if (tile != GetLogicPos()) SetDirNumber(GameMath::GetDirectionNumber(tile - GetLogicPos()));
}

GameMath::ResDirection Character::GetResDirNumAndFlipFlag() const {
  // A corpse has one drawing.
  if (action_name_ == SceneObjState::Dead) return {GameMath::DirUp, false};
  return GameMath::GetResDirNumAndFlipFlag(GetDirNumber());
}

// --- Attacking

std::optional<double> Character::AfterAtkWaitSeconds(int skill_id, int skill_level) {
  // Skill tables are files, and one that is missing would be looked for at every strike.
  if (skill_id <= 0 || skill_level <= 0) return std::nullopt;
  const auto config = FindSkillLevel(ConfigManager::Instance(), skill_id, skill_level);
  if (!config || !config->afterAtkWaitTime) return std::nullopt;
  return *config->afterAtkWaitTime / 1000.0;
}

// Only queues the strike, which EnterStateAttack draws when its turn comes. The skill's configured
// wait decides how long it lasts; without one, clones and all others have separate defaults.
bool Character::DoAttack(int skill_id, int skill_level, int sound_id) {
  EnterFight();
  const bool is_clone = GetVo().entity_type == EntityType::Saparation;
  const double seconds = AfterAtkWaitSeconds(skill_id, skill_level)
                             .value_or(is_clone ? ATTACK_FENSHEN_MOSTER_PALY_TIME : ATTACK_MOSTER_PALY_TIME);
  AddAction({.state = CharacterState::Atk, .seconds = seconds, .attack = {skill_id, skill_level, sound_id}});
  return true;
}

void Character::QueueWait(double seconds) {
  // The new wait replaces what is left of a running one, and does not add to it.
  if (IsWait()) StopAction();
  AddAction({.state = CharacterState::Wait, .seconds = seconds});
}

Character::AtkAction Character::GetAtkAction(int act, int sound_id) const {
  if (!IsDrawnLikeRole()) return {SceneObjState::Atk, sound_id};
  return {act > 0 ? "atk2" : "atk1", sound_id};
}

void Character::EnterStateAttack() {
  const AttackParam& attack = action_.attack;
  // The caller's sound stands only if the skill level has no action configured; otherwise the
  // first configured action supplies sound, effect and delay together.
  SkillLevelConfig::Action skill{.sound = attack.sound_id};
  if (attack.skill_id > 0 && attack.skill_level > 0) {
    const auto config = FindSkillLevel(ConfigManager::Instance(), attack.skill_id, attack.skill_level);
    if (config && !config->actions.empty()) skill = config->actions.front();
  }

  const auto [name, sound_id] = GetAtkAction(skill.act, skill.sound);
  if (sound_id > 0 && IsMainRole()) AudioManager::Instance().PlayEffect(sound_id, AudioInterval::Attack);
  PlayAnimation(name, FrameTime::Atk, 1);
  if (skill.effect > 0) PlayAttackEffect(skill.effect, skill.delay);
}

void Character::PlayAttackEffect(int effect_id, int delay_ms) {
  // One sprite is made at the first effect and reused, so a new attack effect replaces the one
  // still playing.
  if (!skill_animate_sprite_) {
    skill_animate_sprite_ = AnimateSprite::create();
    GetModel().AttachNode(skill_animate_sprite_, {}, GRQ_SCENE_OBJ, InnerLayerType::AttackEffect);
  }
  // The eight-way effect has consecutive ids by direction and needs no flipping: direction 3 is
  // 10023.
  const FacedEffect effect =
      effect_id == kEightWayEffect ? FacedEffect{effect_id + GetDirNumber(), false} : GetFacedEffect(effect_id);
  const ResPath::Anim anim = ResPath::GetEffectAnimPath(effect.id);
  skill_animate_sprite_->setAnimate(anim.path, anim.name, 1, FrameTime::Skill, effect.flip);
  // A negative elapsed time holds the start back: a delay of 300 ms begins at -0.3 seconds.
  if (delay_ms > 0) skill_animate_sprite_->setElapsed(-delay_ms / 1000.f);
}

// --- Animation

void Character::PlayAnimation(const char* name, float delay_per_unit, std::optional<int> loops, bool pause_last_frame) {
  // These fields are what TimedAnim builds its requests from, so a later refresh asks for the same
  // animation again.
  action_name_ = name;
  delay_per_unit_ = delay_per_unit;
  loops_ = loops;
  is_pause_last_frame_ = pause_last_frame;
  RefreshAnimation();
}

std::string_view Character::GetStateName() const {
  using namespace SceneObjState;
  // Indexed by the state's value, so the names must stand in the order of CharacterState.
  constexpr const char* kNames[] = {"", Stand, Move, Atk, Dead, Wait};
  return kNames[static_cast<int>(state_)];
}

// The begin time is the action's own, so layers requested at different moments share one start. No
// loop count means MAX_LOOPS.
LayerAnim Character::TimedAnim() const {
  return {.frame_time = delay_per_unit_,
          .loops = loops_.value_or(COMMON_CONSTS::MAX_LOOPS),
          .hold_last_frame = is_pause_last_frame_,
          .begin_time = action_begin_time_};
}

LayerAnim Character::TimedAnim(const ResPath::ModelFolder& folder, int res_id, int dir) const {
  LayerAnim request = TimedAnim();
  request.anim = folder(res_id, action_name_, dir);
  return request;
}

void Character::SetPartSwitch(bool& part_switch, bool value) {
  if (std::exchange(part_switch, value) == value) return;
  // A hidden model only stores the requests, and must have the right ones when it is shown.
  if (!action_name_.empty()) RefreshAnimation();
}

float Character::GetBodyHeight(float scale) const {
  if (IsDrawnLikeRole()) return COMMON_CONSTS::ROLE_HEIGHT * scale;
  return std::max(GetModel().GetHeight(), COMMON_CONSTS::MONSTER_HEIGHT * scale);
}

void Character::SetScale(float scale, bool force) {
  if (scale == GetModel().GetScale()) return;
  GetModel().SetScale(scale, force);
  SetHeight(GetBodyHeight(scale));
}

void Character::OnMainAnimateStart() {
  SetHeight(GetBodyHeight(1));
  // Lets OnMainAnimateStop tell the end of this state's animation from a late one of the state
  // before, which must not cut the new action short.
  animate_state_ = state_;
}

void Character::OnMainAnimateStop() {
  // An attack lasts its time, whatever its animation does.
  if (loops_ == 1 && state_ == animate_state_ && !IsAtk()) StopAction();
}

}  // namespace tavo
