/*
 * Fills the activity page from ActivityData's schedule and the config row of each entry's type.
 * Flushes drive it: "all" and "flush_act_list" rebuild the list and select a row, OnSelect
 * remembers the chosen entry and asks for "content", and FlushContent writes the details and
 * rewards. The current and the previous entry are both kept, so that choosing the same type again
 * can skip the work. The refresh timer is one-shot and is started anew by the flush it causes.
 */
#include "game/activity/activity_child_view.h"

#include "base/lookup.h"
#include "base/text.h"
#include "base/timer_quest.h"
#include "config/daily_activity_cfg.h"
#include "engine/widgets/x_rich_text.h"
#include "game/activity/activity_strings.h"
#include "game/common/color.h"
#include "game/guaji/guaji_ctrl.h"
#include "game/guaji/guaji_data.h"
#include "game/item/base_cell.h"
#include "gameui/widgets/list_view.h"
#include "gameui/xui.h"
#include "manager/audio_manager.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

constexpr double kRefreshSeconds = 300;
constexpr int kRewardCells = 4;
constexpr int kWorshipActivity = DAILY_ACTIVITY_TYPE::MO_BAI;  // the worship of the city lord opens its own page
constexpr char kMoveTo[] = "moveto,";

const DailyActivityConfig* RowOf(int type) { return ActivityData::GetOneTypeActivityCfg(type); }

class ActTypeRender : public Render<ScheduleEntry> {
  void CreateChildCallBack() override {
    for (const char* name : {"img_act_name", "rich_open_time", "rich_open_condition", "rich_open_state"})
      if (const auto rich = FindNode<XRichText>(name)) XUI::RichTextSetCenter(rich);
  }

  void OnFlush(const ScheduleEntry& entry) override {
    // Entries of a type without a config row still get their line, with empty texts.
    const DailyActivityConfig* row = RowOf(entry.type);
    SetRichText("img_act_name", row ? row->name : "", 24, COLOR3B::WHITE);
    SetRichText("rich_open_time", row ? row->timeDesc : "", 20, COLOR3B::WHITE);
    SetRichText("rich_open_condition", row ? row->ruleDesc : "", 20, COLOR3B::WHITE);
    // The order matters: the day is tested before the hours, so an entry that isn't on today reads
    // as not open whatever its other flags say.
    if (!entry.is_open_today) {
      SetRichText("rich_open_state", Language::Activity::NotOpen, 20, COLOR3B::YELLOW);
    } else if (entry.is_over) {
      SetRichText("rich_open_state", Language::Activity::Over, 20, COLOR3B::WHITE);
    } else if (entry.is_open) {
      SetRichText("rich_open_state", Language::Activity::Running, 20, COLOR3B::GREEN);
    } else {
      // Today, before its start or in its first seconds.
      SetRichText("rich_open_state", Language::Activity::NotYet, 20, COLOR3B::WHITE);
    }
  }
};

}  // namespace

struct ActivityChildView::Ui {
  ListView<ActTypeRender> list;
  std::vector<std::unique_ptr<BaseCell>> cells;
};

ActivityChildView::ActivityChildView() : SubView(ViewDef("Activity#Activity")) {
  config_tab_ = {{"activity_ui_cfg", 1}, {"activity_ui_cfg", 2}};
  texture_path_list_ = {"res/xui/activity.png", "res/xui/society.png"};
  is_modal_ = true;
}

void ActivityChildView::LoadCallBack() {
  const Placeholder& row = Ph("ph_activity_item");
  ui_->list.Create(Ph("ph_activity_type_list"),
                   {.row = row.record, .interval = 3, .jump = JumpDirection::Top, .zorder = 100});
  ui_->list.SetSelectCallBack([this](ActTypeRender* item, int index) {
    OnSelect(item && item->GetData() ? &*item->GetData() : nullptr, index);
  });
  // The placeholders are numbered from 1, ph_item_cell1 to ph_item_cell4, while the vector counts
  // from 0.
  for (int i = 1; i <= kRewardCells; ++i)
    ui_->cells.push_back(std::make_unique<BaseCell>(Ph("ph_item_cell" + std::to_string(i)), 103));
  OnClick("btn_join", [this] { OnJoin(); });
  XUI::SetRichTextVerticalSpace(Get<XRichText>("rich_acti_entry"), 3);
  XUI::SetRichTextVerticalSpace(Get<XRichText>("rich_acti_descrip"), 3);
}

void ActivityChildView::OpenCallBack() {
  AudioManager::Instance().PlayOpenCloseUiEffect();
  is_first_open_ = true;
  if (!refresh_timer_) StartRefreshTimer();
}

void ActivityChildView::CloseCallBack() {
  AudioManager::Instance().PlayOpenCloseUiEffect();
  // The next opening starts at the first row again. The chosen entries stay until release, which
  // is why OpenCallBack sets is_first_open_ to have the details written in full.
  select_index_ = 1;
  refresh_timer_ = {};
}

void ActivityChildView::ReleaseCallBack() {
  cur_act_data_.reset();
  last_act_data_.reset();
  is_first_open_ = true;
}

void ActivityChildView::StartRefreshTimer() {
  refresh_timer_ = GlobalTimerQuest().AddDelayTimer([this] { Flush(0, "flush_act_list"); }, kRefreshSeconds);
}

void ActivityChildView::OnFlush(const FlushParams& params) {
  // "all" takes precedence over "flush_act_list", and only the latter renews the timer. "content"
  // is checked separately, so it is honoured together with either.
  if (params.Has("all")) {
    const Value& type = params["all"]["select_type"];
    FlushList(type.IsNull() ? std::nullopt : std::optional<int>(type.AsInt()), true);
  } else if (params.Has("flush_act_list")) {
    FlushList(std::nullopt, false);
    StartRefreshTimer();
  }
  if (params.Has("content")) FlushContent();
}

void ActivityChildView::FlushList(std::optional<int> select_type, bool to_top) {
  std::vector<ScheduleEntry> list = ActivityData::AllActivitiesOpenTimeCfg();
  if (select_type) {
    // A type can have several ranges in the day; the first one is chosen. select_index_ counts
    // from 1, so a match at position 2 of the list stores 3, and the calls below subtract 1 again.
    // A type that isn't in the list leaves the earlier choice.
    const auto found = std::ranges::find(list, *select_type, &ScheduleEntry::type);
    if (found != list.end()) select_index_ = static_cast<int>(found - list.begin()) + 1;
  }
  ui_->list.SetIsUseStepCalc(false);
  ui_->list.SetDataList(std::move(list));
  ui_->list.SelectIndex(select_index_ - 1);
  if (to_top) ui_->list.SetSelectItemToTop(select_index_ - 1);
}

void ActivityChildView::OnSelect(const ScheduleEntry* entry, int index) {
  if (cur_act_data_) last_act_data_ = cur_act_data_;
  if (!entry) return;
  // On the very first choice both entries are the same, so it is is_first_open_ that lets
  // FlushContent go past its early return.
  if (!last_act_data_) last_act_data_ = *entry;
  cur_act_data_ = *entry;
  select_index_ = index >= 0 ? index + 1 : 1;
  Flush(0, "content");
}

void ActivityChildView::FlushContent() {
  if (!cur_act_data_) return;
  const ScheduleEntry& entry = *cur_act_data_;
  SetRichText("rich_activity_time", entry.TimeText(), 20, COLOR3B::BRIGHT_GREEN);
  // Two ranges of one type share the config row and the rewards and differ in their hours. Moving
  // between them therefore updates just the time line above; another type, or the first content
  // after opening, rewrites everything.
  if (last_act_data_ && last_act_data_->type == entry.type && !is_first_open_) return;
  is_first_open_ = false;
  FlushAwards(entry.type);
  const DailyActivityConfig* row = RowOf(entry.type);
  const Color3B color = Str2C3b("9c9181");
  SetRichText("rich_acti_name", std::string(Language::Activity::ActName) + (row ? row->name : ""), 20, color);
  SetRichText("rich_join_condition", std::string(Language::Activity::JoinCondition) + (row ? row->ruleDesc : ""), 20,
              color);
  SetRichText("rich_acti_entry", std::string(Language::Activity::ActNpc) + (row ? row->entrance : ""), 20, color);
  SetRichText("rich_acti_descrip", row ? row->desc : "", 20, color);
}

// An activity without rewards shows empty cells, not the last activity's.
void ActivityChildView::FlushAwards(int type) {
  // Rewards beyond the number of cells aren't shown: of six items the first four appear.
  const std::vector<ItemDataWrapper> items = ActivityData::GetOneTypeActivityAwardCfg(type);
  for (size_t i = 0; i < ui_->cells.size(); ++i) {
    if (i < items.size()) {
      ui_->cells[i]->SetData(items[i]);
    } else {
      ui_->cells[i]->ClearData();
    }
  }
}

void ActivityChildView::OnJoin() {
  if (!cur_act_data_) return;
  const DailyActivityConfig* row = RowOf(cur_act_data_->type);
  if (!row) return;
  if (cur_act_data_->type == kWorshipActivity) {
    ViewDef("WangChengZhengBa#Worship").Open();
  } else if (row->Delivery.starts_with(kMoveTo)) {
    // sizeof counts the closing null, so 8 - 1 = 7 characters are cut. "moveto,12,3" leaves
    // "12,3", and its first value, 12, is the point to fly to; the rest is ignored. A value that
    // isn't a number starts no flight.
    const std::vector<std::string> values = Split(std::string_view(row->Delivery).substr(sizeof kMoveTo - 1), ",");
    if (const std::optional<int> point = values.empty() ? std::nullopt : ToInt(values[0])) {
      // ActivityCtrl reads this field to see whether the role is still following its cart; setting
      // it to Normal makes the next cart update end the following.
      MoveCache.end_type = MoveEndType::Normal;
      GuajiCtrl::FlyByIndex(*point);
    }
  }
  // Reached also when the row's Delivery names no move: joining closes the window whenever there
  // is a chosen entry with a config row.
  ViewDef("Activity").Close();
}

}  // namespace tavo
