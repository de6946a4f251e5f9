/*
 * Fills one fixed layout from the item handed to SetData and resizes it to the length of the
 * description. A flush also decides which action each button stands for and keeps it in
 * button_tags_, where a click looks it up. Most actions run through TipCtrl and close the tip;
 * splitting first asks for a number, and quick use keeps the tip open and reacts to bag events
 * until it is cancelled or done. Closing ends quick use, while the item itself is kept until
 * release.
 */
#include "game/tip/item_tips_view.h"

#include "base/clock.h"
#include "base/event_system.h"
#include "base/format.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_rich_text.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/bag_data.h"
#include "game/common/color.h"
#include "game/common/common_strings.h"
#include "game/common/events/knapsack_event_type.h"
#include "game/common/view_manager.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/item/item_strings.h"
#include "game/role/role_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/time/time_ctrl.h"
#include "game/tip/tip_buttons.h"
#include "game/tip/tip_ctrl.h"
#include "game/tip/tip_part_strings.h"
#include "game/tip/tip_strings.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/view/num_keypad.h"
#include "gameui/xui.h"
#include "manager/audio_manager.h"

namespace tavo {
namespace {

using enum EquipTip;
using enum TipHandle;

constexpr int kButtons = 4;
constexpr float kTimeHeight = 70;
constexpr float kCenterTextHeight = 30;
constexpr float kDescPadding = 40;
constexpr float kFixedHeight = 170;

BagData& Bag() { return BagData::Instance(); }

// Asks the bag anew, because the tip's own copy of the item keeps the count it was opened with. A
// stack that is gone counts as 0.
int64_t HeldOfStack(const ItemDataWrapper& item) {
  const ItemRef stack = Bag().GetOneItemBySeries(item.series);
  return stack ? stack->num : 0;
}

// Whatever the node's anchor.
void SetBottom(const NodePtr& node, float y) {
  // A node 100 high with its anchor at 0.5 is set to y + 50, which puts its lower edge at y.
  node->setPositionY(y + node->getContentSize().height * node->getAnchorPoint().y);
}

}  // namespace

struct ItemTipsView::Ui {
  BaseCell cell;
  NumKeypad keypad;
  std::shared_ptr<XText> capacity;
  bool split = false;  // what the keypad's number is for
};

ItemTipsView::ItemTipsView() {
  config_tab_ = {{"itemtip_ui_cfg", 2}};
  is_modal_ = true;
  is_any_click_close_ = true;
}

ItemTipsView::~ItemTipsView() = default;

std::vector<TipHandle> ItemTipsView::GetOperationLabelByType(const ItemDataWrapper& item, EquipTip from) {
  return TipButtons::OfPlainTip(item, from);
}

void ItemTipsView::SetData(const std::optional<ItemDataWrapper>& item_data, EquipTip from, const TipParams& params) {
  // No item leaves an open tip and its item untouched.
  if (!item_data) return;
  data_ = item_data;
  from_view_ = from;
  handle_param_t_ = params;
  Open();
  Flush();
}

void ItemTipsView::LoadCallBack() {
  const Placeholder& spot = Ph("ph_itemcell");
  ui_->cell.PlaceAt(spot, 200);
  // The cell already stands in a tip, so a click on it opens no further one.
  ui_->cell.SetIsShowTips(false);
  for (int button = 0; button < kButtons; ++button) {
    // Only the button's index is bound. Its action is read from button_tags_ at the click, so a
    // flush can change it without binding again.
    OnClick(Format("btn_%d", button), [this, button] { OperationClickHandler(button); });
  }
  if (auto close = FindNode<Node>("btn_close_window")) close->setLocalZOrder(999);
  ui_->keypad.SetOkCallBack([this](int64_t number) { OnNumOk(number); });
  XUI::SetRichTextVerticalSpace(Get<XRichText>("rich_item_dec"), 5);
  ui_->capacity = XUI::CreateText({160, 150}, {300, 26}, TextHAlignment::Left, "", 20, COLOR3B::GREEN);
  ui_->capacity->setVisible(false);
  Get("layout_content_down")->addChild(ui_->capacity, 10);
  AddName("lbl_capacity", ui_->capacity);
  SetShown("layout_time_tip", false);
}

void ItemTipsView::OpenCallBack() {
  AudioManager::Instance().PlayEffect(AudioEffect::OpenTip);
  // Matters only during quick use and for this item id: result 0 closes the tip, and any other
  // result sends the request for the stack again.
  OwnWhileOpen(GlobalEventSystem().Bind(KnapsackEventType::KNAPSACK_ITEM_USE, [this](int item_id, int result) {
    if (!in_quick_using_ || !data_ || item_id != data_->item_id) return;
    if (result == 0) return CloseHelper();
    BagCtrl::Instance().SendUseItem(data_->series, 0, static_cast<int>(data_->num));
  }));
  OwnWhileOpen(GlobalEventSystem().Bind(KnapsackEventType::KNAPSACK_ITEM_DELETE, [this](ItemSeries series) {
    // The stack is gone, so quick use has nothing left to send. Matched by series, since other
    // stacks may share the item id.
    if (in_quick_using_ && data_ && series == data_->series) CloseHelper();
  }));
}

void ItemTipsView::OnFlush(const FlushParams&) {
  if (!data_) return;
  const ItemDataWrapper& item = *data_;
  // The count is cleared in a copy, because quick use still sends the num of data_.
  ItemDataWrapper shown = item;
  shown.num = 0;
  ui_->cell.SetData(shown);

  const ItemConfig& config = ItemData::GetItemConfig(item.item_id);
  const auto desc = RichTextUtil::ParseRichText(Get<XRichText>("rich_item_dec"), config.desc, 20);
  // Only the lower 24 bits are colour here: 0xff00ff00 becomes the text 00ff00.
  SetText("itemname_txt", config.name, Str2C3b(Format("%06x", config.color & 0xffffff)));
  if (auto descrp = FindNode<XText>("lbl_item_descrp")) descrp->setColor(COLOR3B::R_Y);

  // The level line turns red for a limit the role does not reach.
  const RoleData& role = RoleData::Instance();
  int level = 0;
  int circle = 0;
  Color3B level_color = COLOR3B::GREEN;
  // One unmet limit is enough, and nothing turns the line green again: a role of level 70 and
  // circle 1 sees red for an item that needs level 60 and circle 2.
  for (const auto& [cond, value] : config.conds) {
    if (cond == UseCondition::ucLevel) {
      level = value;
      if (role.GetLevel() < value) level_color = COLOR3B::RED;
    } else if (cond == UseCondition::ucMinCircle) {
      circle = value;
      if (role.GetCircle() < value) level_color = COLOR3B::RED;
    }
  }
  SetText("top_txt2",
          circle > 0 ? Format(Language::Tip::ZhuanDengJi, circle, level) : Format(Language::Tip::DengJi, level),
          level_color);

  std::string type_name(Language::EquipTypeName(config.type));
  // Types from 100 up without a name of their own are called by the common word for materials.
  if (type_name.empty() && static_cast<int>(config.type) >= 100) type_name = Language::Common::Stuff;
  SetText("top_txt1", Format(Language::Tip::ZhuangBeiLeiXing, type_name));

  // Kept in a field because Resize needs it too. A pot that is used up, or has no maximum, shows
  // no capacity line.
  has_center_text_ = config.type == ItemType::itHpPot && item.durability > 0 && config.dura > 0;
  ui_->capacity->setVisible(has_center_text_);
  if (has_center_text_) ui_->capacity->setString(Format(Language::Tip::ExpMemory, item.durability, config.dura));

  const std::vector<TipHandle> handles = GetOperationLabelByType(item, from_view_);
  for (int button = 0; button < kButtons; ++button) {
    const std::string name = Format("btn_%d", button);
    const std::optional<TipHandle> handle =
        button < std::ssize(handles) ? std::optional(handles[button]) : std::nullopt;
    const char* label = handle ? Language::Tip::ButtonLabel(*handle) : nullptr;
    // A handle without a label counts as no handle: its button is hidden and a click on it does
    // nothing. Handles past the fourth get no button.
    button_tags_[button] = label && *label ? handle : std::nullopt;
    SetShown(name, button_tags_[button].has_value());
    if (auto node = FindNode<XButton>(name); node && button_tags_[button]) node->setTitleText(label);
  }

  // Both are needed: the item id has to be listed for a time line, and this piece has to carry a
  // time.
  const bool timed = ItemData::Instance().IsShowTimeItem.contains(item.item_id) && item.use_time > 0;
  time_height_ = timed ? kTimeHeight : 0;
  SetShown("layout_time_tip", timed);
  if (timed) {
    const bool expired = static_cast<double>(item.use_time) < TimeCtrl::GetServerTime();
    const Date date = ToDate(item.use_time);
    SetText("lbl_spare_time",
            expired ? std::string(Language::Item::TimeTip2)
                    : Format(Language::Tip::TimeTip, date.year, date.month, date.day, date.hour, date.min, date.sec));
  }
  // Comes last, since it depends on the parsed description, has_center_text_ and time_height_, all
  // set above.
  Resize(desc->getInnerContainerSize().height);
}

void ItemTipsView::Resize(float desc_height) {
  const float d = desc_height + kDescPadding;
  const float extra = has_center_text_ ? kCenterTextHeight : 0;
  // A description 100 high needs 100 + 40 + 170 = 310, or 410 with both the time and the capacity
  // line. One of 40 needs 250 and gets the minimum of 270.
  const float height = std::max(HEIGHT, d + time_height_ + kFixedHeight + extra);
  const auto bg = Get("img9_itemtips_bg");
  bg->setContentSize({bg->getContentSize().width, height});
  bg->setPositionY(height / 2);
  SetBottom(Get("layout_content_top"), height - 130);
  // The capacity line stands above the description: the lower content moves down to make room.
  SetBottom(Get("layout_content_down"), height - 280 - extra);
  SetBottom(Get("layout_btns"), 10);
  Get("btn_close_window")->setPositionY(height - 25);
  const auto root = GetRootNode();
  if (root) root->setContentSize({root->getContentSize().width, height});
}

void ItemTipsView::OperationClickHandler(int button) {
  if (!data_ || button < 0 || button >= kButtons || !button_tags_[button]) return;
  const TipHandle handle = *button_tags_[button];
  handle_type_ = handle;
  switch (handle) {
    case HANDLE_SPLIT: return OpenNumKeypad(true);
    case HANDLE_ZHURU:
      // For a wing stone the tip stays open after the action; from elsewhere it takes the common
      // way below and closes.
      if (from_view_ == FROM_WING_STONE) return TipCtrl::UseItem(handle, *data_, handle_param_t_, from_view_);
      break;
    case HANDLE_QUICK_USE: {
      BagCtrl::Instance().SendUseItem(data_->series, 0, static_cast<int>(data_->num));
      in_quick_using_ = true;
      // The same button now cancels. Changing the tag and the title is enough, as the click
      // handler reads the tag; a full flush would bring the old button back.
      button_tags_[button] = HANDLE_CANCEL_USE;
      if (auto node = FindNode<XButton>(Format("btn_%d", button))) {
        node->setTitleText(Language::Tip::ButtonLabel(HANDLE_CANCEL_USE));
      }
      return;
    }
    // Cancelling is settled here and does not reach TipCtrl.
    case HANDLE_CANCEL_USE: StopQuickUse(); return CloseHelper();
    default: break;
  }
  TipCtrl::UseItem(handle, *data_, handle_param_t_, from_view_);
  CloseHelper();
}

void ItemTipsView::OpenNumKeypad(bool split) {
  // OnNumOk gets only a number, so the purpose is remembered here.
  ui_->split = split;
  const int64_t held = HeldOfStack(*data_);
  // With a single piece there is nothing to choose, so the keypad is skipped.
  if (held == 1) return OnNumOk(1);
  ui_->keypad.OpenWith(split ? 1 : held, held);
}

void ItemTipsView::OnNumOk(int64_t number) {
  if (!data_) return;
  // Returns without closing, so the player can enter another number.
  if (number == 0) return SysMsgCtrl::FloatingTopRightText(Language::Common::NumCantBeZero);
  // The stack may have shrunk while the keypad was open: 10 asked of 6 left become 6.
  handle_param_t_.num = std::min(number, HeldOfStack(*data_));
  TipCtrl::UseItem(ui_->split ? HANDLE_SPLIT : HANDLE_USE, *data_, handle_param_t_, from_view_);
  CloseHelper();
}

void ItemTipsView::StopQuickUse() { in_quick_using_ = false; }

void ItemTipsView::CloseCallBack() {
  StopQuickUse();
  // Tells the wing view that the tip it opened is gone, whichever way it was closed.
  if (from_view_ == FROM_WING_STONE) ViewManager::Instance().FlushViewByStr("Wing", 0, "close_item_tip", {});
}

void ItemTipsView::ReleaseCallBack() {
  // The button and keypad handlers test data_ first, so they do nothing after this.
  data_.reset();
  button_tags_ = {};
}

}  // namespace tavo
