#include "game/widgets/role_info_layout.h"

#include <map>

#include "config/equip_slots.h"
#include "game/common/res_path.h"

namespace tavo {
namespace {

using namespace EquipSlot;
using namespace ResPath::EquipImg;
using Layout = std::vector<EquipPos>;

struct Place {
  int col, row, slot, picture;
};

// A whole outfit, down both sides of the model.
constexpr Place kOutfit[] = {
    {1, 6, itWeaponPos, WuQi},        {7, 6, itHelmetPos, TouKui},         {1, 5, itDressPos, KuiJia},
    {7, 5, itNecklacePos, XiangLian}, {1, 4, itLeftBraceletPos, ShouZhuo}, {7, 4, itRightBraceletPos, ShouZhuo},
    {1, 3, itLeftRingPos, JieZhi},    {7, 3, itRightRingPos, JieZhi},      {1, 2, itGirdlePos, YaoDai},
    {7, 2, itShoesPos, XieZi},
};

constexpr Place kFurnace[] = {
    {2, 3, GodFurnaceSlot::TheDragonPos, LongFu},
    {2, 2, GodFurnaceSlot::ShieldPos, DunPai},
    {6, 3, GodFurnaceSlot::GemStonePos, BaoShi},
    {6, 2, GodFurnaceSlot::DragonSpiritPos, LongHun},
};

// The elbow pads and the seal have pictures of their own, outside the named ones.
constexpr int kElbowPadsPicture = 12;
constexpr int kSealPicture = 22;

// Each empty cell names what the slot holds: the kneecaps go into the slot called the shield's, the pendant into the
// jade's.
constexpr Place kWarmBlood[] = {
    {1, 6, itWarmBloodDivineswordPos, ShenJian},
    {7, 6, itWarmBloodGodNailPos, ShenJia},
    {1, 5, itWarmBloodElbowPadsPos, kElbowPadsPicture},
    {7, 5, itWarmBloodShoulderPadsPos, HuJian},
    {1, 4, itWarmBloodShieldPos, HuXi},
    {7, 4, itWarmBloodJadePos, DiaoZhui},
    {1, 3, itWarmBloodDrumPos, ZhanGu},
    {7, 3, itWarmBloodOfficialSealPos, kSealPicture},
};

// Adds the places as cells of one kind of slot, whose numbers start at `first_slot`, `inset` columns further in.
void Add(Layout& layout, const auto& places, std::optional<int> EquipPos::*kind, int first_slot = 0, int inset = 0) {
  for (const Place& place : places) {
    EquipPos cell{
        .cell_col = place.col + (place.col < 4 ? inset : -inset), .cell_row = place.row, .cell_img = place.picture};
    cell.*kind = first_slot + place.slot;
    layout.push_back(std::move(cell));
  }
}

std::map<RoleShowType, Layout> BuildLayouts() {
  using enum RoleShowType;
  std::map<RoleShowType, Layout> layouts;
  Add(layouts[BaseEquip], kOutfit, &EquipPos::equip_slot);
  Add(layouts[BaseEquip], kFurnace, &EquipPos::gf_equip_slot);
  Add(layouts[Chuanshi], kOutfit, &EquipPos::equip_slot, itHandedDownWeaponPos);
  Add(layouts[Rexue], kWarmBlood, &EquipPos::equip_slot);

  // The killing-god positions: two outfits, and then three sets in two columns and a row.
  Add(layouts[Shashen], kOutfit, &EquipPos::shashen_slot);
  Add(layouts[Shashen], kOutfit, &EquipPos::shashen_slot, 10, 1);
  Layout& soaring = layouts[Soaring];
  // Each empty soaring cell names its piece, as the other pages' cells do.
  const auto soaring_cell = [](int col, int row, int slot) {
    return EquipPos{.cell_col = col, .cell_row = row, .shashen_slot = slot, .cell_img = SoaringFirst + slot - 20};
  };
  for (int i = 0; i < 5; ++i) soaring.push_back(soaring_cell(1, 6 - i, 20 + i));
  for (int i = 0; i < 6; ++i) soaring.push_back(soaring_cell(7, 6 - i, 25 + i));
  for (int i = 0; i < 6; ++i) soaring.push_back(soaring_cell(1 + i, 1, 31 + i));
  return layouts;
}

}  // namespace

const std::vector<EquipPos>& GetEquipPos(RoleShowType type) {
  static std::map<RoleShowType, Layout> layouts = BuildLayouts();
  return layouts[type];
}

}  // namespace tavo
