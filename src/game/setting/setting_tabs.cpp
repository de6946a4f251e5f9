// The protect, fighting and pick-up tabs of the settings window.
#include "config/client_global_cfg.h"
#include "config/skill_cfg.h"
#include "game/common/common_strings.h"
#include "game/common/hud_skills.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "game/setting/setting_ctrl.h"
#include "game/setting/setting_strings.h"
#include "game/setting/setting_view.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

using namespace GUAJI_SETTING_TYPE;

std::string GuajiOptionNode(int flag) { return Format("layout_gj_option%d", flag); }

// Pick-up nodes are numbered from 1 within their own tab, so AUTO_PICKUP_MIN itself gives
// layout_pick_option1.
std::string PickOptionNode(int flag) { return Format("layout_pick_option%d", flag - AUTO_PICKUP_MIN + 1); }

}  // namespace

// The flag is read from the stored settings and written through the controller at each tap, so
// these boxes never touch `pending_`.
void SettingView::AddGuajiCheckBox(const std::string& name, const std::string& label, int flag) {
  AddCheckBox(
      name, label, [flag] { return SettingData::GetOneGuajiSetting(flag); },
      [flag](bool on) {
        SettingCtrl::Instance().ChangeGuaJiSetting({{flag, on}});
      });
}

void SettingView::ProtectInit() {
  static constexpr char kThreshold[] = "{color;36de1f;%s%%}{color;bba182;时}";
  // The sliders keep a reference to the field in `pending_` and write to it as they move. The
  // field must therefore outlive them, which holds because it is a member of the window.
  AddSlider("ph_hp_auto", "lbl_hp_per", kThreshold, pending_.supply.hp_percent);
  AddSlider("ph_mp_auto", "lbl_mp_per", kThreshold, pending_.supply.mp_percent);
  AddSlider("ph_hp_auto_run", "lbl_hprun_per", kThreshold, pending_.supply.hp_run_percent);
  for (int flag = HP_AUTO; flag <= REMISSION_DRUG_AUTO_BUY; ++flag) {
    // The names start at index 0 and the flags at 1, hence the shift. The flags in this range must
    // stay consecutive and in the order of the names, or a box gets another option's label.
    AddGuajiCheckBox(GuajiOptionNode(flag), Language::Setting::GjOptionNames[flag - 1], flag);
  }
  AddItemChoice("btn_healing_hp", SettingData::DRUG_T, pending_.select.hp_select, true);
  AddItemChoice("btn_healing_mp", SettingData::DRUG_T, pending_.select.mp_select, true);
  AddItemChoice("btn_delivery_stone", SettingData::DELIVERY_T, pending_.select.run_select, false);
}

void SettingView::AddItemChoice(const char* button, std::span<const int> item_ids, int& chosen, bool check_level) {
  // What is saved is the position in `item_ids`, not the id, so the names must keep the order of
  // that list. Reordering the list would change what an old choice means.
  std::vector<std::string> names;
  for (const int id : item_ids) names.push_back(ItemData::GetItemName(id));
  // The copy of the span still points to the caller's array, which must last as long as the
  // button. A potion that the role may not use is refused with a tip; without `check_level` each
  // entry is accepted.
  const auto refuses = [=](int position) {
    return check_level && ItemData::CheckItemIsLimitUseByIdAndPlayTip(item_ids[position]);
  };
  AddChoice(button, std::move(names), chosen, refuses, true);
}

void SettingView::FightingInit() {
  const int prof = RoleData::Instance().GetRoleBaseProf();
  std::vector<std::string> blocks{"layout_skill_top", "layout_skill_down"};
  // The profession's own block goes between the top and the bottom one. A layout without such a
  // block simply gets the two common ones.
  if (const std::string own = Format("layout_skill_center%d", prof); FindNode(own))
    blocks.insert(blocks.begin() + 1, own);
  StackBlocks("scroll_index3", blocks, 15);
  for (const int flag : {AUTO_ATTACT_BACK, AUTO_CALL_HERO}) {
    AddGuajiCheckBox(GuajiOptionNode(flag), Language::Setting::GjOptionNames[flag - 1], flag);
  }

  // The layout leaves out the fourth of a profession's skills.
  int place = 0;
  for (const int skill_id : SettingData::SkillOption(prof)) {
    const auto config = FindSkill(ConfigManager::Instance(), skill_id);
    const int flag = SkillClientIndex(skill_id);
    AddCheckBox(
        Format("layout_gj_option_%d_%d", prof, ++place),
        Format(Language::Setting::ProfSkillOptionNames, config ? config->name : ""),
        [flag] { return flag > 0 && SettingCtrl::GetAutoSkillSetting(flag); },
        [skill_id](bool on) { OnClickGuijiSkillSetting(skill_id, on); });
  }

  SetText("lbl_guaji_single", Format(Language::Setting::SingleSkill, RoleData::GetProfNameByType(prof)));
  SetText("lbl_guaji_group", Format(Language::Setting::GroupSkill, RoleData::GetProfNameByType(prof)));
  AddSkillChoice("btn_select_single", SettingData::SKILL(prof).single, pending_.skills.single_select);
  AddSkillChoice("btn_select_group", SettingData::SKILL(prof).group, pending_.skills.group_select);
}

void SettingView::OnClickGuijiSkillSetting(int skill_id, bool on) {
  if (const int flag = SkillClientIndex(skill_id); flag > 0)
    SettingCtrl::Instance().ChangeAutoSkillSetting({{flag, on}});
}

void SettingView::AddSkillChoice(const char* button, const std::vector<int>& skill_ids, int& chosen) {
  // A skill without a table keeps its row, since the saved choice is a position in `skill_ids`.
  std::vector<std::string> names;
  for (const int id : skill_ids) {
    const auto config = FindSkill(ConfigManager::Instance(), id);
    names.push_back(config ? config->name : "");
  }
  // The lambda holds its own copy of the ids, because it runs at a later tap, when the caller's
  // vector may be gone. Returning true keeps the former choice.
  const auto refuses = [skill_ids](int position) {
    if (HudSkills::Has(skill_ids[position])) return false;
    SysMsgCtrl::ErrorRemind(Language::Common::SkillNotLearned);
    return true;
  };
  AddChoice(button, std::move(names), chosen, refuses, false);
}

void SettingView::PickUpInit() {
  StackBlocks("scroll_index4", {"layout_pick_up_top"}, 10);
  // A group with an empty name gets no box. The node comes from the group's flag and not from its
  // place in the table, so a skipped group does not shift the others.
  for (const PickupGroup& group : Config(CLIENT_GAME_GLOBAL_CFG).item_pickup_show) {
    const int flag = PickupGroupFlag(group.index);
    if (!group.name.empty()) AddGuajiCheckBox(PickOptionNode(flag), Language::Setting::AutoPickUp + group.name, flag);
  }
  AddGuajiCheckBox(PickOptionNode(AUTO_DIAMOND_PET), Language::Setting::AutoDiamondPet, AUTO_DIAMOND_PET);
  OnClick("btn_1", [] { ViewDef("PuckupFilter").Open(); });
}

}  // namespace tavo
