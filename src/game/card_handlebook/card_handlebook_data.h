// The card handbook: a mirror of the cards the server says are activated, which of them the role may see, what the
// next level costs, the suit tiers that the activated cards reach, their fight power and the decompose candidates.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/singleton.h"
#include "config/award.h"
#include "config/card_handlebook_cfg.h"
#include "game/common/base_data.h"
#include "game/common/common_data_manager.h"
#include "protocolcommon/item_series.h"
#include "protocolcommon/protocol/protocol_215_collections.h"

namespace tavo {

namespace RemindName {
inline constexpr char CardHandlebook[] = "CardHandlebook";
inline constexpr char CardCanDescompose[] = "CardCanDescompose";
}  // namespace RemindName

// One card of the handbook: series and slot from 1. Built for every configured card, then changed in place.
struct CardRecord {
  int xl_index = 0;
  int cw_index = 0;
  int item_id = 0;
  int rarity = 1;
  std::optional<int> level;  // Absent until activated.
  bool is_jihuo = false;
  bool is_show = false;  // Once the unlock conditions are met it stays shown.
  int64_t battle_num = 0;
};

// A bag stack of a shown card, as the decompose page lists it.
struct CardCandidate {
  int item_id = 0;
  int64_t num = 0;
  ItemSeries series;
  bool is_bind = false;
  bool operator==(const CardCandidate&) const = default;
};

// What the suit of a series shows.
struct CardSuitTexts {
  int activated = 0;
  int shown = 0;
  std::string current;
  std::string next;
};

class CardHandlebookData : public BaseData, public Singleton<CardHandlebookData> {
 public:
  static constexpr int kSeriesCount = 7;  // The decompose filter's series.
  static constexpr int kStarCount = 5;

  static constexpr Event<> UPDATE_CARD_INFO{"update_card_info"};
  static constexpr Event<> CARD_DESCOMPOSE_RESULT{"card_descompose_result"};
  static constexpr Event<> CLICK_CARD_DATA{"click_card_data"};
  static constexpr Event<> CARD_CHESS_CHANGE{"CARD_CHESS_CHANGE"};

  CardHandlebookData();

  // Sends the info request and starts following the role, the bag and the two reminders.
  void SetListenerEvent();
  void SetShowCardData(const SCCardHandleInfo& info);
  void UpdateJihuoCardData(const SCCardFireResult& result);
  void UpdateUpCardData(const SCCardUpLevelResult& result);

  // Null for a card that is not configured.
  const CardRecord* GetOneCardShowData(int series, int slot) const;
  std::vector<const CardRecord*> GetTypeCardShowData(std::optional<int> series) const;

  // The card's top level: its attribute rows less one; 0 without rows.
  static int GetMaxLevel(int series, int slot);
  // The cost of the next step (the activation cost while not activated); none at the top or without costs.
  static std::optional<Consume> GetOneCardConsumNum(int series, int slot, std::optional<int> level);
  // Whether the card lights its red dot: activated, below the top and the next cost held; or shown, not activated
  // and its item in the bag.
  static bool GetIsCardRemind(const CardRecord& card);
  bool GetIsRemindByIndex(int series) const;
  // The tier of each of the five stars: every five levels they restart one tier higher; 0 while not activated.
  static std::array<int, kStarCount> GetCardStars(const CardRecord& card);
  int GetRemindNum() const;
  int GetCardCanDescompose();

  // The tables of a series, read on first use and kept; null for an absent series.
  static const std::map<int, std::vector<std::vector<TypedAttr>>>* GetServerPokedexAttrCfg(int series);
  static const std::vector<PokedexSuitTier>* GetServerPokedexAddAttrCfg(int series);
  static AttrList GetOneCardAttr(int series, int slot, int level);
  // The level-0 attributes of the card that the item stands for.
  static std::optional<AttrList> GetAttrByItemId(int item_id);
  // (Now, next) for the attribute texts; either may be absent.
  static std::pair<std::optional<std::string>, std::optional<std::string>> GetOneCardAttrShowString(
      int series, int slot, std::optional<int> level);
  std::optional<CardSuitTexts> GetCardAddtionStringDataByIdx(int series, bool one_line = false) const;
  int64_t GetTypeIndexPowerNum(std::optional<int> series) const;
  int64_t GetAllPowerNum() const;

  // Series and slot from the item's use conditions; no series for an item that is no card.
  static std::pair<std::optional<int>, int> GetCardSeriessAndIndexById(int item_id);
  static std::optional<std::string> GetCardTypeName(int item_id);
  static Color3B GetCardShowByColor(std::optional<int> quality);

  void SetOpenCardData(const CardRecord& card);
  const CardRecord* GetOpenCardData() const;

  void InitDescomposeCardDataList();
  const std::vector<CardCandidate>& GetDescomposeCardBagList();
  static int64_t GetDecomposeCardExp(int item_id);
  static int64_t GetDecomposeListObtain(const std::vector<CardCandidate>& list);
  void SetCardDecomposeResult(const SCDecomposeCardResult& result);
  int GetDecomposeNum() const { return num_; }

  // The decompose filter, by series from 1.
  void SetCardChessData(int series, bool on);
  const std::array<int, kSeriesCount + 1>& GetRecycleChess() const { return type_show_; }
  std::pair<std::vector<CardCandidate>, int64_t> RquipTypeShow(int series) const;
  std::vector<CardCandidate> RevertTypeEquip(const std::array<int, kSeriesCount + 1>& flags);

 private:
  bool MeetsUnlock(const PokedexActivation& unlock) const;
  void SetCardLevel(int series, int slot, int level, bool with_score);
  void Changed();

  std::map<std::pair<int, int>, CardRecord> cards_;
  std::vector<CardCandidate> bag_card_list_;
  std::array<int, kSeriesCount + 1> type_show_{0, 1};
  std::optional<std::pair<int, int>> cur_card_;
  int64_t exp_ = 0;
  int num_ = 0;
  bool listening_ = false;
};

}  // namespace tavo
