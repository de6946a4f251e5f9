/*
 * Fills an item tip with its attribute texts by running the sections registered in TipHub. A
 * section appends its lines to the shared TipLines and returns the attributes that count towards
 * fight power, or an empty list when it only shows text. AddOwnTipSections registers the four
 * sections defined here, and AddAttrSections runs them together with those of other features and
 * sums the results. The base attributes, their rows and the suit come from hub providers where one
 * answers.
 */
#include "game/tip/tip_sections.h"

#include "base/format.h"
#include "base/listener.h"
#include "config/client_global_cfg.h"
#include "config/equip_slots.h"
#include "game/common/color.h"
#include "game/common/tip_hub.h"
#include "game/common/tip_lines.h"
#include "game/item/item_data.h"
#include "game/item/item_link.h"
#include "game/role/role_data.h"
#include "game/tip/tip_part_strings.h"
#include "gameui/tools/rich_text_util.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

using enum ItemType;

// Places in the list of sections; features take those between (docs/adding-a-feature.md).
constexpr int kBasePlace = 10;
constexpr int kSpecialPlace = 110;
constexpr int kSuitPlace = 150;
constexpr int kWaysPlace = 170;

// Filters what is displayed, not what is counted. The two holy word types are hidden for every
// item, the five listed _ADD types are shown for every item, and the rest are hidden only on an
// itSpecialRing.
AttrList ScreenNotShowAttr(AttrList attrs, ItemType type) {
  std::erase_if(attrs, [type](const TypedAttr& attr) {
    switch (attr.type) {
      using enum GAME_ATTRIBUTE_TYPE;
      case HOLY_WORDS:
      case HOLY_WORDPOWER: return true;
      case MAX_HP_ADD:
      case PHYSICAL_ATTACK_MIN_ADD:
      case PHYSICAL_ATTACK_MAX_ADD:
      case PHYSICAL_DEFENCE_MIN_ADD:
      case PHYSICAL_DEFENCE_MAX_ADD: return false;
      default: return type == itSpecialRing;
    }
  });
  return attrs;
}

AttrList BaseAttrs(const TipItem& item) {
  std::optional<AttrList> attrs;
  // Stops at the first provider that answers. An empty list is an answer too, so the configured
  // attributes are used only when every provider returns nullopt.
  TipHub::BaseAttrs().ForEach([&](int, const auto& own) { return (attrs = own(item)).has_value(); });
  return CommonDataManager::ScreenJobOtherAttr(attrs ? *attrs : ItemData::GetRealAttrs(item.config),
                                               item.prof.value_or(0));
}

// Shows durability as progress towards the configured dura: 500 of 1000 is red, and 1000 of 1000
// turns green.
void FlushJinYanShow(TipLines& lines, const TipItem& item) {
  RichTextUtil::ParseRichText(lines.Add(TipLines::LINE_HEIGHT + 4),
                              Format(Language::Tip::TipShow3, item.data.durability, item.config.dura), 20,
                              item.data.durability >= item.config.dura ? COLOR3B::GREEN : COLOR3B::RED);
}

AttrList Parse_ATTR_BASE(TipLines& lines, const TipItem& item) {
  // Without magic_equip this type gets neither lines nor a share of the fight power.
  if (item.config.type == itSwingMentalMethod && !item.data.magic_equip) return {};
  const AttrList attrs = BaseAttrs(item);
  // The rows come from the filtered list, but the function returns the unfiltered one, so hidden
  // attributes still count towards fight power.
  std::vector<AttrRow> rows = item.Rows(ScreenNotShowAttr(attrs, item.config.type));

  if (item.config.type == itHpPot) {
    FlushJinYanShow(lines, item);
  } else {
    lines.Title(Language::Tip::BaseAttr);
  }
  bool shown = false;
  // A provider that returns true has shown the rows in its own way; otherwise they are added as
  // plain rows.
  TipHub::BaseRows().ForEach([&](int, const auto& own) { return shown = own(lines, item, rows); });
  if (!shown) lines.Rows(rows);
  return attrs;
}

AttrList Parse_ATTR_SHENQI(TipLines& lines, const TipItem& item) {
  if (item.data.shenqi_attr.empty()) return {};
  lines.Section(Language::Tip::SpecialAttr);
  for (const std::string& text : item.data.shenqi_attr) lines.Label(text);
  return {};
}

AttrList Parse_ATTR_SUIT(TipLines& lines, const TipItem& item) {
  std::optional<TipSuit> suit;
  TipHub::Suits().ForEach([&](int, const auto& own) { return (suit = own(item)).has_value(); });
  if (!suit) return {};
  if (suit->titled) {
    lines.Section("套装属性");
  } else {
    lines.Separator();
  }
  lines.Markup(suit->markup, suit->color, suit->height);
  return {};
}

AttrList Parse_GET_WAYS(TipLines& lines, const TipItem& item) {
  // Checked before the heading is added, so an item without configured ways gets no empty section.
  if (!Config(CLIENT_GAME_GLOBAL_CFG).item_get_ways.contains(item.data.item_id)) return {};
  lines.Section(Language::Tip::GetWays);
  lines.Ways(RichTextUtil::ParseWays(item.data.item_id));
  return {};
}

}  // namespace

// Until this has run, AddAttrSections finds none of these four sections. The owner is handed each
// registration, and the place numbers set where a section stands among the others.
void AddOwnTipSections(Listener& owner) {
  auto& sections = TipHub::Sections();
  owner.Own(sections.Add(kBasePlace, Parse_ATTR_BASE));
  owner.Own(sections.Add(kSpecialPlace, Parse_ATTR_SHENQI));
  owner.Own(sections.Add(kSuitPlace, Parse_ATTR_SUIT));
  owner.Own(sections.Add(kWaysPlace, Parse_GET_WAYS));
}

AttrList AddAttrSections(TipLines& lines, const ItemDataWrapper& item, EquipTip from, std::optional<int> prof) {
  const TipItem tip{.data = item,
                    .config = ItemData::GetItemConfig(item.item_id),
                    .from = from,
                    .prof = prof,
                    .slot = EquipSlotModel::GetEquipSlotByType(item.type, item.hand_pos),
                    .rows_of = [](const AttrList& attrs, std::optional<int> whose) {
                      return RoleData::FormatRoleAttrStr(attrs, true, whose);
                    }};
  AttrList total;
  TipHub::Sections().ForEach([&](int, const auto& section) {
    total = CommonDataManager::AddAttr(total, section(lines, tip));
    // False keeps the walk going, since every section must run; the provider lookups above return
    // true to stop at the first answer.
    return false;
  });
  return total;
}

}  // namespace tavo
