// The modal dialog that asks for a confirmation. Each feature keeps its own, or borrows TipCtrl::OpenAlert's.
//
//   alert_ = std::make_unique<Alert>(Language::Lantern::AskReset, [slot] { LanternCtrl::SendResetReq(slot); });
//   alert_->Open();
#pragma once

#include "gameui/view/confirm_dialog.h"

namespace tavo {

class Alert : public ConfirmDialog {
 public:
  explicit Alert(std::string content = {}, DialogAction ok = {}, DialogAction cancel = {},
                 std::function<void()> close = {}, bool has_checkbox = false);

  // Once the player has confirmed with the box ticked, this runs the OK action instead.
  void Open(std::optional<int> index = {}) override;
  void OnClickOK() override;

  void SetTitleString(std::string text) { Keep(title_str_, std::move(text)); }

  // The texts are markup. Those that are given stand one below the other: main, two-line, second, third, small.
  // The main text hides the two-line block.
  void SetLableString(std::string text);
  const std::string& GetLableString() const { return content_.text; }
  void SetLableString2(std::string text, std::optional<RichHAlignment> align = {}, std::optional<Color3B> color = {});
  // The third text.
  void SetLableString4(std::string text, std::optional<RichHAlignment> align = {});
  // The two-line block: "first#second".
  void SetLableString5(std::string text, std::optional<RichHAlignment> align = {});
  // The small text.
  void SetLableString6(std::string text, std::optional<RichHAlignment> align = {});

  // The box against further asking.
  void SetShowCheckBox(bool shown);
  void SetCheckBoxText(std::string text) { Keep(checkbox_tip_text_, std::move(text)); }
  void SetCheckBoxDefaultSelect(bool ticked);
  // Whether an Open that is skipped runs the OK action.
  void SetAutoDoFunc(bool runs) { auto_do_func_ = runs; }
  // Asks again from now on.
  void ClearCheckHook() { record_not_tip_ = false; }

  // For a question that must be answered.
  void NoCloseButton();
  // Counted from now and from every later opening; 0 for never.
  void SetAutoCloseTime(double seconds);

 protected:
  // With another record of dialog_ui_cfg, which may leave out the title and all texts but the main one.
  explicit Alert(int layout);

  void OpenCallBack() override;
  void LoadCallBack() override;
  void Draw() override;

 private:
  struct Paragraph {
    std::string text;
    RichHAlignment align = RichHAlignment::HA_CENTER;
  };

  void KeepParagraph(Paragraph& kept, std::string text, std::optional<RichHAlignment> align);
  void DrawTexts();
  void RestartCloseTimer();

  std::string title_str_;
  Paragraph content_, second_, third_, two_lines_, small_;
  Color3B rich2_color_;
  bool shows_two_lines_ = false;
  std::string checkbox_tip_text_;
  bool has_checkbox_ = false;
  bool record_not_tip_ = false;
  bool auto_do_func_ = true;
  bool has_close_button_ = true;
  double auto_close_time_ = 0;
  HandleRef close_timer_;
};

// OK and cancel under three plain or HTML-styled texts.
class AlertRecharge : public ConfirmDialog {
 public:
  explicit AlertRecharge(std::string content = {}, DialogAction ok = {}, DialogAction cancel = {},
                         std::function<void()> close = {}, std::string content2 = {}, std::string content3 = {});

  void SetLableString(std::string text) { Keep(content_str_, std::move(text)); }
  void SetLableString2(std::string text) { Keep(content_str2_, std::move(text)); }
  // This one can be emptied.
  void SetLableString3(std::string text);

 private:
  void Draw() override;

  std::string content_str_, content_str2_, content_str3_;
};

}  // namespace tavo
