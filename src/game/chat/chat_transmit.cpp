/*
 * Runs two pop-ups that feed the chat: one writes and pays for a speaker line, the other picks the
 * channel to send to. In the first, cur_win_type_ decides the title, the radio button, the price
 * and the speaker type, and SendTransmitMsg checks the text, formats it and then pays with an item
 * or asks in a dialog whether to pay with gold. The second keeps one callback from
 * OpenSelectChannel until a channel button is tapped.
 */
#include "game/chat/chat_transmit.h"
#include "game/common/common_strings.h"

#include "base/format.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_edit_box.h"
#include "engine/widgets/x_image.h"
#include "engine/widgets/x_layout.h"
#include "game/bag/bag_data.h"
#include "game/chat/chat_ctrl.h"
#include "game/chat/chat_strings.h"
#include "game/common/common_consts.h"
#include "game/common/res_path.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "gameui/view/alert.h"
#include "gameui/widgets/radio_button.h"
#include "gameui/xui.h"
#include "manager/audio_manager.h"

namespace tavo {
namespace {

constexpr float kChannelButtonGap = 56;

// False as well when there is no bag data, which leads the sender to the gold dialog.
bool HasItem(int item_id) { return BagData::Find() && BagData::Instance().GetItemNumInBagById(item_id) > 0; }

}  // namespace

// --- The speaker pop-up

struct ChatTransmitPopView::Ui {
  RadioButton kinds;
  std::unique_ptr<Alert> small_gold;
  std::unique_ptr<Alert> big_gold;
};

ChatTransmitPopView::ChatTransmitPopView() {
  config_tab_ = {{"chat_ui_cfg", 4}};
  texture_path_list_ = {ResPath::GetChat.Atlas(), "res/xui/face.png"};
  is_modal_ = true;
  zorder_ += 2;
}

ChatTransmitPopView::~ChatTransmitPopView() = default;

// The kind is stored before Open because ShowIndexCallBack and OnFlush read it from cur_win_type_.
// The flush lets a pop-up that is already loaded switch to the new kind.
void ChatTransmitPopView::OpenTransmitPop(int kind) {
  cur_win_type_ = kind;
  Open();
  if (IsLoaded()) Flush(0, "kind");
}

void ChatTransmitPopView::LoadCallBack() {
  auto edit = Get<XEditBox>("edit_contentbg_0");
  edit->setFontSize(CHAT_FONT_SIZE);
  edit->setPlaceHolder(Language::Chat::PleaseInput);
  edit->addEditEventListener([](XEditBox& edited, EditBoxEvent event) {
    if (event == EditBoxEvent::Return) ChatData::ExamineEditTextNum(edited, CHAT_EDIT_MAX);
  });
  OnClick(
      "layout_chat_pop_face", [this] { ChatCtrl::OpenFace(GetEditText()); }, true);
  SetRichText("rich_xiaolaba", Format(Language::Chat::TransmitSmall, local_gold), 18);
  SetRichText("rich_dalaba", Format(Language::Chat::TransmitBig, cross_gold), 18);
  ui_->kinds.SetRadioButton(*this, "toggle_radio");
  // Radio positions count from 0 and kinds from 1, so position 1 gives 2, dalaba.
  ui_->kinds.SetSelectCallback([this](int position) { cur_win_type_ = position + 1; });
  OnClick("btn_close", [this] { CloseTransmitPop(); });
  OnClick("btn_send", [this] { SendTransmitMsg(); });
}

void ChatTransmitPopView::ShowIndexCallBack(int) { SelectKind(cur_win_type_); }

void ChatTransmitPopView::OnFlush(const FlushParams& params) {
  if (params.Has("kind")) SelectKind(cur_win_type_);
}

void ChatTransmitPopView::SelectKind(int kind) {
  // Kind 2 goes to index 1, which the select callback turns back into 2. Any other value, such as
  // the initial -1, leaves the radio buttons as they are, and the title falls back to the small
  // horn.
  if (kind == xiaolaba || kind == dalaba) ui_->kinds.ChangeToIndex(kind - 1);
  OpenTransmitCallBack(cur_win_type_);
}

void ChatTransmitPopView::OpenTransmitCallBack(int kind) {
  SetImage("img_title", ResPath::GetChat(kind == dalaba ? "t_big_horn" : "t_small_horn"));
}

void ChatTransmitPopView::CloseCallBack() {
  ChatCtrl::CloseFace();
  ClearInput();
}

void ChatTransmitPopView::CloseTransmitPop() { Close(); }

// The text and ChatData's record of the input are cleared together, so that nothing recorded for
// the old text carries over to the next one.
void ChatTransmitPopView::ClearInput() {
  if (XEditBox* edit = GetEditText()) edit->setText("");
  ChatData::ClearInput();
}

XEditBox* ChatTransmitPopView::GetEditText() const {
  return IsLoaded() ? FindNode<XEditBox>("edit_contentbg_0").get() : nullptr;
}

void ChatTransmitPopView::SendTransmitMsg() {
  XEditBox* edit = GetEditText();
  if (!edit) return;
  const std::string text = edit->getText();
  if (text.empty()) return SysMsgCtrl::ErrorRemind(Language::Chat::NilContent);
  // size() counts bytes, not characters: a Chinese character takes three in UTF-8. A text of
  // exactly MAX_CHAT_MSG_LEN bytes is already refused.
  if (text.size() >= static_cast<size_t>(COMMON_CONSTS::MAX_CHAT_MSG_LEN)) {
    return SysMsgCtrl::ErrorRemind(Language::Common::ContentToLong);
  }
  if (!ChatData::ExamineEditText(text, ChatData::kSendKind)) return;
  // Formatted before the pop-up closes, since closing runs ClearInput.
  const std::string line = ChatData::FormattingMsg(text, CHAT_CONTENT_TYPE::TEXT);
  const bool big = cur_win_type_ == dalaba;
  const SPEAKER_TYPE type = big ? SPEAKER_TYPE::SPEAKER_TYPE_CROSS : SPEAKER_TYPE::SPEAKER_TYPE_LOCAL;
  if (HasItem(big ? kBigItem : kSmallItem)) {
    ChatCtrl::SendCurrentTransmit(type, line, false);
    return CloseTransmitPop();
  }
  // Each speaker has a dialog of its own, built when first needed and used again later, so the
  // check box of one is separate from the other's.
  std::unique_ptr<Alert>& alert = big ? ui_->big_gold : ui_->small_gold;
  if (!alert) {
    alert = std::make_unique<Alert>();
    alert->SetShowCheckBox(true);
  }
  alert->SetLableString(big ? Format(Language::Chat::SendSrossByGold, cross_gold)
                            : Format(Language::Chat::SendByGold, local_gold));
  // The callback keeps copies of the kind and the line, so confirming sends what was written when
  // Send was pressed. It is set again on each pass, because a reused dialog would otherwise send
  // an earlier line.
  alert->SetOkFunc([this, big, line] { big ? SendCrossTransmitUseGold(line) : SendTransmitUseGold(line); });
  alert->Open();
}

void ChatTransmitPopView::SendTransmitUseGold(const std::string& content) {
  // The last argument is true when gold pays and false when an item from the bag does.
  ChatCtrl::SendCurrentTransmit(SPEAKER_TYPE::SPEAKER_TYPE_LOCAL, content, true);
  CloseTransmitPop();
}

void ChatTransmitPopView::SendCrossTransmitUseGold(const std::string& content) {
  ChatCtrl::SendCurrentTransmit(SPEAKER_TYPE::SPEAKER_TYPE_CROSS, content, true);
  CloseTransmitPop();
}

// --- The channel choice

ChannelSelectView::ChannelSelectView() {
  config_tab_ = {{"chat_ui_cfg", 9}};
  is_any_click_close_ = true;
  // Over the chat window's channel button.
  root_node_off_pos_ = {-478, -20};
  zorder_ += 2;
}

ChannelSelectView::~ChannelSelectView() = default;

void ChannelSelectView::OpenSelectChannel(std::function<void(CHANNEL_TYPE)> on_choose) {
  on_choose_ = std::move(on_choose);
  Open();
}

void ChannelSelectView::Changechannel(CHANNEL_TYPE channel) {
  // Runs a copy, so that a callback which opens this view again and replaces on_choose_ does not
  // destroy the function being run.
  const auto choose = on_choose_;
  if (choose) choose(channel);
  Close();
}

void ChannelSelectView::LoadCallBack() {
  const Placeholder& spot = Ph("ph_channels");
  for (size_t row = 0; row < std::size(kChannels); ++row) {
    const CHANNEL_TYPE channel = kChannels[row];
    // Rows are stacked upwards from the lower edge. In a place 336 high, row 0 is centred 140
    // below spot.y (-168 + 28) and row 5 is centred 140 above it.
    auto button = spot.parent->addChild(
        XUI::CreateButton({spot.x, spot.y - spot.h / 2 + kChannelButtonGap / 2 + row * kChannelButtonGap},
                          ResPath::GetCommon("btn_small")),
        spot.zorder + 1);
    button->setTitleText(Language::Chat::ChannelShortName(channel));
    button->setTitleFontSize(20);
    button->setName(Format("btn_channel_%d", static_cast<int>(channel)));
    button->addClickEventListener([this, channel] { Changechannel(channel); });
  }
}

void ChannelSelectView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void ChannelSelectView::CloseCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

}  // namespace tavo
