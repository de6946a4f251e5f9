// Small records that many features share. The item record itself is in protocolcommon/item_record.h.
#pragma once

#include "game/common/common_consts.h"
#include "protocolcommon/item_record.h"

namespace tavo::CommonStruct {

// The fighting attributes that the fight-power arithmetic adds up and scores.
struct Attribute {
  double max_hp = 0;
  double gong_ji = 0;          // Attack.
  double fang_yu = 0;          // Defence.
  double ming_zhong = 0;       // Hit.
  double shan_bi = 0;          // Dodge.
  double bao_ji = 0;           // Critical strike.
  double jian_ren = 0;         // Toughness.
  double fujia_shanghai = 0;   // Extra damage.
  double dikang_shanghai = 0;  // Damage resistance.
  double move_speed = 0;

  bool operator==(const Attribute&) const = default;
};

struct ItemParamData {
  int strengthen_level = 0;
  int star_level = 0;
  int quality = 0;
  int shen_level = 0;
  int fuling_level = 0;
  int fumo_id = 0;
  int has_lucky = 0;
};

// An amount of a currency as an item, so that a cell can show it.
inline ItemDataWrapper CoinDataWrapper(int64_t count = 0) {
  return {.item_id = COMMON_CONSTS::VIRTUAL_ITEM_BIND_COIN, .num = count};
}
inline ItemDataWrapper BindGoldDataWrapper(int64_t count = 0) {
  return {.item_id = COMMON_CONSTS::VIRTUAL_ITEM_BINDGOL, .num = count};
}
inline ItemDataWrapper ExpDataWrapper(int64_t count = 0) {
  return {.item_id = COMMON_CONSTS::VIRTUAL_ITEM_EXP, .num = count};
}
inline ItemDataWrapper NvWaShiDataWrapper(int64_t count = 0) {
  return {.item_id = COMMON_CONSTS::VIRTUAL_ITEM_NVWASHI, .num = count};
}
inline ItemDataWrapper XianHunDataWrapper(int64_t count = 0) {
  return {.item_id = COMMON_CONSTS::VIRTUAL_ITEM_XIANHUN, .num = count};
}
inline ItemDataWrapper YuanLiDataWrapper(int64_t count = 0) {
  return {.item_id = COMMON_CONSTS::VIRTUAL_ITEM_YUANLI, .num = count};
}

}  // namespace tavo::CommonStruct
