// The services of special NPCs. The server builds their dialogs from these, so no screen reads them.
#pragma once

#include "config/award.h"
#include "config/table.h"

namespace tavo {

// The event in which materials are handed in.
struct MaterialEventService {
  // Carries nothing but a label, so two entries with the same btnName differ only by their place
  // in Recovers.
  struct Entry {
    std::string btnName;
    void Fields(TableReader& r) { r("btnName", btnName); }
  };

  // The table holds one object and no map, so this id is a plain value and selects no row.
  int id = 0;
  std::string RecoverBtn;
  std::string conditionDesc;
  std::vector<Entry> Recovers;
  // The quoted strings are the keys of the data, so a member can be renamed freely as long as its
  // string stays. Entry::Fields reads the elements of Recovers.
  void Fields(TableReader& r) {
    r("id", id)("RecoverBtn", RecoverBtn)("conditionDesc", conditionDesc)("Recovers", Recovers);
  }
};
inline constexpr ServerTable<MaterialEventService> BingHuoZhanShenCfg{"npc/BingHuoZhanShenCfg"};

// Marriage and divorce.
struct MatchmakerService {
  struct Choice {
    std::string btnName;
    // An amount that means nothing without moneyType beside it: two choices may both say 100 and
    // still differ in price.
    int money = 0;
    MoneyType moneyType{};
    void Fields(TableReader& r) { r("btnName", btnName)("money", money)("moneyType", moneyType); }
  };
  // A type of its own because title and desc sit in a nested table under "mail", not beside buyBtn
  // and okBtn.
  struct Mail {
    std::string title;
    std::string desc;
    void Fields(TableReader& r) { r("title", title)("desc", desc); }
  };

  std::string buyBtn;
  std::string okBtn;
  std::string conditionDesc;
  int chuansongId = 0;
  int itemId = 0;
  int needLevel = 0;
  // Both numbers come from one key, whereas BerserkCityService reads its position from the two
  // keys posx and posy.
  std::array<int, 2> hongNiangNPCPos{};
  std::vector<Choice> radios;
  Mail mail;
  void Fields(TableReader& r) {
    r("buyBtn", buyBtn)("okBtn", okBtn)("conditionDesc", conditionDesc)("chuansongId", chuansongId);
    r("itemId", itemId)("needLevel", needLevel)("hongNiangNPCPos", hongNiangNPCPos)("radios", radios);
    r("mail", mail);
  }
};
inline constexpr ServerTable<MatchmakerService> HongNiangCfg{"npc/HongNiangCfg"};

// The way into the berserk city. `consume` is an item id and a count.
struct BerserkCityService {
  std::string buyBtn;
  std::string enterBtn;
  std::string conditionDesc;
  std::string dropt;
  // This and the next two are text although their names suggest numbers; nothing here parses them,
  // so they cannot be compared or counted as they stand.
  std::string maplayer;
  std::string refresh;
  std::string sbossCount;
  int needcircle = 0;
  int needopendays = 0;
  int sceneId = 0;
  int posx = 0;
  int posy = 0;
  // A bare pair, not the Consume type that HealerService uses. Index 0 is the item id and index 1
  // the count, so {5001, 2} means two of item 5001. Both are ints, so the compiler does not notice
  // a swap.
  std::array<int, 2> consume{};
  void Fields(TableReader& r) {
    r("buyBtn", buyBtn)("enterBtn", enterBtn)("conditionDesc", conditionDesc)("dropt", dropt);
    r("maplayer", maplayer)("refresh", refresh)("sbossCount", sbossCount)("needcircle", needcircle);
    r("needopendays", needopendays)("sceneId", sceneId)("posx", posx)("posy", posy)("consume", consume);
  }
};
inline constexpr ServerTable<BerserkCityService> KuangBaoZhiChengCfg{"npc/KuangBaoZhiChengCfg"};

// The healer.
struct HealerService {
  struct Cure {
    int id = 0;
    std::string btnName;
    // A list in spite of its singular name: one cure can carry several of these numbers.
    std::vector<int> type;
    std::vector<Consume> consumes;
    void Fields(TableReader& r) { r("id", id)("btnName", btnName)("type", type)("consumes", consumes); }
  };

  std::string RecoverBtn;
  std::string conditionDesc;
  // Shares its key with the list in MaterialEventService but not its shape: these elements also
  // hold an id, types and costs.
  std::vector<Cure> Recovers;
  void Fields(TableReader& r) { r("RecoverBtn", RecoverBtn)("conditionDesc", conditionDesc)("Recovers", Recovers); }
};
inline constexpr ServerTable<HealerService> MiaoShouHuiChunCfg{"npc/MiaoShouHuiChunCfg"};

// The maps that drop wing equipment. `buySpeed` holds the price of each bought entry.
struct WingMapService {
  struct Map {
    std::string btnName;
    int sceneId = 0;
    // The capital X and Y belong to the keys as well, unlike posx and posy in BerserkCityService.
    int enter_X = 0;
    int enter_Y = 0;
    int needWingLv = 0;
    void Fields(TableReader& r) {
      r("btnName", btnName)("sceneId", sceneId)("enter_X", enter_X)("enter_Y", enter_Y);
      r("needWingLv", needWingLv);
    }
  };

  std::string buyCountName;
  std::string buyDesc;
  std::string enterBtnName;
  std::string conditionDesc;
  std::string droptDesc;
  int freeEnter = 0;
  // Belongs to the service as a whole, while needWingLv is set map by map.
  int minPlv = 0;
  // Prices, not speeds, counted from index 0: with {10, 20, 40} the third bought entry costs 40.
  // Check the size before indexing, as the list has no fixed length.
  std::vector<int> buySpeed;
  std::vector<Map> maplist;
  void Fields(TableReader& r) {
    r("buyCountName", buyCountName)("buyDesc", buyDesc)("enterBtnName", enterBtnName);
    r("conditionDesc", conditionDesc)("droptDesc", droptDesc)("freeEnter", freeEnter)("minPlv", minPlv);
    r("buySpeed", buySpeed)("maplist", maplist);
  }
};
inline constexpr ServerTable<WingMapService> WingEquipMapCfg{"npc/WingEquipMapCfg"};

// The maps for idle play.
struct IdleMapService {
  // Unlike WingMapService::Map it has no entry position, and its own condition is a VIP level.
  struct Map {
    std::string btnName;
    int sceneId = 0;
    int vipLevel = 0;
    void Fields(TableReader& r) { r("btnName", btnName)("sceneId", sceneId)("vipLevel", vipLevel); }
  };

  std::string conditionDesc;
  std::string droptDesc;
  std::string enterBtnName;
  std::string vipUpBtnName;
  int minPlv = 0;
  // The maps themselves, not a level; the level is the vipLevel inside an element.
  std::vector<Map> vip;
  void Fields(TableReader& r) {
    r("conditionDesc", conditionDesc)("droptDesc", droptDesc)("enterBtnName", enterBtnName);
    r("vipUpBtnName", vipUpBtnName)("minPlv", minPlv)("vip", vip);
  }
};
inline constexpr ServerTable<IdleMapService> XiuXianGuaJiCfg{"npc/XiuXianGuaJiCfg"};

}  // namespace tavo
