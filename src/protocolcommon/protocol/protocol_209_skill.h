// System 209: the main role's learned skills.
#pragma once

#include "protocolcommon/protocol.h"
#include "protocolcommon/skill_record.h"

namespace tavo {

struct CSSkillInfoReq : Protocol<CSSkillInfoReq, 209, 1> {};

// Raises the vice level.
struct CSUpSkillReq : Protocol<CSUpSkillReq, 209, 2> {
  int skill_id = 0;
  void Fields(auto& wire) { wire(U16(skill_id)); }
};

struct CSUseSkillDanReq : Protocol<CSUseSkillDanReq, 209, 3> {
  int skill_id = 0;
  void Fields(auto& wire) { wire(U16(skill_id)); }
};

// Learns a skill from a book. The game server fixes this pair.
struct CSLearnSecretSkillReq : Protocol<CSLearnSecretSkillReq, 5, 11> {
  int skill_id = 0, book_id = 0;
  void Fields(auto& wire) { wire(U16(skill_id), book_id); }
};

// Every learned skill: the answer to the request, and again whenever one is learned or raised.
struct SCSkillListInfoAck : Protocol<SCSkillListInfoAck, 209, 1> {
  std::vector<SkillRecord> skill_list;
  void Fields(auto& wire) { wire(Counted<uint8_t>(skill_list)); }
};

struct SCUpSkillResult : Protocol<SCUpSkillResult, 209, 2> {
  int skill_id = 0, skill_level = 0;
  void Fields(auto& wire) { wire(U16(skill_id), U8(skill_level)); }
};

struct SCLearnSkillResult : Protocol<SCLearnSkillResult, 209, 3> {};

struct SCSkillExpChange : Protocol<SCSkillExpChange, 209, 4> {
  int skill_id = 0, skill_exp = 0;
  void Fields(auto& wire) { wire(U16(skill_id), skill_exp); }
};

struct SCTemporaryDelSkillCD : Protocol<SCTemporaryDelSkillCD, 209, 5> {};

struct SCSkillSwitch : Protocol<SCSkillSwitch, 209, 6> {
  int skill_id = 0;
  bool switch_off = false;
  void Fields(auto& wire) { wire(U16(skill_id), switch_off); }
};

struct SCDelSkillBook : Protocol<SCDelSkillBook, 209, 7> {
  int skill_id = 0;
  void Fields(auto& wire) { wire(U16(skill_id)); }
};

struct SCForgetSkill : Protocol<SCForgetSkill, 209, 8> {
  int skill_id = 0;
  void Fields(auto& wire) { wire(U16(skill_id)); }
};

struct SCSetSkillCD : Protocol<SCSetSkillCD, 209, 9> {
  int skill_id = 0;
  double skill_cd = 0;
  void Fields(auto& wire) { wire(U16(skill_id), MsCD(skill_cd)); }
};

struct SCPerformFireSkill : Protocol<SCPerformFireSkill, 209, 10> {};

}  // namespace tavo
