// The two views of the cutscene player: the dialog, which shows one line of a story between letterbox bars and moves
// the story on when tapped anywhere, and the skip layer, which a large story lays over the world to keep taps from it
// and to carry the skip button.
#pragma once

#include <functional>
#include <string>

#include "base/singleton.h"
#include "game/common/xui_base_view.h"

namespace tavo {

class StoryDialog : public XuiBaseView, public Singleton<StoryDialog> {
 public:
  StoryDialog();

  // Right after Open. A new speaker moves the head to the other side.
  void DoDialog(const std::string& head_id, const std::string& line, std::function<void()> on_tap,
                std::function<void()> on_skip);
  // Every "main_role_name" becomes the role's name.
  static std::string ParseDialogContent(const std::string& text);
  void ClickHandler();

  bool IsHeadPicRight() const { return head_pic_right_; }
  const std::string& GetContent() const { return content_; }

 private:
  struct Ui;

  void LoadCallBack() override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;
  void OnFlush(const FlushParams& params) override;

  std::string actor_id_;
  std::string old_actor_id_;
  std::string content_;
  bool head_pic_right_ = true;
  std::function<void()> dialog_end_callback_;
  std::function<void()> skip_call_back_;
  Built<Ui> ui_{this};
};

class StoryModal : public XuiBaseView, public Singleton<StoryModal> {
 public:
  StoryModal();

  void SetSkipCallback(std::function<void()> callback) { skip_call_back_ = std::move(callback); }
  void SkipHandler();
  void SetDialogSkipVisible(bool visible);
  // From the next time the layer shows.
  void SetSkipBtnVisible(bool visible) { is_visible_ = visible; }
  bool HasSkipButton() const { return skip_btn_ != nullptr; }

 private:
  void LoadCallBack() override;
  void ShowIndexCallBack(int index) override;
  void CloseCallBack() override;

  bool is_visible_ = true;
  std::function<void()> skip_call_back_;
  NodePtr skip_btn_;
};

}  // namespace tavo
