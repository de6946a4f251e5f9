// A record panel that a screen attaches to a record button of its own: holding the button records a voice line for
// the channel set, and the panel shows the level and the seconds left. Its own recording state keeps it apart from
// the chat input boxes.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/geometry.h"
#include "base/handle.h"
#include "game/chat/chat_cooldown.h"
#include "game/chat/chat_data.h"
#include "game/chat/voice_recorder.h"

namespace tavo {

class Widget;
class XLayout;
class XText;

class ChatRecordView {
 public:
  static constexpr float ChatRecord_OffY = 150;

  // The panel stands at `at` in the button's parent.
  ChatRecordView(std::shared_ptr<Widget> record_btn, std::function<void(const std::string& clip)> send_callback,
                 Vec2 at);
  ~ChatRecordView();
  ChatRecordView(const ChatRecordView&) = delete;

  const std::shared_ptr<XLayout>& GetView() const { return view_; }
  void SetChannel(CHANNEL_TYPE channel);
  void OpenView();
  void CloseView();
  void Start();
  void Finish(bool send);
  RecordState GetState() const { return state_; }
  // Whole seconds of the channel's cooldown left.
  int GetCdTime() const;

 private:
  void OnSent(const std::string& clip);
  void ShowBtnCd();

  std::shared_ptr<Widget> record_btn_;
  std::function<void(const std::string&)> send_callback_;
  std::optional<CHANNEL_TYPE> channel_;
  RecordState state_ = RecordState::Free;
  std::shared_ptr<XLayout> view_;
  std::shared_ptr<XText> cd_text_;
  ChatCooldown cooldown_;
  VoiceRecorder recorder_;
};

}  // namespace tavo
