/*
 * Lists the gears of the growth competitions with their progress and claim buttons, on a page with
 * a tab bar and on a page of one competition. Both pages fetch rows from ActEventQueries in
 * FlushView and give them to their list, whose renders build the texts and the button's state with
 * the JingJi helpers. A claim only sends a request; the row is not altered here, so a claimed gear
 * looks different once a later refresh brings new rows. On the tabbed page current_act_ decides
 * what is listed and index_ which tab is put back after a refused tap, so a change of one has to
 * carry the other along.
 */
#include "game/activity_brilliant/event/jing_ji_views.h"

#include <algorithm>

#include "base/format.h"
#include "base/log.h"
#include "base/saturate.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_rich_text.h"
#include "game/activity_brilliant/act_query_kit.h"
#include "game/activity_brilliant/activity_brilliant_ctrl.h"
#include "game/activity_brilliant/activity_brilliant_data.h"
#include "game/activity_brilliant/activity_brilliant_strings.h"
#include "game/activity_brilliant/charge/activity_charge_queries.h"
#include "game/activity_brilliant/event/event_pages_strings.h"
#include "game/common/color.h"
#include "game/common/common_strings.h"
#include "game/common/res_path.h"
#include "game/deify/deify_data.h"
#include "game/item/item_data.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

namespace Text = Language::ActivityBrilliant;

// Hands out a reference into the constant table, which stays valid for the whole run. A
// competition that the table does not list gets the default patterns, which join the two values
// without a unit.
const Text::JingJiUnitPair& UnitsOf(int act_id) {
  const auto found = std::ranges::find(Text::JingJiUnit, act_id,
                                       [](const Text::JingJiUnitPair& units) { return ActNum(units.act_id); });
  return found == Text::JingJiUnit.end() ? Text::kDefaultJingJiUnit : *found;
}

const char* ColorOf(const CompetitionRow& row) { return row.Reached() ? COLORSTR::GREEN : COLORSTR::RED; }

void SendClaim(const std::optional<CompetitionRow>& row) {
  // The row is absent while the render holds no data; a tap then sends nothing.
  if (row) ActivityBrilliantCtrl::ActivityReq(4, row->act_id, row->index);
}

// The first award of the first rank that suits the role; none when none does.
std::optional<ItemDataWrapper> FirstPrize(int act_id) {
  const Value& first = ActQuery::At(ActQuery::ConfigOf(act_id)["rank_awards"], 1);
  for (const Award& award : ActAwards(first["awards"])) {
    if (auto item = ItemData::InitItemDataByCfg(award)) return item;
  }
  return std::nullopt;
}

}  // namespace

namespace JingJi {

// The larger unit has to be tested first, or 100000000 would come out in ten-thousands. Integer
// division drops the rest: 129999 becomes 12 with the ten-thousands unit, and 9999 stays as it is.
// Two different numbers can therefore read the same, so whether a gear is reached is to be taken
// from Reached(), not from these texts.
std::string ShortNumber(int64_t value) {
  if (value >= 100000000) return std::to_string(value / 100000000) + Language::Common::Yi;
  if (value >= 10000) return std::to_string(value / 10000) + Language::Common::Wan;
  return std::to_string(value);
}

// The second value is turned into text first, because the first pattern takes that text as its
// leading argument. A DJJJ row with r1 = 80 and r2 = 2 gives "2转" and then "2转80级"; with r2 = 0 it
// gives "80级". A value of 0 or less leaves its part out, so a row with neither gives an empty
// string.
std::string RequirementText(int act_id, const Value& row, const char* second_unit) {
  const auto [r1, r2] = ActEventQueries::GetJingJiGearValue(act_id, row);
  const Text::JingJiUnitPair& units = UnitsOf(act_id);
  std::string text;
  if (r2 > 0) text = second_unit ? std::to_string(r2) + second_unit : Format(units.second, std::to_string(r2));
  if (r1 > 0) {
    // For SHJJ the value is the number of an office and is shown by its name; an unknown number
    // leaves the name empty and the rest of the pattern in place.
    const std::string b =
        act_id == ActNum(ACT_ID::SHJJ) ? DeifyData::GetOfficeName(static_cast<int>(r1)).value_or("") : ShortNumber(r1);
    text = Format(units.first, text, b);
  }
  return text;
}

// A second requirement wins over the first: a gear with r1 = 80 and r2 = 2 compares condition_2
// with 2, and condition_1 is not shown. Only a gear without r2 falls back to the first pair.
std::pair<std::string, std::string> Progress(const CompetitionRow& row) {
  const auto [r1, r2] = ActEventQueries::GetJingJiGearValue(row.act_id, row.cfg);
  if (r2 > 0) return {ShortNumber(row.condition_2), ShortNumber(r2)};
  return {ShortNumber(row.condition_1), ShortNumber(r1)};
}

// The gear's count and the server's tally may each be anything an int holds.
int ClaimsLeft(const CompetitionRow& row) {
  // Widening to 64 bits before subtracting keeps the difference from overflowing: a count of
  // 2147483647 and a tally of -1 make 2147483648, which the cast then holds at 2147483647. The
  // result can be negative, so callers test for more than 0.
  return SatCast<int>(int64_t{row.cfg["count"].AsInt()} - row.receive_count);
}

}  // namespace JingJi

// --- A gear of the collection

void TaskItemRender::CreateChildCallBack() {
  if (const Placeholder* spot = FindPh("ph_reward_list")) {
    awards_.Create(*spot, {.interval = 2});
    awards_.GetList().SetMargin(2);
  }
  // The row is read at the tap, not when the handler is set, so a render that has since been given
  // another row claims that one.
  OnClick("btn_receive", [this] { SendClaim(GetData()); });
}

void TaskItemRender::OnFlush(const CompetitionRow& row) {
  awards_.SetAwards(ActAwards(row.cfg["awards"]));
  const char* color = ColorOf(row);
  SetRichText("rich_task_name",
              Format(Text::JingJiReach, COLORSTR::GREEN, JingJi::RequirementText(row.act_id, row.cfg)), 22,
              Str2C3b("f9ec7d"));
  const auto [own, need] = JingJi::Progress(row);
  SetRichText("rich_task_pro", Format(Text::JingJiProgress, color, own, need), 22, COLOR3B::WHITE);
  // The button needs a record that marks the gear with 0, and the stamp below needs a 1. A row
  // without a sign shows neither.
  const bool open = row.has_sign && row.sign == 0;
  SetShown("btn_receive", open);
  if (open) {
    SetText("btn_receive", row.Reached() ? Language::Common::LingQu : Language::ActivityBrilliant::WeiDaCheng);
    Get<XButton>("btn_receive")->setEnabled(JingJi::ClaimsLeft(row) > 0 && row.Reached());
    SetRedDot("btn_receive", row.Reached());
  }
  SetShown("img_charge_reward_state", row.has_sign && row.sign == 1);
}

// --- The collection page

namespace {
// Out of 255, the value that a tab with gears gets.
constexpr int kClosedTabOpacity = 110;
}  // namespace

JingJiCollView::JingJiCollView(ActivityBrilliantView& window, NodePtr panel, int act_id)
    : ActBaseView(window, std::move(panel), act_id) {
  LoadView();
  // Lists the first competition until a tab is chosen; index_ stays 0 meanwhile. FlushView does
  // nothing while current_act_ is 0, which is its value during LoadView.
  current_act_ = ActNum(ActivityBrilliantData::JINGJI_COLL.front().act_id);
}

JingJiCollView::~JingJiCollView() = default;

void JingJiCollView::InitView() {
  if (const Placeholder* spot = FindPh("tabbar_list")) {
    auto scroll = XUI::CreateScrollView(spot->Position(), spot->Extent(), ScrollDir::Horizontal);
    spot->Add(scroll, 10);
    AddName("tabbar_scroll", scroll);
    // The bar counts its tabs from 0 and this page from 1, hence the + 1 here and the - 1 wherever
    // a tab number goes back to the bar.
    tabs_.CreateWithNameList(scroll, {0, 0}, ActEventQueries::GetJingJiCollNameList(),
                             [this](int position) { SelectTabbarCallback(position + 1); },
                             {.path = ResPath::GetCommon("toggle_128"), .font_size = 20, .space_interval = 0});
  }
  const Placeholder* list = FindPh("ph_task_list");
  const Placeholder* item = FindPh("ph_task_item");
  if (list && item) gears_.Create(*list, {.row = item->record, .zorder = 50});
}

// Walks the collection once to dim the tabs, set their reminders and find the first competition
// with gears. If the first two have none and the third has some, index_ becomes 3 and the bar is
// asked for tab 2. If none has gears, index_ stays 0 and current_act_ keeps its value.
void JingJiCollView::ShowIndexView() {
  index_ = 0;
  const auto& coll = ActivityBrilliantData::JINGJI_COLL;
  for (int i = 1; i <= std::ssize(coll); ++i) {
    const std::vector<CompetitionRow> rows = ActEventQueries::GetJingJiGearList(ActNum(coll[i - 1].act_id), false);
    // Grey alone hardly shows on the dark tab: a competition without gears is dimmed too.
    if (std::shared_ptr<XButton> tab = tabs_.GetToggle(i - 1)) {
      tab->setGrey(rows.empty());
      tab->setOpacity(rows.empty() ? kClosedTabOpacity : 255);
    }
    if (index_ == 0 && !rows.empty()) index_ = i;
    // A gear of a record without `sign` is not claimed either.
    const bool due =
        std::ranges::any_of(rows, [](const CompetitionRow& row) { return row.sign != 1 && row.Reached(); });
    tabs_.SetRemindByIndex(i - 1, due, Vec2{110, 35});
  }
  // Moving the bar leaves current_act_ to SelectTabbarCallback. When the wanted tab is selected
  // already there is no move to rely on, so the second branch sets the competition itself.
  if (index_ > 0 && index_ != tabs_.GetCurSelectIndex() + 1) {
    tabs_.SelectIndex(index_ - 1);
  } else if (index_ > 0) {
    current_act_ = ActNum(coll[index_ - 1].act_id);
  }
  FlushView();
}

void JingJiCollView::SelectTabbarCallback(int i) {
  const auto& coll = ActivityBrilliantData::JINGJI_COLL;
  // A number outside the collection stands for CBJJ, so the array is not read past its ends.
  const int act = i >= 1 && i <= std::ssize(coll) ? ActNum(coll[i - 1].act_id) : ActNum(ACT_ID::CBJJ);
  // A competition without gears cannot be opened. With tab 2 shown, a tap on an empty tab 5 puts
  // the bar back to its index 1 and leaves the competition and the list untouched; with index_ at
  // 0 there is no tab to go back to.
  if (ActEventQueries::GetJingJiGearList(act, false).empty()) {
    if (index_ > 0) tabs_.ChangeToIndex(index_ - 1);
    return;
  }
  current_act_ = act;
  index_ = i;
  FlushView();
}

void JingJiCollView::RefreshView(const Value& params) {
  // Just the presence of one of these keys counts, not its value; other refreshes leave the list
  // and its scroll position alone.
  if (params.Has("flush_view") || params.Has("act_id")) FlushView();
}

void JingJiCollView::FlushView() {
  if (!GetView() || current_act_ == 0 || !gears_.IsCreated()) return;
  std::vector<CompetitionRow> rows = ActEventQueries::GetJingJiGearList(current_act_, true);
  // Read before the rows are moved into the list, since the vector's content cannot be relied on
  // afterwards.
  const bool empty = rows.empty();
  gears_.SetDataList(std::move(rows));
  if (!empty) gears_.JumpToTop();
  SetShown("not_open", empty);
}

// --- A gear of the single page

// The dot stands at (158, 60) on a button that large; on a smaller one, at its top right corner, where the default
// dot stands, so that the row's edge never clips it.
Vec2 GearAwardRender::GearDotPlace(Size button) {
  // Each axis is limited on its own. A button of 200 by 80 keeps (158, 60), one of 100 by 50 gets
  // (98, 40), and the fixed place holds in full from 160 by 70 upwards.
  return {std::min(158.0f, button.width - 2), std::min(60.0f, button.height - 10)};
}

void GearAwardRender::CreateChildCallBack() {
  if (const Placeholder* spot = FindPh("ph_award_list")) {
    // The placeholder is read-only here, so the shift and the extra width go into a copy.
    Placeholder wider = *spot;
    wider.x -= 5;
    wider.w += 10;
    awards_.Create(wider, {.interval = 5});
  }
  OnClick("btn_get", [this] { SendClaim(GetData()); });
}

void GearAwardRender::OnFlush(const CompetitionRow& row) {
  awards_.SetAwards(ActAwards(row.cfg["awards"]));
  SetShown("img_stamp", row.has_sign && row.sign == 1);
  const char* color = ColorOf(row);
  const auto [own, need] = JingJi::Progress(row);
  SetRichText("rich_conditions",
              Format(Text::Text32, color, JingJi::RequirementText(row.act_id, row.cfg), color, own, need), 24,
              Str2C3b("f9ec7d"));
  const bool open = row.has_sign && row.sign == 0;
  SetShown("btn_get", open);
  // Everything below concerns the button alone, which is hidden for a claimed gear or one without
  // a record.
  if (!open) return;
  const int left = JingJi::ClaimsLeft(row);
  // The stock is tested before the progress, so a gear with a count of 10 and 10 claims granted
  // reads as used up even for a role that has reached it.
  SetText("btn_get", left <= 0       ? Text::YiLingWan
                     : row.Reached() ? Language::Common::LingQu
                                     : Language::ActivityBrilliant::WeiDaCheng);
  const bool claimable = left > 0 && row.Reached();
  Get<XButton>("btn_get")->setEnabled(claimable);
  if (NodePtr button = FindNode("btn_get")) {
    // The place depends on the button's present size, so it is worked out at each flush, before
    // the dot is switched on or off.
    XUI::AddRemingTip(button, {.position = GearDotPlace(button->getContentSize())});
    XUI::UpdateReimd(button, claimable);
  }
}

// --- The single page

JingJiView::JingJiView(ActivityBrilliantView& window, NodePtr panel, int act_id)
    : ActBaseView(window, std::move(panel), act_id) {
  LoadView();
}

JingJiView::~JingJiView() = default;

void JingJiView::InitView() {
  const Placeholder* list = FindPh("ph_gear_list");
  const Placeholder* item = FindPh("ph_gear_item");
  if (list && item) gears_.Create(*list, {.row = item->record, .line_dis = item->h + 2, .zorder = 99});
  if (const Placeholder* spot = FindPh("ph_award_cell")) {
    prize_.PlaceAt(*spot, 20);
    const std::vector<Award> awards = ActAwards(ActQuery::At(ActQuery::ConfigOf(ActId())["rank_awards"], 1)["awards"]);
    std::optional<ItemDataWrapper> first;
    // front() of an empty vector is undefined, so without awards the item stays unset and the name
    // is asked for item 0.
    if (!awards.empty()) first = ItemData::InitItemDataByCfg(awards.front());
    prize_.SetData(first);
    SetRichText("rich_item_name", ItemData::GetItemNameRich(first ? first->item_id : 0), 20, COLOR3B::WHITE);
  }
  for (const char* name : {"rich_role_name", "rich_item_name"}) {
    if (auto rich = FindNode<XRichText>(name)) XUI::RichTextSetCenter(rich);
  }
  if (auto rich = FindNode<XRichText>("rich_my_ranking")) XUI::RichTextSetLeft(rich);
}

void JingJiView::RefreshView(const Value& params) {
  if (params.Has("flush_view") || params.Has("act_id")) FlushView();
}

void JingJiView::FlushView() {
  if (!GetView()) return;
  const int act = ActId();
  if (gears_.IsCreated()) {
    gears_.SetDataList(ActEventQueries::GetJingJiGearList(act, true));
    gears_.JumpToTop();
  }
  const Value& data = ActivityBrilliantData::GetActData(act);
  const int64_t mine = data["mine_rank"].AsInt64();
  // A rank of 0 or less means that the role is not ranked, and the text takes the number's place
  // in the same pattern.
  SetRichText("rich_my_ranking",
              mine > 0 ? Format(Text::JingJiMyRank, COLORSTR::GREEN, std::to_string(mine))
                       : Format(Text::JingJiMyRank, COLORSTR::GREEN, Text::NotRanked),
              20, Str2C3b("cc9e45"));
  const Value& ranking = ActEventQueries::GetJingJiRankingList(act);
  // Rows count from 1, so this is the first place. If there is no such row, a fixed text stands
  // where the name would. The name goes into a rich text field, which reads braces as markup,
  // hence the pass through Plain.
  const Value& top = ActQuery::At(ranking, 1);
  SetRichText("rich_role_name",
              top.IsTable() ? RichTextUtil::Plain(top[1].AsString()) : std::string(Language::Common::XuWenYiDai), 20,
              COLOR3B::WHITE);
  const std::optional<ItemDataWrapper> prize = FirstPrize(act);
  SetRichText("rich_item_name", ItemData::GetItemNameRich(prize ? prize->item_id : 0), 20, COLOR3B::WHITE);
  const Value& first = ActQuery::At(ActQuery::ConfigOf(act)["rank_awards"], 1);
  // For DJJJ the second value is followed by this common unit instead of going through the table's
  // pattern; null keeps the pattern for the other competitions.
  const char* second = act == ActNum(ACT_ID::DJJJ) ? Language::Common::Zhuan : nullptr;
  SetText("lbl_2", Format(Text::JingJiRankCondition, JingJi::RequirementText(act, first, second)));
}

}  // namespace tavo
