/*
 * Shows the level page and acts on its button. LoadCallBack builds the growth panel, the map list
 * and the links once; OnFlush then fills them from LevelData and RoleData, and keeps no copy of
 * the level between flushes. The button leads to OnUse, which looks the pill up again at the click
 * and either sends the bag's use request or tells the player why it cannot.
 */
#include "game/level/level_view.h"

#include "base/format.h"
#include "base/text.h"
#include "config/client_global_cfg.h"
#include "engine/widgets/x_rich_text.h"
#include "engine/widgets/x_text.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/bag_data.h"
#include "game/common/color.h"
#include "game/common/common_strings.h"
#include "game/common/scene_requests.h"
#include "game/guaji/guaji_ctrl.h"
#include "game/guaji/guaji_data.h"
#include "game/level/level_data.h"
#include "game/level/level_strings.h"
#include "game/role/role_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/tip/tip_ctrl.h"
#include "game/widgets/growth_panel.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/view/desc_tip.h"
#include "gameui/widgets/list_view.h"
#include "gameui/xui.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

constexpr int kCultivationPoint = 48;

class MaoTitleRender : public Render<LevelMapRow> {
  void CreateChildCallBack() override {
    const Placeholder& spot = Ph("ph_link");
    auto link = RichTextUtil::CreateLinkText(Language::Common::GoTo, 19, COLOR3B::GREEN);
    GetView()->addChild(link, 5)->setPosition({spot.x, spot.y - 5});
    // The row is read at the click and not captured here, so the link follows whatever record the
    // cell shows by then. A cell without data does nothing.
    XUI::AddClickEventListener(link, [this] {
      if (GetData()) SceneRequests::SendQuicklyTransportReq(GetData()->index);
    });
    AddName("link_go", link);
  }

  void OnFlush(const LevelMapRow& row) override {
    // Green marks the maps whose required level the role has reached, the exact level included.
    const bool reached = RoleData::Instance().GetLevel() >= row.level;
    SetText("text_map_name", row.map, reached ? COLOR3B::GREEN : Str2C3b("bcae96"));
    SetShown("img_bg", GetIndex() % 2 == 0);  // rows 1, 3, 5 ... counted from 1
  }

  // Supplies no highlight for a selected row; the link is what reacts in it.
  NodePtr CreateSelectEffect() override { return nullptr; }
};

}  // namespace

// The page's composite widgets. LoadCallBack must have created both before OnFlush fills them.
struct LevelView::Ui {
  GrowthPanel panel;
  ListView<MaoTitleRender> maps;
};

LevelView::LevelView() : SubView(ViewDef("Role#Level")) {
  config_tab_ = {{"level_and_deify_ui_cfg", 4}, {"level_and_deify_ui_cfg", 5}, {"level_and_deify_ui_cfg", 6}};
  texture_path_list_ = {"res/xui/level_and_deify.png"};
}

void LevelView::LoadCallBack() {
  ui_->panel.Create(*this, [this] { OnUse(); });
  const Placeholder& row = Ph("ph_list_item");
  ui_->maps.Create(Ph("ph_map1"), {.row = row.record, .margin = 2, .zorder = 20});

  // Puts a "go to" link on the named placeholder, ties the action to it and registers it under a
  // name of its own. The action is taken by value and moved into the listener, so it outlives this
  // call.
  const auto add_link = [this](const char* spot_name, const char* name, std::function<void()> action) {
    const Placeholder& spot = Ph(spot_name);
    auto link = spot.Add(RichTextUtil::CreateLinkText(Language::Common::GoTo, 19, COLOR3B::GREEN), 90);
    XUI::AddClickEventListener(link, std::move(action), true);
    AddName(name, link);
  };
  add_link("ph_xiulian1", "link_xiulian", [] {
    // MoveCache is shared with other movement, so the end type is set before the flight is
    // requested.
    MoveCache.end_type = MoveEndType::Normal;
    GuajiCtrl::FlyByIndex(kCultivationPoint);
  });
  add_link("ph_shilian1", "link_shilian", [] { ViewDef("Experiment").Open(); });
  XUI::RichTextSetCenter(Get<XRichText>("rich_text_desc"));
  OnClick("img_tip_level", [] {
    DescTip::Instance().SetContent(Language::Level::LevelContent, Language::Level::LevelTitle);
  });

  AddEvent(RoleData::Instance(), RoleData::ATTR_CHANGE(OBJ_ATTR::CREATURE_LEVEL));
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE);
}

void LevelView::OnFlush(const FlushParams&) {
  const RoleData& role = RoleData::Instance();
  const int level = role.GetLevel();
  const int circle = role.GetCircle();
  const int top = LevelData::GetLevelCount();
  const std::optional<int> pill = LevelData::GetCurLevelItemID(level);
  // At the last row the attributes for level + 1 come back empty, and a level outside every pill
  // band has no cost.
  ui_->panel.Show({.level = level,
                   .top_level = top,
                   .current = LevelData::GetAttrTypeValueFormat(level),
                   .next = LevelData::GetAttrTypeValueFormat(level + 1),
                   .cost = pill ? std::optional(Consume{.id = *pill, .count = 1}) : std::nullopt,
                   .can_raise = LevelData::GetBoolCanUse()});

  const std::optional<int> cap = LevelData::GetMaxLevel(circle);
  const std::optional<int> next_cap = LevelData::GetMaxLevel(circle + 1);
  // The sentence needs both caps, so it is left empty for the last circle in the table. With caps
  // of 80 for circle 0 and 100 for circle 1, a role of circle 0 reads 80, 1 and 100.
  SetRichText("rich_text_desc", next_cap && cap ? Format(Language::Level::showdesc, *cap, circle + 1, *next_cap) : "",
              20, Str2C3b("c7ad82"));
  // Entry 0 of the texts is an unused blank, so the choice is between 1 and 2. A level above the
  // last row also counts as the top.
  SetText("btn_1", Language::Level::LevelDeify::BtnText[level >= top ? 1 : 2]);
  // At the top the next level's heading is empty, and its band goes with it.
  SetShown("img_next_level_bg", level < top);

  if (const LevelBand* band = LevelData::GetListData()) {
    ui_->maps.SetDataList(band->list);
    SetText("text_name", band->name);
  } else {
    SetText("text_name", "");
  }
}

// Tries three outcomes in order: use a held pill, report the maximum when no band has a pill for
// this level, or open the buying tip for the missing pill.
void LevelView::OnUse() {
  const std::optional<int> pill = LevelData::GetCurLevelItemID(RoleData::Instance().GetLevel());
  // A use request names a bag instance by its series, not by item id. The result is empty both
  // without a pill and without one in the bag; the lines below tell these apart.
  if (const auto series = pill ? BagData::Instance().GetItemSeriesInBagById(*pill) : std::nullopt) {
    return BagCtrl::Instance().SendUseItem(*series);
  }
  if (!pill) return SysMsgCtrl::FloatingTopRightText(Language::Common::MaxLv);
  // The tip's text is one pill as a reward mark, followed by the configured ways as raw markup.
  // Pill 123 gives {reward;0;123;1} and then its ways; an item without ways shows the mark alone.
  std::string text = Format("{reward;0;%d;1}", *pill);
  if (const std::string* ways = FindIn(Config(CLIENT_GAME_GLOBAL_CFG).item_get_ways, *pill)) text += *ways;
  TipCtrl::OpenBuyTip(text);
}

}  // namespace tavo
