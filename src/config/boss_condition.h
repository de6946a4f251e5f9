// What a role must reach before it may fight a boss or enter a boss dungeon. Any row of a boss table may carry it;
// a field that is absent or 0 asks nothing.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "base/table_reader.h"

namespace tavo {

struct BossCondition {
  int level = 0;   // boss_level, else level
  int circle = 0;  // boss_circle, else circle
  int viplv = 0;   // viplv, vip_level or viplevel
  int zslv = 0;    // boss_zslv, else zslv: the noble VIP level
  int swinglv = 0;
  int lhlv = 0;        // reincarnation: grade × 7 + level
  int fslv = 0;        // deify level
  int64_t daypay = 0;  // gold charged today
  int64_t power = 0;   // battle power, before power_rate
  int cardlv = 0;      // the privilege card that must be held
  int herolv = 0;      // war pet stage
  int officelv = 0;
  int yslv = 0;       // yuanshen level
  int gztzgrade = 0;  // the noble investment grade that must be bought
  int64_t appraisalScroe = 0;

  void ReadCondition(TableReader& r) {
    First(r, {"boss_level", "level"}, level);
    First(r, {"boss_circle", "circle"}, circle);
    First(r, {"viplv", "vip_level", "viplevel"}, viplv);
    First(r, {"boss_zslv", "zslv"}, zslv);
    r.Opt("swinglv", swinglv).Opt("lhlv", lhlv).Opt("fslv", fslv).Opt("daypay", daypay).Opt("power", power);
    r.Opt("cardlv", cardlv).Opt("herolv", herolv).Opt("officelv", officelv).Opt("yslv", yslv);
    r.Opt("gztzgrade", gztzgrade).Opt("appraisalScroe", appraisalScroe);
  }
  void Fields(TableReader& r) { ReadCondition(r); }

 private:
  template <class T>
  static void First(TableReader& r, std::initializer_list<std::string_view> keys, T& field) {
    for (const std::string_view key : keys) {
      if (r.value().Has(key)) return void(r.Opt(key, field));
    }
  }
};

}  // namespace tavo
