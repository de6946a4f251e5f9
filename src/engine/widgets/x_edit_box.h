// A single line of text that the player types, directly or through an input method.
#pragma once

#include "engine/input.h"
#include "engine/text/text_layout.h"
#include "engine/widgets/widget.h"
#include "engine/widgets/widget_picture.h"

namespace tavo {

// The numbers are those of the `ifg` field of layout records. Capitals are a hint for on-screen keyboards:
// what is typed is kept as it is.
enum class EditBoxInputFlag { Password = 0, InitialCapsAllCharacters = 1 };

// Editing closes with Ended. Return follows it when the Enter key closed it.
enum class EditBoxEvent { Began, Changed, Ended, Return };

// A click starts editing; Enter, Escape or a touch elsewhere ends it.
class XEditBox : public Widget, private TextInputTarget {
 public:
  using EditListener = std::function<void(XEditBox& box, EditBoxEvent event)>;

  static std::shared_ptr<XEditBox> create(Size size, const std::string& background, Rect cap_insets = {});
  XEditBox(Size size, const std::string& background, Rect cap_insets);

  std::string_view getDescription() const override { return "XEditBox"; }
  // A password shows as dots here too, and an empty box as its placeholder.
  std::string getShownText() const override;

  void addEditEventListener(EditListener listener) { on_edit_ = std::move(listener); }

  // Calls no listener.
  void setText(std::string_view text);
  std::string getText() const;
  void setPlaceHolder(std::string text);
  void setFontSize(int size);
  void setFontColor(Color3B color);
  void setPlaceholderFontColor(Color3B color);
  void setInputFlag(EditBoxInputFlag flag);
  // The most characters that can be typed or pasted in.
  void setMaxLength(int characters);

  void beginEditing();
  void endEditing();
  bool isEditing() const { return editing_; }

 protected:
  void draw(Renderer& renderer) override;
  void doLayout() override;
  void update(float dt) override { blink_time_ += dt; }
  void onTouch(TouchPhase phase, Touch& touch) override;
  void onClicked() override { beginEditing(); }
  void onContentSizeChanged() override { requestLayout(); }
  void onEnabledChanged() override { endEditing(); }

 private:
  void onTextInput(std::string_view text) override;
  void onTextComposition(std::string_view text) override;
  void onEditKey(KeyCode key, KeyModifiers modifiers) override;
  void onTextInputEnded() override;

  void onShortcut(KeyCode key);
  size_t selectionBegin() const { return std::min(caret_, selection_anchor_); }
  size_t selectionEnd() const { return std::max(caret_, selection_anchor_); }
  void moveCaret(size_t position, bool selecting);
  void replaceSelection(std::u32string_view replacement);
  void eraseTowards(size_t position);
  std::u32string masked(std::u32string_view text) const;
  float widthOf(std::u32string_view text) const;
  float offsetOf(size_t position) const;
  float caretOffset() const;
  size_t positionAt(Vec2 screen_point) const;
  Rect textArea() const;

  WidgetPicture background_;
  Rect cap_insets_;
  EditListener on_edit_;
  std::u32string text_;
  std::u32string composition_;
  std::string placeholder_;
  TextStyle style_;
  Color3B placeholder_color_ = {140, 132, 120};
  TextLayout layout_;
  size_t max_length_ = 1024;
  size_t caret_ = 0;
  size_t selection_anchor_ = 0;
  float scroll_ = 0;
  float blink_time_ = 0;
  bool password_ = false;
  bool editing_ = false;
};

}  // namespace tavo
