// A learned skill, as the game server reports it.
#pragma once

#include "protocolcommon/wire_fields.h"

namespace tavo {

struct SkillRecord {
  int skill_id = 0;
  int skill_level = 0;      // Raised with books.
  int skill_sub_level = 0;  // The vice level, raised with proficiency.
  int skill_exp = 0;        // The proficiency.
  double skill_cd = 0;      // When its own cooldown ends.
  bool is_disable = false;
  int book_stuff_id = 0;

  void Fields(auto& wire) {
    wire(U16(skill_id), U8(skill_level), U8(skill_sub_level), skill_exp, MsCD(skill_cd), is_disable, book_stuff_id);
  }
};

}  // namespace tavo
