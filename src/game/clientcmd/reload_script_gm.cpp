// The desktop tool's GM line: a line of its own over all views, fed by the tool's key event.
#include "base/log.h"
#include "base/text.h"
#include "core/render_unit.h"
#include "engine/action.h"
#include "engine/input.h"
#include "engine/key_code.h"
#include "engine/widgets/x_layout.h"
#include "engine/widgets/x_rich_text.h"
#include "engine/widgets/x_text.h"
#include "game/clientcmd/reload_script_manager.h"
#include "game/common/color.h"
#include "game/common/common_consts.h"
#include "game/role/role_data.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

constexpr int kGmFontSize = 30;

}  // namespace

// The view is built on first use, so gm_text_ is null until StartGm has run once; that counts as
// hidden.
bool ReloadScriptManager::IsGmShown() const { return gm_text_ && gm_text_->isVisible(); }

// Builds the view once. gm_rich_ is a child of gm_text_, so hiding or removing the layout takes
// the text with it.
void ReloadScriptManager::BuildGmView() {
  gm_text_ = XUI::CreateLayout({}, {450, 35});
  gm_text_->setAnchorPoint(XUI::LEFT_BOTTOM);
  gm_text_->setPosition({3, 206});
  gm_text_->setBackGroundColor(COLOR3B::BLACK);
  gm_text_->setBackGroundColorOpacity(120);
  gm_text_->setName("gm_text");
  gm_rich_ = XUI::CreateRichText({}, {500, 35});
  gm_rich_->setAnchorPoint(XUI::LEFT_BOTTOM);
  gm_rich_->setPosition({5, 0});
  gm_rich_->setName("gm_rich");
  XUI::RichTextSetLeft(gm_rich_);
  gm_text_->addChild(gm_rich_);
  HandleRenderUnit().AddUi(gm_text_, COMMON_CONSTS::ZORDER_ERROR);
}

// Opens with an empty line each time and reuses a view that was built earlier.
void ReloadScriptManager::StartGm() {
  gm_line_.Clear();
  if (!gm_text_) BuildGmView();
  gm_text_->setVisible(true);
  gm_line_.Start();
  FlushGmView();
}

// Redraws the whole line as text before the pointer, cursor, text after it. With "additem" and the
// pointer at 3 the parts are "add", the bar and "item".
void ReloadScriptManager::FlushGmView() {
  if (!gm_rich_) return;
  gm_rich_->removeAllElements();
  gm_line_.SetPointerPos(gm_line_.GetPointerPos());
  const std::string& text = gm_line_.GetText();
  const size_t at = gm_line_.GetPointerPos();
  XUI::RichTextAddText(gm_rich_, text.substr(0, at), kGmFontSize, COLOR3B::GREEN);
  auto cursor = Node::create();
  // The node that goes into the rich text is only 2 wide, while the bar hangs in it as a child, so
  // the cursor takes up little room between the two halves.
  cursor->setContentSize({2, 25});
  auto bar =
      XUI::CreateText({1, 12}, {20, 40}, TextHAlignment::Center, "|", 42, COLOR3B::GREEN, TextVAlignment::Center);
  // Fading in for 0.3 and out for 0.7 makes a blink of one second.
  bar->runAction(RepeatForever(Sequence(FadeIn(0.3), FadeOut(0.7))));
  cursor->addChild(bar);
  XUI::RichTextAddElement(gm_rich_, cursor);
  // The pointer may equal the length, which gives an empty tail; a larger value would make substr
  // throw.
  XUI::RichTextAddText(gm_rich_, text.substr(at), kGmFontSize, COLOR3B::GREEN);
}

// Edits the line on key presses only. The key that completes "gm" opens the line on its release,
// so it does not end up in the text.
void ReloadScriptManager::DoGmKey(KeyCode key, KeyPhase phase) {
  if (!IsGmShown() || phase != KeyPhase::Pressed) return;
  using enum KeyCode;
  if (key >= A && key <= Z) {
    // Letter keys carry the codes of capitals and are typed in lower case: G is 71, 71 - 65 + 97 =
    // 103, which is 'g'.
    gm_line_.AddString(std::string(1, static_cast<char>(static_cast<int>(key) - 'A' + 'a')));
  } else if (key >= Digit0 && key <= Digit9) {
    gm_line_.AddString(std::string(1, static_cast<char>(key)));
  } else if (key == static_cast<KeyCode>('-') || key == KeypadMinus) {
    gm_line_.AddString("-");
  } else if (key == Backspace) {
    gm_line_.DeleteOneChar();
  } else if (key == Space) {
    gm_line_.AddString(" ");
  } else if (key == Back) {
    // Closes without sending, and the text does not enter the history.
    gm_text_->setVisible(false);
    gm_line_.Clear();
  } else if (key == Left) {
    gm_line_.MoveLeft();
  } else if (key == Right) {
    gm_line_.MoveRight();
  } else if (key == Up) {
    gm_line_.HistoryUp();
  } else if (key == Down) {
    gm_line_.HistoryDown();
  } else if (key == KeypadEnter) {
    const std::string text = gm_line_.GetText();
    const int prof = RoleData::Find() ? static_cast<int>(RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_PROF)) : 0;
    // One typed line may expand to several commands, each sent on its own. The history keeps the
    // text as typed, not the expanded commands.
    for (const std::string& line : GmLine::ParseClientGmCmmond(text, prof)) SendGm(line);
    gm_line_.Remember(text);
    gm_text_->setVisible(false);
    gm_line_.Clear();
  }
  FlushGmView();
}

std::string ReloadScriptManager::GetSysClipContent() { return Input::getInstance().getClipboardText(); }

void ReloadScriptManager::PasteClipboard() {
  // The pair \r\n is replaced first so that it becomes one space; "a\r\nb" would otherwise turn
  // into "a", two spaces and "b".
  std::string text = ReplaceAll(ReplaceAll(GetSysClipContent(), "\r\n", " "), "\n", " ");
  text = ReplaceAll(text, "\r", " ");
  if (!IsGmShown()) return;
  // Removes the "v" that the press of V has already typed through DoGmKey. The paste itself runs
  // later, when a key is released.
  gm_line_.DeleteOneChar();
  gm_line_.AddString(text);
  FlushGmView();
}

}  // namespace tavo
