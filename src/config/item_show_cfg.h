// Which new items the guide offers, and which items are skill books.
#pragma once

#include "config/table.h"

namespace tavo {

struct ItemShowCfg {
  std::set<int> direct_use;  // Used without asking, but see SkillData::IsBookOfLearnedSkill.
  std::set<int> never_offered;
  std::map<int, int> skill_of_book;

  void Fields(TableReader& r) {
    r.Opt("direct_use", direct_use).Opt("never_offered", never_offered).Opt("skill_of_book", skill_of_book);
  }
};

inline constexpr ClientTable<ItemShowCfg> CleintItemShowCfg{"cleint_item_show_cfg"};

}  // namespace tavo
