#include "config/operator_cfg.h"

#include "base/text.h"

namespace tavo {
namespace {

struct TimeOfDay {
  int seconds = 0;

  void Read(TableReader& r) {
    const auto fields = Split(r.value().AsString(), ":");
    const int hours = ToInt(fields.front()).value_or(-1);
    const int minutes = ToInt(fields.back()).value_or(-1);
    if (fields.size() != 2 || hours < 0 || hours > 24 || minutes < 0 || minutes > 59) {
      return r.Fail("is not a time of day");
    }
    seconds = (hours * 60 + minutes) * 60;
  }
};

}  // namespace

void TimedNews::Fields(TableReader& r) {
  r("show_id", show_id)("content", content)("open_day", open_day)("close_day", close_day)("week_day", week_day);
  while (true) {
    std::optional<TimeOfDay> time;
    r(Format("time%d", times.size() + 1), time);
    if (!time) break;
    times.push_back(time->seconds);
  }
}

std::vector<const TimedNews*> ShowNewsAuto::RowsOf(int open_server_day, int weekday) const {
  std::vector<const TimedNews*> rows;
  for (const TimedNews& row : show_cfg) {
    // A weekday row whose close_day reaches the day counts here too.
    if (row.open_day <= open_server_day && open_server_day <= row.close_day) rows.push_back(&row);
  }
  for (const TimedNews& row : show_cfg) {
    if (row.open_day == 0 && row.week_day == weekday) rows.push_back(&row);
  }
  return rows;
}

const Table<PriceList>& RechargePriceTable(bool is_ios, int is_enforce_cfg) {
  const bool app_store = is_enforce_cfg == 2 || (is_ios && is_enforce_cfg != 1);
  return app_store ? kRechargeAppStoreAuto : kRechargeAuto;
}

const Table<PriceList>& RedDiamondPriceTable(bool is_ios) { return is_ios ? kRedDiamondAppStoreAuto : kRedDiamondAuto; }

}  // namespace tavo
