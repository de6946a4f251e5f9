/*
 * Turns one received record into maps that the getters read by slot, seat, position or hand.
 * SetRoleInfo does all the rebuilding: it copies the record, clears each lookup and fills it from
 * the copy, then sums the strengthen levels. The record kept by SetOutLinePlayerInfo is separate
 * and does not feed the lookups.
 */
#include "game/browse/browse_data.h"

#include <cmath>

#include "base/lookup.h"
#include "config/equip_slots.h"
#include "config/guard_equip_cfg.h"
#include "game/item/item_data.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

// Lets the ring getter return a reference even for a hand that doesn't exist.
const BrowseData::Rings kNoRings;

// Copies the item, so a reference handed out stays valid after the next record replaces this one.
ItemRef Share(const ItemDataWrapper& item) { return std::make_shared<const ItemDataWrapper>(item); }

ItemRef Held(const std::map<int, ItemRef>& map, int key) {
  const ItemRef* found = FindIn(map, key);
  return found ? *found : nullptr;
}

// Rings 0 to 5 go on the left hand, 6 to 11 on the right.
std::optional<int> HandOfRing(int ring_slot) {
  if (ring_slot < 0 || ring_slot > 11) return std::nullopt;
  return ring_slot < 6 ? BrowseData::LEFT_HAND : BrowseData::RIGHT_HAND;
}

}  // namespace

BrowseData::BrowseData() = default;

int BrowseData::GetGuardMaxSlot() {
  const auto config = FindConfig(GuardGodEquipConfig);
  return config && config->max_slot ? *config->max_slot : kDefaultGuardSlots;
}

void BrowseData::SetRoleInfo(const BrowseRoleVo& vo) {
  role_info_ = vo;
  // No lookup here needs this list, so it is dropped from this copy; the record in
  // `out_line_player_vo_` keeps its own.
  role_info_.grid_data_list.clear();

  // Cleared first, or slots that the new player leaves empty would still show the last player's
  // items.
  all_equips_.clear();
  chuanshi_equip_.clear();
  for (const ItemDataWrapper& item : role_info_.equip_list) {
    const int slot = EquipSlotModel::GetEquipSlotByType(ItemData::GetItemConfig(item.item_id).type, item.hand_pos);
    // If two items resolve to the same slot, the later one wins.
    all_equips_[slot] = Share(item);
    if (slot >= EquipSlot::itHandedDownWeaponPos && slot <= EquipSlot::itHandedDownShoesPos) {
      chuanshi_equip_[slot] = all_equips_[slot];
    }
  }

  xinghun_equip_.clear();
  for (const ItemDataWrapper& item : role_info_.xing_hun_equip) {
    // Seats are the item's `stype`; an item without one lands on seat 0.
    xinghun_equip_[ItemData::GetItemConfig(item.item_id).stype.value_or(0)] = Share(item);
  }

  const int max_slot = GetGuardMaxSlot();
  for (int page = 0; page < kGuardPages; ++page) {
    GuardPage& positions = shouhu_equip_[page];
    positions.clear();
    for (int position = 1; position <= max_slot; ++position) {
      const auto found = std::ranges::find_if(role_info_.shou_hu_shen_zhuang, [&](const ItemDataWrapper& item) {
        // The pages share one run of numbers: with 7 slots, page 1 and position 3 look for 1 * 7 +
        // 3 - 1 = 9. An item without `stype` never matches.
        return ItemData::GetItemConfig(item.item_id).stype == page * max_slot + position - 1;
      });
      positions[position] = found == role_info_.shou_hu_shen_zhuang.end() ? nullptr : Share(*found);
    }
  }

  magic_equip_ = {role_info_.magic_equip_order, role_info_.magic_equip_magic};

  for (Rings& hand : special_ring_type_list_) hand.clear();
  for (const ItemDataWrapper& ring : role_info_.special_ring_type_num) {
    // `stype` counts from 1: 7 becomes slot 6, the first on the right hand. A ring without one
    // gets -1, which HandOfRing turns away.
    const int ring_slot = ItemData::GetItemConfig(ring.item_id).stype.value_or(0) - 1;
    // The spirit is added to a copy, so the ring in `role_info_` stays as received.
    ItemDataWrapper shown = ring;
    if (ring_slot >= 0 && ring_slot < std::ssize(role_info_.special_ring_spirit)) {
      shown.special_ring_spirit = role_info_.special_ring_spirit[ring_slot];
    }
    if (const auto hand = HandOfRing(ring_slot)) special_ring_type_list_[*hand][ring_slot] = {Share(shown), ring_slot};
  }
  SetQianghuaALLLevel();
}

ItemRef BrowseData::GetEquipBySolt(int slot) const { return Held(all_equips_, slot); }

const BrowseData::Rings& BrowseData::GetSpecialRingTypeData(int hand) const {
  return hand == LEFT_HAND || hand == RIGHT_HAND ? special_ring_type_list_[hand] : kNoRings;
}

ItemRef BrowseData::GetXinghunData(int seat) const { return Held(xinghun_equip_, seat); }

ItemRef BrowseData::GetChuanShiEquipByIndex(int slot) const { return Held(chuanshi_equip_, slot); }

int64_t BrowseData::GetAttr(OBJ_ATTR key) const {
  AttrSet attrs;
  // All entries are loaded before reading, because a merged value needs both halves, wherever they
  // stand in the list.
  for (const AttrEntry& entry : role_info_.attrs) attrs.Set(entry.index, entry.value);
  if (key == OBJ_ATTR::CREATURE_HP_L || key == OBJ_ATTR::CREATURE_MAX_HP_L) return attrs.GetWide(key);
  return attrs.Get(key);
}

void BrowseData::SetQianghuaALLLevel() {
  qianghua_all_level_ = 0;
  for (const SlotValue& slot : role_info_.equip_slots) qianghua_all_level_ += slot.value;
}

int BrowseData::GetAdditionTipLevel() const {
  const int t = qianghua_all_level_;
  // Below 60 there is no tier. From there up to 480 each full 30 adds one: 60 to 89 give 1, 90 to
  // 119 give 2. The rounding up covers the levels in between, and exact multiples need the extra
  // 1: 90 gives ceil(1) + 1 = 2.
  if (t < 60) return 0;
  const int tier = static_cast<int>(std::ceil((t - 60) / 30.0));
  return t >= 480 || t % 30 == 0 ? tier + 1 : tier;
}

void BrowseData::SetOutLinePlayerInfo(const std::optional<BrowseRoleVo>& vo) {
  // An empty value leaves the earlier record in place.
  if (vo) out_line_player_vo_ = vo;
}

RoleVo BrowseData::ToRoleVo(const BrowseRoleVo& record) {
  RoleVo vo;
  vo.name = record.name;
  vo.guild_name = record.guild_name;
  for (const AttrEntry& entry : record.attrs) vo.attr.Set(entry.index, entry.value);
  return vo;
}

}  // namespace tavo
