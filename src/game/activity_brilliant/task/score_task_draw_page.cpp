/*
 * Turns the act's task progress into sorted rows and draws a ring of prize cells for the current
 * stage. InitView creates the list, the cells and the bar; RefreshView then reads the stage
 * number, draws made and score from the act's data and matches them with the configured stage. The
 * static functions do the geometry, percentage and row building without touching widgets. A row's
 * button closes the window and takes the player to the task, while the wheel's button sends a draw
 * request whose outcome shows at a later refresh.
 */
#include "game/activity_brilliant/task/score_task_draw_page.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "base/format.h"
#include "base/log.h"
#include "base/time_util.h"
#include "engine/widgets/x_rich_text.h"
#include "game/activity_brilliant/act_id.h"
#include "game/activity_brilliant/act_query_kit.h"
#include "game/activity_brilliant/activity_brilliant_ctrl.h"
#include "game/activity_brilliant/activity_brilliant_data.h"
#include "game/activity_brilliant/charge/activity_charge_queries.h"
#include "game/activity_brilliant/task/task_pages_strings.h"
#include "game/chongzhi/chongzhi_data.h"
#include "game/common/color.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/guaji/guaji_ctrl.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/time/time_ctrl.h"
#include "gameui/widgets/grid_scroll.h"
#include "gameui/widgets/progress_bar.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

namespace Text = Language::ActivityBrilliant::TaskPages;

const Value& Config() { return ActQuery::ConfigOf(ActNum(ACT_ID::ACT_49)); }
const Value& Data() { return ActivityBrilliantData::GetActData(ActNum(ACT_ID::ACT_49)); }

// Falls back to item 1 when the configuration names no token; the task rows and the price line
// share this, so they show the same item.
int TokenItem() { return Config()["item"].IsNull() ? 1 : Config()["item"].AsInt(); }

// A task row: the token, the three lines and the button to where the task is done.
class TaskItemRender : public Render<ScoreTaskRow> {
  void CreateChildCallBack() override {
    if (const Placeholder* spot = FindPh("ph_cell")) {
      cell_.PlaceAt(*spot);
      cell_.SetIsShowTips(false);
    }
    if (const auto button = FindNode("btn_1")) {
      button->setScale(0.8f);
      // The shift is relative to the present position, so it belongs in this creation step; in
      // OnFlush it would add up with each refresh.
      button->setPosition(button->getPosition() + Vec2{12, -4});
    }
    OnClick("btn_1", [this] { OnBtn(); });
  }
  void OnFlush(const ScoreTaskRow& row) override {
    cell_.SetData(ItemDataWrapper{.item_id = TokenItem(), .num = 1, .is_bind = 1});
    SetRichText("rich_name", Act_49_View::TaskText(row, ChongzhiData::GetRechargeRate()), 18, Str2C3b("f8c030"));
  }
  NodePtr CreateSelectEffect() override { return nullptr; }
  void OnBtn() {
    const auto& row = GetData();
    // A row that has not been given data yet ignores the click.
    if (!row) return;
    const Act_57_View::TaskGo go = Act_57_View::TaskGoOf(row->type);
    // Checked before the window closes, so a type with neither a flight nor a view leaves the
    // window open and just logs.
    if (!go.fly && go.view.empty()) return Log("[Act_49_View] task type {} leads nowhere", row->type);
    ActivityBrilliantCtrl::CloseView(ActNum(ACT_ID::ACT_49));
    // A flight target wins over a view when a type has both.
    if (go.fly) return GuajiCtrl::FlyByIndex(*go.fly);
    ViewDef(go.view).Open();
  }

  ActBaseCell cell_;
};

}  // namespace

struct Act_49_View::Ui {
  GridScroll2<TaskItemRender> tasks;
  std::array<ActBaseCell, kSlots> cells;
  ProgressBar bar;
};

Act_49_View::Act_49_View(ActivityBrilliantView& window, NodePtr panel, int act_id)
    : ActBaseView(window, std::move(panel), act_id), ui_(std::make_unique<Ui>()) {
  LoadView();
}

Act_49_View::~Act_49_View() = default;

// The angle steps by 45 degrees a cell. For i = 1 it is -157.5, so sin is about -0.38 and cos
// about -0.92: the cell lands some 60 left of the centre and 146 above it. For i = 2 it is -202.5,
// which mirrors that to the right.
Vec2 Act_49_View::CellPosition(Vec2 centre, int i) {
  const double a = 45.0 * (-2.5 - i) * std::numbers::pi / 180;
  return {static_cast<float>(centre.x + kRadius * std::sin(a)), static_cast<float>(centre.y - kRadius * std::cos(a))};
}

// Lends the score wheel's formatter this page's two progress templates, so a change to the shared
// formatter shows on this page too.
std::string Act_49_View::TaskText(const ScoreTaskRow& row, double recharge_rate) {
  static constexpr Act_57_View::TaskLines kLines{Text::TaskProgress, Text::TaskScore};
  return Act_57_View::TaskText(row, recharge_rate, kLines);
}

bool Act_49_View::Finished(int sign, int stages) { return sign >= stages; }

// The finished test comes first, so the draw count no longer matters then. Otherwise the result is
// rounded down and capped: 3 of 8 is 37.5 and gives 37, 199 of 200 gives 99, and 9 of 8 gives 100.
// Rounding down keeps the bar from looking full before the last draw.
double Act_49_View::StagePercent(int sign, int stages, int64_t made, int64_t draws) {
  if (Finished(sign, stages)) return 100;
  if (!ActQuery::Divides(static_cast<double>(draws))) return 0;
  return std::min(std::floor(static_cast<double>(made) / static_cast<double>(draws) * 100), 100.0);
}

// Accepts progress both as a list, where the position gives the type, and as keyed members, where
// the key does. For example, a list of null and [5, 20] yields one row of type 2 with progress 5
// and gained 20, and a member "7" adds a row of type 7.
std::vector<ScoreTaskRow> Act_49_View::TaskRows() {
  std::vector<ScoreTaskRow> rows;
  const Value& list = Data()["rank_list"];
  const auto add = [&rows](int type, const Value& pair) {
    // The task's configuration is looked up by the type as a text key first, and by position if
    // that finds nothing.
    rows.push_back({.type = type,
                    .progress = ActQuery::At(pair, 1).AsInt64(),
                    .gained = ActQuery::At(pair, 2).AsInt64(),
                    .cfg = Config()["tasks"][std::to_string(type)].IsNull() ? ActQuery::At(Config()["tasks"], type)
                                                                            : Config()["tasks"][std::to_string(type)]});
  };
  for (size_t i = 0; i < list.Items().size(); ++i) {
    // Null entries are gaps in the list; skipping them must not shift the types of those after
    // them, hence i + 1 and not a running count.
    if (!list.Items()[i].IsNull()) add(static_cast<int>(i + 1), list.Items()[i]);
  }
  for (const auto& member : list.Members()) add(std::atoi(member.key.c_str()), member.value);
  // Being stable, the sort keeps list entries ahead of keyed members should a type occur in both.
  std::ranges::stable_sort(rows, {}, &ScoreTaskRow::type);
  return rows;
}

void Act_49_View::InitView() {
  CreateTaskList();
  CreateCellList();
  CreateProg();
  for (const char* name : {"rich_1", "rich_2"}) {
    if (const auto rich = FindNode<XRichText>(name)) XUI::RichTextSetCenter(rich);
  }
  OnClick(
      "layout_1", [this] { OnBtn(); }, true);
}

void Act_49_View::CreateTaskList() {
  const Placeholder* frame = FindPh("ph_list");
  const Placeholder* row = FindPh("ph_item");
  // The extra 1 leaves a thin gap between rows.
  if (frame && row) ui_->tasks.Create(*frame, {.row = row->record, .line_dis = row->h + 1, .zorder = 99});
}

void Act_49_View::CreateCellList() {
  const NodePtr wheel = FindNode("layout_49");
  const Placeholder* centre = FindPh("ph_1");
  for (int i = 1; i <= kSlots; ++i) {
    ActBaseCell& cell = ui_->cells[static_cast<size_t>(i - 1)];
    cell.SetCellBg(ResPath::GetActivityBrilliant("act_49_4"));
    // The cells keep their background even when the layout lacks the wheel or its centre; they are
    // just not placed.
    if (!wheel || !centre) continue;
    const Vec2 at = CellPosition(centre->Position(), i);
    cell.PlaceAt({.x = at.x, .y = at.y, .parent = wheel}, 99);
  }
}

// The bar's tail effect shows only while it runs.
void Act_49_View::CreateProg() {
  if (const auto bar = FindNode<XLoadingBar>("prog9_1")) {
    ui_->bar.SetView(bar);
    ui_->bar.SetEffectOffsetX(-20);
    ui_->bar.SetTailEffect(991, {.hide_when_idle = true});
    // Holds the bar at 0 until the first RefreshView supplies a percentage.
    ui_->bar.SetPercent(0, false);
  }
}

void Act_49_View::RefreshView(const Value&) {
  if (ui_->tasks.IsCreated()) {
    const bool was_empty = ui_->tasks.GetDataList().empty();
    ui_->tasks.SetDataList(TaskRows());
    // Jumps only on the first fill, so that later refreshes do not send a player who has scrolled
    // down back to the top.
    if (was_empty) ui_->tasks.JumpToTop();
  }
  const Value& stages = Config()["draw_awards"];
  const int stage_count = static_cast<int>(ActQuery::EntriesOf(stages).size());
  const int sign = Data()["sign"].AsInt();
  const Value& stage = ActQuery::At(stages, sign);
  for (int i = 1; i <= kSlots; ++i) {
    const std::vector<Award> awards = ActAwards(ActQuery::At(stage["awardlist"], i)["awards"]);
    std::optional<ItemDataWrapper> item;
    // A slot shows the first of its awards; with none, the empty optional is passed on to the
    // cell.
    if (!awards.empty()) item = ItemData::InitItemDataByCfg(awards.front());
    ui_->cells[static_cast<size_t>(i - 1)].SetData(item);
  }
  // A stage without a draw count is taken as one draw, which also gives the division in
  // StagePercent a usable divisor.
  const int64_t draws = stage["draw_max_tms"].IsNull() ? 1 : stage["draw_max_tms"].AsInt64();
  const int64_t made = Data()["sign_2"].AsInt64();
  ui_->bar.SetPercent(StagePercent(sign, stage_count, made, draws));
  SetRichText("rich_2", Finished(sign, stage_count) ? std::string(Text::StageDone) : Format(Text::Count, made, draws),
              20, COLOR3B::WHITE);
  const int64_t score = ActivityBrilliantData::GetMineNumByActId(ActNum(ACT_ID::ACT_49));
  const int64_t price = stage["draw_score"].AsInt64();
  const bool can = CanDraw(score, price);
  SetRichText("rich_1",
              Format(Text::ScorePrice, Text::Text45, ItemData::GetItemIconPath(TokenItem()),
                     can ? COLORSTR::GREEN : COLORSTR::RED, score, price),
              20, COLOR3B::WHITE);
  // Uses the same result as the score's colour above, so a red score and a grey button go
  // together.
  XUI::SetLayoutImgsGrey(FindNode("layout_1"), !can, true);
}

// Changes nothing on the page itself: score, draws and prizes move when RefreshView next reads the
// act's data.
void Act_49_View::OnBtn() { ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::ACT_49); }

bool Act_49_View::UpdateSpareTime(int64_t end_time) {
  // Both times are on the server's clock, so a wrong clock on the player's device does not alter
  // the time shown.
  SetText("lbl_activity_spare_time",
          TimeUtil::FormatSecond2Str(static_cast<double>(end_time) - TimeCtrl::GetServerTime()));
  return true;
}

}  // namespace tavo
