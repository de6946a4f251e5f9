/*
 * Ties a column of tabs to the pages of a window, with tab i standing for pages_[i] throughout.
 * Create fills the column and binds the reminder and condition events; from then on these keep
 * dots and visibility current, while Select and taps open pages. The page nodes are borrowed
 * pointers and must outlive the tabs.
 */
#include "game/widgets/side_tabs.h"

#include <algorithm>

#include "base/event_system.h"
#include "game/common/game_cond_mgr.h"
#include "game/common/remind_manager.h"
#include "game/common/view_def.h"
#include "platform/platform.h"

namespace tavo {

// A position out of range is treated like a page that may not open. With three pages, 2 asked for
// and only 1 open to the role, the answer is 1.
std::optional<int> ChooseTab(int count, std::optional<int> asked, const std::function<bool(int)>& may_open) {
  if (asked && *asked >= 0 && *asked < count && may_open(*asked)) return asked;
  for (int position = 0; position < count; ++position) {
    if (may_open(position)) return position;
  }
  return std::nullopt;
}

SideTabs::SideTabs() = default;
SideTabs::~SideTabs() = default;

void SideTabs::Create(const std::shared_ptr<XScrollView>& holder, std::vector<ViewNode*> pages,
                      SideTabsOptions options) {
  pages_ = std::move(pages);
  options_ = std::move(options);
  std::vector<std::string> names;
  for (const ViewNode* page : pages_) names.push_back(page->name);
  tabs_.CreateWithNameList(holder, options_.offset, names, [this](int position) { OnTab(position); },
                           {.is_vertical = true,
                            .path = options_.path,
                            .font_size = options_.font_size,
                            .space_interval = options_.interval});
  for (int i = 0; i < std::ssize(pages_); ++i) tabs_.GetToggle(i)->setName("tab_" + std::string(pages_[i]->Key()));
  on_remind_ = GlobalEventSystem().Bind(OtherEventType::REMIND_CAHANGE, [this](const std::string& name, int) {
    // Reminder events arrive for the whole game, so the dots are redrawn only when the name
    // belongs to one of these pages.
    if (std::ranges::any_of(pages_, [&](const ViewNode* page) { return page->remind_name == name; })) FlushRedDots();
  });
  on_remind_group_ = GlobalEventSystem().Bind(OtherEventType::REMINDGROUP_CAHANGE, [this](const std::string& name, int) {
    if (std::ranges::any_of(pages_, [&](const ViewNode* page) { return page->remind_group_name == name; })) {
      FlushRedDots();
    }
  });
  // The condition's name is ignored: any change rechecks every page.
  on_condition_ =
      GlobalEventSystem().Bind(OtherEventType::GAME_COND_CHANGE, [this](const std::string&, bool) { FlushVisible(); });
  FlushVisible();
  FlushRedDots();
}

// Stricter than what shows a tab: FlushVisible leaves out CanOpen, so a tab can be visible while
// its page refuses to open.
bool SideTabs::MayOpen(int position) const {
  const ViewNode* page = pages_[position];
  return page->HasView() && page->CanShow() && page->CanOpen();
}

std::optional<int> SideTabs::Select(std::optional<std::string_view> asked) {
  std::optional<int> asked_at;
  // A key that matches no page leaves asked_at empty, and the first page that may open is taken.
  for (int i = 0; asked && i < std::ssize(pages_); ++i) {
    if (pages_[i]->Key() == *asked) asked_at = i;
  }
  const std::optional<int> chosen =
      ChooseTab(static_cast<int>(pages_.size()), asked_at, [this](int position) { return MayOpen(position); });
  if (!chosen) {
    if (!pages_.empty() && pages_.front()->parent) pages_.front()->parent->Close();
    return std::nullopt;
  }
  tabs_.ChangeToIndex(*chosen);
  // A window that opens on a page far down its column shows that page's tab.
  tabs_.ScrollToTab(*chosen);
  ViewNode& page = *pages_[*chosen];
  if (!page.IsOpen()) page.Open();
  return chosen;
}

void SideTabs::FlushVisible() {
  bool closed = false;
  for (int i = 0; i < std::ssize(pages_); ++i) {
    ViewNode& page = *pages_[i];
    const bool shows = page.HasView() && page.CanShow();
    tabs_.SetToggleVisible(i, shows);
    if (page.IsOpen() && !MayOpen(i)) {
      page.Close();
      closed = true;
    }
  }
  // Waits until the loop is done, so every tab's visibility is settled and several closed pages
  // cause one new choice. Select closes the window if nothing may open.
  if (closed) Select();
}

// A cross server counts none of the home server's reminders, so its tabs carry no dots.
void SideTabs::FlushRedDots() {
  for (int i = 0; i < std::ssize(pages_); ++i) {
    tabs_.SetRemindByIndex(i, options_.red_dots && !IS_ON_CROSSSERVER && pages_[i]->HasRemind(), DotAt(i));
  }
}

// The next FlushRedDots writes every tab's dot from its page's reminder and so replaces this one.
void SideTabs::SetRemind(int position, bool shown) { tabs_.SetRemindByIndex(position, shown, DotAt(position)); }

// The strip clips its tabs: a place beyond the tab's picture comes back to the tab's top-right corner, where the
// tab bar puts a dot of no place of its own, and the dot shows.
std::optional<Vec2> SideTabs::DotAt(int position) const {
  const std::optional<Vec2>& at = options_.red_dot_at;
  const auto tab = tabs_.GetToggle(position);
  if (!at || !tab) return at;
  const Size size = tab->getContentSize();
  // Each axis is limited by itself: a dot set at (120, 60) on a tab of 100 x 80 lands at (90, 60).
  return Vec2(std::min(at->x, size.width - 10), std::min(at->y, size.height - 5));
}

void SideTabs::OnTab(int position) {
  ViewNode& page = *pages_[position];
  const int before = Selected();
  if (MayOpen(position)) page.Open();
  // When the page did not open, the bar is set back to the position read before the attempt.
  if (!page.IsOpen()) tabs_.ChangeToIndex(before);
}

}  // namespace tavo
