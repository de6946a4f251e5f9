#include "game/help/help_data.h"

#include "game/common/view_def.h"
#include "game/help/help_view.h"
#include "game/help/novice_welfare_view.h"
#include "manager/config_manager.h"

namespace tavo {

HelpData::HelpData() {
  // A second module, already reported, builds no windows of its own.
  if (Find() != this) return;
  view_ = std::make_unique<HelpView>();
  novice_welfare_view_ = std::make_unique<NoviceWelfareView>();
}

HelpData::~HelpData() = default;

void HelpData::OnServerTime(const OpenServerInfo& info) {
  open_server_info_ = info;
  ViewDef("Help").Flush();
}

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
