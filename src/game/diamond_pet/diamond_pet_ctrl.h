// The diamond pet's requests, and the excavation of dead bosses.
#pragma once

#include <string>

#include "base/event.h"
#include "protocolcommon/item_record.h"
#include "protocolcommon/wire_consts.h"

namespace tavo {

namespace OtherEventType {
// A corpse's excavation panel was shown ("add") or let go ("delete").
inline constexpr Event<ObjId, std::string> EXCAVATE_BOSS{"excavate_boss"};
}  // namespace OtherEventType

class Monster;

class DiamondPetCtrl {
 public:
  // TODO(game/diamond_pet): open or refresh the excavation panel over the corpse, or call its ForbidExcavation.
  static void InitExcavateBoss(Monster& /*corpse*/) {}
  // TODO(game/diamond_pet): let go of the corpses; the scene is being cleared, perhaps after this controller is gone.
  static void ReleaseExcavateBoss() {}
  // TODO(game/diamond_pet): whether the pet is digging, and whether that corpse has a built excavation panel.
  static bool IsExcavating() { return false; }
  static bool HasExcavateView(ObjId /*corpse*/) { return false; }
  // TODO(game/diamond_pet): remember the corpse, and dig it once the role is there.
  static void SetObjId(ObjId /*corpse*/) {}
  static void OnExcavate() {}
  // TODO(game/diamond_pet): send CS_74_2 and CS_74_4.
  static void SendDiamondPetMoveReq(int /*x*/, int /*y*/, int /*dir*/) {}
  static void SendDiamondPetPickUpItemReq(ObjId /*drop*/) {}

  // TODO(game/diamond_pet): open DiamondPetOpenBox for an item box.
  static void OpenBox(const ItemDataWrapper&) {}
};

}  // namespace tavo
