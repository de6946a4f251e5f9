// Holds the bag's item notices while a draw animates, so that the prize is announced when the wheel or the cards
// stop. The hold ends at the animation's end, when the page closes, or 5 s after the request when no result came;
// then the draw control works again, so a refused or lost draw never leaves the page stuck.
//
//   DrawHold hold;                                     // in Ui, or a member of the page
//   hold.SetReleaseCallBack([this] { SetDrawEnabled(true); });
//   if (hold.IsDrawing()) return Tip(Language::Investment::Tip_1);
//   hold.Begin();  SendDraw();                         // on the tap
//   hold.OnResult();  Spin(prize, [this] { hold_.End(); });   // on the result
//   hold.End();                                        // in CloseCallBack; the destructor does it too
#pragma once

#include <functional>

#include "base/handle.h"

namespace tavo {

class DrawHold {
 public:
  static constexpr double kNoResultSeconds = 5;

  DrawHold() = default;
  DrawHold(const DrawHold&) = delete;
  DrawHold& operator=(const DrawHold&) = delete;
  ~DrawHold();

  // Called whenever the hold ends, however; the page enables its draw control there.
  void SetReleaseCallBack(std::function<void()> callback) { on_release_ = std::move(callback); }

  // A draw was asked for. A second Begin while drawing starts the wait for a result anew.
  void Begin();
  // Its result came: the hold now lasts until End. The bag still lets go by itself 5 s after the result.
  void OnResult();
  // The animation ended or the page closed. Nothing happens when no draw is out.
  void End();

  // Between Begin and the end of the hold: the page refuses another draw.
  bool IsDrawing() const { return drawing_; }
  bool HasResult() const { return has_result_; }

 private:
  void Hold(double seconds);

  bool drawing_ = false;
  bool has_result_ = false;
  Handle no_result_timer_;
  std::function<void()> on_release_;
};

}  // namespace tavo
