// What the pages of the shop, exchange, gift and direct-purchase activities read of the store: shelves and their
// bought marks, exchanges, gift packs bought level by level, real-money offers, the treasure pavilion, the tower draw
// and the GM shop. Nothing is sent; a missing configuration gives nothing, an empty list or 0.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/value.h"
#include "config/award.h"
#include "game/activity_brilliant/activity_brilliant_data.h"
#include "protocolcommon/item_record.h"

namespace tavo {

// A row of a shelf (the refreshable shop, the special offers, the rush purchase, the treasure cabinet).
struct ShelfRow {
  int index = 0;  // the shelf position, sent with a purchase
  std::vector<Award> award;
  int64_t money = 0;
  int64_t old_money = 0;
  int money_type = 0;
  int64_t paypoint = 0;  // the special offers' price in charge points, shown when `money` is 0
  int discount = 0;      // the rush purchase's price in tenths of the full one
  int isspecial = 0;     // the cabinet's featured goods
  int sign = 0;          // bought
  int act_id = 0;
};

// The special-offer shop's shelf and the two counts that its page shows above it.
struct SpecialOfferShelf {
  std::vector<ShelfRow> rows;
  int64_t money_44_spot = 0;  // charge points
  int64_t money_44_integral = 0;
};

// A refresh-count reward of the treasure cabinet.
struct CabinetRefreshRow {
  int index = 0;
  std::vector<Award> award;
  int sign = 0;
  int times = 0;
  int viplv = 0;
};

// A holiday exchange: the bag must hold every consumed item, summed by id.
struct JieriRow {
  int index = 0;
  std::vector<Consume> consume;
  std::vector<Award> award;
  bool can_lingqu = false;
};

// A row of the exchange list (act DH).
struct DuihuanRow {
  int index = 0;
  int item_id = 0;  // the currency shown
  int64_t cost = 0;
  std::vector<Award> award;
  int fullDress = 0;  // the player's cap, 0 for none
  int personal = 0;   // the server's cap, 0 for none
  int my_num = 0;
  int all_num = 0;
  bool can_duihuan = false;
  int sign = 0;
};

// A super exchange (act 65): a price of items or currency for goods, capped per player and per server (negative:
// no cap). The two counts are there once the data lists the offer.
struct SuperExchangeRow {
  std::vector<Award> award;
  std::vector<Consume> consume;
  int personLimit = 0;
  int systemLimit = 0;
  std::optional<int> gr_num;
  std::optional<int> qf_num;
};

// A row of the score shop.
struct ScoreShopRow {
  int index = 0;
  std::vector<Award> award;
  int64_t score = 0;
  int sign = 0;
};

// A gift of the gift grid and the level on sale.
struct GiftGridInfo {
  int level = 0;  // levels bought
  bool can_buy = true;
  int level_max = 0;
  int id = 0;
  std::string giftName;
  int64_t need_yuanbao = 0;
  int img_effect = 0;
  Value effect_cfg;
  int item_id = 0;
  int zslv = 0;
  Value money;
};
struct GiftGridRow {
  GiftGridInfo msg;
  int index = 0;
  int sign = 0;  // sold out
};

// An offer of the super-value gift on the activity's day.
struct SuperValueGift {
  int index = 0;
  int64_t src_price = 0;
  int64_t curr_price = 0;
  int money_type = 0;
  int discount = 0;
  int max_buy_tms = 0;
  std::optional<Award> award;
  int buy_tms = 0;
};

// A task of the liveness grid.
struct GridTaskRow {
  Value task;
  int tag = 0;
  std::string title;
  int finish_num = 0;
};

// A real-money gear of the charge multiples (act DBFL).
struct FanliGear {
  int act_id = 0;
  int cmd_id = 0;
  int64_t rmb_num = 0;
  int64_t zs_num = 0;
  int beishu = 0;
  int remind_num = 0;
  bool is_falg = false;  // bought up
};

// A real-money gift of the direct purchase (act XSZG).
struct ZhigouGift {
  int index = 0;
  int act_id = 0;
  int cmd_id = 0;
  int64_t rmb_num = 0;
  int64_t vip_exp = 0;
  int max_tms = 0;
  std::string gift_name;
  int buy_time = 0;
  int is_double = 0;
  std::vector<Award> awards;
  bool is_falg = false;
  int is_have_time = 1;
};

// The treasure pavilion's next reward to claim, or the goal it shows next.
struct PavilionClaim {
  bool claimable = false;
  int index = 1;
};

struct GmShopTab {
  std::string name;
  int index = 0;
};
struct GmShopGoods {
  int goods_id = 0;
  int money_type = 0;
  int64_t y_price = 0;
  int64_t original_price = 0;
  std::vector<Award> rewards;
  int limit = 0;
  int is_num = 1;  // 1 while it can be bought
};

namespace ActShopQueries {

// --- Shelves. A row's bought mark is the bit of its shelf position, so that a position without goods moves no mark.
std::optional<std::vector<ShelfRow>> GetShopItemList();
std::optional<SpecialOfferShelf> GetTHlibaoItemList();
std::vector<ShelfRow> GetQianggouItemList();
int64_t GetLuckyValue(int act_id);
int GetShopFlushNum(int act_id);
std::optional<std::vector<ShelfRow>> GetCabinetItemList();
std::vector<ShelfRow> GetShowCabinetList();
std::optional<std::vector<CabinetRefreshRow>> GetCabinetRefreshList(bool vip);
inline std::optional<std::vector<CabinetRefreshRow>> GetCabinetVipList() { return GetCabinetRefreshList(true); }
inline std::optional<std::vector<CabinetRefreshRow>> GetCabinetCommonList() { return GetCabinetRefreshList(false); }
int GetZBGFlushTimes();
int64_t GetZBGFlushCost();

// --- Exchanges.
std::optional<std::vector<JieriRow>> GetJieriItemList();
std::vector<DuihuanRow> GetDuihuanItemList();
std::optional<std::vector<SuperExchangeRow>> GetSuperExchangeList();
std::vector<int> GetGradeList();
std::optional<std::vector<ScoreShopRow>> GetJQPDLeftItemList();

// --- Gift packs.
int GetMSGIFTLevel();
// The gift's info and the awards of the level on sale; none for a gift that is not configured.
std::optional<std::pair<GiftGridInfo, std::vector<ItemDataWrapper>>> GetGiftMsgByIndex(int n);
int GetGiftGridMaxCount();
std::optional<std::vector<GiftGridRow>> GetGiftGridData();
bool GetGiftGridCanSelect(int n);
// The picture settings of a special-offer gift: its row's `effect_cfg`, else the default; none without an id.
std::optional<Value> GetGiftEffectCfg(std::optional<int> id);
std::vector<SuperValueGift> GetCZLBData();
// One page of the showcase: 12 + showType entries, those past the list without an id.
std::optional<std::vector<Award>> GetShowItemList(int act_id, int page);
std::optional<int> GetShowItemListType(int act_id);
int GetActivityGridLevel();
std::optional<std::vector<GridTaskRow>> GetActivityGridData();
std::optional<bool> GetIsExchange();

// --- Real money.
std::vector<FanliGear> GetFanliData();
int GetGearTime(int k);
std::vector<ZhigouGift> GetZhigouData();
int GetXsGearTime(int k);

// --- The treasure pavilion and the tower draw.
const Value& GetCanbaogeData();
std::vector<ActivityBrilliantData::RewardRecord> GetCanbaogeLingquRecord();
std::vector<ActivityBrilliantData::RewardRecord> GetExchangeRecordList();
std::optional<PavilionClaim> CheckAndGetStepCanLingquIdx();
std::optional<PavilionClaim> CheckAndGetFloorCanLingquIdx();
bool IsActCanbaogeOpen();
int GetTowerLevel();
std::vector<ActivityBrilliantData::RewardRecord> GetDrawRecordList();
int64_t GetTowerDrawCost();
bool IsActBabelTowerOpen();

// --- The GM shop.
std::vector<GmShopTab> GetShopTabbar();
std::set<int> GetIndexData(int tab);
int GetIndexBuyNum(int tab);
int GetBuyOneNum(int goods_id);
std::vector<GmShopGoods> GetShopData(int tab);

}  // namespace ActShopQueries
}  // namespace tavo
