/*
 * Shows the time left until a deadline by reading a clock at each tick. Create has to come before
 * Start, because Tick stops at once when it finds no label. Each Tick goes through Left and Text
 * to the label, and at 0 it drops the timer before it calls back.
 */
#include "game/widgets/countdown_label.h"

#include <cmath>

#include "base/format.h"
#include "base/time_util.h"
#include "base/timer_quest.h"
#include "engine/widgets/x_rich_text.h"
#include "engine/widgets/x_text.h"
#include "game/time/time_ctrl.h"
#include "gameui/tools/rich_text_util.h"

namespace tavo {

double CountdownLabel::Now(CountdownClock clock) {
  switch (clock) {
    case CountdownClock::Server: return TimeCtrl::GetServerTime();
    case CountdownClock::Game: return NOW_TIME;
    case CountdownClock::Device: return static_cast<double>(Clock::Wall());
  }
  return NOW_TIME;
}

// Only Seconds clamps a negative value here; it also cuts the fraction, so 42.9 gives "42".
std::string CountdownLabel::FormatLeft(double left, CountdownStyle style) {
  switch (style) {
    case CountdownStyle::Words: return TimeUtil::FormatSecond2Str(left);
    case CountdownStyle::Clock: return TimeUtil::FormatSecond(left, 3);
    case CountdownStyle::ShortClock: return TimeUtil::FormatSecond(left, 2);
    case CountdownStyle::Seconds: return std::to_string(static_cast<int64_t>(std::max(left, 0.0)));
  }
  return {};
}

void CountdownLabel::Create(const NodePtr& label, CountdownLabelOptions options) {
  label_ = label;
  options_ = std::move(options);
}

// Rounding down means 2.6 s left reads as 2, and the last part of a second already reads as 0 and
// ends the countdown.
double CountdownLabel::Left() const {
  // A sum of frame times may fall a hair short of the deadline: that moment counts as reached.
  return std::max(0.0, std::floor(deadline_ - Now(options_.clock) + kTimeEpsilon));
}

// The ended text is used as it stands, not put through the pattern.
std::string CountdownLabel::Text(double left) const {
  if (left <= 0 && options_.ended) return *options_.ended;
  return Format(options_.pattern, FormatLeft(left, options_.style));
}

void CountdownLabel::Start(double deadline, std::function<void()> on_end) {
  deadline_ = deadline;
  on_end_ = std::move(on_end);
  // The timer is set before the first Tick, since a deadline already past makes that Tick call
  // Stop. In the other order the timer would be left running after the end.
  timer_ = GlobalTimerQuest().AddRunQuest([this] { Tick(); }, 1);
  Tick();
}

void CountdownLabel::StartDayEnd(std::function<void()> on_end) {
  // The change stays in `options_`, so Left measures on the same clock that the deadline comes
  // from, and later Start calls use it too.
  if (options_.clock == CountdownClock::Game) options_.clock = CountdownClock::Server;
  const double now = Now(options_.clock);
  Start(static_cast<double>(TimeUtil::NowDayTimeEnd(static_cast<int64_t>(now))), std::move(on_end));
}

void CountdownLabel::Tick() {
  const NodePtr label = label_.lock();
  // A label that is gone ends the countdown without calling `on_end_`.
  if (!label) return Stop();
  const double left = Left();
  const std::string text = Text(left);
  if (const auto rich = std::dynamic_pointer_cast<XRichText>(label)) {
    RichTextUtil::ParseRichText(rich, text, options_.font_size, options_.color);
  } else if (const auto plain = std::dynamic_pointer_cast<XText>(label)) {
    plain->setString(text);
    plain->setColor(options_.color);
  }
  if (left > 0) return;
  // Stopping comes before the callback, so a Start made from there is not cancelled afterwards.
  Stop();
  // Last, since the callback may start the label again or drop it.
  if (auto on_end = std::move(on_end_)) on_end();
}

}  // namespace tavo
