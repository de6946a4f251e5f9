// The main role's diamond pet and legend pets: their state from the server, the luck counters, the diamonds that it
// finds and the two red dots.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "config/diamond_pet_cfg.h"
#include "game/common/base_data.h"
#include "protocolcommon/protocol/protocol_0_feature.h"
#include "protocolcommon/protocol/protocol_226_diamond.h"

namespace tavo {

namespace RemindName {
inline constexpr char DiamondPetCanActivate[] = "DiamondPetCanActivate";
inline constexpr char LegendPetCanActivate[] = "LegendPetCanActivate";
}  // namespace RemindName

class BagNotice;

// The luck counters go by luck type, from 1; entry 0 is luck type 1.
using LuckCounters = std::array<int, 8>;

struct DiamondPetRecord {
  int pet_lv = 0;  // 0: none activated
  int excavate_times = 0;
  int64_t today_diamond = 0;
  std::vector<PiggybankEntry> piggybank_list;
  LuckCounters luck_state_list{};
  LuckCounters luck_times_list{};
  LuckCounters luck_extimes_list{};
  LuckCounters luck_item_times_list{};
};

struct LegendPetRecord {
  int index = 0;  // The summoned pet; 0 for none.
  int times = 0;
  int sign = 0;
  double time = 0;           // On the game clock.
  int64_t receive_time = 0;  // Server seconds.
  std::vector<LegendPetEntry> pet_list;

  // 0 for a pet that is missing or not activated.
  int LevelOf(int pet_index) const {
    return pet_index >= 1 && pet_index <= std::ssize(pet_list) ? pet_list[pet_index - 1].pet_lv : 0;
  }
};

class DiamondPetData : public BaseData, public Singleton<DiamondPetData> {
 public:
  static constexpr Event<> DIAMOND_PET_DATA_CHANGE{"diamond_pet_data_change"};
  // The rise of today's total, not told for the first total after login.
  static constexpr Event<int64_t> OBTAIN_DIAMOND{"obtain_diamond"};
  static constexpr Event<> LEGEND_PET_DATA_CHANGE{"legend_pet_data_change"};

  // The names of diamond pet levels 1 to 9.
  static constexpr std::array<const char*, 9> PetNameList{"月娥仙子", "紫羽仙子", "灵翼仙子", "兔耳仙子", "绿萝仙子",
                                                          "蝶翼仙子", "天羽仙子", "六欲仙子", "灵翼仙子"};
  // The pets' offsets above their spot, by legend pet index from 1, on the upgrade tip and on the page.
  static int LegendPetOffset(int pet_index, bool on_page);

  DiamondPetData();

  static const DiamondPetRecord& GetDiamondPetData() { return Instance().data_; }
  static const LegendPetRecord& GetLegendPetData() { return Instance().legend_pet_data_; }
  static const std::set<int>& GetItemIdListen() { return Instance().item_id_listen_; }
  // The diamonds that the piggy bank holds.
  static int64_t GetExDiamond();
  // The piggy bank's row for that position, or none.
  static const PiggyBankRow* GetPiggyBank(int position);
  // The day's cap: the level's diamonds (or today's, when more) and the piggy bank's.
  static int64_t GetDiamondCap();
  static bool IsLegendPet() { return Find() && Find()->legend_pet_data_.index != 0; }
  // Whether auto-play lets the summoned pet pick up drops: the second legend pet is active, the setting is on and a
  // pet is summoned.
  static bool IsLegendPetPickUp();
  // The level row of the active pet, or null.
  static const DiamondPetsTable::Level* CurrentLevel();

  // The entries of a luck parameter: byte k − 1 of the value is counter k.
  static LuckCounters DecodeLuckCounters(uint64_t value);
  static LuckCounters DecodeLuckStates(uint32_t bits);

  void SetDiamondPetData(const SCDiamondPetInfo& message);
  void SetLegendPetData(const SCLegendPetData& message);
  // Fires OBTAIN_DIAMOND on a rise, unless this is the first total since the data object was made.
  void SetTodayDiamonds(int64_t total);

  static int GetRemindIndex();
  static int GetLegendRemindIndex();

 private:
  void DiscardHalfOpenedBox();
  void OnBagChange(const BagNotice& notice);

  DiamondPetRecord data_;
  LegendPetRecord legend_pet_data_;
  bool can_play_diamond_obtain_ = false;
  std::optional<int64_t> today_diamonds_;
  std::set<int> item_id_listen_;
  Handle box_discard_;
};

}  // namespace tavo
