// What other features read of the war pet, without asking for its controller: its worn pieces, the signet rows that
// item tips show, and the switch of the new-skill notice.
#pragma once

#include "config/hero_cfg.h"
#include "game/item/item_ref.h"
#include "protocolcommon/item_type.h"

namespace tavo {

class ZhanjiangData {
 public:
  // The piece of that type that the war pet wears; null for none.
  static ItemRef GetOwnedEquipByType(ItemType type);
  // The tier of a war-pet level: ten levels a tier.
  static int GetJie(int level);
  // The row that brings a slot (from 1) to a signet level.
  static const HeroSignetRow* GetSignetCfg(int slot, int level);
  // Arms the notice of a new or raised skill.
  static void SetNeedOpenSkill(bool need);
};

}  // namespace tavo
