// An icon button with a red-dot count, a caption, a picture at its foot, a frame and two effects.
#pragma once

#include "game/common/common_consts.h"
#include "gameui/ui_nodes.h"

namespace tavo {

class AnimateSprite;

// The caller adds the view, which is anchored at its centre, to a node. Parts are placed for the size that the icon
// has when they are made, so set its picture first.
class BaseIcon {
 public:
  BaseIcon();

  const std::shared_ptr<XLayout>& GetView() const { return view_; }
  const std::shared_ptr<XImage>& GetUiImage() const { return icon_; }
  // The owner's name for the icon. It names the view, so that a lookup by name finds it.
  void SetIconName(std::string name) { view_->setName(std::move(name)); }
  const std::string& GetIconName() const { return view_->getName(); }

  // The widget takes the picture's size.
  void SetIconPath(const std::string& path);
  void MakeGrey(bool grey);
  // At 0 it takes no touches.
  void SetOpacity(int opacity);
  // Whether the view takes the touches, or the picture.
  void SetViewTouchEnabled(bool enabled);

  // Shown up to 99.
  void SetRemindNum(int count);
  int GetRemindNum() const { return remind_num_; }
  void SetBottomContent(std::string_view text);
  // These two ignore an empty path.
  void SetBottomImg(const std::string& path);
  void SetBottomImgFrame(const std::string& path);

  // Scene effects, at the centre by default. The second is the highlight.
  void PlayIconEffect(int effect_id, std::optional<Vec2> at = {}, int loops = COMMON_CONSTS::MAX_LOOPS);
  void RemoveIconEffect();
  void SetPEVisible(bool visible, std::optional<Vec2> at = {}, int loops = COMMON_CONSTS::MAX_LOOPS);

 private:
  void ApplyTouchMode();
  void Play(NodeRef<AnimateSprite>& sprite, int effect_id, std::optional<Vec2> at, int loops);

  std::shared_ptr<XLayout> view_;
  std::shared_ptr<XImage> icon_;
  NodeRef<XImage> remind_bg_sprite_;
  NodeRef<XText> remind_txt_;
  NodeRef<XRichText> bottom_rtxt_;
  NodeRef<XImage> bottom_img_;
  NodeRef<XImage> bottom_img_frame_;
  NodeRef<AnimateSprite> icon_effect_;
  NodeRef<AnimateSprite> highlight_effect_;
  int remind_num_ = 0;
  bool view_touch_enabled_ = true;
};

}  // namespace tavo
