// The consignment market as the client keeps it: the whole market and the player's own listings, the filters and the
// sort, the bag items that may be listed, and the price list of red diamonds.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "config/consign_cfg.h"
#include "game/chongzhi/chongzhi_data.h"
#include "game/common/base_data.h"
#include "protocolcommon/protocol/protocol_219_consign.h"

namespace tavo {

struct AttrChange;

struct ConsignListings {
  int item_num = 0;  // as the server counts them, less the market's listings left out for their price
  std::vector<ConsignListing> item_list;
};

// A filter row and the list it came from: "types", "levels", "circles" or "jobs".
struct ConsignChoiceRow {
  ConsignChoice row;
  std::string search_type;
};

class ConsignData : public BaseData, public Singleton<ConsignData> {
 public:
  static constexpr Event<> MY_CONSIGN_DATA{"my_consign_data"};
  static constexpr Event<> OTHER_CONSIGN_DATA{"other_consign_data"};
  static constexpr Event<> PUTAWAY_RESULT{"putaway_result"};
  // The most listings of one seller at once.
  static constexpr int MaxConsignNum = 10;
  // The rows that the market page asks for at a time; asking for exactly these re-sorts the market.
  static constexpr int MinConsignGetNum = 50;
  // A price is a whole number of red diamonds of at most so many digits.
  static constexpr int kPriceDigits = 9;
  static constexpr int kMostPrice = 999'999'999;

  ConsignData();

  void SetMyConsignItemsData(const SCGetMyConsignItems& message);
  const ConsignListings& GetMyConsignItemsData() const { return my_consign_items_data_; }
  void SetSearchConsignItemsData(const SCSearchConsignItems& message);
  const ConsignListings& GetSearchConsignItemsData() const { return search_consign_items_data_; }
  int GetNowConsignItemsNum() const { return search_consign_items_data_.item_num; }
  void AddConsignItem(const ConsignListing& item_info);
  void DelConsignItem(int item_handle);
  void SetResult(const SCConsignItem& message);
  int GetResult() const { return result_; }
  // A listing of the market, by its handle or its item's series.
  const ConsignListing* FindListing(int item_handle) const;
  const ConsignListing* FindListingOf(ItemSeries series) const;

  // False for a listing without a seller; else whether the main role sells it.
  static bool GetItemSellerIsMe(const ConsignListing* listing);

  void InitChoiceData();
  // "type", "level" or "profession"; empty for any other kind or without the table.
  static std::vector<ConsignChoiceRow> GetSearchChoiceData(std::string_view kind);
  void SetNowChoiceData(std::string_view kind, std::optional<int> index);
  int GetNowChoiceIndex(std::string_view kind) const;
  std::optional<ConsignChoiceRow> GetNowChoiceData(std::string_view kind) const;
  // At most `count` listings that pass the chosen filters; exactly MinConsignGetNum re-sorts the market first.
  std::vector<ConsignListing> GetSearchChoiceItemDataList(int count = 0);
  // Whether listing a goes before listing b.
  bool SortConsignData(const ConsignListing& a, const ConsignListing& b);
  bool IsEnoughLimit(const ItemDataWrapper& item);

  // Unbound bag items whose record allows the market.
  static std::vector<ItemDataWrapper> GetBagItemDataList();

  // --- Red diamonds
  void Initrechargecfg();
  void SetRechargeCfgByBackstage(std::vector<PriceRow> rows) { backstage_recharge_cfg_list_ = std::move(rows); }
  const std::vector<PriceRow>& GetRechargeCfg() const;
  // A rise opens the gain pop-up.
  static void OnRedDiamondsChange(const AttrChange& change);

 private:
  ConsignListings my_consign_items_data_;
  ConsignListings search_consign_items_data_;
  int result_ = 0;
  std::map<std::string, int, std::less<>> cur_choice_index_list_;
  std::map<int, bool> better_cache_;
  std::vector<PriceRow> recharge_cfg_list_;
  std::vector<PriceRow> backstage_recharge_cfg_list_;
};

}  // namespace tavo
