/*
 * Turns the server's fight messages into calls on the scene's objects. The constructor ties each
 * message type to a handler, which as a rule finds its object by id and drops the message if the
 * scene does not hold it. Buff messages share a wrapper that also announces the change. The
 * results live elsewhere: the monster last hit in the scene, the time of the last action in the
 * global data.
 */
#include "game/fight/fight_ctrl.h"

#include "base/log.h"
#include "game/babel/babel_ctrl.h"
#include "game/common/events/object_event_type.h"
#include "game/common/global_data.h"
#include "game/common/hud_skills.h"
#include "game/role/role_data.h"
#include "game/scene/fight_text.h"
#include "game/scene/main_role.h"
#include "game/scene/scene.h"
#include "game/setting/setting_data.h"
#include "game/skill/skill_data.h"
#include "manager/audio_manager.h"
#include "protocolcommon/protocol/protocol_0_fight.h"
#include "protocolcommon/protocol/protocol_211_fight.h"

namespace tavo {
namespace {

bool IsDirection(int dir) { return dir >= GameMath::DirUp && dir <= GameMath::DirUpLeft; }

// A direction out of range is logged and the old facing kept. The caller carries on, so the attack
// still plays.
void Face(Character& attacker, int dir, std::string_view handler) {
  if (IsDirection(dir)) return attacker.SetDirNumber(dir);
  Log("{} dir error {}", handler, dir);
}

// The main role has played its own attack already, and the message is only the server's echo.
void OnPerformSkill(const SCPerformSkill& cast) {
  Character* caster = Scene::Instance().GetCharacterByObjId(cast.obj_id);
  if (!caster) return;
  if (caster->IsMainRole()) return Scene::Instance().GetMainRole().ServerOnMainRolePerformSkill(cast.skill_id);
  Face(*caster, cast.dir, "OnPerformSkill");
  caster->DoAttack(cast.skill_id, cast.skill_sub_level, 0);
}

void OnNearAtk(const SCNearAtk& attack) {
  Character* attacker = Scene::Instance().GetCharacterByObjId(attack.obj_id);
  if (!attacker) return;
  // Comes before the main role's branch, so here the server's direction turns the main role too,
  // which OnPerformSkill does not do.
  Face(*attacker, attack.dir, "OnNearAtk");
  if (attacker->IsMainRole()) return Scene::Instance().GetMainRole().ServerOnMainRolePerformSkill(0);
  attacker->DoAttack(0, attack.skill_sub_level, attack.sound_id);
}

void OnChangeDir(const SCChangeDir& turn) {
  SceneObj* obj = Scene::Instance().GetObjectByObjId(turn.obj_id);
  if (!obj) return;
  // Here a direction out of range is no error: it ends a character's current action, and other
  // kinds of object ignore it.
  if (!IsDirection(turn.dir)) {
    if (auto* character = dynamic_cast<Character*>(obj)) character->ClearAction();
  } else if (turn.dir != obj->GetDirNumber()) {
    obj->SetDirNumber(turn.dir);
    // An object that is neither standing nor waiting takes the new direction without a refresh
    // from here.
    if (obj->IsStand() || obj->IsWait()) obj->RefreshAnimation();
  }
}

void OnAddBuff(Character& bearer, const SCAddBuff& add) {
  // A copy, since the message is const and its attributes arrive in a list apart from the buff.
  BuffInfo buff = add.buff;
  for (const auto& [type, value] : add.buff_attr_list) buff.buff_attr_list.push_back({type, value});
  bearer.AddBuff(buff);
}

void OnTriggerSpecialAttr(const SCTriggerSpecialAttr& trigger) {
  const Scene& scene = Scene::Instance();
  // Object id 0 means the main role and needs no lookup.
  Character* character = trigger.obj_id == 0 ? &scene.GetMainRole() : scene.GetCharacterByObjId(trigger.obj_id);
  if (character) character->FloatingAttrTxt(trigger.attr_type);
}

}  // namespace

template <class Message, class Change>
void FightCtrl::RegisterBuffChange(Change change) {
  // The change comes before the event, so listeners find the buffs already updated. For an unknown
  // bearer neither happens.
  RegisterProtocol<Message>([change](const Message& message) {
    Character* character = Scene::Instance().GetCharacterByObjId(message.obj_id);
    if (!character) return;
    change(*character, message);
    Fire(ObjectEventType::OBJ_BUFF_CHANGE, *character);
  });
}

FightCtrl::FightCtrl() : texts_(std::make_unique<FightTextMgr>()) {
  // Passed as a function, so the time is worked out afresh whenever it is asked for.
  Own(HudSkills::AttackWaits().Add(0, [] { return std::optional(NextAttackTime()); }));
  RegisterProtocol<SCPerformSkill>(&OnPerformSkill);
  RegisterProtocol<SCNearAtk>(&OnNearAtk);
  RegisterProtocol(*this, &FightCtrl::OnEntityBeHit);
  RegisterProtocol<SCChangeDir>(&OnChangeDir);
  RegisterProtocol<SCTriggerSpecialAttr>(&OnTriggerSpecialAttr);
  RegisterProtocol<SCFindTargetSound>([](const SCFindTargetSound& cry) {
    if (Scene::Instance().GetObjectByObjId(cry.obj_id))
      AudioManager::Instance().PlayEffect(cry.sound_id, AudioInterval::FindTarget);
  });
  RegisterProtocol<SCDogDie>([] { Scene::Instance().GetMainRole().GetVo().pet_obj_id = 0; });

  RegisterBuffChange<SCAddBuff>(&OnAddBuff);
  RegisterBuffChange<SCDelBuff>(
      [](Character& bearer, const auto& del) { bearer.DelBuff(del.buff_type, del.buff_group); });
  RegisterBuffChange<SCUpdateBuff>([](Character& bearer, const auto& update) {
    // Only these three fields are filled; the rest of the buff info keeps its defaults.
    bearer.UpdateBuff({.buff_type = update.buff_type, .buff_group = update.buff_group, .buff_time = update.buff_time});
  });
  RegisterBuffChange<SCDelBuffByType>([](Character& bearer, const auto& del) { bearer.DelBuffByType(del.buff_type); });

  // The client has no use for these.
  RegisterProtocol<SCChongFeng>([] { Log("======OnChongFeng"); });
  RegisterProtocol<SCChangeDoubleHitCD>([] { Log("======OnChangeDoubleHitCD"); });
  RegisterProtocol<SCPetChangeAtkType>([] { Log("======OnPetChangeAtkType"); });
  RegisterProtocol<SCHitFly>([] { Log("======OnHitFly"); });
  RegisterProtocol<SCChongFeng2>([] { Log("======OnChongFeng2"); });
  RegisterProtocol<SCSuckBloodAtk>([] { Log("======OnSuckBloodAtk"); });
  RegisterProtocol<SCAttackOutput>([] {});
}

// Defined here because the header only declares FightTextMgr, and deleting it through the
// unique_ptr needs the full type.
FightCtrl::~FightCtrl() = default;

double FightCtrl::NextAttackTime() {
  // The later of two moments, so both waits must be over. With a last action at 10.0, an attack
  // speed of 0.8 and a global cooldown until 10.5, the answer is 10.8; a cooldown until 11.2 would
  // give 11.2.
  return std::max(GlobalData::last_action_time + RoleData::Instance().GetAtkSpeed(), SkillData::GetGlobalCD());
}

ObjId FightCtrl::PalyerAtkBoss() { return Scene::Instance().GetMonsterHitByMe(); }

void FightCtrl::OnEntityBeHit(const SCEntityBeHit& hit) {
  const Scene& scene = Scene::Instance();
  // May be null when the attacker is not in the scene. The hit still counts for the victim, so
  // each later use checks it.
  SceneObj* attacker = scene.GetObjectByObjId(hit.atker_obj_id);
  SceneObj* victim = scene.GetObjectByObjId(hit.obj_id);
  if (!victim) return;

  const bool by_hero = attacker && attacker->GetVo().entity_type == EntityType::Hero;
  FightTextMgr::OnChangeHp(victim->GetRealPos() + Vec2(0, victim->GetFixedHeight()), hit.hurt_value, hit.atk_type,
                           victim->IsMainRole(), by_hero);
  if (auto* character = dynamic_cast<Character*>(victim)) character->OnBeHit(hit.atker_obj_id);

  // Like taps: the first hit selects the attacker, and the next one strikes back.
  if (victim->IsMainRole() && attacker && attacker->GetType() == SceneObjType::Role &&
      SettingData::GetOneGuajiSetting(GUAJI_SETTING_TYPE::AUTO_ATTACT_BACK))
    Fire(ObjectEventType::BE_SELECT, *attacker, SelectSource::Scene);
  // Only the main role's own hits on monsters are noted, and each replaces the last. PalyerAtkBoss
  // reads this id back.
  if (attacker && attacker->IsMainRole() && victim->GetVo().entity_type == EntityType::Monster)
    Scene::Instance().SetMonsterHitByMe(hit.obj_id);
  // Counts every hit that gets this far, whoever dealt or took it.
  if (BabelCtrl::IsFirstLayerScene(scene.GetSceneId())) BabelCtrl::OnHurtChange(hit.hurt_value);
}

}  // namespace tavo
