/*
 * Looks about once a second for a notice whose time of day has come on the server's clock, and
 * hands its text to the roll callback. The looks themselves are paced by the runner's clock.
 */
#include "gameui/common/act_timing_news.h"

#include <cmath>

#include "base/clock.h"
#include "base/runner.h"
#include "base/text.h"
#include "config/operator_cfg.h"
#include "game/common/events/login_event_type.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

constexpr double kLookInterval = 1;
// Longer than a time stays due, so that no notice rolls twice.
constexpr double kPauseAfterNotice = 30;

// Rows for the server's open day go before those for the weekday, and the first match wins.
const TimedNews* FindDue(double time, int open_server_day) {
  const int64_t second = Truncate(time);
  const double time_of_day = time - static_cast<double>(DayStart(second));
  const ShowNewsAuto& news = Config(kShowNewsAuto);
  for (const auto& rows : {news.GetCfgBySeverOpenday(open_server_day), news.GetCfgByWeeks(ToDate(second).weekday)}) {
    for (const TimedNews* row : rows) {
      // A time is due for just under a second on either side: 36000 matches 35999.5 and 36000.9
      // but not 36001.
      if (std::ranges::any_of(row->times, [&](int due) { return std::abs(time_of_day - due) < 1; })) return row;
    }
  }
  return nullptr;
}

}  // namespace

ActTimingNews::ActTimingNews(Calendar calendar, std::function<void(std::string_view)> roll)
    : calendar_(std::move(calendar)), roll_(std::move(roll)) {
  // Nothing is looked up before this event, as only then does Update join the runner.
  Bind(LoginEventType::LOADING_COMPLETED,
       [this] { run_ = Runner::Instance().AddRunObj([this](double now, double) { Update(now); }); });
}

void ActTimingNews::Update(double now) {
  if (now < next_look_time_) return;
  const TimedNews* due = FindDue(calendar_.server_time(), calendar_.open_server_day());
  next_look_time_ = now + (due ? kPauseAfterNotice : kLookInterval);
  if (due) roll_(due->content);
}

}  // namespace tavo
