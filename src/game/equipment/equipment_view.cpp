// The equipment window and the suit tip.
#include <algorithm>

#include "base/format.h"
#include "base/lookup.h"
#include "engine/widgets/x_rich_text.h"
#include "game/affinage/affinage_data.h"
#include "game/authenticate/authenticate_data.h"
#include "game/common/color.h"
#include "game/common/common_strings.h"
#include "game/common/res_path.h"
#include "game/equipment/equipment_strings.h"
#include "game/equipment/equipment_views.h"
#include "game/frame/common_ctrl.h"
#include "game/molding_soul/molding_soul_data.h"
#include "game/qianghua/qianghua_data.h"
#include "game/role/role_data.h"
#include "game/role/role_strings.h"
#include "gameui/tools/rich_text_util.h"
#include "manager/audio_manager.h"

namespace tavo {
namespace {

// The names serve twice, as the frame's tab groups and as the suffix of each group's view name,
// for example Equipment#StrengthMain.
constexpr const char* kGroups[] = {"StrengthMain", "StoneMain", "AuthenticateMain", "Apotheosis"};

}  // namespace

EquipmentView::EquipmentView() : BaseView(ViewDef("Equipment")) {
  // The groups are listed one by one here, while the loop below walks the whole array, so a fifth
  // name has to be added to this list as well.
  UseCommonFrame(ResPath::GetWord("word_equipment"), {kGroups[0], kGroups[1], kGroups[2], kGroups[3]});
  // The pages are the growth features' own, registered on their nodes; the groups give them their second row.
  for (const char* group : kGroups) CommonCtrl::Instance().AddSubViewDef(ViewDef(std::string("Equipment#") + group));
}

void EquipmentView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void EquipmentView::CloseCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

EquipmentSuitAttr::EquipmentSuitAttr() : BaseView(ViewDef("EquipmentSuitAttr")) {
  config_tab_ = {{"equipment_ui_cfg", 9}};
  is_modal_ = true;
  is_any_click_close_ = true;
}

// Picks the growth line by type, 1 to 4, and reads the reached row as the current suit and the row
// after it as the next. Any other type leaves all fields empty, and OnFlush then shows the
// placeholder text and no next suit.
void EquipmentSuitAttr::SetType(int type) {
  type_ = type;
  // Everything from the previous type is cleared first, because the branches below fill only what
  // their line has; the titles, for instance, are set by type 4 alone.
  cur_count_ = cur_need_count_ = next_need_count_ = 0;
  cur_attr_.clear();
  next_attr_.clear();
  cur_title_.clear();
  next_title_.clear();
  int row = 0;
  // Captures row by reference, so each branch must settle row before it calls read. The getter is
  // asked twice, for row and for row + 1.
  const auto read = [&](auto suit_attr) {
    std::tie(cur_attr_, cur_need_count_) = suit_attr(row);
    std::tie(next_attr_, next_need_count_) = suit_attr(row + 1);
  };
  if (type == 1) {
    const QianghuaData* data = QianghuaData::Find();
    // Unlike the other types, this index is not raised to 1: before the first suit, row 0 is read
    // as the current one and row 1 as the next.
    row = data ? data->StarSuitIndex() : 0;
    cur_count_ = data ? data->GetAllStrengthLevel() : 0;
    read(&QianghuaData::GetStarSuitAttr);
  } else if (type == 2) {
    // Before the first suit the first stands as the current one, unreached.
    const AffinageData* data = AffinageData::Find();
    // With a suit level of 0 this gives row 1 as current and row 2 as next; with level 3 it gives
    // rows 3 and 4.
    row = std::max(data ? data->GetSuitLevel() : 0, 1);
    cur_count_ = data ? data->GetAllAffinageLevel() : 0;
    read(&AffinageData::GetStarSuitAttr);
  } else if (type == 3) {
    const AuthenticateData* data = AuthenticateData::Find();
    row = std::max(data ? data->StarSuitIndex().first : 0, 1);
    cur_count_ = data ? data->GetAllEquipStar() : 0;
    read(&AuthenticateData::GetStarSuitAttr);
  } else if (type == 4) {
    const MoldingSoulData* data = MoldingSoulData::Find();
    // One call yields both the reached suit and the level sum; without the data object both are 0,
    // which shows suit 1 with a count of 0.
    const auto [reached, sum] = data ? data->GetSoluSuitIndex() : std::pair(0, 0);
    row = std::max(reached, 1);
    cur_count_ = sum;
    const MoldingSoulSuit current = MoldingSoulData::GetSoulSuitAttr(row);
    const MoldingSoulSuit next = MoldingSoulData::GetSoulSuitAttr(row + 1);
    // The ties copy the members into the fields, so nothing refers to the two local suits once the
    // branch ends. The name becomes the title, which OnFlush prefers over the numbered format.
    std::tie(cur_attr_, cur_need_count_, cur_title_) = std::tie(current.attrs, current.level, current.name);
    std::tie(next_attr_, next_need_count_, next_title_) = std::tie(next.attrs, next.level, next.name);
  }
}

void EquipmentSuitAttr::OnFlush(const FlushParams& params) {
  // A flush without suit_type redraws what the last SetType read, so SetType or that parameter has
  // to come before the tip has anything to show.
  if (params.Has("suit_type")) SetType(params["suit_type"].AsInt());
  // Types count from 1 and the titles from 0, so type 1 takes title 0. If FindAt has no title for
  // the index, the bare number is printed.
  const char* const* title = FindAt(Language::Equipment::SuitAttrTitle, type_ - 1);
  const std::string format = title ? *title : "%d";

  std::string current;
  if (cur_attr_.empty()) {
    current = Language::Common::ZanWu;
  } else {
    // Reaching the needed sum exactly is enough. With 40 needed, a sum of 40 shows the active mark
    // and green rows, while 30 shows (30/40) in red above gray rows.
    const bool active = cur_count_ >= cur_need_count_;
    const std::string head = cur_title_.empty() ? Format(format, cur_need_count_) : cur_title_;
    current = active ? head + Format("{wordcolor;55ff00;(%s)}\n", Language::Role::HadActive)
                     : head + Format("{color;ff2828;(%d/%d)}\n", cur_count_, cur_need_count_);
    for (const AttrRow& row : RoleData::FormatRoleAttrStr(cur_attr_)) {
      current += Format("{color;%s;%s：%s}\n", active ? COLORSTR::GREEN : COLORSTR::GRAY, row.type_str, row.value_str);
    }
  }
  RichTextUtil::ParseRichText(Get<XRichText>("rich_cur_text"), current, 22, COLOR3B::GRAY);

  std::string next;
  // After the last suit there are no next attributes; the text stays empty and is still handed to
  // the widget below.
  if (!next_attr_.empty()) {
    const std::string head = next_title_.empty() ? Format(format, next_need_count_) : next_title_;
    next = head + Format("{color;ff2828;(%d/%d)}\n", cur_count_, next_need_count_);
    for (const AttrRow& row : RoleData::FormatRoleAttrStr(next_attr_)) {
      next += Format("%s：%s\n", row.type_str, row.value_str);
    }
  }
  RichTextUtil::ParseRichText(Get<XRichText>("rich_next_text"), next, 22, COLOR3B::GRAY);
  // Comes after both texts are set, since the fit works from the widgets that hold them.
  FitToTexts();
}

void EquipmentSuitAttr::FitToTexts() {
  fit_.Fit(*Get("img9_bg"), *Get("lbl_title"), *Get<XRichText>("rich_cur_text"), *Get<XRichText>("rich_next_text"));
}

// Drops the counts and attributes but keeps type_ and the titles; the next SetType replaces those.
void EquipmentSuitAttr::CloseCallBack() {
  AudioManager::Instance().PlayOpenCloseUiEffect();
  cur_count_ = cur_need_count_ = next_need_count_ = 0;
  cur_attr_.clear();
  next_attr_.clear();
}

}  // namespace tavo
