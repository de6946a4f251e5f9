// The boss hall window.
#include <cmath>

#include "base/format.h"
#include "base/saturate.h"
#include "base/time_util.h"
#include "base/timer_quest.h"
#include "config/level_cfg.h"
#include "game/boss/boss_ctrl.h"
#include "game/common/events/scene_event_type.h"
#include "game/common/res_path.h"
#include "game/common/view_manager.h"
#include "game/frame/common_ctrl.h"
#include "game/newly_boss/drop/drop_views.h"
#include "game/newly_boss/merge/merge_world_boss_view.h"
#include "game/newly_boss/newly_boss_data.h"
#include "game/newly_boss/newly_boss_strings.h"
#include "game/newly_boss/newly_boss_views.h"
#include "game/newly_boss/temple/temple_views.h"
#include "game/newly_boss/wild_boss/circle_boss_view.h"
#include "game/newly_boss/wild_boss/jinyan_boss_view.h"
#include "game/newly_boss/wild_boss/specially_boss_view.h"
#include "game/role/role_data.h"
#include "game/time/time_ctrl.h"
#include "manager/audio_manager.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

// These names are joined to "NewlyBossView#" to find the view definitions, so a renamed tab needs
// its definition renamed too.
constexpr std::array<std::string_view, 5> kTabs{"Wild", "Temple", "Rare", "Drop", "Merge"};

// The token strip belongs to these two tabs and is hidden on the others.
bool StripShown() { return ViewDef("NewlyBossView#Wild").IsOpen() || ViewDef("NewlyBossView#Rare").IsOpen(); }

// While the due time is unknown it is 0 and the result is far below zero, so callers must test for
// 0 themselves before treating the token as come.
double LeftToToken() { return static_cast<double>(NewlyBossData::GetAddTime()) - TimeCtrl::GetServerTime(); }

}  // namespace

// Builds the pages up front and ties them to links. A page can serve several links, either through
// AddViewDef or through a link given to its constructor.
NewlyBossView::NewlyBossView() : BaseView(ViewDef("NewlyBossView")) {
  UseCommonFrame(ResPath::GetWord("word_boss"), {kTabs.begin(), kTabs.end()});
  config_tab_.push_back({"new_boss_ui_cfg", 13});
  texture_path_list_ = {"res/xui/boss.png"};
  for (const std::string_view tab : kTabs) {
    CommonCtrl::Instance().AddSubViewDef(ViewDef("NewlyBossView#" + std::string(tab)));
  }
  auto specially = std::make_unique<SpeciallyBossView>();
  // Links are added before the page is moved into pages_, since the local pointer is empty
  // afterwards.
  specially->AddViewDef(ViewDef("NewlyBossView#Merge#Specially"));
  pages_.push_back(std::move(specially));
  pages_.push_back(std::make_unique<JinyanBossView>());
  auto temple = std::make_unique<TempleFloorView>();
  temple->AddViewDef(ViewDef("NewlyBossView#Temple#Maya"));
  pages_.push_back(std::move(temple));
  pages_.push_back(std::make_unique<GoldBossView>());
  pages_.push_back(std::make_unique<MoyuBossView>());
  auto world = std::make_unique<WorldBossView>();
  world->AddViewDef(ViewDef("NewlyBossView#Merge#WorldBoss"));
  pages_.push_back(std::move(world));
  pages_.push_back(std::make_unique<MysticalScrollView>());
  pages_.push_back(std::make_unique<MergeWorldBossView>());
  auto scenes = std::make_unique<BossSceneListView>();
  for (const char* link : {"NewlyBossView#Temple#Privilege", "NewlyBossView#Temple#Horoscope",
                           "NewlyBossView#Drop#GodsBoss", "NewlyBossView#Merge#GodsBoss"}) {
    scenes->AddViewDef(ViewDef(link));
  }
  pages_.push_back(std::move(scenes));
  // The cross boss window's drop pages: the same pages once more, on the cross copies' bosses.
  pages_.push_back(std::make_unique<GoldBossView>("CrossBoss#Drop#GoldBoss"));
  pages_.push_back(std::make_unique<MoyuBossView>("CrossBoss#Drop#MoyuBoss"));
  pages_.push_back(std::make_unique<MergeWorldBossView>("CrossBoss#Drop#WorldBoss"));
  pages_.push_back(std::make_unique<BossSceneListView>("CrossBoss#Drop#GodsBoss"));
  // One page serves every list of field bosses.
  circle_boss_ = std::make_unique<CircleBossView>();
  for (const char* link :
       {"NewlyBossView#Wild#CircleBoss", "NewlyBossView#Wild#MijingBoss", "NewlyBossView#Wild#MagicBoss",
        "NewlyBossView#Rare#Office", "NewlyBossView#Rare#Wing", "NewlyBossView#Rare#LunHui",
        "NewlyBossView#Rare#YuanShen", "NewlyBossView#Merge#MidianBoss"}) {
    circle_boss_->AddViewDef(ViewDef(link));
  }
}

// Defined here, where the page types are complete, as deleting them through their owning pointers
// requires.
NewlyBossView::~NewlyBossView() = default;

void NewlyBossView::LoadCallBack() {
  // Arriving in another scene closes all windows, not just this one.
  Bind(SceneEventType::SCENE_CHANGE_COMPLETE, [this](int, int) {
    if (IsOpen() && IsLoaded()) ViewManager::Instance().CloseAllView();
  });
  // OnFlush relies on this event: when it moves the due time on, the event brings the next flush,
  // which checks again.
  AddEvent(NewlyBossData::Instance(), NewlyBossData::TUMO_ADD_TIME);
  AddEvent(RoleData::Instance(), RoleData::ATTR_CHANGE(OBJ_ATTR::ACTOR_KILL_DEVIL_TOKEN));
}

void NewlyBossView::OpenCallBack() {
  AudioManager::Instance().PlayOpenCloseUiEffect();
  BossCtrl::SendSceneLeftTime();
}

// Either keeps a countdown running or, once the token is due, moves to the next. With an interval
// of 300, a due time of 1000 seen at 1700 goes to 1300, 1600 and 1900 over successive flushes, and
// then the countdown starts. At the cap the due time stays where it is.
void NewlyBossView::OnFlush(const FlushParams&) {
  const bool shown = StripShown();
  SetShown("layout_add_time", shown);
  const int64_t tokens = RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_KILL_DEVIL_TOKEN);
  const int cap = Config(GlobalConfig).nInitDevilToken;
  SetText("lbl_num", Format("%s/%s", tokens, cap));
  const int64_t due = NewlyBossData::GetAddTime();
  const double left = LeftToToken();
  if (shown && left > 0) {
    // A running timer is left alone, since each tick reads the due time afresh. The direct call
    // shows the text at once instead of a second later. With 4.2 seconds left there are 5 ticks,
    // the last one after the due time.
    if (!timer_) {
      FlushTimer();
      // The last tick falls when the token has come, so that the strip moves on to the next one.
      timer_ = GlobalTimerQuest().AddTimesTimer([this] { FlushTimer(); }, 1, SatCast<int>(std::ceil(left)));
    }
    return;
  }
  // Also reached when the strip is hidden, so no countdown goes on behind another tab.
  timer_.Cancel();
  SetText("lbl_addtime", "");
  // The token has come: count to the one after it. After a long absence this moves one interval a frame.
  if (tokens < cap && due != 0 && left <= 0) NewlyBossData::Instance().SetTumoAddTime(due);
}

void NewlyBossView::FlushTimer() {
  const double left = LeftToToken();
  // Checked before any text is set, so a tick on a closed window just ends the timer.
  if (!IsOpen()) return timer_.Cancel();
  if (left > 0) return SetText("lbl_addtime", Format(Language::NewlyBoss::AddTime, TimeUtil::FormatSecond(left, 3)));
  // Cancel before flushing: OnFlush starts a new countdown only when no timer is held.
  timer_.Cancel();
  Flush();
}

void NewlyBossView::CloseCallBack() {
  AudioManager::Instance().PlayOpenCloseUiEffect();
  // Reopening then begins with no timer, and the next flush works out the tick count anew.
  timer_.Cancel();
}

}  // namespace tavo
