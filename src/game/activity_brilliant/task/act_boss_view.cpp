/*
 * Shows one boss type at a time: SelectType stores the type and rebuilds the tiers, the special
 * rewards and the total from the configuration. RefreshView does less: it redraws the existing
 * rows, the total and the tab marks. The rows hold a reference to the page and ask it for the
 * selected type, so selected_ must be set before the lists are filled. Kills and claims come from
 * static functions that read the stored record at each call.
 */
#include "game/activity_brilliant/task/act_boss_view.h"

#include "base/format.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_rich_text.h"
#include "game/activity_brilliant/act_id.h"
#include "game/activity_brilliant/act_query_kit.h"
#include "game/activity_brilliant/activity_brilliant_ctrl.h"
#include "game/activity_brilliant/activity_brilliant_data.h"
#include "game/activity_brilliant/charge/activity_charge_queries.h"
#include "game/activity_brilliant/event/activity_event_queries.h"
#include "game/activity_brilliant/task/task_pages_strings.h"
#include "game/common/color.h"
#include "game/common/common_strings.h"
#include "game/common/res_path.h"
#include "game/common/view_manager.h"
#include "game/item/item_data.h"
#include "gameui/widgets/grid_scroll.h"
#include "gameui/widgets/list_view.h"
#include "gameui/widgets/tabbar.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

namespace Text = Language::ActivityBrilliant::TaskPages;

constexpr int kTiersALine = 3;

// The order matters: closing all views after the boss view has opened would close that one as
// well.
void GoFight(int type) {
  ViewManager::Instance().CloseAllView();
  ViewManager::Instance().OpenViewByStr(ActEventQueries::GetBossViewStrByIndex(type));
}

}  // namespace

// --- Rows

void BossItemRander::CreateChildCallBack() {
  if (const Placeholder* spot = FindPh("ph_cell")) cell_.PlaceAt(*spot, 1);
  if (const auto rich = FindNode<XRichText>("rich_kill_num")) XUI::RichTextSetCenter(rich);
  OnClick(
      "btn_receive", [this] { OnClickBtn(); }, true);
  if (const NodePtr view = GetView()) {
    // The mark sits 20 in from the full width and height: a row of 200 by 150 puts it at (180,
    // 130).
    XUI::AddRemingTip(view, {.position = Vec2{view->getContentSize().width - 20, view->getContentSize().height - 20}});
  }
}

void BossItemRander::OnFlush(const BossTierRow& row) {
  const int type = page_.SelectedType();
  const int64_t need = row.grade["killcount"].AsInt64();
  const int64_t have = ActBossView::Kills(type);
  SetRichText("rich_kill_num", Format(Text::KillTier, COLORSTR::GREEN, need, COLORSTR::GREEN, have, need), 20,
              COLOR3B::WHITE);
  const std::vector<Award> awards = ActAwards(row.grade["awards"]);
  // The row has a single cell, so only the first award of the tier is shown.
  cell_.SetData(awards.empty() ? std::nullopt : ItemData::InitItemDataByCfg(awards.front()));
  const bool reached = ActBossView::Reached(type, row.grade);
  const bool taken = ActBossView::Taken(type, row.tier);
  SetShown("img_charge_reward_state", taken);
  SetShown("btn_receive", !taken);
  // The caption follows the same test as OnClickBtn: claim when reached, go and fight when not.
  if (!taken) SetText("btn_receive", reached ? Language::Common::LingQuJiangLi : Text::GoFight);
  XUI::UpdateReimd(GetView(), reached && !taken);
}

// The kills are read again at the press, so the choice between claiming and fighting does not
// depend on a caption drawn earlier. A row without data does nothing.
void BossItemRander::OnClickBtn() {
  const auto& row = GetData();
  if (!row) return;
  const int type = page_.SelectedType();
  if (ActBossView::Reached(type, row->grade)) {
    return ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::BOSS, page_.RowKey(), row->tier);
  }
  GoFight(type);
}

void SpecialAwardsRander::CreateChildCallBack() {
  if (const Placeholder* spot = FindPh("ph_cell")) cell_.PlaceAt(*spot, 300);
}

void SpecialAwardsRander::OnFlush(const Award& award) { cell_.SetData(ItemData::InitItemDataByCfg(award)); }

// --- The page

struct ActBossView::Ui {
  Tabbar tabs;
  GridScroll<BossItemRander> tiers;
  ListView<SpecialAwardsRander> specials;
};

ActBossView::ActBossView(ActivityBrilliantView& window, NodePtr panel, int act_id)
    : ActBaseView(window, std::move(panel), act_id), ui_(std::make_unique<Ui>()) {
  LoadView();
}

ActBossView::~ActBossView() = default;

// A `sign` of 5, binary 101, has bits 0 and 2 set: the total reward and tier 2 are taken, tier 1
// is not.
bool ActBossView::Taken(int type, int tier) {
  return ActQuery::BitN(ActEventQueries::GetBossKilldataByIndex(type)["sign"].AsInt64(), tier) == 1;
}

int64_t ActBossView::Kills(int type) { return ActEventQueries::GetBossKilldataByIndex(type)["kill_num"].AsInt64(); }

bool ActBossView::Reached(int type, const Value& grade) { return grade["killcount"].AsInt64() <= Kills(type); }

// Without the test for a kill, a type whose maxKillCount is 0 would count as reached with no kills
// at all.
bool ActBossView::TotalReached(int type) {
  const int64_t kills = Kills(type);
  return kills > 0 && ActEventQueries::GetBossGrades(type)["maxKillCount"].AsInt64() <= kills;
}

// Counts the tiers from 1 in list order, just as FlushBossReward numbers its rows. The two must
// agree, because the number selects the bit in `sign`.
bool ActBossView::TabDot(int type) {
  int tier = 0;
  for (const Value* grade : ActQuery::EntriesOf(ActEventQueries::GetBossGrades(type)["grades"])) {
    ++tier;
    if (Reached(type, *grade) && !Taken(type, tier)) return true;
  }
  return false;
}

// The key comes as text and is sent as a number. A type without a key gives 0, and so does text
// that does not start with a number.
int ActBossView::RowKey() const {
  const std::optional<std::string> key = ActEventQueries::GetBossModBossTipsByIndex(selected_);
  return key ? std::atoi(key->c_str()) : 0;
}

void ActBossView::InitView() {
  const NodePtr parent = FindNode("layout_act_36_draw");
  const Placeholder* spot = FindPh("ph_tabbr");
  // The tab bar counts from 0, the boss types from 1.
  const auto on_select = [this](int position) { SelectType(position + 1); };
  const TabbarOptions options{.path = ResPath::GetCommon("toggle_128"), .font_size = 25, .space_interval = 0};
  if (spot) {
    ui_->tabs.CreateWithNameList(*spot, ActEventQueries::GetBossNameTypeList(), on_select, options);
  } else if (parent) {
    ui_->tabs.CreateWithNameList(parent, {0, 0}, ActEventQueries::GetBossNameTypeList(), on_select, options);
  }
  const Placeholder* frame = FindPh("ph_task_list");
  const Placeholder* row = FindPh("ph_task_item");
  if (frame && row) {
    ui_->tiers.Create(*frame, {.row = row->record, .line_count = kTiersALine, .line_dis = row->h + 5, .zorder = 99},
                      [this] { return std::make_unique<BossItemRander>(*this); });
  }
  const Placeholder* specials = FindPh("ph_awards_list");
  const Placeholder* item = FindPh("ph_awards_item");
  if (specials && item) {
    ui_->specials.Create(*specials,
                         {.row = item->record, .direction = ScrollDir::Horizontal, .interval = 5, .zorder = 50});
  }
  // Comes after the lists are created, since FlushBossReward passes over a list that does not
  // exist yet.
  SelectType(1);
  if (const NodePtr label = FindNode("lbl_1")) label->setColor(COLOR3B::WHITE);
  // Tier 0 asks for the total reward, matching bit 0 of `sign`; the rows send tiers from 1.
  OnClick("btn_final", [this] { ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::BOSS, RowKey(), 0); });
}

void ActBossView::SelectType(int type) {
  selected_ = type;
  FlushBossReward();
}

void ActBossView::FlushBossReward() {
  const Value& row = ActEventQueries::GetBossGrades(selected_);
  if (ui_->tiers.IsCreated()) {
    std::vector<BossTierRow> tiers;
    int tier = 0;
    for (const Value* grade : ActQuery::EntriesOf(row["grades"])) tiers.push_back({.tier = ++tier, .grade = *grade});
    ui_->tiers.SetDataList(std::move(tiers));
    // Another type has another ladder, so the list starts at the top. RefreshView leaves this out
    // and does not move the player's place in the list.
    ui_->tiers.JumpToTop();
  }
  if (ui_->specials.IsCreated()) ui_->specials.SetDataList(ActAwards(row["special_awards"]));
  FlushTotal();
}

// The total block follows every record too, so that a claim shows its stamp at once.
void ActBossView::FlushTotal() {
  const bool taken = Taken(selected_, 0);
  SetShown("img_charge_reward_state", taken);
  SetShown("btn_final", !taken);
  const bool reached = TotalReached(selected_);
  SetText(
      "lbl_kill_num",
      Format(Text::KillTotal, Kills(selected_), ActEventQueries::GetBossGrades(selected_)["maxKillCount"].AsInt64()),
      reached ? COLOR3B::GREEN : COLOR3B::RED);
  if (const auto button = FindNode<XButton>("btn_final")) button->setEnabled(reached);
}

void ActBossView::RefreshView(const Value&) {
  if (ui_->tiers.IsCreated()) ui_->tiers.RefreshItems();
  FlushTotal();
  for (const Value* row : ActQuery::EntriesOf(ActQuery::ConfigOf(ActId())["bosscfg"])) {
    const int indx = (*row)["indx"].AsInt();
    // The mark is cleared first and then set again where due, so that a tab loses it once its last
    // reached tier is claimed.
    ui_->tabs.SetRemindByIndex(indx - 1, false);
    if (TabDot(indx)) ui_->tabs.SetRemindByIndex(indx - 1, true, Vec2{110, 35});
  }
}

}  // namespace tavo
