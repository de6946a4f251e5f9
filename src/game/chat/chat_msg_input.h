// The input box at the foot of every chat pane: an edit field with its send button, the send channel's cooldown,
// developer commands ("/gm", "/cmd"), and where its host asks for one, a record button for voice messages.
//
//   ChatMsgInput input(560, 60, [] {});
//   input.CreateSendBtn();
//   input.CreateInputEdit();
//   input.CreateRecordState();
//   input.SetChannel(CHANNEL_TYPE::WORLD);
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/chat/chat_cooldown.h"
#include "game/chat/chat_data.h"
#include "game/chat/voice_recorder.h"
#include "gameui/widgets/base_render.h"
#include "manager/audio_manager.h"

namespace tavo {

class XButton;
class XEditBox;
class XImage;
class XText;

class ChatMsgInput : public BaseRender {
 public:
  // The slide away from the record button's middle that cancels a recording.
  static constexpr float kSlideOff = 100;

  ChatMsgInput(float width, float height, std::function<void()> send_callback);
  ~ChatMsgInput() override;

  // Every input box shares one: only one of them records or uploads at a time.
  static RecordState record_state;

  // The parts that the host wants, in this order. Positions default to the box's own layout.
  void CreateSendBtn(std::optional<Vec2> at = {});
  void CreateInputEdit(std::optional<Rect> box = {});
  void CreateRecordBtn(std::optional<Rect> box = {});
  void CreateRecordState(Vec2 at = {0, 150}, Size size = {260, 208}, bool backdrop = false);

  XEditBox* GetInputEdit() const { return edit_input_.get(); }
  bool IsInputText() const { return input_mode_is_text_; }
  bool IsPrivate() const { return curr_send_channel_ == CHANNEL_TYPE::PRIVATE; }
  std::optional<CHANNEL_TYPE> GetChannel() const { return curr_send_channel_; }

  void SetChannel(CHANNEL_TYPE channel);
  void SetPrivateRoleName(std::string name);
  // Text mode shows the edit field, voice mode the record button.
  void SetIsInputText(bool text);
  void CleanInput();

  void SendTextMsg();
  void SendSoundMsg(const std::string& clip_name);

  // --- The cooldown of the send channel.

  void SetCdTime();
  void ShowBtnCd();
  // Whole seconds left; 0 for a channel without a record.
  int GetCdTime() const;

  // --- Recording.

  void Start();
  void Finish(bool send);
  void OnBtnTouch(TouchPhase phase, Vec2 screen_point);
  bool IsStateViewOpen() const;

 private:
  void SetInputTextPlaceHolder();
  void UpdateBtnCd(int left);

  float width_ = 0;
  float height_ = 0;
  std::function<void()> send_callback_;
  bool input_mode_is_text_ = true;
  std::optional<CHANNEL_TYPE> curr_send_channel_;
  uint32_t private_role_id_ = 0;
  std::string private_role_name_;

  std::shared_ptr<XLayout> edit_view_;
  std::shared_ptr<XEditBox> edit_input_;
  std::shared_ptr<XButton> btn_send_;
  std::shared_ptr<XLayout> record_btn_view_;
  std::shared_ptr<XText> text_record_cd_;
  float record_btn_h_ = 40;

  ChatCooldown cooldown_;
  VoiceRecorder recorder_;
};

}  // namespace tavo
