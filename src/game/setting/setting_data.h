// The player's options, which the game server keeps. The readers are static, and until the server has spoken every
// flag reads clear: SettingData::GetOneSysSetting(SETTING_TYPE::SHIELD_PET). SettingCtrl changes and saves them.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <vector>

#include "base/singleton.h"
#include "game/common/setting_type.h"
#include "game/common/sys_settings.h"
#include "game/item/item_kinds.h"
#include "game/setting/option_slots.h"

namespace tavo {

struct PickupGroup;
struct SCGameSetData;

enum class FilterColumn { Pickup = 1, Name = 2 };

// The filter flag of a row of the pick-up groups.
constexpr int FilterFlag(int row_index, FilterColumn column) { return 2 * row_index - 2 + static_cast<int>(column); }
// The auto-play flag of a pick-up group.
constexpr int PickupGroupFlag(int group_index) { return GUAJI_SETTING_TYPE::AUTO_PICKUP_MIN + group_index - 1; }

class SettingData : public Singleton<SettingData> {
 public:
  struct SkillChoices {
    std::vector<int> single;
    std::vector<int> group;
  };

  static constexpr std::array DRUG_T{5937, 5938, 5939, 5940, 5941, 5942, 5943, 5944};
  static constexpr std::array REMISSION_DRUG{5957, 5958, 5959};
  static constexpr const auto& DELIVERY_T = ItemKinds::kDeliveryStones;
  // The recycle flag that switches the bag's automatic recycling on.
  static constexpr int kAutoRecycleFlag = 248;

  // The skills that auto-battle can prefer, and those whose automatic use the player may switch. Both are empty for
  // a number that is no profession.
  static const SkillChoices& SKILL(int prof);
  static std::span<const int> SkillOption(int prof);
  // Whether the skill window shows a switch for it.
  static bool ShowSkillAutoSetting(int skill_id);
  // Whether it follows its auto-cast flag; any other skill is always on.
  static bool CanSetAutoSkill(int skill_id);

  // --- The slots

  static bool IsTongbuServerData() { return Find() && Find()->is_tongbu_server_data_; }
  static uint32_t GetDataByIndex(int slot);
  // Neither the server nor the client has given it a value.
  static bool IsUnset(int slot);

  static bool GetFlag(int slot, int flag) { return GetDataByIndex(slot) & FlagBit(flag); }
  static bool GetOneSysSetting(int flag) { return GetFlag(HOT_KEY::SYS_SETTING, flag); }
  static bool GetOneGuajiSetting(int flag) { return GetFlag(HOT_KEY::GUAJI_SETTING, flag); }
  static bool GetOneFashionSetting(int flag) { return GetFlag(HOT_KEY::APPEAR_SAVE, flag); }
  static SupplyOptions GetSupplyData() { return SupplyOptions::Unpack(GetDataByIndex(HOT_KEY::SUPPLY)); }
  static SoundOptions GetSoundData() { return SoundOptions::Unpack(GetDataByIndex(HOT_KEY::SOUND)); }
  static SelectOptions GetSelectOptionData() { return SelectOptions::Unpack(GetDataByIndex(HOT_KEY::SELECT_OPTION)); }
  static GuajiSkillOptions GetGuajiSkillData() {
    return GuajiSkillOptions::Unpack(GetDataByIndex(HOT_KEY::GUAJI_SKILL));
  }
  // `slot` is a HOT_KEY::SkillBar(button).
  static std::optional<SkillBarEntry> GetOneShowSkill(int slot);

  // Replaces every slot.
  void SetSettingData(const SCGameSetData& message);
  // Does not save.
  void SetDataByIndex(int slot, uint32_t value);

  // --- The pick-up filter. A flag is selected while its bit is clear, so a new role picks up everything.

  static const ItemFilter& GetPuckupList();
  static const ItemFilter& GetItemNameShowList();
  static bool GetPuckupFilterSign(int flag);
  // Toggles a flag; the next saves all that were toggled in one message.
  void ChangeSetting(int flag) { Toggle(filter_flags_, flag); }
  static void SendChangeSetting() { SendPending(Instance().filter_flags_); }
  // These change the lists for a row of the group at once, and leave the flags alone.
  void ChangeSettingList(const PickupGroup& group, std::span<const int> item_ids, FilterColumn column);
  void ChangeVirtualSettingList(const PickupGroup& group, int money_type, int64_t minimum, FilterColumn column);

  // --- Recycling. A flag is on while its bit is set.

  static bool GetRecycleSign(int flag);
  void ReyChangeSetting(int flag) { Toggle(recycle_flags_, flag); }
  static void SendReyChangeSetting() { SendPending(Instance().recycle_flags_); }
  // The row that the treasure-hunt warehouse recycles, up to 255. Setting it saves it.
  static int GetXunbaoRecycle();
  static void SetXunbaoRecycle(int value);

 private:
  struct Slot {
    uint32_t value = 0;
    int type = 0;
  };

  // Flags from 1, spread over a run of slots at 31 to a slot.
  struct FlagArray {
    static constexpr int kPerSlot = 31;

    int first_slot;
    int last_slot;
    std::set<int> pending_slots;

    bool Has(int flag) const { return flag >= 1 && SlotOf(flag) <= last_slot; }
    int SlotOf(int flag) const { return first_slot + (flag - 1) / kPerSlot; }
    static uint32_t BitOf(int flag) { return FlagBit((flag - 1) % kPerSlot + 1); }
    bool IsSet(int flag) const { return Has(flag) && (GetDataByIndex(SlotOf(flag)) & BitOf(flag)); }
  };

  void Toggle(FlagArray& flags, int flag);
  static void SendPending(FlagArray& flags);

  void CalcItemPickupShow();
  void CalcGroup(const PickupGroup& group, FilterColumn column);
  ItemFilter& ListOf(FilterColumn column) {
    return column == FilterColumn::Pickup ? item_pickup_list_ : item_name_show_list_;
  }
  void SetDefaultRecycleRows();

  bool is_tongbu_server_data_ = false;
  std::map<int, Slot> user_default_;
  FlagArray filter_flags_{HOT_KEY::PUCKUP_FILTER_MIN, HOT_KEY::PUCKUP_FILTER_MAX, {}};
  FlagArray recycle_flags_{HOT_KEY::RECYCLE_MIN, HOT_KEY::RECYCLE_MAX, {}};
  ItemFilter item_pickup_list_;
  ItemFilter item_name_show_list_;
};

}  // namespace tavo
