/*
 * Runs a wheel of eight prizes from the tap to the landing and keeps its ticket counts and log
 * current. GetTickets works out the tickets from the activity's record and configuration;
 * RefreshView shows them and the tap handler tests them. A tap spins the arrow first and sends the
 * request after that spin; the answer comes back through RefreshView, which lands the arrow or
 * ends the draw at once. New log rows wait while the arrow moves, so the list does not give the
 * prize away early.
 */
#include "game/activity_brilliant/draw/act_zhan_pan_view.h"

#include <cmath>
#include <numbers>

#include "base/format.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_rich_text.h"
#include "game/activity_brilliant/act_query_kit.h"
#include "game/activity_brilliant/activity_brilliant_ctrl.h"
#include "game/activity_brilliant/draw/activity_draw_queries.h"
#include "game/activity_brilliant/draw/board_page_kit.h"
#include "game/activity_brilliant/draw/board_pages_strings.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/widgets/record_list.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/widgets/list_view.h"
#include "gameui/widgets/turn_wheel.h"
#include "gameui/xui.h"
#include "protocolcommon/obj_attr.h"

namespace tavo {
namespace {

namespace Text = Language::ActivityBrilliant;
using ActQuery::At;

// The ring of prizes; the wheel's picture is wide enough that a prize's count stands clear of its rim.
constexpr float kRadius = 115;
// The first spin runs before the request goes out, the second while its answer is awaited. The
// wait of 4 seconds stays below the 5 of the bag's hold, so a draw without an answer ends with the
// arrow and not in the middle of its turn.
constexpr double kSpinSeconds = 2;
constexpr double kWaitSeconds = 4;
constexpr double kLandSeconds = 2;

const Value& ZpConfig() { return ActQuery::ConfigOf(ActNum(ACT_ID::ZP)); }

// Gold consumed in the activity, which the record may keep by activity.
double Consumed() {
  const Value& consumed = ActivityBrilliantData::GetActData(ACT_ID::ZP)["consum_gold"];
  if (consumed.IsTable()) return consumed[std::to_string(ActNum(ACT_ID::ZP))].AsDouble();
  return consumed.AsDouble();
}

}  // namespace

// --- The log

std::optional<std::string> ActivityDZPLogRender::LineOf(const ActRecord& row) {
  // Field 0 is the player's name and field 1 the slot, counted from 1 like the configured awards.
  // A slot without an item still gives a line, with item id 0. The arguments follow the
  // placeholders of Text::Txt, so the two have to change together.
  if (!ActivityBrilliantData::GetActCfgByIndex(ACT_ID::ZP)) return std::nullopt;
  const Value& award = At(ZpConfig()["award"], std::atoi(row.Field(1).c_str()));
  const std::optional<ItemDataWrapper> item = WheelSlotItem(award);
  const int item_id = item ? item->item_id : 0;
  const std::string color = BoardPageKit::ItemColor(item_id);
  const char* name_color = RecordList::IsOwnName(row.Field(0)) ? "CCCCCC" : "FFFF00";
  return Format(Text::Txt, name_color, name_color, RichTextUtil::Plain(row.Field(0)), name_color, Text::XunBaoPrefix,
                color, ItemData::GetItemName(item_id), item_id, color, award["count"].AsInt64());
}

void ActivityDZPLogRender::OnFlush(const ActRecord& row) {
  // A row without a line sets nothing, so the text node keeps what it had.
  if (const std::optional<std::string> line = LineOf(row)) SetRichText("rich_explore_attr", *line, 18);
}

// --- The page

struct ActZhanPanView::Ui {
  std::shared_ptr<XButton> arrow;
  TurnWheel wheel;
  // Slot n is at index n - 1. The layer is given only each cell's view, so this vector is what
  // owns the cells.
  std::vector<std::unique_ptr<ActBaseCell>> cells;
  ListView<ActivityDZPLogRender> log;
  bool open = false;
};

ActZhanPanView::ActZhanPanView(ActivityBrilliantView& window, NodePtr panel, int act_id)
    : ActTurnbleBaseView(window, std::move(panel), act_id), ui_(std::make_unique<Ui>()) {
  SetDrawControl("btn_truntable");
  // Comes last: InitView and RefreshView write through ui_, which has to exist by then.
  LoadView();
}

// Defined here because the header only declares Ui, and unique_ptr needs the complete type to
// delete it.
ActZhanPanView::~ActZhanPanView() = default;

// Tickets left are those earned less those spent. With 2500 charged, a ticket per 1000, 2 tickets
// a draw and 1 draw made, 2.5 - 1 * 2 leaves 0.5. The fraction may stay, since the needed numbers
// are whole: a count and its floor compare alike with them.
ActZhanPanView::Tickets ActZhanPanView::GetTickets() {
  const Value& config = ZpConfig();
  const Value& data = ActivityBrilliantData::GetActData(ACT_ID::ZP);
  const Value& params = config["params"];
  const double today = static_cast<double>(ActivityBrilliantData::GetTodayRecharge());
  const double used = data["use_num"].AsDouble();
  Tickets t{.open = ActivityBrilliantData::GetActCfgByIndex(ACT_ID::ZP) && At(params, 1).AsDouble() <= today,
            .need_charge = At(params, 2).AsInt64(),
            .need_consume = At(params, 3).AsInt64()};
  const double yb1 = At(config["tickets"], 1)["yb"].AsDouble();
  const double yb2 = At(config["tickets"], 2)["yb"].AsDouble();
  // A ticket of no price gives no tickets.
  t.charge = ActQuery::Divides(yb1) ? today / yb1 - used * static_cast<double>(t.need_charge) : 0;
  t.consume = ActQuery::Divides(yb2) ? Consumed() / yb2 - used * static_cast<double>(t.need_consume) : 0;
  return t;
}

// The angle here runs counter-clockwise from the right, while SlotAngle runs clockwise from the
// top; both must name the same direction or the arrow lands beside its prize. Slot 3 has 67.5 - 90
// = -22.5 here and 22.5 + 90 = 112.5 there, which is the same spot. The ring's centre lies 6 above
// the arrow's position.
Vec2 ActZhanPanView::CellPosition(Vec2 arrow, int slot) {
  const double a = (67.5 - 45.0 * (slot - 1)) * std::numbers::pi / 180;
  return {static_cast<float>(arrow.x + kRadius * std::cos(a)), static_cast<float>(arrow.y + 6 + kRadius * std::sin(a))};
}

double ActZhanPanView::ArrowRotation() const { return ui_->wheel.Rotation(); }
bool ActZhanPanView::ArrowTurning() const { return ui_->wheel.IsSpinning(); }
int ActZhanPanView::CellItem(int slot) const {
  // Also covers a page whose set-up stopped early and left no cells.
  if (slot < 1 || slot > std::ssize(ui_->cells)) return 0;
  const auto& item = ui_->cells[static_cast<size_t>(slot - 1)]->GetData();
  return item ? item->item_id : 0;
}

// Without the layer or the arrow's placeholder nothing is built: the cells stay empty and the log
// uncreated, two states that CellItem and FlushLog check for.
void ActZhanPanView::InitView() {
  const NodePtr layer = FindNode("layout_turntable");
  const Placeholder* pos = FindPh("ph_pos");
  if (!layer || !pos) return;
  const std::string arrow_image = ResPath::GetCombind("zhuanpan_arrow");
  ui_->arrow = XUI::CreateButton(pos->Position(), arrow_image, arrow_image);
  // The arrow turns about its anchor, so the pivot sits at 34% of the picture's height and not at
  // its middle.
  ui_->arrow->setAnchorPoint({0.5f, 0.34f});
  // The arrow only points; the tap that draws belongs to btn_truntable.
  ui_->arrow->setTouchEnabled(false);
  ui_->arrow->setName("btn_arrow");
  layer->addChild(ui_->arrow, 999);
  ui_->wheel.SetPointer(ui_->arrow);
  OnClick("btn_truntable", [this] { OnClickTurntableHandler(); });
  OnClick("btn_dzp_rechange", [] { ViewDef("ZsVip#Recharge").Open(); });
  const Value& awards = ZpConfig()["award"];
  for (int i = 1; i <= kSlots; ++i) {
    auto cell = std::make_unique<ActBaseCell>();
    cell->SetCellBgVis(false);
    cell->SetIndex(i);
    cell->GetView()->setAnchorPoint({0.5f, 0.5f});
    cell->GetView()->setPosition(CellPosition(pos->Position(), i));
    // May be none while the configuration has not come; RefreshView then fills the cell later.
    cell->SetData(WheelSlotItem(At(awards, i)));
    layer->addChild(cell->GetView(), i == 1 ? 300 : 200);
    ui_->cells.push_back(std::move(cell));
  }
  const Placeholder* list = FindPh("ph_dzp_reward_list");
  const Placeholder* row = FindPh("ph_dzp_reward_item");
  if (list && row) {
    ui_->log.Create(*list, {.row = row->record, .interval = 8, .jump = JumpDirection::Top, .zorder = 100});
    ui_->log.SetEmptyText(Language::Widgets::NoRecord);
  }
  if (auto rich = FindNode<XRichText>("rich_dzp_open_limit")) XUI::RichTextSetRight(rich);
  for (const char* name : {"rich_dzp_stuff_1", "rich_dzp_stuff_2"}) {
    if (auto rich = FindNode<XRichText>(name)) XUI::RichTextSetCenter(rich);
  }
  FlushOpenLimit();
  if (RoleData* role = RoleData::Find()) {
    // The empty object carries no act id, so RefreshView takes it as a plain refresh and recounts
    // the tickets, never as the answer to a draw.
    AddEvent(*role, RoleData::ATTR_CHANGE(OBJ_ATTR::ACTOR_GOLD), [this] { RefreshView(Value::Object()); });
  }
}

// The charge that opens the wheel today; 5000 while the configuration does not say.
void ActZhanPanView::FlushOpenLimit() {
  const Value& open_at = At(ZpConfig()["params"], 1);
  SetRichText("rich_dzp_open_limit", Format(Text::TurntableOpenDec, open_at.IsNull() ? 5000 : open_at.AsInt64()), 20);
  if (auto rich = FindNode<XRichText>("rich_dzp_open_limit")) XUI::RichTextSetRight(rich);
}

void ActZhanPanView::FlushLog() {
  if (ui_->log.IsCreated()) ui_->log.SetDataList(ActDrawQueries::GetXunbaoList());
}

// Serves two kinds of call: an answer to this page's draw, which moves the arrow or ends the draw
// and returns, and a plain refresh, which goes on to rewrite the ticket lines and the log.
void ActZhanPanView::RefreshView(const Value& params) {
  if (!GetActCfg()) return;
  const Value& data = GetActData();
  SetText("lbl_chongzhi_num", std::to_string(ActivityBrilliantData::GetTodayRecharge()));
  const Tickets t = GetTickets();
  ui_->open = t.open;
  // The opening charge of a configuration that came after set-up.
  FlushOpenLimit();
  // A configuration that came after the page was built fills the cells now.
  for (size_t i = 0; i < ui_->cells.size(); ++i) {
    if (!ui_->cells[i]->GetData())
      ui_->cells[i]->SetData(WheelSlotItem(At(ZpConfig()["award"], static_cast<int>(i) + 1)));
  }
  const bool answer = params["act_id"].AsInt() == ActId() && (params.Has("result") || IsRefusal(params));
  if (answer) {
    // No landing is due when the animation is skipped or the wheel is closed: the draw ends and
    // its row is listed at once. A refusal goes to the other branch, where DrawResultSlot ends the
    // draw itself.
    if (!IsRefusal(params) && (!t.open || GetIsIgnoreAction())) {
      EndDraw();
      FlushLog();
    } else if (const std::optional<int> slot = DrawResultSlot(params, kSlots)) {
      // Two turns less the way already gone, then on to the middle of the slot: 720 - r + the slot's angle.
      ui_->wheel.TurnTo(SlotAngle(*slot), kLandSeconds, 2, [this] {
        // Runs once the arrow has landed, so the control and the held notices come back together
        // with the new log row.
        EndDraw();
        FlushLog();
      });
    }
    return;
  }
  const auto ticket_color = [](double have, int64_t need) {
    return have < static_cast<double>(need) ? "ff0000" : "00ff00";
  };
  // Both tests are needed: the hold begins only with the request, so during the first spin
  // IsDrawing is still false while the arrow already turns.
  if (!IsDrawing() && !ui_->wheel.IsSpinning()) FlushLog();
  SetShown("rich_dzp_open_limit", !t.open);
  for (const char* name : {"rich_dzp_stuff_1", "rich_dzp_stuff_2", "btn_truntable"}) SetShown(name, t.open);
  // Only whole tickets are shown: 2.5 reads as 2, and turns red if 3 are needed.
  const double t1 = std::floor(t.charge);
  const double t2 = std::floor(t.consume);
  SetRichText("rich_dzp_stuff_1",
              Format(Text::TurntableStuff1, ticket_color(t1, t.need_charge), static_cast<int64_t>(t1), t.need_charge,
                     data["ylq_num"].AsInt64()),
              20);
  SetRichText("rich_dzp_stuff_2",
              Format(Text::TurntableStuff2, ticket_color(t2, t.need_consume), static_cast<int64_t>(t2), t.need_consume,
                     data["cqq_num"].AsInt64()),
              20);
  for (const char* name : {"rich_dzp_stuff_1", "rich_dzp_stuff_2"}) {
    if (auto rich = FindNode<XRichText>(name)) XUI::RichTextSetCenter(rich);
  }
}

void ActZhanPanView::OnClickTurntableHandler() {
  if (!GetActCfg()) return;
  const Tickets t = GetTickets();
  const bool allowed =
      t.open && t.charge >= static_cast<double>(t.need_charge) && t.consume >= static_cast<double>(t.need_consume);
  // Stands before the refusals below, so that a draw no longer allowed still reaches the timer and
  // can end the automatic draw.
  UpdateAutoDrawTimer(kAutoDrawWait, allowed);
  // On this branch the request is already out; RefreshView handles its answer without a landing.
  if (TryDrawIgnoreAction()) {
    StopDrawAnimation();
    return EndDraw();
  }
  // The first condition that fails picks the notice: closed wheel, then charge tickets, then
  // consumption tickets. The arrow has not moved yet, so there is nothing to undo.
  if (!t.open) return SysMsgCtrl::FloatingTopRightText(Text::TurntableLimit[0]);
  if (t.charge < static_cast<double>(t.need_charge)) return SysMsgCtrl::FloatingTopRightText(Text::TurntableLimit[1]);
  if (t.consume < static_cast<double>(t.need_consume)) {
    return SysMsgCtrl::FloatingTopRightText(Text::TurntableLimit[2]);
  }
  // The button goes dead at the tap; the bag holds its notices from the request on. Without an answer the arrow
  // ends its fifteen turns where it started and the draw ends with them.
  OnDrawStarted();
  ui_->wheel.SpinSend(
      {{kSpinSeconds, 5}},
      [this] {
        // The hold begins before the request, so the notices are already held when the answer
        // arrives.
        BeginDraw();
        ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::ZP);
      },
      {{kWaitSeconds, 10}}, [this] { EndDraw(); });
}

void ActZhanPanView::StopDrawAnimation() { ui_->wheel.Stop(); }

}  // namespace tavo
