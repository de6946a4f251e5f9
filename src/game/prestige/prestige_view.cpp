/*
 * Runs the war drum's page, which switches between a level panel and an exchange panel.
 * LoadCallBack builds the lists and the three role figures, asks for the ranking and subscribes to
 * changes; ShowIndexCallBack then fills the bar, the rows and the attribute lists. After that, a
 * new war-soul value redraws the bar and the attribute lists, and a changed exchange count refills
 * the rows after a short delay. Ranking names start a look-up for each named place, whose answer
 * dresses the figure there.
 */
#include "game/prestige/prestige_view.h"

#include <array>
#include <memory>

#include "base/event_system.h"
#include "base/format.h"
#include "base/timer_quest.h"
#include "config/client_global_cfg.h"
#include "game/bag/bag_data.h"
#include "game/browse/browse_ctrl.h"
#include "game/browse/browse_data.h"
#include "game/common/color.h"
#include "game/common/game_cond_mgr.h"
#include "game/common/res_path.h"
#include "game/common/tip_openers.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/prestige/prestige_ctrl.h"
#include "game/prestige/prestige_strings.h"
#include "game/ranking_list/ranking_list_ctrl.h"
#include "game/ranking_list/ranking_list_data.h"
#include "game/role/role_data.h"
#include "game/scene/role_display.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/view/desc_tip.h"
#include "gameui/widgets/base_render.h"
#include "gameui/widgets/list_view.h"
#include "gameui/widgets/progress_bar.h"
#include "gameui/xui.h"
#include "manager/config_manager.h"
#include "platform/platform.h"

namespace tavo {
namespace {

constexpr int kPrestigeRanking = 4;
constexpr int kTopThree = 3;
constexpr int kWaysItem = 507;
constexpr double kRefillDelay = 0.2;

int64_t WarSoul() { return RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_PRESTIGE_VALUE); }

std::string TitleImage(int number) { return ResPath::GetPrestigeResPath("prestige_title_" + std::to_string(number)); }

// One drum level of the preview list: its title, the war soul it needs and its virtual item.
class PrestigeViewCell : public Render<int> {
 protected:
  void CreateChildCallBack() override { cell_.PlaceAt(Ph("ph_cell")); }
  void OnFlush(const int& number) override {
    const auto& rows = PrestigeData::GetPrestigeCfg();
    // Levels count from 1 and rows from 0. A number outside the table gives null, and the cell
    // then shows a need of 0 and item 0.
    const PrestigeLevelRow* row = number >= 1 && number <= std::ssize(rows) ? &rows[number - 1] : nullptr;
    SetImage("img_title", TitleImage(number));
    SetText("lbl_need", Language::Prestige::NeedValue + std::to_string(row ? row->NeedTotalValue : 0));
    cell_.SetItem(row ? row->virtual_item_id : 0, 1);
    // A level's item has no icon of its own in a cell: it shows the item's picture.
    if (row) cell_.SetItemIcon(ItemData::GetItemIconPath(row->virtual_item_id));
  }
  NodePtr CreateSelectEffect() override { return nullptr; }

 private:
  BaseCell cell_;
};

// One exchange row.
class DuiHuanZhanGuCell : public Render<PrestigeExchange> {
 protected:
  void CreateChildCallBack() override {
    OnClick("btn_exchange", [this] {
      // The counts sent come from the row as it was last set, while ExchangeRequest reads the
      // stacks from the bag at the click.
      if (GetData() && PrestigeCtrl::Find()) PrestigeCtrl::Instance().Exchange(*GetData());
    });
  }
  void OnFlush(const PrestigeExchange& row) override {
    // The gain shown is the count of the first award alone.
    const int64_t gain = row.cfg.award.empty() ? 0 : row.cfg.award.front().count;
    const bool can = row.is_can_duihuan == 1;
    SetText("lbl_desc1", Format(Language::Prestige::desc1, gain));
    SetText("lbl_desc2", Format(Language::Prestige::desc2, row.cfg.limit - row.had_times));
    // The button and the remaining count take turns: a row with a limit of 5, 2 done and no items
    // held shows 3 left and no button.
    SetShown("lbl_desc2", !can);
    SetShown("btn_exchange", can);
    // The held count reads 0 once the day's limit is reached, even with items in the bag, because
    // GetIsCanDuiHuan returns 0 then.
    SetRichText("rich_desc3", Format(Language::Prestige::desc3, RichTextUtil::Plain(row.cfg.dest),
                                     can ? "00ff00" : "ff0000", row.can_duihuan_count, row.cfg.needCount));
    // Rows 2, 4, 6 ... have the stripe.
    SetShown("img_stripe", GetIndex() % 2 == 1);
  }
  NodePtr CreateSelectEffect() override { return nullptr; }
};

// One attribute of the exchange panel's lists.
class ZhanGuAttrItem : public Render<AttrRow> {
 protected:
  void OnFlush(const AttrRow& row) override {
    SetText("lbl_name", row.type_str + "：");
    SetText("lbl_value", row.value_str);
  }
  NodePtr CreateSelectEffect() override { return nullptr; }
};

}  // namespace

struct PrestigeView::Ui {
  ListView<PrestigeViewCell> levels;
  ListView<DuiHuanZhanGuCell> exchanges;
  ListView<ZhanGuAttrItem> cur_attrs;
  ListView<ZhanGuAttrItem> next_attrs;
  std::array<std::unique_ptr<RoleDisplay>, kTopThree> roles;
  std::map<int, std::string> names;  // the top three, by place
  ProgressBar value_bar;
  // Holds the waiting refill; a new timer assigned here takes the place of the one before it.
  Handle refill;
  // Look-up answers hold a weak pointer to this. It expires together with this Ui, which tells a
  // late answer that its figures are gone.
  std::shared_ptr<int> alive = std::make_shared<int>();
};

PrestigeView::PrestigeView() : SubView(ViewDef("Role#Prestige")) {
  config_tab_ = {{"prestige_ui_cfg", 1}, {.file = "prestige_ui_cfg", .key = 2, .visible = false}};
  texture_path_list_ = {ResPath::GetPrestigeResPath.Atlas()};
  is_modal_ = true;
  SetBackRenderTexture(true);
}

PrestigeView::~PrestigeView() = default;

void PrestigeView::LoadCallBack() {
  RankingListCtrl::SendRankingListReq(kPrestigeRanking);
  ui_->levels.Create(Ph("ph_level_list"),
                     {.row = Ph("ph_level_item").record, .direction = ScrollDir::Horizontal, .interval = 5});
  const auto layout = Get("layout_level");
  for (int place = 1; place <= kTopThree; ++place) {
    auto role = std::make_unique<RoleDisplay>(layout, 50, RoleDisplayOptions{.has_nameboard = false});
    role->SetPosition(Ph("ph_role_" + std::to_string(place)).Position());
    // Hidden until a look-up answers for its place, so a place without a name shows no figure.
    role->SetVisible(false);
    ui_->roles[static_cast<size_t>(place - 1)] = std::move(role);
  }
  ui_->exchanges.Create(Ph("ph_exchange_list"), {.row = Ph("ph_exchange_item").record, .interval = 4});
  ui_->cur_attrs.Create(Ph("ph_cur_attr_list"), {.row = Ph("ph_attr_item").record, .interval = 2});
  ui_->next_attrs.Create(Ph("ph_next_attr_list"), {.row = Ph("ph_attr_item").record, .interval = 2});
  // Must follow the creation of the levels list, which it fills.
  BuildLevelPanel();
  SetShown("img_point", false);
  OnClick("btn_prestige_tip",
          [] { DescTip::Instance().SetContent(Config(CLIENT_GAME_GLOBAL_CFG).prestige_tip_content); });
  OnClick("btn_prestige_rank", [] { Tips::OpenGetStuffTip(kWaysItem); });
  OnClick("btn_return1", [this] { ShowExchange(false); });
  SetShown("btn_prestige_rank", !IS_AUDIT_VERSION);
  const auto link = Ph("ph_link").Add(RichTextUtil::CreateLinkText(Language::Prestige::ViewValue, 20, COLOR3B::GREEN));
  link->setName("link_view_value");
  XUI::AddClickEventListener(link, [this] {
    // Tested at each click, so the link starts to work once the condition holds, without the page
    // being loaded again.
    if (!GameCondMgr::Instance().GetValue("CondId71")) {
      return SysMsgCtrl::FloatingTopRightText(Language::Prestige::OpenTips);
    }
    ShowExchange(true);
  });

  // The exchange panel's lists follow the value here; the title and the attribute texts of the
  // level panel do not.
  AddEvent(RoleData::Instance(), RoleData::ATTR_CHANGE(OBJ_ATTR::ACTOR_PRESTIGE_VALUE), [this] {
    FlushValueBar();
    FlushAttrLists();
  });
  AddEvent(RankingListData::Instance(), RankingListData::PRESTIGE_LIST_CHANGE, [this] { OnRankingNames(); });
  Bind(ZHANGUDUIHUANEVENT::RESULT, [this] {
    // A burst of counts refills once.
    ui_->refill = GlobalTimerQuest().AddDelayTimer(
        [this] {
          // PrestigeCtrl owns the data object, which may be gone by the time the timer runs.
          if (PrestigeData::Find()) ui_->exchanges.SetDataList(PrestigeData::Instance().GetCfgList());
        },
        kRefillDelay);
  });
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [] {});
  // Uses names already held from an earlier answer, without waiting for the event.
  OnRankingNames();
}

void PrestigeView::ShowIndexCallBack(int) {
  FlushValueBar();
  Flush();
  FlushAttrLists();
}

void PrestigeView::OnFlush(const FlushParams&) {
  if (PrestigeData::Find()) ui_->exchanges.SetDataList(PrestigeData::Instance().GetCfgList());
  SetRichText("rich_desc", Language::Prestige::desc, 20, COLOR3B::OLIVE);
}

// What the level panel shows is taken once, as the page loads.
void PrestigeView::BuildLevelPanel() {
  // Below the first threshold the index is 0, so the title is picture 0 and the current attributes
  // are an empty list.
  const PrestigeLevel now = PrestigeData::GetNowPrestigeByTotalValue();
  SetImage("img_title", TitleImage(now.index));
  // The rate is kept in hundredths of a percent: 1250 gives 12.5% and 1000 gives 10%, as the
  // format drops trailing zeros.
  const std::string rate = Format("%.14g%%", PrestigeData::GetAllPrestigeCfg().attackAddRate / 100.0);
  SetText("lbl_damage_1", Format(Language::Prestige::Promote_Damage, rate));
  SetText("lbl_damage_2", Format(Language::Prestige::Promote_Damage, rate));
  const AttrContentOptions grey{.type_str_color = "a6a6a6", .value_str_color = "a6a6a6"};
  Get<XRichText>("rich_cur_attr")->setVerticalSpace(5);
  Get<XRichText>("rich_next_attr")->setVerticalSpace(5);
  SetRichText("rich_cur_attr", RoleData::FormatAttrContent(PrestigeData::GetNowPrestigeAttributeByJob(), grey), 18);
  // At the top GetNextPrestigeAttributeByJob returns the top level's own attributes, which would
  // be shown here as a further gain.
  if (PrestigeData::IsTopLevel()) {
    SetRichText("rich_next_attr", Language::Prestige::TopLevel, 18, COLOR3B::GREEN);
  } else {
    const AttrContentOptions green{.type_str_color = COLORSTR::GREEN, .value_str_color = COLORSTR::GREEN};
    SetRichText("rich_next_attr", RoleData::FormatAttrContent(PrestigeData::GetNextPrestigeAttributeByJob(), green),
                18);
  }
  // The cells receive level numbers, not rows, because the title picture is chosen by number; each
  // cell looks its row up itself.
  std::vector<int> numbers;
  for (int number = 1; number <= std::ssize(PrestigeData::GetPrestigeCfg()); ++number) numbers.push_back(number);
  ui_->levels.SetDataList(numbers);
  // The bar needs its view before ShowIndexCallBack first sets a percent.
  ui_->value_bar.SetView(Get<XLoadingBar>("prog_value"));
  ui_->value_bar.SetTailEffect(991);
}

void PrestigeView::FlushValueBar() {
  const int64_t value = WarSoul();
  const int64_t need = PrestigeData::GetNextNeedValue(value);
  SetText("lbl_value", std::to_string(value) + "/" + std::to_string(need));
  // Measured from zero, not from the current level's threshold: 150 on the way from 100 to 300
  // fills half the bar. At the top need is 0, and the test avoids dividing by it.
  ui_->value_bar.SetPercent(need > 0 ? std::min(100.0, static_cast<double>(value) / static_cast<double>(need) * 100)
                                     : 0);
}

void PrestigeView::FlushAttrLists() {
  ui_->cur_attrs.SetDataList(RoleData::FormatRoleAttrStr(PrestigeData::GetNowPrestigeAttributeByJob()));
  // Emptied at the top, where the next level's attributes would repeat the current ones.
  ui_->next_attrs.SetDataList(PrestigeData::IsTopLevel()
                                  ? std::vector<AttrRow>{}
                                  : RoleData::FormatRoleAttrStr(PrestigeData::GetNextPrestigeAttributeByJob()));
}

// Hides one layout as it shows the other, so the link and the return button can share it.
void PrestigeView::ShowExchange(bool shown) {
  SetShown("layout_level", !shown);
  SetShown("layout_exchange", shown);
}

void PrestigeView::OnRankingNames() {
  if (!RankingListData::Find()) return;
  // Replaces the earlier names, and answers still on their way are matched against the new ones.
  ui_->names = RankingListData::Instance().GetPrestigeName();
  for (int place = 1; place <= kTopThree; ++place) {
    const auto found = ui_->names.find(place);
    if (found == ui_->names.end() || found->second.empty()) continue;
    // The answer may come after the page has been released.
    BrowseCtrl::BrowRoleInfo(
        found->second, 0,
        [this, alive = std::weak_ptr<int>(ui_->alive)](const SCOutlineRoleEquipList& answer) {
          // The weak pointer is tested first: if the page object itself is gone, even IsLoaded
          // could not be called.
          if (alive.expired() || !IsLoaded() || !answer.vo) return;
          for (int i = 1; i <= kTopThree; ++i) {
            const auto name = ui_->names.find(i);
            // Matched by name and not by the place asked for, since the ranking may have changed
            // meanwhile. A player who moved from place 1 to 2 dresses figure 2, and one who left
            // the top three dresses none.
            if (name == ui_->names.end() || name->second != answer.vo->name) continue;
            RoleDisplay& role = *ui_->roles[static_cast<size_t>(i - 1)];
            role.SetRoleVo(BrowseData::ToRoleVo(*answer.vo));
            role.SetVisible(true);
            role.SetScale(0.7f);
            SetText("lbl_name_" + std::to_string(i), answer.vo->name);
            Get<XText>("lbl_name_" + std::to_string(i))->enableOutline();
          }
        },
        ui_->roles[static_cast<size_t>(place - 1)].get());
  }
}

}  // namespace tavo
