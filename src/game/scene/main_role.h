// The player's own role. It acts first and tells the server afterwards: every step and every attack is played at once
// and requested, and the server speaks only to correct it. The camera follows it. There is a new one in every map.
#pragma once

#include <functional>

#include "game/scene/role.h"

namespace tavo {

class AutoStateMark;
class SkillGuide;
class XImage;

// What the screen says that the role is doing by itself.
enum class AutoType { None, FindPath, Guaji };

class MainRole : public Role {
 public:
  explicit MainRole(std::shared_ptr<MainRoleVo> vo);
  ~MainRole() override;

  MainRoleVo& GetVo() const { return VoAs<MainRoleVo>(); }
  bool IsMainRole() const override { return true; }
  bool CanClick() const override { return false; }
  void Update(double now, double elapsed) override;

  // --- Walking, a tile a step. A walk ends, with its end function and MAIN_ROLE_MOVE_END, when the role stops running.

  // Finds a path to within `range` tiles of the target. During a step it is taken up when that step ends.
  bool DoMoveByPos(Tile target, int range = 0, std::function<void()> end_func = {});
  // The player's own step, which cancels whatever is automatic. While an automatic state shows, the first try only
  // warns, unless it is forced.
  bool DoMoveByDir(int dir, bool force = false);
  // Drops the walk and the automatic move. The step under way is finished.
  void StopMove();
  bool CanDoMove() const;
  void ClearPathInfo();
  // The tiles of the walk without its start, and the position among them of the one that it is heading for.
  const std::vector<Tile>& GetPathPosList() const { return path_pos_list_; }
  size_t GetPathPosIndex() const { return path_pos_index_; }

  // Where the server has it, which during a step is a tile ahead of where it is drawn.
  Tile GetServerPos() const { return server_pos_; }
  void SetServerPos(Tile tile) override { server_pos_ = tile; }
  // The server puts it somewhere.
  void SetLogicPos(Tile tile) override;
  void SetDirNumber(int dir) override;

  // Only remembered for whoever does the following; any new walk forgets it.
  void SetFollowObj(SceneObj* obj, int range = 0);

  // --- Attacking

  // Plays the attack and requests it a moment later. Skill 0 is the plain attack, and target 0 aims at the tile.
  bool PerformSkill(int skill_id, ObjId target_obj_id, Tile tile = {}, std::optional<int> dir = {});
  // The server's echo of an attack.
  void ServerOnMainRolePerformSkill(int skill_id);
  bool CanDoAtk(int skill_id = 0) const;
  // Whether its attack speed allows another.
  bool IsCanNextAtk() const;
  // No attack plays or waits to. The pause after one does not count.
  bool IsAtkEnd() const;

  // --- What it shows

  AutoType GetAutoType() const { return auto_type_; }
  void SetAutoType(AutoType type);
  // Takes it from what auto-play is doing.
  void UpdateAutoState();
  // Flashes a picture on the ground around it.
  void PlaySelectAreaEffect(const std::string& path);

  // A large cutscene keeps colours and effects off it.
  void SetModelColor(uint32_t color) override;
  void UpdateModelColor();
  // Continuing effects are also kept in the record, and so come back in the next map.
  void AddEffect(int effect_id, int effect_type, uint32_t remain_time = 0) override;

  // These go through RoleData, which announces them.
  void SetName(const std::string& name) override;
  void SetGuildName(const std::string& guild_name) override;
  void SetNameColor(uint32_t color, int state) override;

 private:
  struct AtkRequest {
    int skill_id = 0;
    ObjId target_obj_id = 0;
    Tile tile;
    int dir = 0;
  };

  void OnRemove() override;
  void EnterStateStand() override;
  void EnterStateMove() override;
  void EnterStateDead() override;
  void QuitStateMove(CharacterState next) override;
  void QuitStateWait() override;
  void ReAlive() override;
  bool MoveEnd() override;

  bool IsHeld() const;
  bool WarnsOfAutoState();
  bool TakeUpPath(std::vector<Tile> path);
  bool DoMoveHelper(Tile toward);
  bool CanStepOn(Tile tile) const;
  void UpdateCamera();
  void WarnOfCrossBossCount(ObjId target_obj_id) const;
  void SentAttackReq(const AtkRequest& request);

  Tile server_pos_;
  std::vector<Tile> path_pos_list_;
  size_t path_pos_index_ = 0;
  std::function<void()> move_end_func_;
  bool holds_steps_ = false;     // A new path is stored but not begun.
  bool resumes_errand_ = false;  // An attack may have interrupted its way to a drop or a corpse.
  ObjRef<> follow_obj_;
  int follow_range_ = 0;
  std::optional<Vec2> last_real_pos_;
  Tile last_logic_pos_;

  Handle atk_req_wait_timer_;
  std::optional<double> last_atk_req_time_;

  AutoType auto_type_ = AutoType::None;
  std::optional<double> last_click_time_;  // Of the manual move that was refused.
  std::unique_ptr<AutoStateMark> auto_state_part_;
  std::unique_ptr<SkillGuide> skill_guide_;
  std::shared_ptr<XImage> select_area_effect_;
};

}  // namespace tavo
