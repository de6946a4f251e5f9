#include "game/tip/tip_sections.h"

#include "base/format.h"
#include "base/lookup.h"
#include "config/client_global_cfg.h"
#include "config/suit_cfg.h"
#include "game/affinage/affinage_data.h"
#include "game/authenticate/authenticate_data.h"
#include "game/common/common_strings.h"
#include "game/common/res_path.h"
#include "game/cross_expedition/cross_expedition_data.h"
#include "game/equip/equip_data.h"
#include "game/god_furnace/god_furnace_data.h"
#include "game/horoscope/horoscope_data.h"
#include "game/item/item_data.h"
#include "game/item/item_link.h"
#include "game/luxury_equip/luxury_equip_tip_data.h"
#include "game/luxury_equip/luxury_equip_upgrade_data.h"
#include "game/molding_soul/molding_soul_data.h"
#include "game/prestige/prestige_data.h"
#include "game/qianghua/qianghua_data.h"
#include "game/rexue_god_equip/rexue_god_equip_data.h"
#include "game/role/role_data.h"
#include "game/special_ring/special_ring_data.h"
#include "game/stone/stone_data.h"
#include "game/tip/tip_lines.h"
#include "game/tip/tip_part_strings.h"
#include "game/wing/wing_data.h"
#include "game/zhanjiang/zhanjiang_data.h"
#include "gameui/tools/rich_text_util.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

using CommonDataManager::AddAttr;
using enum ItemType;

constexpr int kStarSoulSuit = 8;
constexpr float kByteWidth = 10;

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

// The attributes of a table row that may be missing.
AttrList AttrsOf(const auto* row) { return row ? row->attrs : AttrList(); }

// Each section adds its lines, if it applies, and answers what it adds to the fight power.
class Sections {
 public:
  Sections(TipLines& lines, const ItemDataWrapper& item, EquipTip from, std::optional<int> prof)
      : lines_(lines), data_(item), item_cfg_(ItemData::GetItemConfig(item.item_id)), from_(from), prof_(prof) {}

  AttrList AddAll() {
    constexpr AttrList (Sections::*ATTRS[])() = {
        &Sections::Parse_ATTR_BASE,        &Sections::Parse_ATTR_QIANGHUA,
        &Sections::Parse_ATTR_STEELGRAIN,  &Sections::Parse_ATTR_ZHANGJIAN_SIGNET,
        &Sections::Parse_ATTR_WING_SIGNET, &Sections::Parse_ATTR_HOLY,
        &Sections::Parse_ATTR_XINFA,       &Sections::Parse_ATTR_SOUL,
        &Sections::Parse_ATTR_BAOSHI,      &Sections::Parse_ATTR_JIANDING,
        &Sections::Parse_ATTR_SHENQI,      &Sections::Parse_ATTR_SHENZHU,
        &Sections::Parse_ATTR_MAGIC,       &Sections::Parse_ATTR_SPRITE,
        &Sections::Parse_ATTR_SUIT,        &Sections::Parse_ATTR_WINGXINFA,
        &Sections::Parse_GET_WAYS,
    };
    AttrList total;
    for (const auto section : ATTRS) total = AddAttr(total, (this->*section)());
    return total;
  }

 private:
  std::vector<AttrRow> RowsOf(const AttrList& attrs) const { return RoleData::FormatRoleAttrStr(attrs, true, prof_); }
  int Slot() const { return EquipData::GetEquipSlotByType(data_.type, data_.hand_pos); }

  // The usual section: a title over the rows of its attributes.
  AttrList Plain(std::string_view title, AttrList attrs) {
    lines_.Section(title);
    lines_.Rows(RowsOf(attrs));
    return attrs;
  }

  // --- The item's own

  AttrList Parse_ATTR_BASE() {
    if (item_cfg_.type == itSwingMentalMethod && !data_.magic_equip) return {};
    const AttrList attrs = BaseAttrs();
    std::vector<AttrRow> rows = RowsOf(ScreenNotShowAttr(attrs, item_cfg_.type));

    if (item_cfg_.type == itHpPot) {
      FlushJinYanShow();
    } else {
      lines_.Title(Language::Tip::BaseAttr);
    }
    if (ItemData::IsShaShenEquip(data_.item_id)) {
      RowsWithMasterBonus(std::move(rows));
      return attrs;
    }
    if (GodFurnaceData::IsVirtualEquipType(item_cfg_.type)) {
      const std::vector<AttrRow> added = GodFurnaceData::GetAddRows(data_.item_id);
      for (size_t i = 0; i < std::min(rows.size(), added.size()); ++i) rows[i].value_str += " + " + added[i].value_str;
    }
    lines_.Rows(rows);
    return attrs;
  }

  AttrList BaseAttrs() const {
    if (PrestigeData::IsPrestigeItem(item_cfg_)) return PrestigeData::GetAttrDataByItemId(data_.item_id);
    const AttrList attrs = data_.magic_equip ? AttrsOf(CrossExpeditionData::GetSynthesisRow(*data_.magic_equip))
                                             : ItemData::GetRealAttrs(item_cfg_);
    return CommonDataManager::ScreenJobOtherAttr(attrs, prof_.value_or(0));
  }

  void FlushJinYanShow() {
    RichTextUtil::ParseRichText(lines_.Add(TipLines::LINE_HEIGHT + 4),
                                Format(Language::Tip::TipShow3, data_.durability, item_cfg_.dura), 20,
                                data_.durability >= item_cfg_.dura ? COLOR3B::GREEN : COLOR3B::RED);
  }

  // The bonus is only shown: it adds no fight power.
  void RowsWithMasterBonus(std::vector<AttrRow> rows) {
    const int slot = ReXueGodEquipData::GetMasterSlotByType(item_cfg_.type);
    const AttrList bonus = ReXueGodEquipData::GetMasterAttr(slot, ReXueGodEquipData::GetMasterLevelBySlot(slot));
    const float column = kByteWidth * CommonDataManager::AddAttrStr(rows, RowsOf(bonus));
    for (const AttrRow& row : rows) {
      const auto line = lines_.Add();
      // A row without a bonus may be longer than the column.
      TipLines::AddBox(line, TipLines::RowText(row), TipLines::AttrColor(row.type), row.add_value_str ? column : 0);
      if (row.add_value_str) TipLines::AddLabel(line, " +" + *row.add_value_str, COLOR3B::GREEN);
    }
  }

  // --- What has grown on it

  // With both, the refining stands to the right of the strengthening and shares its names.
  AttrList Parse_ATTR_QIANGHUA() {
    const int slot = Slot();
    if (slot == EquipSlot::None) return {};
    const int level = data_.strengthen_level;
    const int refined = data_.slot_apotheosis;
    const AttrList strength = level > 0 ? QianghuaData::GetStrengthenAttrCfg(slot, level, prof_) : AttrList();
    const AttrList refining = refined > 0 ? AffinageData::GetAffinageAttrCfg(slot, refined, prof_) : AttrList();
    if (strength.empty() && refining.empty()) return {};

    const auto block = [this](const char* name, int block_level, const AttrList& attrs, bool with_names) {
      std::string text = Format("%s+%d", name, block_level);
      for (const AttrRow& row : RowsOf(attrs))
        text += "\n" + (with_names ? TipLines::RowText(row) : "+" + row.value_str);
      return text;
    };
    lines_.Separator();
    if (!strength.empty()) {
      TipLines::AddLabel(refining.empty() ? lines_.Add(std::nullopt) : lines_.Add(0),
                         block(Language::Tip::TipShow6, level, strength, true), COLOR3B::GREEN);
    }
    if (!refining.empty()) {
      TipLines::AddLabel(lines_.Add(std::nullopt, strength.empty() ? TipLines::INDENT : 235),
                         block(Language::Tip::TipShow5, refined, refining, strength.empty()), COLOR3B::BLUE);
    }
    return AddAttr(strength, refining);
  }

  AttrList Parse_ATTR_STEELGRAIN() {
    const auto& grain = data_.steel_grain;
    if (!grain || grain->level <= 0) return {};
    const SteelGrainRow* row = ReXueGodEquipData::GetSteelGrainRealLv(grain->slot, data_.item_id, grain->level).row;
    const char* title = ItemData::IsReXueEquip(data_.item_id) ? Language::Tip::AttrTitle_4 : Language::Tip::AttrTitle_2;
    lines_.Section(Format("%s\n%s", title, row ? row->name : ""));
    lines_.Add();  // Room for the title's second line.
    lines_.Rows(RowsOf(AttrsOf(row)));
    return AttrsOf(row);
  }

  AttrList Parse_ATTR_ZHANGJIAN_SIGNET() {
    const auto& signet = data_.zhangjian_signet;
    if (!signet || signet->level <= 0) return {};
    return Plain(Language::Tip::AttrTitle_3, AttrsOf(ZhanjiangData::GetSignetCfg(signet->slot, signet->level)));
  }

  AttrList Parse_ATTR_WING_SIGNET() {
    if (data_.keyin_lv <= 0 || item_cfg_.type != itWingEquip) return {};
    return Plain("刻印属性", AttrsOf(WingData::GetWingEquipCfg(item_cfg_.stype.value_or(1), data_.keyin_lv)));
  }

  AttrList Parse_ATTR_HOLY() {
    if (!ItemData::IsGodFurnaceEquip(data_.item_id)) return {};
    const std::string text = GodFurnaceData::GetHolyAttrShow(GodFurnaceData::ItemType2Slot(item_cfg_.type), from_);
    if (text.empty()) return {};
    lines_.Section("圣纹属性");
    lines_.Markup(text, Rgb(0xff00ff));
    return {};
  }

  AttrList Parse_ATTR_XINFA() {
    constexpr int kSteps = 9;
    if (!data_.xinfa_data || data_.xinfa_data->level <= 0) return {};
    const auto [slot, level] = *data_.xinfa_data;
    const int layer = level / kSteps + 1;
    const int step = level % kSteps;
    lines_.Section("心法属性  " + (step == 0 ? Format("{wordcolor;ff0000;第%s重}", layer)
                                             : Format("{wordcolor;ff0000;第%s重%s级}", layer, step)));
    lines_.Markup(RoleData::FormatAttrContent(LuxuryEquipUpgradeData::GetXinfaAttr(slot - 1, level)), Rgb(0xaa55ff),
                  110);
    return {};
  }

  AttrList Parse_ATTR_SOUL() {
    if (!StoneData::IsStoneEquip(item_cfg_.type) || data_.slot_soul <= 0) return {};
    const AttrList attrs = MoldingSoulData::GetMoldingSoulAttrCfg(Slot(), data_.slot_soul, prof_);
    if (attrs.empty()) return {};
    TipLines::AddLabel(lines_.Section("铸魂属性"), Format(" (%d级)", data_.slot_soul), COLOR3B::YELLOW);
    lines_.Rows(RowsOf(attrs), COLOR3B::YELLOW);
    return attrs;
  }

  AttrList Parse_ATTR_BAOSHI() {
    const auto holds_gem = [](int socket) { return StoneData::GetStoneItemID(socket).has_value(); };
    if (!StoneData::IsStoneEquip(item_cfg_.type) || std::ranges::none_of(data_.stone_slots, holds_gem)) return {};

    lines_.Section(Language::Tip::StoneInlay);
    AttrList total;
    for (const int socket : data_.stone_slots) {
      const auto line = lines_.Add(23);
      const std::optional<int> gem_id = StoneData::GetStoneItemID(socket);
      if (!gem_id) {
        TipLines::AddIcon(line, ResPath::GetCommon("orn_102_grey"), 1);
        TipLines::AddLabel(line, Format("  %s", Language::Tip::NoInlay));
        continue;
      }
      const ItemConfig& gem = ItemData::GetItemConfig(*gem_id);
      const std::vector<AttrRow> rows = RoleData::FormatRoleAttrStr(gem.staitcAttrs);
      TipLines::AddIcon(line, ResPath::GetItem(gem.icon), 0.3f);
      TipLines::AddLabel(line, Format("  %s    %s", gem.name, rows.empty() ? "" : TipLines::RowText(rows[0])),
                         COLOR3B::PURPLE);
      total = AddAttr(total, gem.staitcAttrs);
    }
    return total;
  }

  AttrList Parse_ATTR_JIANDING() {
    std::vector<std::pair<AppraisalLine, AttrList>> taken;
    int stars = 0;
    for (const AppraisalLine& line : data_.jian_ding) {
      if (line.attr_type == 0 || line.attr_index == 0) continue;
      std::optional<AttrList> attrs = AuthenticateData::GetLineAttrs(line);
      if (!attrs) continue;
      taken.emplace_back(line, std::move(*attrs));
      stars += AuthenticateData::GetOneAttrStar(line);
    }
    if (taken.empty()) return {};

    TipLines::AddLabel(lines_.Section("鉴定属性"), Format(" (%d%s)", stars, Language::Common::Xing), COLOR3B::BLUE);
    AttrList total;
    for (const auto& [line, attrs] : taken) {
      total = AddAttr(total, attrs);
      const std::vector<AttrRow> rows = RowsOf(attrs);
      if (rows.empty()) continue;
      const auto* grade = FindAt(Language::Authenticate::JianDingStarTxt, line.jd_type - 1);
      lines_.Label(
          Format("%s：%s (%s)", rows[0].type_str, rows[0].value_str, grade ? Format(*grade, line.attr_index) : ""),
          AuthenticateData::GetAttrColor(line.jd_type, line.attr_index));
    }
    return total;
  }

  AttrList Parse_ATTR_SHENQI() {
    if (data_.shenqi_attr.empty()) return {};
    lines_.Section(Language::Tip::SpecialAttr);
    for (const std::string& text : data_.shenqi_attr) lines_.Label(text);
    return {};
  }

  AttrList Parse_ATTR_SHENZHU() {
    const int position = data_.shenzhu_slot;
    if (data_.shenzhu_level <= 0 && data_.shenge_level <= 0) return {};
    const auto* group = FindAt(Language::ReXueGodEquip::TabGroup4, ReXueGodEquipData::GetShenzhuGroup(Slot()) - 1);
    lines_.Section(Format(Language::Tip::AttrTitle_5, group ? *group : ""));

    AttrList total;
    if (const int level = data_.shenzhu_level; level > 0) {
      const LevelText casting = ReXueGodEquipData::GetShenzhuText(position, level);
      lines_.Markup(Format(Language::Tip::Text_1, level) + casting.text);
      total = casting.attrs;
    }
    if (const int level = data_.shenge_level; level > 0) {
      const LevelText pattern = ReXueGodEquipData::GetShengeText(position, level);
      const int most = ReXueGodEquipData::GetCurShenzhuLevelMax(position, level);
      lines_.Markup(Format(Language::Tip::Text_2, level, most) + pattern.text);
      total = AddAttr(total, pattern.attrs);
    }
    return total;
  }

  AttrList Parse_ATTR_MAGIC() {
    const auto& magic = data_.magic_equip;
    if (!magic || magic->level <= 0) return {};
    const AttrList attrs =
        AttrsOf(CrossExpeditionData::GetMagicEquipCfg(MagicEquipKind::Enchantment, magic->slot, magic->level));
    const std::vector<AttrRow> rows = RoleData::FormatRoleAttrStr(attrs);
    std::string text;
    for (const AttrRow& row : rows) text += (text.empty() ? "" : "\n") + TipLines::RowText(row);
    lines_.Section(Language::Tip::AttrTitle_6);
    lines_.Markup(text, COLOR3B::GREEN);
    return attrs;
  }

  AttrList Parse_ATTR_SPRITE() {
    if (data_.special_ring_spirit <= 0) return {};
    const AttrList attrs = SpecialRingData::GetSpiritAttrCfg(item_cfg_.stype.value_or(0), data_.special_ring_spirit);
    std::string text;
    for (const AttrRow& row : RoleData::FormatRoleAttrStr(attrs))
      text += Format("%s:%s\n", row.type_str, row.value_str);
    lines_.Section(Language::Tip::RingSpirit);
    lines_.Markup(text, COLOR3B::BLUE);
    return {};
  }

  // --- What comes from outside it

  AttrList Parse_ATTR_SUIT() {
    const int id = data_.item_id;
    const int suit_type = item_cfg_.suitType;
    const auto titled = [this](const std::string& text, std::optional<Color3B> color = {}) {
      lines_.Section("套装属性");
      lines_.Markup(text, color);
    };
    if (ItemData::GetIsBasisEquip(id) || ItemData::IsChuanshiEquip(id) || ItemData::IsReXueEquip(id) ||
        ItemData::IsShaShenEquip(id)) {
      titled(ReXueGodEquipData::GetSuitStr(EquipData::GetSuitData(suit_type)));
    } else if (item_cfg_.type == itSpecialRing) {
      titled(ReXueGodEquipData::GetSuitStr(SpecialRingData::GetEquipSuitAttr(suit_type)), COLOR3B::BLUE);
    } else if (item_cfg_.type == itStarSoul) {
      const SuitPlus* suit = FindIn(Config(SuitPlusConfig), kStarSoulSuit);
      titled(suit ? HoroscopeData::GetText(suit_type, HoroscopeData::GetSuitId(), *suit, true) : "");
    } else if (ItemData::IsHaoEquip(id)) {
      const int level = EquipData::Instance().GetCurDataByType(suit_type).value_or(SuitState()).suitlevel;
      lines_.Separator();
      lines_.Markup(LuxuryEquipTipData::GetText(suit_type, level));
    } else if (data_.magic_equip) {
      lines_.Separator();
      lines_.Markup(ReXueGodEquipData::GetSuitStr(CrossExpeditionData::GetMagicSuitData(*data_.magic_equip)),
                    Rgb(0xffffff), 166);
    }
    return {};
  }

  AttrList Parse_ATTR_WINGXINFA() {
    if (item_cfg_.type != itSwingMentalMethod) return {};
    int level = 1;
    for (const WingXinfaSlot& slot : WingData::GetWingXinfaData()) {
      if (slot.item_id == data_.item_id && slot.xinfa_lv > 0) level = slot.xinfa_lv;
    }
    const auto levels = WingData::GetWingXinfaCfg(item_cfg_.stype.value_or(0), item_cfg_.orderType.value_or(0));
    const auto effect = [this](std::string_view title, const WingXinfaLevel* row) {
      lines_.Title(title);
      lines_.Markup((row ? row->Desc : "") + "\n\n");
    };
    const WingXinfaLevel* current = FindAt(levels, level - 1);
    effect("当前效果", current);
    effect("满级效果", FindAt(levels, std::ssize(levels) - 1));
    return AttrsOf(current);
  }

  AttrList Parse_GET_WAYS() {
    if (!Config(CLIENT_GAME_GLOBAL_CFG).item_get_ways.contains(data_.item_id)) return {};
    lines_.Section(Language::Tip::GetWays);
    lines_.Ways(RichTextUtil::ParseWays(data_.item_id));
    return {};
  }

  TipLines& lines_;
  const ItemDataWrapper& data_;
  const ItemConfig& item_cfg_;
  EquipTip from_;
  std::optional<int> prof_;
};

}  // namespace

AttrList AddAttrSections(TipLines& lines, const ItemDataWrapper& item, EquipTip from, std::optional<int> prof) {
  return Sections(lines, item, from, prof).AddAll();
}

}  // namespace tavo
