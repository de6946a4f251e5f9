/*
 * Runs two wheel pages on one base class that owns the cells, the pointer, the list and the flow
 * of a draw, while each subclass supplies its gate, header, prizes and won bits through virtual
 * hooks. A click passes the gate and either draws without animation or spins. The answer arrives
 * in RefreshView, which turns the pointer to the prize and then ends the draw, reloads the list
 * and greys the won cells. Other updates that arrive during a draw leave the won marks alone.
 */
#include "game/activity_brilliant/draw/turnble_gift_pages.h"

#include "base/format.h"
#include "base/log.h"
#include "base/time_util.h"
#include "base/timer_quest.h"
#include "engine/widgets/x_rich_text.h"
#include "game/activity_brilliant/act_id.h"
#include "game/activity_brilliant/act_query_kit.h"
#include "game/activity_brilliant/activity_brilliant_ctrl.h"
#include "game/activity_brilliant/activity_brilliant_data.h"
#include "game/activity_brilliant/charge/activity_charge_queries.h"
#include "game/activity_brilliant/draw/activity_draw_queries.h"
#include "game/activity_brilliant/draw/wheel_pages_strings.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/common/view_manager.h"
#include "game/guaji/guaji_ctrl.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "game/shending/shending_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/time/time_ctrl.h"
#include "game/widgets/record_list.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/view/desc_tip.h"
#include "gameui/widgets/list_view.h"
#include "gameui/widgets/turn_wheel.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

namespace Text = Language::ActivityBrilliant;
namespace Words = Language::ActivityBrilliant::Wheels;
constexpr float kIconShift = 5;

// A daily task of the task-score wheel: its name, the score it gives, its count and the link to where it is done.
class ActivityZPHLRender : public Render<WheelTaskRow> {
  void CreateChildCallBack() override {
    if (const NodePtr operation = FindNode("layout_operation1")) {
      auto link = RichTextUtil::CreateLinkText(Words::Go, 18, COLOR3B::GREEN);
      link->setAnchorPoint(0, 0);
      operation->addChild(link, 20);
      if (const auto clickable = std::dynamic_pointer_cast<Widget>(operation)) {
        XUI::AddClickEventListener(
            clickable, [this] { OnGo(); }, true);
      }
    }
    // Once, so that later flushes never move the icon further.
    if (const NodePtr icon = FindNode("img_item_icon")) {
      icon->setScale(0.4f);
      icon->setPosition(icon->getPosition() - Vec2{kIconShift, 0});
    }
  }
  void OnFlush(const WheelTaskRow& row) override {
    // The table has an empty entry at 0 and names for tasks 1 to 19; any other number, such as 0
    // or 20, gets a blank name.
    const size_t names = std::size(Words::ZPHLTaskNames);
    SetText("lbl_task_name",
            row.task > 0 && static_cast<size_t>(row.task) < names ? Words::ZPHLTaskNames[row.task] : "");
    SetText("lbl_rew_num", std::to_string(row.score));
    const bool done = row.can_receive == 1;
    SetRichText("rich_task_time",
                Format(Words::TaskTimes, done ? COLORSTR::GREEN : COLORSTR::RED, row.time, row.max_tms), 20,
                COLOR3B::GREEN);
    if (auto rich = FindNode<XRichText>("rich_task_time")) XUI::RichTextSetCenter(rich);
    SetShown("layout_operation1", !done);
    SetShown("lbl_operation2", done);
    if (row.item_icon > 0) SetImage("img_item_icon", ResPath::GetItem(row.item_icon));
  }
  NodePtr CreateSelectEffect() override { return nullptr; }
  void OnGo() {
    const auto& row = GetData();
    if (!row) return;
    const TurnbleGiftPage::TaskGo go = TurnbleGiftPage::TaskGoOf(row->task);
    if (go.fly) {
      // go is a local value, so the teleport needs nothing of this row after its view has been
      // closed.
      ViewManager::Instance().CloseAllView();
      return GuajiCtrl::FlyByIndex(*go.fly);
    }
    if (go.view.empty()) return Log("[TurnbleGiftPage] task {} leads nowhere", row->task);
    ViewDef(go.view).Open();
  }
};

}  // namespace

// Shared by the base and both subclasses. InitView creates either tasks or records, depending on
// the activity, and the other one stays empty.
struct TurnbleGiftPageBase::Ui {
  std::vector<std::unique_ptr<ActBaseCell>> cells;
  TurnWheel wheel;
  ListView<ActivityZPHLRender> tasks;
  RecordList records;
  Handle spare_timer;
};

// spec is copied because the subclasses pass a temporary. LoadView is left to their constructors:
// while this one runs, Gate, PrizeList and the other hooks are still pure virtual.
TurnbleGiftPageBase::TurnbleGiftPageBase(ActivityBrilliantView& window, NodePtr panel, int act_id,
                                         const TurnbleGiftPageSpec& spec)
    : ActTurnbleBaseView(window, std::move(panel), act_id), ui_(std::make_unique<Ui>()), spec_(spec) {
  SetDrawControl(spec_.draw_button);
}

TurnbleGiftPageBase::~TurnbleGiftPageBase() = default;

// With 8 slots the step is 45, so slot 1 rests at 22.5 − 18 = 4.5 and slot 2 at 49.5 degrees; with
// 12 the step is 30 and slot 1 rests at −3. No slots gives a step of 0 rather than a division by
// zero.
double TurnbleGiftPageBase::SlotAngle(int slot, int slots) {
  const double step = slots > 0 ? 360.0 / slots : 0;
  return step / 2 + step * (slot - 1) - 18;
}

TurnWheel& TurnbleGiftPageBase::Wheel() { return ui_->wheel; }

BaseCell* TurnbleGiftPageBase::CellAt(int slot) {
  return slot >= 1 && slot <= static_cast<int>(ui_->cells.size()) ? ui_->cells[static_cast<size_t>(slot - 1)].get()
                                                                  : nullptr;
}

// One of the two lists is in use, so the larger size is its row count.
int TurnbleGiftPageBase::ListRows() const {
  return static_cast<int>(std::max(ui_->tasks.GetDataList().size(), ui_->records.GetRecords().size()));
}

void TurnbleGiftPageBase::InitView() {
  SetShown("layout_check_auto_draw", false);
  OnClick(spec_.draw_button, [this] { OnClickTurntableHandler(); });
  const NodePtr pointer = FindNode("layout_dzp_point");
  OnTipClick(spec_.tip_button, [this] {
    if (const ActivityBrilliantCfg* cfg = GetActCfg()) DescTip::Instance().SetContent(cfg->Description());
  });
  AddEvent(RoleData::Instance(), RoleData::ATTR_CHANGE(OBJ_ATTR::ACTOR_GOLD),
           [this] { ActivityBrilliantCtrl::ActivityReq(3, ActId()); });
  InitExtras();
  const NodePtr root = GetView();
  for (int i = 1; i <= spec_.slots && root; ++i) {
    const Placeholder* spot = FindPh(spec_.cell_prefix + std::to_string(i));
    // A slot without a placeholder still gets a cell, at the origin, so that position i − 1 in the
    // vector stays slot i.
    auto cell = std::make_unique<ActBaseCell>();
    cell->SetCellBgVis(false);
    cell->SetIndex(i);
    const NodePtr view = cell->GetView();
    view->setScale(spec_.cell_scale);
    view->setAnchorPoint(0, 0);
    view->setPosition(spot ? spot->Position() : Vec2{});
    root->addChild(view, 5);
    ui_->cells.push_back(std::move(cell));
  }
  FillCells();
  FlushRewardCell();
  if (const Placeholder* spot = FindPh(spec_.list)) {
    const Placeholder* row = FindPh(spec_.row);
    // ReloadList of each subclass fills the list created here, so this choice has to match the
    // subclass that owns the act id.
    if (ActNum(ACT_ID::ZPHL) == ActId()) {
      ui_->tasks.Create(*spot,
                        {.row = row ? row->record : nullptr, .interval = 8, .jump = JumpDirection::Top, .zorder = 100});
    } else {
      ui_->records.Create(*spot, {.font_size = 18, .interval = 8});
      ui_->records.SetFormatter([](const RecordRow& record) {
        return ExploreTurnblePage::RecordText(record.Field(0), static_cast<int>(record.Int(1)),
                                              static_cast<int>(record.Int(2)));
      });
    }
  }
  ui_->spare_timer = GlobalTimerQuest().AddRunQuest([this] { UpdateSpareFFTime(); }, 1);
  // Shows the time at once rather than after the timer's first run.
  UpdateSpareFFTime();
  // The pointer turns about 11/30 of its height, where it stood.
  if (pointer) {
    // Size and anchor are read before the anchor changes. Moving the anchor alone would shift the
    // image, so the position moves by the same share of the size: for a height of 300 and an old
    // anchor of 0.5, y changes by (11/30 − 0.5) × 300 = −40.
    const Size size = pointer->getContentSize();
    const Vec2 anchor = pointer->getAnchorPoint();
    constexpr Vec2 kPivot{0.5f, 11.0f / 30.0f};
    pointer->setAnchorPoint(kPivot);
    pointer->setPosition(pointer->getPosition() +
                         Vec2{(kPivot.x - anchor.x) * size.width, (kPivot.y - anchor.y) * size.height});
    ui_->wheel.SetPointer(pointer);
  }
}

// Prizes that a configuration brings after the page was built fill the cells then.
void TurnbleGiftPageBase::FillCells() {
  const Value& list = PrizeList();
  for (size_t i = 0; i < ui_->cells.size(); ++i) {
    // Filled cells keep their item. A slot without an entry stays empty and is tried again at the
    // next update.
    if (ui_->cells[i]->GetData()) continue;
    const Value& entry = ActQuery::At(list, static_cast<int>(i) + 1);
    if (entry.IsObject()) ui_->cells[i]->SetData(WheelSlotItem(entry["awards"]));
  }
}

void TurnbleGiftPageBase::FlushRewardCell() {
  const int won = WonBits();
  for (size_t i = 0; i < ui_->cells.size(); ++i) {
    // Bit i stands for slot i + 1: with bits 0 and 2 set, slots 1 and 3 are grey and ticked. The
    // marks are set both ways, so a bit that has been cleared frees its cell again.
    const bool taken = ActQuery::BitN(won, static_cast<int>(i)) == 1;
    ui_->cells[i]->MakeGray(taken);
    ui_->cells[i]->SetIsChoiceVisible(taken);
  }
}

void TurnbleGiftPageBase::UpdateSpareFFTime() {
  const ActivityBrilliantCfg* cfg = GetActCfg();
  if (!cfg) return;
  SetText(std::string(spec_.root) + "/lbl_activity_spare_time",
          TimeUtil::FormatSecond2Str(static_cast<double>(cfg->end_time) - TimeCtrl::GetServerTime()));
}

void TurnbleGiftPageBase::RefreshView(const Value& params) {
  RefreshHeader();
  if (!GetActCfg()) return;
  FillCells();
  // Only an update for this activity that carries a result or a refusal counts as the answer to a
  // draw; other updates just refresh the page.
  const bool answer = params["act_id"].AsInt() == ActId() && (params.Has("result") || IsRefusal(params));
  if (answer && !GetIsIgnoreAction()) {
    if (const std::optional<int> slot = DrawResultSlot(params, spec_.slots)) {
      ui_->wheel.Stop();
      // The marks wait for the end of the turn, so the won cell does not turn grey before the
      // pointer gets there.
      ui_->wheel.TurnTo(SlotAngle(*slot, spec_.slots), 1, 2, [this] {
        EndDraw();
        ReloadList();
        FlushRewardCell();
      });
    }
    return;
  }
  // With the animation skipped no turn ends the draw, so it ends here, before the IsDrawing test,
  // and the list and marks follow at once.
  if (answer) EndDraw();
  if (!IsDrawing()) {
    ReloadList();
    FlushRewardCell();
  }
}

void TurnbleGiftPageBase::OnClickTurntableHandler() {
  if (const std::optional<std::string> why = Gate()) return SysMsgCtrl::FloatingTopRightText(*why);
  UpdateAutoDrawTimer(6, AutoDrawAllowed());
  if (TryDrawIgnoreAction()) return EndDraw();
  OnClickTSMBHandler();
}

void TurnbleGiftPageBase::OnClickTSMBHandler() { SpinAndDraw(ui_->wheel, {{1, 2}}, {{2, 5}}); }

void TurnbleGiftPageBase::StopDrawAnimation() { ui_->wheel.Stop(); }

// --- The task-score wheel

TurnbleGiftPage::TurnbleGiftPage(ActivityBrilliantView& window, NodePtr panel, int act_id)
    : TurnbleGiftPageBase(window, std::move(panel), act_id,
                          {.slots = 8,
                           .root = "layout_act_zphl",
                           .draw_button = "btn_86_draw",
                           .tip_button = "btn_86_tip",
                           .cell_prefix = "ph_cell_86_",
                           .cell_scale = 0.8f,
                           .list = "ph_task_86_list",
                           .row = "ph_item_86"}) {
  LoadView();
}

// Uses the numbering of ZPHLTaskNames, 1 to 19. Either fly or view is set, never both; another
// number leaves both empty and OnGo only logs it.
TurnbleGiftPage::TaskGo TurnbleGiftPage::TaskGoOf(int index) {
  switch (index) {
    case 1: return {{}, "Welfare#DailyRignIn"};
    case 2:
    case 3:
    case 4:
    case 5: return {48, {}};
    case 6: return {{}, "ZsVip#Recharge"};
    case 7: return {{}, "Activity#Activity"};
    case 8:
    case 14: return {{}, "NewlyBossView#Wild"};
    case 9: return {3, {}};
    case 10: return {{}, "Experiment#Trial"};
    case 11: return {20, {}};
    case 12: return {{}, "NewlyBossView#Wild#Specially"};
    case 13: return {{}, "NewlyBossView#Wild#CircleBoss"};
    case 15: return {{}, "NewlyBossView#Drop"};
    case 16: return {{}, "MainBagView#Recycle"};
    case 17: return {{}, "Chiyou"};
    case 18:
    case 19: return {{}, "Experiment#DigOre"};
    default: return {};
  }
}

// Every prize won: no cost exists, and the page does not draw.
std::optional<std::string> TurnbleGiftPage::Gate() const {
  const std::optional<int64_t> cost = ActDrawQueries::GetIndexCostScore();
  if (!cost || ActDrawQueries::GetZPHLScore() < *cost) return std::string(Text::ZPHLTip);
  return std::nullopt;
}

bool TurnbleGiftPage::AutoDrawAllowed() const {
  const std::optional<int64_t> cost = ActDrawQueries::GetIndexCostScore();
  // Stricter than Gate: at a cost of 20, a score of 20 allows a draw by hand, but automatic
  // drawing needs 21.
  return cost && *cost < ActDrawQueries::GetZPHLScore();
}

void TurnbleGiftPage::InitExtras() {
  // A change in the daily tasks can alter the score and the rows; RefreshHeader updates both and
  // leaves cells and marks alone.
  AddEvent(ShenDingData::Instance(), ShenDingData::TASK_DATA_CHANGE, [this] { RefreshHeader(); });
  // The icon itself comes with the header, also from a configuration that arrives after set-up.
  if (const NodePtr icon = FindNode("img_item_icon")) {
    // Applied here and not in RefreshHeader, which runs on every update and would shift the icon
    // further each time.
    icon->setScale(0.4f);
    icon->setPosition(icon->getPosition() - Vec2{kIconShift, 0});
  }
}

void TurnbleGiftPage::RefreshHeader() {
  SetText("lbl_have_score", std::to_string(ActDrawQueries::GetZPHLScore()));
  if (const int item_icon = ActQuery::ConfigOf(ActId())["item_icon"].AsInt(); item_icon > 0) {
    SetImage("img_item_icon", ResPath::GetItem(item_icon));
  }
  // So on this page each update reloads the tasks, even while the pointer turns; only the won
  // marks wait.
  ReloadList();
}

void TurnbleGiftPage::ReloadList() { ui_->tasks.SetDataList(ActDrawQueries::GetZPHLList()); }

int TurnbleGiftPage::WonBits() const {
  return static_cast<int>(ActivityBrilliantData::GetActData(ActId())["zphl_data"]["hl_sign"].AsInt64());
}

// The pool is a flat list by slot here, whereas the explore wheel groups its pool by cycle first.
const Value& TurnbleGiftPage::PrizeList() const { return ActQuery::ConfigOf(ActId())["award_pool"]; }

// --- The explore wheel

ExploreTurnblePage::ExploreTurnblePage(ActivityBrilliantView& window, NodePtr panel, int act_id)
    : TurnbleGiftPageBase(window, std::move(panel), act_id,
                          {.slots = 12,
                           .root = "layout_turntable_61",
                           .draw_button = "btn_61_draw",
                           .tip_button = "btn_61_tip",
                           .cell_prefix = "ph_cell_61_",
                           .cell_scale = 0.7f,
                           .list = "ph_zp_61_list",
                           .row = "ph_item_61"}) {
  LoadView();
}

std::string ExploreTurnblePage::RecordText(const std::string& name, int cycle, int slot) {
  // A record names only the cycle and the slot, so the prize is looked up in the configuration:
  // first the cycle, then the slot, then the first of its awards.
  const Value& entry = ActQuery::At(ActQuery::At(ActQuery::ConfigOf(ActNum(ACT_ID::TSMB))["award_pool"], cycle), slot);
  const Value& prize = ActQuery::At(entry["awards"], 1);
  const std::vector<Award> rows = ActAwards(Value::Array({prize}));
  const std::string mark = RecordList::IsOwnName(name) ? "cccccc" : "ffff00";
  if (rows.empty()) return Format("{color;%s;[}%s{color;%s;]}", mark, RichTextUtil::Plain(name), mark);
  const Award& award = rows.front();
  // An award that is not an item borrows the virtual item of its type for name, colour and tip, or
  // id 0 where there is none.
  const int item_id = award.IsItem() ? award.id : ItemData::GetVirtualItemId(award.type).value_or(0);
  const std::string colour = ItemData::GetItemColorStr(item_id);
  return Format(Words::ExploreRecord, mark, mark, RichTextUtil::Plain(name), mark, colour,
                RichTextUtil::Plain(ItemData::GetItemName(item_id)), item_id, colour, award.count);
}

std::optional<std::string> ExploreTurnblePage::Gate() const {
  // draw_num is the number of hunts still needed, as RefreshHeader shows it, so 0 is what unlocks
  // the draw.
  if (ActDrawQueries::GetTSMBData().draw_num != 0) return std::string(Text::MingbaoZPTip);
  return std::nullopt;
}

void ExploreTurnblePage::InitExtras() {
  OnClick("btn_charge_61", [] { ViewDef("ZsVip#Recharge").Open(); });
  OnClick("btn_xunbao_61", [] { ViewDef("Explore#Xunbao").Open(); });
}

void ExploreTurnblePage::RefreshHeader() {
  const ExploreWheel explore = ActDrawQueries::GetTSMBData();
  SetRichText("rich_need_xb_time", Format(Words::NeedHunts, explore.draw_num), 20, COLOR3B::WHITE);
  if (auto rich = FindNode<XRichText>("rich_need_xb_time")) XUI::RichTextSetCenter(rich);
  // The number is part of the image name: a cond of 3 loads act_61_num_3.
  SetImage("img_lun_time", ResPath::GetActivityBrilliant("act_61_num_" + std::to_string(explore.cond)));
}

void ExploreTurnblePage::ReloadList() {
  ui_->records.SetText(ActivityBrilliantData::GetActData(ActId())["tsmb_list"]["record_list"].AsString());
}

int ExploreTurnblePage::WonBits() const {
  return static_cast<int>(ActivityBrilliantData::GetActData(ActId())["tsmb_list"]["zj_sign"].AsInt64());
}

// Cycle 1's prizes, whatever the current cycle.
const Value& ExploreTurnblePage::PrizeList() const {
  return ActQuery::At(ActQuery::ConfigOf(ActId())["award_pool"], 1);
}

}  // namespace tavo
