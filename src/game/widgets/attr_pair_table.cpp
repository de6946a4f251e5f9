/*
 * Lays out and fills a four-column attribute row for a forging comparison. CreateChildCallBack
 * builds the four texts and keeps them in texts_, and OnFlush only rewrites their strings and
 * colour, so the texts must exist before the first flush. PairAttrRows makes the rows from two
 * attribute lists formatted by RoleData.
 */
#include "game/widgets/attr_pair_table.h"

#include "engine/widgets/x_text.h"
#include "game/role/role_data.h"
#include "gameui/xui.h"

namespace tavo {

void AttrPairRender::CreateChildCallBack() {
  SetContentSize({430, kHeight});
  // Names end at their column, values start there.
  constexpr float kColumns[] = {130, 135, 345, 350};
  // Names run leftwards from their column and values rightwards, so the texts cover 0 to 130, 135
  // to 215, 215 to 345 and 350 to 430, the full width of the row.
  constexpr float kWidths[] = {130, 80, 130, 80};
  for (int i = 0; i < 4; ++i) {
    const bool value = i % 2 == 1;
    auto text = XUI::CreateText({kColumns[i], kHeight / 2}, {kWidths[i], kHeight},
                                value ? TextHAlignment::Left : TextHAlignment::Right, "", 18, std::nullopt,
                                TextVAlignment::Center);
    text->setAnchorPoint({value ? 0.0f : 1.0f, 0.5f});
    texts_[i] = text;
    GetView()->addChild(text);
  }
}

void AttrPairRender::OnFlush(const AttrPairRow& row) {
  const std::string values[] = {row.cur_name, row.cur_value, row.next_name, row.next_value};
  for (int i = 0; i < 4; ++i) {
    texts_[i]->setString(values[i]);
    texts_[i]->setColor(row.color);
  }
}

std::vector<AttrPairRow> PairAttrRows(const AttrList& current, const AttrList& next, const char* missing) {
  const std::vector<AttrRow> now = RoleData::FormatRoleAttrStr(current);
  const std::vector<AttrRow> after = RoleData::FormatRoleAttrStr(next);
  std::vector<AttrPairRow> rows;
  for (size_t i = 0; i < std::max(now.size(), after.size()); ++i) {
    const AttrRow* a = i < now.size() ? &now[i] : nullptr;
    const AttrRow* b = i < after.size() ? &after[i] : nullptr;
    // The loop stops at the longer length, so a and b are never both null. With 2 rows now and 3
    // after, the third takes its name from b and shows `missing` as its present value.
    const std::string& name = a ? a->type_str : b->type_str;
    rows.push_back({.cur_name = (a ? a->type_str : name) + ":",
                    .cur_value = a ? a->value_str : missing,
                    .next_name = (b ? b->type_str : name) + ":",
                    .next_value = b ? b->value_str : missing,
                    .color = RoleData::GetAttrColorByType(b ? b->type : a->type)});
  }
  return rows;
}

}  // namespace tavo
