// Two levels of tabs: a column of groups, and a row of sub-tabs for the selected group. A tab's number is its group
// times 10 plus its sub-tab, both from 1: 23 is the third sub-tab of the second group, 20 that group itself, and a
// number below 10 a sub-tab of the first group.
#pragma once

#include <map>
#include <set>

#include "gameui/widgets/tabbar.h"

namespace tavo {

namespace TabbarPosDef {
inline constexpr float GroupX = -21;
inline constexpr float GroupY = 640;
inline constexpr float SubX = 145;
inline constexpr float SubY = 587;
}  // namespace TabbarPosDef

class TabbarTwo {
 public:
  using Names = std::vector<std::string>;

  TabbarTwo() = default;
  TabbarTwo(const TabbarTwo&) = delete;
  TabbarTwo& operator=(const TabbarTwo&) = delete;
  ~TabbarTwo() { Release(); }

  struct GuideTarget {
    std::shared_ptr<XButton> toggle;  // null when there is none
    bool is_the_tab = false;          // or only its group, which must be tapped first
  };

  // `groups` are names, or else pictures. `sub_tabs` goes by group number.
  void Init(Names groups, std::map<int, Names> sub_tabs = {}, bool group_is_text = true);
  void SetSelectCallback(std::function<void(int number)> callback) { select_callback_ = std::move(callback); }

  // With and without the callback. Each bar is made on `parent` when it is first needed.
  void SelectIndex(int number, const NodePtr& parent);
  bool ChangeToIndex(int number, const NodePtr& parent);
  int GetCurSelectIndex() const;

  void SetGroupPosition(Vec2 position);
  void SetSubPosition(Vec2 position);
  void SetInterval(float group_gap);
  // A group hides with the last of its sub-tabs.
  void SetToggleVisible(int number, bool visible);

  // A group's own tab takes marks only while it has no bar of sub-tabs.
  void SetRemindNumByIndex(int number, int count);
  void SetRemindByIndex(int number, bool shown, std::optional<Vec2> at = {}, const std::string& picture = {});

  GuideTarget GetToggleByIndex(int number) const;
  // Also locks the tab's group while another one is selected.
  void SetBtnModalEnabled(int number, bool locked, const std::function<void()>& on_click = {});

  // Run, with no arguments, by the next Release.
  int RegisterDeleteHandler(std::function<void()> handler) {
    return notify_callback_list_.Register(std::move(handler));
  }
  void UnRegisterDeleteHandler(int handler) { notify_callback_list_.UnRegister(handler); }

  // Removes the bars, then runs the delete handlers. The next selection makes the bars again.
  void Release();

 private:
  int SelectedGroup() const;
  Tabbar* SubBar(int group) const;
  std::pair<Tabbar*, int> MarkedTab(int number) const;
  bool IsGroupVisible(int group) const;
  void ShowGroup(int group);
  void ShowSubBar(int group, int sub_tab);
  void ReportTap();

  Names group_cfg_list_;
  std::map<int, Names> sub_cfg_list_;
  bool group_is_text_ = true;
  std::unique_ptr<Tabbar> tabbar_group_;
  std::map<int, std::unique_ptr<Tabbar>> tabbar_list_;
  std::set<int> hidden_;
  WeakNode<> parent_;
  Vec2 group_position_ = {TabbarPosDef::GroupX, TabbarPosDef::GroupY};
  Vec2 sub_position_ = {TabbarPosDef::SubX, TabbarPosDef::SubY};
  float space_interval_ = 24;
  int cur_index_ = 0;
  std::function<void(int)> select_callback_;
  DeleteHandlers notify_callback_list_;
};

}  // namespace tavo
