/*
 * Builds a row or column of tab buttons over a radio group, and looks after their captions, marks,
 * locks and places. Creation stores the options, hangs the bar on its parent, fills the list,
 * selects the first tab silently and lays the tabs out. Touches go straight to the radio group,
 * which calls the select callback. Changes to visibility, gap or alignment all end in the virtual
 * UpdatePosition, which the scrolling bar extends to size its inner container and place itself
 * there.
 */
#include "gameui/widgets/tabbar.h"

#include <algorithm>

#include "base/text.h"
#include "base/utf8.h"
#include "game/common/remind_manager.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

// The dot and the lock are found again by their tags, so a tab carries at most one of each.
constexpr int kDotTag = 999;
constexpr int kLockTag = 1000;
constexpr int kLockZOrder = 999;  // over everything on the tab
constexpr int kMarkedTabZOrder = 1;
constexpr float kCaptionMargin = 18;
constexpr int kSmallestCaption = 14;

// Splits by UTF-8 character, so one of several bytes stays whole. The last character is followed
// by a line break too.
std::string OneCharacterALine(std::string_view name) {
  std::string text;
  for (const std::string_view character : Utf8::Characters(name)) text.append(character).append("\n");
  return text;
}

}  // namespace

int DeleteHandlers::Register(std::function<void()> handler) {
  // Numbers start at 1 and are not used again, so an outdated one cannot remove a later handler.
  handlers_[++last_] = std::move(handler);
  return last_;
}

void DeleteHandlers::RunAll() {
  // The map is emptied before the first handler runs, so handlers may register or unregister
  // without disturbing the loop. They run in order of registration, and one unregistered by
  // another during the run is still called.
  for (const auto& [number, handler] : std::exchange(handlers_, {})) notify(handler);
}

Tabbar::~Tabbar() {
  // Comes first, so that a handler already finds the bar without tabs or selection.
  radio_button_.Clear();
  notify_callback_list_.RunAll();
}

void Tabbar::Attach(const NodePtr& parent, Vec2 at, SelectCallback on_select, TabbarOptions options) {
  // Stored before anything else, since the z-order just below and the tabs made later are read
  // from it. The z-order serves as the bar's tag too.
  options_ = std::move(options);
  parent->addChild(GetView(), options_.zorder, options_.zorder);
  SetPosition(at);
  SetClickItemCallBack(std::move(on_select));
}

void Tabbar::CreateWithNameList(const NodePtr& parent, Vec2 at, const std::vector<std::string>& names,
                                SelectCallback on_select, TabbarOptions options) {
  Attach(parent, at, std::move(on_select), std::move(options));
  SetNameList(names);
}

void Tabbar::CreateWithNameList(const Placeholder& spot, const std::vector<std::string>& names,
                                SelectCallback on_select, TabbarOptions options) {
  if (spot.record) GetView()->setName(spot.record->name);
  CreateWithNameList(spot.parent.get(), spot.Position(), names, std::move(on_select), std::move(options));
}

void Tabbar::CreateWithPathList(const NodePtr& parent, Vec2 at, const std::vector<std::string>& paths,
                                SelectCallback on_select, TabbarOptions options) {
  Attach(parent, at, std::move(on_select), std::move(options));
  SetPathList(paths);
}

std::pair<std::string, std::string> Tabbar::GetPath(std::string path) {
  // "a.png" gives "a_normal.png" and "a_select.png", and "a_normal.png" gives the same pair. A
  // path with neither "_normal" nor ".png" comes back unchanged as both pictures.
  if (!Contains(path, "_normal")) path = ReplaceAll(path, ".png", "_normal.png");
  return {path, ReplaceAll(path, "_normal", "_select")};
}

void Tabbar::AddTab(const std::string& path) {
  const auto [normal, selected] = GetPath(path);
  const auto tab = GetView()->addChild(XButton::create(normal, selected));
  tab->setName("tab_" + std::to_string(GetCount() + 1));
  // UpdatePosition places a tab by its bottom-left corner and relies on this anchor.
  tab->setAnchorPoint(XUI::LEFT_BOTTOM);
  tab->setIsHittedScale(false);
  tab->setTitleFontSize(options_.font_size);
  tab->setTitleColor(options_.font_color);
  tab->getTitleLabel()->setPosition(tab->getContentCenter() + options_.text_offset);
  // A tab acts on landing unless end_select_ is set: inside a scroll view the finger may be about
  // to drag the list.
  radio_button_.AddToggle(tab, !end_select_);
}

void Tabbar::SetLook(const std::string& path, int font_size, Color3B font_color) {
  // The same look keeps the tabs and the selection. Another one leaves the bar empty until the
  // next list arrives.
  if (options_.path == path && options_.font_size == font_size && options_.font_color == font_color) return;
  options_.path = path;
  options_.font_size = font_size;
  options_.font_color = font_color;
  while (GetCount() > 0) radio_button_.DelLastToggle();
}

// Tabs are reused: only the surplus is deleted and only the shortage is made. A tab that stays
// keeps its marks, its lock, its visibility and a title colour given to it earlier.
void Tabbar::SetNameList(const std::vector<std::string>& names) {
  while (GetCount() > std::ssize(names)) radio_button_.DelLastToggle();
  while (GetCount() < std::ssize(names)) AddTab(options_.path);
  for (int i = 0; i < GetCount(); ++i)
    SetNameByIndex(i, options_.vertical_text ? OneCharacterALine(names[i]) : names[i]);
  ChangeToIndex(0);
  UpdatePosition();
}

// Here the tabs are always made anew, since each has a picture of its own.
void Tabbar::SetPathList(const std::vector<std::string>& paths) {
  while (GetCount() > 0) radio_button_.DelLastToggle();
  for (const std::string& path : paths) AddTab(path);
  ChangeToIndex(0);
  UpdatePosition();
}

void Tabbar::SetNameByIndex(int position, const std::string& name, std::optional<Color3B> color) {
  const auto tab = GetToggle(position);
  if (!tab) return;
  tab->setTitleText(name);
  if (color) tab->setTitleColor(*color);
  // A caption keeps a margin inside its tab: a long one is set smaller rather than touching the tab's edges.
  const std::shared_ptr<XText>& title = tab->getTitleLabel();
  // A tab 120 wide leaves its caption 84.
  const float room = tab->getContentSize().width - 2 * kCaptionMargin;
  // Each name starts again from the full size, so a short one after a long one is large again.
  // Shrinking ends at kSmallestCaption even if the text is still too wide.
  int size = options_.font_size;
  title->setFontSize(size);
  while (size > kSmallestCaption && title->getTextSize().width > room) title->setFontSize(--size);
}

void Tabbar::SetToggleVisible(int position, bool visible) {
  const auto tab = GetToggle(position);
  // An unchanged tab costs no new layout.
  if (!tab || tab->isVisible() == visible) return;
  tab->setVisible(visible);
  UpdatePosition();
}

// Also true of a bar without tabs.
bool Tabbar::IsAllInvisible() const { return std::ranges::none_of(radio_button_.GetToggleList(), &XButton::isVisible); }

void Tabbar::SetSpaceInterval(std::optional<float> gap) {
  options_.space_interval = gap;
  UpdatePosition();
}

void Tabbar::SetAlignmentType(TabbarAlignment alignment) {
  options_.alignment = alignment;
  UpdatePosition();
}

float Tabbar::UpdatePosition() {
  const bool vertical = options_.is_vertical;
  const float gap = options_.space_interval.value_or(vertical ? 22 : 10);
  const auto length_of = [vertical](const Node& tab) {
    return vertical ? tab.getContentSize().height : tab.getContentSize().width;
  };

  // Every visible tab adds its length and a gap, so one gap is taken off beforehand: three tabs of
  // 100 with a gap of 10 make 320. With none visible the sum is below zero and the answer is 0.
  float total = -gap;
  for (const auto& tab : radio_button_.GetToggleList()) total += tab->isVisible() ? length_of(*tab) + gap : 0;
  // The share of the length that lies before the bar's position: at one half, those 320 begin at
  // -160.
  float along = -total * alignmentShare(options_.alignment);
  for (const auto& tab : radio_button_.GetToggleList()) {
    if (!tab->isVisible()) continue;
    // In a column `along` counts downwards while y grows upwards, and the tab is placed by its
    // bottom edge. Tabs 40 high with a gap of 22, starting at 0, sit at -40 and -102.
    vertical ? tab->setPositionY(-along - length_of(*tab)) : tab->setPositionX(along);
    along += length_of(*tab) + gap;
  }
  return std::max(total, 0.f);
}

void Tabbar::RaiseMarked(int position, bool marked) {
  const auto tab = GetToggle(position);
  if (!tab) return;
  // A dot or a count overhangs its tab's corner, the top right one: it lies on the next tab of a row, and on the
  // tab above in a column. A marked tab is drawn over the plain ones, and over the marked tab that its mark overhangs.
  const int over_next = options_.is_vertical ? position : GetCount() - position;
  // In a row of four the first tab gets 5 and the last 2; in a column of four the first gets 1 and
  // the last 4.
  if (marked) return tab->setLocalZOrder(kMarkedTabZOrder + over_next);
  if (tab->getLocalZOrder() < kMarkedTabZOrder) return;
  // The plain tabs are drawn in their order again.
  tab->setLocalZOrder(0);
  for (const auto& plain : radio_button_.GetToggleList())
    if (plain->getLocalZOrder() == 0) plain->resetLocalZOrder();
}

void Tabbar::SetRemindByIndex(int position, bool shown, std::optional<Vec2> at, const std::string& picture) {
  const auto tab = GetToggle(position);
  // Below that level a call to hide a dot is ignored as well. SetRemindNumByIndex has no such
  // condition.
  if (!tab || RemindManager::IsBelowRemindLevel()) return;
  RaiseMarked(position, shown);
  // An existing dot is only shown or hidden; `at` and `picture` count just when it is made.
  if (const auto dot = tab->getChildByTag(kDotTag)) return dot->setVisible(shown);
  if (!shown) return;
  const Size size = tab->getContentSize();
  const auto dot = XUI::CreateImageView(at.value_or(Vec2(size.width - 10, size.height - 5)),
                                        picture.empty() ? ResPath::GetMainui("remind_flag") : picture);
  tab->addChild(dot, kDotTag, kDotTag)->setName("remind_img");
}

void Tabbar::SetRemindNumByIndex(int position, int count) {
  const auto tab = GetToggle(position);
  if (!tab) return;
  RaiseMarked(position, count > 0);
  const Size size = tab->getContentSize();
  ShowNumberBadge(*tab, count,
                  {.plate = ResPath::GetCommon("remind_bg_1"),
                   .plate_at = {size.width - 9, size.height - 11},
                   .label_at = {size.width - 9, size.height - 9},
                   .plate_zorder = 1,
                   .label_zorder = 1});
}

// The lock is a layout as large as the tab and above its other children, which takes the touch
// before the tab can. Unlocking only stops it from taking touches; it stays on the tab with its
// click function for the next time.
void Tabbar::SetBtnModalEnabled(int position, bool locked, std::function<void()> on_click) {
  const auto tab = GetToggle(position);
  if (!tab) return;
  auto lock = tab->getChildByTag<XLayout>(kLockTag);
  if (!lock)
    lock = tab->addChild(XUI::CreateLayout(tab->getContentCenter(), tab->getContentSize()), kLockZOrder, kLockTag);
  lock->setTouchEnabled(locked);
  if (on_click) lock->addClickEventListener(std::move(on_click));
}

void ScrollTabbar::CreateWithNameList(const std::shared_ptr<XScrollView>& scroll_view, Vec2 offset,
                                      const std::vector<std::string>& names, SelectCallback on_select,
                                      TabbarOptions options) {
  // Both fields are set before the base creates the tabs, because that ends in this class's
  // UpdatePosition, which uses them.
  scroll_view_ = scroll_view;
  offset_ = offset;
  Tabbar::CreateWithNameList(scroll_view, offset, names, std::move(on_select), std::move(options));
}

void ScrollTabbar::CreateWithPathList(const std::shared_ptr<XScrollView>& scroll_view, Vec2 offset,
                                      const std::vector<std::string>& paths, SelectCallback on_select,
                                      TabbarOptions options) {
  scroll_view_ = scroll_view;
  offset_ = offset;
  Tabbar::CreateWithPathList(scroll_view, offset, paths, std::move(on_select), std::move(options));
}

float ScrollTabbar::UpdatePosition() {
  const float length = Tabbar::UpdatePosition();
  const bool vertical = options_.is_vertical;
  const Size view = scroll_view_->getContentSize();
  const Size before = scroll_view_->getInnerContainerSize();
  // A column hanging below the top keeps that gap under its last tab too, so that the whole of it can be scrolled to.
  const float span = vertical ? length + 2 * std::max(0.f, -offset_.y) : length;
  scroll_view_->setInnerContainerSize(vertical ? Size(view.width, span) : Size(length, view.height));
  // A column 400 long with an offset of -10 spans 420. In a view 300 high the bar hangs from 410,
  // and in one 500 high, which it does not fill, from 490: 10 below the top either way.
  SetPosition(vertical ? Vec2(offset_.x, std::max(view.height, span) + offset_.y) : Vec2(0, offset_.y));
  // Jumps back to the start only when the inner size has changed, so a layout of the same length
  // leaves the list scrolled where it was.
  if (scroll_view_->getInnerContainerSize() != before)
    vertical ? scroll_view_->jumpToTop() : scroll_view_->jumpToLeft();
  return length;
}

void ScrollTabbar::ScrollToTab(int position) {
  const std::shared_ptr<XButton> tab = GetToggle(position);
  if (!tab || !scroll_view_) return;
  // Both corners go through world space into the view's own coordinates, where the visible part
  // runs from 0 to `length`.
  const Rect box = tab->getWorldBoundingBox();
  const Vec2 low = scroll_view_->convertToNodeSpace(box.Origin());
  const Vec2 high = scroll_view_->convertToNodeSpace({box.Right(), box.Top()});
  const Size view = scroll_view_->getContentSize();
  const bool vertical = options_.is_vertical;
  const float start = vertical ? low.y : low.x;
  const float end = vertical ? high.y : high.x;
  const float length = vertical ? view.height : view.width;
  // In a view 300 long, a tab from 280 to 360 needs -60 and one from -40 to 40 needs 40. The far
  // end is tested first, so a tab that sticks out at both ends is lined up by that end.
  const float shift = end > length ? length - end : start < 0 ? -start : 0;
  if (shift == 0) return;
  const Vec2 inner = scroll_view_->getInnerPosition();
  // The tabs move with the inner container, so shifting it moves the tab by the same amount.
  scroll_view_->jumpToPosition(vertical ? Vec2(inner.x, inner.y + shift) : Vec2(inner.x + shift, inner.y));
}

}  // namespace tavo
