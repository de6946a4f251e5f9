/*
 * Bars are built lazily: a selection splits its number into group and sub-tab, shows the group
 * column when the number has a group part, then shows that group's row and hides the other rows.
 * Taps take the opposite way, with the number put together from what the bars have selected.
 * cur_index_ holds the last number and filters out repeats. Names, hidden tabs and positions are
 * kept apart from the bars, so they can be set before a bar exists and survive Release.
 */
#include "gameui/widgets/tabbar_two.h"

#include "base/lookup.h"

namespace tavo {
namespace {

constexpr int kGroupStep = 10;

// Numbers below 10 divide to 0 and are raised to group 1, so 7 belongs to group 1 and 23 to group
// 2.
int GroupOf(int number) { return std::max(number / kGroupStep, 1); }
int SubTabOf(int number) { return number % kGroupStep; }
bool NamesAGroup(int number) { return SubTabOf(number) == 0; }

// Tab numbers count from 1, and a bar's positions from 0.
int Position(int group_or_sub_tab) { return group_or_sub_tab - 1; }

}  // namespace

void TabbarTwo::Init(Names groups, std::map<int, Names> sub_tabs, bool group_is_text) {
  group_cfg_list_ = std::move(groups);
  sub_cfg_list_ = std::move(sub_tabs);
  // An entry in sub_cfg_list_ thus means at least one sub-tab. IsGroupVisible relies on it: an
  // empty list would find no visible sub-tab and hide the group.
  std::erase_if(sub_cfg_list_, [](const auto& entry) { return entry.second.empty(); });
  group_is_text_ = group_is_text;
}

void TabbarTwo::SelectIndex(int number, const NodePtr& parent) {
  if (ChangeToIndex(number, parent)) notify(select_callback_, number);
}

bool TabbarTwo::ChangeToIndex(int number, const NodePtr& parent) {
  // cur_index_ is 0 at first and after Release, so the number selected before a Release is
  // accepted again after it.
  if (number == cur_index_) return false;
  cur_index_ = number;
  parent_ = parent;
  // A number below 10 makes no group column, so a bar used only with such numbers has just the row
  // of group 1.
  if (number >= kGroupStep) ShowGroup(GroupOf(number));
  ShowSubBar(GroupOf(number), SubTabOf(number));
  return true;
}

void TabbarTwo::ShowGroup(int group) {
  if (!parent_ || group_cfg_list_.empty()) return;
  if (!tabbar_group_) {
    const auto on_tap = [this](int position) {
      // Sub-tab 0 leaves the row's own selection alone. Going back to group 2 with its third
      // sub-tab still selected reports 23.
      ShowSubBar(position + 1, 0);
      ReportTap();
    };
    const TabbarOptions options = {.is_vertical = true,
                                   .path = ResPath::GetCommon("toggle_103"),
                                   .font_size = 20,
                                   .text_offset = {8, 0},
                                   .space_interval = space_interval_};
    tabbar_group_ = std::make_unique<Tabbar>();
    if (group_is_text_) {
      tabbar_group_->CreateWithNameList(parent_.lock(), group_position_, group_cfg_list_, on_tap, options);
    } else {
      tabbar_group_->CreateWithPathList(parent_.lock(), group_position_, group_cfg_list_, on_tap, options);
    }
    // Tabs may have been hidden before the column existed, so their state is applied as soon as it
    // is made.
    for (int each = 1; each <= tabbar_group_->GetCount(); ++each) {
      tabbar_group_->SetToggleVisible(Position(each), IsGroupVisible(each));
    }
  }
  tabbar_group_->ChangeToIndex(Position(group));
}

void TabbarTwo::ShowSubBar(int group, int sub_tab) {
  if (!parent_) return;
  if (const Names* names = FindIn(sub_cfg_list_, group); names && !SubBar(group)) {
    Tabbar& bar = *(tabbar_list_[group] = std::make_unique<Tabbar>());
    bar.CreateWithNameList(parent_.lock(), sub_position_, *names, [this](int) { ReportTap(); },
                           {.path = ResPath::GetCommon("toggle_118")});
    for (int each = 1; each <= bar.GetCount(); ++each) {
      bar.SetToggleVisible(Position(each), !hidden_.contains(group * kGroupStep + each));
    }
  }
  // The row must exist before its selection is set, which is why this follows the creation. A
  // group without sub-tabs has no row, and the loop below then hides all the others.
  if (Tabbar* bar = SubBar(group); bar && sub_tab > 0) bar->ChangeToIndex(Position(sub_tab));
  for (const auto& [each, bar] : tabbar_list_) bar->SetVisible(each == group);
}

void TabbarTwo::ReportTap() {
  if (!select_callback_ || GetCurSelectIndex() == cur_index_) return;
  // Stored before the callback runs, so a callback that selects a tab itself is compared with the
  // new number.
  cur_index_ = GetCurSelectIndex();
  notify(select_callback_, cur_index_);
}

int TabbarTwo::SelectedGroup() const { return tabbar_group_ ? tabbar_group_->GetCurSelectIndex() + 1 : 1; }

int TabbarTwo::GetCurSelectIndex() const {
  const Tabbar* bar = SubBar(SelectedGroup());
  // With the column, group 2 and its third sub-tab give 2 * 10 + 3 = 23, and a group without a row
  // gives 20. Without the column the group part is left out, and the same sub-tab of group 1 gives
  // 3.
  return (tabbar_group_ ? SelectedGroup() * kGroupStep : 0) + (bar ? bar->GetCurSelectIndex() + 1 : 0);
}

Tabbar* TabbarTwo::SubBar(int group) const {
  const auto* bar = FindIn(tabbar_list_, group);
  return bar ? bar->get() : nullptr;
}

void TabbarTwo::SetGroupPosition(Vec2 position) {
  group_position_ = position;
  if (tabbar_group_) tabbar_group_->SetPosition(position);
}

void TabbarTwo::SetSubPosition(Vec2 position) {
  sub_position_ = position;
  for (const auto& [group, bar] : tabbar_list_) bar->SetPosition(position);
}

void TabbarTwo::SetInterval(float group_gap) {
  space_interval_ = group_gap;
  if (tabbar_group_) tabbar_group_->SetSpaceInterval(group_gap);
}

bool TabbarTwo::IsGroupVisible(int group) const {
  const Names* names = FindIn(sub_cfg_list_, group);
  // A group without sub-tabs is hidden under its own number, such as 20.
  if (!names) return !hidden_.contains(group * kGroupStep);
  for (int each = 1; each <= std::ssize(*names); ++each) {
    if (!hidden_.contains(group * kGroupStep + each)) return true;
  }
  return false;
}

void TabbarTwo::SetToggleVisible(int number, bool visible) {
  const int group = GroupOf(number);
  // Brings both spellings of a tab in the first group to one key: 3 and 13 are both kept as 13,
  // the form in which the bars look it up.
  const int tab = group * kGroupStep + SubTabOf(number);
  if (visible) {
    hidden_.erase(tab);
  } else {
    hidden_.insert(tab);
  }
  if (Tabbar* bar = SubBar(group)) bar->SetToggleVisible(Position(SubTabOf(number)), visible);
  if (tabbar_group_) tabbar_group_->SetToggleVisible(Position(group), IsGroupVisible(group));
}

std::pair<Tabbar*, int> TabbarTwo::MarkedTab(int number) const {
  // A row takes precedence over the group column. Without one, 20 marks the group's toggle, while
  // 23 or 7 finds no bar and the mark is dropped, not kept for later.
  if (Tabbar* bar = SubBar(GroupOf(number))) return {bar, Position(SubTabOf(number))};
  return {NamesAGroup(number) ? tabbar_group_.get() : nullptr, Position(number / kGroupStep)};
}

void TabbarTwo::SetRemindNumByIndex(int number, int count) {
  if (const auto [bar, position] = MarkedTab(number); bar) bar->SetRemindNumByIndex(position, count);
}

void TabbarTwo::SetRemindByIndex(int number, bool shown, std::optional<Vec2> at, const std::string& picture) {
  if (const auto [bar, position] = MarkedTab(number); bar) bar->SetRemindByIndex(position, shown, at, picture);
}

TabbarTwo::GuideTarget TabbarTwo::GetToggleByIndex(int number) const {
  const int group = GroupOf(number);
  // With group 1 selected, 23 yields the toggle of group 2 and false, since that group has to be
  // opened first; 20 yields the same toggle and true.
  if (tabbar_group_ && (group != SelectedGroup() || NamesAGroup(number))) {
    return {tabbar_group_->GetToggle(Position(group)), NamesAGroup(number)};
  }
  const Tabbar* bar = SubBar(group);
  return {bar ? bar->GetToggle(Position(SubTabOf(number))) : nullptr, true};
}

void TabbarTwo::SetBtnModalEnabled(int number, bool locked, const std::function<void()>& on_click) {
  const int group = GroupOf(number);
  if (tabbar_group_ && (group != SelectedGroup() || NamesAGroup(number))) {
    tabbar_group_->SetBtnModalEnabled(Position(group), locked, on_click);
  }
  if (Tabbar* bar = SubBar(group)) bar->SetBtnModalEnabled(Position(SubTabOf(number)), locked, on_click);
}

void TabbarTwo::Release() {
  // The bars go before the handlers run, so a handler finds none of them.
  tabbar_group_.reset();
  tabbar_list_.clear();
  cur_index_ = 0;
  parent_.reset();
  notify_callback_list_.RunAll();
}

}  // namespace tavo
