// A window's own column of tabs, one for each page below it on the view tree: a tab shows while its page may show,
// carries the red dot of its page's reminder, and the window opens the tab asked for, else the first that may open,
// else closes.
//
//   SideTabs tabs;  // in Ui
//   ui_->tabs.Create(Get<XScrollView>("scroll_tabbar"), GetBtnInfo());
//   ui_->tabs.Select(asked_key);  // in ShowIndexCallBack
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "base/handle.h"
#include "gameui/widgets/tabbar.h"

namespace tavo {

struct ViewNode;

// The position to show: `asked` when it may open, else the first that may; none when no page may.
std::optional<int> ChooseTab(int count, std::optional<int> asked, const std::function<bool(int)>& may_open);

struct SideTabsOptions {
  Vec2 offset = {5, -5};  // of the first tab from the column's top-left corner
  float interval = 15;
  std::string path = ResPath::GetCommon("toggle_121");
  int font_size = 22;
  std::optional<Vec2> red_dot_at;  // on the tab; one beyond a smaller tab stays in its top-right corner
  // False where the window keeps no red dots, as some do on a cross server.
  bool red_dots = true;
};

class SideTabs {
 public:
  SideTabs();
  SideTabs(const SideTabs&) = delete;
  SideTabs& operator=(const SideTabs&) = delete;
  ~SideTabs();

  // A column in the scroll view, captioned with the pages' names. Reminder and condition changes refresh it.
  void Create(const std::shared_ptr<XScrollView>& holder, std::vector<ViewNode*> pages, SideTabsOptions options = {});

  // Opens the page of that key when it may open, else the first that may, and scrolls its tab into sight; closes the
  // window when none may. Answers the position opened.
  std::optional<int> Select(std::optional<std::string_view> asked = {});
  // Hides the tabs whose pages may not show; an open page that may no longer gives way to the first that may.
  void FlushVisible();
  void FlushRedDots();
  // A dot that the feature counts itself.
  void SetRemind(int position, bool shown);

  int Selected() const { return tabs_.GetCurSelectIndex(); }
  ScrollTabbar& Bar() { return tabs_; }

 private:
  bool MayOpen(int position) const;
  std::optional<Vec2> DotAt(int position) const;
  void OnTab(int position);

  ScrollTabbar tabs_;
  std::vector<ViewNode*> pages_;
  SideTabsOptions options_;
  Handle on_remind_;
  Handle on_remind_group_;
  Handle on_condition_;
};

}  // namespace tavo
