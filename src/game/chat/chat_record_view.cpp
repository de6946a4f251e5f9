/*
 * Adds a voice recording panel and a cooldown text to a button that a screen owns. A press goes
 * through Start, where ChatData's channel rule can refuse it; later touch phases go straight to
 * the recorder, which shares state_ with this view and hands a clip back through OnSent. OnSent
 * passes the clip on and, for the world and camp channels, starts a cooldown that ShowBtnCd shows
 * on the button.
 */
#include "game/chat/chat_record_view.h"

#include <cmath>

#include "base/clock.h"
#include "base/format.h"
#include "base/timer_quest.h"
#include "engine/widgets/x_image.h"
#include "engine/widgets/x_layout.h"
#include "engine/widgets/x_text.h"
#include "game/common/res_path.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

constexpr Size kPanelSize = {286, 208};
// Bar widths from the bottom up; the constructor centres the bars at y 60, 84, 108 and 132.
constexpr float kBarLengths[] = {38, 51, 64, 77};

}  // namespace

// recorder_ holds a pointer to state_, so state_ must stay declared before it in the class.
ChatRecordView::ChatRecordView(std::shared_ptr<Widget> record_btn,
                               std::function<void(const std::string& clip)> send_callback, Vec2 at)
    : record_btn_(std::move(record_btn)),
      send_callback_(std::move(send_callback)),
      recorder_(
          {.state = &state_, .slide_off = ChatRecord_OffY, .send = [this](const std::string& clip) { OnSent(clip); }}) {
  view_ = XUI::CreateLayout(at, kPanelSize);
  view_->setName("chat_record_panel");
  view_->addChild(XUI::CreateImageViewScale9({kPanelSize.width / 2, kPanelSize.height / 2}, kPanelSize,
                                             ResPath::GetChat("chat_record_bg")));
  std::vector<std::shared_ptr<XImage>> bars;
  for (size_t bar = 0; bar < std::size(kBarLengths); ++bar) {
    bars.push_back(view_->addChild(XUI::CreateImageViewScale9(
        {kPanelSize.width / 2, 60.0f + bar * 24}, {kBarLengths[bar], 12}, ResPath::GetChat("chat_record_bg2"))));
  }
  auto seconds = view_->addChild(XUI::CreateText({kPanelSize.width / 2, kPanelSize.height - 26}, {100, 30},
                                                 TextHAlignment::Center, "", 22, COLOR3B::RED));
  recorder_.SetStateView(view_, std::move(bars), seconds);
  // Without a button the panel gets no parent and there is no countdown text, hence the null
  // checks in the other methods.
  if (!record_btn_) return;
  if (const auto parent = record_btn_->getParent()) parent->addChild(view_, 100);
  const Size button = record_btn_->getContentSize();
  cd_text_ =
      record_btn_->addChild(XUI::CreateText({button.width / 2, button.height / 2}, button, TextHAlignment::Center, "",
                                            22, COLOR3B::WHITE, TextVAlignment::Center));
  record_btn_->setTouchEnabled(true);
  record_btn_->addTouchEventListener([this](Widget& sender, XuiTouchEventType phase, const Touch& touch) {
    if (phase == TouchPhase::Began) return Start();
    // The touch's y is given in the button's own space, the one its height is measured in.
    recorder_.OnTouch(phase, sender.convertToNodeSpace(touch.getLocation()).y, sender.getContentSize().height);
  });
}

ChatRecordView::~ChatRecordView() {
  if (view_) view_->removeFromParent();
  if (cd_text_) cd_text_->removeFromParent();
}

void ChatRecordView::SetChannel(CHANNEL_TYPE channel) {
  channel_ = channel;
  ShowBtnCd();
}

void ChatRecordView::OpenView() {
  if (view_) view_->setVisible(true);
}

void ChatRecordView::CloseView() {
  if (view_) view_->setVisible(false);
}

void ChatRecordView::Start() {
  // Before a channel is set only the chat level is asked for.
  if (!ChatData::ExamineChannelRule(channel_.value_or(static_cast<CHANNEL_TYPE>(-1)))) return;
  recorder_.Start();
}

void ChatRecordView::Finish(bool send) { recorder_.Finish(send); }

void ChatRecordView::OnSent(const std::string& clip) {
  if (!send_callback_) return;
  send_callback_(clip);
  if (channel_ && (*channel_ == CHANNEL_TYPE::WORLD || *channel_ == CHANNEL_TYPE::CAMP) && ChatData::Find()) {
    ChatData::Instance().SetChannelCdEndTime(*channel_);
    ShowBtnCd();
  }
}

int ChatRecordView::GetCdTime() const { return ChatCooldown::SecondsLeft(channel_); }

void ChatRecordView::ShowBtnCd() {
  // With 5 seconds left the button shows "(5)" and takes no touch; at 0 the text empties and
  // touches work again.
  cooldown_.Start(channel_, [this](int left) {
    if (record_btn_) record_btn_->setTouchEnabled(left <= 0);
    if (cd_text_) cd_text_->setString(left <= 0 ? std::string() : Format("(%d)", left));
  });
}

}  // namespace tavo
