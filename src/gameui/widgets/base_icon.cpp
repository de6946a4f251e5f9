/*
 * Builds an icon out of a view and the picture in it, and adds the remaining parts to that view
 * the first time a setter needs them; later calls reuse them. The view's size places those parts,
 * so the picture comes first. Opacity and the chosen touch target meet in one step that decides
 * which node takes touches, and both effects go through one shared routine.
 */
#include "gameui/widgets/base_icon.h"

#include "engine/animate_sprite.h"
#include "game/common/res_path.h"
#include "gameui/tools/html_text_util.h"
#include "gameui/xui.h"

namespace tavo {

BaseIcon::BaseIcon() : view_(XUI::CreateLayout({}, {90, 90})), icon_(view_->addChild(XImage::create())) {
  icon_->setTouchEnabled(true);
}

void BaseIcon::SetIconPath(const std::string& path) {
  icon_->loadTexture(path);
  // The view is resized before its centre is read; the other way round, the picture would sit at
  // the centre of the old size.
  view_->setContentSize(icon_->getContentSize());
  icon_->setPosition(view_->getContentCenter());
}

void BaseIcon::MakeGrey(bool grey) {
  icon_->setGrey(grey);
  bottom_img_->setGrey(grey);
}

void BaseIcon::SetOpacity(int opacity) {
  // Set first, because ApplyTouchMode reads the opacity back from the view.
  view_->setOpacity(opacity);
  ApplyTouchMode();
}

void BaseIcon::SetViewTouchEnabled(bool enabled) {
  view_touch_enabled_ = enabled;
  ApplyTouchMode();
}

// While seen, exactly one of the view and the picture takes touches. The choice outlives a spell
// at opacity 0: after SetViewTouchEnabled(false), fading out and back in gives touches to the
// picture again.
void BaseIcon::ApplyTouchMode() {
  const bool is_seen = view_->getOpacity() > 0;
  view_->setTouchEnabled(is_seen && view_touch_enabled_);
  icon_->setTouchEnabled(is_seen && !view_touch_enabled_);
}

void BaseIcon::SetRemindNum(int count) {
  remind_num_ = count;
  if (!remind_txt_) {
    const Size size = view_->getContentSize();
    // On a 90 x 90 view this is (75, 75).
    const Vec2 corner = {size.width - 15, size.height - 15};
    remind_bg_sprite_ = view_->addChild(XUI::CreateImageView(corner), 1);
    remind_txt_ = view_->addChild(
        XUI::CreateText(corner, {30, 18}, TextHAlignment::Center, {}, 18, Rgb(0xffffff), TextVAlignment::Center), 1);
  }
  // 9 gets the first background and 10 the second; 120 gets the second too and reads "99", while
  // GetRemindNum still returns 120.
  remind_bg_sprite_->loadTexture(ResPath::GetCommon(count < 10 ? "remind_1" : "remind_2"));
  remind_txt_->setString(std::to_string(std::min(count, 99)));
  remind_bg_sprite_->setVisible(count > 0);
  remind_txt_->setVisible(count > 0);
}

void BaseIcon::SetBottomContent(std::string_view text) {
  if (!bottom_rtxt_) {
    bottom_rtxt_ = view_->addChild(XUI::CreateRichText({view_->getContentCenter().x, -10}));
    XUI::RichTextSetCenter(bottom_rtxt_.get());
    bottom_rtxt_->setVerticalAlignment(RichVAlignment::VA_CENTER);
  }
  HtmlTextUtil::SetString(bottom_rtxt_.get(), HtmlTool::GetHtml(text, COLOR3B::WHITE, 22));
}

void BaseIcon::SetBottomImg(const std::string& path) {
  if (path.empty()) return;
  if (!bottom_img_) bottom_img_ = view_->addChild(XImage::create());
  bottom_img_->loadTexture(path);
  // Placed again on each call, so it follows a changed width; the frame below keeps the centre it
  // was made with.
  bottom_img_->setPosition(view_->getContentCenter().x, 13);
}

void BaseIcon::SetBottomImgFrame(const std::string& path) {
  if (path.empty()) return;
  if (!bottom_img_frame_) bottom_img_frame_ = view_->addChild(XUI::CreateImageView(view_->getContentCenter()), -1);
  bottom_img_frame_->loadTexture(path);
}

void BaseIcon::PlayIconEffect(int effect_id, std::optional<Vec2> at, int loops) {
  Play(icon_effect_, effect_id, at, loops);
}

void BaseIcon::RemoveIconEffect() { icon_effect_->setStop(); }

void BaseIcon::SetPEVisible(bool visible, std::optional<Vec2> at, int loops) {
  constexpr int kHighlight = 3115;
  visible ? Play(highlight_effect_, kHighlight, at, loops) : highlight_effect_->setStop();
}

// Fills the caller's own slot at the first play and reuses that sprite afterwards, so the icon
// effect and the highlight can run side by side.
void BaseIcon::Play(NodeRef<AnimateSprite>& sprite, int effect_id, std::optional<Vec2> at, int loops) {
  if (!sprite) sprite = view_->addChild(AnimateSprite::create(), 100);
  const ResPath::Anim anim = ResPath::GetEffectAnimPath(effect_id);
  sprite->setPosition(at.value_or(view_->getContentCenter()));
  sprite->setAnimate(anim.path, anim.name, loops, 0.17f);
}

}  // namespace tavo
