/*
 * Draws the confirmation dialogs from texts, colours and flags kept in members, so they can be set
 * before the layout is built. The text setters store a value and go through Redraw, which leads to
 * Draw and, in Alert, on to DrawTexts, where the given texts are parsed, measured and stacked.
 * Alert remembers a ticked box when OK is clicked, and later Open calls consult that before
 * showing anything. AlertRecharge follows the same store-then-draw path with HTML-styled texts,
 * but does no stacking.
 */
#include "gameui/view/alert.h"

#include "base/text.h"
#include "base/timer_quest.h"
#include "game/common/common_consts.h"
#include "game/common/common_strings.h"
#include "gameui/tools/html_text_util.h"
#include "gameui/tools/rich_text_util.h"

namespace tavo {
namespace {

constexpr int kAlertLayout = 2;
constexpr int kRechargeLayout = 1;
constexpr int kTextSize = 24;
constexpr int kSmallTextSize = 18;
// Used twice: between the lines inside one text and between the stacked texts.
constexpr float kLineGap = 6;

// Stands the texts one below the other in the middle of the area, smaller if that is the only way they fit.
void Stack(const std::vector<std::shared_ptr<XRichText>>& texts, const Placeholder& area) {
  // Starting at minus one gap leaves n texts with n - 1 gaps: heights 30 and 50 give -6 + 36 + 56
  // = 86. In an area 43 high the scale is then 0.5, and the first top lies 21.5 above the centre.
  float height = -kLineGap;
  for (const auto& rich : texts) height += rich->getInnerContainerSize().height + kLineGap;
  const float scale = height > area.h ? area.h / height : 1;
  float top = area.y + height * scale / 2;
  for (const auto& rich : texts) {
    rich->setScale(scale);
    // The left edge moves in with the scale, so a text as wide as the area stays centred: at width
    // 400 and scale 0.5 it starts 100 left of area.x.
    rich->setPosition(area.x - area.w * scale / 2, top);
    top -= (rich->getInnerContainerSize().height + kLineGap) * scale;
  }
}

}  // namespace

Alert::Alert(int layout)
    : ConfirmDialog(layout, COMMON_CONSTS::ALERT_TIPS),
      title_str_(Language::Common::WXTS),
      rich2_color_(COLOR3B::OLIVE),
      checkbox_tip_text_(Language::Common::DontTip) {}

Alert::Alert(std::string content, DialogAction ok, DialogAction cancel, std::function<void()> close, bool has_checkbox)
    : Alert(kAlertLayout) {
  content_.text = std::move(content);
  has_checkbox_ = has_checkbox;
  SetOkFunc(std::move(ok));
  SetCancelFunc(std::move(cancel));
  SetCloseFunc(std::move(close));
}

void Alert::Open(std::optional<int> index) {
  // Both conditions are needed to skip, so hiding the box makes the dialog ask again even while a
  // tick is remembered. A skipped call does not reach OpenCallBack, and no close timer starts.
  if (!record_not_tip_ || !has_checkbox_) return ConfirmDialog::Open(index);
  if (auto_do_func_) ok_func_(is_nolonger_tips_);
}

void Alert::OnClickOK() {
  // Stored before the base call, because the OK action run there may destroy this dialog, or call
  // ClearCheckHook, whose reset has to last. Without an OK action nothing is recorded.
  if (ok_func_) record_not_tip_ = is_nolonger_tips_;
  ConfirmDialog::OnClickOK();
}

void Alert::OpenCallBack() {
  ConfirmDialog::OpenCallBack();
  RestartCloseTimer();
}

void Alert::LoadCallBack() {
  ConfirmDialog::LoadCallBack();
  Get<Widget>("btn_nohint_checkbox")->addClickEventListener([this] { SetCheckBoxDefaultSelect(!is_nolonger_tips_); });
}

void Alert::Draw() {
  ConfirmDialog::Draw();
  // Looked up first because a layout may have no title.
  if (FindNode("lbl_title")) SetText("lbl_title", title_str_);
  SetShown("btn_close_window", has_close_button_);
  SetShown("layout_nolonger_tips", has_checkbox_);
  SetText("label_no_longer", checkbox_tip_text_);
  SetShown("img_nohint_hook", is_nolonger_tips_);
  DrawTexts();
}

void Alert::DrawTexts() {
  std::vector<std::shared_ptr<XRichText>> shown;
  const auto draw = [&](std::string_view name, const Paragraph& paragraph, int size = kTextSize,
                        Color3B color = COLOR3B::OLIVE) {
    const auto rich = FindNode<XRichText>(name);
    if (!rich) return;
    rich->setHorizontalAlignment(paragraph.align);
    rich->setVerticalSpace(kLineGap);
    // Empty texts are parsed too, which clears what an earlier draw left in the node; they are
    // only kept out of the stack, where they would add a gap. Parsing has to precede Stack, which
    // measures the result.
    RichTextUtil::ParseRichText(rich, paragraph.text, size, color);
    if (!paragraph.text.empty()) shown.push_back(rich);
  };
  auto lines = Split(shows_two_lines_ ? two_lines_.text : "", "#");
  // Makes both indexes below valid: a text without "#" gets an empty second line, and parts after
  // the second are dropped.
  lines.resize(2);

  draw("rich_dialog", content_);
  draw("rich_text1", {lines[0], two_lines_.align});
  draw("rich_text2", {lines[1], two_lines_.align});
  draw("rich_dialog2", second_, kTextSize, rich2_color_);
  draw("rich_dialog3", third_);
  draw("rich_dialog6", small_, kSmallTextSize);
  Stack(shown, Ph(has_checkbox_ ? "ph_text_over_box" : "ph_text"));
}

void Alert::KeepParagraph(Paragraph& kept, std::string text, std::optional<RichHAlignment> align) {
  if (text.empty()) return;
  // Without a new alignment the paragraph keeps its former one.
  kept = {std::move(text), align.value_or(kept.align)};
  Redraw();
}

void Alert::SetLableString(std::string text) {
  // Hides the two-line block even when the text is empty and the main text therefore stays. The
  // block's own text is kept.
  shows_two_lines_ = false;
  Keep(content_.text, std::move(text));
}

void Alert::SetLableString2(std::string text, std::optional<RichHAlignment> align, std::optional<Color3B> color) {
  rich2_color_ = color.value_or(rich2_color_);
  KeepParagraph(second_, std::move(text), align);
}

void Alert::SetLableString4(std::string text, std::optional<RichHAlignment> align) {
  KeepParagraph(third_, std::move(text), align);
}

void Alert::SetLableString5(std::string text, std::optional<RichHAlignment> align) {
  // Set before KeepParagraph, which redraws at once. An empty text neither shows nor hides the
  // block.
  shows_two_lines_ |= !text.empty();
  KeepParagraph(two_lines_, std::move(text), align);
}

void Alert::SetLableString6(std::string text, std::optional<RichHAlignment> align) {
  KeepParagraph(small_, std::move(text), align);
}

void Alert::SetShowCheckBox(bool shown) {
  has_checkbox_ = shown;
  Redraw();
}

void Alert::SetCheckBoxDefaultSelect(bool ticked) {
  is_nolonger_tips_ = ticked;
  Redraw();
}

void Alert::NoCloseButton() {
  has_close_button_ = false;
  Redraw();
}

void Alert::SetAutoCloseTime(double seconds) {
  auto_close_time_ = seconds;
  if (IsOpen()) RestartCloseTimer();
}

void Alert::RestartCloseTimer() {
  // Cancelling first leaves at most one timer running, and a time of 0 or less leaves none.
  close_timer_.Cancel();
  if (auto_close_time_ <= 0) return;
  // The timer calls Close directly, so close_before_func_ is not consulted, and close_func_ still
  // runs unless a button was pressed in this showing.
  close_timer_ = OwnWhileOpen(GlobalTimerQuest().AddDelayTimer([this] { Close(); }, auto_close_time_));
}

// --- AlertRecharge

AlertRecharge::AlertRecharge(std::string content, DialogAction ok, DialogAction cancel, std::function<void()> close,
                             std::string content2, std::string content3)
    : ConfirmDialog(kRechargeLayout, COMMON_CONSTS::PANEL_MAX_ZORDER),
      content_str_(std::move(content)),
      content_str2_(std::move(content2)),
      content_str3_(std::move(content3)) {
  background_opacity_ = 180;
  not_action_ = true;
  // Replaces the base's false. Texts set while the layout is still loading are only stored, and
  // the first Draw shows them.
  is_async_load_ = true;
  SetOkFunc(std::move(ok));
  SetCancelFunc(std::move(cancel));
  SetCloseFunc(std::move(close));
}

void AlertRecharge::SetLableString3(std::string text) {
  // Bypasses Keep, which would ignore an empty text.
  content_str3_ = std::move(text);
  Redraw();
}

void AlertRecharge::Draw() {
  ConfirmDialog::Draw();
  const auto draw = [this](std::string_view name, const std::string& text, int size) {
    HtmlTextUtil::SetString(Get<XRichText>(name), HtmlTool::GetHtml(text, COLOR3B::WHITE, size));
  };
  Get<XRichText>("rich_double")->setIgnoreSize(true);
  draw("rich_dialog", content_str_, 26);
  draw("rich_dialog2", content_str2_, 26);
  draw("rich_double", content_str3_, 22);
}

}  // namespace tavo
