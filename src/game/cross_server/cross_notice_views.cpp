// The notice picture of cross-server play and its trailer.
#include "base/clock.h"
#include "base/time_util.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_rich_text.h"
#include "game/common/game_cond_mgr.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/cross_server/cross_server_strings.h"
#include "game/cross_server/cross_server_views.h"
#include "game/other/other_data.h"
#include "game/widgets/countdown_label.h"
#include "gameui/xui.h"
#include "manager/audio_manager.h"

namespace tavo {

// --- The notice

CrossServerView::CrossServerView() : BaseView(ViewDef("CrossServerNotice")) {
  config_tab_ = {{"cross_boss_ui_cfg", 7}};
  texture_path_list_ = {"res/xui/cross_boss.png"};
  SetModal(true);
  SetIsAnyClickClose(true);
}

CrossServerView::~CrossServerView() = default;

void CrossServerView::LoadCallBack() {
  // The button closes the view through CloseHelper, and CloseCallBack then only has its sound to
  // play.
  OnClick("btn_confirm", [this] { CloseHelper(); });
}

void CrossServerView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }
void CrossServerView::CloseCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

// --- The trailer

struct TrailerView::Ui {
  CountdownLabel left;
};

TrailerView::TrailerView() : BaseView(ViewDef("Trailer")) {
  // In the common frame, which carries the title and the close button.
  config_tab_ = {{"common_ui_cfg", 1}, {"cross_boss_ui_cfg", 4}, {"common_ui_cfg", 2}};
  texture_path_list_ = {"res/xui/cross_boss.png"};
  title_img_path_ = ResPath::GetWord("word_trailer");
  SetModal(true);
}

TrailerView::~TrailerView() = default;

// Counts the days from today's open-server day to the day set in CondId75, and gives nothing once
// that day is reached. The rest of today counts as the first of those days, so only days - 1 whole
// days are added. With opening on day 8 and today day 5, days is 3, and the result is the rest of
// today plus 2 * 86400 = 172800 seconds.
std::optional<double> TrailerView::SecondsToOpen() {
  const int open_day = static_cast<int>(GameCondMgr::Instance().GetRecord("CondId75")["OpenServerDay"].AsInt());
  const int64_t days = int64_t{open_day} - OtherData::GetOpenServerDays();
  if (days <= 0) return std::nullopt;
  const int64_t now = Clock::Wall();
  return static_cast<double>(TimeUtil::NowDayTimeEnd(now) - now + 86400LL * (days - 1));
}

void TrailerView::LoadCallBack() {
  ui_->left.Create(Get("rich_left_time"), {.clock = CountdownClock::Device,
                                           .style = CountdownStyle::Clock,
                                           .pattern = Language::CrossServer::OpenCountdown,
                                           .font_size = 20,
                                           .color = COLOR3B::RED});
}

void TrailerView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void TrailerView::OnFlush(const FlushParams&) {
  // Stopped before the early return below; otherwise a countdown started by an earlier flush could
  // go on writing over the text that is cleared there.
  ui_->left.Stop();
  const std::optional<double> left = SecondsToOpen();
  if (!left) return SetRichText("rich_left_time", "");
  // Start takes the moment at which the countdown ends, not its length, so the seconds left are
  // added to the current wall time.
  ui_->left.Start(static_cast<double>(Clock::Wall()) + *left);
}

void TrailerView::CloseCallBack() {
  AudioManager::Instance().PlayOpenCloseUiEffect();
  // The controller keeps the view object after it closes, so the countdown has to be stopped here;
  // the next flush works out a new end and starts it again.
  ui_->left.Stop();
}

// The label is bound to the widget rich_left_time, so its countdown must not outlast the view's
// widgets.
void TrailerView::ReleaseCallBack() { ui_->left.Stop(); }

}  // namespace tavo
