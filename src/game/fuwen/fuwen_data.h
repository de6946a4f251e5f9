// The runes that the role wears in its eight parts: the suit tiers that the worn runes reach, the infusion of the parts
// in a fixed cycle, the attributes and texts that the rune pages show, the bag's better runes and two red dots.
#pragma once

#include <array>
#include <map>

#include "base/singleton.h"
#include "config/fuwen_cfg.h"
#include "game/common/base_data.h"
#include "game/common/common_data_manager.h"
#include "game/item/item_ref.h"

namespace tavo {

namespace RemindName {
inline constexpr char FuwenCanZhuling[] = "FuwenCanZhuling";
inline constexpr char CanDecomposeFuwen[] = "CanDecomposeFuwen";
}  // namespace RemindName

namespace GameCondType {
// True when every part wears a rune whose circle requirement is at least the parameter.
inline constexpr char FuwenCircle[] = "FuwenCircle";
}  // namespace GameCondType

struct SCFuwenInfo;
struct SCFuwenEquipResultAck;

class FuwenData : public BaseData, public Singleton<FuwenData> {
 public:
  static constexpr int RUNE_PARTS = 8;
  static constexpr int ACT_ANGER_SUIT_COUNT = 8;
  static constexpr Event<> FUWEN_ITEM_CHNAGE{"fuwen_item_chnage"};
  static constexpr Event<> FUWEN_ZHULING_CHANGE{"fuwen_zhuling_change"};
  static constexpr Event<> FUWEN_ZHULING_STATE{"fuwen_zhuling_state"};

  // Reads the suits, counts the red dots, answers the circle condition and tells the bag's cells of better runes.
  FuwenData();

  // --- From the server
  void SetFuwenInfo(const SCFuwenInfo& message);
  void EquipOneFuwen(const SCFuwenEquipResultAck& message);
  void ChangeFuwenlv(int part, int level);
  void SetZhulingActState(int state);

  static bool IsPart(int part) { return part >= 1 && part <= RUNE_PARTS; }

  // --- The worn runes
  static ItemRef GetFuwenData(int part);
  static int64_t GetFuwenScore(const ItemDataWrapper& item);
  // 0 when its suit has no record.
  static int GetFuwenSuitLevel(int item_id);
  // By piece count: the suit level reached.
  const std::map<int, int>& GetFuwenSuitLevelData() const { return suit_level_data_; }
  bool IsFullEquip() const;
  // A rune that the role may wear and that scores above the one worn in its part (an empty part scores 0). With
  // `ignore_level`, level and circle do not count. The new score when it is better.
  static std::optional<int64_t> GetIsBetterFuwen(const ItemDataWrapper& item, bool ignore_level);
  // The best rune of that part in the bag, when it beats the worn one.
  static ItemRef GetMaxFuwenByInBag(int part);

  // --- Infusion
  int GetZhulingLevel(int part) const { return IsPart(part) ? zhuling_level_[part - 1] : 0; }
  int GetZhulingSlotIndex() const { return zhuling_slot_index_; }
  bool GetZhulingActState() const { return zhuling_state_; }
  // What the next infusion costs; none beyond the last cycle.
  std::optional<std::vector<Consume>> GetFuwenZhulingConsume() const;
  static std::optional<AttrList> GetZhulingAttrCfg(int part, int level);
  AttrList GetZhulingAllAttrCfg() const;
  AttrList GetNextZhulingAllAttrCfg() const;

  // --- Suits and attributes
  AttrList GetFuwenAllAttr() const;
  AttrList GetFuwenSuitAttrs(int level, int count) const;
  // One row whose two texts are the tier's words; both empty without them.
  std::vector<AttrRow> GetFuwenSuitAttrsFormat(int level, int count) const;
  // The attributes of the rune's suit for its part.
  AttrList GetFuwenAttrCfg(int item_id) const;
  static std::string GetSuitName(int level);
  int64_t GetMaxAnger() const;
  int64_t GetAngerAddPoint() const;

  // --- The suit page's texts
  std::string GetSuitAttrsPreviewRich() const;
  std::string GetFuwenSuitAttrsRich() const;
  std::string GetSuitWordStateRich() const;

  // --- Red dots and the condition
  int FuwenCanZhulingRemind() const;
  static int GetCanDecomposeFuwenRemind();
  static int GetCanExchangeFuwenRemind() { return 0; }
  bool CheckFuwenCircle(int circle) const;

 private:
  void CalcFuwenSuitLevelData();
  void RecountZhuling();

  std::map<int, ItemRef> fuwen_list_;  // by part
  std::array<int, RUNE_PARTS> zhuling_level_{};
  int zhuling_total_level_ = 0;
  int zhuling_slot_index_ = 1;
  bool zhuling_state_ = false;
  std::map<int, std::shared_ptr<const RuneSuitCfg>> suit_plus_cfg_;        // by suit id
  std::map<int, std::shared_ptr<const RuneSuitCfg>> suit_plus_cfg_level_;  // by suit level
  std::vector<std::shared_ptr<const RuneSuitCfg>> suit_files_;             // by suit index from 1
  std::map<int, int> suit_level_data_;
};

}  // namespace tavo
