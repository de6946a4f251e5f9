// The star souls of the main role: what each of the twelve seats wears, how far each seat is strengthened, the pool
// of strengthen experience, the collection grids and the suit level. The queries are static:
// HoroscopeData::GetConstellationData(seat).
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "config/star_soul_cfg.h"
#include "config/suit_plus_cfg.h"
#include "game/common/base_data.h"
#include "game/item/item_ref.h"
#include "protocolcommon/protocol/protocol_240_horoscope.h"

namespace tavo {

namespace RemindName {
inline constexpr char HoroscopeEquip[] = "HoroscopeEquip";
inline constexpr char HoroscopeSlotStrengthen[] = "HoroscopeSlotStrengthen";
inline constexpr char HoroscopeCollection[] = "HoroscopeCollection";
inline constexpr char HoroscopeSynthesis[] = "HoroscopeSynthesis";
inline constexpr char HoroscopeDecompose[] = "HoroscopeDecompose";
inline constexpr char HoroscopeAdvanced[] = "HoroscopeAdvanced";
inline constexpr char XingHuCan[] = "XingHuCan";
}  // namespace RemindName

// The colour of a block of five collection grids.
enum class COLLECTION_COLOR { PURPLE = 0, ORANGE = 1, RED = 2 };

// A strengthen result: the seat and its levels before and after.
struct SlotStrengthenChange {
  int index = 0;
  int old = 0;
  int level = 0;  // The new one.
};

class HoroscopeData : public BaseData, public Singleton<HoroscopeData> {
 public:
  static constexpr int kSeatCount = 12;
  static constexpr int kGridsPerColor = 5;
  static constexpr int kGridCount = 15;
  static constexpr int kSuitType = 8;
  static constexpr int kDecomposeShown = 5867;  // The item that shows the experience a decomposition yields.
  static constexpr int kStones[] = {6520, 6521, 6522, 6523};

  // After a put-on or take-off, with the seat.
  static constexpr Event<int> CONSTELLATION_DATA_CHANGE{"constellation_data_change"};
  // With the change after a strengthen result; without after every change of the pool.
  static constexpr Event<std::optional<SlotStrengthenChange>> SLOT_STRENGTHEN_DATA_CHANGE{
      "slot_strengthen_data_change"};
  static constexpr Event<> SELECT_CELL_CHANGE{"select_cell_change"};

  // A suit level: whether it is reached, and how many worn star souls count for it of how many.
  struct LevelState {
    int reached = 0;  // 1 or 0
    int count = 0;
    int need_count = 0;
  };
  using Grids = std::map<int, ItemRef>;  // by grid 0..14

  HoroscopeData();
  ~HoroscopeData();

  // --- Worn

  // Null for an empty seat.
  static ItemRef GetConstellationData(int seat);
  static const std::map<int, ItemRef>& GetAllConstellationData();
  // Level 0 for a seat that was never strengthened.
  static SlotInfo GetSlotInfoDataList(int seat);
  // The strengthen-experience pool, 0 before the server sends it. It is named for what the collection once held.
  static int GetCollectionDataList();
  static const Grids& GetCollectionDataListBySlot(int seat);
  static int GetSuitId();
  static const std::map<int, LevelState>& GetLevelSuit();

  // --- Rules

  // Whether a bag star soul of the seat beats `worn` (null for an empty seat), and which; else `worn`.
  static std::pair<bool, ItemRef> GetBestEquip(int seat, const ItemRef& worn);
  // Mode 1: whether a star soul is no better than the one on its seat; mode 2: whether it is better.
  static bool GetAttrSetScore(const ItemDataWrapper& item, int mode);
  // The collection colour of a star soul's grade: 7 to 9 purple, 10 to 12 orange, 13 to 15 red; none for another.
  // The colour's block opens with the privilege card of its number + 1.
  static std::optional<COLLECTION_COLOR> ColorOfGrade(int grade);
  // From the item's grade; none outside grades 7 to 15.
  static std::optional<COLLECTION_COLOR> GetItemColor(int item_id);
  // Whether the bag holds a star soul or stone whose configured quality falls in the colour of a block that its card
  // has opened: the collection's red dot.
  static bool BagFitsOpenBlock();
  // The collection reminder's own bands of the configured quality: 3 to 5 with card 1, 6 to 8 with card 2, 9 and
  // above with card 3.
  static bool BagFitsCardForRemind();
  // The first free grid of the item's colour on the seat, or the last of that block when all are taken.
  static int GetCollectionGrid(int seat, int item_id);
  // The seat's strengthen rows, from level 1; empty without.
  static std::span<const StarSoulStrongRow> GetSlotInfoConfBySlot(int seat);
  // The attributes of the seat by strengthen level; null when the seat has no table.
  static std::shared_ptr<const std::map<int, StarSoulSlotAttrs>> GetSlotAttrCfg(int seat);
  static std::optional<std::vector<TypedAttr>> GetAttrTypeValueFormat(int seat, int level);
  // Null when the file is not packaged.
  static std::shared_ptr<const StarSoulSynthesisCfg> GetSynthesisConfig();
  // The synthesis row of the star soul worn on the seat, when it is open to the role.
  static std::optional<StarSoulSynthesisRow> GetSynthesisCfg(int seat);
  // The product of a row for the role's sex.
  static int GetSynthesisProduct(const StarSoulSynthesisRow& row);
  // The highest strengthen level that the item can carry on the seat.
  static int GetCanJiHuoShuXingLevel(int seat, int item_id);
  static const StarSoulExchange* GetConsumeConf(int item_id);
  // Markup of one suit level: a header with the progress, the twelve seat names, and the attributes.
  static std::string GetText(int suit_type, int level, const SuitPlus& suit, bool omit_title);
  static const SuitPlus* GetSuitConfig();
  // Every worn seat's own and strengthen attributes, and those of the reached suit level.
  static std::vector<TypedAttr> GetTotalAttrs();
  // Whether the seat can still be strengthened and the bag holds a star soul of it.
  static bool GetSingleIsCanStrenth(int level, int seat);
  static bool GetIsCanStrenth();
  // Whether the bag holds a star soul of the seat that the seat's collection still has room for.
  static bool GetCanShowListByType(int seat);

  // The suit level's state from the worn star souls: (1 or 0, how many count).
  static std::pair<int, int> GetSuitIdData(int level, const std::map<int, ItemRef>& worn, int need);
  // The seat's collected star souls split by colour block, for the guard pages.
  struct ShouHuLists {
    std::vector<ItemRef> pink_list, or_list, re_list;
  };
  static ShouHuLists GetShouHuData(int seat, const Grids& collection);
  static bool GetXingHunCanOpen();
  static bool GetShouHuXingHunOpen();
  // Whether any seat has something to do: a better star soul, a level to take, or room in its collection.
  static bool IsShowRed();
  static int GeCanUpRemind(std::string_view name);
  static bool GetShowPointRed();
  // The bag's star souls of a seat above grade 2.
  static std::vector<ItemRef> GetSeniorConstellationList(int seat);
  static std::vector<ItemRef> GetCanShouHunXingHun(int seat);

  // Reminders, 1 or 0. Mode 1 wearing, 2 strengthening, 3 collecting, 4 synthesis, 5 decomposing.
  static int GetHoroscopeCanUpRemind(int mode);
  static int GetHoroscopeAdvancedRemind();

  // --- From the controller

  void SetConstellationDataList(const std::vector<SeatItem>& list);
  void UpdateConstellationDataList(int seat, const std::optional<ItemDataWrapper>& item = {});
  void SetSlotInfoDataList(const std::vector<SeatSlot>& list);
  void UpdateSlotInfoDataList(int seat, int level);
  void SetStrengthenExpData(std::optional<int> value);
  void SetCollectionDataList(const std::vector<CollectedItem>& list);
  void UpdateCollectionDataList(int seat, int grid, const std::optional<ItemDataWrapper>& item = {});
  // Schedules a recount of every reminder but the advanced one.
  void HoroscopeDataChange();

 private:
  void SetLevelData();
  void SetOtherList();

  std::map<int, ItemRef> constellation_list_;
  std::map<int, SlotInfo> slot_info_list_;
  int expres_ = 0;
  std::map<int, Grids> collection_list_;
  std::map<int, LevelState> level_data_t_;
  int cur_level_suit_ = 0;
  std::map<int, ShouHuLists> shouhu_lists_;  // by seat
};

}  // namespace tavo
