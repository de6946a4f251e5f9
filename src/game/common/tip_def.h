// What travels with an item to its tip: where the tip was opened, and what its buttons need to know.
#pragma once

#include <cstdint>
#include <optional>

#include "protocolcommon/item_series.h"

namespace tavo {

// Where an item's tip is opened from, which decides its buttons.
enum class EquipTip {
  FROM_NORMAL,  // No buttons.

  // The bag and the containers beside it.
  FROM_BAG,
  FROM_BAG_ON_BAG_STORAGE,
  FROM_STORAGE_ON_BAG_STORAGE,
  FROM_BAG_ON_GUILD_STORAGE,
  FROM_STORAGE_ON_GUILD_STORAGE,
  FROM_BAG_ON_RECYCLE,
  FROM_RECYCLE,
  FROM_BAG_ON_CARD_DESCOMPOSE,
  FROM_CARD_DESCOMPOSE,
  FROM_XUNBAO_BAG,
  FROM_CHAT_BAG,
  FROM_EXCHANGE_BAG,
  FROM_CONSIGN_ON_BUY,
  FROM_CONSIGN_ON_SELL,

  // What the main role wears.
  FROM_BAG_EQUIP,
  FROM_EQUIP_COMPARE,  // The worn piece beside another's tip.
  FROM_EQUIP_GODFURANCE,
  FROM_ROLE_HAND,
  FROM_ROlE_CHUANG_SHI,
  FROM_ROlE_NEWREXUE_EQUIP,
  FROM_GUN_OR_CAR,
  FROM_MAGIC_EQUIP,
  FROM_GUARD_EQUIP,
  FROM_HERO_EQUIP,
  FROM_HOROSCOPE,
  FROM_RUNE,
  FROM_FASHION_CLOTHES,

  // What another player wears.
  FROME_BROWSE_ROLE,
  BROWSE_FROM_HAO_EQUIP,
  FROM_BROWSE_HOROLOPE,

  // The growth windows.
  FROME_BAG_STONE,
  FROME_EQUIP_STONE,
  FROM_COLLECTION,
  FROM_COLLECTION_BAG,
  FROM_CS_BAG,
  FROM_CS_CONSUM,
  FROM_CS_DECOMPOSE_BAG,
  FROM_CS_DECOMPOSE_VIEW,
  FROM_FULING_TO_MAIN,
  FROM_FULING_TO_MATE,
  FROM_FULING_TAKE_MAIN,
  FROM_FULING_TAKE_MATE,
  FROM_FULING_SHIFT_TO_MAIN,
  FROM_FULING_SHIFT_TO_MATE,
  FROM_FULING_SHIFT_TAKE_MAIN,
  FROM_FULING_SHIFT_TAKE_MATE,
  FROM_HOLY_SYNTHESIS,
  FROM_SHI_ZHUANG_GUI,
  FROM_SPECIAL_RING_BAG,
  FROM_STRFB,
  FROM_WING_BAG,
  FROM_WING_CL_SHOW,
  FROM_WING_EQUIP,
  FROM_WING_EQUIP_SHOW,
  FROM_WING_STONE,
  FROM_ZHANGCHONG,
};

// The buttons of a tip.
enum class TipHandle {
  HANDLE_USE,
  HANDLE_EQUIP,
  HANDLE_TAKEOFF,
  HANDLE_INPUT,  // Into the container that is open.
  HANDLE_TAKEOUT,
  HANDLE_DISCARD,  // An unbound item;
  HANDLE_DESTROY,  // a bound or expired one.
  HANDLE_SPLIT,
  HANDLE_INLAY,
  HANDLE_ONEKEY_SYNTHETIC,
  HANDLE_STRENGTHEN,
  HANDLE_XUELIAN,
  HANDLE_REPLACE,
  HANDLE_EXCHANGE,
  HANDLE_BUY,
  HANDLE_SHOW,
  HANDLE_ZHURU,
  HANDLE_FIND_PATH,
  HANDLE_DECOMPOSE,
  HANDLE_HUANHUA,
  HANDLE_NOT_HUANHUA,
  HANDLE_COLLECT,
  HANDLE_UPGRADE,
  HANDLE_UPGRADE2,  // Of an inlaid gem.
  HANDLE_GET,
  HANDLE_ADD,
  HANDLE_SIGNET,
  HANDLE_MAGIC,
  HANDLE_ADVANCED,
  HANDLE_GANGWEN,
  HANDLE_ZHUHUN,
  HANDLE_XINFA,
  HANDLE_SPRITE,
  HANDLE_SYNTHETIC,
  HANDLE_ACTIVATION,
  HANDLE_HUISHOU,
  HANDLE_QUICK_USE,   // One piece after another,
  HANDLE_CANCEL_USE,  // until this is pressed.
  HANDLE_ONEKEY_USE,  // The whole stack at once.
};

// An opener sets the few that the buttons of its source read.
struct TipParams {
  std::optional<int64_t> num;  // The count to split off.
  bool is_compose = false;
  int equip_slot = 0;
  int stone_slot = 0;
  ItemSeries stone_series;
  int horoscope_slot = 0;
  int type = 0;
  int grid_idx = 0;
  int pos = 0;
  int item_id = 0;
  int selcetec_index = 0;  // The chat panel's tab: 1 the bag, 2 what is worn.
  int scene_id = 0;        // Where HANDLE_FIND_PATH leads.
  int scene_x = 0;
  int scene_y = 0;
  int virtual_type = 0;  // Which cutting skill the description is filled for, and at what level.
  int virtual_level = 0;
};

// What the replace-equipment list offers, and what its `slot` is.
enum class ReplaceShowType {
  BasicEquipment = 1,  // An equipment slot.
  SpecialRing,         // A ring's sub-type.
  WingEquip,           // A wing piece's sub-type.
  HeroEquip,           // An item type.
  DavidsEquip,         // A star soul's sub-type.
  ShashenEquip,        // A position of the killing-god equipment.
};

}  // namespace tavo
