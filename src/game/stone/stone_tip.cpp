#include "game/stone/stone_data.h"

#include "base/format.h"
#include "game/common/color.h"
#include "game/common/res_path.h"
#include "game/common/tip_hub.h"
#include "game/common/tip_lines.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"

// What the gems show in an item's tip: the socket rows of a piece.
namespace tavo {
namespace Language::Stone {
inline constexpr char TipInlay[] = "宝石镶嵌";
inline constexpr char TipNoInlay[] = "未镶嵌";
}  // namespace Language::Stone

namespace {

constexpr int kSocketsPlace = 90;

AttrList Parse_ATTR_BAOSHI(TipLines& lines, const TipItem& item) {
  const auto holds_gem = [](int socket) { return StoneData::GetStoneItemID(socket).has_value(); };
  if (!StoneData::IsStoneEquip(item.config.type) || std::ranges::none_of(item.data.stone_slots, holds_gem)) return {};

  lines.Section(Language::Stone::TipInlay);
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
    const std::vector<AttrRow> rows = RoleData::FormatRoleAttrStr(gem.staitcAttrs);
    TipLines::AddIcon(line, ResPath::GetItem(gem.icon), 0.3f);
    TipLines::AddLabel(line, Format("  %s    %s", gem.name, rows.empty() ? "" : TipLines::RowText(rows[0])),
                       COLOR3B::PURPLE);
    total = CommonDataManager::AddAttr(total, gem.staitcAttrs);
  }
  return total;
}

}  // namespace

StoneData::StoneData() { Own(TipHub::Sections().Add(kSocketsPlace, Parse_ATTR_BAOSHI)); }

}  // namespace tavo
