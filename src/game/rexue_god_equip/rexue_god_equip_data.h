// God equipment and the forging of its slots: the compose rows of the slot chains and their red dots, the best bag
// piece of a slot, the points exchange, god casting and god quality, and steel grain with its suits.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include "base/singleton.h"
#include "config/equip_compose_cfg.h"
#include "config/god_equip_cfg.h"
#include "config/item_synthesis_cfg.h"
#include "config/suit_cfg.h"
#include "game/common/base_data.h"
#include "game/common/color.h"
#include "game/common/common_data_manager.h"
#include "game/equip/equip_data.h"

namespace tavo {

namespace Language::ReXueGodEquip {
// The god-casting groups, from 1.
inline constexpr std::array TabGroup4{"基础", "传世", "杀阵", "热血", "豪装"};
}  // namespace Language::ReXueGodEquip

namespace RemindName {
inline constexpr char WingViceCompose[] = "WingViceCompose";
inline constexpr char WingGodCompose[] = "WingGodCompose";
inline constexpr char YingYiCompose[] = "YingYiCompose";
inline constexpr char ZhanChongComposeVic[] = "ZhanChongComposeVic";
inline constexpr char ZhanChongComposeGod[] = "ZhanChongComposeGod";
inline constexpr std::array RexueShenzhu{"RexueShenzhu1", "RexueShenzhu2", "RexueShenzhu3", "RexueShenzhu4",
                                         "RexueShenzhu5"};
inline constexpr char RexueSteelGrain[] = "RexueSteelGrain";
inline constexpr char RexueZhuhun[] = "RexueZhuhun";
inline constexpr char RexueChuanshi[] = "RexueChuanshi";
inline constexpr char RexueAdvanced[] = "RexueAdvanced";
inline constexpr char MasterWithUpg[] = "MasterWithUpg";
inline constexpr char MasterWithAdv[] = "MasterWithAdv";
inline constexpr char RexueGodEquipDuiHuan[] = "RexueGodEquipDuiHuan";
}  // namespace RemindName

struct SCAllShenzhuData;
struct SCAllShengeData;
struct SCShenzhuResult;
struct SCShengeResult;
struct SCSteelGrainResult;
struct SCSteelGrainData;
struct SCSetMasterLevel;
struct SCSetMasterAllLevel;
class BagNotice;

struct SteelGrainLevel {
  int level = 0;
  const SteelGrainRow* row = nullptr;  // none at level 0 or past the rows
};

// The attributes of a level, and their markup.
struct LevelText {
  std::string text;
  AttrList attrs;
  int lines = 0;
};

// A worn piece of a god-casting group.
struct ShenzhuEntry {
  ItemRef equip;
  int slot = 0;          // the equipment slot
  int shenzhu_slot = 0;  // 1..42
};

// A worn piece of a steel-grain group.
struct SteelGrainEntry {
  ItemRef equip;
  int steel_grain_slot = 0;  // 1..22
  int equip_slot = 0;
};

// Whatever a suit counts, as its text shows it.
struct SuitText {
  std::vector<SuitData::Member> members;
  int level = 0;  // the tier reached by every piece
  std::vector<SuitTier> tiers;
  std::set<int> line_breaks;  // the piece line ends after these positions, from 1
};

struct SteelGrainAttrShow {
  std::string title;
  std::string cur_title;
  AttrList total;
  AttrList cur;
};

// A fixed cell of a slot table: kill-array and battle-pet positions.
// A kill-array master slot's level and its temporary bonus rate, in hundredths of a percent.
struct MasterLevel {
  int level = 0;
  int slot = 0;  // as the wire counts it, from 0
  int tmpaddrate = 0;
};

// The attributes of a master level and of the one after; either empty where there is no row.
struct MasterAttrs {
  AttrList now;
  AttrList next;
};

struct GodEquipCellPos {
  int cell_pos = 0;
  int equip_slot = 0;
  ItemType item_type{};
  int cell_img = 0;
};

class ReXueGodEquipData : public BaseData, public Singleton<ReXueGodEquipData> {
 public:
  static constexpr const char* kSecondSingletonLog = "[ReXueGodEquipData] Attemp to create a singleton twice !";
  static constexpr Event<int, int, int> SHENZHU_RESULT{"shenzhu_result"};  // god-casting slot, new level, old level
  static constexpr Event<int, int> SHENGE_RESULT{"shenge_result"};         // god-casting slot, new level
  static constexpr Event<std::optional<int>> STEEL_GRAIN_DATA_CHANGE{"steel_grain_data_change"};  // steel-grain slot
  static constexpr Event<> MASTER_WITH{"master_with"};
  // 1 the level rose, 2 it stayed, 3 it fell.
  static constexpr Event<int> MASTER_WITH_RESULT{"master_with_result"};

  static constexpr int kShenzhuSlots = 42;
  static constexpr int kShenzhuGroups = 5;
  static constexpr int kSteelGrainSlots = 22;
  static constexpr int kSteelGrainGroups = 3;

  static const std::array<GodEquipCellPos, 4> MasterEquipPos;
  static const std::array<GodEquipCellPos, 8> ZhanChongEquip;

  // Loads the tables and adds what it shows to the item tip.
  ReXueGodEquipData();

  // --- Compose rows

  std::shared_ptr<const EquipComposeCfg> GetRexueSynthesisCfg() const { return rexue_synthesis_cfg_; }
  std::shared_ptr<const EquipComposeCfg> GetChuanshiSynthesisCfg() const { return chuanshi_synthesis_cfg_; }
  std::shared_ptr<const EquipComposeCfg> GetMasterWithSynthesisCfg() const { return master_with_synthesis_cfg_; }
  std::shared_ptr<const EquipComposeCfg> GetSwingEquipSynthesisCfg() const { return swing_equip_synthesis_cfg_; }
  const std::set<int>& GetRexueSynthesisConusmeId() const { return rexue_synthesis_consume_id_; }
  const std::set<int>& GetChuanshiSynthesisConusmeId() const { return chuanshi_synthesis_consume_id_; }
  const std::set<int>& GetMasterWithSynthesisConusmeId() const { return master_with_synthesis_consume_id_; }
  const std::set<int>& GetSwingEquipSynthesisConsumeId() const { return swing_equip_synthesis_consume_id_; }
  // The wing-equipment rows of a slot by worn id, ungated; empty for a slot without rows.
  static const std::map<int, EquipComposeRow>& GetSwingEquipSynthesisCfg(int slot);
  // The wing-equipment row of a slot and worn id, withheld when any bound falls short.
  static const EquipComposeRow* GetSwingEquipSynthesisCfg(int slot, int item_id);
  // The battle-pet gear row, ungated; its table is loaded when first asked for.
  static const EquipComposeRow* GetHeorSynthesisCfg(int slot, int item_id);

  // The row for the piece worn in a handed-down or warm-blood slot; withheld only when the role falls short on all
  // of open day, level and circle at once. None at the top of the chain.
  static const EquipComposeRow* GetComposeCfg(int slot);
  static bool GetCanCompose(int slot);
  // Whether any recipe of a bag compose tree is open and affordable.
  static bool SingleCanPoint(int tree);
  static bool SetTreepoint(const ComposeGroup& group, int sex);
  static bool SetSecondPoint(const ComposeRecipe& recipe);

  static int GetChuanshiRemind();
  static int GetRexueRemind();
  static int GetZhanChongRemind(bool main_set);
  static bool GetOneZhanChongRemind(int slot, int item_id);
  // Group 1 the secondary wing pieces, 2 the god ones.
  static bool GetWingEquipRemind(int group);

  // The piece in the bag that would do best in the slot, if it beats the worn one.
  static ItemRef SetReXueCanBestData(int slot);

  // --- The points exchange

  // Rebuilds the offers open to the role and recounts their red dot.
  void InitData();
  const std::vector<GodEquipOffer>& GetExchangeData() const { return exchange_data_; }
  int GetExchangeRemindNum() const;

  // --- God casting and god quality

  void SetAllShenzhuData(const SCAllShenzhuData& message);
  void SetAllShengeData(const SCAllShengeData& message);
  void SetShenzhuResult(const SCShenzhuResult& message);
  void SetShengeResult(const SCShengeResult& message);
  int GetShenzhuLevel(int shenzhu_slot) const;
  int GetShengeLevel(int shenzhu_slot) const;

  // A group's map equipment slot -> god-casting slot; empty for a number that is no group.
  static const std::map<int, int>& GetReXueShenzhuSlotList(int group);
  // The worn pieces of a group by god-casting slot; of every group with none.
  static std::vector<ShenzhuEntry> GetReXueShenzhuEquipList(std::optional<int> group = {});
  // -1 for none.
  static int GetShenzhuSlotByEquipSlot(int equip_slot);
  // The god-casting slot (-1 for none) and its level.
  static SlotLevel GetShenzhuLevelByEquipSlot(int equip_slot);
  static int GetShengeLevelByEquipSlot(int equip_slot);

  static std::span<const GodCastingRow> GetShenzhuSlotCfg(int shenzhu_slot);
  static std::span<const GodQualityRow> GetShengeSlotCfg(int shenzhu_slot);
  // Row `level` of the slot (its current level, the one after with `next`); none past the rows.
  static std::pair<const GodCastingRow*, int> GetShenzhuLevelCfg(int shenzhu_slot, std::optional<int> level = {},
                                                                 bool next = false);
  static std::pair<const GodQualityRow*, int> GetShengeLevelCfg(int shenzhu_slot, std::optional<int> level = {},
                                                                bool next = false);
  const std::set<int>& GetShenzhuLevelConsumeId() const { return shenzhu_consume_id_; }
  // By god-quality level, the highest god-casting level that asks for exactly that one.
  static std::map<int, int> GetShenzhuLevelMax(int shenzhu_slot);
  // How far god casting may go at that god-quality level; 0 when no row asks for exactly it.
  static int GetCurShenzhuLevelMax(int shenzhu_slot, int shenge_level);

  void SetShenzhuType(int group) { shenzhu_type_ = group; }
  int GetShenzhuType() const { return shenzhu_type_; }
  void SetShenzhuSelectData(std::optional<ShenzhuEntry> entry) { shenzhu_select_data_ = std::move(entry); }
  const std::optional<ShenzhuEntry>& GetShenzhuSelectData() const { return shenzhu_select_data_; }

  static bool ReXueShenzhuIsOpen(int group);
  static SuitText GetShenzhuSuitData(int group);
  static LevelText GetShenzhuText(int shenzhu_slot, std::optional<int> level = {});
  static LevelText GetShengeText(int shenzhu_slot, std::optional<int> level = {});
  // Whether a worn slot can take its next god-quality or god-casting step now.
  static bool ShenzhuSlotCanUp(int shenzhu_slot);
  int GetShenzhuRemindNum(std::string_view remind_name) const;
  // The god-casting group of an equipment slot, from 1; 0 for none.
  static int GetShenzhuGroup(int slot);

  // --- Steel grain

  // 0 outside 1..22.
  static int GetReXueSteelGrainEquipSlot(int steel_grain_slot);
  // A group's map equipment slot -> steel-grain slot.
  static const std::map<int, int>& GetReXueSteelGrainSlotList(int group);
  // Whether the equipment slot has steel grain in some group.
  static bool IsSteelGrainEquipSlot(int equip_slot);
  // -1 for a slot of no group.
  static int GetSteelGrainSlotByEquipSlot(int equip_slot);
  static std::span<const SteelGrainRow> GetSteelGrainCfg(int steel_grain_slot);
  const std::set<int>& GetSteelGrainConsumeId() const { return steel_grain_consume_id_; }
  void SetSteelGrainResult(const SCSteelGrainResult& message);
  void SetSteelGrainData(const SCSteelGrainData& message);
  static int GetSteelGrainLevel(int steel_grain_slot);
  static std::vector<SteelGrainEntry> GetSteelGrainList(int group);
  // The highest level not above `level` (the stored one when absent) whose order the item reaches.
  static SteelGrainLevel GetSteelGrainRealLv(int steel_grain_slot, int item_id, std::optional<int> level = {});
  // What the worn piece really gets of its slot's steel grain.
  static AttrList GetSteelGrainAttr(int steel_grain_slot);
  static SteelGrainAttrShow GetSteelGrainAttrShow();
  static SuitText GetSteelGrainSuitData(int group);
  // A steel-grain slot of the group that can be raised now, or 0.
  static int GetSteelGrainRemindNum(int group);

  // --- Suits

  // The markup of tier `tier` of a suit (the first where there is none), its pieces and attributes.
  static std::string GetSuitStr(const SuitText& suit, int tier, const char* active = COLORSTR::GREEN);
  // An equipment suit's reached tier.
  static std::string GetSuitStr(const SuitData& suit);
  static SuitText ToSuitText(const SuitData& suit);

  // --- The kill-array master: slots 1..4 (20..23 among the equipment slots, 0..3 on the wire)

  void SetMasterLevel(const SCSetMasterLevel& message);
  void SetMasterAllLevel(const SCSetMasterAllLevel& message);
  const std::map<int, MasterLevel>& GetMasterAllLevel() const { return master_with_level_; }
  std::optional<MasterLevel> GetMasterLevelDataBySlot(int slot) const;
  static int GetMasterLevelBySlot(int slot);
  // The level in digit pictures for a cell's corner; empty at 0.
  static std::string GetMasterRichTextLevelBySlot(int slot);
  static int64_t GetMasterLevelPower(int slot);
  // The score of the piece worn in equipment slot 20..23; 0 for none.
  static int64_t GetMasterJiePower(int equip_slot);
  // None for a slot outside 1..4 or a level below 1; an empty row where the table has none.
  static std::optional<DominateLevel> GetMasterLevelData(int slot, int level);
  static std::optional<std::vector<Consume>> GetMasterConsume(int slot, int level);
  // None for a slot outside 1..4 or a level below 0.
  static std::optional<MasterAttrs> GetMasterAttr(int slot, int level);
  // The order the worn piece needs for that level; past the rows, the open day + 1.
  static std::optional<int> GetMasterOpenDay(int slot, int level);
  // What the attempt at `level` asks: the order the selected piece lacks, or the cost, circle and rate.
  static std::optional<std::string> GetMasterRichText(int slot, int level);
  static int GetMasterUpgRimed();
  static int GetMasterAvdRimed();
  static int GetMasterRimed() { return GetMasterUpgRimed() + GetMasterAvdRimed(); }
  // The selected kill-array equipment slot, which the master pages share.
  void SetMastWithGrainData(std::optional<int> equip_slot);
  std::optional<int> GetMastWithGrainData() const { return sha_shen_grain_data_; }
  // The master slot of a kill-array type, from 1.
  static int GetMasterSlotByType(ItemType type) {
    return static_cast<int>(type) - static_cast<int>(ItemType::itKillArraySha) + 1;
  }
  // Whether a bag batch may change what the master can afford.
  static bool BagItemChange(const BagNotice& notice);

 private:
  void InitRexueSynthesisCfg();
  void InitSwingEquipSynthesisCfg();
  void InitReXueShenzhu();
  void InitSteelGrain();
  void InitMasterWith();
  void AddTipParts();

  std::shared_ptr<const EquipComposeCfg> rexue_synthesis_cfg_;
  std::shared_ptr<const EquipComposeCfg> chuanshi_synthesis_cfg_;
  std::shared_ptr<const EquipComposeCfg> master_with_synthesis_cfg_;
  std::shared_ptr<const EquipComposeCfg> swing_equip_synthesis_cfg_;
  mutable std::shared_ptr<const EquipComposeCfg> heor_equip_synthesis_cfg_;
  std::set<int> rexue_synthesis_consume_id_;
  std::set<int> chuanshi_synthesis_consume_id_;
  std::set<int> master_with_synthesis_consume_id_;
  std::set<int> swing_equip_synthesis_consume_id_;
  std::vector<GodEquipOffer> exchange_data_;

  std::map<int, int> all_shenzhu_data_;  // by god-casting slot
  std::map<int, int> all_shenge_data_;
  std::vector<std::shared_ptr<const std::vector<GodCastingRow>>> shenzhu_slot_cfg_;  // entry 0 is slot 1
  std::vector<std::shared_ptr<const std::vector<GodQualityRow>>> shenge_slot_cfg_;
  std::set<int> shenzhu_consume_id_;
  int shenzhu_type_ = 1;
  std::optional<ShenzhuEntry> shenzhu_select_data_;

  std::vector<std::shared_ptr<const std::vector<SteelGrainRow>>> steel_grain_slot_cfg_;  // entry 0 is slot 1
  std::set<int> steel_grain_consume_id_;
  std::map<int, int> steel_grain_data_;

  std::map<int, MasterLevel> master_with_level_;  // by master slot 1..4
  std::optional<int> sha_shen_grain_data_;
};

}  // namespace tavo
