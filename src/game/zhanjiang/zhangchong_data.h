// What the client knows of one companion kind: its record and attributes, skills and state, and for the war pet its
// eight worn pieces with their signet levels. It answers the level arithmetic, the costs, the attribute rows of the
// war-pet page and the red-dot counts, and announces every change to the views.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>

#include "config/hero_cfg.h"
#include "game/common/base_data.h"
#include "game/common/common_data_manager.h"
#include "game/item/item_ref.h"
#include "protocolcommon/entity_type.h"
#include "protocolcommon/item_type.h"

namespace tavo {

struct SCHeroAttrChange;
struct SCHeroSkill;
struct SCIssueHeroState;
struct SCIssueOwnedEquipList;
struct SCHeroPutOnEquip;
struct SCHeroPutOffEquip;
struct SCHeroSignetData;

enum class HERO_TYPE { ZC = 1, JL = 2 };
// The value of hero_state on the wire.
enum class HERO_STATE { REST = 1, Init = 2, SHOW = 3 };

namespace RemindName {
inline constexpr char ZhanChongUp[] = "ZhanChongUp";
inline constexpr char ZhanjiangCanEquip[] = "ZhanjiangCanEquip";
inline constexpr char ZhanjiangSignet[] = "ZhanjiangSignet";
inline constexpr char ZhanjiangHuanhua[] = "ZhanjiangHuanhua";
inline constexpr char ZhanjiangVic[] = "ZhanjiangVic";
inline constexpr char ZhanjiangGod[] = "ZhanjiangGod";
}  // namespace RemindName

namespace GameCondType {
// Met while the war pet's level is above the parameter.
inline constexpr char ZhancongLevel[] = "ZhancongLevel";
}  // namespace GameCondType

// The open conditions of the two groups of the war pet's equipment.
inline constexpr char kVicCond[] = "CondId55";
inline constexpr char kGodCond[] = "CondId56";

// The record of the last SCHeroAttrChange.
struct HeroInfo {
  int hero_id = 0;
  HERO_TYPE type = HERO_TYPE::ZC;
  std::string name;
  int monster_id = 0;
  int hunhuan_sign = 0;
  int level = 0;
  EntityType entity_type = EntityType::Monster;
  int model_id = 0;
  int wing_id = 0;
  int weapon_id = 0;
  AttrList attrs;                       // the fifteen attributes, in the message's order
  std::vector<int> huanhua_level_list;  // by transform type, from 1
  int huanhua_type = 0;                 // 0 shows none
};

// A skill slot belongs to the supreme gift whose show_index is its number + 2.
struct HeroSkillSlot {
  int icon_id = 0;
  int item_id = 0;
  bool is_not_active = false;
};

struct HeroSkillRecord {
  int id = 0;
  int level = 0;
};

struct HeroDataChange {
  bool level_vis = false;         // the level rose
  bool hunhuan_arrt_vis = false;  // some transform level rose
};

enum class HeroOperation { ActivSucces, LevelSucces };

// The attributes the companion adds to the role at a level, and what each gained over the level before.
struct HeroRoleAttrRows {
  std::vector<AttrRow> bonus;
  std::vector<AttrRow> gains;
};

class ZhangchongData : public BaseData {
 public:
  static constexpr Event<HeroDataChange> DATA_CHANGE{"data_change"};
  static constexpr Event<> SKILL_CHANGE{"skill_change"};
  static constexpr Event<HERO_STATE> HERO_STATE_CHANGE{"hero_state_change"};
  static constexpr Event<HeroOperation> OPEAT_CALLBACK{"opeat_callback"};
  static constexpr Event<> EQ_CHANGE{"eq_change"};
  static constexpr Event<> SIGNET_DATA_CHANGE{"signet_data_change"};

  static constexpr int kSlotCount = 8;
  static constexpr int kGroupSize = 4;

  // `open_skill` shows the notice of a new or raised skill.
  ZhangchongData(HERO_TYPE type, std::function<void(const HeroSkillRecord&)> open_skill);
  ~ZhangchongData();

  // --- Fed by the controller.
  void SetHeroInfo(const SCHeroAttrChange& message);
  void SetHeroSkillData(const SCHeroSkill& message);
  void SetHeroState(const SCIssueHeroState& message);
  void SetOwnedEquipList(const SCIssueOwnedEquipList& message);
  void PutOnEquipData(const SCHeroPutOnEquip& message);
  void PutOffEquipData(const SCHeroPutOffEquip& message);
  void OnSignetData(const SCHeroSignetData& message);

  // --- The record and the level.
  HERO_TYPE GetHeroType() const { return hero_type_; }
  // Empty until the first SCHeroAttrChange.
  const std::optional<HeroInfo>& GetOtherInfoList() const { return info_; }
  int GetHeroId() const { return info_ ? info_->hero_id : 0; }
  std::optional<int> Getlevel() const;
  // Ten levels a tier: 1 to 10 are tier 1; 1 for level 0 and while unknown.
  int GetJie(std::optional<int> level = {}) const;
  static int JieOf(std::optional<int> level);
  // The star within the tier: 1 to 10, 0 for level 0, 1 while unknown.
  int GetPart(std::optional<int> level = {}) const;
  static int PartOf(std::optional<int> level);
  // No upgrade now: the level unknown, the last row reached, or the next row's day not come.
  bool IsMaxLevel() const;
  const Consume& GetHeroUpgradeMoney() const;
  int64_t GetHeroUpgradeConsum() const { return GetHeroUpgradeMoney().count.value_or(0); }
  bool GetCanUp() const;
  bool IsActivatedSucc() const;
  const AttrList& GetAttrList() const;
  // The rows of the war-pet page, from the first record of HeroLevelAttrs.
  std::vector<AttrRow> GetHeroAttrStr(int level = 1) const;
  HeroRoleAttrRows GetRoleAttrStr(int level) const;
  // The fight power of the transforms at their present levels.
  double GetHuanHuaPower() const;

  // --- Skills and state.
  const std::vector<HeroSkillSlot>& GetSkillList();
  const std::map<int, HeroSkillRecord>& GetSkills() const { return skill_t_; }
  void SetNeedOpenSkill(bool need) { need_open_skill_ = need; }
  HERO_STATE GetHeroState() const { return hero_state_.value_or(HERO_STATE::REST); }
  void SetHeroStateReq(HERO_STATE state) const;

  // --- Equipment, by slot from 1; signets by slot from 0 as the wire has them.
  static ItemType GetSlot2Type(int slot) {
    return static_cast<ItemType>(static_cast<int>(ItemType::itHeroLingDang) + slot - 1);
  }
  // 0 for a type that is no war-pet piece.
  static int GetType2Slot(ItemType type);
  static bool IsVicSlot(int slot) { return slot >= 1 && slot <= kGroupSize; }
  ItemRef GetOwnedEquipList(int slot) const;
  const std::map<int, ItemRef>& GetOwnedEquipList() const { return eq_list_; }
  ItemRef GetZhaongChongDataByType(ItemType type) const;
  int GetSignetData(int slot_from_0) const;
  const std::vector<int>& GetSignetData() const { return signe_data_list_; }
  // The row that brings a slot (from 1) to a signet level; null when there is none.
  static const HeroSignetRow* GetSignetCfg(int slot, int level);
  const std::set<int>& GetSignetConsumeId() const;
  // Whether every consume of the slot's next signet level is in the bag.
  bool CanSignetUp(int slot) const;

  // --- Red dots.
  int GetHeroRemindNum() const;
  // 1 or 2; group 1 is slots 1 to 4.
  int ZhangchongIsReminde(int group) const;
  int GetCanEquip() const;
  int GetSignetCanUp() const;
  int ZhangchongKeyinIsReminde(int group) const;
  // Whether the bag holds a piece of the slot's type that beats the worn one and that the role's circle allows.
  bool HasBetterInBag(int slot) const;
  // The condition ZhancongLevel: the war pet's level is above the parameter.
  bool CondZhangchongLevel(const Value& param) const;

 private:
  ItemRef Marked(const ItemDataWrapper& piece, int slot) const;
  int SignetCanUpIn(int first_slot, int last_slot) const;

  const HERO_TYPE hero_type_;
  std::function<void(const HeroSkillRecord&)> open_skill_;
  std::optional<HeroInfo> info_;
  std::map<int, HeroSkillRecord> skill_t_;  // by skill id
  std::vector<HeroSkillSlot> skill_slots_;
  bool need_open_skill_ = false;
  std::optional<HERO_STATE> hero_state_;
  std::map<int, ItemRef> eq_list_;  // by slot from 1
  std::vector<int> signe_data_list_;
  mutable std::optional<std::set<int>> signet_consume_id_;
};

}  // namespace tavo
