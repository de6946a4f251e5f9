/*
 * Shows the turntable's state and turns a tap on the pointer into a draw. WelfareTurnbelData
 * drives the page by two events: INFO_CHANGE refreshes texts, tasks and records, and GET_AWARD
 * spins the wheel. The hold in Ui ties a draw together: Draw begins it before sending the request,
 * Spin notes the result, and it ends on landing, on an answer without a prize, on closing or on
 * release. While it runs, further draws are refused and the stamp of the prize being landed on is
 * kept back.
 */
#include "game/welfare_turnbel/welfare_rotary_view.h"

#include <cmath>

#include "base/format.h"
#include "base/log.h"
#include "config/welfare_cfg.h"
#include "engine/widgets/x_rich_text.h"
#include "game/chongzhi/chongzhi_data.h"
#include "game/common/color.h"
#include "game/common/common_strings.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/item/item_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/welfare_turnbel/welfare_turnbel_ctrl.h"
#include "game/welfare_turnbel/welfare_turnbel_strings.h"
#include "game/widgets/countdown_label.h"
#include "game/widgets/draw_hold.h"
#include "game/widgets/record_list.h"
#include "game/widgets/slot_ring.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/widgets/base_render.h"
#include "gameui/widgets/grid_scroll.h"
#include "gameui/widgets/turn_wheel.h"
#include "gameui/xui.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

namespace T = Language::WelfareTurnbel;

constexpr double kRadius = 170;
constexpr int kSlots = 10;  // the wheel is drawn for ten prizes
// The stamp of a prize won: its middle at this fraction of the cell's height, at this scale.
constexpr float kStampHeight = 0.82f;
constexpr float kStampScale = 0.75f;

// OnFlush of the page picks the kind from the row's own threshold field, and the same number
// selects the state, the claim check, the request and the target view.
struct TaskRow {
  TurnbelTask row;
  int task = 0;  // 1 recharge, 2 boss kills, 3 activity; 0 for a row of no known kind
};

// One task's row: its requirement, its progress and a button that either claims the score or leads
// to where the task is done.
class TaskItemRender : public Render<TaskRow> {
  void CreateChildCallBack() override {
    OnClick("btn_1", [this] { Press(); });
  }

  void OnFlush(const TaskRow& task) override {
    const TurnbelTaskState state = WelfareTurnbelData::Instance().GetTaskData(task.task);
    const TurnbelTask& row = task.row;
    switch (task.task) {
      case 1: {
        // Shows money divided by the recharge rate: 600 at a rate of 10 gives 60. A rate of zero
        // or less shows 0 instead of dividing.
        const double rate = ChongzhiData::GetRechargeRate();
        SetText("lbl_1", Format(T::Text_2, rate > 0 ? static_cast<double>(row.money.value_or(0)) / rate : 0.0));
        break;
      }
      case 2: SetText("lbl_1", Format(T::Text_3, row.bosscount.value_or(0))); break;
      case 3: SetText("lbl_1", Format(T::Text_4, row.score.value_or(0))); break;
      // Kind 0 leaves the requirement blank and logs an error; GetTaskData returns an empty state
      // for it, so the rest of the row still fills.
      default: SetText("lbl_1", ""); ErrorLog(T::BadTask);
    }
    const char* color = row.maxpoint <= state.score ? COLORSTR::GREEN : COLORSTR::RED;
    SetRichText("rich_1", Format(T::Text_5, row.points, color, state.score, row.maxpoint), 20, COLOR3B::WHITE);
    // The row is open until its score reaches the ceiling. At 30 of 50 the text is red and the
    // button shows; at 50 of 50 the text is green and the stamp takes the button's place. A
    // claimable row is also below its ceiling, so its button is visible.
    const bool open = state.score < row.maxpoint;
    const bool claimable = Claimable(task.task);
    SetShown("btn_1", open);
    SetShown("stamp_1", !open);
    SetText("btn_1", claimable ? Language::Common::LingQu : Language::Common::GoTo);
    SetRedDot("btn_1", claimable);
  }

  static bool Claimable(int task) {
    const WelfareTurnbelData& data = WelfareTurnbelData::Instance();
    switch (task) {
      case 1: return data.IsCanLqRecharge();
      case 2: return data.IsCanLqBoss();
      case 3: return data.IsCanLqActive();
      default: return false;
    }
  }

  void Press() {
    // A row that holds no data yet ignores the tap.
    if (!GetData()) return;
    const int task = GetData()->task;
    if (Claimable(task)) {
      // Indexed by task, and the request numbers follow another order: recharge is task 1 but
      // request 3, boss kills are 2 in both, and activity is task 3 but request 4. Slot 0 is never
      // read, because Claimable refuses kind 0.
      constexpr int kRequests[] = {0, 3, 2, 4};
      return WelfareTurnbelCtrl::SendWelfareTurnbelReq(kRequests[task]);
    }
    constexpr const char* kWays[] = {"", "ZsVip#Recharge", "NewlyBossView", "Activity#Fabao"};
    // Keeps the index within kWays and lets a row of unknown kind do nothing.
    if (task < 1 || task > 3) return;
    ViewDef(kWays[task]).Open();
    ViewDef("Investment").Close();
  }

  NodePtr CreateSelectEffect() override { return nullptr; }
};

}  // namespace

struct WelfareRotaryView::Ui {
  TurnWheel wheel;
  SlotRing ring;
  // Entry i belongs to prize i + 1 and stays null until that prize is first seen as won.
  std::vector<NodePtr> stamps;
  NodeRef<> dot;
  RecordList records;
  GridScroll<TaskItemRender> tasks;
  CountdownLabel left_time;
  DrawHold hold;
};

WelfareRotaryView::WelfareRotaryView() : SubView(ViewDef("Investment#WelfareRotary")) {
  config_tab_ = {{"investment_ui_cfg", 5}};
  texture_path_list_ = {ResPath::GetInvestment.Atlas()};
}

WelfareRotaryView::~WelfareRotaryView() = default;

void WelfareRotaryView::LoadCallBack() {
  const auto pointer = Get("img_pointer");
  // The anchor is the point the pointer turns about and the one its position refers to, so the
  // ring below, centred on that position, surrounds the pivot and not the middle of the image.
  pointer->setAnchorPoint({0.5f, 0.365f});
  ui_->wheel.SetPointer(pointer);
  OnClick("img_pointer", [this] { Draw(); });
  const auto& table = Config(WelfareTable);
  // Awards beyond the tenth get no cell, and with an empty table the ring is not created.
  const int count = std::min<int>(static_cast<int>(table.awards.size()), kSlots);
  if (count > 0)
    ui_->ring.CreateOnCircle(pointer->getParent()->shared_from_this(), pointer->getPosition(), kRadius, count);
  for (int prize = 1; prize <= count; ++prize) {
    ActBaseCell& cell = ui_->ring.Cell(prize);
    cell.SetCellBgVis(false);
    cell.SetAward(table.awards[static_cast<size_t>(prize - 1)].award);
  }
  XUI::RichTextSetCenter(Get<XRichText>("rich_1"));
  XUI::RichTextSetCenter(Get<XRichText>("rich_2"));
  ui_->records.Create(Ph("ph_record_list"), {.font_size = 18, .follow_end = true});
  // Field 0 is the player's name and field 1 the item id, the order in which OnFlush fills them.
  // The player's own records are marked in grey, others in yellow.
  ui_->records.SetFormatter([](const RecordRow& record) {
    const int item_id = static_cast<int>(record.Int(1));
    const std::string& name = ItemData::GetItemName(item_id);
    const std::string color = ItemData::GetItemColorStr(item_id);
    const std::string mark = RecordList::IsOwnName(record.Field(0)) ? "CCCCCC" : "FFFF00";
    // The prize is a link that opens its tip.
    return Format(T::RecordRow, mark, mark, RichTextUtil::Plain(record.Field(0)), mark, T::Got, color,
                  RichTextUtil::Plain(name), item_id);
  });
  ui_->tasks.Create(Ph("ph_task_list"), {.row = Ph("ph_task_item").record});
  ui_->left_time.Create(Get<XRichText>("rich_left_time"),
                        {.pattern = std::string(T::LeftTime) + "{color;1eff00;%s}", .ended = T::DeathLine});
  // The end of the hold is when the stamp kept back during the spin can appear.
  ui_->hold.SetReleaseCallBack([this] { FlushStamps(); });
  // SetData dispatches INFO_CHANGE before GET_AWARD, so OnInfo runs while the hold has no result
  // yet and has to look at LastAward to tell whether a spin follows.
  AddEvent(WelfareTurnbelData::Instance(), WelfareTurnbelData::INFO_CHANGE, [this] { OnInfo(); });
  AddEvent(WelfareTurnbelData::Instance(), WelfareTurnbelData::GET_AWARD, [this](int prize) { Spin(prize); });
}

void WelfareRotaryView::ShowIndexCallBack(int) {
  FlushStamps();
  ui_->left_time.StartDayEnd();
  Flush();
}

void WelfareRotaryView::CloseCallBack() {
  ui_->left_time.Stop();
  // Closing during a spin drops the animation and ends the hold, so the next visit can draw again
  // and shows the prize as won.
  ui_->wheel.Stop();
  ui_->hold.End();
}

void WelfareRotaryView::ReleaseCallBack() { ui_->hold.End(); }

// A draw answered without a prize starts no spin: the page takes draws again at once.
void WelfareRotaryView::OnInfo() {
  const WelfareTurnbelData& data = WelfareTurnbelData::Instance();
  // HasResult matters once Spin has started: a later state without an award then leaves the hold
  // alone until the wheel lands.
  if (ui_->hold.IsDrawing() && !ui_->hold.HasResult() && !data.LastAward()) ui_->hold.End();
  // A closed page skips the refresh, since ShowIndexCallBack does it on the next visit.
  if (IsOpen()) Flush();
}

// Runs when the page shows and when the hold is released, not on each INFO_CHANGE.
void WelfareRotaryView::FlushStamps() {
  const WelfareTurnbelData& data = WelfareTurnbelData::Instance();
  ui_->stamps.resize(static_cast<size_t>(ui_->ring.Count()));
  for (int prize = 1; prize <= ui_->ring.Count(); ++prize) {
    NodePtr& stamp = ui_->stamps[static_cast<size_t>(prize - 1)];
    const auto cell = ui_->ring.Cell(prize).GetView();
    // A prize still under the pointer's spin keeps its old face until the wheel stops.
    const bool won = data.IsWon(prize) && !(ui_->hold.IsDrawing() && data.LastAward() == prize);
    if (won && !stamp) {
      // Across the cell's top, a size smaller, so that the prize taken still shows under it, and its count.
      const Size size = cell->getContentSize();
      // For a cell 80 wide and 100 high the stamp's middle is at (40, 82).
      stamp = cell->addChild(
          XUI::CreateImageView({size.width / 2, size.height * kStampHeight}, ResPath::GetCommon("stamp_14")), 30);
      stamp->setScale(kStampScale);
    }
    // A stamp is hidden and kept for reuse when its prize is no longer won.
    if (stamp) stamp->setVisible(won);
  }
}

void WelfareRotaryView::OnFlush(const FlushParams&) {
  const WelfareTurnbelData& data = WelfareTurnbelData::Instance();
  // The dot is created at the first flush only; later ones just switch its visibility.
  if (!ui_->dot) {
    // On the pointer's corner, so that it turns with the arrow and stays beside it wherever the spin ends.
    const auto pointer = Get("img_pointer");
    const Size size = pointer->getContentSize();
    ui_->dot = pointer->addChild(
        XUI::CreateImageView({size.width - 6, size.height - 6}, ResPath::GetMainui("remind_flag")), 50);
  }
  ui_->dot->setVisible(data.IsCanDraw());
  std::vector<RecordRow> records;
  for (const TurnbelRecord& record : data.GetRecords()) {
    records.push_back({.fields = {record.name, std::to_string(record.item_id)}});
  }
  ui_->records.SetRecords(std::move(records));
  // Empty before the first state arrives and after the last draw, which blanks the text.
  const auto need = data.NextDrawNeed();
  SetRichText("rich_1", need ? Format(T::Text_1, *need) : std::string(), 20);
  std::string digits = Format("{image;%s}", ResPath::GetInvestment("welfare_rotary_3"));
  // Each digit becomes its own picture after the leading one: a score of 120 adds the images for
  // 1, 2 and 0.
  for (const char digit : std::to_string(data.GetScore())) {
    digits += Format("{image;%s}", ResPath::GetInvestment("welfare_rotary_num_" + std::string(1, digit)));
  }
  SetRichText("rich_2", digits);
  const auto& table = Config(WelfareTable);
  std::vector<TaskRow> tasks;
  // Tests whether the threshold is present, not its value, so a money of 0 still makes a recharge
  // row; a row without the field gets kind 0.
  if (table.MoneyPoint) tasks.push_back({*table.MoneyPoint, table.MoneyPoint->money ? 1 : 0});
  if (table.BossPoint) tasks.push_back({*table.BossPoint, table.BossPoint->bosscount ? 2 : 0});
  if (table.ActPoint) tasks.push_back({*table.ActPoint, table.ActPoint->score ? 3 : 0});
  ui_->tasks.SetDataList(std::move(tasks));
}

void WelfareRotaryView::Draw() {
  const WelfareTurnbelData& data = WelfareTurnbelData::Instance();
  // No index means that the state has not arrived or all draws are made. This comes first, so a
  // finished wheel gives this tip even while the last spin runs.
  if (!data.GetCurDrawIndex()) return SysMsgCtrl::FloatingLabel(T::Tip_2);
  if (ui_->hold.IsDrawing()) return SysMsgCtrl::FloatingLabel(T::Tip_1);
  const auto need = data.NextDrawNeed();
  if (!need) return Log(T::BadPoints);
  if (*need > data.GetScore()) return SysMsgCtrl::FloatingLabel(T::Tip_3);
  // Begun before the request goes out, because Spin ignores an award that arrives while no draw is
  // running.
  ui_->hold.Begin();
  WelfareTurnbelCtrl::SendWelfareTurnbelReq(1);
}

// Lands the pointer on prize p: nine turns and the way to (p − 1) × 36 degrees.
void WelfareRotaryView::Spin(int prize) {
  // An award that finds the page closed, or no draw running, starts no animation; the win still
  // shows from the flags at the next FlushStamps.
  if (!IsOpen() || !IsLoaded() || !ui_->hold.IsDrawing()) return;
  ui_->hold.OnResult();
  // Prize 1 rests at 0 degrees, prize 4 at 108 and prize 10 at 324.
  const double rest = (prize - 1) * 360.0 / kSlots;
  ui_->wheel.Land(rest, [this] { ui_->hold.End(); });
}

}  // namespace tavo
