#include "config/operator_cfg.h"

#include "base/log.h"
#include "base/text.h"

namespace tavo {
namespace {

// "H:MM"; a part that is missing counts 0. Empty when a part is not a number.
std::optional<int> SecondsOfDay(std::string_view text) {
  const auto fields = Split(text, ":");
  const auto part = [&](size_t i) {
    return i < fields.size() && !fields[i].empty() ? ToInt(fields[i]) : std::optional<int>(0);
  };
  const std::optional<int> hours = part(0);
  const std::optional<int> minutes = part(1);
  if (!hours || !minutes) return std::nullopt;
  return *hours * 3600 + *minutes * 60;
}

}  // namespace

void TimedNews::Fields(TableReader& r) {
  r("show_id", show_id).Opt("content", content)("open_day", open_day)("close_day", close_day)("week_day", week_day);
  // time1, time2, ...: the first number missing ends the list.
  for (int i = 1;; ++i) {
    const std::string key = Format("time%d", i);
    if (!r.value().Has(key)) break;
    std::string text;
    r(key, text);
    if (const std::optional<int> seconds = SecondsOfDay(text)) {
      times.push_back(*seconds);
    } else {
      Log("timed news {}: {} \"{}\" is not a time of day, skipped", show_id, key, text);
    }
  }
}

std::vector<const TimedNews*> ShowNewsAuto::GetCfgBySeverOpenday(int day) const {
  std::vector<const TimedNews*> rows;
  for (const TimedNews& row : show_cfg) {
    // A weekday row whose close_day reaches the day counts here too.
    if (row.open_day <= day && day <= row.close_day) rows.push_back(&row);
  }
  return rows;
}

std::vector<const TimedNews*> ShowNewsAuto::GetCfgByWeeks(int weekday) const {
  std::vector<const TimedNews*> rows;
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
