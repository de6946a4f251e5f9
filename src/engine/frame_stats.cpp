/*
 * Draws two numbers as little squares on a dark panel: the quads of the last counted frame above,
 * and below them the frame rate, averaged over at least half a second.
 */
#include "engine/frame_stats.h"

#include <cmath>

#include "engine/renderer.h"

namespace tavo {
namespace {

constexpr float kDot = 3;
// Three dots by five, one octal digit a row, the top row first.
constexpr int kDigits[] = {075557, 026227, 071747, 071717, 055711, 074717, 074757, 071111, 075757, 075717};

// The number must not be negative, as a minus sign has no entry in the table.
void drawNumber(Renderer& renderer, int number, float y, Color4B color) {
  float x = kDot;
  for (const char digit : std::to_string(number)) {
    for (int dot = 0; dot < 15; ++dot) {
      // Bit 0 is the bottom right dot, since y grows upward; bit 4 lands one dot right of x and
      // one above y.
      if (kDigits[digit - '0'] >> dot & 1)
        renderer.fillRect({x + (2 - dot % 3) * kDot, y + dot / 3 * kDot, kDot, kDot}, color);
    }
    x += 4 * kDot;
  }
}

}  // namespace

void FrameStats::countFrame(int quads) {
  quads_ = quads;
  ++frames_;
  const auto now = std::chrono::steady_clock::now();
  const double seconds = std::chrono::duration<double>(now - since_).count();
  if (seconds < 0.5) return;
  // 30 frames in 0.5 seconds make 60.
  rate_ = static_cast<int>(std::lround(frames_ / seconds));
  frames_ = 0;
  since_ = now;
}

void FrameStats::draw(Renderer& renderer) {
  renderer.fillRect({0, 0, 21 * kDot, 14 * kDot}, {0, 0, 0, 160});
  drawNumber(renderer, quads_, 8 * kDot, {255, 255, 255, 255});
  drawNumber(renderer, rate_, kDot, {120, 255, 120, 255});
}

}  // namespace tavo
