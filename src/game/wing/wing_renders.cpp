/*
 * Fills the small widgets that wing pages share. A slot render holds just its slot number and
 * reads level and red dot from WingData on each flush, so flushing it is enough to bring it up to
 * date.
 */
#include "game/wing/wing_renders.h"

#include <algorithm>

#include "base/format.h"
#include "engine/widgets/x_text.h"
#include "game/common/common_strings.h"
#include "game/common/res_path.h"
#include "game/role/role_data.h"
#include "game/wing/wing_data.h"
#include "gameui/ui_nodes.h"
#include "gameui/xui.h"

namespace tavo {

void WingAttrRender::OnFlush(const AttrRow& row) {
  SetText("lbl_attr_name", row.type_str.empty() ? "" : row.type_str + "：");
  SetText("lbl_attr_txt", row.value_str);
}

void HuanhuaSlotRender::CreateChildCallBack() { SetShown("img_select", false); }

void HuanhuaSlotRender::OnFlush(const int& type) {
  // Slots count from 1 and the list from 0; the slot must lie within the type's list.
  const int level = WingData::GetWingHuanhuaList(type)[slot_ - 1];
  SetImage("icon_1", ResPath::GetHuanhuaIcon(HuanhuaIconName(type, slot_)));
  Get("icon_1")->setGrey(level <= 0);
  SetText("lbl_1", std::to_string(level));
  // The render draws its own selection mark, so a flush restores it just as OnSelectChange does.
  SetShown("img_select", IsSelect());
  SetRedDot("layout_slot", WingData::HuanhuaSlotCanUp(type, slot_));
}

void HuanhuaSlotRender::OnSelectChange(bool selected) { SetShown("img_select", selected); }

// With six slots per type, type 2 slot 3 gives (2 - 1) * 6 + 3 = "9".
std::string HuanhuaIconName(int type, int slot) { return std::to_string((type - 1) * WingData::kHuanhuaSlots + slot); }

NodePtr FrameSelection(BaseRender& row, const std::string& name) {
  const Size size = row.GetView()->getContentSize();
  return row.GetView()->addChild(
      XUI::CreateImageViewScale9({size.width / 2, size.height / 2}, size, ResPath::GetCommon(name)), 1);
}

std::vector<AttrRow> SortedAttrRows(const AttrList& attrs) {
  std::vector<AttrRow> rows = RoleData::FormatRoleAttrStr(attrs);
  // The stable sort keeps rows of the same type in the order RoleData returned them.
  std::ranges::stable_sort(rows, {}, [](const AttrRow& row) { return static_cast<int>(row.type); });
  return rows;
}

}  // namespace tavo
