// A box with a mark that a click puts in or takes out.
#pragma once

#include "engine/widgets/widget.h"
#include "engine/widgets/widget_picture.h"

namespace tavo {

// Only the first two are needed. Without a disabled box, a disabled check box turns grey.
struct CheckBoxPictures {
  std::string box;
  std::string mark;
  std::string disabled_box = {};
  std::string pressed_box = {};
  std::string disabled_mark = {};
};

class XCheckBox : public Widget {
 public:
  static std::shared_ptr<XCheckBox> create(const CheckBoxPictures& pictures);
  explicit XCheckBox(const CheckBoxPictures& pictures);

  std::string_view getDescription() const override { return "XCheckBox"; }

  // A click flips the state before the click listener runs. setSelected calls no listener.
  void setSelected(bool selected) { selected_ = selected; }
  bool isSelected() const { return selected_; }

 protected:
  void draw(Renderer& renderer) override;
  void onClicked() override { selected_ = !selected_; }
  void onEnabledChanged() override;

 private:
  WidgetPicture box_;
  WidgetPicture mark_;
  WidgetPicture disabled_box_;
  WidgetPicture pressed_box_;
  WidgetPicture disabled_mark_;
  bool selected_ = false;
};

}  // namespace tavo
