// A locked double door over a window whose feature is not activated yet, with the button that activates it.
#pragma once

#include "gameui/widgets/owned_node.h"

namespace tavo {

class DoorModal {
 public:
  enum class STATE { NOT_CREATED, OPENED, CLOSED, OPENING };

  void BindClickActBtnFunc(std::function<void()> callback) { click_act_btn_func_ = std::move(callback); }

  // The first showing builds it, closed, in `parent`. Asking for the present visibility changes nothing at all.
  void SetVis(bool show, const NodePtr& parent = nullptr, const std::string& text_path = {});
  void SetBntTextPath(const std::string& path) { act_btn_text_->loadTexture(path); }

  // At once.
  void CloseTheDoor();
  // Takes 1.4 s, and then the modal hides itself.
  void OpenTheDoor();
  STATE GetState() const { return door_state_; }

  // A bobbing "点击激活" over the button, which stays until Release.
  void FlushArrowGuide(Vec2 offset = {});

  std::shared_ptr<XLayout> GetView() const { return view_.get(); }
  std::shared_ptr<XImage> GetActBtnNode() const { return act_btn_.get(); }

  // Removes the nodes and keeps the button's callback.
  void Release();

 private:
  void Build(Node& parent);

  OwnedNode<XLayout> view_;
  OwnedNode<XImage> left_door_;
  OwnedNode<XImage> right_door_;
  OwnedNode<XImage> lock_door_;
  OwnedNode<XImage> act_btn_;
  OwnedNode<XImage> act_btn_text_;
  OwnedNode<> guide_arrow_;
  std::function<void()> click_act_btn_func_;
  STATE door_state_ = STATE::NOT_CREATED;
  bool is_show_ = false;
};

}  // namespace tavo
