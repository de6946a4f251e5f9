/*
 * Runs what happens on entering a scene, builds the lines of text and pictures over a role's head,
 * and decides who may be attacked. Enter keeps the scene's server config in scene_server_config_,
 * and the CanShow and guide checks at the end read it from there, so they answer for the scene
 * last entered and must cope with a null config. IsEnemy first tests the attacker, then hands the
 * target to JudgeRole or JudgeMonster, and pets go on to JudgePet. Roles and pets' owners that
 * pass those tests are decided by the attacker's PK mode in IsRoleEnemy. A refusal may carry a
 * reason text; some have none.
 */
#include "game/scene/logic/base_scene_logic.h"

#include "base/log.h"
#include "base/lookup.h"
#include "config/audio_cfg.h"
#include "config/office_cfg.h"
#include "config/scene_config.h"
#include "core/fps_sample_util.h"
#include "core/game_map_helper.h"
#include "game/common/auto_play.h"
#include "game/common/color.h"
#include "game/common/common_consts.h"
#include "game/common/events/main_ui_event_type.h"
#include "game/common/events/scene_event_type.h"
#include "game/common/res_path.h"
#include "game/common/session_keys.h"
#include "game/common/sys_settings.h"
#include "game/role/role_data.h"
#include "game/scene/camp_label.h"
#include "game/scene/main_role.h"
#include "game/scene/monster.h"
#include "game/scene/scene.h"
#include "game/scene/scene_hub.h"
#include "game/scene/scene_strings.h"
#include "manager/audio_manager.h"
#include "manager/config_manager.h"
#include "protocolcommon/role_enums.h"
#include "protocolcommon/scene_enums.h"

namespace tavo {
namespace {

using enum OBJ_ATTR;
namespace Texts = Language::Scene;

constexpr EnemyVerdict kEnemy{true};

EnemyVerdict NoEnemy(std::string_view reason = {}) { return {false, reason}; }

// Strictly below the threshold: a creature exactly at that level is no longer a novice.
bool IsNovice(const SceneObj& obj) { return obj.GetAttr(CREATURE_LEVEL) < COMMON_CONSTS::XIN_SHOU_LEVEL; }

// Whether both are in one team, guild or camp.
bool Share(OBJ_ATTR group, const Role& a, const Role& b) {
  // An id of 0 means no group. Without the first test two roles that both have no team would count
  // as teammates.
  return a.GetAttr(group) != 0 && a.GetAttr(group) == b.GetAttr(group);
}

bool IsSparedAlly(const Role& target, const Role& me) {
  return me.GetAttr(ACTOR_GUILD_ID) != 0 && SceneHub::IsGuildAlly(target.GetVo().guild_name);
}

// The attribute packs two 16-bit numbers, and the shift binds tighter than the mask: 0x00030005
// gives 3.
int UpperHalf(const RoleVo& vo, OBJ_ATTR index) { return static_cast<int>(vo.attr.Get(index) >> 16 & 0xffff); }

// The enum's value is a bit index, not a mask: a state numbered 3 tests the bit worth 8.
bool HasState(const RoleVo& vo, EntityState state) {
  return vo.attr.Get(CREATURE_STATE) >> static_cast<int>(state) & 1;
}

void PlaySceneMusic(int scene_id, int scene_type) {
  int music_id = AudioBg::Default;
  // The scene's own entry wins over the one for its type, and the default stays only when neither
  // is found.
  if (const auto* own = FindBy(Config(kAudioAuto).scene, &AudioAuto::Scene::scene_id, scene_id)) {
    music_id = own->audio_id;
  } else if (const int* by_type = FindAt(AudioBg::kBySceneType, scene_type)) {
    music_id = *by_type;
  }
  // An id of 0 asks for no new music, so no call is made.
  if (music_id != 0) AudioManager::Instance().PlayMusic(ResPath::GetAudioBgResPath(music_id));
}

// The auto-play that a reconnect broke off goes on, unless the role is known to have been somewhere else.
void RestoreAutoPlay(int scene_id) {
  const int mode = SessionKey::GUA_JI_TYPE.GetInt();
  const int saved_scene_id = SessionKey::SCENE_ID.GetInt();
  // Both values are read before they are cleared, and cleared whether or not the mode is resumed,
  // so that a later scene change doesn't resume it again.
  SessionKey::GUA_JI_TYPE.Set("");
  SessionKey::SCENE_ID.Set("");
  // The number is checked against the enum's range before the cast below. A saved scene id of 0
  // fits any scene.
  const bool is_mode = mode > static_cast<int>(GuajiType::None) && mode <= static_cast<int>(GuajiType::Monster);
  if (is_mode && (saved_scene_id == 0 || saved_scene_id == scene_id)) AutoPlay::SetMode(static_cast<GuajiType>(mode));
}

}  // namespace

void BaseSceneLogic::Enter(int old_scene_type, int new_scene_type) {
  Scene& scene = Scene::Instance();
  // Must come before RestoreAutoPlay, or the mode restored there would be cleared again.
  AutoPlay::Clear(true);
  PlaySceneMusic(scene.GetSceneId(), new_scene_type);
  FpsSampleUtil::Instance().SetFpsSampleInvalid(false);
  GameMapHelper::Instance().OnLoadingSceneQuit();
  scene.CheckClientObj();
  RestoreAutoPlay(scene.GetSceneId());

  scene_server_config_ = scene.GetSceneServerConfig();
  if (scene_server_config_) {
    // Comes after the restore, so a scene that opens auto fight overrides the resumed mode.
    if (scene_server_config_->openAutoFight) AutoPlay::SetMode(GuajiType::Auto);
    Fire(MainUIEventType::HEAD_AND_RIGHT_TOP_VIS, !scene_server_config_->hideRoleHead);
  }
  // Fired last, when scene_server_config_ already belongs to the new scene, so listeners that ask
  // the CanShow methods get its answers.
  Fire(SceneEventType::SCENE_CHANGE_COMPLETE, old_scene_type, new_scene_type);
}

RoleNameLine BaseSceneLogic::GetRoleNameBoardText(const RoleVo& vo) const {
  constexpr Size kEffectSize{54, 54};
  RoleNameLine line;
  if (HasState(vo, EntityState::StateHeroMerge)) line.roll_effects.push_back({913, kEffectSize, "futi"});
  if (HasState(vo, EntityState::StateShield)) line.roll_effects.push_back({912, kEffectSize, "huti"});
  // A single effect stands in the line itself. With both states, neither is put in entries and the
  // two are found in roll_effects only.
  if (line.roll_effects.size() == 1) line.entries.push_back(line.roll_effects.front());

  if (const int zs_vip_level = UpperHalf(vo, ACTOR_CUTTING_LEVEL); zs_vip_level > 0) {
    line.entries.push_back(BoardImage{ResPath::GetScene("zs_vip_num_name")});
    // One picture per digit after the prefix: level 12 adds the pictures for 1 and 2.
    for (const char digit : std::to_string(zs_vip_level))
      line.entries.push_back(BoardImage{ResPath::GetScene(std::string("zs_vip_num_") + digit)});
  }

  BoardText name{RoleData::SubRoleName(vo.name), UInt2C3b(vo.name_color)};
  // In a camp, the camp's text follows the name and its color replaces the name's own.
  if (const auto camp = CampLabel(Scene::Instance().GetSceneId(), vo.attr.Get(ACTOR_CAMP)))
    name = {name.text + camp->text, camp->color};
  line.entries.push_back(std::move(name));
  return line;
}

BoardLine BaseSceneLogic::GetGuildNameBoardText(const RoleVo& vo) const {
  if (vo.guild_name.empty()) return {};
  return {BoardText{vo.guild_name, COLOR3B::GREEN}};
}

BoardLine BaseSceneLogic::GetPartnerNameBoardText(const RoleVo& vo) const {
  if (vo.partner_name.empty()) return {};
  return {BoardText{Format(Language::Scene::PartnerSceneName, vo.partner_name), COLOR3B::GREEN}};
}

BoardLine BaseSceneLogic::GetOfficeNameText(const RoleVo& vo) const {
  // Levels and professions count from 1, the lists from 0: level 1 with profession 1 reads the
  // first name of the first rank. Level 0 gives an empty line, while a level or profession without
  // an entry shows the placeholder text.
  const int level = UpperHalf(vo, ACTOR_WARPATH_ID);
  const auto config = level > 0 ? FindConfig(office_cfg) : nullptr;
  if (!config) return {};
  const auto* rank = FindAt(config->level_list, level - 1);
  const std::string* name = rank ? FindAt(rank->names, vo.attr.Get(ACTOR_PROF) - 1) : nullptr;
  return {BoardText{name ? *name : "no cfg", COLOR3B::PURPLE2}};
}

// Adds one line height for each of the guild, office and partner lines that has non-empty text;
// pictures don't count. A role with a guild and a partner but no office gets twice
// kBoardLineHeight.
int BaseSceneLogic::GetObjNameBoardHeight(const RoleVo& vo) const {
  if (SysSettings::IsSet(SETTING_TYPE::SIMPLE_ROLE_NAME)) return 0;
  const auto has_text = [](const BoardEntry& entry) {
    const auto* text = std::get_if<BoardText>(&entry);
    return text && !text->text.empty();
  };
  int height = 0;
  for (const BoardLine& line : {GetGuildNameBoardText(vo), GetOfficeNameText(vo), GetPartnerNameBoardText(vo)}) {
    if (std::ranges::any_of(line, has_text)) height += kBoardLineHeight;
  }
  return height;
}

// The first test that fails gives the reason, so the attacker's own death or safe area is reported
// before anything about the target. The casts rely on GetType matching the object's class.
EnemyVerdict BaseSceneLogic::IsEnemy(const SceneObj* target, const Role* me) const {
  if (!target || !me) return NoEnemy();
  if (me->IsRealDead()) return NoEnemy(Texts::SelfDead);
  if (me->IsInSafeArea()) return NoEnemy(Texts::InSafe);
  if (target->GetType() == SceneObjType::Role) return JudgeRole(static_cast<const Role&>(*target), *me);
  if (target->GetType() == SceneObjType::Monster) return JudgeMonster(static_cast<const Monster&>(*target), *me);
  return NoEnemy(Texts::TargetNotAtk);
}

// Simply the reverse of IsEnemy for two non-null objects: a target spared for whatever reason,
// such as peace mode or a safe area, counts as a friend. With a null on either side both methods
// answer no.
bool BaseSceneLogic::IsFriend(const SceneObj* target, const Role* me) const {
  return target && me && !IsEnemy(target, me);
}

EnemyVerdict BaseSceneLogic::JudgeRole(const Role& target, const Role& me) const {
  if (IsNovice(me)) return NoEnemy(Texts::XinShou);
  if (target.IsInSafeArea()) return NoEnemy(Texts::TargetInSafe);
  if (target.IsRealDead()) return NoEnemy(Texts::TargetDead);
  if (IsNovice(target)) return NoEnemy(Texts::TargetXinShou);
  return IsRoleEnemy(target, me);
}

// Pets must be singled out before IsMonsterEnemy, which knows nothing of PK modes or novices.
EnemyVerdict BaseSceneLogic::JudgeMonster(const Monster& target, const Role& me) const {
  if (target.IsRealDead()) return NoEnemy(Texts::TargetDead);
  if (target.IsInSafeArea()) return NoEnemy(Texts::TargetInSafe);
  if (target.IsHero() || target.IsFenShen()) return NoEnemy();
  if (target.IsPet()) return JudgePet(target, me);
  if (target.IsGuarder()) return NoEnemy();
  return IsMonsterEnemy(target, me);
}

// A pet is judged by its owner's level and groups: in team mode a teammate's pet is spared as the
// teammate would be. Death and safe area were already tested on the pet itself, and the owner's
// are not looked at.
EnemyVerdict BaseSceneLogic::JudgePet(const Monster& pet, const Role& me) const {
  const Role* owner = Scene::Instance().GetRoleByObjId(pet.GetVo().owner_obj_id);
  if (!owner) {
    DebugLog("Pet owner error:{}", pet.GetVo().owner_obj_id);
    return NoEnemy();
  }
  if (owner == &me) return NoEnemy();
  if (IsNovice(me)) return NoEnemy(Texts::XinShou);
  if (IsNovice(*owner)) return NoEnemy(Texts::TargetXinShou);
  return IsRoleEnemy(*owner, me);
}

// Only the attacker's mode counts, not the target's. A mode without a case here makes the target
// an enemy.
EnemyVerdict BaseSceneLogic::IsRoleEnemy(const Role& target, const Role& me) const {
  switch (me.GetAttr(ACTOR_PK_MODE)) {
    case GameEnum::ATTACK_MODE_PEACE: return NoEnemy(Texts::InPeace);
    case GameEnum::ATTACK_MODE_TEAM: return Share(ACTOR_TEAM_ID, me, target) ? NoEnemy(Texts::TargetTeam) : kEnemy;
    case GameEnum::ATTACK_MODE_CAMP: return Share(ACTOR_CAMP, me, target) ? NoEnemy(Texts::TargetCamp) : kEnemy;
    case GameEnum::ATTACK_MODE_GUILD:
      return Share(ACTOR_GUILD_ID, me, target) || IsSparedAlly(target, me) ? NoEnemy(Texts::TargetGuild) : kEnemy;
    case GameEnum::ATTACK_MODE_NAMECOLOR:
      // Yellow itself is still spared; only states above it may be attacked, and the refusal has
      // no reason text.
      return {target.GetVo().name_color_state > PKNameColorType::PKColorType_Yellow};
    default: return kEnemy;
  }
}

EnemyVerdict BaseSceneLogic::IsMonsterEnemy(const Monster& target, const Role& me) const {
  // Only the player's own cart is spared; one with another owner can be attacked.
  const bool is_my_cart = target.IsBiaoche() && target.GetVo().owner_obj_id == me.GetObjId();
  return {!target.IsGatherMonster() && !is_my_cart};
}

bool BaseSceneLogic::CanShowMainuiTask() const {
  return !scene_server_config_ || !scene_server_config_->hideMainTaskBar;
}

bool BaseSceneLogic::CanShowFindBossIcon() const {
  return !scene_server_config_ || !scene_server_config_->hideFindBossIcon;
}

// Unlike the two checks above, a scene without a config answers no here.
bool BaseSceneLogic::CanShowSecondKillIcon() const {
  return scene_server_config_ && scene_server_config_->showSecondKillIcon;
}

bool BaseSceneLogic::IsNeedGuideBiSha() const {
  if (!scene_server_config_ || !scene_server_config_->needGuideBiSha) return false;
  const auto [lowest, highest] = scene_server_config_->needGuideBiSha->roleLevelRange;
  const int64_t level = RoleData::Instance().GetAttr(CREATURE_LEVEL);
  // Both ends belong to the range: for 10 to 20, levels 10 and 20 still get the guide.
  return level >= lowest && level <= highest;
}

}  // namespace tavo
