/*
 * Keeps a list of toggles of which at most one is selected, and draws number badges on nodes. A
 * touch or click reaches OnToggle, which puts the button's look right, asks the validity function
 * and goes on to SelectIndex; that reports only when ChangeToIndex has really moved the selection.
 * The toggles' listeners hold the group's plain address, so they are cleared before a toggle or
 * the group is let go.
 */
#include "gameui/widgets/radio_button.h"

#include <algorithm>

#include "game/common/color.h"
#include "game/common/res_path.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

// Kept as an attachment of the host node, so a later call finds the plate and label that the first
// one made.
struct NumberBadge {
  std::shared_ptr<XImage> plate;
  std::shared_ptr<XText> label;
};

// Clears both kinds of listener, because AddToggle sets one or the other and the list does not
// record which.
void Unbind(XButton& toggle) {
  toggle.addClickEventListener(nullptr);
  toggle.addTouchEventListener(nullptr);
  toggle.attachment<ToggleGroupMark>().group = nullptr;
}

}  // namespace

void ShowNumberBadge(Node& host, int count, const NumberBadgeLook& look) {
  NumberBadge& badge = host.attachment<NumberBadge>();
  if (!badge.plate) {
    badge.plate = host.addChild(XUI::CreateImageView(look.plate_at), look.plate_zorder);
    badge.label = host.addChild(XUI::CreateText(look.label_at, look.label_box, TextHAlignment::Center, "", 18,
                                                look.color, TextVAlignment::Center),
                                look.label_zorder);
  }
  badge.plate->loadTexture(look.plate);
  badge.label->setString(std::to_string(std::min(count, 99)));
  badge.plate->setVisible(count != 0);
  badge.label->setVisible(count != 0);
}

void RadioButton::SetToggleList(const std::vector<Toggle>& toggles) {
  // A filled group keeps its toggles and its selection.
  if (!toggle_list_.empty()) return;
  // A gap ends the list: what follows it would answer to the wrong position.
  for (const Toggle& toggle : toggles) {
    if (!toggle) break;
    AddToggle(toggle);
  }
  ChangeToIndex(0);
}

void RadioButton::SetRadioButton(const UiNodes& nodes, std::string_view prefix) {
  std::vector<Toggle> toggles;
  // The number sought is the count found so far: with 0, 1 and 3 on the screen the search stops at
  // 2 and takes two toggles.
  while (auto toggle = nodes.FindNode<XButton>(std::string(prefix) + std::to_string(toggles.size()))) {
    toggles.push_back(std::move(toggle));
  }
  SetToggleList(toggles);
}

void RadioButton::AddToggle(const Toggle& toggle, bool on_press) {
  if (!toggle) return;
  toggle_list_.push_back(toggle);
  toggle->attachment<ToggleGroupMark>().group = this;
  if (on_press) {
    // The button is captured by reference, since a shared pointer inside its own listener would
    // keep it alive for good. The position is not captured, because DelToggle shifts it.
    toggle->addTouchEventListener([this, &button = *toggle](Widget&, XuiTouchEventType phase, const Touch&) {
      if (phase == XuiTouchEventType::Began) OnToggle(button);
    });
  } else {
    toggle->addClickEventListener([this, &button = *toggle] { OnToggle(button); });
  }
}

void RadioButton::OnToggle(XButton& toggle) {
  const int position = std::ranges::find(toggle_list_, &toggle, &Toggle::get) - toggle_list_.begin();
  // The click may have flipped it; the group decides how it looks.
  toggle.setTogglePressed(position == select_index_);
  // A refused touch leaves the earlier selection as it was.
  if (!select_vaild_func_ || select_vaild_func_(position)) SelectIndex(position);
}

void RadioButton::DelToggle(int position) {
  // This copy keeps the button alive once the list has dropped it, for the two calls at the end.
  const Toggle toggle = GetToggle(position);
  if (!toggle) return;
  // With 3 selected, deleting 1 makes it 2, deleting 3 leaves none, and deleting 5 changes
  // nothing. The callback hears of none of these.
  if (position <= select_index_) select_index_ = position == select_index_ ? kNone : select_index_ - 1;
  toggle_list_.erase(toggle_list_.begin() + position);
  Unbind(*toggle);
  toggle->removeFromParent();
}

void RadioButton::Clear() {
  for (const Toggle& toggle : toggle_list_) Unbind(*toggle);
  toggle_list_.clear();
  select_index_ = kNone;
}

RadioButton::Toggle RadioButton::GetToggle(int position) const {
  return position >= 0 && position < GetCount() ? toggle_list_[position] : nullptr;
}

void RadioButton::SetVisible(bool visible) {
  for (const Toggle& toggle : toggle_list_) toggle->setVisible(visible);
}

void RadioButton::SetToggleVisible(int position, bool visible) {
  if (const Toggle toggle = GetToggle(position)) toggle->setVisible(visible);
}

void RadioButton::SetRemindNum(int position, int count) {
  const Toggle toggle = GetToggle(position);
  if (!toggle) return;
  const Size size = toggle->getContentSize();
  const Vec2 at(size.width - 15, size.height - 15);
  ShowNumberBadge(*toggle, count,
                  {.plate = ResPath::GetCommon(count < 10 ? "remind_bg" : "remind_bg2"),
                   .plate_at = at,
                   .label_at = at,
                   .label_box = {36, 20},
                   .color = COLOR3B::WHITE});
}

void RadioButton::SelectIndex(int position) {
  // The callback runs last, when GetSelectIndex already answers the new position.
  if (ChangeToIndex(position)) notify(select_callback_, position);
}

bool RadioButton::ChangeToIndex(int position) {
  const Toggle toggle = GetToggle(position);
  if (!toggle) return false;
  // Comes before the test for an unchanged position, so choosing the selected toggle again still
  // restores its pressed look.
  toggle->setTogglePressed(true);
  if (position == select_index_) return false;
  if (const Toggle previous = GetToggle(select_index_)) previous->setTogglePressed(false);
  select_index_ = position;
  return true;
}

}  // namespace tavo
