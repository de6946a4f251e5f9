// The rules of a kind of scene: what happens on entering it, who is an enemy, what name boards say, and what the HUD
// hides. These are the rules of the open world; dungeons derive theirs.
#pragma once

#include <memory>
#include <string_view>

#include "base/listener.h"
#include "game/common/hub_list.h"
#include "game/scene/scene_def.h"
#include "gameui/board/board_entry.h"

namespace tavo {

struct RoleVo;
struct ServerSceneConfig;

// True for an enemy.
struct EnemyVerdict {
  bool is_enemy = false;
  std::string_view reason;  // Why not, for the player; empty when there is nothing to say.

  explicit operator bool() const { return is_enemy; }
};

struct RoleNameLine {
  BoardLine entries;
  std::vector<BoardEffect> roll_effects;  // Shown in turn.
};

class BaseSceneLogic : public Listener {
 public:
  static constexpr int kBoardLineHeight = 21;

  BaseSceneLogic() = default;
  virtual ~BaseSceneLogic() = default;

  int GetSceneType() const { return scene_type_; }
  void SetSceneType(int scene_type) { scene_type_ = scene_type; }
  // Above 0 inside a dungeon.
  int GetFubenType() const { return fuben_type_; }
  void SetFubenType(int fuben_type) { fuben_type_ = fuben_type; }

  // When the map has loaded. Update and the questions below may come earlier.
  virtual void Enter(int old_scene_type, int new_scene_type);
  // Just before the scene is cleared.
  virtual void Out(int /*old_scene_type*/, int /*new_scene_type*/) {}
  virtual void Update(double /*now*/, double /*elapsed*/) {}

  virtual RoleNameLine GetRoleNameBoardText(const RoleVo& vo) const;
  virtual BoardLine GetGuildNameBoardText(const RoleVo& vo) const;
  virtual BoardLine GetPartnerNameBoardText(const RoleVo& vo) const;
  virtual BoardLine GetOfficeNameText(const RoleVo& vo) const;
  // The pixels that the lines above the name take.
  virtual int GetObjNameBoardHeight(const RoleVo& vo) const;

  virtual EnemyVerdict IsEnemy(const SceneObj* target, const Role* me) const;
  virtual bool IsFriend(const SceneObj* target, const Role* me) const;

  virtual bool CanShowMainuiTask() const;
  virtual bool CanShowFindBossIcon() const;
  virtual bool CanShowSecondKillIcon() const;
  virtual bool IsNeedGuideBiSha() const;

 protected:
  // Where IsEnemy ends for a target that can be attacked at all.
  virtual EnemyVerdict IsRoleEnemy(const Role& target, const Role& me) const;
  virtual EnemyVerdict IsMonsterEnemy(const Monster& target, const Role& me) const;

  std::shared_ptr<const ServerSceneConfig> scene_server_config_;  // Null before Enter, and for a scene without one.

 private:
  EnemyVerdict JudgeRole(const Role& target, const Role& me) const;
  EnemyVerdict JudgeMonster(const Monster& target, const Role& me) const;
  EnemyVerdict JudgePet(const Monster& pet, const Role& me) const;

  int scene_type_ = 0;
  int fuben_type_ = 0;
};

// Towns and fields.
class CommonSceneLogic : public BaseSceneLogic {};

namespace SceneLogic {

// The logic of a scene; `fuben_id` is 0 outside dungeons.
std::unique_ptr<BaseSceneLogic> Create(int scene_type, int fuben_id, int scene_id = 0);

// What a scene is when its logic is made: the server's scene type, the dungeon's id (0 outside dungeons) and its
// FubenType.
struct SceneKind {
  int scene_type = 0;
  int fuben_id = 0;
  int fuben_type = 0;
};
// The logic that a feature gives a kind of scene, by place (the dungeons 10); the first that gives one wins. A dungeon
// that none takes gets the doors that every dungeon has, and another scene the rules of the open world.
using Maker = std::unique_ptr<BaseSceneLogic>(const SceneKind& kind);
HubList<int, Maker>& Makers();

}  // namespace SceneLogic

}  // namespace tavo
