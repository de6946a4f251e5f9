/*
 * Assembles a feature's button from pieces that come into being when first set and are reused
 * afterwards. Pictures, texts and effects go into separate layers of one MainuiMultiLayout, so
 * moving or hiding the icon carries them all along. The pictures share SetPicture and the three
 * marked-up texts share SetContent, each of which makes the node if its reference is empty and
 * then replaces the content.
 */
#include "game/mainui/mainui_icon.h"

#include "core/render_unit.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

constexpr int kPictureOrder = 10;
// Far above the pictures, so the dot and the badge lie over the icon whichever was made first.
constexpr int kRemindOrder = 300;
constexpr int kMaxBadge = 99;
constexpr float kEffectFrameTime = 0.17f;

}  // namespace

MainUiIcon::MainUiIcon(const MainuiMultiLayout& parent, Size size)
    : view_(MainuiMultiLayout::CreateMultiLayout({}, XUI::CENTER, size, parent)), size_(size) {}

MainUiIcon MainUiIcon::CreateMainuiIcon(const MainuiMultiLayout& parent, std::string_view res, Vec2 at, Size size) {
  return CreateMainuiIcon1(parent, ResPath::GetMainui("icon_" + std::string(res) + "_img"), at, size);
}

MainUiIcon MainUiIcon::CreateMainuiIcon1(const MainuiMultiLayout& parent, const std::string& path, Vec2 at, Size size) {
  MainUiIcon icon(parent, size);
  icon.SetPosition(at);
  icon.SetIconPath(path);
  return icon;
}

void MainUiIcon::SetIconPath(const std::string& path, std::optional<Vec2> at) {
  SetPicture(icon_img_, path, at.value_or(size_.Center()));
}

void MainUiIcon::SetButtomPath(const std::string& path, std::optional<Vec2> at) {
  SetPicture(bottom_img_, path, at.value_or(Vec2(size_.width / 2, 20)));
}

// An empty path returns before a node is made, so an earlier picture stays. Once the image exists,
// a new position has no effect.
void MainUiIcon::SetPicture(NodeRef<XImage>& image, const std::string& path, Vec2 at) {
  if (path.empty()) return;
  if (!image) image = view_.TextureLayout()->addChild(XUI::CreateImageView(at), kPictureOrder);
  image->loadTexture(path);
}

void MainUiIcon::SetRemindNum(int count, std::optional<Vec2> at) {
  remind_num_ = count;
  // The dot is made even for a count of 0 and then hidden, so the place given in the very first
  // call is the one that lasts. By default it sits 19 in from the corner, at (71, 71) in a box of
  // 90.
  if (!remind_img_) {
    const Vec2 corner = at.value_or(Vec2(size_.width - 19, size_.height - 19));
    remind_img_ =
        view_.TextureLayout()->addChild(XUI::CreateImageView(corner, ResPath::GetMainui("remind_flag")), kRemindOrder);
    remind_img_->setName("remind_flag");
  }
  remind_img_->setVisible(count > 0);
}

void MainUiIcon::SetRemindNumTxt(int count, std::optional<Vec2> at, int minimum) {
  // A count of 150 reads 99. With the default minimum of 1, a count of 1 shows no badge.
  const int shown = std::min(count, kMaxBadge);
  SetRemindNumTxt(std::to_string(shown), at);
  // Set after the text overload, which makes both pieces visible whatever the text.
  badge_bg_->setVisible(shown > minimum);
  badge_text_->setVisible(shown > minimum);
}

void MainUiIcon::SetRemindNumTxt(std::string text, std::optional<Vec2> at) {
  if (!badge_text_) {
    badge_bg_ =
        view_.TextureLayout()->addChild(XUI::CreateImageView({}, ResPath::GetCommon("remind_bg_1")), kRemindOrder);
    badge_text_ = view_.TextLayout()->addChild(
        XUI::CreateText({}, {30, 18}, TextHAlignment::Center, "", 18, COLOR3B::G_W2, TextVAlignment::Center),
        kRemindOrder);
    badge_text_->setName("remind_num_txt");
    // The default corner is filled in only when the badge is made. A later call without a position
    // leaves the badge where it is.
    if (!at) at = Vec2(size_.width - 10, size_.height - 10);
  }
  if (at) {
    badge_text_->setPosition(*at);
    badge_bg_->setPosition(*at + Vec2(1, -2));
  }
  badge_text_->setString(std::move(text));
  badge_text_->setVisible(true);
  badge_bg_->setVisible(true);
}

void MainUiIcon::SetBottomContent(std::string_view markup) {
  SetContent(bottom_rich_, {size_.width / 2, -5}, markup, COLOR3B::WHITE);
}

void MainUiIcon::SetTopContent(std::string_view markup, Color3B color) {
  SetContent(top_rich_, {size_.width / 2, 20}, markup, color);
}

// The count at the right is centred 30 in from the box's top-right corner, as the other two texts are centred.
void MainUiIcon::SetRingthContent(std::string_view markup, Color3B color) {
  // Read before SetContent, which creates the node, so that the name is given just once.
  const bool made = static_cast<bool>(right_rich_);
  SetContent(right_rich_, {size_.width - 30, size_.height - 30}, markup, color);
  if (made) return;
  right_rich_->setName("right_content");
}

void MainUiIcon::SetContent(NodeRef<XRichText>& rich, Vec2 at, std::string_view markup, Color3B color) {
  if (!rich) {
    rich = view_.TextLayout()->addChild(XUI::CreateRichText(at, {200, 20}));
    XUI::RichTextSetCenter(rich.get());
  }
  RichTextUtil::ParseRichText(rich.get(), markup, RichTextUtil::kFontSize, color, {.outline_size = 1});
}

void MainUiIcon::PlayIconEffect(int effect_id, std::optional<Vec2> at, int loops, float scale) {
  // The old effect is removed first, so an icon plays one effect at a time.
  RemoveIconEffect();
  effect_ = RenderUnit::CreateEffect(effect_id, view_.EffectLayout(),
                                     {.position = at, .frame_time = kEffectFrameTime, .loops = loops});
  effect_->setScale(scale);
}

void MainUiIcon::RemoveIconEffect() {
  if (effect_) effect_->removeFromParent();
  // The reference is cleared as well, so a second removal finds nothing to do.
  effect_ = {};
}

}  // namespace tavo
