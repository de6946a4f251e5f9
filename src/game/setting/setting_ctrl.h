// Receives the player's options, fills in the defaults, and changes, saves and announces them. It owns their windows.
#pragma once

#include "game/common/base_controller.h"
#include "game/common/hub_list.h"
#include "game/setting/setting_data.h"
#include "protocolcommon/protocol/protocol_210_setting.h"

namespace tavo {

class PuckupFilterView;
class SettingView;

class SettingCtrl : public BaseController, public Singleton<SettingCtrl> {
 public:
  // Flag numbers and their new states.
  using Flags = std::map<int, bool>;

  SettingCtrl();
  ~SettingCtrl();

  void ChangeSetting(const Flags& flags);
  void ChangeGuaJiSetting(const Flags& flags);
  // Writes the flags of the automatic skills, tells the skill model, then saves; it announces nothing else.
  void ChangeAutoSkillSetting(const Flags& flags);
  // How the skill model hears of a change of those flags: its owner adds one entry.
  static HubList<int, void()>& AutoSkillListeners();
  static bool GetAutoSkillSetting(int client_index) {
    return SettingData::GetFlag(HOT_KEY::AUTO_USE_SKILL, client_index);
  }

  void ChangeSupplySetting(SupplyOptions options) { Save(HOT_KEY::SUPPLY, options.Pack()); }
  void ChangeSoundSetting(SoundOptions options) { Save(HOT_KEY::SOUND, options.Pack()); }
  void ChangeSelectOptionSetting(SelectOptions options) { Save(HOT_KEY::SELECT_OPTION, options.Pack()); }
  void ChangeGuajiSkillSetting(GuajiSkillOptions options) { Save(HOT_KEY::GUAJI_SKILL, options.Pack()); }

  // Fills or empties a HOT_KEY::SkillBar(button). The entry leaves the button that it was on.
  void SetOneShowSkill(std::optional<SkillBarEntry> entry, int slot);

  // Writes the default of every slot that is unset, or with `force` of every slot that has one.
  void CheckDefaultSetting(bool force = false);

  // These only send; and they do not before the server's options have come, nor on a cross server.
  static void SendChangeHotkeyReq(int slot, uint32_t value) { SendGameOptionsSaveReq({{slot, value}}); }
  static void SendGameOptionsSaveReq(std::vector<CSGameOptionsSaveReq::Slot> list);

 private:
  void OnGameSetData(const SCGameSetData& message);
  void Save(int slot, uint32_t value);
  // The slot's word with those flags set or cleared.
  static uint32_t FlaggedWord(int slot, const Flags& flags);
  void SaveFlags(int slot, const Flags& flags);

  SettingData data_;
  std::unique_ptr<PuckupFilterView> filter_view_;
  std::unique_ptr<SettingView> setting_view_;
};

}  // namespace tavo
