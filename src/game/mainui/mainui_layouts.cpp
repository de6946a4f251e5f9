/*
 * Searches the records one by one at each call, comparing the name inside the record and not its
 * key.
 */
#include "game/mainui/mainui_layouts.h"

#include "base/log.h"
#include "manager/config_manager.h"

namespace tavo {

LayoutPtr FindMainuiLayout(std::string_view name) {
  constexpr char kFile[] = "main_ui_cfg";
  if (const auto file = ConfigManager::Instance().GetUiConfig<LayoutFile>(kFile)) {
    for (const auto& [key, record] : file->records) {
      if (record && record->name == name) return record;
    }
  }
  // A file that can't be had ends here too.
  ErrorLog("no layout {} in {}", name, kFile);
  return nullptr;
}

}  // namespace tavo
