/*
 * Edits one line of text held as code points, so that caret and selection are plain indices into
 * it. Input delivers typed text, compositions and keys while editing is on, and typing, pasting
 * and erasing all go through replaceSelection. The caret and the selection anchor bound the
 * selection, which is empty when they are equal. Changes to text or style request a layout, which
 * rebuilds the shown text and the scroll that drawing then uses.
 */
#include "engine/widgets/x_edit_box.h"

#include "base/utf8.h"
#include "engine/text/glyph_cache.h"

namespace tavo {
namespace {

constexpr float kPadding = 8;
constexpr float kCaretWidth = 2;
constexpr float kBlinkSeconds = 0.5f;
constexpr Color4B kSelectionColor = {90, 130, 200, 150};
constexpr char32_t kMask = U'●';

std::u32string singleLine(std::string_view text) {
  std::u32string line = Utf8::Decode(text);
  // Drops control characters, line breaks and tabs among them: "a\nb" becomes "ab".
  std::erase_if(line, [](char32_t code) { return code < U' ' || code == 0x7F; });
  return line;
}

}  // namespace

std::shared_ptr<XEditBox> XEditBox::create(Size size, const std::string& background, Rect cap_insets) {
  return std::make_shared<XEditBox>(size, background, cap_insets);
}

XEditBox::XEditBox(Size size, const std::string& background, Rect cap_insets)
    : background_(background), cap_insets_(cap_insets) {
  setContentSize(size);
  setTouchEnabled(true);
}

std::string XEditBox::getShownText() const {
  std::u32string shown = text_;
  // The unfinished composition is shown at the caret but stays out of text_, so getText does not
  // return it.
  shown.insert(caret_, composition_);
  return shown.empty() ? placeholder_ : Utf8::Encode(masked(shown));
}

void XEditBox::setText(std::string_view text) {
  text_ = singleLine(text);
  composition_.clear();
  // The old caret and anchor could lie past the end of the new text. The maximum length is not
  // applied here.
  moveCaret(text_.size(), false);
}

std::string XEditBox::getText() const { return Utf8::Encode(text_); }

void XEditBox::setPlaceHolder(std::string text) {
  placeholder_ = std::move(text);
  requestLayout();
}

void XEditBox::setFontSize(int size) {
  style_.size = size;
  requestLayout();
}

void XEditBox::setFontColor(Color3B color) {
  style_.color = WithAlpha(color);
  requestLayout();
}

void XEditBox::setPlaceholderFontColor(Color3B color) {
  placeholder_color_ = color;
  requestLayout();
}

void XEditBox::setInputFlag(EditBoxInputFlag flag) {
  password_ = flag == EditBoxInputFlag::Password;
  requestLayout();
}

void XEditBox::setMaxLength(int characters) { max_length_ = static_cast<size_t>(std::max(0, characters)); }

void XEditBox::beginEditing() {
  if (editing_ || !isEnabled()) return;
  Input::getInstance().beginTextInput(*this, *this);
  editing_ = true;
  setUpdateEnabled(true);
  moveCaret(text_.size(), false);
  notify(on_edit_, *this, EditBoxEvent::Began);
}

void XEditBox::endEditing() {
  if (!editing_) return;
  // This asks Input to stop; the editing state itself is cleared in onTextInputEnded.
  Input::getInstance().endTextInput();
}

void XEditBox::onTextInputEnded() {
  if (!editing_) return;
  editing_ = false;
  composition_.clear();
  setUpdateEnabled(false);
  moveCaret(text_.size(), false);
  if (isInScene()) notify(on_edit_, *this, EditBoxEvent::Ended);
}

void XEditBox::onTouch(TouchPhase phase, Touch& touch) {
  if (!editing_ || !composition_.empty()) return;
  if (phase == TouchPhase::Began || phase == TouchPhase::Moved) {
    // The first touch sets caret and anchor together; moving on leaves the anchor behind and so
    // selects.
    moveCaret(positionAt(touch.getLocation()), phase == TouchPhase::Moved);
  }
}

void XEditBox::onTextInput(std::string_view text) {
  composition_.clear();
  replaceSelection(singleLine(text));
}

void XEditBox::onTextComposition(std::string_view text) {
  composition_ = singleLine(text);
  requestLayout();
}

void XEditBox::onEditKey(KeyCode key, KeyModifiers modifiers) {
  // The keys belong to the input method until it has finished.
  if (!composition_.empty()) return;
  if (modifiers.ctrl) return onShortcut(key);
  // Both neighbours stop at the ends of the text; the test for 0 keeps the unsigned index from
  // wrapping.
  const size_t before = caret_ > 0 ? caret_ - 1 : 0;
  const size_t after = std::min(caret_ + 1, text_.size());
  switch (key) {
    case KeyCode::Left: return moveCaret(before, modifiers.shift);
    case KeyCode::Right: return moveCaret(after, modifiers.shift);
    case KeyCode::Home: return moveCaret(0, modifiers.shift);
    case KeyCode::End: return moveCaret(text_.size(), modifiers.shift);
    case KeyCode::Backspace: return eraseTowards(before);
    case KeyCode::Delete: return eraseTowards(after);
    case KeyCode::Back: return endEditing();
    case KeyCode::KeypadEnter:
    case KeyCode::Enter:
      endEditing();
      // The Ended listener has run by now and may have taken the box out of the scene.
      if (isInScene()) notify(on_edit_, *this, EditBoxEvent::Return);
      return;
    default: return;
  }
}

void XEditBox::onShortcut(KeyCode key) {
  Input& input = Input::getInstance();
  if (key == KeyCode::A) {
    moveCaret(0, false);
    // The anchor stays at 0 while the caret goes to the end, which selects everything.
    moveCaret(text_.size(), true);
  } else if (key == KeyCode::V) {
    onTextInput(input.getClipboardText());
  } else if ((key == KeyCode::C || key == KeyCode::X) && !password_ && caret_ != selection_anchor_) {
    input.setClipboardText(Utf8::Encode(text_.substr(selectionBegin(), selectionEnd() - selectionBegin())));
    if (key == KeyCode::X) replaceSelection({});
  }
}

void XEditBox::moveCaret(size_t position, bool selecting) {
  caret_ = position;
  if (!selecting) selection_anchor_ = position;
  blink_time_ = 0;
  requestLayout();
}

void XEditBox::eraseTowards(size_t position) {
  // With nothing selected, the caret steps over one character to make a selection of it: Backspace
  // at 3 selects 2 to 3. At the end of its way it selects nothing, and no Changed is sent.
  if (caret_ == selection_anchor_) caret_ = position;
  replaceSelection({});
}

void XEditBox::replaceSelection(std::u32string_view replacement) {
  const size_t begin = selectionBegin();
  const size_t removed = selectionEnd() - begin;
  // Counts what is left once the selection is gone: with a maximum of 10, 8 characters and 2
  // selected, 4 fit. The inner min gives 0 instead of wrapping when setText has stored more than
  // the maximum.
  const size_t room = max_length_ - std::min(max_length_, text_.size() - removed);
  replacement = replacement.substr(0, room);
  text_.replace(begin, removed, replacement);
  moveCaret(begin + replacement.size(), false);
  // Sent last, when text and caret agree again, since the listener may read or change the box.
  if (removed > 0 || !replacement.empty()) notify(on_edit_, *this, EditBoxEvent::Changed);
}

std::u32string XEditBox::masked(std::u32string_view text) const {
  return password_ ? std::u32string(text.size(), kMask) : std::u32string(text);
}

float XEditBox::widthOf(std::u32string_view text) const {
  int width = 0;
  for (char32_t code : masked(text)) width += GlyphCache::getInstance().getAdvance(code, style_.size);
  return static_cast<float>(width);
}

float XEditBox::offsetOf(size_t position) const { return widthOf(std::u32string_view(text_).substr(0, position)); }

// The caret is drawn behind the composition, although caret_ still marks where that begins.
float XEditBox::caretOffset() const { return offsetOf(caret_) + widthOf(composition_); }

size_t XEditBox::positionAt(Vec2 screen_point) const {
  // Adding the scroll turns a place in the visible area into one along the whole text.
  float x = convertToNodeSpace(screen_point).x - textArea().x + scroll_;
  size_t position = 0;
  for (; position < text_.size(); ++position) {
    const float width = widthOf({&text_[position], 1});
    // The nearer edge of a character wins. With characters 10 wide, x = 14 passes the first,
    // leaves 4, which is under 5, and gives position 1.
    if (x < width / 2) break;
    x -= width;
  }
  return position;
}

Rect XEditBox::textArea() const {
  const Size size = getContentSize();
  return {kPadding, 0, std::max(0.f, size.width - 2 * kPadding), size.height};
}

void XEditBox::doLayout() {
  TextStyle style = style_;
  if (text_.empty() && composition_.empty()) style.color = WithAlpha(placeholder_color_);
  layout_ = TextLayout(getShownText(), style);

  // A text that is too long slides, to keep the caret in sight.
  const float room = std::max(0.f, textArea().width - kCaretWidth);
  const float caret = editing_ ? caretOffset() : 0;
  // The clamp keeps the caret between the left edge and room. With room 100 and a text 250 wide, a
  // caret at 250 moves the scroll from 0 to 150; going back to 120 leaves it at 120. The inner min
  // takes back scroll that a shortened text no longer needs. When not editing, the caret counts as
  // 0, so the start of the text shows.
  scroll_ = std::clamp(std::min(scroll_, std::max(0.f, layout_.size().width - room)), caret - room, caret);
}

void XEditBox::draw(Renderer& renderer) {
  background_.draw(renderer, getContentRect(), cap_insets_);
  const Rect area = textArea();
  const FontMetrics metrics = GlyphCache::getInstance().getMetrics(style_.size);
  const int height = metrics.ascent + metrics.descent;
  const Vec2 origin(area.x - scroll_, (area.height - static_cast<float>(height)) / 2);
  const auto fill = [&](float from, float to, int thickness, Color4B color) {
    if (to > from) renderer.fillRect({origin.x + from, origin.y, to - from, static_cast<double>(thickness)}, color);
  };
  renderer.withClip(area, [&] {
    // Painted before the text, so that the letters stay on top of it.
    fill(offsetOf(selectionBegin()), offsetOf(selectionEnd()), height, kSelectionColor);
    layout_.draw(renderer, origin);
    if (!editing_) return;
    const float caret = caretOffset();
    // A line one unit thick marks the composition; without one, both ends are equal and fill skips
    // it.
    fill(offsetOf(caret_), caret, 1, style_.color);
    // Shown for the first half of each second: at 0.7 it is off, at 1.2 on. moveCaret resets the
    // time, so the caret is visible right after a move.
    if (std::fmod(blink_time_, 2 * kBlinkSeconds) < kBlinkSeconds)
      fill(caret, caret + kCaretWidth, height, style_.color);
  });
}

}  // namespace tavo
