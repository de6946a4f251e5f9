#include "game/tip/battle_line_tip.h"

#include "base/format.h"
#include "base/lookup.h"
#include "game/battle_fuwen/battle_fuwen_data.h"
#include "game/battle_fuwen/battle_fuwen_strings.h"
#include "game/common/common_strings.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "game/tip/tip_part_strings.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

struct Quality {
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

const char* TypeName(int stype) {
  for (const auto& [name, first, last] : Language::BattleFuwen::Battle_Type) {
    if (stype >= first && stype <= last) return name;
  }
  return "";
}

}  // namespace

std::string TipTop::GetTitle() const { return Format("%sLV.%d", GetItemName(), BattleFuwenData::GetLevel(data_)); }

TipSubTop::Lines TipTop::GetLines() const {
  const int stype = item_cfg().stype.value_or(-1);
  const auto* position = FindAt(Language::BattleFuwen::Battle_Position, stype);
  const Quality* known = FindAt(kQualities, item_cfg().quality.value_or(-1));
  const Quality quality = known ? *known : Quality();
  return {Format("部位：{color;%s;%s}            品质：{color;%s;%s}", COLORSTR::YELLOW, position ? *position : "",
                 quality.color, quality.name),
          Format("类型：{color;%s;%s}", COLORSTR::YELLOW, TypeName(stype)),
          Format("等级：{color;%s;%s}", COLORSTR::GREEN, Language::Common::Unlimited)};
}

float TipLevelAttr::ShowLevel(std::string_view title, const AttrList& attrs) {
  SetLines([&] {
    lines_.Title(title);
    for (const AttrRow& row : RoleData::FormatRoleAttrStr(attrs, true, ProfLimit())) {
      const bool stands_out = row.type == GAME_ATTRIBUTE_TYPE::MAX_HP_POWER || static_cast<int>(row.type) >= 32;
      lines_.Label(row.type_str + ":" + row.value_str, stands_out ? COLOR3B::RED : COLOR3B::GRAY3);
    }
  });
  return lines_.Show(kMostHeight);
}

void TipCurrAttr::OnFlush() {
  const AttrList attrs = BattleFuwenData::GetShowAttr(data_);
  const float top = kListBottom + ShowLevel(Language::Tip::CurrAttr, attrs);
  ShowFightPower(attrs, top + kPowerBand / 2);
  content_height_ = top + kPowerBand;
}

void TipNextAttr::OnFlush() {
  const AttrList attrs = BattleFuwenData::GetNextShowAttr(data_);
  content_height_ = kListBottom + ShowLevel(Language::Tip::NextAttr, attrs);
  fight_power_view_.SetVisible(false);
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
  const std::string text = Format(Language::BattleFuwen::ItemTipDesc, BattleFuwenData::GetUpNeed(data_),
                                  BattleFuwenData::GetDecomposeObtian(data_));
  RichTextUtil::ParseRichText(text_.get(), text, 20, ItemData::GetItemColor(data_.item_id));
  FitBox(82, 77);
}

}  // namespace tavo
