// Auto-play: it walks or teleports the main role and acts on arrival, keeps the selected target, and carries out every
// attack, whether the player or the auto-battle asked for it. The operations are static:
//
//   MoveCache.end_type = MoveEndType::NpcTask;
//   MoveCache.param1 = npc_id;
//   GuajiCtrl::MoveToPos(scene_id, x, y, 1);
#pragma once

#include <map>

#include "base/singleton.h"
#include "game/common/base_controller.h"
#include "game/common/events/object_event_type.h"
#include "game/guaji/guaji_data.h"

namespace tavo {

class GatherBar;
struct CastCheck;
struct SkillRange;

class GuajiCtrl : public BaseController, public Singleton<GuajiCtrl> {
 public:
  // Seconds between two pick-ups, and of the pause after a target's death.
  static constexpr double PICK_ITEM_CD = 0.2;
  static constexpr double ATK_INTERVAL_CD = 0.3;

  GuajiCtrl();
  ~GuajiCtrl();

  // --- Moving. Within range + offset_range tiles of the goal, the action of MoveCache.end_type runs. A move that
  // cannot be made is dropped silently.

  // A move into another scene goes through the doors, and outlasts one scene change.
  static void MoveToPos(int scene_id, int x, int y, int range = 0, int offset_range = 0);
  static void MoveToObj(SceneObj& obj, int range = 1, int offset_range = 1);
  // Only the walk, to the tile or to the first door on the way; the pending move stays as it is.
  static void MoveToScenePos(int scene_id, int x, int y);
  // To a free tile nearby, by chance.
  static void AutoMove();
  static void FlyByIndex(int index);
  static void FlyBySceneId(int scene_id, int x, int y);
  static void FlyByRobEscort(int scene_id, int x, int y);
  // The player's own errand, such as an activity's 前往, takes the role over before its move: what the main task had
  // the role do is dropped, and the automatic doing of tasks waits, so that the task does not take the role back
  // before the errand is done; it stays on, and goes on by itself afterwards.
  static void TakeOver();
  // The same for a fight the player ordered: the automatic doing of tasks only waits while the fight lasts (the walk
  // or flight to it, the auto-battle there, the dungeon until it is left), and then goes on by itself. A field boss's
  // fight is over once that boss has fallen, though auto-battle fights on.
  static void TakeOverForFight(int boss_id = 0);

  // Drops the move, the mode, and an attack that the player did not ask for.
  static void ClearAllOperate(ClearGuajiCacheReason reason = ClearGuajiCacheReason::None);
  static void SetGuajiType(GuajiType type);
  // Letting go drops an attack that the player asked for meanwhile.
  static void SetPlayerOptState(bool is_opting);
  static void NewSetOptState(bool is_opting);
  // The main role asks after every step. True: it has attacked, and the walk is over.
  static bool CheckAnyThingToDo();

  // --- The selection

  // Unless it is only to select, this also attacks, talks, gathers or picks up. Null drops the selection.
  static void OnSelectObj(SceneObj* obj, SelectSource how);
  static void CancelSelect();
  // The selected enemy, or else the nearest, which becomes selected. Null when none is near.
  static SceneObj* SelectAtkTarget(bool with_roles);

  // --- Attacking

  // Makes this the pending attack, which walks into range and is tried until it is cast. False when one of a stronger
  // source is pending.
  static bool DoAtkOperate(ATK_SOURCE source, int skill_id, std::optional<Tile> tile = {}, std::optional<int> dir = {},
                           SceneObj* target = nullptr);
  // With a source, only an attack of that source.
  static void ClearAtkOperate(std::optional<ATK_SOURCE> source = {});
  // With the skill that suits the profession and the target.
  static void DoAttackTarget(SceneObj& target);
  // Usable now, and left to auto-play by the player.
  static CastCheck CanAutoUseSkill(int skill_id);
  // The monster hunt: a monster id is being hunted.
  static bool IsNeedAutoKillMonster() { return GuajiCache.monster_id > 0; }
  // The scene's experience fires: whether there is one, and a walk to the first.
  static bool IsHaveSoakPoint();
  static void SoakPoint();
  // Auto-play picks drops up by itself, and leaves bosses to the player.
  static constexpr bool CanAutoPick() { return true; }
  static constexpr bool CanAutoBoss() { return false; }
  // It is not steered, moving or attacking, and nothing is pending.
  static bool CheckRoleIsFree();

  // --- Tiles. The main role's is the one that the server has.

  static bool CheckRectRange(Tile a, Tile b, int range);
  // Within range on one of the eight lines.
  static bool CheckEightDirLineRange(Tile a, Tile b, int range);
  static bool CheckRange(Tile tile, int range);
  // Nothing when a skill reaches; otherwise the range to walk into.
  static std::optional<int> CheckAtkRange(Tile from, Tile to, const SkillRange& conds);
  static int GetMainRoleTargetDir(Tile tile);
  // At least two enemies stand there.
  static bool IsMultiTarget(Tile tile, int range);

 private:
  // guaji_ctrl.cpp
  static void MoveHelper(Tile goal, int range);
  static void DropMove();
  static void OnArrive();
  static void OnOperate();
  static void RunEndAction();
  static void ActOn(SceneObj& obj, SelectSource how, bool was_selected);
  void StartGathering();
  void PickUp(FallItem& drop);
  void OnSceneLoadingQuite();
  void DelayArrive();
  void OnObjCreate(SceneObj& obj);

  // guaji_battle.cpp
  void Update(double now);
  void MainRoleStateCheck(double now);
  bool UpdatePickUp(double now);
  static void UpdateProfAutoSkill();
  void UpdateAuto(bool force);
  static void UpdateHalfAuto();
  bool FindKillMonster(int monster_id);
  void TellWhyBarred();
  static bool StrictCheckAtkOpt();
  static bool MoveToAtk();
  static bool DoAtk();
  static void OnObjDead(SceneObj& obj);
  // The search of auto-battle, which passes over what the given test picks out.
  static SceneObj* SearchTarget(bool with_roles, bool (*passed_over)(const SceneObj&));
  void GiveUpOn(SceneObj& obj);
  bool HasGivenUpOn(const SceneObj& obj) const;

  Handle delay_move_timer_;
  Handle delay_arrive_timer_;
  double last_pick_time_ = 0;
  std::optional<double> idle_since_;
  double next_roam_time_ = 0;
  double next_barred_hint_time_ = 0;
  std::map<ObjId, double> given_up_until_;  // The characters that no path led to.
  std::unique_ptr<GatherBar> gather_bar_;
};

}  // namespace tavo
