/*
 * Fills a battle rune's tip: the title, the attributes of this level and the next, and the text on
 * costs. Each part asks TipHub::RuneOf for the rune of its own `data_` when it draws, so they
 * share no state and need no order among themselves. The two attribute parts draw through
 * ShowLevel and build their own height on the height it answers.
 */
#include "game/tip/battle_line_tip.h"

#include "base/format.h"
#include "base/lookup.h"
#include "game/common/common_strings.h"
#include "game/common/tip_hub.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "game/tip/tip_part_strings.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

struct Quality {
  // These defaults stand for a quality that the table lacks: an empty name in green.
  const char* name = "";
  const char* color = COLORSTR::GREEN;
};

constexpr std::array<Quality, 7> kQualities{{
    {"优秀", COLORSTR::GREEN},
    {"精致", COLORSTR::BLUE},
    {"卓越", COLORSTR::PURPLE2},
    {"完美", COLORSTR::ORANGE},
    {"传说", COLORSTR::RED},
    {"鸿蒙", COLORSTR::YELLOW},
    {"鸿蒙", COLORSTR::GOLD},
}};

}  // namespace

std::string TipTop::GetTitle() const { return Format("%sLV.%d", GetItemName(), TipHub::RuneOf(data_).level); }

TipSubTop::Lines TipTop::GetLines() const {
  const TipHub::TipRune rune = TipHub::RuneOf(data_);
  // An item without a quality is looked up as -1. The null answer for an unknown quality is
  // replaced by the default below, so the line is still written, with no name.
  const Quality* known = FindAt(kQualities, item_cfg().quality.value_or(-1));
  const Quality quality = known ? *known : Quality();
  return {Format("部位：{color;%s;%s}            品质：{color;%s;%s}", COLORSTR::YELLOW, rune.position, quality.color,
                 quality.name),
          Format("类型：{color;%s;%s}", COLORSTR::YELLOW, rune.kind),
          Format("等级：{color;%s;%s}", COLORSTR::GREEN, Language::Common::Unlimited)};
}

float TipLevelAttr::ShowLevel(std::string_view title, const AttrList& attrs) {
  SetLines([&] {
    lines_.Title(title);
    for (const AttrRow& row : RoleData::FormatRoleAttrStr(attrs, true, ProfLimit())) {
      // MAX_HP_POWER and the types numbered from 32 are picked out in red among grey rows.
      const bool stands_out = row.type == GAME_ATTRIBUTE_TYPE::MAX_HP_POWER || static_cast<int>(row.type) >= 32;
      lines_.Label(row.type_str + ":" + row.value_str, stands_out ? COLOR3B::RED : COLOR3B::GRAY3);
    }
  });
  return lines_.Show(kMostHeight);
}

void TipCurrAttr::OnFlush() {
  const AttrList attrs = TipHub::RuneOf(data_).attrs;
  const float top = kListBottom + ShowLevel(Language::Tip::CurrAttr, attrs);
  // The fight power is centred in a band of its own above the list, and the part's height then
  // takes in the whole band.
  ShowFightPower(attrs, top + kPowerBand / 2);
  content_height_ = top + kPowerBand;
}

void TipNextAttr::OnFlush() {
  const AttrList attrs = TipHub::RuneOf(data_).next_attrs;
  // No band is added for the fight power here, which is why its view is hidden on the next line.
  content_height_ = kListBottom + ShowLevel(Language::Tip::NextAttr, attrs);
  fight_power_view_.SetVisible(false);
  // A rune with no next level has an empty list, and a heading over nothing would be left.
  SetShown(!attrs.empty());
}

void TipDesc::CreateChild() {
  // The heading and its divider are fixed, so the part is as high as they stand whatever the text.
  content_height_ = 123;
  CreateBox(30, 430, 1);
  RichTextUtil::ParseRichText(AddRichText({30, 110}), Language::Tip::ItemContent, 20, kTipHeadingColor);
  AddSeparator(XUI::CENTER, 115);
}

void TipDesc::OnFlush() {
  RichTextUtil::ParseRichText(text_.get(), TipHub::RuneOf(data_).costs, 20, ItemData::GetItemColor(data_.item_id));
  // Fitted after the text is replaced, since the costs differ in length from rune to rune.
  FitBox(82, 77);
}

}  // namespace tavo
