// The escort's bar at the HUD's top left: give up the escort, fly to the cart, or follow it. It shows while the role
// escorts in an escort scene, and goes when the role enters another kind of scene.
#pragma once

#include <functional>
#include <memory>

#include "base/listener.h"
#include "engine/node.h"

namespace tavo {

class Alert;

class ActivityEscortBar : private Listener {
 public:
  ActivityEscortBar();
  ~ActivityEscortBar();

  // Null until the role first escorts in an escort scene, and again once it leaves them.
  NodePtr GetNode() const { return bar_.lock(); }

 private:
  void OnSceneChange(int scene_id);
  void Show();
  void OnClick(int button);
  void Confirm(const char* content, std::function<void()> ok);

  WeakNode<> bar_;
  std::unique_ptr<Alert> alert_;
};

}  // namespace tavo
