// The gold turntable window, its count-reward rows and its world records.
#include "game/gold_turntable/gold_turntable_view.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/clock.h"
#include "base/format.h"
#include "base/log.h"
#include "base/table_reader.h"
#include "base/time_util.h"
#include "base/timer_quest.h"
#include "engine/widgets/x_rich_text.h"
#include "engine/widgets/x_text.h"
#include "game/activity_brilliant/activity_brilliant_ctrl.h"
#include "game/common/color.h"
#include "game/common/res_path.h"
#include "game/gold_turntable/gold_turntable_strings.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/time/time_ctrl.h"
#include "game/widgets/draw_hold.h"
#include "game/widgets/slot_ring.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/widgets/list_view.h"
#include "gameui/widgets/number_bar.h"
#include "gameui/widgets/turn_wheel.h"
#include "gameui/xui.h"
#include "manager/audio_manager.h"

namespace tavo {
namespace {

namespace Text = Language::GoldTurntable;

// The two run sizes. run_size_ holds one of these or 0, and SetDrawEnabled compares against them
// to grey the button of the other size.
constexpr int kTen = 10;
constexpr int kFifty = 50;
constexpr char kOwnName[] = "CCCCCC";
constexpr char kOtherName[] = "FFFF00";

const ActivityBrilliantCfg* Config() { return ActivityBrilliantData::GetActCfgByIndex(ACT_ID::GOLDZP); }

std::string NameColor(const std::string& name) { return RecordList::IsOwnName(name) ? kOwnName : kOtherName; }

// The slot of a record, from 1, when the configuration has it.
std::optional<TurntableSlot> SlotOf(const RecordRow& record) {
  // Slots() parses the configuration anew on every call, so the lookup follows the current table.
  // The record counts slots from 1: with ten entries, slot 10 reads slots[9], while 0 and 11 give
  // none.
  const std::vector<TurntableSlot> slots = GoldTurntable::Slots();
  const int64_t slot = record.Int(1);
  if (slot < 1 || slot > std::ssize(slots)) return std::nullopt;
  return slots[slot - 1];
}

}  // namespace

void TurntableSlot::Read(TableReader& r) {
  // The award's fields and the percent sit in the same table entry, so the award reads through
  // this same reader. An entry without a percent leaves it empty, which is how the rest of the
  // window tells a plain slot from a share slot.
  award.Fields(r);
  r.Opt("percent", percent);
}

namespace GoldTurntable {

std::vector<TurntableSlot> Slots() {
  const ActivityBrilliantCfg* config = Config();
  if (!config) return {};
  std::string error;
  std::vector<TurntableSlot> slots;
  TableReader(config->config["award_1"], error).Read(slots);
  // One bad entry discards the whole list. Slots are found by position, so a partly read list
  // could pair a record or a cell with the wrong award.
  if (!error.empty()) {
    Log("[GoldTurntable] the slots of activity 33 do not read: {}", error);
    return {};
  }
  return slots;
}

std::vector<TurntableCountRow> RewardRows() {
  const ActivityBrilliantCfg* config = Config();
  if (!config) return {};
  const Value& data = ActivityBrilliantData::GetActData(ACT_ID::GOLDZP);
  std::vector<TurntableCountRow> rows;
  const std::vector<Value>& entries = config->config["add_tms_award"].Items();
  for (size_t i = 0; i < entries.size(); ++i) {
    // The place is fixed before the sort below, because the claim request sends it. It counts from
    // 1, as index 0 in the same request means a draw.
    const int index = static_cast<int>(i) + 1;
    TurntableCountRow row{.act_id = ActNum(ACT_ID::GOLDZP),
                          .index = index,
                          .sign = ActivityBrilliantData::SignOf(data["sign"].AsInt64(), index),
                          .draw_num = data["draw_num"].AsInt64(),
                          .count = entries[i]["count"].AsInt64()};
    std::string error;
    TableReader(entries[i]["awards"], error).Read(row.awards);
    // A row whose awards do not read is still listed with its count and claim mark; the row's
    // renderer copes with an empty award list.
    if (!error.empty()) Log("[GoldTurntable] count reward {} does not read: {}", index, error);
    rows.push_back(std::move(row));
  }
  // Stability keeps the configured order inside each group: signs 1, 0, 0, 1 come out as rows 2,
  // 3, 1, 4.
  std::ranges::stable_sort(rows, [](const auto& a, const auto& b) { return a.sign < b.sign; });
  return rows;
}

std::vector<RecordRow> Records() {
  std::vector<RecordRow> rows;
  const std::string text = ActivityBrilliantData::GetActData(ACT_ID::GOLDZP)["jc_record"].AsString();
  for (ActRecord& record : ActivityBrilliantData::ParseRewardRecord(text)) rows.push_back({std::move(record.fields)});
  return rows;
}

// Fourteen digits hide the rounding noise of the multiplication: 0.07 × 100 is slightly above 7 as
// a double, yet prints as "7%". A fraction of 0.005 prints as "0.5%".
std::string PercentText(double percent) { return Format("%.14g%%", percent * 100); }

std::optional<ItemDataWrapper> SlotItem(const Award& award) {
  // The wrapper is made unbound here; a caller that shows the binding copies it from the award
  // afterwards, as the count-reward row does.
  if (award.IsItem()) return ItemDataWrapper{.item_id = award.id, .num = award.count, .is_bind = 0};
  const std::optional<int> virtual_id = ItemData::GetVirtualItemId(award.type);
  if (!virtual_id) return std::nullopt;
  return ItemDataWrapper{.item_id = *virtual_id, .num = award.count, .is_bind = 0};
}

}  // namespace GoldTurntable

// --- The world's wins

std::optional<std::string> WorldRecordTurntableRender::LineOf(const RecordRow& record) {
  const std::optional<TurntableSlot> slot = SlotOf(record);
  const std::optional<ItemDataWrapper> item = slot ? GoldTurntable::SlotItem(slot->award) : std::nullopt;
  if (!item) return std::nullopt;
  const std::string name = record.Field(0);
  const std::string n = NameColor(name);
  const std::string c = ItemData::GetItemColorStr(item->item_id);
  // The arguments must follow the order of the placeholders in Txt. The count is the configured
  // one, not a field of the record.
  return Format(Text::Txt, n, n, RichTextUtil::Plain(name), n, Text::Prefix, c,
                RichTextUtil::Plain(ItemData::GetItemName(item->item_id)), item->item_id, c, slot->award.count);
}

std::optional<std::string> TurnItemRender::ParseContent(const RecordRow& record) {
  const std::optional<TurntableSlot> slot = SlotOf(record);
  // A missing slot takes this way too: LineOf looks it up again and returns none, so the row keeps
  // its old line.
  if (!slot || !slot->percent) return WorldRecordTurntableRender::LineOf(record);
  const std::optional<ItemDataWrapper> item = GoldTurntable::SlotItem(slot->award);
  if (!item) return std::nullopt;
  const std::string name = record.Field(0);
  const std::string n = NameColor(name);
  const std::string c = ItemData::GetItemColorStr(item->item_id);
  const std::string share = Format(Text::Text10, GoldTurntable::PercentText(*slot->percent));
  // The amount comes from the record's fourth field, since what a share pays is not in the slot's
  // configuration. A percent of 0.1 makes the share read "奖池10%".
  return Format(Text::Txt2, n, n, RichTextUtil::Plain(name), n, Text::Text11, share, item->item_id, c, Text::Text12, c,
                record.Int(3));
}

void AutoHeightListView::Create(const Placeholder& spot) {
  // The text keeps 10 from the left edge.
  Placeholder inner = spot;
  inner.x += 5;
  // A spot narrower than 10 gets a width of 0 instead of a negative one.
  inner.w = std::max(inner.w - 10, 0.0f);
  list_.Create(inner, {.font_size = 18, .color = Rgb(0xdccdb9), .min_height = TurnItemRender::DefH, .interval = 5});
  // A row whose record cannot be drawn keeps what it showed.
  list_.SetFormatter([this](const RecordRow& record) {
    // The number of lines gathered so far serves as the row's index. This holds while the list
    // formats its records once each, from the top, after SetDataList has emptied shown_. The
    // lambda keeps this pointer, so the object must stay where it is once created.
    const size_t row = shown_.size();
    const std::optional<std::string> line = TurnItemRender::ParseContent(record);
    shown_.push_back(line ? *line : (row < previous_.size() ? previous_[row] : std::string()));
    return shown_.back();
  });
}

void AutoHeightListView::SetDataList(std::vector<RecordRow> records) {
  // The old lines must be set aside before the new records go in, because the formatter reads
  // previous_ and appends to shown_. They are kept by position: an undrawable record in row 3
  // repeats what row 3 showed, whoever's win that was.
  previous_ = std::move(shown_);
  shown_.clear();
  list_.SetRecords(std::move(records));
}

void AutoHeightListView::JumpToTop(bool need_refresh) { list_.GetList().JumpToTop(need_refresh); }

// --- A reward for a number of draws

void TurntableItemRender::CreateChildCallBack() {
  // Without the placeholder the row has no cell, which OnFlush checks before it fills one.
  if (const Placeholder* spot = FindPh("ph_item_cell")) {
    cell_ = std::make_unique<ActBaseCell>(*spot, 10);
  }
  OnClick("layout_lingqu", [this] { OnClickLingqu(); });
}

void TurntableItemRender::OnFlush(const TurntableCountRow& row) {
  if (cell_) {
    // A row has one cell, so a reward of several awards shows its first.
    const Award* first = row.awards.empty() ? nullptr : &row.awards.front();
    std::optional<ItemDataWrapper> item = first ? GoldTurntable::SlotItem(*first) : std::nullopt;
    if (item) item->is_bind = first->bind;
    cell_->SetData(item);
  }
  // The claim button and the stamp exclude each other: the button shows for a reached, unclaimed
  // reward, and the stamp in the other cases. With 7 draws of 10 the stamp is "stamp_not_reach";
  // once claimed it is "stamp_1", whatever the draw count.
  const bool claimed = row.sign > 0;
  const bool reached = row.draw_num >= row.count;
  SetShown("layout_lingqu", !claimed && reached);
  SetShown("img_charge_reward_state", claimed || !reached);
  SetImage("img_charge_reward_state", ResPath::GetCommon(claimed ? "stamp_1" : "stamp_not_reach"));
  const std::string markup =
      Format(Text::Text9, reached ? "1eff00" : "DC143C", std::min(row.draw_num, row.count), row.count);
  SetRichText("rich_draw_num", markup, 18);
}

void TurntableItemRender::OnClickLingqu() {
  const std::optional<TurntableCountRow>& row = GetData();
  // The same operation as a draw, told apart by an index of 1 or more. The row is not changed
  // here: its claimed state shows when new activity data makes the controller flush the open
  // window.
  if (row) ActivityBrilliantCtrl::ActivityReq(4, row->act_id, row->index);
}

// --- The window

struct GoldTurntableView::Ui {
  std::shared_ptr<XImage> arrow;
  TurnWheel wheel;
  SlotRing ring;
  std::vector<NodePtr> share_labels;
  ListView<TurntableItemRender> rewards;
  AutoHeightListView records;
  NumberBar jackpot;
  Handle countdown;
  DrawHold hold;
};

GoldTurntableView::GoldTurntableView() : BaseView(ViewDef("GoldTurntable")) {
  SetModal(true);
  SetBgOpacity(170);
  SetIsAnyClickClose(true);
  texture_path_list_ = {"res/xui/recharge.png", "res/xui/activity_brilliant.png", "res/xui/scene.png"};
  config_tab_ = {{"gold_turntable_ui_cfg", 1}};
  def_index_ = 1;
}

GoldTurntableView::~GoldTurntableView() = default;

bool GoldTurntableView::HasConfig() const { return Config() != nullptr; }

void GoldTurntableView::LoadCallBack() {
  const Placeholder& pos = Ph("ph_pos");
  ui_->arrow = XUI::CreateImageView(pos.Position(), ResPath::GetActivityBrilliant("turntable_arrow"));
  Get("layout_gold_turntable")->addChild(ui_->arrow, 10);
  ui_->wheel.SetPointer(ui_->arrow);
  // The timer refreshes the time left while nothing else flushes the window.
  ui_->countdown = GlobalTimerQuest().AddRunQuest([this] { UpdateSpareTime(); }, 1);

  ui_->rewards.Create(Ph("ph_turntable_reward_list"),
                      {.row = Ph("ph_gold_turntable_item").record, .interval = 5, .zorder = 100});
  ui_->rewards.SetIsUseStepCalc(false);
  ui_->records.Create(Ph("ph_turntable_record_list"));
  // The list needs its formatter first, so this follows Create. It is also the first filling of
  // the records: the hook starts hidden, and without it OnFlush leaves them alone.
  FlushWorldRecord();
  CreateSlots();

  const auto label = Get<XText>("lbl_gold_num");
  const Vec2 at = label->getPosition();
  ui_->jackpot.Create({at.x - 80, at.y + 8}, {240, 40}, ResPath::GetCommon("num_155_"));
  ui_->jackpot.SetSpace(-2);
  // The bar's place was taken from the label, so it has to hang under the label's parent for the
  // coordinates to agree.
  label->getParent()->addChild(ui_->jackpot.GetView(), 300);

  ui_->hold.SetReleaseCallBack([this] {
    // No result came for an animated draw: the page works again, and a run stops.
    if (!waiting_) return;
    waiting_ = false;
    // The run ends before the buttons are enabled, or SetDrawEnabled would leave the other run's
    // button grey.
    EndRun();
    SetDrawEnabled(true);
  });
  OnClick("btn_draw", [this] { OnClickGoldTurntableHandler(); });
  OnClick("layout_draw_ten", [this] { OnClickGoldTurntableTenHandler(); });
  OnClick("layout_draw_fiften", [this] { OnClickGoldTurntableFifTenHandler(); });
  OnClick("btn_nohint_checkbox", [this] { OnClickTSAutoUse(); });
  SetShown("img_hook", false);
}

void GoldTurntableView::CreateSlots() {
  const Placeholder& pos = Ph("ph_pos");
  const NodePtr parent = Get("layout_gold_turntable");
  // The ring makes the cells evenly on a circle; the loop then moves each one to its SlotOffset.
  ui_->ring.CreateOnCircle(parent, pos.Position(), kRadius, GoldTurntable::kSlots, 20, SlotAngle(1));
  const std::vector<TurntableSlot> slots = GoldTurntable::Slots();
  for (int slot = 1; slot <= GoldTurntable::kSlots; ++slot) {
    ActBaseCell& cell = ui_->ring.Cell(slot);
    const Vec2 on_ray = cell.GetView()->getBoundingBox().Center();
    // Shifting by the gap between the wanted centre and the present one puts the middle of the
    // cell on target, whatever its anchor. A centre at (100, 100) with a target of (110, 95) moves
    // the position by (10, -5).
    cell.SetPosition(cell.GetView()->getPosition() + (pos.Position() + SlotOffset(slot) - on_ray));
    cell.SetCellBgVis(false);
    // With eight configured entries, cells 9 and 10 stay empty. Entries past the tenth are not
    // shown.
    if (slot > std::ssize(slots)) {
      cell.ClearData();
      continue;
    }
    const TurntableSlot& entry = slots[slot - 1];
    std::optional<ItemDataWrapper> item = GoldTurntable::SlotItem(entry.award);
    // Only an item slot carries its cell effect.
    if (item && entry.award.IsItem() && entry.award.effectId) item->effectId = entry.award.effectId;
    cell.SetData(item);
    if (!entry.percent) continue;
    // The centre is read again because the cell has moved; the plate sits 50 below it.
    const Vec2 centre = cell.GetView()->getBoundingBox().Center();
    auto plate = XUI::CreateImageViewScale9({centre.x, centre.y - 50}, {100, 30}, ResPath::GetCommon("bg_106"));
    auto text = XUI::CreateText({50, 15}, {100, 30}, TextHAlignment::Center,
                                Format(Text::Text10, GoldTurntable::PercentText(*entry.percent)), 18, COLOR3B::GREEN,
                                TextVAlignment::Center);
    plate->addChild(text);
    parent->addChild(plate, 30);
    ui_->share_labels.push_back(plate);
  }
}

void GoldTurntableView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void GoldTurntableView::ShowIndexCallBack(int) {
  // Fills the time at once instead of waiting for the timer's next tick.
  UpdateSpareTime();
  Flush();
}

void GoldTurntableView::ReleaseCallBack() {
  // The controller keeps the view object beyond its widgets, so a wait or a run left here would
  // carry over into the next load.
  waiting_ = false;
  EndRun();
}

bool GoldTurntableView::IsSkipTicked() const {
  // The visibility of the hook is the setting itself; there is no separate flag. Before the window
  // is loaded there is no hook and the answer is false.
  const NodePtr hook = FindNode("img_hook");
  return hook && hook->isVisible();
}

bool GoldTurntableView::IsSpinning() const { return IsLoaded() && ui_->wheel.IsSpinning(); }

Vec2 GoldTurntableView::SlotOffset(int slot) {
  // Ten slots share 360 degrees. Slot 1 stands at about (56.4, 156.9), and slot 6, 180 degrees on,
  // at (-56.4, -156.9).
  const double step = 36.0 * (slot - 1);
  const auto radians = [](double degrees) { return degrees * std::numbers::pi / 180; };
  return {static_cast<float>(kRadius * std::cos(radians(70 - step))),
          static_cast<float>(kRadius * std::sin(radians(72 - step)))};
}

Vec2 GoldTurntableView::SlotCentre(int slot) const {
  return IsLoaded() ? ui_->ring.Cell(slot).GetView()->getBoundingBox().Center() : Vec2{};
}

double GoldTurntableView::PointerRotation() const { return IsLoaded() ? ui_->wheel.Rotation() : 0; }

// Ticking this during a run takes effect when the next draw of the run is due: after 3 of 10
// draws, the remaining 7 then go out together.
void GoldTurntableView::OnClickTSAutoUse() { SetShown("img_hook", !IsSkipTicked()); }

void GoldTurntableView::FlushJackpot() {
  ui_->jackpot.SetNumber(ActivityBrilliantData::GetJackpotNum(ActNum(ACT_ID::GOLDZP)));
}

void GoldTurntableView::FlushWorldRecord() {
  ui_->records.SetDataList(GoldTurntable::Records());
  ui_->records.JumpToTop(true);
}

void GoldTurntableView::UpdateSpareTime() {
  const ActivityBrilliantCfg* config = Config();
  if (!config || !IsLoaded()) return;
  SetText("lbl_turntable_time",
          TimeUtil::FormatSecond2Str(static_cast<double>(config->end_time) - TimeCtrl::GetServerTime()));
}

void GoldTurntableView::OnFlush(const FlushParams& params) {
  // Without the skip, a win would appear in the records while the pointer still turns, so
  // OnSpinEnd refreshes them instead.
  if (IsSkipTicked()) FlushWorldRecord();
  FlushJackpot();
  const ActivityBrilliantCfg* config = Config();
  if (!config) return;
  ui_->rewards.SetDataList(GoldTurntable::RewardRows());
  ui_->rewards.JumpToTop();
  SetText("lbl_draw_consum", config->config["consume"].AsString());
  SetText("lbl_gold_num", config->config["addYb"].AsString());
  if (const auto label = FindNode<XText>("lbl_gold_num")) label->enableOutline();
  // Several answers can gather before one flush, as after a skipped run, and each is handled in
  // order. The line after it takes a result that was passed without being queued.
  for (const Value& result : params.Queued("result")) OnResult(result);
  if (params.Has("result") && params.Queued("result").empty()) OnResult(params["result"]);
}

void GoldTurntableView::OnResult(const Value& result) {
  const ActivityBrilliantCfg* config = Config();
  // The controller sends slot 0 for a refusal or a draw without an award, so a zero falls through
  // to the reset at the end.
  const bool counts = config && result["act_id"].AsInt() == config->act_id && result["is_draw"].AsInt() == 0 &&
                      result["result"].AsInt() != 0;
  const int slot = result["result"].AsInt();
  if (counts && slot >= 1 && slot <= GoldTurntable::kSlots) {
    // Cleared before the hold ends, so that the hold's release callback finds no draw waiting and
    // does not stop the run.
    waiting_ = false;
    if (IsSkipTicked()) {
      ui_->hold.End();
      return SetDrawEnabled(true);
    }
    ui_->hold.OnResult();
    return Spin(slot);
  }
  // A draw that brought nothing, or was refused: the pointer stops where it is and the page works again.
  if (counts) Log("[GoldTurntable] a draw won slot {}, which the wheel does not have", slot);
  waiting_ = false;
  ui_->wheel.Stop();
  // A failed draw ends the whole run; its remaining draws are not sent.
  EndRun();
  ui_->hold.End();
  SetDrawEnabled(true);
}

void GoldTurntableView::SetDrawEnabled(bool enabled) {
  if (const auto button = FindNode<XButton>("btn_draw")) button->setEnabled(enabled);
  // During a run of ten, enabling lights the single and ten buttons but keeps fifty grey. With no
  // run, both follow the argument.
  ButtonTenSetEnabled(enabled && run_size_ != kFifty);
  ButtonFifTenSetEnabled(enabled && run_size_ != kTen);
}

void GoldTurntableView::ButtonTenSetEnabled(bool enabled) {
  if (const NodePtr layout = FindNode("layout_draw_ten")) XUI::SetLayoutImgsGrey(layout, !enabled, true);
}

void GoldTurntableView::ButtonFifTenSetEnabled(bool enabled) {
  if (const NodePtr layout = FindNode("layout_draw_fiften")) XUI::SetLayoutImgsGrey(layout, !enabled, true);
}

void GoldTurntableView::SendDraw() {
  ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::GOLDZP, 0);
  // Counted when sent, not when answered, so the draw still out is already off what the run owes.
  if (run_size_ > 0) ++run_sent_;
}

void GoldTurntableView::OnClickGoldTurntableHandler() {
  // A clock that went back (a new client) leaves no press behind it.
  if (last_press_ >= 0 && NOW_TIME >= last_press_ && NOW_TIME - last_press_ < kPressInterval) return;
  last_press_ = NOW_TIME;
  if (IsSkipTicked()) {
    // The rest of a run leaves at once, counted from the draws already sent.
    const int count = run_size_ > 0 ? run_size_ - run_sent_ : 1;
    for (int i = 0; i < count; ++i) SendDraw();
    EndRun();
    ui_->hold.End();
    return;
  }
  // The wait and the hold are in place before the request leaves, so its answer meets a consistent
  // state.
  waiting_ = true;
  ui_->hold.Begin();
  SendDraw();
}

void GoldTurntableView::StartRun(int size) {
  // Pressing the same size again is let through and acts as a press for the next draw of the run.
  if (run_size_ != 0 && run_size_ != size) return;  // one run at a time
  if (run_size_ == 0) {
    run_size_ = size;
    // A draw already out is the run's first.
    run_sent_ = waiting_ || IsSpinning() ? 1 : 0;
    SetDrawEnabled(!waiting_ && !IsSpinning());
  }
  OnClickGoldTurntableHandler();
}

void GoldTurntableView::OnClickGoldTurntableTenHandler() { StartRun(kTen); }

void GoldTurntableView::OnClickGoldTurntableFifTenHandler() { StartRun(kFifty); }

void GoldTurntableView::Spin(int slot) {
  // The buttons stay off until OnSpinEnd. Slot 3, for example, stops the pointer at 18 + 72 = 90
  // degrees.
  SetDrawEnabled(false);
  ui_->wheel.TurnTo(SlotAngle(slot), kSpinSeconds, 2, [this] { OnSpinEnd(); });
}

void GoldTurntableView::OnSpinEnd() {
  SetDrawEnabled(true);
  ui_->hold.End();
  FlushWorldRecord();
  if (run_size_ == 0) return;
  // After the tenth spin of a run of ten, run_sent_ is 10 and the run is over. The buttons are
  // enabled a second time because the first call still saw the run's size and kept the other run's
  // button grey.
  if (run_sent_ >= run_size_) {
    EndRun();
    return SetDrawEnabled(true);
  }
  OnClickGoldTurntableHandler();
  // The call above may have sent the rest at once or been turned away by the press interval.
  // Neither starts a wait, and then the buttons stay enabled.
  if (waiting_) SetDrawEnabled(false);
}

void GoldTurntableView::EndRun() {
  // Resets the counters alone; a run button greyed for the run lights up at the next
  // SetDrawEnabled(true).
  run_size_ = 0;
  run_sent_ = 0;
}

// The draws that a run still owes leave a second after the window closed, so that it totals ten or fifty.
void GoldTurntableView::CloseCallBack() {
  AudioManager::Instance().PlayOpenCloseUiEffect();
  // Worked out before EndRun clears the counters. A run of ten with 4 sent owes 6, and an
  // unanswered draw counts as sent.
  const int owed = run_size_ > 0 ? run_size_ - run_sent_ : 0;
  // The draws owed by an earlier closing may still wait: only the spent ones go.
  std::erase_if(close_draws_, [](const Handle& draw) { return !draw; });
  for (int i = 0; i < owed; ++i) {
    close_draws_.push_back(
        GlobalTimerQuest().AddDelayTimer([] { ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::GOLDZP, 0); }, 1));
  }
  EndRun();
  waiting_ = false;
  // The widgets are touched only if they were built; the run and the wait are reset either way.
  if (IsLoaded()) {
    ui_->wheel.Stop();
    ui_->hold.End();
    SetDrawEnabled(true);
  }
}

}  // namespace tavo
