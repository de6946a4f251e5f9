/*
 * Runs a wheel page whose prizes can each be won once and whose tasks earn the score that a draw
 * costs. InitView builds the pointer, cells and task list; RefreshView then takes each update,
 * lands the pointer when it carries a draw result, and rebuilds the rows, the cost and the draw
 * count. A click checks the score and starts the spin, and the answer comes back through
 * RefreshView. Won stamps change after the landing, not when the result arrives.
 */
#include "game/activity_brilliant/draw/score_wheel_page.h"

#include "base/format.h"
#include "base/log.h"
#include "base/saturate.h"
#include "base/time_util.h"
#include "engine/widgets/x_rich_text.h"
#include "game/activity_brilliant/act_id.h"
#include "game/activity_brilliant/act_query_kit.h"
#include "game/activity_brilliant/activity_brilliant_ctrl.h"
#include "game/activity_brilliant/activity_brilliant_data.h"
#include "game/activity_brilliant/draw/activity_draw_queries.h"
#include "game/activity_brilliant/draw/pointer_wheel_kit.h"
#include "game/activity_brilliant/draw/wheel_pages_strings.h"
#include "game/chongzhi/chongzhi_data.h"
#include "game/common/game_math.h"
#include "game/common/view_def.h"
#include "game/guaji/guaji_ctrl.h"
#include "game/item/base_cell.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/time/time_ctrl.h"
#include "gameui/widgets/list_view.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

namespace Text = Language::ActivityBrilliant::Wheels;

// Highest task type with a text. TaskTexts has an empty entry at 0 and one for each type from 1 to
// 16, so an index up to this value stays inside the table.
constexpr int kTaskTypes = 16;

std::string Money(int64_t amount) { return GameMath::GetStringShowMoneynum(amount); }

// A task row: the shown item, the three lines and the button to where the task is done.
class TaskItemRender : public Render<ScoreTaskRow> {
  void CreateChildCallBack() override {
    const Placeholder* spot = FindPh("ph_cell");
    cell_ = std::make_unique<ActBaseCell>();
    const NodePtr view = cell_->GetView();
    view->setAnchorPoint(0.5f, 0.5f);
    view->setPosition(spot ? spot->Position() : Vec2{});
    view->setTouchEnabled(false);
    GetView()->addChild(view, 99);
    // Moved at creation, not in OnFlush: the offset adds to the current position and would grow
    // with each flush.
    if (const auto button = FindNode<XButton>("btn_up")) {
      button->setScale(0.8f);
      button->setPosition(button->getPosition() + Vec2{10, -2});
    }
    OnClick("btn_up", [this] { OnBtn(); });
  }
  void OnFlush(const ScoreTaskRow& row) override {
    cell_->SetItem(row.cfg.Has("show_id") ? row.cfg["show_id"].AsInt() : 1);
    SetRichText("lbl_desc", Act_57_View::TaskText(row, ChongzhiData::GetRechargeRate()), 18, Str2C3b("f8c030"));
  }
  NodePtr CreateSelectEffect() override { return nullptr; }
  void OnBtn() {
    const auto& data = GetData();
    if (!data) return;
    const Act_57_View::TaskGo go = Act_57_View::TaskGoOf(data->type);
    // Checked before the window closes, so a type without a destination leaves the page open and
    // only writes a log line.
    if (!go.fly && go.view.empty()) return Log("[Act_57_View] task type {} leads nowhere", data->type);
    ActivityBrilliantCtrl::CloseView(ActNum(ACT_ID::XYC));
    if (go.fly) return GuajiCtrl::FlyByIndex(*go.fly);
    ViewDef(go.view).Open();
  }

  std::unique_ptr<ActBaseCell> cell_;
};

}  // namespace

struct Act_57_View::Ui {
  ListView<TaskItemRender> tasks;
};

Act_57_View::Act_57_View(ActivityBrilliantView& window, NodePtr panel, int act_id)
    : ActTurnbleBaseView(window, std::move(panel), act_id),
      kit_(std::make_unique<PointerWheelKit>()),
      ui_(std::make_unique<Ui>()) {
  SetDrawControl("btn_54_draw");
  LoadView();
}

// Defined here because deleting kit_ and ui_ needs the complete PointerWheelKit and Ui, which the
// header only declares.
Act_57_View::~Act_57_View() = default;

int Act_57_View::TaskRows() const { return static_cast<int>(ui_->tasks.GetDataList().size()); }

// Fills fly or view, never both. A type outside 1 to 16 leaves both empty, which OnBtn reads as no
// destination.
Act_57_View::TaskGo Act_57_View::TaskGoOf(int type) {
  switch (type) {
    case 1: return {{}, "ZsVip#Recharge"};
    case 2: return {{}, "Shop"};
    case 3: return {{}, "Activity#Fabao"};
    case 4:
    case 5: return {{}, "NewlyBossView"};
    case 6:
    case 9: return {48, {}};
    case 7: return {{}, "Experiment#DigOre"};
    case 8: return {{}, "Explore#Xunbao"};
    case 10: return {{}, "Welfare#DailyRignIn"};
    case 11: return {20, {}};
    case 12:
    case 13: return {{}, "ZsVip#Privilege"};
    case 14:
    case 15:
    case 16: return {{}, "ZsVip#Invest"};
    default: return {};
  }
}

// A charge task counts money units on both sides of its progress: "50/100", not "50/10000".
const Act_57_View::TaskLines Act_57_View::kTaskLines{Text::TaskProgress, Text::TaskScore};

std::string Act_57_View::TaskText(const ScoreTaskRow& row, double recharge_rate, const TaskLines& lines) {
  const Value& cfg = row.cfg;
  const int64_t tarval = cfg["tarval"].AsInt64();
  const int64_t score = cfg["score"].AsInt64();
  const int type = row.type;
  std::string first;
  int64_t progress = row.progress;
  int64_t target = tarval;
  if (type == 1) {
    // With a recharge rate of 100, a progress of 5000 and a target of 10000 become 50 and 100. A
    // rate of 0 or less gives 0 instead of a division by zero.
    const auto money = [recharge_rate](int64_t gold) {
      return recharge_rate > 0 ? SatCast<int64_t>(static_cast<double>(gold) / recharge_rate) : 0;
    };
    progress = money(row.progress);
    target = money(tarval);
    first = Format(Text::TaskTexts[1], target, score);
  } else if (type == 5) {
    first = Format(Text::TaskTexts[5], ActQuery::At(cfg["condition"], 1).AsInt64(), tarval, score);
  } else if (type >= 11 && type <= 13) {
    // These patterns have a single placeholder, for the score. Types 5 and 11 to 13 must be tested
    // before the general range below, which would match them too and pass the wrong arguments.
    first = Format(Text::TaskTexts[static_cast<size_t>(type)], score);
  } else if (type >= 2 && type <= kTaskTypes) {
    first = Format(Text::TaskTexts[static_cast<size_t>(type)], Money(tarval), Money(score));
  }
  const int64_t most = cfg["maxscore"].AsInt64();
  // At the cap the count turns red: with a maxscore of 30, 29 is green and 30 is red.
  return first + Format(lines.progress, progress, target) +
         Format(lines.score, row.gained >= most ? COLORSTR::RED : COLORSTR::GREEN, row.gained, most);
}

std::string Act_57_View::CostText(int64_t score, int64_t cost) {
  return Format(Text::ScoreCost, cost, cost < score ? COLORSTR::GREEN : COLORSTR::RED, score, cost);
}

// Centred on one line; a line wider than its field breaks before the counts, so that it stays clear of the task
// column.
void Act_57_View::ShowCost(int64_t score, int64_t cost) {
  std::string text = CostText(score, cost);
  // The first pass measures the text on one line. If it is too wide, the space before the counts
  // becomes a line break and the second pass draws it again.
  for (int pass = 0; pass < 2; ++pass) {
    SetRichText("rich_paymoney", text, 20, COLOR3B::ORANGE);
    const auto rich = FindNode<XRichText>("rich_paymoney");
    if (!rich) return;
    XUI::RichTextSetCenter(rich);
    rich->refreshView();
    const std::size_t counts = text.find(" {color");
    if (rich->getInnerContainerSize().width <= rich->getContentSize().width || counts == std::string::npos) return;
    text.replace(counts, 1, "\n");
  }
}

void Act_57_View::InitView() {
  if (auto rich = FindNode<XRichText>("rich_paymoney")) XUI::RichTextSetCenter(rich);
  OnClick("btn_54_draw", [this] { OnClickTurntableHandler(); });
  kit_->SetPointer(FindNode("layout_dzp_point"));
  // Create goes before Fill and FulshAwardImg: until it has run, Count is 0 and there is no cell
  // to fill or stamp.
  kit_->Create(*this, FindNode("layout_act_57"), "ph_cell_54_", kSlots, true);
  kit_->Fill(ActQuery::ConfigOf(ActId())["draw_awards"], "awards");
  FulshAwardImg();
  const Placeholder* row = FindPh("ph_item");
  if (const Placeholder* spot = FindPh("ph_list")) {
    ui_->tasks.Create(*spot, {.row = row ? row->record : nullptr, .interval = 1, .zorder = 99});
  }
  SetShown("layout_check_ignro_act", false);
  SetShown("layout_check_auto_draw", false);
}

void Act_57_View::FulshAwardImg() {
  if (!ActQuery::ConfigOf(ActNum(ACT_ID::XYC)).Has("draw_awards")) return;
  for (int slot = 1; slot <= kit_->Count(); ++slot) {
    kit_->SetStamp(slot, ActDrawQueries::GetSignByIndexXYC(slot) == 1);
  }
}

bool Act_57_View::UpdateSpareTime(int64_t end_time) {
  SetText("layout_act_57/lbl_activity_spare_time",
          TimeUtil::FormatSecond2Str(static_cast<double>(end_time) - TimeCtrl::GetServerTime()));
  return true;
}

void Act_57_View::RefreshView(const Value& params) {
  if (!GetActCfg()) return;
  const Value& config = ActQuery::ConfigOf(ActId());
  // Prizes that came after the page was built.
  kit_->Fill(config["draw_awards"], "awards");
  if (params["act_id"].AsInt() == ActId() && !GetIsIgnoreAction()) {
    if (const std::optional<int> slot = DrawResultSlot(params, kSlots)) {
      // Slot 3 rests at 45 × 2 + 4.5 = 94.5 degrees. From a pointer at 30 the turn is 720 − 30 +
      // 94.5 = 784.5, which ends two full turns past 94.5. The stamps change in the callback, so
      // the prize is not given away while the pointer still moves.
      kit_->LandOn(SlotAngle(*slot), [this] {
        EndDraw();
        FulshAwardImg();
      });
    }
  }
  std::vector<ScoreTaskRow> rows;
  const std::vector<const Value*> progress = ActQuery::EntriesOf(GetActData()["rank_list"]);
  for (size_t i = 0; i < progress.size(); ++i) {
    // The position in rank_list is the task type, counted from 1; each entry holds the progress
    // first and the score gained second.
    const int type = static_cast<int>(i) + 1;
    Value cfg = ActQuery::At(config["tasks"], type);
    if (config.Has("show_id")) cfg.Set("show_id", config["show_id"]);
    rows.push_back({.type = type,
                    .progress = ActQuery::At(*progress[i], 1).AsInt64(),
                    .gained = ActQuery::At(*progress[i], 2).AsInt64(),
                    .cfg = std::move(cfg)});
  }
  // Read before SetDataList replaces the rows. Only the fill of an empty list jumps to the top, so
  // later updates do not throw the player back.
  const bool was_empty = ui_->tasks.GetDataList().empty();
  ui_->tasks.SetDataList(std::move(rows));
  if (was_empty) ui_->tasks.JumpToTop(true);

  const auto [score, cost] = ActDrawQueries::Get57Score(ActId());
  ShowCost(score, cost);
  SetText("layout_act_57/lbl_54_draw_num", std::to_string(ActDrawQueries::Get57RewCount(ActId())));
}

void Act_57_View::OnClickTurntableHandler() {
  const auto [score, cost] = ActDrawQueries::Get57Score(ActId());
  if (score < cost) return SysMsgCtrl::FloatingTopRightText(Text::ScoreShort);
  // When the draw goes out without animation no landing callback will come, so it is ended here.
  if (TryDrawIgnoreAction()) return EndDraw();
  SpinAndDraw(kit_->Wheel(), {{1, 2}}, {{2, 5}});
}

void Act_57_View::StopDrawAnimation() { kit_->Wheel().Stop(); }

}  // namespace tavo
