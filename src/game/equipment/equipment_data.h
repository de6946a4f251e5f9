// What the forge's pages share, and the rules of three further growth lines: blood mixing of the ten peerless
// positions, spirit attaching carried by a piece, and the god-save elements. Also the texts that tell where each
// growth line's material comes from.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/singleton.h"
#include "config/award.h"
#include "config/equip_slots.h"
#include "game/common/base_data.h"
#include "game/common/common_data_manager.h"
#include "game/item/item_ref.h"
#include "protocolcommon/item_record.h"
#include "protocolcommon/item_type.h"

namespace tavo {

namespace EquipmentTab {
inline constexpr int equipment_qianghua = 1;
inline constexpr int equipment_affinage = 2;
inline constexpr int equipment_stone = 3;
inline constexpr int equipment_molding_soul = 4;
}  // namespace EquipmentTab

// One blood-mixing slot as its page would list it.
struct BloodMixShow {
  ItemRef equip;
  int bm_level = 0;
  bool remind = false;
};

// An element as the god-save checks take it: its inject count and level.
struct ElementState {
  int num = 0;
  int level = 0;
};

class EquipmentData : public BaseData, public Singleton<EquipmentData> {
 public:
  static constexpr int kMaxStrengthenSlot = 10;
  static constexpr int kStarsAPhase = 12;

  // Adds what it shows to the item tip.
  EquipmentData();

  // --- The material get-ways texts by tab: one markup line each.
  std::map<int, std::vector<std::string>> GetAdvStuffWayConfig() const;

  // --- Blood mixing. Slots 1 to 10 are the peerless equipment indexes 20 to 29.
  static int EquipIndex2BmSlot(int index) { return index - EquipIndex::PeerlessWeaponPos + 1; }
  static int BmSlot2EquipIndex(int slot) { return slot + EquipIndex::PeerlessWeaponPos - 1; }
  static int GetXuelianIndex(int index) { return index - EquipIndex::PeerlessWeaponPos; }
  static int GetXuelianEquipIndex(int index) { return index + EquipIndex::PeerlessWeaponPos; }
  // Whether the piece of that equipment index can be blood-refined.
  static bool IsXuelianEquip(int equip_index) {
    const int at = GetXuelianIndex(equip_index);
    return at >= 0 && at < kMaxStrengthenSlot;
  }
  std::vector<BloodMixShow> GetEqBmShowData() const;
  bool CanEqBm(int slot, int level) const;
  int GetEqBmLevel(int slot) const;
  int GetEqBmLevelByEquipIndex(int index) const { return GetEqBmLevel(EquipIndex2BmSlot(index)); }
  const std::map<int, int>& GetEquipBmInfo() const { return bm_levels_; }
  void SetEquipBmInfo(std::map<int, int> levels);
  void ChangeBmLevel(int slot, int level);
  int GetAllBmStrengthLevel() const;
  // The piece at the peerless position i + 20; the worn store keeps none there.
  static ItemRef GetOneBmEquipInfo(int i);
  // (phase, star) of a level, twelve stars a phase.
  static std::optional<std::pair<int, int>> FormatBmStrengthStar(std::optional<int> level);
  static bool IsWangPeerless(int item_id);
  // The pair {item id, count} that reaches that level.
  static std::optional<std::pair<int, int64_t>> GetBmStrengthenSlotCfg(int slot, int level);
  static std::optional<AttrList> GetBmStrengthenAttrCfg(int slot, int level);
  // Above level 10 only the nine peerless pieces keep rising.
  static std::optional<AttrList> GetBmLimitAttrCfg(int index, int level);

  // --- Spirit attaching, carried by the piece.
  static const char* GetFlConsumeCfgKey(ItemType type);
  static std::optional<int64_t> GetFulingNextExp(ItemType type, std::optional<int> circle, std::optional<int> level);
  static int64_t GetMateFulingExp(ItemType type, int circle);
  // Kind 1 attaching, any other a shift.
  static int64_t GetFulingConsumeMoney(int kind, ItemType type, int circle, int level);
  static bool IsFulingLevelMax(const ItemDataWrapper* equip);
  static int64_t GetEqFulingAllExp(const ItemDataWrapper* equip);
  static std::optional<ItemDataWrapper> GetMateFulingPreviewData(const ItemDataWrapper* main,
                                                                 const ItemDataWrapper* mate);
  static std::optional<ItemDataWrapper> GetShiftFulingPreviewData(const ItemDataWrapper* target,
                                                                  const ItemDataWrapper* source);
  static std::optional<AttrList> GetSpiritSlotStrongAttrsCfg(const ItemDataWrapper* equip);

  // --- God-saving: five elements on 27 kinds of piece.
  static const std::vector<int>& GetGodSaveEquipIndex();
  static bool IsGodSaveEquip(int index);
  static std::optional<int> EquipIndex2ConfigIndex(int index);
  static int GetMaxElemInjectNum();
  static int GetMaxElemLevel();
  static int64_t GetElemUplvConsumeData(int config_index, int level);
  static std::pair<std::vector<Consume>, int64_t> GetElemInjectConsumeData(int element, int config_index, int count);
  // The inject count in bits 0 to 3 and the level in bits 4 to 7.
  static ElementState GetElemNumAndLevel(std::optional<int> value);
  static std::string GetFormatElemText(const std::array<ElementState, 5>& elements);
  static const char* GetElemColor(int element);
  static int GetElemActiveEffectId(int element);
  static std::string GetElemAttr(int element, int level);
  static bool CanElemUpgrade(int config_index, int level);
  static bool CanElemInject(int element, int config_index, int count);
  static bool CanEquipGodsave(const ItemDataWrapper* equip, const std::array<ElementState, 5>& elements);
  int GetLastGodsaveLevel() const { return last_godsave_level_.value_or(0); }
  void SetLastGodsaveLevel(int level) { last_godsave_level_ = level; }
  // The cap of an appraised attribute at a circle and quality; 0 without one.
  static double GetMaxValueByQualityAndtype(int circle, int quality, GAME_ATTRIBUTE_TYPE type);

 private:
  std::map<int, int> bm_levels_;
  std::optional<int> last_godsave_level_;
};

}  // namespace tavo
