// The title page of the appearance window, the title tip and the new-title window.
#include <algorithm>

#include "base/format.h"
#include "engine/widgets/x_rich_text.h"
#include "game/bag/bag_data.h"
#include "game/common/color.h"
#include "game/common/common_data_manager.h"
#include "game/common/game_vo_manager.h"
#include "game/common/remind_manager.h"
#include "game/common/res_path.h"
#include "game/fashion/fashion_strings.h"
#include "game/fashion/fashion_views.h"
#include "game/frame/common_ctrl.h"
#include "game/role/role_data.h"
#include "game/scene/board/title.h"
#include "game/title/title_ctrl.h"
#include "gameui/common/common_action.h"
#include "gameui/widgets/fight_power_view.h"
#include "gameui/widgets/grid_scroll.h"
#include "gameui/widgets/list_view.h"
#include "gameui/widgets/tabbar.h"
#include "gameui/xui.h"
#include "platform/platform.h"

namespace tavo {
namespace {

// Shows titles in three tabs, lets the player wear, take off or upgrade them, and describes a
// title in two small windows. On the page, ChangeTab sets view_index_, rebuilds the list through
// ListOf and chooses the first row; the copy in select_data_ is what OnFlush describes below the
// list. TitleItem works out its button while it is drawn, and a press goes to the static PressRow,
// which sends the request. Changes of worn title, title level or related bag items rebuild the
// list without leaving the tab.
constexpr const char* kTabs[] = {"Fashion#Title#TitlePreview", "Fashion#Title#TitlePossession",
                                 "Fashion#Title#TitleCustom"};
constexpr int kTabCount = 3;
constexpr float kRowTitleScale = 0.7f;
constexpr char kFullColor[] = "ff2828";
constexpr char kHeadColor[] = "dcb73d";

// An entry without a role id counts as the player's; one with a role id must name the main role.
bool OwnsRow(const TitleEntry& entry) {
  return !entry.role_id || *entry.role_id == GameVoManager::Instance().GetMainRoleVo().role_id;
}

// Tab 1 takes the full list, tab 2 the active titles that belong to this role, and tab 3 the
// custom list as it is.
std::vector<TitleEntry> ListOf(int tab) {
  const TitleData& data = TitleData::Instance();
  std::vector<TitleEntry> rows;
  if (tab == 3) {
    rows = data.GetCustomTitleList();
  } else {
    for (const TitleEntry& entry : data.GetAllTitlelist()) {
      if (tab == 1 || (TitleData::GetTitleActive(entry.title_id) == 1 && OwnsRow(entry))) rows.push_back(entry);
    }
  }
  // A row sees nothing but its entry, so the tab number travels in it and tells TitleItem whether
  // to show a button.
  for (TitleEntry& entry : rows) entry.view_index = tab;
  return rows;
}

// The level of a title as digit pictures, "(满级)" at the top; whether its next level is paid for.
std::pair<std::string, bool> LevelText(int title_id) {
  const TitleData& data = TitleData::Instance();
  const TitleUpgradeRow* row = data.GetTitleUpgradeCfg(title_id);
  if (!row) return {"", false};
  const int level = data.GetTitleLevelData(title_id);
  std::string text;
  // Level 12 becomes the pictures num_15_1 and num_15_2 followed by num_15_ji. Levels 0 and 1 show
  // no number.
  if (level >= 2) {
    for (const char digit : std::to_string(level))
      text += Format("{image;%s}", ResPath::GetCommon(std::string("num_15_") + digit));
    text += Format("{image;%s}", ResPath::GetCommon("num_15_ji"));
  }
  // The current level is also the zero-based index of the next level's row. With five rows, level
  // 4 reads levels[4], while level 5 is full and must return here before the index runs past the
  // end.
  if (std::ssize(row->levels) <= level) {
    text += Format("\n{color;%s;%s}", kFullColor, Language::Fashion::FullLevel);
    return {text, false};
  }
  return {text, BagData::CheckConsumesCount(row->levels[level].consumes)};
}

// A title row: the title, its level and the wear, take-off or upgrade button.
class TitleItem : public Render<TitleEntry> {
  void CreateChildCallBack() override {
    title_.SetScale(kRowTitleScale);
    title_.SetPosition(Ph("ph_title").Position());
    GetView()->addChild(title_.GetView(), 5);
    OnClick("btn_wear", [this] {
      // Uses the flag set by the last flush, so that the press does what the button's label says.
      if (GetData()) FashionTitleView::PressRow(*GetData(), can_upgrade_);
    });
  }

  void OnFlush(const TitleEntry& entry) override {
    title_.SetTitleId(entry.title_id, entry.role_id);
    // The first tab is a plain catalogue: no button and no level, whatever the player owns.
    if (entry.view_index == 1) {
      SetShown("btn_wear", false);
      SetRichText("rich_lv", "");
      return;
    }
    const auto [level_text, affordable] = LevelText(entry.title_id);
    std::string label;
    if (OwnsRow(entry)) {
      const auto [first, second] = TitleData::WornPair();
      if (first == entry.title_id || second == entry.title_id) {
        label = Language::Fashion::TakeOff;
      } else if (TitleData::GetTitleActive(entry.title_id) == 1) {
        label = Language::Fashion::Wear;
      }
    }
    // An empty label means the title is neither worn nor active, so it can't be upgraded even when
    // the cost is held. For the others, an affordable upgrade replaces both wear and take off.
    can_upgrade_ = !label.empty() && affordable;
    if (can_upgrade_) label = Language::Fashion::TitleUpgrade;
    if (auto button = FindNode<XButton>("btn_wear")) button->setTitleText(label);
    // Limited to the second tab, so rows of the custom tab show their level but no button.
    SetShown("btn_wear", entry.view_index == 2 && !label.empty());
    SetRedDot("btn_wear", can_upgrade_);
    SetRichText("rich_lv", level_text, 20);
  }

  NodePtr CreateSelectEffect() override {
    const Size size = GetView()->getContentSize();
    return GetView()->addChild(XUI::CreateImageViewScale9({size.width / 2, size.height / 2}, size,
                                                          ResPath::GetCommon("img9_285"), {10, 10, 10, 10}),
                               20);
  }

  Title title_;
  bool can_upgrade_ = false;
};

class TitleAttrRender : public Render<AttrRow> {
  void OnFlush(const AttrRow& row) override {
    // A row without a name gets no colon either.
    SetText("lbl_attr_name", row.type_str.empty() ? "" : Format(Language::Fashion::AttrLine, row.type_str));
    const std::string value =
        row.add_value_str ? Format(Language::Fashion::AttrRise, row.value_str, COLORSTR::GREEN, *row.add_value_str)
                          : row.value_str;
    SetRichText("rich_attr_value", Format("{color;bfc0c0;%s}", value), 20);
  }
  NodePtr CreateSelectEffect() override { return nullptr; }
};

}  // namespace

// --- The title page

struct FashionTitleView::Ui {
  GridScroll<TitleItem> list;
  ListView<TitleAttrRender> attrs;
  Tabbar tabs;
};

FashionTitleView::FashionTitleView() : SubView2(ViewDef("Fashion#Title")) {
  config_tab_ = {{"fashion_ui_cfg", 5}};
  texture_path_list_ = {ResPath::GetFashion.Atlas()};
}

// Upgrades if it can, otherwise edits the pair of worn titles and sends both places together, with
// 0 for an empty one. From (5, 0), pressing 7 gives (5, 7); pressing 5 then gives (0, 7). With
// both places taken, (5, 7) and a press on 9 give (5, 9), so the second title is the one replaced.
void FashionTitleView::PressRow(const TitleEntry& entry, bool can_upgrade) {
  if (entry.title_id == TitleCtrl::TreasureTitle()) return;
  if (can_upgrade) return TitleCtrl::SendUpgradeTitleReq(entry.title_id);
  auto [first, second] = TitleData::WornPair();
  if (entry.title_id == first) {
    first = 0;
  } else if (entry.title_id == second) {
    second = 0;
  } else if (first == 0) {
    first = entry.title_id;
  } else {
    second = entry.title_id;
  }
  TitleCtrl::SendTitleReq(first, second);
}

void FashionTitleView::LoadCallBack() {
  const Placeholder& row = Ph("ph_title_item");
  ui_->list.Create(Ph("ph_title_list"), {.row = row.record, .line_count = 1, .line_dis = row.h});
  ui_->list.SetSelectCallBack([this](TitleItem& item) {
    if (!item.GetData()) return;
    // Keeps a copy of the entry, not a pointer to the row's data, so the description outlives a
    // rebuilt list.
    select_data_ = *item.GetData();
    Flush();
  });
  const Placeholder& attr = Ph("ph_attr_item");
  ui_->attrs.Create(Ph("ph_attr_list"), {.row = attr.record, .interval = 5, .margin = 2});
  std::vector<std::string> names;
  for (const char* link : kTabs) names.push_back(ViewDef(link).name);
  // The tab bar counts from 0 and the page from 1, hence the shift here and the reverse one in
  // ChangeTab.
  ui_->tabs.CreateWithNameList(Ph("ph_tabbar"), names, [this](int position) { ChangeTab(position + 1); },
                               {.path = ResPath::GetCommon("toggle_124"), .font_size = 25, .space_interval = 10});
  XUI::RichTextSetCenter(Get<XRichText>("rich_cond"));
  AddEvent(RoleData::Instance(), RoleData::ROLE_ATTR_CHANGE, [this](const AttrChange& change) {
    if (change.key != OBJ_ATTR::ACTOR_CURRENT_HEAD_TITLE || !IsOpen()) return;
    RebuildList();
    Flush();
  });
  AddEvent(TitleData::Instance(), TitleData::TITLE_LEVEL_DATA_CHANGE, [this] {
    if (!IsOpen()) return;
    RebuildList();
    Flush();
  });
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [this](const BagNotice& notice) {
    // Bag changes that have nothing to do with titles are dropped before the costlier rebuild.
    if (!IsOpen() || !IsLoaded() || !TitleData::Instance().Concerns(notice)) return;
    RebuildList();
    Flush();
  });
  Bind(OtherEventType::REMIND_CAHANGE, [this](const std::string&, int) {
    if (IsOpen() && IsLoaded()) FlushTabDots();
  });
}

void FashionTitleView::FlushTabDots() {
  for (int tab = 1; tab <= kTabCount; ++tab) {
    const ViewNode& def = ViewDef(kTabs[tab - 1]);
    // Dots are held back on a cross-server map, whatever the reminder count says.
    const bool dot =
        !def.remind_name.empty() && RemindManager::Instance().GetRemind(def.remind_name) > 0 && !IS_ON_CROSSSERVER;
    ui_->tabs.SetRemindByIndex(tab - 1, dot);
  }
}

void FashionTitleView::ShowIndexCallBack(int) {
  FlushTabDots();
  CommonCtrl& frame = CommonCtrl::Instance();
  // Any running power animation is stopped before this page's own number is written.
  frame.StopPowerAnimation();
  frame.ShowPower(*this, true);
  frame.FlushPower(TitleData::Instance().GetPower());
  ChangeTab(1);
}

void FashionTitleView::RebuildList() { ui_->list.SetDataList(ListOf(view_index_)); }

void FashionTitleView::ChangeTab(int tab) {
  // Out-of-range tabs are pulled in, so 0 becomes 1 and 9 becomes 3. The value must be set before
  // RebuildList, which reads it.
  view_index_ = std::clamp(tab, 1, kTabCount);
  ui_->tabs.ChangeToIndex(view_index_ - 1);
  RebuildList();
  ui_->list.JumpToTop();
  // A tab without titles goes on describing the title chosen last.
  if (!ui_->list.GetDataList().empty()) {
    select_data_ = ui_->list.GetDataList().front();
    ui_->list.SelectItemByIndex(0);
  }
  Flush();
}

void FashionTitleView::OnFlush(const FlushParams& params) {
  CommonCtrl::Instance().ShowPower(*this, true);
  // ChangeTab ends in a Flush without parameters, so the description is filled by that second pass
  // and this one can stop.
  if (params.Has("select_index")) return ChangeTab(params["select_index"]["select_index"].AsInt(1));
  // Until a title has been chosen, both the attributes and the condition are blanked.
  if (!select_data_) {
    ui_->attrs.SetDataList({});
    return SetRichText("rich_cond", "");
  }
  ui_->attrs.SetDataList(RoleData::FormatRoleAttrStr(TitleData::GetTitleAttrCfg(select_data_->title_id)));
  std::string cond;
  // A custom title's own description goes before the configured condition; with neither, the line
  // is empty.
  if (select_data_->custom_cfg && !select_data_->custom_cfg->desc.empty()) {
    cond = select_data_->custom_cfg->desc;
  } else {
    cond = TitleData::GetCond(select_data_->title_id).value_or("");
  }
  SetRichText("rich_cond", Format("{color;%s;%s}", COLORSTR::GREEN, cond), 20);
}

// --- The title tip

struct FashionTitleTipView::Ui {
  Title title;
  FightPowerView power;
};

FashionTitleTipView::FashionTitleTipView() : BaseView(ViewDef("FashionTitleTipView")) {
  config_tab_ = {{"itemtip_ui_cfg", 16}};
  is_modal_ = true;
  is_any_click_close_ = true;
}

void FashionTitleTipView::SetDataId(std::optional<int> title_id) {
  // A call without a title leaves the tip on the one it had.
  if (!title_id) return;
  title_id_ = title_id;
  Flush();
}

void FashionTitleTipView::LoadCallBack() {
  ui_->title.SetPosition(Ph("ph_title").Position());
  Get("layout_title_tip")->addChild(ui_->title.GetView(), 5);
  CommonAction::ShowJumpAction(ui_->title.GetView(), 10);
  ui_->power.Create(Ph("ph_power"));
}

void FashionTitleTipView::OnFlush(const FlushParams&) {
  // A flush may come before SetDataId has given a title, and then there is nothing to draw.
  if (!title_id_) return;
  ui_->title.SetTitleId(*title_id_);
  const AttrList attrs = TitleData::GetTitleAttrCfg(*title_id_);
  ui_->power.SetNumber(CommonDataManager::GetAttrSetScore(attrs));
  // The attributes are split in two: the base part is written in any case, while the special part
  // brings its divider and heading only when it has rows.
  const auto [base, special] = RoleData::GetSpecailAttr(attrs);
  const std::string line = Format("{image;%s}", ResPath::GetCommon("line_08"));
  std::string text = Format(Language::Fashion::Heading, kHeadColor, Language::Fashion::BaseAttr) + "\n" +
                     RoleData::FormatAttrContent(base) + "\n";
  if (!special.empty()) {
    text += line + "\n" + Format(Language::Fashion::Heading, kHeadColor, Language::Fashion::SpecialAttr) + "\n" +
            RoleData::FormatAttrContent(special) + "\n";
  }
  text += line + "\n";
  // Without a condition the text simply ends at the divider.
  if (const auto cond = TitleData::GetCond(*title_id_)) text += Language::Fashion::GetCond + *cond;
  SetRichText("rich_content", text, 20);
  if (auto rich = FindNode<XRichText>("rich_content")) rich->setVerticalSpace(5);
}

// --- The new-title window

struct TitleTipWear::Ui {
  Title title;
};

TitleTipWear::TitleTipWear() : BaseView(ViewDef("WearTitleTip")) {
  config_tab_ = {{"dialog_ui_cfg", 5}};
  is_any_click_close_ = true;
}

void TitleTipWear::LoadCallBack() {
  ui_->title.SetPosition(Ph("ph_title").Position());
  Get("layout_wear_title")->addChild(ui_->title.GetView(), 5);
  OnClick("btn_go", [] {
    // The title page starts on its first tab whenever it shows: it is told to show the owned titles.
    ViewDef("Fashion#Title#TitlePossession").Open();
    // Index 2 is the owned tab counted from 1, the form in which OnFlush hands it to ChangeTab.
    ViewDef("Fashion#Title").Flush(0, "select_index", Value::Object({{"select_index", 2}}));
    ViewDef("WearTitleTip").Close();
  });
  OnClick("btn_cancel", [] { ViewDef("WearTitleTip").Close(); });
}

void TitleTipWear::OnFlush(const FlushParams& params) {
  // Flushes for other reasons leave the shown title as it is.
  if (params.Has("title_change")) ui_->title.SetTitleId(params["title_change"]["titleId"].AsInt());
}

}  // namespace tavo
