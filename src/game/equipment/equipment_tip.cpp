// What the forge shows in an item's tip: the strengthening and refining, and the soul cast into the piece.
#include "base/format.h"
#include "game/affinage/affinage_data.h"
#include "game/common/color.h"
#include "game/common/common_strings.h"
#include "game/common/tip_hub.h"
#include "game/common/tip_lines.h"
#include "game/common/tip_places.h"
#include "game/equipment/equipment_data.h"
#include "game/equipment/equipment_strings.h"
#include "game/molding_soul/molding_soul_data.h"
#include "game/qianghua/qianghua_data.h"
#include "game/stone/stone_data.h"

namespace tavo {
namespace {

// With both, the refining stands to the right of the strengthening and shares its names.
AttrList Parse_ATTR_QIANGHUA(TipLines& lines, const TipItem& item) {
  const int slot = item.slot;
  // An item without a slot leaves here with an empty list, before any separator or label is added.
  if (slot == EquipSlot::None) return {};
  const int level = item.data.strengthen_level;
  const int refined = item.data.slot_apotheosis;
  // A level of 0 skips the lookup and leaves an empty list, which the rest of the function takes
  // to mean that there is no such block.
  const AttrList strength = level > 0 ? QianghuaData::GetStrengthenAttrCfg(slot, level, item.prof) : AttrList();
  const AttrList refining = refined > 0 ? AffinageData::GetAffinageAttrCfg(slot, refined, item.prof) : AttrList();
  if (strength.empty() && refining.empty()) return {};

  // Joins one block's rows into a single text headed by name and level, such as the name followed
  // by +5 for level 5.
  const auto block = [&item](const char* name, int block_level, const AttrList& attrs, bool with_names) {
    return TipLines::JoinRows(item.Rows(attrs), with_names, Format("%s+%d", name, block_level));
  };
  lines.Separator();
  if (!strength.empty()) {
    // When a refining block follows, this label is added with 0 instead of std::nullopt so that
    // both can share a line; the strengthening therefore has to be added first.
    TipLines::AddLabel(refining.empty() ? lines.Add(std::nullopt) : lines.Add(0),
                       block(Language::Equipment::TipStrengthen, level, strength, true), COLOR3B::GREEN);
  }
  if (!refining.empty()) {
    // Alone, the refining takes the usual indent and prints the attribute names itself; beside the
    // strengthening it starts at 235 and leaves the names out.
    TipLines::AddLabel(lines.Add(std::nullopt, strength.empty() ? TipLines::INDENT : 235),
                       block(Language::Common::Refining, refined, refining, strength.empty()), COLOR3B::BLUE);
  }
  // The two lists are shown apart but go back to the caller as one sum.
  return CommonDataManager::AddAttr(strength, refining);
}

AttrList Parse_ATTR_SOUL(TipLines& lines, const TipItem& item) {
  if (!StoneData::IsStoneEquip(item.config.type) || item.data.slot_soul <= 0) return {};
  const AttrList attrs = MoldingSoulData::GetMoldingSoulAttrCfg(item.slot, item.data.slot_soul, item.prof);
  // Tested before Section is called, so a level without configured attributes leaves no bare
  // heading in the tip.
  if (attrs.empty()) return {};
  TipLines::AddLabel(lines.Section(Language::Equipment::TipSoul),
                     Format(Language::Equipment::TipSoulLevel, item.data.slot_soul), COLOR3B::YELLOW);
  lines.Rows(item.Rows(attrs), COLOR3B::YELLOW);
  return attrs;
}

}  // namespace

EquipmentData::EquipmentData() {
  // Answered from the config alone: the type and the hand that QianghuaData picks for it give the
  // slot index to test.
  Own(TipHub::Answers().Add(TipHub::TipAsk::BloodMixed, [](const ItemDataWrapper&, const ItemConfig& config) {
    const ItemType type = config.type;
    return IsXuelianEquip(EquipSlotModel::GetEquipIndexByType(type, QianghuaData::GetBetterStrengthHandPos(type)));
  }));
  Own(TipHub::Sections().Add(TipPlace::Section::Strengthening, Parse_ATTR_QIANGHUA));
  Own(TipHub::Sections().Add(TipPlace::Section::CastSoul, Parse_ATTR_SOUL));
}

}  // namespace tavo
