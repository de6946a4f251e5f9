// The overlay that covers the game during a quick reconnect.
#pragma once

#include <array>

#include "engine/node.h"

namespace tavo {

class ReconnectView {
 public:
  ~ReconnectView() { Close(); }

  void Open();
  void Close();

 private:
  void Tick();
  void GiveUp();

  WeakNode<> root_;
  std::array<WeakNode<>, 4> dots_;
  int ticks_ = 0;
  size_t dot_count_ = 0;
  Handle timer_;
};

}  // namespace tavo
