/*
 * Shows the time gathered since the last shake, the shakes left and a list of what players have
 * won, and sends the shake request. InitView fills the record list and starts a timer that
 * rewrites the time each second; RefreshView reloads the records and updates the same texts at
 * once. The time is worked out afresh from the server's clock on each call, so no count is kept
 * that could drift.
 */
#include "game/activity_brilliant/task/yaoqianshu_view.h"

#include <algorithm>
#include <cmath>

#include "base/format.h"
#include "base/time_util.h"
#include "base/timer_quest.h"
#include "engine/widgets/x_rich_text.h"
#include "game/activity_brilliant/act_id.h"
#include "game/activity_brilliant/act_query_kit.h"
#include "game/activity_brilliant/activity_brilliant_ctrl.h"
#include "game/activity_brilliant/draw/activity_draw_queries.h"
#include "game/activity_brilliant/task/task_pages_strings.h"
#include "game/common/color.h"
#include "game/item/item_data.h"
#include "game/time/time_ctrl.h"
#include "game/widgets/record_list.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/widgets/list_view.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

namespace Text = Language::ActivityBrilliant::TaskPages;

const Value& Config() { return ActQuery::ConfigOf(ActNum(ACT_ID::YQ)); }

}  // namespace

// Gives nothing when the act has no configuration or the record's index matches no reward; OnFlush
// then leaves the row blank.
std::optional<std::string> WorldRecordYaoqianRender::Line(const ActivityBrilliantData::RewardRecord& record) {
  if (!ActivityBrilliantData::GetActCfgByIndex(ActNum(ACT_ID::YQ))) return std::nullopt;
  const Value& reward = ActQuery::At(Config()["award"], record.index);
  if (!reward.IsTable()) return std::nullopt;
  const int item_id = reward["id"].AsInt();
  const std::string name_color = RecordList::IsOwnName(record.name) ? "CCCCCC" : "FFFF00";
  // The mask drops whatever lies above the lowest 24 bits, since the markup takes six hex digits:
  // 0xffff7f00 becomes "ff7f00".
  const std::string item_color = Format("%06x", ItemData::GetItemConfig(item_id).color & 0xffffff);
  // The order of the arguments must follow the ten places in Txt; name_color appears three times
  // because the brackets and the name are coloured separately.
  return Format(Text::Txt, name_color, name_color, RichTextUtil::Plain(record.name), name_color, Text::Prefix,
                item_color, ItemData::GetItemName(item_id), item_id, item_color, reward["count"].AsInt64());
}

void WorldRecordYaoqianRender::OnFlush(const ActivityBrilliantData::RewardRecord& record) {
  SetRichText("rich_explore_attr", Line(record).value_or(""), 16);
}

struct YaoqianshuView::Ui {
  ListView<WorldRecordYaoqianRender> records;
  // Kept in Ui so that the handle lives as long as the page's widgets, whose texts the quest
  // writes.
  Handle timer;
};

YaoqianshuView::YaoqianshuView(ActivityBrilliantView& window, NodePtr panel, int act_id)
    : ActBaseView(window, std::move(panel), act_id), ui_(std::make_unique<Ui>()) {
  LoadView();
}

YaoqianshuView::~YaoqianshuView() = default;

// Whole seconds since the last shake, held between 0 and the time that all allowed shakes take.
// With now at 100.9 and the last shake at 40 the result is 60, if the cap allows; a shake moment
// ahead of now gives 0. The inner max matters because std::clamp is undefined when its upper bound
// lies below its lower one.
int64_t YaoqianshuView::ShownOnline(double now, double last_shake, int64_t allowed) {
  const int64_t full = allowed * kSecondsAShake;
  const int64_t online = static_cast<int64_t>(std::floor(now - last_shake));
  return std::clamp<int64_t>(online, 0, std::max<int64_t>(full, 0));
}

void YaoqianshuView::InitView() {
  const Placeholder* frame = FindPh("ph_world_records_list");
  const Placeholder* row = FindPh("ph_wordrecord_item");
  if (frame && row) {
    ui_->records.Create(*frame, {.row = row->record, .jump = JumpDirection::Top, .zorder = 100});
    ui_->records.SetEmptyText(Language::Widgets::NoRecord);
    ui_->records.SetDataList(ActDrawQueries::GetYaoqianList());
  }
  ui_->timer = GlobalTimerQuest().AddRunQuest([this] { UpdateOnlineTime(); }, 1);
  // Fills in the texts right away instead of leaving them to the timer's first tick.
  UpdateOnlineTime();
  OnClick("btn_yaoqian", [] { ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::YQ); });
}

// The record's moment of the last shake is on the server's clock.
void YaoqianshuView::UpdateOnlineTime() {
  if (!GetActCfg()) return;
  const Value& data = GetActData();
  // Until the act's data is there, the texts stay as they are.
  if (data.IsNull()) return;
  const int64_t allowed = ActQuery::At(Config()["params"], 2).AsInt64();
  const int64_t shown =
      ShownOnline(TimeCtrl::GetServerTime(), static_cast<double>(data["last_yaoqian_time"].AsInt64()), allowed);
  SetRichText("layout_yaoqianshu/lbl_activity_tip",
              Text::OnlineTime + TimeUtil::FormatSecond(static_cast<double>(shown)), 20, COLOR3B::GREEN);
  if (const auto rich = FindNode<XRichText>("layout_yaoqianshu/lbl_activity_tip")) XUI::RichTextSetCenter(rich);
  // The shakes made are taken from those allowed: with 5 allowed and 2 made, the line reads 3/5.
  SetRichText("lbl_spare_times",
              Format(Text::ShakesLeft, COLORSTR::GREEN, allowed - data["yaoqian_num"].AsInt64(), allowed), 20,
              COLOR3B::WHITE);
}

void YaoqianshuView::RefreshView(const Value&) {
  if (ui_->records.IsCreated()) {
    ui_->records.SetDataList(ActDrawQueries::GetYaoqianList());
    // Goes back to the top at every refresh, unlike a plain data change, so the start of the new
    // list is in sight.
    ui_->records.JumpToTop();
  }
  UpdateOnlineTime();
}

}  // namespace tavo
