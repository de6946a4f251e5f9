// The developer's read-out of frames a second and quads a frame.
#pragma once

#include <chrono>

#include "engine/node.h"

namespace tavo {

// It draws its own digits, so it works before any font has loaded.
class FrameStats : public Node {
 public:
  void countFrame(int quads);

 protected:
  void draw(Renderer& renderer) override;

 private:
  std::chrono::steady_clock::time_point since_ = std::chrono::steady_clock::now();
  int frames_ = 0;
  int rate_ = 0;
  int quads_ = 0;
};

}  // namespace tavo
