/*
 * Keeps the stored options, the server and the rest of the game in step. A server message replaces
 * the store and is announced as events; the first one is followed by defaults for slots that are
 * still unset. Changes go the other way: a new word is stored first and announced afterwards, so
 * listeners can read it back. Saves are dropped until the first server message has come, so
 * defaults have to wait for it. The constructor also hooks readers and setters into shared
 * registries through which the options can be reached.
 */
#include "game/setting/setting_ctrl.h"

#include "config/client_global_cfg.h"
#include "game/common/auto_play_switch.h"
#include "game/common/events/setting_event_type.h"
#include "game/common/hud_skills.h"
#include "game/common/sys_settings.h"
#include "game/setting/puckup_filter_view.h"
#include "game/setting/setting_protect_data.h"
#include "game/setting/setting_view.h"
#include "manager/config_manager.h"
#include "platform/platform.h"

namespace tavo {
namespace {

constexpr int kFlagsInWord = 32;
constexpr int kDefaultCentreSkill = 123;

// A flag listed as false is actively cleared, while one left out keeps its stored state. The
// difference shows when defaults are forced over an existing word.
SettingCtrl::Flags DefaultGuajiFlags() {
  using namespace GUAJI_SETTING_TYPE;
  SettingCtrl::Flags flags = {{HP_AUTO, true},
                              {MP_AUTO, false},
                              {HP_AUTO_RUN, false},
                              {SPECIFIC_DRUG_AUTO_BUY, true},
                              {REMISSION_DRUG_AUTO_BUY, true},
                              {AUTO_CALL_HERO, true},
                              {AUTO_DIAMOND_PET, true}};
  for (const PickupGroup& group : Config(CLIENT_GAME_GLOBAL_CFG).item_pickup_show) {
    // Group 1 gets AUTO_PICKUP_MIN itself, group 2 the flag after it.
    flags[PickupGroupFlag(group.index)] = group.on_by_default;
  }
  return flags;
}

SettingCtrl::Flags DefaultSystemFlags() {
  using namespace SETTING_TYPE;
  return {{TRADE_REQUEST, false}, {GUILD_C_SPEECH, true}, {TEAM_C_SPEECH, true}, {PRIVATE_C_SPEECH, true}};
}

}  // namespace

SettingCtrl::SettingCtrl()
    : filter_view_(std::make_unique<PuckupFilterView>()), setting_view_(std::make_unique<SettingView>()) {
  RegisterProtocol(*this, &SettingCtrl::OnGameSetData);
  Own(SysSettings::Keepers().Add(0, &SettingData::GetOneSysSetting));
  Own(SysSettings::NameFilters().Add(0, &SettingData::GetItemNameShowList));
  Own(SysSettings::AutoPicks().Add(0, &SettingProtectData::CheckPickFallItemSetting));
  // Toggling and sending are separate entries, so several toggles can share one message.
  Own(SysSettings::SupplyRecycling({.is_set = SettingData::GetRecycleSign,
                                    .toggle = [](int flag) { SettingData::Instance().ReyChangeSetting(flag); },
                                    .send = SettingData::SendReyChangeSetting}));
  Own(HudSkills::Buttons().Add(0, [](int button) { return SettingData::GetOneShowSkill(HOT_KEY::SkillBar(button)); }));
  // Going through ChangeGuaJiSetting() means that a switch made here is also saved and announced.
  Own(AutoPlaySwitch::Setters().Add(0, [this](int flag, bool on) { ChangeGuaJiSetting({{flag, on}}); }));
}

// Defined here because the header only forward-declares the window classes, and unique_ptr needs
// the complete types to delete them.
SettingCtrl::~SettingCtrl() = default;

void SettingCtrl::OnGameSetData(const SCGameSetData& message) {
  // Has to be read before SetSettingData(), which sets the flag; read later, it would never report
  // a first message.
  const bool is_first = !SettingData::IsTongbuServerData();
  data_.SetSettingData(message);

  Fire(SettingEventType::SKILL_BAR_CHANGE);
  for (int flag = 1; flag <= kFlagsInWord; ++flag) {
    Fire(SettingEventType::SYSTEM_SETTING_CHANGE, flag, SettingData::GetOneSysSetting(flag));
  }
  // Stops below the flags of the pick-up groups. SetSettingData() has already fired this event for
  // AUTO_PICKUP_MIN, after rebuilding the lists.
  for (int flag = 1; flag < GUAJI_SETTING_TYPE::AUTO_PICKUP_MIN; ++flag) {
    Fire(SettingEventType::GUAJI_SETTING_CHANGE, flag, SettingData::GetOneGuajiSetting(flag));
  }
  Fire(SettingEventType::FASHION_SAVE_CHANGE, SettingData::GetDataByIndex(HOT_KEY::APPEAR_SAVE));
  setting_view_->TakeFreshCopies();
  if (is_first) CheckDefaultSetting();
}

void SettingCtrl::CheckDefaultSetting(bool force) {
  const auto due = [force](int slot) { return force || SettingData::IsUnset(slot); };
  if (due(HOT_KEY::GUAJI_SETTING)) ChangeGuaJiSetting(DefaultGuajiFlags());
  if (due(HOT_KEY::SYS_SETTING)) ChangeSetting(DefaultSystemFlags());
  if (due(HOT_KEY::SUPPLY)) ChangeSupplySetting({.hp_percent = 60, .mp_percent = 80, .hp_run_percent = 80});
  if (due(HOT_KEY::SOUND)) ChangeSoundSetting({.music_percent = 30, .voice_percent = 60});
  if (due(HOT_KEY::SELECT_OPTION)) ChangeSelectOptionSetting({.hp_select = 1});
  // Writing the plain default still matters: it gives the slot type 1, so IsUnset() no longer
  // reports it.
  if (due(HOT_KEY::GUAJI_SKILL)) ChangeGuajiSkillSetting({});
  // With force, the other buttons keep their entries, except one that holds this same skill, which
  // is emptied.
  if (due(HOT_KEY::SKILL_BAR_0)) SetOneShowSkill(SkillBarEntry::Skill(kDefaultCentreSkill), HOT_KEY::SKILL_BAR_0);
  setting_view_->TakeFreshCopies();
}

void SettingCtrl::ChangeSetting(const Flags& flags) {
  SaveFlags(HOT_KEY::SYS_SETTING, flags);
  for (const auto& [flag, on] : flags) Fire(SettingEventType::SYSTEM_SETTING_CHANGE, flag, on);
}

void SettingCtrl::ChangeGuaJiSetting(const Flags& flags) {
  SaveFlags(HOT_KEY::GUAJI_SETTING, flags);
  for (const auto& [flag, on] : flags) Fire(SettingEventType::GUAJI_SETTING_CHANGE, flag, on);
}

void SettingCtrl::ChangeAutoSkillSetting(const Flags& flags) {
  // Save() is not used, because the listeners run between the store and the send.
  const uint32_t word = FlaggedWord(HOT_KEY::AUTO_USE_SKILL, flags);
  data_.SetDataByIndex(HOT_KEY::AUTO_USE_SKILL, word);
  AutoSkillListeners().ForEach([](int, const auto& listener) { return listener(), false; });
  SendChangeHotkeyReq(HOT_KEY::AUTO_USE_SKILL, word);
}

HubList<int, void()>& SettingCtrl::AutoSkillListeners() {
  // Built on the first call, so an entry can be added before the controller exists.
  static HubList<int, void()> listeners;
  return listeners;
}

void SettingCtrl::SetOneShowSkill(std::optional<SkillBarEntry> entry, int slot) {
  // Without the test of entry, an empty argument would equal each empty button and send a needless
  // 0 for it. Moving a skill from button 2 to button 0 saves 0 for button 2 and then the entry for
  // button 0, whose former entry is overwritten and not swapped.
  for (int button = 0; entry && button <= SKILL_BAR_COUNT; ++button) {
    if (SettingData::GetOneShowSkill(HOT_KEY::SkillBar(button)) == entry) Save(HOT_KEY::SkillBar(button), 0);
  }
  Save(slot, entry ? entry->Pack() : 0);
  Fire(SettingEventType::SKILL_BAR_CHANGE);
}

uint32_t SettingCtrl::FlaggedWord(int slot, const Flags& flags) {
  uint32_t word = SettingData::GetDataByIndex(slot);
  for (const auto& [flag, on] : flags) word = on ? word | FlagBit(flag) : word & ~FlagBit(flag);
  return word;
}

void SettingCtrl::SaveFlags(int slot, const Flags& flags) {
  Save(slot, FlaggedWord(slot, flags));
  // Follows Save(), so that the window redraws from the new word.
  setting_view_->Flush();
}

// The local store changes even when the send is dropped. A change made before the first server
// message is lost, since that message replaces the store.
void SettingCtrl::Save(int slot, uint32_t value) {
  data_.SetDataByIndex(slot, value);
  SendChangeHotkeyReq(slot, value);
}

void SettingCtrl::SendGameOptionsSaveReq(std::vector<CSGameOptionsSaveReq::Slot> list) {
  // A word that was built on the empty store would overwrite what the server has.
  if (!SettingData::IsTongbuServerData() || IS_ON_CROSSSERVER) return;
  Send(CSGameOptionsSaveReq{.save_list = std::move(list)});
}

}  // namespace tavo
