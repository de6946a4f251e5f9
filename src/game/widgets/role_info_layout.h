// Which slots the role panel shows, and where.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tavo {

enum class RoleShowType { None = 0, BaseEquip = 1, Chuanshi = 2, Rexue = 3, Shashen = 4, Soaring = 5 };

// One cell. Exactly one of the three slots is set.
struct EquipPos {
  int cell_col = 1;  // 1 to 7, from the left
  int cell_row = 1;  // 1 to 7, from the bottom
  std::optional<int> equip_slot;
  std::optional<int> shashen_slot;
  std::optional<int> gf_equip_slot;
  std::optional<int> cell_img;  // of ResPath::EquipImg: the picture and word of the empty cell
  std::string cell_bg;
  bool is_add = false;    // the empty cell shows the add sign
  std::string open_view;  // the link that the main role's empty cell opens
};

// The hot-blood screens list their slots in this order too.
const std::vector<EquipPos>& GetEquipPos(RoleShowType type);

}  // namespace tavo
