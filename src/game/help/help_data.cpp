/*
 * Filters the helper table on each call and returns copies that callers may keep or alter; a
 * category without hints gives an empty list, not an error.
 */
#include "game/help/help_data.h"

#include "manager/config_manager.h"

namespace tavo {

std::vector<std::string> HelpData::GetHelpNameList() {
  std::vector<std::string> names;
  for (const HelperAuto::Tab& tab : LoadConfig(kHelperAuto)->helper_type) names.push_back(tab.type_name);
  return names;
}

std::vector<HelperAuto::Entry> HelpData::GetHelpListByType(int type) {
  std::vector<HelperAuto::Entry> entries;
  for (const HelperAuto::Entry& entry : LoadConfig(kHelperAuto)->helper_list) {
    if (entry.type == type) entries.push_back(entry);
  }
  return entries;
}

}  // namespace tavo
