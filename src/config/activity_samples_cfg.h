// The operational activities that a server runs by its calendar, with each one's configuration record: what the
// local server opens and sends in the brace notation.
#pragma once

#include <vector>

#include "base/value.h"
#include "config/table.h"

namespace tavo {

struct ActivitySample {
  int act_id = 0;
  int cmd_id = 1;    // the server module that runs it
  int open_day = 1;  // the server's day on which it opens, from 1
  int days = 7;      // how long it runs
  Value record;      // the configuration's members: act_name, act_desc, pkg_type, config ...

  void Fields(TableReader& r) {
    r("act_id", act_id).Opt("cmd_id", cmd_id).Opt("open_day", open_day).Opt("days", days).Opt("record", record);
  }
};
inline constexpr ServerTable<std::vector<ActivitySample>> ActivitySamples{"activity/ActivitySamples"};

// The special offers' picture settings by gift id; a gift without a row draws with the default.
struct SpecialOfferLook {
  int id = 0;
  Value effect_cfg;  // img_effect, img_pos_shift

  void Fields(TableReader& r) { r.Opt("id", id).Opt("effect_cfg", effect_cfg); }
};
struct PreferentialGiftCfg {
  std::vector<SpecialOfferLook> SpecialOffer;

  void Fields(TableReader& r) { r.Opt("SpecialOffer", SpecialOffer); }
};
inline constexpr ClientTable<PreferentialGiftCfg> PreferentialGift{"PreferentialGift"};

}  // namespace tavo
