// What the player's options decide about potions, drops and voice messages.
#pragma once

#include <optional>

#include "protocolcommon/chat_enums.h"

namespace tavo {

struct FallItemVo;
struct StoreRow;

class SettingProtectData {
 public:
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
};

}  // namespace tavo
