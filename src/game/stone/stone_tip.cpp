/*
 * Builds the gem part of an item tip and answers the presses on its gem buttons. AddToTip hands
 * three things to the tip hub: a test for the pieces that take gems, the section that lists a
 * piece's sockets, and the handler of the buttons. The section turns socket indexes into gem items
 * and returns the sum of their attributes to its caller. The handler goes by the button and the
 * place the tip was opened from, then opens the gem page, composes a gem of the bag, or sends a
 * request with the slot and hole of the tip's parameters.
 */
#include "game/stone/stone_data.h"

#include "base/format.h"
#include "game/bag/bag_data.h"
#include "game/common/color.h"
#include "game/common/common_strings.h"
#include "game/common/res_path.h"
#include "game/common/tip_hub.h"
#include "game/common/tip_lines.h"
#include "game/common/tip_places.h"
#include "game/common/view_def.h"
#include "game/item/item_data.h"
#include "game/stone/stone_ctrl.h"
#include "game/stone/stone_strings.h"
#include "game/sysmsg/sys_msg_ctrl.h"

// What the gems show in an item's tip, the socket rows of a piece, and what its gem buttons do.
namespace tavo {
namespace {

AttrList Parse_ATTR_BAOSHI(TipLines& lines, const TipItem& item) {
  const auto holds_gem = [](int socket) { return StoneData::GetStoneItemID(socket).has_value(); };
  // A piece without any gem gets no section; a single gem is enough to list every socket, the
  // empty ones included.
  if (!StoneData::IsStoneEquip(item.config.type) || std::ranges::none_of(item.data.stone_slots, holds_gem)) return {};

  lines.Section(Language::Common::StoneInlay);
  AttrList total;
  for (const int socket : item.data.stone_slots) {
    const auto line = lines.Add(23);
    const std::optional<int> gem_id = StoneData::GetStoneItemID(socket);
    if (!gem_id) {
      TipLines::AddIcon(line, ResPath::GetCommon("orn_102_grey"), 1);
      TipLines::AddLabel(line, Format("  %s", Language::Stone::TipNoInlay));
      continue;
    }
    const ItemConfig& gem = ItemData::GetItemConfig(*gem_id);
    const std::vector<AttrRow> rows = item.RowsForAll(gem.staitcAttrs);
    TipLines::AddIcon(line, ResPath::GetItem(gem.icon), 0.3f);
    // The line shows only the first attribute row, while the total below takes in all the
    // attributes of the gem.
    TipLines::AddLabel(line, Format("  %s    %s", gem.name, rows.empty() ? "" : TipLines::RowText(rows[0])),
                       COLOR3B::PURPLE);
    total = CommonDataManager::AddAttr(total, gem.staitcAttrs);
  }
  return total;
}

bool StonePress(const TipPress& press) {
  using enum TipHandle;
  using enum EquipTip;
  const TipParams& params = press.params;
  switch (press.handle) {
    case HANDLE_INLAY:
      if (press.from != FROME_BAG_STONE) {
        ViewDef("Equipment#StoneMain#Stone").Open();
      } else {
        StoneCtrl::SendEquipInlayGemReq(params.equip_slot, params.stone_slot, params.stone_series);
      }
      return true;
    case HANDLE_UPGRADE2: {
      // An upgrade needs a filled hole to work on, so it is answered only for a tip opened from
      // the gem page.
      if (press.from != FROME_EQUIP_STONE) return false;
      const int level = StoneData::GetStoneLevelAndSlot(press.item.item_id).first;
      const std::vector<Consume> costs = StoneData::GetStoneUpgradeConsumes(level, press.config.stype.value_or(0));
      if (costs.empty()) {
        SysMsgCtrl::FloatingTopRightText(Language::Stone::StoneAtTop);
      } else if (BagData::CheckConsumesCount2(costs)) {
        StoneCtrl::SendStoneUpgradeReq(params.equip_slot, params.stone_slot);
      }
      return true;
    }
    case HANDLE_TAKEOFF:
      if (press.from != FROME_EQUIP_STONE) return false;
      StoneCtrl::SendEquipUnloadStoneReq(params.equip_slot, params.stone_slot);
      return true;
    case HANDLE_ONEKEY_SYNTHETIC:
      if (press.from != FROME_BAG_STONE) return false;
      StoneData::OneKeyComposeStone(press.item.item_id);
      return true;
    default: return false;
  }
}

}  // namespace

void StoneData::AddToTip() {
  Own(TipHub::Answers().Add(TipHub::TipAsk::TakesGems, [](const ItemDataWrapper&, const ItemConfig& config) {
    return IsStoneEquip(config.type);
  }));
  Own(TipHub::Sections().Add(TipPlace::Section::Gems, Parse_ATTR_BAOSHI));
  Own(TipHub::Actions().Add(TipPlace::Actions::Gems, StonePress));
}

}  // namespace tavo
