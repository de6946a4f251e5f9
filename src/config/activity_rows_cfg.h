// What the castle siege, the worship and the escort window read of the daily activities' table: the siege's weekdays
// and hours, the carts' awards by quality with the escort's refreshes and token, and the worship's rewards. The
// schedule reads the same file as StdActivityCfg.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "config/award.h"
#include "config/table.h"

namespace tavo {

struct ActivityRowCfg {
  // An award that a list shows under a name of its own.
  struct NamedAward {
    Award award;
    std::string name;
    void Fields(TableReader& r) {
      award.Fields(r);
      r.Opt("name", name);
    }
  };
  struct Cart {
    int id = 0;  // The monster that the cart is in the world.
    std::vector<Award> Awards;
    std::vector<NamedAward> otherAwards;
    void Fields(TableReader& r) { r.Opt("id", id).Opt("Awards", Awards).Opt("otherAwards", otherAwards); }
  };
  // The weekdays, Monday 1 to Sunday 7 in ascending order, and the time slots: start hour, start minute, end hour,
  // end minute, each a number or a numeric text.
  struct OpenTime {
    std::vector<int> weeks;
    std::vector<std::vector<Value>> times;
    void Fields(TableReader& r) { r.Opt("weeks", weeks).Opt("times", times); }
  };
  struct ItemId {
    int id = 0;
    void Fields(TableReader& r) { r("id", id); }
  };
  struct WorshipAward {
    int multiple = 0;
    std::vector<Award> awards;
    void Fields(TableReader& r) { r.Opt("multiple", multiple).Opt("awards", awards); }
  };

  std::optional<OpenTime> tOpenTime;
  // The escort: the carts by quality, the scenes it runs through, the free refreshes of a day, the token item. The
  // price in yuanbao of the one key to the top: the escort's top quality, the worship's top multiple.
  std::vector<Cart> tBiaoche;
  std::vector<int> DartsSceneId;
  int maxRefresh = 0;
  std::optional<ItemId> tYBL;
  int onekeyConsume = 0;
  // The worship: the rewards by multiple, the extra rewards beside them by row, the bound coins of a refresh by one
  // multiple and a rule of the server's.
  std::vector<WorshipAward> psmbAward;
  std::vector<WorshipAward> extraAward;
  Value bindcoinRefresh;
  Value getMasterYbTimes;

  void Fields(TableReader& r) {
    r("tOpenTime", tOpenTime).Opt("tBiaoche", tBiaoche).Opt("DartsSceneId", DartsSceneId);
    r.Opt("maxRefresh", maxRefresh)("tYBL", tYBL);
    r.Opt("onekeyConsume", onekeyConsume).Opt("psmbAward", psmbAward).Opt("extraAward", extraAward);
    r.Opt("bindcoinRefresh", bindcoinRefresh).Opt("getMasterYbTimes", getMasterYbTimes);
  }
};
inline constexpr ServerTable<std::map<int, ActivityRowCfg>> ActivityRows{"activity/StdActivityCfg"};

}  // namespace tavo
