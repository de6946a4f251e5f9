/*
 * Forwards the free functions of the auto-play interface to the one AutoPlayer held here, so
 * callers need no pointer to its module. Questions go through Call, which carries a fallback
 * answer; commands go through Tell, which has nothing to return. Move-end callbacks take a
 * separate path: they sit in their own list, and DropMoveEnd runs them without consulting the
 * player.
 */
#include "game/common/auto_play.h"

namespace tavo::AutoPlay {
namespace {

// Built on first use, so a caller that runs during static initialisation still finds it
// constructed.
Supplied<AutoPlayer>& Player() {
  static Supplied<AutoPlayer> player;
  return player;
}

// Result is deduced from `none`, so the fallback's type must be exactly the type that the wrapper
// returns. The arguments are forwarded, which keeps a SceneObj& a reference on its way to the
// member.
template <class Result, class Member, class... Args>
Result Call(Member member, Result none, Args&&... args) {
  return Player().Ask(member, none, std::forward<Args>(args)...);
}

template <class Member, class... Args>
void Tell(Member member, Args&&... args) {
  Player().Tell(member, std::forward<Args>(args)...);
}

}  // namespace

Handle Supply(AutoPlayer player) { return Player().Supply(std::move(player)); }

GuajiType Mode() { return Call(&AutoPlayer::mode, GuajiType::None); }
void SetMode(GuajiType type) { Tell(&AutoPlayer::set_mode, type); }
int HuntedMonster() { return Call(&AutoPlayer::hunted_monster, 0); }
// The cast is needed because a bare nullptr would make Result std::nullptr_t instead of SceneObj*.
SceneObj* Selected() { return Call(&AutoPlayer::selected, static_cast<SceneObj*>(nullptr)); }
void Select(SceneObj* obj, SelectSource how) { Tell(&AutoPlayer::select, obj, how); }
void MoveToPos(int scene_id, int x, int y, int range) { Tell(&AutoPlayer::move_to_pos, scene_id, x, y, range); }
void MoveToObj(SceneObj& obj, int range, int offset_range) { Tell(&AutoPlayer::move_to_obj, obj, range, offset_range); }
void SetPlayerOpting(bool opting) { Tell(&AutoPlayer::set_player_opting, opting); }
void SetOpting(bool opting) { Tell(&AutoPlayer::set_opting, opting); }
SceneObj* AttackTarget(bool with_roles) {
  return Call(&AutoPlayer::attack_target, static_cast<SceneObj*>(nullptr), with_roles);
}
bool Cast(int skill_id, SceneObj* target) { return Call(&AutoPlayer::cast, false, skill_id, target); }
bool CastAt(int skill_id, Tile tile) { return Call(&AutoPlayer::cast_at, false, skill_id, tile); }
bool CanCast(int skill_id) { return Call(&AutoPlayer::can_cast, false, skill_id); }
void Hunt(int monster_id, int scene_id, int x, int y) { Tell(&AutoPlayer::hunt, monster_id, scene_id, x, y); }
void HuntForTask(int task_id, int monster_id, int scene_id, int x, int y, std::function<void()> again) {
  Tell(&AutoPlayer::hunt_for_task, task_id, monster_id, scene_id, x, y, std::move(again));
}
void TalkForTask(int task_id, int npc_id, int scene_id, int x, int y) {
  Tell(&AutoPlayer::talk_for_task, task_id, npc_id, scene_id, x, y);
}
void Excavate(SceneObj& corpse) { Tell(&AutoPlayer::excavate, corpse); }
void Clear(bool scene_change) { Tell(&AutoPlayer::clear, scene_change); }
void DropAll() { Tell(&AutoPlayer::drop_all); }
int MovingTask() { return Call(&AutoPlayer::moving_task, 0); }
void WalkOnMap(int scene_id, int x, int y) { Tell(&AutoPlayer::walk_on_map, scene_id, x, y); }
void StepByHand() { Tell(&AutoPlayer::step_by_hand); }
// The fallback false tells the main role that nothing was attacked, so its walk goes on.
bool AfterStep() { return Call(&AutoPlayer::after_step, false); }
void ResumeErrand() { Tell(&AutoPlayer::resume_errand); }
bool FindingWay() { return Call(&AutoPlayer::finding_way, false); }
void FlyOn() { Tell(&AutoPlayer::fly_on); }

HubList<int, MoveEndDrop>& MoveEndDrops() {
  static HubList<int, MoveEndDrop> list;
  return list;
}

// Returning false keeps the loop going, so every registered callback gets to forget its arrival
// action.
void DropMoveEnd() {
  MoveEndDrops().ForEach([](int, const auto& drop) {
    drop();
    return false;
  });
}

}  // namespace tavo::AutoPlay
