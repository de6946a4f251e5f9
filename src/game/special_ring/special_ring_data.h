// The special rings that the role wears.
#pragma once

#include <map>

#include "base/singleton.h"
#include "game/common/base_data.h"
#include "game/common/common_data_manager.h"
#include "game/equip/equip_data.h"
#include "game/item/item_ref.h"

namespace tavo {

class SpecialRingData : public BaseData, public Singleton<SpecialRingData> {
 public:
  // Adds what it shows to the item tip.
  SpecialRingData();

  // The two hands that wear rings.
  static constexpr int LEFT_HAND = 0;
  static constexpr int RIGHT_HAND = 1;

  // TODO(game/special_ring): the rings worn on a hand, by ring slot number.
  static std::map<int, ItemRef> GetSpiritData(int /*hand*/) { return {}; }
  // TODO(game/special_ring): whether the bag holds a better ring for the hand; 0 when not.
  static int GetEquipBest(int /*hand*/) { return 0; }
  // TODO(game/special_ring): the ring worn at that position.
  static std::optional<int> GetSpecialRingIdBySlot(int /*position*/) { return std::nullopt; }

  // TODO(game/special_ring): the main role's ring at a position, which is the ring type less 1.
  static ItemRef GetSpecialRingBySlot(int /*position*/) { return nullptr; }
  // The ring page's is_other: set while it shows another player's rings, so that a ring tip is then compared with the
  // main role's own. It does not outlive the window: once the window is closed it reads false, and stays cleared.
  // TODO(game/special_ring): the page sets it in ShowIndexCallBack and clears it in CloseCallBack.
  static void SetOtherShown(bool other);
  static bool IsOtherShown();
  // TODO(game/special_ring): the name of a ring type, what its spirit gives at a level, and a suit of rings.
  static std::string GetSynthesisCfgNameByType(int /*type*/) { return {}; }
  static AttrList GetSpiritAttrCfg(int /*type*/, int /*level*/) { return {}; }
  static SuitData GetEquipSuitAttr(int /*suit_type*/) { return {}; }

  // TODO(game/special_ring): whether the main role wears any.
  static bool GetIsEquipSpecial() { return false; }
  // TODO(game/special_ring): take the ring that was chosen in SpecialRingBag.
  static void SetInPutData(const ItemDataWrapper&) {}
};

}  // namespace tavo
