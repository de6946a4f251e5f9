// A push button or a toggle, with a title.
#pragma once

#include "engine/widgets/widget.h"
#include "engine/widgets/widget_picture.h"
#include "engine/widgets/x_text.h"

namespace tavo {

// It takes touches and grows while pressed. Without a selected picture it keeps the normal one, and
// without a disabled picture it turns grey.
class XButton : public Widget {
 public:
  static std::shared_ptr<XButton> create(const std::string& normal, const std::string& selected = {},
                                         const std::string& disabled = {});
  // Keeps the size that it is then given, whatever its pictures.
  static std::shared_ptr<XButton> create9Sprite(const std::string& normal, const std::string& selected = {},
                                                const std::string& disabled = {}, Rect cap_insets = {});
  XButton();

  std::string_view getDescription() const override { return "XButton"; }

  void loadTextures(const std::string& normal, const std::string& selected = {}, const std::string& disabled = {});
  void loadTextureNormal(const std::string& path);
  // The picture that shows now.
  const std::string& getTexturePath() const { return currentPicture().path(); }
  bool hasTexture() const { return static_cast<bool>(normal_); }

  void setTitleText(std::string text) { title_->setString(std::move(text)); }
  const std::string& getTitleText() const { return title_->getString(); }
  void setTitleFontSize(int size) { title_->setFontSize(size); }
  void setTitleColor(Color3B color) { title_->setColor(color); }
  const std::shared_ptr<XText>& getTitleLabel() const { return title_; }

  // A click flips a toggle before the click listener runs. setTogglePressed calls no listener.
  void setToggleEnabled(bool toggles) { toggles_ = toggles; }
  void setTogglePressed(bool pressed) { toggle_pressed_ = pressed; }
  bool isTogglePressed() const { return toggle_pressed_; }

 protected:
  void draw(Renderer& renderer) override;
  void onContentSizeChanged() override;
  void onClicked() override;
  void onEnabledChanged() override;

 private:
  const WidgetPicture& currentPicture() const;

  WidgetPicture normal_;
  WidgetPicture selected_;
  WidgetPicture disabled_;
  CapInsets cap_insets_;
  std::shared_ptr<XText> title_;
  bool toggles_ = false;
  bool toggle_pressed_ = false;
};

}  // namespace tavo
