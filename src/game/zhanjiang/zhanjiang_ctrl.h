// The controller of the war pet.
#pragma once

#include "game/item/item_ref.h"
#include "protocolcommon/item_series.h"

namespace tavo {

enum class HERO_TYPE { ZC = 1, JL = 2 };

class ZhanjiangCtrl {
 public:
  // TODO(game/zhanjiang): whether the companion is activated and resting, and the request that calls it.
  static bool CanCallHero(HERO_TYPE) { return false; }
  static void SetHeroFightReq(HERO_TYPE) {}
  // TODO(game/zhanjiang): the level of the companion of that type; 0 while it has none.
  static int GetLevel(HERO_TYPE) { return 0; }
  // TODO(game/zhanjiang): send the request that activates the companion of that type.
  static void HeroActivateReq(HERO_TYPE) {}
  // TODO(game/zhanjiang): whether a piece beats the one that the war pet wears.
  static bool GetIsBettertZhanjiangEquip(const ItemDataWrapper&) { return false; }
  // TODO(game/zhanjiang): whether the war pet's equipment is open.
  static bool GetPetEquipIsOpen() { return false; }

  // TODO(game/zhanjiang): dress and undress the current war pet.
  static void HeroPutOnEquipReq(ItemSeries) {}
  static void HeroPutOffEquipReq(ItemSeries) {}
};

}  // namespace tavo
