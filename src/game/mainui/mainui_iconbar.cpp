/*
 * Lays out the HUD's feature icons in a right menu, a left menu, two top rows that share one place
 * and a set of child panels, and keeps their visibility, red dots and captions current. The
 * constructor makes one Icon for each configuration row it uses and places them only when all
 * exist, since an area's icon depends on the icons inside it. Later, a condition change repeats
 * the whole layout, a reminder change touches one dot and a timer refreshes captions. The arrow,
 * the target's head and the chat window all fold the top rows and settle their claims through
 * shared flags.
 */
#include "game/mainui/mainui_iconbar.h"

#include "game/mainui/mainui_head_bar.h"

#include <algorithm>

#include "base/clock.h"
#include "base/format.h"
#include "base/log.h"
#include "base/timer_quest.h"
#include "engine/touch.h"
#include "game/common/color.h"
#include "game/common/common_consts.h"
#include "game/common/events/layer_event_type.h"
#include "game/common/events/main_ui_event_type.h"
#include "game/common/events/other_event_type.h"
#include "game/common/game_cond_mgr.h"
#include "game/common/hud_chat.h"
#include "game/common/hud_icons.h"
#include "game/common/remind_manager.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_head_bar.h"
#include "game/mainui/mainui_skill_bar.h"
#include "game/mainui/mainui_view.h"
#include "game/role/role_data.h"
#include "gameui/xui.h"
#include "manager/config_manager.h"
#include "platform/agent_adapter.h"
#include "platform/platform.h"

namespace tavo {
namespace {

// Slots count from 1 and wrap: in a top row of 8, slot 9 is column 1 of row 2.
constexpr int kTopRowSlots = 8;
constexpr int kChildColumns = 3;
constexpr int kRightGroup = 5;
constexpr int kLeftColumns = 2;
constexpr double kDoubleTapSeconds = 0.3;
constexpr int kBackdropOpacity = 120;

// Column and row of a slot, both from 1.
std::pair<int, int> Cell(int slot, int columns) { return {(slot - 1) % columns + 1, (slot - 1) / columns + 1}; }

}  // namespace

// The view has no content of its own here. The icon bar gives it functions that show and hide a
// panel, so a child area opens and closes through ViewDef like a window.
ChildAreaView::ChildAreaView(ViewNode& area) : BaseView(area) {
  is_async_load_ = false;
  can_penetrate_ = true;
}

MainUiIconbar::MainUiIconbar(MainuiView& view) : view_(view) {
  const MainuiMultiLayout& part = view.GetPartLayout(LAYOUT_PART::RIGHT_TOP);
  const Size size = part.getContentSize();
  const float w = size.width;
  const float h = size.height;
  mt_layout_root_ = MainuiMultiLayout::CreateMultiLayout({w, h}, XUI::RIGHT_TOP, size, part, 1);

  // The right menu, behind its button.
  mt_layout_right_ = MainuiMultiLayout::CreateMultiLayout({w - 36, 424}, XUI::RIGHT_TOP, {}, mt_layout_root_);
  // Hidden until OnFlushShow unfolds it.
  mt_layout_right_.setVisible(false);
  img_menu_ = mt_layout_root_.TextureLayout()->addChild(
      XUI::CreateImageView({w - 51, 498}, ResPath::GetMainui("img_menu")), 99);
  img_menu_->setName("img_menu");
  XUI::AddClickEventListener(
      img_menu_.get(), [this] { OnFlushShow(); }, true);
  // A child of the button, so the dot disappears with it on a cross server.
  img_menu_remind_ = img_menu_->addChild(XUI::CreateImageView({47, 57}, ResPath::GetMainui("remind_flag")), 1);
  img_menu_remind_->setVisible(false);
  img_menu_->setVisible(!IS_ON_CROSSSERVER);
  for (const MainuiIconRow& row : Config(MenuUiRightIcons)) MakeIcon(mt_layout_right_, row, right_icons_);

  // The left menu, beside the head.
  const MainuiMultiLayout& left_part = view.GetPartLayout(LAYOUT_PART::LEFT_TOP);
  // This menu hangs in the left part of the HUD, outside mt_layout_root_, so folding the top rows
  // leaves it alone.
  mt_layout_left_ = MainuiMultiLayout::CreateMultiLayout({430, left_part.getContentSize().height - 28}, XUI::RIGHT_TOP,
                                                         {}, left_part);
  for (const MainuiIconRow& row : Config(MenuUiLeftIcons)) MakeIcon(mt_layout_left_, row, left_icons_);

  img_arrow_ = mt_layout_root_.TextureLayout()->addChild(
      XUI::CreateImageView({w - 210, h - 30}, ResPath::GetMainui("img_arrow")), 99);
  img_arrow_->setName("img_arrow");
  XUI::AddClickEventListener(
      img_arrow_.get(), [this] { OnClickArrow(); }, true);

  // Both rows are children of this one layout. The arrow scales and hides the parent, while
  // is_top1_visible_ picks the row that shows inside it, so the two states do not disturb each
  // other.
  icon_mt_layout_ = MainuiMultiLayout::CreateMultiLayout({w - 265, h - 30}, XUI::RIGHT_TOP, {}, mt_layout_root_);
  mt_layout_top1_ = MainuiMultiLayout::CreateMultiLayout({}, XUI::LEFT_BOTTOM, {}, icon_mt_layout_);
  mt_layout_top2_ = MainuiMultiLayout::CreateMultiLayout({}, XUI::LEFT_BOTTOM, {}, icon_mt_layout_);

  // The child layer: a dimmed backdrop over the whole screen, which closes every area when tapped.
  const MainuiMultiLayout& root = view.GetRootLayout();
  const Size screen = root.getContentSize();
  // It hangs on the root's effect layer at the highest order, to lie over the rest of the HUD.
  mt_layout_child_ = MainuiMultiLayout::CreateByParent(root.EffectLayout(), COMMON_CONSTS::ZORDER_MAX);
  mt_layout_child_.setContentSize(screen);
  mt_layout_child_.setAnchorPoint(XUI::LEFT_BOTTOM);
  auto backdrop = XUI::CreateLayout(screen.Center(), screen);
  backdrop->setBackGroundColor({0, 0, 0});
  backdrop->setBackGroundColorOpacity(kBackdropOpacity);
  backdrop->setName("child_backdrop");
  // The negative order keeps the backdrop behind the panels, so it gets the taps that land beside
  // them.
  mt_layout_child_.TextureLayout()->addChild(backdrop, -2);
  XUI::AddClickEventListener(
      backdrop, [this] { CloseAllChildView(); }, false);
  mt_layout_child_.setVisible(false);

  mt_layout_top1_.setVisible(is_top1_visible_);
  mt_layout_top2_.setVisible(!is_top1_visible_);
  for (const MainuiIconRow& row : Config(MainuiIcons)) {
    // A row skipped here gets no icon at all, so GetIcon returns null for it and it takes no slot.
    if (IS_AUDIT_VERSION && (row.res == "24" || row.res == "104" || row.res == "60" || row.res == "71")) continue;
    if (row.area == "top1") {
      MakeIcon(mt_layout_top1_, row, top1_icon_list_);
    } else if (row.area == "top2") {
      MakeIcon(mt_layout_top2_, row, top2_icon_list_);
    } else if (!row.area.empty()) {
      // The first row that names an area makes its view and panel; later rows of the same area
      // only add icons to them.
      if (!child_views_.contains(row.area)) {
        auto& area_view = child_views_[row.area] = std::make_unique<ChildAreaView>(ViewDef(row.area));
        // The area's name is copied into the function, which outlives this loop.
        area_view->SetRealOpenFunc([this, area = row.area] { OpenChildView(area); });
        area_view->SetRealCloseFunc([this] { CloseChildView(); });
        MainuiMultiLayout panel =
            MainuiMultiLayout::CreateMultiLayout(screen.Center(), XUI::CENTER, CHILD_LAYOUT_SIZE, mt_layout_child_);
        panel.BgLayout()->addChild(XUI::CreateImageView({190, 158}, ResPath::GetBigPainting("mainui_child_bg")), 0,
                                   999);
        panel.setName(row.area);
        panel.setVisible(false);
        mt_layout_child_t_[row.area] = panel;
      }
      MakeIcon(mt_layout_child_t_[row.area], row, child_icon_list_[row.area]);
    }
  }
  // Placed only now that every list is filled, because an area's icon shows only if one of its
  // children does. The menu's dot comes after that, as it counts visible icons only.
  UpdateIconPos();
  FlushMenuRemind();
  Bind(OtherEventType::TARGET_HEAD_CHANGE,
       [this](bool hide, std::optional<bool> sticky) { OnPassiveChangeState(hide, sticky); });
  Bind(OtherEventType::REMINDGROUP_CAHANGE,
       [this](const std::string& group, int count) { RemindGroupChange(group, count); });
  Bind(OtherEventType::GAME_COND_CHANGE, [this](const std::string& condition, bool) { OnGameCondChange(condition); });
  Bind(HudChat::WINDOW_SHOWN, [this](bool shown) { OnChatWindowShown(shown); });
  one_second_ = TimerQuest::Instance().AddRunQuest([this] { UpdateCaptions(); }, 1);
}

// A panel that goes with the HUD goes for those that gave way to it too.
MainUiIconbar::~MainUiIconbar() { CloseChildView(); }

MainUiIconbar::Icon& MainUiIconbar::MakeIcon(const MainuiMultiLayout& parent, const MainuiIconRow& row,
                                             IconList& list) {
  // Each Icon lives on the heap, so its address holds while the list grows or is sorted. The
  // reminder map and the click handler below both keep that address.
  auto& made = list.emplace_back(std::make_unique<Icon>());
  Icon& icon = *made;
  icon.row = row;
  const Size size = row.res == "01" ? Size{160, 160} : ICON_SIZE;
  icon.icon = MainUiIcon::CreateMainuiIcon(parent, row.res, {}, size);
  icon.icon.SetIconName(row.view_pos.empty() ? "icon_" + row.res : row.view_pos);
  if (row.remind) icon.icon.SetRemindNum(1);
  // A group leads to a single icon; if two rows name the same group, the later one gets its dot.
  if (!row.remind_group.empty()) remind_icon_list_[row.remind_group] = &icon;
  // Collected so that OnGameCondChange can ignore conditions on which no icon depends.
  if (!row.vis_cond.empty()) cond_list_.insert(row.vis_cond);
  if (std::string caption = GetIconBottomContent(row.view_pos); !caption.empty()) SetCaption(icon, std::move(caption));
  icon.icon.AddClickEventListener([this, &icon] { OnClickIcon(icon); });
  return icon;
}

// A condition that holds, and a window that is written: an icon of a view that nobody has built yet stays hidden.
bool MainUiIconbar::IsShown(const Icon& icon) const {
  const MainuiIconRow& row = icon.row;
  // The condition comes first, so an icon whose condition fails stays hidden even if its window or
  // its children would show.
  if (!row.vis_cond.empty() && !GameCondMgr::Instance().GetValue(row.vis_cond)) return false;
  if (row.view_pos.empty()) return true;  // a channel page, or a tap that only closes the child areas
  // An icon that opens a child area shows if at least one icon inside it would, so no tap leads to
  // an empty panel. This has to come before the window test, which would judge the area's own
  // name.
  if (const auto area = child_icon_list_.find(row.view_pos); area != child_icon_list_.end()) {
    return std::ranges::any_of(area->second, [this](const auto& child) { return IsShown(*child); });
  }
  return IsViewWritten(row.view_pos);
}

void MainUiIconbar::UpdateIconPos() {
  UpdateIconTopPos(top1_icon_list_);
  UpdateIconTopPos(top2_icon_list_);
  UpdateRightIconPos();
  UpdateLeftIconPos();
  for (auto& [area, icons] : child_icon_list_) {
    SetIconsVisAndSort(icons);
    // Three columns, 145 apart, and rows 95 apart: slot 3 lands at (335, 141) and slot 4 at (45,
    // 46).
    for (const auto& icon : icons) {
      if (!icon->icon.IsVisible()) continue;
      const auto [column, row] = Cell(icon->align_order, kChildColumns);
      icon->icon.SetPosition({45.f + (column - 1) * 145, 141.f - (row - 1) * 95});
    }
  }
}

// Gives each visible icon its slot in two passes. Shown icons with a fixed slot claim it first,
// then the others fill the free numbers by their order value. With slot 2 fixed, the next two
// icons get slots 1 and 3.
void MainUiIconbar::SetIconsVisAndSort(IconList& icons) {
  std::set<int> fixed;
  for (const auto& icon : icons) {
    const bool shown = IsShown(*icon);
    icon->icon.SetVisible(shown);
    // Only a shown icon holds its fixed slot; when it is hidden, the slot is free for the others.
    icon->align_order = shown && icon->row.fixed_order > 0 ? icon->row.fixed_order : 0;
    if (icon->align_order > 0) fixed.insert(icon->align_order);
  }
  // A stable sort, so icons of equal order keep the sequence they had.
  std::ranges::stable_sort(icons, {}, [](const auto& icon) { return icon->row.order; });
  int slot = 0;
  for (const auto& icon : icons) {
    if (!icon->icon.IsVisible() || icon->align_order > 0) continue;
    do ++slot;
    while (fixed.contains(slot));
    icon->align_order = slot;
  }
}

void MainUiIconbar::UpdateIconTopPos(IconList& icons) {
  // Unlike SetIconsVisAndSort, the top rows skip each number that any row of the table fixes,
  // whether its icon shows or not and whichever area it belongs to.
  std::set<int> reserved;
  for (const MainuiIconRow& row : Config(MainuiIcons)) {
    if (row.fixed_order > 0) reserved.insert(row.fixed_order);
  }
  int counter = 0;
  // The list is not sorted here, so the icons follow the order of the table.
  for (const auto& icon : icons) {
    const bool shown = IsShown(*icon);
    icon->icon.SetVisible(shown);
    if (!shown) continue;
    do ++counter;
    while (reserved.contains(counter));
    icon->align_order = counter;
    const auto [column, row] = Cell(counter, kTopRowSlots);
    icon->icon.SetPosition(counter == 1 ? Vec2{-45, -60} : Vec2{4.f - (column - 1) * 82, -18.f - (row - 1) * 90});
  }
}

void MainUiIconbar::UpdateRightIconPos() {
  SetIconsVisAndSort(right_icons_);
  for (const auto& icon : right_icons_) {
    if (!icon->icon.IsVisible()) continue;
    // The menu fills downwards in columns of five, and each new column stands to the left. Slot 5
    // is at (-18, -370) and slot 6 at (-108, -10).
    const int place = (icon->align_order - 1) % kRightGroup + 1;
    const int group = (icon->align_order - 1) / kRightGroup + 1;
    icon->icon.SetPosition({-18.f - (group - 1) * 90, -10.f - (place - 1) * 90});
  }
}

void MainUiIconbar::UpdateLeftIconPos() {
  // Icons that are pinned by name or index below still get a slot number here, so their order
  // value affects where the icons of the grid land.
  SetIconsVisAndSort(left_icons_);
  for (const auto& icon : left_icons_) {
    if (!icon->icon.IsVisible()) continue;
    const MainuiIconRow& row = icon->row;
    Vec2 at;
    if (row.view_pos == "Violent") {
      at = {-205, -130};
    } else if (row.view_pos == "ZsVip#Recharge") {
      at = {-290, -130};
    } else if (row.index == 1) {
      at = {-120, -130};
    } else if (row.index == 2) {
      at = {35, -129};
    } else if (row.index == 3) {
      at = {35, -214};
    } else {
      // The remaining icons form two columns: slot 2 is at (35, -20) and slot 3 at (-50, -105).
      const auto [column, line] = Cell(icon->align_order, kLeftColumns);
      at = {-50.f + (column - 1) * 85, -20.f - (line - 1) * 85};
    }
    icon->icon.SetPosition(at);
  }
}

void MainUiIconbar::OnClickIcon(const Icon& icon) {
  const MainuiIconRow& row = icon.row;
  if (!row.view_pos.empty()) {
    ViewDef(row.view_pos).Open();
    if (row.view_pos == "ChargeFirst" || row.view_pos == "ChargeGift") MainuiCtrl::SetRemoveEffect(row.view_pos);
  } else if (row.index >= 1 && row.index <= 3) {
    // The channel's own pages; a channel without them does nothing.
    constexpr const char* kNotes[] = {"渠道需求 超级折扣 仅用渠道APP可以打开.",
                                      "渠道需求 无限资源 仅用渠道APP可以打开.",
                                      "渠道需求 超级福利 仅用渠道APP可以打开."};
    // The test on the index above keeps it between 1 and 3, so index - 1 fits both tables. Their
    // entries have to stay in the same order.
    if (PLATFORM == Platform::Windows) Log("{}", kNotes[row.index - 1]);
    // Without an agent nothing opens; the tap then only closes the child areas.
    if (AgentAdapter* agent = AgentAdapter::Find()) {
      constexpr void (AgentAdapter::*kPages[])() = {&AgentAdapter::SuperDiscount, &AgentAdapter::ResourcesStore,
                                                    &AgentAdapter::OtherPay};
      (agent->*kPages[row.index - 1])();
    }
  }
  // An area's own icon is left out, since closing here would shut the panel that the tap has just
  // opened. An icon with an empty link counts as an ordinary one and closes the areas.
  if (!child_views_.contains(row.view_pos)) CloseAllChildView();
}

// --- Folding

void MainUiIconbar::OnClickArrow() {
  // The arrow records the player's own wish in is_active_hide_. While that is set, a passive
  // request to show the rows is refused.
  if (is_arrow_up_) {
    is_active_hide_ = true;
    HideIconBar();
  } else {
    is_active_hide_ = false;
    ShowIconBar();
  }
}

// A pending hide of the rows is cancelled, so rows shown again within its time stay visible.
void MainUiIconbar::ShowIconBar() {
  if (is_arrow_up_) return;
  // Set before OnRowsShownChange, which reads it to decide whether the target's head must give
  // way.
  is_arrow_up_ = true;
  OnRowsShownChange();
  fold_timer_.Cancel();
  img_arrow_->setRotation(0);
  // The rows are made visible at scale 0 first, so that they are seen growing out of the arrow.
  icon_mt_layout_.setVisible(true);
  icon_mt_layout_.setScale(0);
  icon_mt_layout_.RunOnly(ScaleTo(FOLD_SECONDS, 1));
}

void MainUiIconbar::HideIconBar() {
  if (!is_arrow_up_) return;
  is_arrow_up_ = false;
  OnRowsShownChange();
  img_arrow_->setRotation(180);
  icon_mt_layout_.RunOnly(ScaleTo(FOLD_SECONDS, 0));
  // The layout stays visible until the shrinking is over, or the rows would vanish at once.
  fold_timer_ = TimerQuest::Instance().AddDelayTimer([this] { icon_mt_layout_.setVisible(false); }, FOLD_SECONDS);
}

void MainUiIconbar::HideAndShowIconBar() {
  // A hide still pending from HideIconBar would otherwise blank the rows in the middle of the
  // swap.
  fold_timer_.Cancel();
  icon_mt_layout_.setVisible(true);
  // A swap ends with the rows unfolded, even if they were folded before it.
  is_arrow_up_ = true;
  OnRowsShownChange();
  img_arrow_->setRotation(25);
  icon_mt_layout_.RunOnly(Sequence(ScaleTo(FOLD_SECONDS, 0), ScaleTo(FOLD_SECONDS, 1)));
  // The rows are exchanged halfway, when the scale has reached 0 and the change cannot be seen.
  fold_timer_ = TimerQuest::Instance().AddDelayTimer([this] { OnFlushLayoutVisible(); }, FOLD_SECONDS);
}

void MainUiIconbar::ChangeShowState(bool top1) {
  HideAndShowIconBar();
  // Setting this after the animation starts is early enough: OnFlushLayoutVisible reads it only
  // when the timer fires at the halfway point.
  is_top1_visible_ = top1;
}

void MainUiIconbar::OnFlushLayoutVisible() {
  mt_layout_top1_.setVisible(is_top1_visible_);
  mt_layout_top2_.setVisible(!is_top1_visible_);
}

void MainUiIconbar::OnRowsShownChange() {
  // A scene that hides the bar shows the rows nowhere, whatever the arrow says.
  const bool shown = is_arrow_up_ && mt_layout_root_.isVisible();
  // Nor does a target's head show in their place beside the chat window, whose edge would cut it.
  if (MainuiHeadBar* head = view_.FindPart<MainuiHeadBar>()) head->OnIconRowsShown(shown || chat_shown_);
}

void MainUiIconbar::OnPassiveChangeState(bool hide, std::optional<bool> sticky) {
  // A request that carries sticky replaces the player's own wish; one without it leaves that wish
  // in force.
  if (sticky) is_active_hide_ = *sticky;
  // Under the chat window the rows stay folded; what this asks for is what they come back to.
  if (chat_shown_) {
    folded_for_chat_ = !hide && !is_active_hide_;
    return;
  }
  // A request to hide is carried out in any case, while one to show yields to is_active_hide_. So
  // rows that the player folded stay folded when the target's head goes.
  if (hide) return HideIconBar();
  if (!is_active_hide_) ShowIconBar();
}

void MainUiIconbar::OnChatWindowShown(bool shown) {
  if (shown == chat_shown_) return;
  chat_shown_ = shown;
  if (shown) {
    // Remembered before HideIconBar, which clears is_arrow_up_.
    folded_for_chat_ = is_arrow_up_;
    HideIconBar();
    // HideIconBar reports nothing if the rows were folded already, yet the target's head still has
    // to go for the chat window.
    OnRowsShownChange();
  } else if (std::exchange(folded_for_chat_, false)) {
    // The memory is cleared as it is read, so it serves one closing of the window. ShowIconBar
    // reports the change itself.
    ShowIconBar();
  } else {
    // The rows stay folded, so the target's head may come back in their place.
    OnRowsShownChange();
  }
}

// --- The right menu

void MainUiIconbar::OnFlushShow() {
  right_menu_shown_ = !right_menu_shown_;
  view_.RightMenuChange(!right_menu_shown_);
  if (right_menu_shown_) {
    mt_layout_right_.setVisible(true);
    mt_layout_right_.setScale(0);
    mt_layout_right_.RunOnly(ScaleTo(FOLD_SECONDS, 1));
    // World touches are listened to only while the menu is open, and the test keeps a second
    // listener from being bound.
    if (!layer_touch_began_) {
      layer_touch_began_ = Bind(LayerEventType::TOUCH_BEGAN, [this](const Touch& touch) { OnWorldTouch(touch); });
    }
  } else {
    mt_layout_right_.RunOnly(ScaleTo(FOLD_SECONDS, 0));
    layer_touch_began_.Cancel();
  }
}

// A double tap on the world closes the menu. The tap that closes it is the menu's: the role does not walk for it.
void MainUiIconbar::OnWorldTouch(const Touch& touch) {
  if (NOW_TIME - touch_began_time_ <= kDoubleTapSeconds) {
    // Reset so that a quick third tap counts as the first of a new pair.
    touch_began_time_ = 0;
    Fire(LayerEventType::TOUCH_TAKEN, touch.getId());
    return OnFlushShow();
  }
  touch_began_time_ = NOW_TIME;
}

// --- Child areas

void MainUiIconbar::OpenChildView(const std::string& area) {
  const bool was_shown = mt_layout_child_.isVisible();
  mt_layout_child_.setVisible(true);
  // One panel shows at a time; opening an area hides the others.
  for (auto& [key, panel] : mt_layout_child_t_) panel.setVisible(key == area);
  // Changing from one area to another is no new opening, so listeners get one true for the layer
  // and one false when it closes.
  if (!was_shown) Fire(MainUIEventType::CHILD_AREA_SHOWN, true);
}

void MainUiIconbar::CloseChildView() {
  // Several paths lead here, among them the views' close function, CloseAllChildView and the
  // destructor. Only the one that finds the layer visible fires the event.
  if (!mt_layout_child_.isVisible()) return;
  mt_layout_child_.setVisible(false);
  Fire(MainUIEventType::CHILD_AREA_SHOWN, false);
}

void MainUiIconbar::CloseAllChildView() {
  for (const auto& [area, view] : child_views_) {
    // Closed through ViewDef, so that the view's own open state ends together with the panel.
    if (view->IsOpen()) ViewDef(area).Close();
  }
  // Covers the case where the layer shows but no view reports itself open.
  CloseChildView();
}

// --- Red dots and conditions

MainUiIconbar::Icon* MainUiIconbar::FindIcon(std::string_view view_pos) {
  Icon* found = nullptr;
  ForEachTopIcon([&](Icon& icon) {
    // The walk cannot be stopped early, so the first match is kept and later ones are passed over.
    if (!found && icon.row.view_pos == view_pos) found = &icon;
  });
  return found;
}

MainUiIcon* MainUiIconbar::GetIcon(std::string_view view_pos) {
  Icon* icon = FindIcon(view_pos);
  return icon ? &icon->icon : nullptr;
}

void MainUiIconbar::ForEachTopIcon(const std::function<void(Icon&)>& visit) {
  // The right and left menus are not visited, so GetIcon does not find their icons and the
  // captions there are not refreshed each second.
  for (IconList* list : {&top1_icon_list_, &top2_icon_list_}) {
    for (const auto& icon : *list) visit(*icon);
  }
  for (auto& [area, icons] : child_icon_list_) {
    for (const auto& icon : icons) visit(*icon);
  }
}

std::string MainUiIconbar::GetIconBottomContent(std::string_view view_pos) {
  return HudIcons::CaptionOf(std::string(view_pos));
}

void MainUiIconbar::UpdateIconBottomContent(std::string_view view_pos) {
  if (Icon* icon = FindIcon(view_pos)) SetCaption(*icon, GetIconBottomContent(view_pos));
}

void MainUiIconbar::SetCaption(Icon& icon, std::string caption) {
  icon.icon.SetBottomContent(caption);
  // Stored last, because the move empties the string that the icon has just been given.
  // UpdateCaptions compares against this copy.
  icon.caption = std::move(caption);
}

// Once a second: the captions that count down, and those that have just ended.
void MainUiIconbar::UpdateCaptions() {
  ForEachTopIcon([this](Icon& icon) {
    std::string caption = GetIconBottomContent(icon.row.view_pos);
    // An empty caption is still written once if there was one before, which clears a countdown
    // that has ended. After that the icon is skipped, and no text node is made for icons without
    // captions.
    if (!caption.empty() || !icon.caption.empty()) SetCaption(icon, std::move(caption));
  });
}

void MainUiIconbar::UpdateBrilliantIcon() {
  for (const auto& icon : top1_icon_list_) {
    if (icon->row.view_pos.empty()) continue;
    // An icon for which no picture is given keeps the one it has.
    if (const auto picture = HudIcons::PictureOf(icon->row.view_pos)) icon->icon.SetIconPath(*picture);
  }
}

void MainUiIconbar::RemindGroupChange(const std::string& group, int count) {
  // Up to and including the level RemindLimitAll, each group counts as 0, so its dot stays off.
  if (RoleData::Instance().GetLevel() <= RemindLimitAll) count = 0;
  const auto found = remind_icon_list_.find(group);
  if (found == remind_icon_list_.end()) return;
  if (group == "BossView" && found->second->icon.GetRemindNum() == 0) {
    // The boss dot stands at 100 on an icon that reaches so high, and at the corner of one that does not, so that it
    // never floats over the row with no icon under it.
    const Size size = found->second->icon.GetContentSize();
    // In a box of 90 the dot goes to (71, 71); in one of 160 it goes to (141, 100).
    found->second->icon.SetRemindNum(count, Vec2(size.width - 19, std::min(100.f, size.height - 19)));
  } else {
    found->second->icon.SetRemindNum(count);
  }
  FlushMenuRemind();
}

void MainUiIconbar::FlushMenuRemind() {
  // A hidden icon does not count, or the button would announce something that the open menu does
  // not show.
  const bool any = std::ranges::any_of(
      right_icons_, [](const auto& icon) { return icon->icon.IsVisible() && icon->icon.GetRemindNum() > 0; });
  img_menu_remind_->setVisible(any);
}

void MainUiIconbar::OnGameCondChange(const std::string& condition) {
  if (cond_list_.contains(condition)) UpdateIconPos();
}

// --- The guide

UiNodeAnswer MainUiIconbar::OnGetUiNode(std::string_view name) {
  constexpr std::string_view kPrefix = "iconbar#";
  // A link alone asks for the icon itself.
  if (!name.starts_with(kPrefix)) {
    // A name that is no view gets an empty answer.
    if (!FindViewDef(name)) return {};
    if (MainUiIcon* icon = GetIcon(name)) return UiNodeAnswer{icon->GetNode()};
    for (const auto& icon : left_icons_) {
      if (icon->row.view_pos == name) return {icon->icon.GetNode(), true};
    }
    return {};
  }
  const std::string_view link = name.substr(kPrefix.size());
  if (!FindViewDef(link)) return {nullptr, false};
  // The rows can be hidden as a whole by the arrow, so an icon is on show only if its row and this
  // container both are.
  const bool container = icon_mt_layout_.isVisible();
  for (const auto& icon : top1_icon_list_) {
    // The second value is is_next: true goes with an icon that is on show, false with one that is
    // not or with a button to be tapped on the way to it.
    if (icon->row.view_pos == link) return {icon->icon.GetNode(), mt_layout_top1_.isVisible() && container};
  }
  for (const auto& icon : top2_icon_list_) {
    if (icon->row.view_pos != link) continue;
    if (mt_layout_top2_.isVisible() && container) return {icon->icon.GetNode(), true};
    // While the first row is the chosen one, the way to the second leads through the menu button;
    // if the second is chosen but folded, it leads through the arrow.
    if (mt_layout_top1_.isVisible()) return {img_menu_.get(), false};
    return {img_arrow_.get(), false};
  }
  for (const auto& [area, icons] : child_icon_list_) {
    for (const auto& icon : icons) {
      if (icon->row.view_pos != link) continue;
      if (mt_layout_child_.isVisible() && mt_layout_child_t_[area].isVisible()) return {icon->icon.GetNode(), true};
      // With its panel closed, a child icon is reached through the icon of its area, so the same
      // question is asked for that one. Whatever it answers is only a step on the way, hence
      // false.
      UiNodeAnswer way = OnGetUiNode(std::string(kPrefix) + area);
      way.is_next = false;
      return way;
    }
  }
  for (const auto& icon : left_icons_) {
    // The left menu does not fold with the top rows, so its icon is given as the target itself.
    if (icon->row.view_pos == link) return {icon->icon.GetNode(), true};
  }
  return {};
}

}  // namespace tavo
