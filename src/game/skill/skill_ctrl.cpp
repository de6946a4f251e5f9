/*
 * Wires up the skill feature in the constructor: protocol handlers that write into data_, a bag
 * action that learns from books, and a set of functions through which the HUD queries skills. The
 * cycle starts when the main role's info arrives, which requests the learned skills and builds the
 * list of skills the profession can have. The reply fills the model, whose SKILL_DATA_CHANGE is
 * then passed on to the HUD as SKILLS_CHANGE. Casts come in as MAIN_ROLE_USE_SKILL and start the
 * cooldowns in the model.
 */
#include "game/skill/skill_ctrl.h"

#include "base/lookup.h"
#include "config/item_show_cfg.h"
#include "game/bag/bag_ctrl.h"
#include "game/common/events/login_event_type.h"
#include "game/common/events/object_event_type.h"
#include "game/common/events/other_event_type.h"
#include "game/common/hud_skills.h"
#include "game/common/tip_hub.h"
#include "game/skill/skill_views.h"
#include "manager/config_manager.h"
#include "protocolcommon/protocol/protocol_209_skill.h"

namespace tavo {
namespace {

constexpr int kBookPlace = 90;

// The book of a skill that the role lacks teaches it, where it would otherwise open a view.
bool LearnFromBook(const TipPress& press) {
  if (press.handle != TipHandle::HANDLE_USE || press.config.openUi.empty()) return false;
  const int* skill = FindIn(Config(CleintItemShowCfg).skill_of_book, press.item.item_id);
  // False leaves the press unhandled here, both for an item that teaches nothing and for the book
  // of a skill already learned.
  if (!skill || SkillData::GetSkill(*skill)) return false;
  BagCtrl::Instance().SendUseItem(press.item.series, 0, 1);
  return true;
}

}  // namespace

SkillCtrl::SkillCtrl() : view_(std::make_unique<SkillMainView>()) {
  Own(TipHub::Actions().Add(kBookPlace, LearnFromBook));
  // The HUD's skill buttons ask the skills through the framework, and are told when they change.
  Own(HudSkills::Supply({
      .has = [](int skill_id) { return SkillData::GetSkill(skill_id) != nullptr; },
      .level =
          [](int skill_id) {
            const SkillInfo* skill = SkillData::GetSkill(skill_id);
            return skill ? skill->skill_level : 0;
          },
      .icon = SkillData::GetSkillIconPath,
      .cool_down = SkillData::GetSkillCD,
      .global_cool_down = SkillData::GetGlobalCD,
      .normal_attack = SkillData::GetNormalAttack,
      .firewall = SkillData::IsFirewall,
      .spell_type = [](int skill_id) -> std::optional<SKILL_SPELL_TYPE> {
        const auto config = SkillData::GetSkillCfg(skill_id);
        // An empty optional keeps a skill without a table row apart from every real spell type.
        if (!config) return std::nullopt;
        return config->skillSpellType;
      },
      .check =
          [](int skill_id) {
            // The shared cooldown is ignored here, so a skill can be reported as allowed while
            // that cooldown still runs; the HUD gets it separately through global_cool_down.
            const CastCheck check = SkillData::CanUseSkill(skill_id, true);
            return HudSkills::CastCheck{.allowed = check.allowed, .distance = check.distance, .message = check.message};
          },
  }));
  AddEvent(data_, SkillData::SKILL_DATA_CHANGE, [] { Fire(HudSkills::SKILLS_CHANGE); });
  RegisterProtocol<SCSkillListInfoAck>([this](const auto& m) {
    // The model is filled before INIT_SKILL_LIST is fired, so its listeners can already query the
    // learned skills.
    data_.SetSkillList(m.skill_list);
    Fire(OtherEventType::INIT_SKILL_LIST);
  });
  RegisterProtocol<SCUpSkillResult>([this](const auto& m) { data_.SetSkillLevel(m.skill_id, m.skill_level); });
  RegisterProtocol<SCSkillExpChange>([this](const auto& m) { data_.SetSkillExp(m.skill_id, m.skill_exp); });
  RegisterProtocol<SCSkillSwitch>([this](const auto& m) { data_.SetSkillIsDisable(m.skill_id, m.switch_off); });
  RegisterProtocol<SCDelSkillBook>([this](const auto& m) { data_.SetSkillBookStuffId(m.skill_id, 0); });
  RegisterProtocol<SCForgetSkill>([this](const auto& m) { data_.RemoveSkill(m.skill_id); });
  RegisterProtocol<SCSetSkillCD>([this](const auto& m) { data_.SetSkillCD(m.skill_id, m.skill_cd); });
  // Servers send these, and the client has no use for them.
  RegisterProtocol<SCLearnSkillResult>([] {});
  RegisterProtocol<SCTemporaryDelSkillCD>([] {});
  RegisterProtocol<SCPerformFireSkill>([] {});

  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { OnRecvMainRoleInfo(); });
  Bind(ObjectEventType::MAIN_ROLE_USE_SKILL, [this](int skill_id) { data_.OnUseSkill(skill_id); });
}

SkillCtrl::~SkillCtrl() = default;

void SkillCtrl::OnRecvMainRoleInfo() {
  SendSkillInfoReq();
  // The list is filtered by the role's profession, so it is built on this event and not in the
  // constructor.
  data_.InitAllSkillList();
}

void SkillCtrl::SendSkillInfoReq() { Send(CSSkillInfoReq{}); }

void SkillCtrl::SendUpSkillReq(int skill_id) { Send(CSUpSkillReq{.skill_id = skill_id}); }

void SkillCtrl::SendUseSkillDanReq(int skill_id) { Send(CSUseSkillDanReq{.skill_id = skill_id}); }

void SkillCtrl::SendLearnSecret(int skill_id, int book_id) {
  Send(CSLearnSecretSkillReq{.skill_id = skill_id, .book_id = book_id});
}

}  // namespace tavo
