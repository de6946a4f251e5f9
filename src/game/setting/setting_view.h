// The settings window. A check box is saved as it is tapped; sliders and choices edit copies, which are saved when the
// window closes. The frame and the assist tab are in setting_view.cpp, the other tabs in setting_tabs.cpp.
#pragma once

#include <span>

#include "game/setting/option_slots.h"
#include "game/setting/setting_select_view.h"

namespace tavo {

namespace TabIndex {
enum : int { setting_assist = 1, setting_protect, setting_fighting, setting_pick_up };
}  // namespace TabIndex

class SettingView : public BaseView {
 public:
  SettingView();

  // Drops the edits, for options that the server or the defaults have replaced.
  void TakeFreshCopies();
  // A tap on a skill's auto-use box, which has turned its mark to `on`. A skill in no profession's list has no flag
  // of its own: its box changes only its mark, and nothing is stored or sent.
  static void OnClickGuijiSkillSetting(int skill_id, bool on);

 private:
  struct Ui;
  struct Copies {
    SupplyOptions supply;
    SoundOptions sound;
    SelectOptions select;
    GuajiSkillOptions skills;
  };

  void OpenCallBack() override;
  void LoadCallBack() override;
  void LoadIndexCallBack(int index) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushParams& params) override;
  void CloseCallBack() override;

  static void OnClickToLogin();
  static void OnClickSelectRole();
  void OnClickDefault();
  void ShowServerTimes();

  void AssistInit();
  void ProtectInit();
  void FightingInit();
  void PickUpInit();

  // The controls. Each is redrawn at every flush.
  void AddRefresh(std::function<void()> refresh);
  // Nothing is added where the layout has no placeholder of that name.
  void AddCheckBox(const std::string& name, const std::string& label, std::function<bool()> is_on,
                   std::function<void(bool on)> set);
  void AddGuajiCheckBox(const std::string& name, const std::string& label, int flag);
  // `pattern` makes the label's markup from the percentage.
  void AddSlider(const char* name, const char* label, const char* pattern, int& percent,
                 std::function<void()> on_move = {});
  // `refuses` tells the player why the entry at a position cannot be chosen.
  void AddChoice(const char* button, std::vector<std::string> names, int& chosen, std::function<bool(int)> refuses,
                 bool beside_button);
  void AddItemChoice(const char* button, std::span<const int> item_ids, int& chosen, bool check_level);
  void AddSkillChoice(const char* button, const std::vector<int>& skill_ids, int& chosen);
  // Moves the blocks into the scroll view, one below the other.
  void StackBlocks(const char* scroll_view, const std::vector<std::string>& blocks, float spare);

  Copies pending_;
  SettingSelectView select_setting_view_;
  Built<Ui> ui_{this};
};

}  // namespace tavo
