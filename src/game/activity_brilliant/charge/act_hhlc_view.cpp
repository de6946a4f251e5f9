/*
 * Shows one charge group at a time as a sorted list of day grades, with group_ as the state shared
 * by tabs, list and claim requests. Choosing a tab sets group_ and rebuilds the list through Rows,
 * which joins the configured grades with the player's record. RefreshView does the same for new
 * data and also renews each tab's reminder through GroupRemind. Groups and grades count from 1,
 * while the tab bar counts from 0.
 */
#include "game/activity_brilliant/charge/act_hhlc_view.h"

#include <algorithm>

#include "base/format.h"
#include "game/activity_brilliant/act_query_kit.h"
#include "game/activity_brilliant/activity_brilliant_ctrl.h"
#include "game/activity_brilliant/activity_brilliant_data.h"
#include "game/activity_brilliant/charge/activity_charge_queries.h"
#include "game/activity_brilliant/charge/charge_page_kit.h"
#include "game/activity_brilliant/charge/charge_pages_strings.h"
#include "game/common/common_strings.h"
#include "game/widgets/cell_list.h"
#include "gameui/widgets/grid_scroll.h"
#include "gameui/widgets/tabbar.h"

namespace tavo {
namespace {

using namespace ActQuery;

constexpr int kFlags = 32;
constexpr int kFallbackAct = 96;
const CommonDataManager::DigitImages kMoneyDigits{.prefix = "num_34_", .trail = "yuan"};

// The flag of grade j: entry 33 - j of the record's array, most significant bit first; null when missing.
const Value& FlagOf(const Value& record, int j) {
  // The function returns a reference, so the null result needs an object that outlives the call.
  static const Value none;
  // Grade 1 reads entry 32 and grade 32 reads entry 1; the range check keeps other grades from
  // indexing outside the 32 flags.
  return j >= 1 && j <= kFlags ? At(record["sign"], kFlags + 1 - j) : none;
}

// The row data does not hold the group, so the render asks for it through group_ at the moment of
// the claim.
class RowRender : public Render<MultiDayRow> {
 public:
  explicit RowRender(std::function<int()> group) : group_(std::move(group)) {}

 private:
  void CreateChildCallBack() override {
    if (const Placeholder* spot = FindPh("ph_award_list")) awards_.Create(*spot, {.interval = 5});
    OnClick("btn_1", [this] { OnPress(); });
  }

  void OnFlush(const MultiDayRow& row) override {
    // The %.14g format drops trailing zeros, so 6.0 is drawn as "6" while 0.5 keeps its fraction.
    SetRichText(
        "rich_1",
        Format("{color;%s;%s}", COLORSTR::GREEN, Format(Language::ActivityBrilliant::MultiDayTitle, row.adddays)) +
            ChargePageKit::NumberMarks(Format("%.14g", row.paycount), kMoneyDigits),
        22, COLOR3B::GREEN);
    const bool claimed = row.sign == 1;
    if (claimed) {
      SetText("lbl_2", "");
    } else {
      // The days shown are capped at the goal: 5 charged days for a 3-day grade read as 3 of 3 in
      // green, 2 days as 2 of 3 in red.
      SetText("lbl_2",
              Format(Language::ActivityBrilliant::Text43, row.Reached() ? row.adddays : row.day_num, row.adddays),
              row.Reached() ? COLOR3B::GREEN : COLOR3B::RED);
      SetText("btn_1", row.Reached() ? Language::Common::LingQuJiangLi : Language::Common::Recharge);
    }
    SetShown("btn_1", !claimed);
    SetShown("img_stamp", claimed);
    awards_.SetAwards(row.awards);
  }

  NodePtr CreateSelectEffect() override { return nullptr; }

  // An unreached grade leads to recharging and sends nothing. A claim names act, group and grade;
  // an act_id of 0 is replaced by the fallback act and an index of 0 by 1.
  void OnPress() {
    const auto& row = GetData();
    if (!row) return;
    if (!row->Reached()) return ChargePageKit::OpenRecharge();
    ActivityBrilliantCtrl::ActivityReq(4, row->act_id != 0 ? row->act_id : kFallbackAct, group_(),
                                       row->index != 0 ? row->index : 1);
  }

  std::function<int()> group_;
  AwardList awards_;
};

}  // namespace

struct ActHHLCView::Ui {
  Tabbar tabs;
  GridScroll<RowRender> list;
};

ActHHLCView::ActHHLCView(ActivityBrilliantView& window, NodePtr panel, int act_id)
    : ActBaseView(window, std::move(panel), act_id), ui_(std::make_unique<Ui>()) {
  // Called here because ui_ exists by now and virtual calls reach this class's overrides, which
  // they would not do from the base constructor.
  LoadView();
}

ActHHLCView::~ActHHLCView() = default;

// A group without a configuration table gives an empty list. The daily amount and the charged days
// belong to the group, so each row carries the same ones; only the grade's days, awards and flag
// differ.
std::vector<MultiDayRow> ActHHLCView::Rows(int act_id, int group) {
  std::vector<MultiDayRow> rows;
  const Value& cfg = At(ConfigOf(act_id), group);
  if (!cfg.IsTable()) return rows;
  const Value& record = At(ActivityBrilliantData::GetActData(act_id)["hhlc_data"], group);
  const double paycount = ChargePageKit::ToMoney(cfg["paycount"].AsDouble());
  int j = 0;
  for (const Value* grade : EntriesOf(cfg["grade"])) {
    ++j;
    rows.push_back({.index = j,
                    .adddays = (*grade)["adddays"].AsInt(),
                    .awards = ActAwards((*grade)["awards"]),
                    .paycount = paycount,
                    .day_num = record["day_num"].AsInt(),
                    .sign = FlagOf(record, j).AsInt(),
                    .act_id = act_id});
  }
  // With signs 1, 0, 0 for grades 1 to 3 the order becomes 2, 3, 1. The index stays with the row,
  // so a claim still names the right grade after sorting.
  std::ranges::stable_sort(rows, [](const MultiDayRow& a, const MultiDayRow& b) {
    return std::tie(a.sign, a.index) < std::tie(b.sign, b.index);
  });
  return rows;
}

bool ActHHLCView::GroupRemind(int act_id, int group) {
  const Value& record = At(ActivityBrilliantData::GetActData(act_id)["hhlc_data"], group);
  int j = 0;
  for (const Value* grade : EntriesOf(At(ConfigOf(act_id), group)["grade"])) {
    // The counter must advance for each grade, claimed or not, or the flags would no longer match.
    // With 3 days charged, goals of 1, 3 and 5 and flags 1, 0, 0, the second grade triggers the
    // reminder.
    const Value& flag = FlagOf(record, ++j);
    if (!flag.IsNull() && flag.AsInt() == 0 && record["day_num"].AsInt64() >= (*grade)["adddays"].AsInt64()) {
      return true;
    }
  }
  return false;
}

void ActHHLCView::InitView() {
  if (!GetView()) return;
  group_ = 1;
  std::vector<std::string> names;
  for (const Value* group : EntriesOf(ConfigOf(ActId()))) names.push_back((*group)["name"].AsString());
  if (const Placeholder* spot = FindPh("ph_tabbar")) {
    // The tab bar reports positions from 0, hence the added 1.
    ui_->tabs.CreateWithNameList(*spot, names, [this](int position) { OnSelectGroup(position + 1); },
                                 {.path = ResPath::GetCommon("toggle_124"), .font_size = 22, .space_interval = 5});
  }
  const Placeholder* row = FindPh("ph_item");
  if (const Placeholder* spot = FindPh("ph_list"); spot && row) {
    // The row reads group_ through the view when pressed, so it follows later tab changes without
    // being built again.
    ui_->list.Create(*spot, {.row = row->record, .line_dis = row->h + 5, .zorder = 99},
                     [this] { return std::make_unique<RowRender>([this] { return group_; }); });
  }
}

void ActHHLCView::OnSelectGroup(int group) {
  group_ = group;
  FlushList();
}

// The list exists only if InitView found both placeholders, so each refresh has to check. Going
// back to the top keeps a scroll position from one group from carrying over to another.
void ActHHLCView::FlushList() {
  if (!ui_->list.IsCreated()) return;
  ui_->list.SetDataList(Rows(ActId(), group_));
  ui_->list.JumpToTop();
}

// A refresh without act_id or flush_view in its parameters is not meant for this page's content
// and is ignored.
void ActHHLCView::RefreshView(const Value& params) {
  if (!params.Has("act_id") && !params.Has("flush_view")) return;
  // The tab is changed only when it differs from group_; FlushList is called in either case, so
  // new data reaches the list even when the tab already fits.
  if (ui_->tabs.GetCurSelectIndex() != group_ - 1) ui_->tabs.ChangeToIndex(group_ - 1);
  FlushList();
  for (int i = 1; i <= ui_->tabs.GetCount(); ++i) ui_->tabs.SetRemindByIndex(i - 1, GroupRemind(ActId(), i));
  SetText("lbl_1",
          Format(Language::ActivityBrilliant::Text44, ChargePageKit::WholeMoney(ChargePageKit::TodayChargeGold())));
}

}  // namespace tavo
