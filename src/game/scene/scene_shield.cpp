/*
 * Two inputs, the settings that are on and the latest frame rate, decide what is drawn of roles
 * and monsters. Each is stored first and then goes through Refresh to Apply, which hands the
 * result for one setting to one object; new objects are brought up to date singly as the scene
 * reports them. Apart from this, a cap on shown roles falls with the frame rate. Roles beyond it
 * are kept by id in a list that outweighs the settings until the role is deleted, the scene is
 * cleared or the frame-rate shield is turned off.
 */
#include "game/scene/scene_shield.h"

#include <utility>

#include "base/lookup.h"
#include "core/fps_sample_util.h"
#include "game/common/events/scene_event_type.h"
#include "game/common/events/setting_event_type.h"
#include "game/common/setting_type.h"
#include "game/scene/diamond_pet.h"
#include "game/scene/draw_obj.h"
#include "game/scene/fall_item.h"
#include "game/scene/main_role.h"
#include "game/scene/monster.h"
#include "game/scene/scene.h"

namespace tavo {
namespace {

using namespace SETTING_TYPE;

constexpr int kCapFps = 30;
// Just above kCapFps, so that this rate leaves the cap on shown roles at its maximum.
constexpr int kFpsWithoutShield = kCapFps + 1;
// Hats have no setting of their own: only the frame rate hides them.
constexpr int kShieldHats = -1;

// One step in the loss of detail: at 36 frames the titles, wings, phantoms, cloth, hats and hands
// of other players count as hidden, while heroes, whose level is 34, do not.
struct FpsLevel {
  int setting;
  int below;            // Under this frame rate the part is hidden as if by its setting.
  bool at_once = true;  // Or only when a role's visibility is next set.
};
constexpr FpsLevel kFpsLevels[] = {
    {CLOSE_TITLE, 45},         {SHIELD_WING, 41}, {SHIELD_PHANTOM, 41, false},
    {SHIELD_CLOTH, 41, false}, {kShieldHats, 37}, {SHIELD_HANDS, 37},
    {SHIELD_HERO, 34},         {SHIELD_PET, 32},  {SHIELD_ZHENQI, kCapFps},
};

// What SetRoleVisible applies again. SHIELD_OTHERS and SHIELD_SAME_CAMP must stay out: Apply
// answers them through SetRoleVisible, which walks this list, so the calls would never end.
constexpr int kRoleSettings[] = {SHIELD_WING,   SHIELD_PHANTOM, kShieldHats, SHIELD_HANDS,
                                 SHIELD_ZHENQI, SHIELD_CLOTH,   CLOSE_TITLE, SIMPLE_ROLE_NAME};
constexpr int kMonsterSettings[] = {SHIELD_MONSTER_NAME, SHIELD_MONSTER, SHIELD_PET,
                                    SHIELD_HERO,         SHIELD_WING,    SHIELD_CLOTH};

}  // namespace

SceneShield::SceneShield(Scene& scene) : scene_(scene) {
  Bind(SettingEventType::SYSTEM_SETTING_CHANGE, [this](int setting, bool on) { OnSysSettingChange(setting, on); });
  Bind(SettingEventType::GUAJI_SETTING_CHANGE, [this](int setting) { OnGuaJiSettingChange(setting); });
  Bind(SceneEventType::SCENE_FPS_SHIELD, [this](bool on) { OnFpsShieldChange(on); });
  Own(FpsSampleUtil::Instance().SetFpsCallback([this](int fps) { OnFpsCallback(fps); }));
}

bool SceneShield::Hides(int setting) const {
  const FpsLevel* level = FindBy(kFpsLevels, &FpsLevel::setting, setting);
  return IsSet(setting) || (level && fps_now_ < level->below);
}

bool SceneShield::IsPingbiTitle() const { return Hides(CLOSE_TITLE); }
bool SceneShield::IsPingbiWing() const { return Hides(SHIELD_WING); }
bool SceneShield::IsPingbiPhantom() const { return Hides(SHIELD_PHANTOM); }
bool SceneShield::IsPingbiCloth() const { return Hides(SHIELD_CLOTH); }
bool SceneShield::IsPingbiDouli() const { return Hides(kShieldHats); }
bool SceneShield::IsPingbiHands() const { return Hides(SHIELD_HANDS); }
bool SceneShield::IsPingbiHero() const { return Hides(SHIELD_HERO); }
bool SceneShield::IsPingbiPet() const { return Hides(SHIELD_PET); }
bool SceneShield::IsPingbiZhenqi() const { return Hides(SHIELD_ZHENQI); }
bool SceneShield::GetIsPingbiOtherRole() const { return IsSet(SHIELD_OTHERS); }
bool SceneShield::GetIsPingbiGuildRole() const { return IsSet(SHIELD_SAME_CAMP); }

bool SceneShield::IsNeedPingBiRole(const Role& role) const {
  if (role.GetVo().is_shadow == 1) return false;
  // A role that attacks the main role stays visible under the first setting, but not under the
  // second if it is of the same guild.
  return (GetIsPingbiOtherRole() && !role.IsAtkMainRole()) || (GetIsPingbiGuildRole() && IsGuildMember(role));
}

bool SceneShield::IsGuildMember(const Role& role) {
  const int64_t guild_id = Scene::Instance().GetMainRole().GetAttr(OBJ_ATTR::ACTOR_GUILD_ID);
  // Id 0 stands for no guild; without this test two roles without one would count as members of
  // the same guild.
  return guild_id != 0 && guild_id == role.GetAttr(OBJ_ATTR::ACTOR_GUILD_ID);
}

bool SceneShield::GetIsHidedRole(const Role* role) { return role && !role->GetModel().IsVisible(); }

bool SceneShield::GetIsInAppearLimitList(const Role& role) const {
  return limit_appear_role_list_.contains(role.GetObjId());
}

void SceneShield::OnMainRoleCreated(MainRole& role) const {
  for (const int setting : kRoleSettings) Apply(setting, role);
}

void SceneShield::OnCreated(Role& role) {
  if (std::cmp_greater(scene_.GetObjCount(SceneObjType::Role), max_appear_role_count_)) {
    AddToAppearLimitList(role);
  } else {
    RefreshPingBiRoleOne(role);
  }
}

void SceneShield::OnCreated(Monster& monster) const {
  for (const int setting : kMonsterSettings) {
    if (setting != SHIELD_MONSTER_NAME || !monster.IsBiaoche()) Apply(setting, monster);
  }
}

void SceneShield::OnCreated(FallItem& item) const { item.SetNameLayerVisible(!IsSet(SHIELD_FALL_NAME)); }

void SceneShield::OnDeleted(const SceneObj& obj) {
  if (obj.GetType() != SceneObjType::Role) return;
  // SetMaxAppearRoleCount subtracts the size of this list from the number of roles, so an id left
  // behind would make too few roles seem shown.
  limit_appear_role_list_.erase(obj.GetObjId());
  Fire(SceneEventType::SCENE_HAS_FPS_SHIELD, !limit_appear_role_list_.empty());
}

void SceneShield::OnSysSettingChange(int setting, bool on) {
  if (on) {
    settings_.insert(setting);
  } else {
    settings_.erase(setting);
  }
  Refresh(setting);
}

void SceneShield::OnGuaJiSettingChange(int setting) const {
  if (setting < GUAJI_SETTING_TYPE::AUTO_PICKUP_MIN || setting > GUAJI_SETTING_TYPE::AUTO_PICKUP_MAX) return;
  for (FallItem* item : scene_.GetFallItemList()) item->SetAtuoPick();
}

void SceneShield::Refresh(int setting) const {
  // Nothing is lost by returning here: the setting is already stored, and the methods called on
  // creation read it later.
  if (!scene_.IsCreateMainRole()) return;
  Apply(setting, scene_.GetMainRole());
  for (Role* role : scene_.GetRoleList()) Apply(setting, *role);
  for (Monster* monster : scene_.GetMonsterList()) Apply(setting, *monster);
  if (setting == SHIELD_FALL_NAME) {
    for (FallItem* item : scene_.GetFallItemList()) OnCreated(*item);
  } else if (setting == DIAMOND_PET) {
    for (SceneObj* pet : scene_.GetObjListByType(SceneObjType::DiamondPet)) pet->RefreshAnimation();
  }
}

void SceneShield::Apply(int setting, Role& role) const {
  // The frame rate takes nothing from the main role, so hats, which have only a frame-rate level,
  // stay on it.
  const bool hidden = role.IsMainRole() ? IsSet(setting) : Hides(setting);
  switch (setting) {
    case SHIELD_OTHERS:
    case SHIELD_SAME_CAMP: return RefreshPingBiRoleOne(role);
    case CLOSE_TITLE: return role.SetTitleLayerVisible(!hidden);
    case SIMPLE_ROLE_NAME: return role.SetNameLayerSimple(IsSet(setting));
    case SHIELD_WING: return role.SetIsPingbiChibang(hidden);
    case SHIELD_PHANTOM: return role.SetIsPingbiPhantom(hidden);
    case kShieldHats: return role.SetIsPingbiDouli(hidden);
    case SHIELD_HANDS: return role.SetIsPingbiHands(hidden);
    case SHIELD_ZHENQI: return role.SetIsPingbiZhenqi(hidden);
    case SHIELD_CLOTH: return role.SetIsPingbiCloth(hidden);
    case DIAMOND_PET: return role.RefreshAnimation();
  }
}

void SceneShield::Apply(int setting, Monster& monster) const {
  if (setting == SHIELD_MONSTER_NAME) return monster.SetNameLayerShow(IsSet(setting));
  // Pets and heroes also answer to the frame rate, through the IsPingbi methods; common monsters
  // answer to the setting alone.
  if (monster.IsPet()) {
    if (setting == SHIELD_PET) monster.GetModel().SetVisible(!IsPingbiPet());
  } else if (monster.IsHero()) {
    if (setting == SHIELD_HERO) monster.GetModel().SetVisible(!IsPingbiHero());
    if (setting == SHIELD_WING) monster.SetIsPingbiChibang(IsPingbiWing());
    if (setting == SHIELD_CLOTH) monster.SetIsPingbiCloth(IsPingbiCloth());
  } else if (monster.IsCommon() && setting == SHIELD_MONSTER) {
    monster.GetModel().SetVisible(!IsSet(setting));
  }
}

void SceneShield::RefreshPingBiRoleOne(Role& role) const {
  // A role held back by the cap stays hidden whatever the settings say.
  if (!role.IsMainRole() && !GetIsInAppearLimitList(role)) SetRoleVisible(role, !IsNeedPingBiRole(role));
}

void SceneShield::SetRoleVisible(Role& role, bool visible) const {
  if (role.GetVo().is_shadow == 1) return;
  role.GetModel().SetVisible(visible);
  // This also brings in the levels that are not at_once: phantoms and cloth follow here, not at
  // the moment the frame rate crosses 41.
  for (const int setting : kRoleSettings) Apply(setting, role);
}

void SceneShield::AddToAppearLimitList(Role& role) {
  limit_appear_role_list_.insert(role.GetObjId());
  Fire(SceneEventType::SCENE_HAS_FPS_SHIELD, true);
  SetRoleVisible(role, false);
}

void SceneShield::OnFpsCallback(int fps) {
  if (!fps_shield_) fps = std::max(fps, kFpsWithoutShield);
  // Stored before the refreshes below, since Hides compares against it.
  const int previous = std::exchange(fps_now_, fps);
  // A tenth fewer for each frame below the level.
  SetMaxAppearRoleCount(SceneAppearRoleCount::Max * (10 - std::max(0, kCapFps - fps)) / 10);
  for (const FpsLevel& level : kFpsLevels) {
    // Only a level that was crossed is worth a pass over the scene: from 40 to 36 frames these are
    // hats and hands, both at 37.
    if (level.at_once && (previous < level.below) != (fps < level.below)) Refresh(level.setting);
  }
}

// Roles that are held back stay so when the cap rises again, or the frame rate would swing.
void SceneShield::SetMaxAppearRoleCount(int count) {
  // At 27 frames the caller passes 200 * 7 / 10 = 140; at 20 or fewer it passes 0 or less, which
  // becomes 10 here.
  count = std::clamp(count, SceneAppearRoleCount::Min, SceneAppearRoleCount::Max);
  if (std::exchange(max_appear_role_count_, count) <= count) return;
  const std::vector<Role*> roles = scene_.GetRoleList();
  for (Role* role : roles) {
    // The list grows with each role held back, so the difference is worked out anew on each pass:
    // with 150 roles, none held back yet and a cap of 140, the first ten go.
    if (std::ssize(roles) - std::ssize(limit_appear_role_list_) <= count) return;
    if (!GetIsInAppearLimitList(*role)) AddToAppearLimitList(*role);
  }
}

void SceneShield::OnFpsShieldChange(bool on) {
  fps_shield_ = on;
  // Restores the full cap first, so that roles created later are not measured against a lower one.
  OnFpsCallback(kFpsWithoutShield);
  if (on) return;
  for (const ObjId obj_id : std::exchange(limit_appear_role_list_, {})) {
    if (Role* role = scene_.GetRoleByObjId(obj_id)) SetRoleVisible(*role, true);
  }
  Fire(SceneEventType::SCENE_HAS_FPS_SHIELD, false);
}

}  // namespace tavo
