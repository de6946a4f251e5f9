// The base of the wheel pages: the pages whose draw turns a pointer or runs a highlight round a ring of prizes. It
// owns what they share: the skip-animation and automatic-draw boxes, the automatic draw's timer and stop button, the
// shortcut that sends a draw at once when the animation is skipped, and the draw road itself.
//
// The draw road: a tap begins the draw (the control goes dead and the bag holds its item notices), the page animates
// and sends; the answer's slot is checked against the pool, the pointer lands, and EndDraw releases the notices and
// makes the control work again. A refusal, an answer without a slot or with one outside the pool, the page shown or
// closed again, and an answer that never comes (the hold's 5 s) all end the draw the same way.
//
//   void Act_X_View::OnClickTurntableHandler() {
//     const bool allowed = DrawsLeft() > 0;
//     UpdateAutoDrawTimer(4, allowed);
//     if (TryDrawIgnoreAction()) return EndDraw();
//     BeginDraw();  Spin();  Send();
//   }
//   void Act_X_View::RefreshView(const Value& params) {
//     if (const auto slot = DrawResultSlot(params, 8)) Land(*slot, [this] { EndDraw(); });
//   }
#pragma once

#include <memory>
#include <optional>

#include <vector>

#include "base/handle.h"
#include "game/activity_brilliant/act_base_view.h"
#include "game/widgets/draw_hold.h"

namespace tavo {

class XButton;
class TurnWheel;
struct ItemDataWrapper;
struct TurnStep;

// What a prize slot shows of an award record (or of the first of a list): the item, or the item that stands for its
// currency with its count; nothing for a type that has none or a slot without an award.
std::optional<ItemDataWrapper> WheelSlotItem(const Value& award);

class ActTurnbleBaseView : public ActBaseView {
 public:
  // Which box a click toggles.
  static constexpr int kSkipBox = 1;
  static constexpr int kAutoDrawBox = 2;
  static constexpr double kAutoDrawTick = 0.5;

  ActTurnbleBaseView(ActivityBrilliantView& window, NodePtr panel, int act_id);
  ~ActTurnbleBaseView() override;

  void OnClickZhuanPanAutoUse(int box);
  bool GetIsIgnoreAction() const;
  bool GetIsAutoDraw() const;
  // Starts, keeps or ends the automatic draw; a running timer keeps the wait it was started with.
  void UpdateAutoDrawTimer(double wait, bool allowed);
  void AddStopButton(int act_id);
  void CancelAutoDraw();
  void CancelAutoDrawTimer();
  void CloseAutoDraw();
  // With the skip box on, sends the draw at once and answers true.
  bool TryDrawIgnoreAction(std::optional<int> index = {});
  // The page's draw: from its draw control and from the automatic draw's timer.
  virtual void OnClickTurntableHandler() {}

  void ShowIndexView() override;
  void SwitchIndexView() override;
  void CloseCallBack() override;

  bool IsAutoDrawRunning() const { return static_cast<bool>(auto_draw_time_quest_); }
  bool IsDrawing() const { return hold_.IsDrawing(); }
  const NodePtr& StopButton() const { return stop_button_; }

  // The seconds that every wheel page's automatic draw adds up, shared by all of them.
  static double& WaitAccumulator();

 protected:
  void AddActCommonClickEventListener() override;

  // The control that a draw makes dead until the draw ends.
  void SetDrawControl(std::string name) { draw_control_ = std::move(name); }
  void SetDrawControlEnabled(bool enabled) const;
  // A draw is out: the control goes dead and the bag holds its notices (for 5 s at most without an answer).
  void BeginDraw();
  // However the draw ended: notices released, control working, the page's animation stopped.
  void EndDraw();
  // The won slot of a refresh that answers a draw, from 1 to `pool`. A refusal, a missing slot or one outside the
  // pool ends the draw with a log line and answers none; a refresh that answers no draw answers none.
  std::optional<int> DrawResultSlot(const Value& params, int pool, std::string_view field = "result");
  // Whether the refresh carries the refusal of an operation.
  static bool IsRefusal(const Value& params);
  // The pointer wheels' draw: the control goes dead, the pointer turns `before`, the draw goes out with the bag
  // holding its notices, and it turns `after`; a result replaces the rest. Without an answer by then the control
  // works again.
  void SpinAndDraw(TurnWheel& wheel, const std::vector<TurnStep>& before, const std::vector<TurnStep>& after,
                   int index = 0);
  // The control goes dead as a draw starts; pages whose control is the pointer override it.
  virtual void OnDrawStarted() { SetDrawControlEnabled(false); }
  // The page stops what it animates for a draw; called when a draw ends early.
  virtual void StopDrawAnimation() {}
  // The control works again after a draw; pages with a rule of their own override it.
  virtual void OnDrawEnded() { SetDrawControlEnabled(true); }

 private:
  bool BoxOn(std::string_view group) const;
  void SetBox(std::string_view group, bool on) const;
  bool BoxOffered(std::string_view group, std::string_view row) const;
  void TickAutoDraw(double wait);

  DrawHold hold_;
  std::string draw_control_;
  Handle auto_draw_time_quest_;
  NodePtr stop_button_;
  bool offers_skip_ = false;
  bool offers_auto_draw_ = false;
};

}  // namespace tavo
