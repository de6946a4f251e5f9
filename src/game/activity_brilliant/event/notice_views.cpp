/*
 * Shows an activity's notice text in a scroll view, and on GongGaoView also its dates, the time
 * left and the day's reward with a claim button. Both pages draw through Notice::BuildText, which
 * adds a new rich text at each call and removes none, so built_ and drawn_ keep it to one
 * successful pass. A configuration or text that is not there at loading is looked for again at
 * each RefreshView.
 */
#include "game/activity_brilliant/event/notice_views.h"

#include <algorithm>
#include <ctime>

#include "base/format.h"
#include "base/log.h"
#include "base/time_util.h"
#include "base/timer_quest.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_rich_text.h"
#include "engine/widgets/x_scroll_view.h"
#include "game/activity_brilliant/act_query_kit.h"
#include "game/activity_brilliant/activity_brilliant_ctrl.h"
#include "game/activity_brilliant/activity_brilliant_data.h"
#include "game/activity_brilliant/charge/activity_charge_queries.h"
#include "game/activity_brilliant/event/activity_event_queries.h"
#include "game/activity_brilliant/event/event_pages_strings.h"
#include "game/common/color.h"
#include "game/common/common_strings.h"
#include "game/common/res_path.h"
#include "game/time/time_ctrl.h"
#include "gameui/tools/html_text_util.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

namespace Text = Language::ActivityBrilliant;

constexpr float kRecordWidth = 700;
constexpr float kWideWidth = 730;
constexpr float kNarrowWidth = 660;
constexpr int kOwnWindow = 11;

std::tm LocalDate(int64_t time) {
  const std::time_t t = static_cast<std::time_t>(time);
  std::tm local{};
  // Fills the caller's own struct, so the two dates of a range do not share a buffer as they would
  // with localtime.
  localtime_r(&t, &local);
  return local;
}

}  // namespace

namespace Notice {

// The order matters: the text is set at a fixed width and laid out by refreshView before its
// height is read, and the inner container is sized before the jump to the top.
void BuildText(const std::shared_ptr<XScrollView>& scroll, std::string_view text, float width) {
  if (!scroll) return;
  const Size view = scroll->getContentSize();
  auto rich = XUI::CreateRichText({30, 10}, {width, 0});
  HtmlTextUtil::SetString(rich, text);
  rich->refreshView();
  const float text_height = std::max(rich->getContentSize().height, rich->getInnerContainerSize().height);
  rich->setContentSize({width, text_height});
  // Leaves 10 above and 10 below the text, and fills at least the view so that a short text stays
  // at its top. A text 600 high in a view of 400 gives 620, with its top edge at 610 and its
  // bottom at 10; one of 300 gives 400, with the top at 390.
  const float height = std::max(text_height + 20, view.height);
  scroll->setInnerContainerSize({view.width, height});
  rich->setAnchorPoint({0.5f, 1});
  rich->setPosition({view.width / 2, height - 10});
  scroll->getInnerContainer()->addChild(rich, 100, 100);
  rich->setName("rich_notice_text");
  scroll->jumpToTop();
}

std::string DateRange(int64_t beg_time, int64_t end_time) {
  const std::tm beg = LocalDate(beg_time);
  const std::tm end = LocalDate(end_time);
  // tm_mon counts from 0 and tm_mday from 1, so only the month is raised. The year is not shown: a
  // range may read "5月1日-5月7日".
  return Format(Text::NoticeDate, std::to_string(beg.tm_mon + 1), std::to_string(beg.tm_mday)) + "-" +
         Format(Text::NoticeDate, std::to_string(end.tm_mon + 1), std::to_string(end.tm_mday));
}

// Draws the number digit by digit between two frame images: 12 becomes the first frame, num_6_1,
// num_6_2 and the second frame. The day must not be negative, as the minus sign would end up in an
// image name; RefreshView calls this only above 0.
std::string DayMarkup(int day) {
  std::string markup = Format("{image;%s;}", ResPath::GetActivityNewImg("img_41_bg_1"));
  for (const char digit : std::to_string(day)) {
    markup += Format("{image;%s;21,29;}", ResPath::GetCommon(std::string("num_6_") + digit));
  }
  return markup + Format("{image;%s;}", ResPath::GetActivityNewImg("img_41_bg_2"));
}

}  // namespace Notice

// --- The notice

GongGaoView::GongGaoView(ActivityBrilliantView& window, NodePtr panel, int act_id)
    : ActBaseView(window, std::move(panel), act_id) {
  LoadView();
}

GongGaoView::~GongGaoView() = default;

// The first day has no days passed and is day 1. The claim handler calls this at the tap, so it
// sends the day of that moment even if the last refresh was on the day before.
int GongGaoView::Today() { return ActivityBrilliantData::GetActPassDay(ActNum(ACT_ID::GG)) + 1; }

void GongGaoView::InitView() {
  if (const Placeholder* spot = FindPh("ph_cell_charge_list")) items_.Create(*spot, {.interval = 5});
  if (items_.GetList().IsCreated()) items_.GetList().SetMargin(8);
  OnClick(
      "btn_notice_lingqu", [] { ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::GG, Today()); }, true);
  BuildFromConfig();
}

// A configuration that comes after the page was built gives it its text, dates and time at the next refresh.
void GongGaoView::BuildFromConfig() {
  const ActivityBrilliantCfg* cfg = ActivityBrilliantData::GetActCfgByIndex(ACT_ID::GG);
  // Passing here twice would add a second timer and lay a second text over the first.
  if (built_ || !cfg) return;
  built_ = true;
  // Stored before the timer and the direct call below, as both work out the time left from it.
  end_time_ = cfg->end_time;
  // The quest captures this page, so it must not run once the page is gone.
  timer_ = GlobalTimerQuest().AddRunQuest([this] { UpdateTimeLeft(); }, 1);
  // Fills the label at once instead of leaving it to the timer's first run.
  UpdateTimeLeft();
  SetText("lbl_notice_time", Notice::DateRange(cfg->beg_time, cfg->end_time));
  const Value& connect = cfg->config["params"]["connect"];
  if (!connect.IsString()) Log("[activity] the notice of act {} has no text", ActNum(ACT_ID::GG));
  const float width =
      ActivityBrilliantData::GetOperActViewIndex(ActNum(ACT_ID::GG)) == kOwnWindow ? kWideWidth : kNarrowWidth;
  Notice::BuildText(FindNode<XScrollView>("scroll_text_content"), connect.AsString(), width);
}

void GongGaoView::UpdateTimeLeft() {
  // Measured against the server's clock, so a wrong clock on the device does not shift the
  // countdown.
  SetText("lbl_notice_spare_time",
          TimeUtil::FormatSecond2Str(static_cast<double>(end_time_) - TimeCtrl::GetServerTime()));
}

void GongGaoView::RefreshView(const Value&) {
  if (!GetView()) return;
  BuildFromConfig();
  const int day = Today();
  const Value& entry = ActQuery::At(ActQuery::ConfigOf(ActNum(ACT_ID::GG))["awards"], day);
  if (items_.GetList().IsCreated()) items_.SetAwards(ActAwards(entry["award"]));
  if (FindNode("rich_login_rew") && day > 0) {
    SetRichText("rich_login_rew", Notice::DayMarkup(day), 20, COLOR3B::WHITE);
  }
  const bool claimed = ActEventQueries::GetNoticeActRecSign(day);
  SetText("btn_notice_lingqu", claimed ? Language::Common::YiLingQu : Language::Common::LingQu);
  if (auto button = FindNode<XButton>("btn_notice_lingqu")) button->setEnabled(!claimed);
}

// --- The notice record

ActHDGGView::ActHDGGView(ActivityBrilliantView& window, NodePtr panel, int act_id)
    : ActBaseView(window, std::move(panel), act_id) {
  LoadView();
}

void ActHDGGView::InitView() {
  DrawText();
  if (!drawn_) Log("[activity] the notice record of act {} has no text yet", ActId());
}

void ActHDGGView::RefreshView(const Value&) {
  // Once the text is drawn it stays, even if the record changes while the page lives.
  if (!drawn_) DrawText();
}

void ActHDGGView::DrawText() {
  if (!GetView()) return;
  const Value& own = ActivityBrilliantData::GetActData(ActId())["hggg_record"];
  // The act's own record goes first whenever it is a string; the general one is asked for only
  // when it is not.
  const std::string text = own.IsString() ? own.AsString() : ActEventQueries::GetGGRecord();
  // Leaves drawn_ false, so the next refresh tries again.
  if (text.empty()) return;
  Notice::BuildText(FindNode<XScrollView>("scroll_text_content"), text, kRecordWidth);
  drawn_ = true;
}

}  // namespace tavo
