// The HUD's button for a feature: a picture with a red dot, a count, texts around it and an effect.
#pragma once

#include "game/common/common_consts.h"
#include "game/mainui/mainui_multi_layout.h"

namespace tavo {

class AnimateSprite;

// Anchored at its centre. Each piece is made when it is first set, and only then is its position read.
class MainUiIcon {
 public:
  static constexpr Size ICON_SIZE = {90, 90};

  // Harmless to use until one that was created is assigned to it.
  MainUiIcon() = default;
  explicit MainUiIcon(const MainuiMultiLayout& parent, Size size = ICON_SIZE);
  // With the picture "icon_<res>_img" of the HUD's folder, and with any picture.
  static MainUiIcon CreateMainuiIcon(const MainuiMultiLayout& parent, std::string_view res, Vec2 at = {},
                                     Size size = ICON_SIZE);
  static MainUiIcon CreateMainuiIcon1(const MainuiMultiLayout& parent, const std::string& path, Vec2 at = {},
                                      Size size = ICON_SIZE);

  const MainuiMultiLayout& GetView() const { return view_; }
  NodePtr GetNode() const { return view_.TextureLayout(); }
  void SetIconName(std::string name) { view_.setName(std::move(name)); }
  std::string GetIconName() const { return GetNode()->getName(); }
  void SetPosition(Vec2 at) { view_.setPosition(at); }
  void SetVisible(bool visible) { view_.setVisible(visible); }
  bool IsVisible() const { return view_.isVisible(); }
  Size GetContentSize() const { return size_; }
  void AddClickEventListener(std::function<void()> callback) { view_.AddClickEventListener(std::move(callback)); }

  // These two ignore an empty path.
  void SetIconPath(const std::string& path, std::optional<Vec2> at = {});
  void SetButtomPath(const std::string& path, std::optional<Vec2> at = {});
  std::shared_ptr<XImage> GetIconImg() const { return icon_img_.get(); }
  void SetGrey(bool grey) { icon_img_->setGrey(grey); }

  // The red dot shows above 0.
  void SetRemindNum(int count, std::optional<Vec2> at = {});
  int GetRemindNum() const { return remind_num_; }
  // The badge shows a count above `minimum`, up to 99, and any text.
  void SetRemindNumTxt(int count, std::optional<Vec2> at = {}, int minimum = 1);
  void SetRemindNumTxt(std::string text, std::optional<Vec2> at = {});

  // Markup below the icon, over its foot, and at its top right.
  void SetBottomContent(std::string_view markup);
  void SetTopContent(std::string_view markup, Color3B color = COLOR3B::WHITE);
  void SetRingthContent(std::string_view markup, Color3B color = COLOR3B::WHITE);

  void PlayIconEffect(int effect_id, std::optional<Vec2> at = {}, int loops = COMMON_CONSTS::MAX_LOOPS,
                      float scale = 1);
  void RemoveIconEffect();

 private:
  void SetPicture(NodeRef<XImage>& image, const std::string& path, Vec2 at);
  void SetContent(NodeRef<XRichText>& rich, Vec2 at, std::string_view markup, Color3B color);

  MainuiMultiLayout view_;
  Size size_;
  int remind_num_ = 0;
  NodeRef<XImage> icon_img_;
  NodeRef<XImage> bottom_img_;
  NodeRef<XImage> remind_img_;
  NodeRef<XImage> badge_bg_;
  NodeRef<XText> badge_text_;
  NodeRef<XRichText> bottom_rich_;
  NodeRef<XRichText> top_rich_;
  NodeRef<XRichText> right_rich_;
  NodeRef<AnimateSprite> effect_;
};

}  // namespace tavo
