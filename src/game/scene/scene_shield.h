// Hides ("pingbi") what the player's settings ask to hide, and more of the other players as the frame rate falls.
// The main role follows the settings alone.
#pragma once

#include <set>

#include "base/listener.h"
#include "game/scene/scene_def.h"

namespace tavo {

class Scene;

// How many other players are shown at the full and at the lowest frame rate.
namespace SceneAppearRoleCount {
inline constexpr int Max = 200;
inline constexpr int Min = 10;
}  // namespace SceneAppearRoleCount

class SceneShield : private Listener {
 public:
  explicit SceneShield(Scene& scene);

  // For other players, heroes and pets: by the setting or by the frame rate.
  bool IsPingbiTitle() const;
  bool IsPingbiWing() const;
  bool IsPingbiPhantom() const;
  bool IsPingbiCloth() const;
  bool IsPingbiDouli() const;
  bool IsPingbiHands() const;
  bool IsPingbiHero() const;
  bool IsPingbiPet() const;
  bool IsPingbiZhenqi() const;

  bool GetIsPingbiOtherRole() const;
  bool GetIsPingbiGuildRole() const;
  // Whether the settings hide the role.
  bool IsNeedPingBiRole(const Role& role) const;
  static bool IsGuildMember(const Role& role);
  static bool GetIsHidedRole(const Role* role);
  // Whether the cap on shown roles holds it back.
  bool GetIsInAppearLimitList(const Role& role) const;
  void RefreshPingBiRoleOne(Role& role) const;

  void OnFpsCallback(int fps);

  // What the scene tells it.
  void OnMainRoleCreated(MainRole& role) const;
  void OnCreated(Role& role);
  void OnCreated(Monster& monster) const;
  void OnCreated(FallItem& item) const;
  void OnDeleted(const SceneObj& obj);
  void OnCleared() { limit_appear_role_list_.clear(); }

 private:
  bool IsSet(int setting) const { return settings_.contains(setting); }
  bool Hides(int setting) const;
  void OnSysSettingChange(int setting, bool on);
  void OnGuaJiSettingChange(int setting) const;
  void OnFpsShieldChange(bool on);
  void SetMaxAppearRoleCount(int count);
  void AddToAppearLimitList(Role& role);
  void SetRoleVisible(Role& role, bool visible) const;
  void Refresh(int setting) const;
  void Apply(int setting, Role& role) const;
  void Apply(int setting, Monster& monster) const;

  Scene& scene_;
  std::set<int> settings_;  // Those of SETTING_TYPE that are on.
  int fps_now_ = 60;
  bool fps_shield_ = true;
  int max_appear_role_count_ = SceneAppearRoleCount::Max;
  std::set<ObjId> limit_appear_role_list_;
};

}  // namespace tavo
