// The prayers of the blessing: the cost rows of the two kinds, the allowance by VIP level and the thresholds of the
// page's marks. A cost row is written as a triple [gained, gold cost, critical flag]; the gain of kind 1 is an amount,
// that of kind 2 a list of award rows.
#pragma once

#include <array>
#include <vector>

#include "base/table_reader.h"
#include "config/award.h"
#include "config/table.h"

namespace tavo {

struct PrayCoinRow {
  int64_t get_num = 0;
  int64_t consume = 0;
  int crit = 0;  // 1 marks a critical row
  void Read(TableReader& r) { r.At(0, get_num).At(1, consume).At(2, crit); }
};

struct PrayAwardRow {
  std::vector<Award> get_num;
  int64_t consume = 0;
  int crit = 0;
  void Read(TableReader& r) { r.At(0, get_num).At(1, consume).At(2, crit); }
};

struct PrayMoneyCfg {
  std::vector<PrayCoinRow> bind_coin_list;
  std::vector<PrayAwardRow> bind_yb_list;
  std::vector<int> vip_pray_count;  // entry k for VIP level k, from 1
  std::array<int, 2> show_remind_times{};
  void Fields(TableReader& r) {
    r.Opt("bind_coin_list", bind_coin_list)
        .Opt("bind_yb_list", bind_yb_list)
        .Opt("vip_pray_count", vip_pray_count)
        .Opt("show_remind_times", show_remind_times);
  }
};
inline constexpr ClientTable<PrayMoneyCfg> pray_money_cfg{"pray_money_cfg"};

}  // namespace tavo
