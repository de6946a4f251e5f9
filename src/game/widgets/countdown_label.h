// A label that counts down to a deadline on the server's clock or the game's: once a second it recomputes the time
// left from the clock (never by counting ticks), writes it in the page's style, stops at 0, shows the ended text and
// calls back. A rich text gets the text as markup, a plain label as it stands.
//
//   CountdownLabel left_time;                                  // in Ui
//   ui_->left_time.Create(Get<XRichText>("rich_left_time"),
//                         {.pattern = Language::Diamond::Text_1 + std::string("{color;1eff00;%s}"),
//                          .ended = Language::Common::DeathLine});
//   ui_->left_time.StartDayEnd();                              // in ShowIndexCallBack; the Ui's end stops it
//   ui_->left_time.Stop();                                     // in CloseCallBack
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/handle.h"
#include "engine/node.h"
#include "game/common/color.h"

namespace tavo {

enum class CountdownClock {
  Server,  // TimeCtrl::GetServerTime: deadlines that the server sends as Unix seconds
  Game,    // NOW_TIME: deadlines that the client stamped itself
  Device,  // the device's own clock, in Unix seconds: the end of the local day
};

enum class CountdownStyle {
  Words,       // "2天3小时", "5分0秒", "42秒"
  Clock,       // "01:02:03"
  ShortClock,  // "02:03" below an hour
  Seconds,     // "42"
};

struct CountdownLabelOptions {
  CountdownClock clock = CountdownClock::Server;
  CountdownStyle style = CountdownStyle::Words;
  // The text around the time, through Format: "剩余刷新时间：{color;1eff00;%s}", "%s后过期".
  std::string pattern = "%s";
  // What shows at 0; without it the pattern with the time of 0.
  std::optional<std::string> ended;
  int font_size = 20;
  Color3B color = COLOR3B::WHITE;  // of a rich text's plain runs, and of a plain label
};

class CountdownLabel {
 public:
  CountdownLabel() = default;
  CountdownLabel(const CountdownLabel&) = delete;
  CountdownLabel& operator=(const CountdownLabel&) = delete;

  // The label is held weakly: a page's label that goes stops the countdown at the next tick.
  void Create(const NodePtr& label, CountdownLabelOptions options = {});
  void SetOptions(CountdownLabelOptions options) { options_ = std::move(options); }

  // Writes the time left at once, then once a second while any is left. A deadline already past shows the ended
  // text and calls back at once. Starting again replaces the countdown before.
  void Start(double deadline, std::function<void()> on_end = {});
  // Until the end of the clock's day, the device's midnight; on the game clock, which is no calendar, the same as
  // on the server's.
  void StartDayEnd(std::function<void()> on_end = {});
  // Silently: the label keeps its text and nothing is called.
  void Stop() { timer_ = {}; }

  bool IsRunning() const { return static_cast<bool>(timer_); }
  // The whole seconds left, never below 0.
  double Left() const;
  std::string Text(double left) const;

  static double Now(CountdownClock clock);
  static std::string FormatLeft(double left, CountdownStyle style);

 private:
  void Tick();

  WeakNode<Node> label_;
  CountdownLabelOptions options_;
  double deadline_ = 0;
  std::function<void()> on_end_;
  Handle timer_;
};

}  // namespace tavo
