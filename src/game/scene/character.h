// A scene object that moves and fights. Whoever drives it queues timed actions, and it works through them a frame at a
// time, each in a state of its own. It also carries hit points, buffs, effects and the texts over its head.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "game/common/game_math.h"
#include "game/scene/scene_obj.h"

namespace tavo {

class AnimateSprite;
class FloatingAttrTexts;
class HpMpBoard;
class TalkBubble;
struct LayerAnim;
namespace ResPath {
struct ModelFolder;
}

// None until the first update. Wait is the pause after an attack, which only figures drawn like roles make.
enum class CharacterState { None, Stand, Move, Atk, Dead, Wait };

// Skill 0 is the plain attack.
struct AttackParam {
  int skill_id = 0;
  int skill_level = 0;
  int sound_id = 0;
};

struct CharacterAction {
  CharacterState state = CharacterState::Stand;
  double seconds = 0;
  Tile tile;           // Of a move.
  AttackParam attack;  // Of an attack.
};

// Whether an effect of that type can last until it is removed.
constexpr bool IsContinuingEffect(int type) { return type == EffectType::FootContinue || type == EffectType::Continue; }

class Character : public SceneObj {
 public:
  // Seconds, unless the skill says otherwise.
  static constexpr double ATTACK_MOSTER_PALY_TIME = 0.48;
  static constexpr double ATTACK_FENSHEN_MOSTER_PALY_TIME = 0.4;

  ~Character() override;

  CharacterVo& GetVo() const { return VoAs<CharacterVo>(); }
  bool IsCharacter() const override { return true; }
  void Update(double now, double elapsed) override;

  // --- States and the action queue

  CharacterState GetState() const { return state_; }
  bool IsStand() const override { return state_ == CharacterState::Stand; }
  bool IsMove() const { return state_ == CharacterState::Move; }
  bool IsAtk() const { return state_ == CharacterState::Atk; }
  bool IsWait() const override { return state_ == CharacterState::Wait; }
  bool IsDead() const { return state_ == CharacterState::Dead; }
  // Out of hit points. It falls, and IsDead, only when its current action is over.
  bool IsRealDead() const { return hp_ <= 0; }

  void AddAction(const CharacterAction& action) { action_list_.push_back(action); }
  // Those that wait; the current one is not counted.
  int GetActionCount() const { return static_cast<int>(action_list_.size()); }
  void ClearAction(bool stop = false);
  // The current action is over at the next update.
  void StopAction();
  void DoStand() { StopAction(); }

  // --- Moving

  // In a straight line. A move under way turns there at once, unless other actions wait.
  void DoMove(Tile tile);
  // A charge or a knock-back, which goes on whatever the state.
  void DoSpecialMove(Tile tile, int ms_per_tile);
  // Any move that it has begun or queued ends there.
  void SetLogicPos(Tile tile) override;
  Tile GetMoveEndPos() const { return move_.end_pos; }
  // Pixels a second.
  double GetMoveSpeed() const;
  void SetMoveSpeed(double ms_per_tile);
  void SetSpecialMoveSpeed(double ms_per_tile);
  void SetDirNumberByXY(Tile tile);
  // The drawing that shows its facing.
  virtual GameMath::ResDirection GetResDirNumAndFlipFlag() const;
  struct FacedEffect {
    int id;
    bool flip;
  };
  // The drawing of an effect for its facing, if the effect has one for each.
  FacedEffect GetFacedEffect(int effect_id) const;

  // --- Fighting

  // Queues the attack; false from a character that never attacks.
  virtual bool DoAttack(int skill_id = 0, int skill_level = 0, int sound_id = 0);
  void OnBeHit(ObjId /*attacker*/) { EnterFight(); }
  void EnterFight();
  void LeaveFightState();
  bool IsFightState() const;
  bool IsInSafeArea() const;

  // --- Attributes

  // The hit points change only when both of their halves have come.
  void SetAttr(OBJ_ATTR index, double value) override;
  // Both halves at once.
  void SetHp(int64_t hp);
  // Refreshes the bar from the record's maximum; the value given is not used.
  void SetMaxHp(int64_t max_hp);
  int64_t GetHp() const;
  // True while one half has come and waits for the other, so that the record still holds the old value.
  bool HasPendingHp() const { return new_hp_low_ || new_hp_high_; }
  int64_t GetMaxHp() const;
  int64_t GetMp() const { return GetAttr(OBJ_ATTR::CREATURE_MP); }
  int64_t GetMaxMp() const { return GetAttr(OBJ_ATTR::CREATURE_MAX_MP); }
  int64_t GetInner() const { return GetAttr(OBJ_ATTR::ACTOR_INNER); }
  int64_t GetMaxInner() const { return GetAttr(OBJ_ATTR::ACTOR_MAX_INNER); }
  // Store the inner power or its maximum and refresh the bar's inner line.
  void SetInner(double inner);
  void SetMaxInner(double max_inner);
  // Only a role keeps the state.
  virtual void SetNameColor(uint32_t color, int state);

  // --- Buffs, one for each pair of type and group

  void AddBuff(const BuffInfo& buff);
  // Takes only the time.
  void UpdateBuff(const BuffInfo& buff);
  void DelBuff(GAME_ATTRIBUTE_TYPE type, int group);
  void DelBuffByType(GAME_ATTRIBUTE_TYPE type);
  bool HasBuffByGroup(int group) const;

  // --- Effects, one for each pair of id and EffectType

  // A continuing effect with time left loops until it is removed; any other plays once.
  virtual void AddEffect(int effect_id, int effect_type, uint32_t remain_time = 0);
  void RemoveEffect(int effect_id, int effect_type);
  std::shared_ptr<AnimateSprite> GetEffectNodeByIdAndType(int effect_id, int effect_type) const;

  // --- Over its head

  // Queues a line of markup for its speech bubble.
  void CreateTalkData(std::string content);
  // Floats the word of a hit type, if it has one.
  void FloatingAttrTxt(int attr_type);
  virtual void SetHpBoardVisible(bool visible);
  // Null until it has been shown.
  HpMpBoard* GetHpBoard() const { return hpmp_board_.get(); }
  void SetHeight(float height) override;
  void SetScale(float scale, bool force = false) override;

  // --- Taps

  bool CanClick() const override { return !IsDead(); }
  // Whether it is fighting the main role, which keeps it on show when other players are hidden; none tells so yet.
  virtual bool IsAtkMainRole() const { return false; }
  void OnClick() override;
  void CancelSelect() override;
  bool IsSelect() const { return is_select_; }

 protected:
  // How long the skill holds its caster after a strike, where its level says so. A plain strike has no level.
  static std::optional<double> AfterAtkWaitSeconds(int skill_id, int skill_level);
  struct AtkAction {
    const char* name;
    int sound_id;
  };

  Character(SceneObjType type, std::shared_ptr<CharacterVo> vo);

  void InitAnimation() override;
  void OnMainAnimateStart() override;
  void OnMainAnimateStop() override;
  bool IsNeedCheckShadow() const override { return !GetIsFlying(); }
  void CheckShadow() override;
  // A figure in the air casts no shadow of the scenery on itself; none of ours flies yet.
  virtual bool GetIsFlying() const { return false; }

  virtual void EnterStateStand();
  virtual void EnterStateMove();
  virtual void EnterStateDead();
  // While these run it is still in the state that it leaves.
  virtual void QuitStateMove(CharacterState /*next*/) {}
  virtual void QuitStateWait() {}
  virtual void ReAlive() {}
  // A move has reached its tile. False: a further step has begun, or the action is to run its time out.
  virtual bool MoveEnd() { return true; }
  // Where a charge or a knock-back will leave it.
  virtual void SetServerPos(Tile /*tile*/) {}
  // `act` is above 0 for a skill that is cast.
  virtual AtkAction GetAtkAction(int act, int sound_id) const;
  // It runs and has two attacks, where a creature moves and has one.
  virtual bool IsDrawnLikeRole() const { return false; }
  virtual void UpdateHpBoardVisible() { SetHpBoardVisible(true); }
  virtual void UpdateInnerBoardPercent();

  // On its way to a tile, and not told to stop.
  bool IsStepUnderWay() const { return IsMove() && !is_action_stopped_ && move_.total_distance > 0; }
  const CharacterAction& GetCurrentAction() const { return action_; }
  const std::vector<CharacterAction>& GetActionList() const { return action_list_; }
  // Follows the attack that was just queued, and cuts short the wait after the one before.
  void QueueWait(double seconds);

  // Records the animation and redraws. Without `loops` it is endless.
  void PlayAnimation(const char* name, float delay_per_unit, std::optional<int> loops = {},
                     bool pause_last_frame = false);
  // Empty until something has been played.
  std::string_view GetActionName() const { return action_name_; }
  // The name of the state, which for a run or an attack is not that of the animation.
  std::string_view GetStateName() const;
  // A request for a layer with the timing of the current animation, so that a redraw carries on where it was.
  LayerAnim TimedAnim() const;
  // The same for a part in the current action.
  LayerAnim TimedAnim(const ResPath::ModelFolder& folder, int res_id, int dir) const;
  // For a switch that hides a part: stores a new value and redraws.
  void SetPartSwitch(bool& part_switch, bool value);
  void UpdateHutiBuffLayerId();

 private:
  struct Travel {
    Tile end_pos;
    Vec2 dir;
    double total_distance = 0;  // Pixels; 0 when it is not on its way.
    double pass_distance = 0;
  };

  void UpdateActionLogic(double now, double elapsed);
  CharacterAction TakeNextAction();
  void BeginAction(const CharacterAction& action);
  void EnterStateAttack();
  void PlayAttackEffect(int effect_id, int delay_ms);
  void PlayMoveAnimation(Tile tile, bool force);
  void CalcMoveInfo(Tile tile);
  void UpdateMoveLogic(double elapsed);
  float GetBodyHeight(float scale) const;
  void UpdateHpBoardPercent();
  void DropEffect(int effect_id, int effect_type);

  CharacterState state_ = CharacterState::None;
  CharacterAction action_;
  std::vector<CharacterAction> action_list_;
  double action_begin_time_;
  double action_end_time_;
  bool is_action_stopped_ = false;
  bool is_quitting_state_ = false;

  Travel move_;
  double move_speed_ = 4;  // Tiles a second, as is the next.
  double special_move_speed_ = 0;
  double move_speed_mul_ = 1;  // Lets a character that lags behind catch up.
  bool is_special_move_ = false;

  std::string_view action_name_;
  float delay_per_unit_ = 0.1f;
  std::optional<int> loops_;
  bool is_pause_last_frame_ = false;
  CharacterState animate_state_ = CharacterState::None;  // When the body's animation last started.

  mutable int64_t hp_;  // As last read: every character asks every frame whether it is dead.
  std::optional<uint32_t> new_hp_low_, new_hp_high_;  // A half that waits for the other.
  double fight_state_end_time_ = 0;
  bool is_select_ = false;
  std::unique_ptr<HpMpBoard> hpmp_board_;

  bool is_init_effect_ = false;
  std::map<std::pair<int, int>, std::shared_ptr<AnimateSprite>> effect_list_;
  std::shared_ptr<AnimateSprite> skill_animate_sprite_;
  std::unique_ptr<TalkBubble> talk_;
  std::unique_ptr<FloatingAttrTexts> float_attr_texts_;
};

}  // namespace tavo
