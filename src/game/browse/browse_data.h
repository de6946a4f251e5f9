// The last record of another player that the server sent, and its lookups by equipment slot, star-soul seat, guard
// position and ring hand.
#pragma once

#include <array>
#include <map>
#include <optional>

#include "base/singleton.h"
#include "game/common/game_vo.h"
#include "game/item/item_ref.h"
#include "protocolcommon/protocol/protocol_7_browse.h"

namespace tavo {

class BrowseData : public Singleton<BrowseData> {
 public:
  static constexpr int kGuardPages = 4;
  static constexpr int kDefaultGuardSlots = 7;

  struct RingEntry {
    ItemRef item;
    int equip_id = 0;  // the ring slot
  };
  using Rings = std::map<int, RingEntry>;  // by ring slot 0..11
  // By position from 1; an empty position is null.
  using GuardPage = std::map<int, ItemRef>;
  struct MagicEquip {
    int magic_equip_order = 0;
    int magic_equip_magic = 0;
  };

  static constexpr int LEFT_HAND = 0;
  static constexpr int RIGHT_HAND = 1;

  BrowseData();

  // Keeps the record and rebuilds every lookup.
  void SetRoleInfo(const BrowseRoleVo& vo);
  // An empty record before the first answer.
  const BrowseRoleVo& GetRoleInfo() const { return role_info_; }
  ItemRef GetEquipBySolt(int slot) const;
  const Rings& GetSpecialRingTypeData(int hand) const;
  ItemRef GetXinghunData(int seat) const;
  const std::array<GuardPage, kGuardPages>& GetShouHuData() const { return shouhu_equip_; }
  const MagicEquip& GetMagicEquipData() const { return magic_equip_; }
  ItemRef GetChuanShiEquipByIndex(int slot) const;
  // The HP halves merged for CREATURE_HP_L and CREATURE_MAX_HP_L.
  int64_t GetAttr(OBJ_ATTR key) const;
  // The sum of every slot's strengthen level, and the tier that it reaches.
  void SetQianghuaALLLevel();
  int GetQinghuaAdditionLevel() const { return qianghua_all_level_; }
  int GetAdditionTipLevel() const;
  // The record of the last answer that was not for the castle siege.
  void SetOutLinePlayerInfo(const std::optional<BrowseRoleVo>& vo);
  const std::optional<BrowseRoleVo>& GetOutLinePlayerInfo() const { return out_line_player_vo_; }
  // What a role model needs of a record: name, guild and attributes.
  static RoleVo ToRoleVo(const BrowseRoleVo& record);
  // The guard positions of a page; `max_slot` of the guard table, 7 without.
  static int GetGuardMaxSlot();

 private:
  BrowseRoleVo role_info_;
  std::map<int, ItemRef> all_equips_;
  std::map<int, ItemRef> chuanshi_equip_;
  std::map<int, ItemRef> xinghun_equip_;
  std::array<GuardPage, kGuardPages> shouhu_equip_;
  MagicEquip magic_equip_;
  std::array<Rings, 2> special_ring_type_list_;
  int qianghua_all_level_ = 0;
  std::optional<BrowseRoleVo> out_line_player_vo_;
};

}  // namespace tavo
