// One item instance, as it comes from the server, from a reward row or from a chat link.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "protocolcommon/attribute_type.h"
#include "protocolcommon/item_series.h"
#include "protocolcommon/item_type.h"

namespace tavo {

// A level that a piece has through the growth slot it is worn in.
struct SlotLevel {
  int slot = 0;
  int level = 0;

  bool operator==(const SlotLevel&) const = default;
};

// One appraised line of a piece.
struct AppraisalLine {
  int jd_type = 0;
  int attr_type = 0;
  int attr_index = 0;

  bool operator==(const AppraisalLine&) const = default;
};

struct MagicEquipInfo {
  int slot = 0;  // From 1.
  int order = 0;
  int level = 0;                 // The enchant level.
  std::optional<int> data_type;  // The suit family, 1 or 2.
  std::vector<int> data_list;    // The orders by slot that the suit is counted with.

  bool operator==(const MagicEquipInfo&) const = default;
};

// Made with designated fields in this order, such as `ItemDataWrapper{.item_id = 5, .num = 2}`.
struct ItemDataWrapper {
  static constexpr size_t kIndexListSize = 20;

  // From the server.
  int item_id = 0;
  int64_t num = 0;  // Wide, because a currency shown as an item holds its whole amount.
  int is_bind = 0;  // 0 when not bound to the role.
  ItemType type{};
  int icon = 0;
  int quality = 0;
  ItemSeries series;
  int64_t durability = 0;
  int64_t durability_max = 0;
  int64_t use_time = 0;  // When it expires; 0 and SERVER_TIME_OFFSET mean never.
  int deport_id = 0;     // Its place in an equipment list.
  int hand_pos = 0;      // The hand that a ring or bracelet is worn on: 0 left, 1 right.
  int zhuan_level = 0;   // For fashions and illusions, 1 marks the piece in use.
  std::optional<int> fashion_lv;
  std::vector<int> index_list;  // Twenty attribute indexes; only equipment has them.

  // From the bag, reward rows and chat links.
  int64_t frozen_times = 0;
  int fashion_index = 0;
  int flag = 0;
  int lucky_value = 0;
  int sharp = 0;
  std::optional<int> effectId;           // Shown in place of the effect of the item's configuration.
  std::optional<int> pro;                // The profession whose attributes its tip shows.
  mutable std::optional<int64_t> score;  // Kept by the item model once it has worked it out.
  bool is_virtual = false;               // A tap opens no tip.
  std::optional<int> job;                // The profession and the sex that a reward row is for, as the row says.
  std::optional<int> sex;

  // Growth, written by whoever holds the piece as worn.
  bool frombody = false;
  int strengthen_level = 0;
  int slot_strength = 0;             // The strengthening level that a cell shows on the piece.
  std::array<int, 5> stone_slots{};  // The gem in each socket, slot_1 to slot_5; 0 is empty.
  int slot_soul = 0;
  int slot_apotheosis = 0;
  int fuling_level = 0;
  int64_t fuling_exp = 0;
  int cross_grade = 0;
  int cross_stars = 0;
  int shenzhu_slot = 0;
  int shenzhu_level = 0;
  int shenge_level = 0;
  int keyin_lv = 0;
  int xinghun_level = 0;
  int special_ring_spirit = 0;
  int refine_count = 0;
  std::vector<TypedAttr> refine_attr;
  std::vector<AppraisalLine> jian_ding;
  std::vector<std::string> shenqi_attr;  // Ready-made texts, one for each special attribute.
  std::optional<SlotLevel> steel_grain;
  std::optional<SlotLevel> xinfa_data;
  std::optional<SlotLevel> zhangjian_signet;
  std::optional<MagicEquipInfo> magic_equip;

  template <class Wire>
  void Fields(Wire& wire);

  bool operator==(const ItemDataWrapper&) const = default;
};

}  // namespace tavo
