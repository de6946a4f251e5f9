// The bar at the top of the HUD in the arena and the ice-and-fire battlefield: both camps' scores and the time left,
// with a large countdown over the last seconds. It is built when the role enters one of their scenes and goes when it
// leaves.
#pragma once

#include <memory>

#include "base/listener.h"
#include "engine/node.h"

namespace tavo {

class CrossExpeditionArenaBar : private Listener {
 public:
  CrossExpeditionArenaBar();
  ~CrossExpeditionArenaBar();

  // Null outside the two scenes.
  NodePtr GetNode() const;

 private:
  struct Bar;
  struct BarDeleter {
    void operator()(Bar* bar) const;
  };

  void OnSceneChange(int scene_id);

  std::unique_ptr<Bar, BarDeleter> bar_;
};

}  // namespace tavo
