// A player's role: a body with its weapon, wings and other parts, under its name and titles.
#pragma once

#include "game/scene/character.h"
#include "game/scene/figure_parts.h"

namespace tavo {

class RoleNameBoard;
class RoleTitleBoard;

class Role : public Character {
 public:
  // The seconds of an attack that count towards the pause between two attacks.
  static constexpr double ATTACK_PALY_TIME = 0.6;

  explicit Role(std::shared_ptr<RoleVo> vo);
  ~Role() override;

  RoleVo& GetVo() const { return VoAs<RoleVo>(); }
  bool IsRole() const override { return true; }
  bool DoAttack(int skill_id = 0, int skill_level = 0, int sound_id = 0) override;
  // When it last attacked, on the game clock; 0 before that.
  double GetLaskAtkTime() const { return last_atk_time_; }
  void OnClick() override;

  // --- Its record

  void SetAttr(OBJ_ATTR index, double value) override;
  void SetName(const std::string& name) override;
  virtual void SetGuildName(const std::string& guild_name);
  void SetPartnerName(const std::string& partner_name);
  void SetNameColor(uint32_t color, int state) override;

  // --- Name and titles

  // Both from the record.
  void UpdateNameBoard();
  void UpdateTitle();
  void SetNameLayerSimple(bool simple);
  // Titles also need the figure to be visible.
  void SetTitleLayerVisible(bool visible);

  // --- Looks. A part that it does not have is 0.

  int GetRoleResId() const { return PartId(OBJ_ATTR::ENTITY_MODEL_ID); }
  int GetWuQiResId() const { return PartId(OBJ_ATTR::ACTOR_WEAPON_APPEARANCE); }
  int GetChiBangResId() const { return PartId(OBJ_ATTR::ACTOR_WING_APPEARANCE); }
  int GetHandResId() const { return PartId(OBJ_ATTR::ACTOR_THANOSGLOVE_APPEARANCE); }
  int GetPhantomResId() const { return PartId(OBJ_ATTR::ACTOR_WINGEQUIP_APPEARANCE); }
  int GetZhenQiResId() const { return PartId(OBJ_ATTR::ACTOR_GENUINEQI_APPEARANCE); }
  // The hat shows only in windows.
  int GetDouliResId() const { return PartId(OBJ_ATTR::ACTOR_FOOT_APPEARANCE) >> 16 & 0xffff; }
  int GetFootPrintEffectResId() const { return PartId(OBJ_ATTR::ACTOR_FOOT_APPEARANCE) & 0xffff; }
  // Roles ride nothing.
  int GetMountResId() const { return 0; }

  // Without its clothes it is a plain body with no weapon.
  void SetIsPingbiCloth(bool hidden) { SetPartSwitch(is_pingbi_cloth_, hidden); }
  void SetIsPingbiChibang(bool hidden) { SetPartSwitch(is_pingbi_chibang_, hidden); }
  void SetIsPingbiHands(bool hidden) { SetPartSwitch(is_pingbi_hand_, hidden); }
  void SetIsPingbiPhantom(bool hidden) { SetPartSwitch(is_pingbi_phantom_, hidden); }
  void SetIsPingbiZhenqi(bool hidden) { SetPartSwitch(is_pingbi_zhenqi_, hidden); }
  // The scene draws no hat, so this mostly tells the windows that show the role.
  void SetIsPingbiDouli(bool hidden) { SetPartSwitch(is_pingbi_douli_, hidden); }
  bool GetIsPingbiDouli() const { return is_pingbi_douli_; }

  void RefreshAnimation() override;
  // The titles stand above the head, wherever it is.
  void SetHeight(float height) override;

 protected:
  Role(SceneObjType type, std::shared_ptr<RoleVo> vo);

  void LoadInfoFromVo() override;
  void CreateBoard() override;
  void OnLogicPosChange() override;
  void EnterStateDead() override;
  AtkAction GetAtkAction(int act, int sound_id) const override;
  bool IsDrawnLikeRole() const override { return true; }

 private:
  void PlayLevelUp();
  void DrawAuraAndPhantom();
  void DrawDiamondPet();

  RoleNameBoard* role_board_ = nullptr;  // The name board, as what it is.
  std::unique_ptr<RoleTitleBoard> title_layer_;
  bool title_vis_ = true;
  double last_atk_time_ = 0;
  std::optional<double> next_create_footprint_time_;  // None until its first step with a footprint effect.

  bool is_pingbi_cloth_ = false;
  bool is_pingbi_chibang_ = false;
  bool is_pingbi_hand_ = false;
  bool is_pingbi_phantom_ = false;
  bool is_pingbi_zhenqi_ = false;
  bool is_pingbi_douli_ = false;
  FigurePart wuqi_, chibang_, hand_, zhenqi_, phantom_;
  PetFigure pet_figure_;
};

}  // namespace tavo
