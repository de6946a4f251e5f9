/*
 * Lines up two attribute lists as rows of text for a before-and-after list. Show formats both
 * lists through RoleData, Pair merges them by position, and the list view hands the merged rows to
 * the render's OnFlush. Create must run first, since it sets up the list and stores the colour
 * option that Show passes on.
 */
#include "game/widgets/attr_compare_list.h"

#include "game/role/role_data.h"
#include "gameui/layout_record.h"

namespace tavo {

void AttrCompareRender::OnFlush(const AttrCompareRow& row) {
  SetText("lbl_name", row.name, row.name_color);
  SetText("lbl_current", row.current, row.name_color);
  SetText("lbl_next", row.next, COLOR3B::GREEN);
}

std::vector<AttrCompareRow> AttrCompareList::Pair(const std::vector<AttrRow>& current, const std::vector<AttrRow>& next,
                                                  bool type_colors) {
  std::vector<AttrCompareRow> rows;
  const size_t count = std::max(current.size(), next.size());
  for (size_t i = 0; i < count; ++i) {
    const AttrRow* now = i < current.size() ? &current[i] : nullptr;
    const AttrRow* then = i < next.size() ? &next[i] : nullptr;
    // count is the longer length, so at least one pointer is set here. The next list wins, so both
    // lists must keep the same attribute order for a present value to stand under its own name.
    const AttrRow* named = then ? then : now;
    rows.push_back({
        .name = named->type_str + ":",
        .current = now && !now->value_str.empty() ? now->value_str : "0",
        .next = then && !then->value_str.empty() ? then->value_str : "0",
        .name_color = type_colors ? RoleData::GetAttrColorByType(named->type) : COLOR3B::WHITE,
    });
  }
  return rows;
}

void AttrCompareList::Create(const Placeholder& spot, AttrCompareOptions options) {
  options_ = options;
  list_.Create(spot, {.row = LoadLayout("common2_ui_cfg", 4), .zorder = 30});
}

void AttrCompareList::Show(const AttrList& current, const AttrList& next) {
  list_.SetDataList(
      Pair(RoleData::FormatRoleAttrStr(current), RoleData::FormatRoleAttrStr(next), options_.type_colors));
  list_.JumpToTop(true);
}

}  // namespace tavo
