// The war pet and its equipment.
#pragma once

#include "base/singleton.h"
#include "game/common/base_data.h"
#include "game/common/common_data_manager.h"
#include "game/item/item_ref.h"

namespace tavo {

struct SignetRow {
  AttrList attrs;
};

class ZhanjiangData : public BaseData, public Singleton<ZhanjiangData> {
 public:
  // Adds what it shows to the item tip.
  ZhanjiangData();

  // TODO(game/zhanjiang): the piece of that type that the war pet wears.
  static ItemRef GetOwnedEquipByType(ItemType) { return nullptr; }

  // TODO(game/zhanjiang): the stage of a war pet level.
  static int GetJie(int level) { return level; }

  // TODO(game/zhanjiang): a level of a slot's signet.
  static const SignetRow* GetSignetCfg(int /*slot*/, int /*level*/) { return nullptr; }
  // TODO(game/zhanjiang): arm the notice of a new or raised skill.
  static void SetNeedOpenSkill(bool /*need*/) {}
};

}  // namespace tavo
