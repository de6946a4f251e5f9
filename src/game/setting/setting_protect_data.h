// What the player's options decide about potions, drops and voice messages. As a module it keeps the main role alive
// by those options, with or without auto-play: it drinks potions, flees at low HP, buys what is missing and calls the
// war pet.
#pragma once

#include <optional>

#include "base/singleton.h"
#include "game/common/base_data.h"
#include "protocolcommon/chat_enums.h"

namespace tavo {

struct AttrChange;
struct FallItemVo;
struct StoreRow;

class SettingProtectData : public BaseData, public Singleton<SettingProtectData> {
 public:
  SettingProtectData();

  // Checks at once, or once for all that ask within half a second of a check. Only a loss of HP or MP can lead to a
  // flight.
  void CanCheckHpMpSetting(bool is_drop = false);

  // Whether that drop may be picked up without being asked for.
  static bool CheckPickFallItemSetting(const FallItemVo& drop);
  // Whether a voice message of that channel plays by itself.
  static bool SettingPlayNow(CHANNEL_TYPE channel);

  static bool IsSpectficDrug(int item_id);
  // The chosen items; 0 for a saved choice that lies beyond its list.
  static int GetHpDrug();
  static int GetMpDrug();
  static int GetDeliveryStone();
  // The bag holds both chosen potions.
  static bool HasSpecificDrug();
  // The slow-recovery potion of the highest circle that the role has reached.
  static int GetBestRemissionDrug();
  // The first offer of the hot-items store that the role can pay: of that potion, or else of a chosen one that it
  // lacks.
  static std::optional<StoreRow> GetUsableDrugCfg(bool remission);

 private:
  void Update(double now);
  void RoleDataChangeCallback(const AttrChange& change);
  void OnMergedHpChange(const AttrChange& change);
  void CheckHpMpSetting();
  static void Flee();
  static void CheckDrugBuySetting();
  static void AutoCallHeroSetting();

  double check_time_ = 0;
  bool check_run_ = false;
  bool check_again_ = false;
  bool own_low_half_ = false;  // The next announcement of the merged HP's name is the low half's own.
  Handle drug_use_timer_;
  HandleRef run_;
};

}  // namespace tavo
