/*
 * Each call to DoDialog stores the speaker, the text and the callbacks, picks the side for the
 * head and flushes; OnFlush then fills the nodes that LoadCallBack built. A tap closes the dialog
 * before it runs the stored callback, which may call DoDialog again for the next line. The skip
 * layer keeps the same close-then-call order, but its button hangs on the render unit and not on
 * its own root, so it has to remove that button itself.
 */
#include "game/story/story_dialog.h"

#include "base/text.h"
#include "core/render_unit.h"
#include "engine/widgets/x_image.h"
#include "engine/widgets/x_layout.h"
#include "engine/widgets/x_rich_text.h"
#include "game/role/role_data.h"
#include "game/story/story_strings.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

constexpr int kFontSize = 24;
constexpr Color3B kTextColor{204, 191, 174};
constexpr float kBarHeight = 50;
constexpr char kFirstHead[] = "1_0_1";

std::string HeadPath(const std::string& id) { return ResPath::GetNpcPic(id); }

}  // namespace

struct StoryDialog::Ui {
  std::shared_ptr<XImage> head_pic;
  std::shared_ptr<XRichText> story_content;
};

StoryDialog::StoryDialog() {
  texture_path_list_ = {ResPath::GetStory.Atlas()};
  zorder_ = COMMON_CONSTS::ZORDER_GUIDE;
  is_async_load_ = false;
}

void StoryDialog::LoadCallBack() {
  const Size screen = HandleRenderUnit().GetSize();
  const float w = screen.width;
  const float h = screen.height;
  const auto root = GetRootNode();
  root->setContentSize(screen);
  root->setAnchorPoint(Vec2(0, 0));
  root->setPosition(Vec2(0, 0));
  root->setTouchEnabled(true);
  XUI::AddClickEventListener(root, [this] { ClickHandler(); });

  // The head starts on the right, at 5/6 of the width, to agree with the initial head_pic_right_.
  // The height of 300 is set only here, and OnFlush carries it over.
  ui_->head_pic = XUI::CreateImageView(Vec2(w * 5 / 6, 300), HeadPath(kFirstHead));
  root->addChild(ui_->head_pic, 1);
  AddName("head_pic", ui_->head_pic);

  root->addChild(
      XUI::CreateImageViewScale9(Vec2(w / 2, 125), Size(w, 160), ResPath::GetStory("dialog_bg"), Rect(170, 13, 80, 30)),
      2);

  ui_->story_content = XUI::CreateRichText(Vec2(w / 6, 50), Size(w / 2 - 100, 120));
  ui_->story_content->setAnchorPoint(Vec2(0, 0));
  ui_->story_content->setPosition(Vec2(w / 6, 50));
  root->addChild(ui_->story_content, 3);
  AddName("story_content", ui_->story_content);

  const auto goon = XUI::CreateLayout(Vec2(w * 3 / 4, 80), Size(150, 100));
  goon->setTouchEnabled(true);
  goon->addChild(XUI::CreateText(Vec2(75, 82), Size(150, 30), TextHAlignment::Center, Language::Story::ClickGoon,
                                 kFontSize, COLOR3B::GREEN));
  // The arrow sits above the bottom letterbox bar, which would hide its lower half.
  goon->addChild(XUI::CreateImageView(Vec2(75, 45), ResPath::GetStory("goon_btn")));
  root->addChild(goon, 3);
  AddName("layout_goon", goon);
  XUI::AddClickEventListener(goon, [this] { ClickHandler(); });

  // Bars are placed by their centres: with a height of 720 they sit at 25 and 695 and cover the
  // lowest and highest 50 units. Their order of 4 puts them over everything else on the root.
  for (const float y : {kBarHeight / 2, h - kBarHeight / 2}) {
    const auto bar = XUI::CreateLayout(Vec2(w / 2, y), Size(w, kBarHeight));
    bar->setBackGroundColor(Color3B{0, 0, 0});
    bar->setBackGroundColorOpacity(255);
    root->addChild(bar, 4);
  }
}

std::string StoryDialog::ParseDialogContent(const std::string& text) {
  const RoleData* role = RoleData::Find();
  // Without role data the placeholder is replaced by nothing, so it never shows as raw text.
  return ReplaceAll(text, "main_role_name", role ? role->GetRoleName() : "");
}

void StoryDialog::DoDialog(const std::string& head_id, const std::string& line, std::function<void()> on_tap,
                           std::function<void()> on_skip) {
  actor_id_ = head_id;
  content_ = ParseDialogContent(line);
  dialog_end_callback_ = std::move(on_tap);
  skip_call_back_ = std::move(on_skip);
  // The first line has no previous speaker and leaves the side alone. Starting on the right, the
  // speakers A, B, B, A appear right, left, left, right.
  if (!old_actor_id_.empty() && old_actor_id_ != actor_id_) head_pic_right_ = !head_pic_right_;
  old_actor_id_ = actor_id_;
  Flush();
}

void StoryDialog::OnFlush(const FlushParams&) {
  const float w = HandleRenderUnit().GetWidth();
  // One widget serves every line, so the elements of the previous line have to go before the new
  // ones are parsed in.
  ui_->story_content->removeAllElements();
  RichTextUtil::ParseRichText(ui_->story_content, content_, kFontSize, kTextColor);
  ui_->story_content->setVisible(true);
  ui_->head_pic->loadTexture(HeadPath(actor_id_));
  ui_->head_pic->setVisible(true);
  // Only x changes with the side: on a screen 1200 wide the head stands at 1000 or at 200.
  ui_->head_pic->setPosition(Vec2(head_pic_right_ ? w * 5 / 6 : w / 6, ui_->head_pic->getPosition().y));
}

// The callback is copied because a DoDialog call inside it assigns dialog_end_callback_, which
// would replace the function while it runs. If Close came after the callback, it would shut the
// line just opened.
void StoryDialog::ClickHandler() {
  // The callback may open the next line at once.
  const auto callback = dialog_end_callback_;
  Close();
  if (callback) callback();
}

// The nodes are null until LoadCallBack has run, hence the checks. OnFlush shows both again.
void StoryDialog::CloseCallBack() {
  if (ui_->head_pic) ui_->head_pic->setVisible(false);
  if (ui_->story_content) ui_->story_content->setVisible(false);
}

void StoryDialog::ReleaseCallBack() { head_pic_right_ = true; }

// --- The skip layer.

StoryModal::StoryModal() {
  texture_path_list_ = {ResPath::GetStory.Atlas()};
  is_async_load_ = false;
}

void StoryModal::LoadCallBack() {
  const Size screen = HandleRenderUnit().GetSize();
  const auto root = GetRootNode();
  root->setContentSize(screen);
  root->setAnchorPoint(Vec2(0, 0));
  root->setPosition(Vec2(0, 0));
  root->setTouchEnabled(true);
}

void StoryModal::ShowIndexCallBack(int) { SetDialogSkipVisible(is_visible_); }

// The button is made on the first request to show it; a request to hide a button that does not
// exist creates nothing.
void StoryModal::SetDialogSkipVisible(bool visible) {
  if (skip_btn_) return skip_btn_->setVisible(visible);
  if (!visible) return;
  const Size screen = HandleRenderUnit().GetSize();
  auto button = XUI::CreateButton(Vec2(screen.width - 122.5f, screen.height - 160), ResPath::GetStory("skip_btn"));
  HandleRenderUnit().AddUi(button, COMMON_CONSTS::ZORDER_GUIDE);
  XUI::AddClickEventListener(button, [this] { SkipHandler(); });
  AddName("skip_btn", button);
  skip_btn_ = std::move(button);
}

void StoryModal::SkipHandler() {
  const auto callback = skip_call_back_;
  Close();
  if (callback) callback();
}

void StoryModal::CloseCallBack() {
  // Closing drops the button, so the next show builds a new one if is_visible_ still allows it.
  if (skip_btn_) skip_btn_->removeFromParent();
  skip_btn_ = nullptr;
}

}  // namespace tavo
