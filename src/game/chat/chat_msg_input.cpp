/*
 * Runs a chat input bar that sends either typed text or a recorded voice clip to the current
 * channel or private partner. The Create methods build the parts a window wants, and the later
 * methods check for parts that were not built. Typed text passes its checks, is formatted with the
 * marks recorded in ChatData and goes out through ChatCtrl, while a press on the record strip
 * drives recorder_, which hands back a clip name to send. Both ways end by starting the channel's
 * cooldown, whose countdown is shown on the buttons, and then calling the window's callback.
 * SetChannel has to come first, since without a channel neither way sends anything.
 */
#include "game/chat/chat_msg_input.h"
#include "game/common/common_strings.h"

#include <algorithm>
#include <cmath>

#include "base/clock.h"
#include "base/format.h"
#include "base/log.h"
#include "base/timer_quest.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_edit_box.h"
#include "engine/widgets/x_image.h"
#include "engine/widgets/x_layout.h"
#include "engine/widgets/x_text.h"
#include "game/chat/chat_cooldown.h"
#include "game/chat/chat_ctrl.h"
#include "game/chat/chat_strings.h"
#include "game/common/common_consts.h"
#include "game/common/dev_console.h"
#include "game/common/res_path.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

constexpr Color3B kSendTitleColor = {250, 230, 191};
constexpr int kSendTitleSize = 26;
constexpr int kRecordBars = 4;
constexpr float kBarLengths[kRecordBars] = {38, 51, 64, 77};

// The same game clock that ChatChannel::cd_end_time is kept in, so the two can be compared
// directly.
double Now() { return Status::NowTime; }

}  // namespace

// Static, and each box gives its recorder this address, so all input boxes share one recording
// state.
RecordState ChatMsgInput::record_state = RecordState::Free;

ChatMsgInput::ChatMsgInput(float width, float height, std::function<void()> send_callback)
    : width_(width),
      height_(height),
      send_callback_(std::move(send_callback)),
      recorder_({.state = &record_state, .slide_off = kSlideOff, .send = [this](const std::string& clip) {
                   SendSoundMsg(clip);
                 }}) {
  SetContentSize({width, height});
  GetView()->setName("chat_input");
}

ChatMsgInput::~ChatMsgInput() = default;

void ChatMsgInput::CreateSendBtn(std::optional<Vec2> at) {
  // The button and the edit field share this layout, and whichever is created first makes it.
  // SetIsInputText can then show or hide both at once.
  if (!edit_view_) edit_view_ = GetView()->addChild(XUI::CreateLayout({width_ / 2, height_ / 2}, {width_, height_}));
  // The send button is centred on its point, so it stands 80 px in from the right edge rather than 20, where half of
  // it would lie outside the box.
  const Vec2 place = at.value_or(Vec2{width_ - 80, height_ / 2});
  btn_send_ = edit_view_->addChild(XUI::CreateButton(place, ResPath::GetChat("toggle_chat_select")));
  btn_send_->setName("btn_send");
  btn_send_->setTitleText(Language::Chat::Send);
  btn_send_->setTitleFontSize(kSendTitleSize);
  btn_send_->setTitleColor(kSendTitleColor);
  btn_send_->addClickEventListener([this] { SendTextMsg(); });
}

void ChatMsgInput::CreateInputEdit(std::optional<Rect> box) {
  if (!edit_view_) edit_view_ = GetView()->addChild(XUI::CreateLayout({width_ / 2, height_ / 2}, {width_, height_}));
  // The default x and y are the field's centre. In a bar 600 wide the field is 390 wide around x =
  // 195, so it spans 0 to 390 and leaves the right 210 for buttons.
  const Rect place = box.value_or(Rect{(width_ - 210) / 2, height_ / 2, width_ - 210, 53});
  edit_input_ = edit_view_->addChild(XUI::CreateEditBox({place.x, place.y}, {place.width, place.height},
                                                        ResPath::GetChat("img_key_bg"), {10, 10, 10, 10}));
  edit_input_->setName("edit_input");
  edit_input_->setFontSize(CHAT_FONT_SIZE);
  edit_input_->setPlaceHolder(Language::Chat::PleaseInput);
  // Confirming the field cuts what is too long; the send button sends.
  edit_input_->addEditEventListener([](XEditBox& edited, EditBoxEvent event) {
    if (event == EditBoxEvent::Return) ChatData::ExamineEditTextNum(edited, CHAT_EDIT_MAX);
  });
  ChatCtrl::AddSetEditOpen(edit_input_.get());
}

void ChatMsgInput::CreateRecordBtn(std::optional<Rect> box) {
  // For the same bar the default centre is 600 / 2 - 105 = 195, the field's own, so the strip
  // appears in its place when the mode changes.
  const Rect place = box.value_or(Rect{width_ / 2 - 105, height_ / 2, 260, 40});
  // Kept because OnBtnTouch passes it to the recorder with each touch after the first, as the
  // measure for how far the finger has moved off the strip.
  record_btn_h_ = place.height;
  record_btn_view_ = GetView()->addChild(XUI::CreateLayout({place.x, place.y}, {place.width, place.height}));
  record_btn_view_->setName("btn_record");
  record_btn_view_->setTouchEnabled(true);
  record_btn_view_->addChild(XUI::CreateImageViewScale9({place.width / 2, place.height / 2},
                                                        {place.width, place.height}, ResPath::GetChat("img_sound_bg")));
  text_record_cd_ = record_btn_view_->addChild(XUI::CreateText({place.width / 2, place.height / 2},
                                                               {place.width, place.height}, TextHAlignment::Center, "",
                                                               26, COLOR3B::WHITE, TextVAlignment::Center));
  record_btn_view_->addTouchEventListener([this](Widget& sender, XuiTouchEventType phase, const Touch& touch) {
    // Grown while a finger holds it; every other phase, cancelling included, brings it back to its
    // normal size.
    sender.setScale(phase == TouchPhase::Began || phase == TouchPhase::Moved ? 1.03f : 1.0f);
    OnBtnTouch(phase, touch.getLocation());
  });
  // Hidden until SetIsInputText(false) swaps it with the text layout.
  record_btn_view_->setVisible(false);
}

void ChatMsgInput::CreateRecordState(Vec2 at, Size size, bool backdrop) {
  // Stands at order 50, to lie over the parts of the bar that are added without an order.
  auto view = GetView()->addChild(XUI::CreateLayout(at, size), 50);
  view->setName("record_state");
  if (backdrop) {
    auto shade = view->addChild(
        XUI::CreateImageViewScale9({size.width / 2, size.height / 2}, size, ResPath::GetCommon("img9_shade")));
    shade->setColor(COLOR3B::BLACK);
    shade->setOpacity(128);
  }
  view->addChild(
      XUI::CreateImageViewScale9({size.width / 2, size.height / 2}, size, ResPath::GetChat("chat_record_bg")));
  std::vector<std::shared_ptr<XImage>> bars;
  for (int bar = 0; bar < kRecordBars; ++bar) {
    // The bars stand at y 70, 92, 114 and 136 and grow from 38 to 77 wide, so the recorder
    // receives them from the lowest and shortest to the highest and longest.
    bars.push_back(view->addChild(XUI::CreateImageViewScale9({size.width / 2, 70.0f + bar * 22}, {kBarLengths[bar], 12},
                                                             ResPath::GetChat("chat_record_bg2"))));
  }
  view->addChild(XUI::CreateText({size.width / 2, 40}, {size.width - 20, 30}, TextHAlignment::Center,
                                 Language::Chat::RecordTips, 18, COLOR3B::WHITE));
  auto seconds = view->addChild(
      XUI::CreateText({size.width / 2, size.height - 24}, {100, 30}, TextHAlignment::Center, "", 22, COLOR3B::RED));
  recorder_.SetStateView(view, std::move(bars), seconds);
}

void ChatMsgInput::SetChannel(CHANNEL_TYPE channel) {
  // Set before the calls below, as both the countdown and the placeholder are worked out from the
  // current channel.
  curr_send_channel_ = channel;
  ShowBtnCd();
  SetInputTextPlaceHolder();
  if (auto text = ChatData::GetEditText(); text && edit_input_) edit_input_->setText(*text);
}

void ChatMsgInput::SetPrivateRoleName(std::string name) {
  private_role_name_ = std::move(name);
  // The placeholder depends on the channel and the name together, so both setters refresh it and
  // may be called in either order.
  SetInputTextPlaceHolder();
}

void ChatMsgInput::SetInputTextPlaceHolder() {
  if (!edit_input_) return;
  edit_input_->setPlaceHolder(IsPrivate() && !private_role_name_.empty()
                                  ? Format(Language::Chat::InPutdefTxt2, private_role_name_)
                                  : std::string());
}

void ChatMsgInput::SetIsInputText(bool text) {
  // Needs both layouts; with only one of them built the mode stays as it is. A real call also
  // discards what was typed, even if the mode does not change.
  if (!edit_view_ || !record_btn_view_) return;
  input_mode_is_text_ = text;
  edit_view_->setVisible(text);
  record_btn_view_->setVisible(!text);
  CleanInput();
}

void ChatMsgInput::CleanInput() {
  if (edit_input_) edit_input_->setText("");
  // The recorded item, point and face marks are shared by all chat edit boxes. Left behind, they
  // would be matched against the next text typed, wherever that is.
  ChatData::ClearInput();
}

// --- Sending

void ChatMsgInput::SendTextMsg() {
  // Commands are handled before any check of channel, cooldown or length, so they work with no
  // channel set. The checks after them leave the text in the box when they refuse it, except on
  // the SYSTEM channel, so the player can correct it or try again.
  const std::string text = edit_input_ ? edit_input_->getText() : std::string();
  const size_t bytes = text.size();
  if (bytes >= 3 && text.starts_with("/gm")) {
    const size_t blank = text.find(' ');
    const size_t colon = text.find(':');
    if (blank != std::string::npos && colon != std::string::npos && colon > blank) {
      // The name lies between the first blank and the first colon, the arguments after the colon.
      // For "/gm additem:100 5" the blank is at 3 and the colon at 11, which gives the 7
      // characters "additem" and then "100 5". A command without that shape is not sent, but the
      // box is still emptied.
      SysMsgCtrl::SendGmCommand(text.substr(blank + 1, colon - blank - 1), text.substr(colon + 1));
    }
    return CleanInput();
  }
  if (bytes >= 4 && text.starts_with("/cmd")) {
    if (const size_t blank = text.find(' '); blank != std::string::npos) DevConsole::Run(text.substr(blank + 1));
    return CleanInput();
  }
  if (!curr_send_channel_) return;
  if (IsPrivate()) {
    if (private_role_name_.empty()) return SysMsgCtrl::ErrorRemind(Language::Chat::CorrentObj);
  } else {
    const ChatChannel* channel = ChatData::Find() ? ChatData::Instance().GetChannel(*curr_send_channel_) : nullptr;
    // Refused without a tip, since the send button already shows the seconds left. A cooldown that
    // ends exactly now no longer blocks.
    if (!channel || channel->cd_end_time > Now()) return;
    if (*curr_send_channel_ == CHANNEL_TYPE::SYSTEM) {
      SysMsgCtrl::ErrorRemind(Language::Chat::NoChatChannel);
      return CleanInput();
    }
  }
  if (bytes == 0) return SysMsgCtrl::ErrorRemind(Language::Chat::NilContent);
  // Counts bytes, while the edit field is cut by characters, and one Chinese character takes 3
  // bytes in UTF-8. A text of exactly MAX_CHAT_MSG_LEN bytes is already too long.
  if (bytes >= static_cast<size_t>(COMMON_CONSTS::MAX_CHAT_MSG_LEN)) {
    return SysMsgCtrl::ErrorRemind(Language::Common::ContentToLong);
  }
  if (!ChatData::ExamineEditText(text, ChatData::kSendKind)) return;
  // Must run before CleanInput, which wipes the marks that the short forms in the text are turned
  // into.
  std::string formatted = ChatData::FormattingMsg(text, CHAT_CONTENT_TYPE::TEXT);
  // Checked again because formatting can leave nothing of a text that was not empty.
  if (formatted.empty()) return SysMsgCtrl::ErrorRemind(Language::Chat::NilContent);
  if (IsPrivate()) {
    ChatCtrl::SendPrivateChatMsg(private_role_id_, private_role_name_, std::move(formatted));
  } else {
    ChatCtrl::SendChannelChat(*curr_send_channel_, std::move(formatted));
  }
  CleanInput();
  SetCdTime();
  // Called last, so the window finds the box emptied and the cooldown already running.
  if (send_callback_) send_callback_();
}

// Reached from recorder_ through the callback set in the constructor. The channel and partner are
// those current when the clip is ready, and the AUDIO type makes the lists draw a bubble instead
// of the file name.
void ChatMsgInput::SendSoundMsg(const std::string& clip_name) {
  if (!curr_send_channel_) return;
  if (IsPrivate()) {
    ChatCtrl::SendPrivateChatMsg(private_role_id_, private_role_name_, clip_name, CHAT_CONTENT_TYPE::AUDIO);
  } else {
    ChatCtrl::SendChannelChat(*curr_send_channel_, clip_name, CHAT_CONTENT_TYPE::AUDIO);
  }
  SetCdTime();
  if (send_callback_) send_callback_();
}

// --- The cooldown

void ChatMsgInput::SetCdTime() {
  if (!curr_send_channel_ || !ChatData::Find()) return;
  const CHANNEL_TYPE channel = *curr_send_channel_;
  // WORLD and CAMP always cool down; other channels do so only while the operator's "ten_second"
  // flag is on. The end time is stored in ChatData, so it belongs to the channel and not to this
  // box.
  if (channel == CHANNEL_TYPE::WORLD || channel == CHANNEL_TYPE::CAMP ||
      ChatData::Instance().IsChatLimitOn("ten_second")) {
    ChatData::Instance().SetChannelCdEndTime(channel);
    ShowBtnCd();
  }
}

int ChatMsgInput::GetCdTime() const { return ChatCooldown::SecondsLeft(curr_send_channel_); }

void ChatMsgInput::ShowBtnCd() {
  // With no strip, label or send button there is nothing to show the countdown on, so none is
  // started.
  if (!text_record_cd_ && !record_btn_view_ && !btn_send_) return;
  cooldown_.Start(curr_send_channel_, [this](int left) { UpdateBtnCd(left); });
}

void ChatMsgInput::UpdateBtnCd(int left) {
  // With 7 seconds left the strip ignores touches and reads "(7)", and the send button adds the
  // same number to its waiting title. The send button stays clickable: for channel lines it is
  // SendTextMsg that refuses, by the stored end time.
  if (record_btn_view_) record_btn_view_->setTouchEnabled(left <= 0);
  if (text_record_cd_) text_record_cd_->setString(left <= 0 ? std::string() : Format("(%d)", left));
  if (btn_send_)
    btn_send_->setTitleText(left <= 0 ? Language::Chat::Send : Format("%s(%d)", Language::Chat::Wait, left));
}

// --- Recording

void ChatMsgInput::OnBtnTouch(TouchPhase phase, Vec2 screen_point) {
  if (phase == TouchPhase::Began) return Start();
  // The point is converted to the strip's own space, so its y can be held against the strip's
  // height wherever the bar stands on screen. Later phases are passed on even when Start refused
  // the press.
  recorder_.OnTouch(phase, record_btn_view_->convertToNodeSpace(screen_point).y, record_btn_h_);
}

// Makes the checks before recording, because SendSoundMsg repeats none of them but the channel's
// presence. ExamineChannelRule tells the player its reason itself; a running cooldown ends the
// attempt silently.
void ChatMsgInput::Start() {
  if (!curr_send_channel_ || !ChatData::ExamineChannelRule(*curr_send_channel_)) return;
  if (IsPrivate() && private_role_name_.empty()) return SysMsgCtrl::ErrorRemind(Language::Chat::CorrentObj);
  if (GetCdTime() >= 1) return;
  recorder_.Start();
}

void ChatMsgInput::Finish(bool send) { recorder_.Finish(send); }

bool ChatMsgInput::IsStateViewOpen() const { return recorder_.IsStateViewOpen(); }

}  // namespace tavo
