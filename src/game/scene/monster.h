// Every creature of the server's but roles and diamond pets: monsters of all grades, escort carts, heroes, pets and
// clones. A humanoid one is drawn like a role.
#pragma once

#include "game/scene/character.h"
#include "game/scene/figure_parts.h"

namespace tavo {

class Monster : public Character {
 public:
  // Seconds that a humanoid pauses after an attack.
  static constexpr double ATK_WAIT_TIME = 0.5;

  explicit Monster(std::shared_ptr<MonsterVo> vo);

  MonsterVo& GetVo() const { return VoAs<MonsterVo>(); }
  int GetMonsterId() const { return GetVo().monster_id; }
  ObjId GetOwnerObjId() const { return GetVo().owner_obj_id; }

  // --- Its kind

  bool IsHumanoid() const { return GetVo().monster_race == EntityType::Humanoid || IsFenShen(); }
  // Elites too.
  bool IsBoss() const { return IsGrade(MONSTER_TYPE::BOSS) || IsGrade(MONSTER_TYPE::TOUMU); }
  bool IsCommon() const { return IsGrade(MONSTER_TYPE::COMMON); }
  bool IsGuarder() const { return IsGrade(MONSTER_TYPE::Guarder); }
  bool IsRealMonster() const { return IsMonsterByEntityType(GetVo().entity_type); }
  bool IsPet() const { return Is(EntityType::Pet) || Is(EntityType::PetSaparation); }
  bool IsGatherMonster() const override { return Is(EntityType::GatherMonster); }
  bool IsHero() const { return Is(EntityType::Hero); }
  // The clone of a role.
  bool IsFenShen() const { return Is(EntityType::Saparation); }
  // An escort cart.
  bool IsBiaoche() const { return is_biaoche_; }
  bool IsMainRoleBiaoche() const { return IsBiaoche() && IsMainRoles(); }
  // The kind of a field boss that wears a halo.
  std::optional<int> GetBossType() const;

  // --- Fighting

  bool DoAttack(int skill_id = 0, int skill_level = 0, int sound_id = 0) override;
  // -1 without a shield.
  int64_t GetShieldVal() const { return GetAttr(OBJ_ATTR::ACTOR_EQUIP_WEIGHT); }
  int64_t GetMaxShieldVal() const;
  // A corpse that can be excavated stays, until it turns out that this player may not do it.
  bool CanExcavate() const;
  void ForbidExcavation();

  // --- Its name

  void SetName(const std::string& name) override;
  void SetOwnerName(const std::string& owner_name) { GetVo().owner_name = owner_name; }
  // The mode in which every monster shows its name.
  void SetNameLayerShow(bool show);
  // Its name followed by a tag, such as its camp.
  void SetNameLayer(const std::string& suffix, Color3B color);

  // --- Looks and taps

  void SetIsPingbiChibang(bool hidden) { SetPartSwitch(is_pingbi_chibang_, hidden); }
  void SetIsPingbiCloth(bool hidden) { SetPartSwitch(is_pingbi_cloth_, hidden); }
  void RefreshAnimation() override;
  GameMath::ResDirection GetResDirNumAndFlipFlag() const override;

  // Dead or alive, so that a corpse can be excavated.
  bool CanClick() const override { return !IsFenShen() && !IsHero(); }
  void OnClick() override;
  void CancelSelect() override;

 private:
  void LoadInfoFromVo() override;
  void CreateBoard() override;
  bool IsDrawnLikeRole() const override { return IsHumanoid(); }
  void UpdateHpBoardVisible() override { SetHpBoardVisible(!IsDead()); }
  void UpdateInnerBoardPercent() override {}

  bool Is(EntityType type) const { return GetVo().entity_type == type; }
  bool IsGrade(MONSTER_TYPE grade) const { return GetVo().monster_type == grade; }
  bool IsMainRoles() const;
  bool HasVanished() const { return IsDead() && !CanExcavate(); }
  Color3B GetNameColor() const;
  void CreatePlainBoard();
  void SetBoardsVisible(bool visible);
  void CreateHalo();
  void UpdateHalo();
  void DrawCreature();
  void DrawCorpse();
  void DrawHumanoid();

  const bool is_biaoche_;
  bool is_show_name_ = false;
  bool is_pingbi_chibang_ = false;
  bool is_pingbi_cloth_ = false;
  bool is_excavation_forbidden_ = false;
  FigurePart wuqi_, chibang_;
  std::shared_ptr<AnimateSprite> guangzhao_effect_;  // A field boss's halo.
  std::optional<int> engaged_effect_id_;             // What the halo turns into, until it has.
};

}  // namespace tavo
