/*
 * Connects the activities' server messages, timers and events to ActivityData and the views that
 * this controller owns. Three strands run through it: the schedule's reminders, recounted by a
 * repeating quest; the current activity, with its boss rankings and the way out; and the escort.
 * In the escort, StartAutoEscort sets the flag and the timer, UpdateBiaoche compares the role's
 * place with the cart's and reports the state to the server, and DoMoveToBiaoche picks the next
 * walk. MoveCache.end_type is shared with the other movement code: as soon as it is no longer
 * Yabiao, the automatic following ends.
 */
#include "game/activity/activity_ctrl.h"

#include "base/clock.h"
#include "base/direction.h"
#include "base/format.h"
#include "base/lookup.h"
#include "base/timer_quest.h"
#include "config/daily_activity_cfg.h"
#include "core/figure_types.h"
#include "game/activity/activity_child_view.h"
#include "game/activity/activity_hud_views.h"
#include "game/activity/activity_open_remind_view.h"
#include "game/activity/activity_strings.h"
#include "game/activity/activity_task_panels.h"
#include "game/activity/activity_view.h"
#include "game/common/dungeon_bar.h"
#include "game/common/events/login_event_type.h"
#include "game/common/events/main_ui_event_type.h"
#include "game/common/events/object_event_type.h"
#include "game/common/events/other_event_type.h"
#include "game/common/events/scene_event_type.h"
#include "game/common/hud_tracker.h"
#include "game/common/remind_manager.h"
#include "game/common/res_path.h"
#include "game/dialogs/ui_instance_mgr.h"
#include "game/guaji/guaji_ctrl.h"
#include "game/guaji/guaji_data.h"
#include "game/scene/draw_obj.h"
#include "game/scene/main_role.h"
#include "game/scene/monster.h"
#include "game/scene/npc.h"
#include "game/scene/scene.h"
#include "game/scene/special_obj.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/time/time_ctrl.h"
#include "gameui/xui.h"
#include "manager/config_manager.h"
#include "protocolcommon/protocol/protocol_248_activity.h"

namespace tavo {
namespace {

constexpr int kDefaultKickSeconds = 8;
constexpr double kRemindSeconds = 5;
constexpr int kMostTips = 3;
// Activity types 1 to 12 are asked for a tip; DailyActTipType may have none for a type.
constexpr int kMostTipKinds = 12;
constexpr double kMoveThrottle = 0.8;
constexpr int kCartArea = 6;           // tiles on each axis
// This is 15 squared, compared with dx * dx + dy * dy so that no root is needed.
constexpr int kFollowDistance2 = 225;  // squared tiles within which the role walks to its cart
constexpr int kTransferAhead = 7;
constexpr int kEscortNpc = 82;
constexpr int kEscortNpcScene = 3;
constexpr int kRingGroup = 39;
// How long before its start an activity shows on the open reminder.
constexpr int kRemindAheadSeconds = 30 * 60;
// How long the open reminder stands beside the tracker for a range that has come within the half hour.
constexpr double kOpenRemindShownSeconds = 15;

// Leaving an activity's scene by the dungeon bar. While the world or guild boss's rewards are being given out, the
// players are asked to stay.
void LeaveByTheBar() {
  // While a boss's death flag is set, pressing exit gives a notice with the seconds and returns
  // without asking the server to leave. OnWorldBossDie sets the world boss's flag and clears it
  // when its delay has run out.
  const auto& rows = Config(StdActivityCfg);
  const std::optional<int> act_id = ActivityData::GetActivityID();
  const ActivityRankingData ranking = ActivityData::GetRankingData();
  if (act_id == DAILY_ACTIVITY_TYPE::SHI_JIE_BOSS && ranking.world_boss_die == 1) {
    const auto* row = FindIn(rows, DAILY_ACTIVITY_TYPE::SHI_JIE_BOSS);
    const int seconds = row && row->bossDieKickTimes ? *row->bossDieKickTimes : kDefaultKickSeconds;
    return SysMsgCtrl::FloatingTopRightText(Format(row ? row->bossDieNotice : std::string(), seconds));
  }
  if (act_id == DAILY_ACTIVITY_TYPE::HANG_HUI_BOSS && ranking.guild_boss_die == 1) {
    const auto* row = FindIn(rows, DAILY_ACTIVITY_TYPE::HANG_HUI_BOSS);
    const int seconds = row && row->endTimeCD ? *row->endTimeCD : kDefaultKickSeconds;
    return SysMsgCtrl::FloatingTopRightText(Format(Language::Activity::GuildBossDieNotice, seconds));
  }
  ActivityCtrl::ExitActivityScene();
}

// What the dungeon bar shows in the activities' scenes: the bar itself, its stand in the camp battles and the exit.
void JoinTheDungeonBar(Listener& owner) {
  owner.Own(DungeonBar::Scenes().Add(10, ActivityData::IsInActivityScene));
  owner.Own(DungeonBar::Stands().Add(40, [](int scene_id, int, const DungeonBar::Room& room) -> std::optional<Vec2> {
    // Scenes outside the camp battles answer nullopt, which leaves the bar's stand to others.
    if (!ActivityData::IsInZhenyingActivityScene(scene_id)) return std::nullopt;
    return room.aside;
  }));
  owner.Own(DungeonBar::Exits().Add(20, [](int scene_id) -> std::optional<DungeonBar::Leave> {
    if (!ActivityData::IsInActivityScene(scene_id)) return std::nullopt;
    // A dungeon's copy of an activity's scene, such as a guild boss challenged outside the activity's hours, is left
    // as a dungeon: there is no activity to leave, and its exit would send nothing.
    if (!ActivityData::GetActivityID() && Scene::Instance().GetFuBenId() > 0) return std::nullopt;
    return DungeonBar::Leave{.question = Language::Activity::LeaveActAlertContent, .leave = LeaveByTheBar};
  }));
}

// Brings the rows of the world boss's and the guild boss's ranking messages into the one form that
// UpdateBossRanking takes.
std::vector<ActivityRankRow> RowsOf(const std::vector<ActRankingRow>& rows) {
  std::vector<ActivityRankRow> list;
  for (const ActRankingRow& row : rows) list.push_back({.id = row.id, .name = row.name, .score = row.score});
  return list;
}

// Today's ranges that start within the next half hour; none while the role is in an activity or a dungeon.
std::vector<ScheduleEntry> ComingSoon(const std::vector<ScheduleEntry>& list, double now) {
  // The scene may not exist yet when the reminders are first counted, so Find comes before
  // Instance.
  if (ActivityData::GetActivityID() || (Scene::Find() && Scene::Instance().GetFuBenId() > 0)) return {};
  const Date date = ToDate(Truncate(now));
  // Start times are compared as seconds since midnight. At 19:40:00 this is 70800; a start at
  // 20:00 is 72000, 1200 ahead and thus within the 1800 allowed. A start exactly half an hour
  // ahead still counts, one at this very second no longer does.
  const int seconds = (date.hour * 60 + date.min) * 60 + date.sec;
  std::vector<ScheduleEntry> soon;
  for (const ScheduleEntry& entry : list) {
    if (entry.is_open_today && !entry.is_open && !entry.is_over && entry.open_time > seconds &&
        entry.open_time - seconds <= kRemindAheadSeconds)
      soon.push_back(entry);
  }
  return soon;
}

}  // namespace

ActivityCtrl::ActivityCtrl()
    : view_(std::make_unique<ActivityView>()),
      list_page_(std::make_unique<ActivityChildView>()),
      open_remind_(std::make_unique<ActivityOpenRemindView>()),
      task_panels_(std::make_unique<ActivityTaskPanels>()) {
  hud_views_.push_back(std::make_unique<ActivityRankingView>());
  hud_views_.push_back(std::make_unique<ActZhenYingView>());
  hud_views_.push_back(std::make_unique<ActBossInspireView>());
  hud_views_.push_back(std::make_unique<ActWorldBossView>());
  hud_views_.push_back(std::make_unique<ActGuildBossView>());
  JoinTheDungeonBar(*this);

  // Most handlers just store the message in data_, which the views read; those that need timers or
  // movement go to methods of their own.
  RegisterProtocol<SCRefreActivityData>([this](const auto& message) { data_.SetActData(message); });
  RegisterProtocol<SCExitActivity>([this] { data_.ExitActivity(); });
  RegisterProtocol<SCBuyInspirResultse>(
      [this](const auto& message) { data_.SetBossInspireTimes(message.act_id, message.inspire_times); });
  RegisterProtocol<SCUpdateWorldBossRanking>(
      [this](const auto& message) { data_.UpdateBossRanking(message.ranking_count, RowsOf(message.rakning_list)); });
  RegisterProtocol<SCUpdateGuildBossRanking>(
      [this](const auto& message) { data_.UpdateBossRanking(message.ranking_count, RowsOf(message.rakning_list)); });
  RegisterProtocol<SCUpdateWorldBossMyScore>(
      [this](const auto& message) { data_.SetWorldBossMyScore(message.my_score); });
  RegisterProtocol<SCWorldBossDie>([this] { OnWorldBossDie(); });
  RegisterProtocol<SCHuSongCarHpAck>([this](const auto& message) { OnHuSongCarHpAck(message); });

  // The escort.
  RegisterProtocol<SCMoveToEsCarNear>([this](const auto& message) { OnMoveToEsCarNear(message); });
  RegisterProtocol<SCEscortStateChange>([this](const auto& message) { data_.SetEscortState(message.escort_state); });
  RegisterProtocol<SCQuitEscortResultPost>([](const auto& message) {
    // Any other result leaves the escort and the following as they are.
    if (message.result != 1) return;
    if (Scene::Find()) Scene::Instance().GetMainRole().StopMove();
    // The binding below answers this event with StopAutoEscort, so the handler needn't do it
    // itself.
    Fire(OtherEventType::SUCCESS_ESCORT);
  });
  Bind(OtherEventType::SUCCESS_ESCORT, [] { StopAutoEscort(); });
  // The escort's bar takes the tracker's room, and a skill cast or auto-fight chosen by hand stops following the cart.
  Own(HudTracker::Covers().Add(10, [] { return ActivityData::IsEscorting() || ActivityData::IsAutoYabiao(); }));
  Bind(MainUIEventType::SKILL_CAST_BY_HAND, [] { StopAutoEscort(); });
  Bind(MainUIEventType::AUTO_FIGHT_BY_HAND, [] { StopAutoEscort(); });

  // The schedule's red dot, counted every five seconds from start-up on.
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { GetActivityRemindNum(); });
  // A dungeon takes the open reminder away at once.
  Bind(SceneEventType::SCENE_LOADING_STATE_ENTER, [this](int, int, int fb_id) {
    if (fb_id > 0) return ShowOpenRemind({});
    AnnounceComingSoon(ComingSoon(ActivityData::AllActivitiesOpenTimeCfg(), TimeCtrl::GetServerTime()));
  });
  Own(RemindManager::Instance().RegisterCheckRemind(RemindName::DailyActivity,
                                                    [this] { return GetActivityRemindNum(); }));
  remind_quest_ = GlobalTimerQuest().AddRunQuest([] { RecountRemind(RemindName::DailyActivity); }, kRemindSeconds);
}

ActivityCtrl::~ActivityCtrl() = default;

// --- The schedule's reminders.

int ActivityCtrl::GetActivityRemindNum() {
  // Returns 1 for a red dot and 0 for none, but each count also updates the HUD's tips and the
  // open reminder. While the window can't be opened yet, none of that happens.
  if (!ViewDef("Activity").CanOpen()) return 0;
  bool window_open = ViewDef("Activity").IsOpen();
  const std::vector<ScheduleEntry> list = ActivityData::AllActivitiesOpenTimeCfg();
  // These pointers lead into list, which therefore has to stay unchanged until the tips are done.
  std::vector<const ScheduleEntry*> chosen;
  const ScheduleEntry* last_running = nullptr;
  for (const ScheduleEntry& entry : list) {
    if (entry.IsRunning()) last_running = &entry;
    if (chosen.size() >= kMostTips) break;
    if (entry.IsRunning()) chosen.push_back(&entry);
  }
  // A newly running type lights the dot even while the window is open. This lasts for one count:
  // the next one finds the type already in last_act_type_ and, with the window still open, returns
  // 0.
  if (last_running && last_running->type != last_act_type_) {
    last_act_type_ = last_running->type;
    window_open = false;
  }
  const bool page_opens = ViewDef("Activity#Activity").CanOpen();
  // Walks through all the kinds and not just the running ones, so that the tip of an activity that
  // has ended is withdrawn with a count of 0.
  for (int n = 1; n <= kMostTipKinds; ++n) {
    const std::optional<MAINUI_TIP_TYPE> kind = DailyActTipType(n);
    if (!kind) continue;
    const bool shown = std::ranges::any_of(chosen, [n](const ScheduleEntry* entry) { return entry->type == n; });
    if (!shown) {
      HudTips::Invite(*kind, 0);
    } else if (page_opens) {
      // The tip keeps n by value, as it is pressed long after this loop. The flush hands the type
      // to the list page as select_type, which selects that type's first range.
      HudTips::Invite(*kind, 1, [n] {
        ViewDef("Activity#Activity").Open();
        ViewDef("Activity#Activity").Flush(0, "all", Value::Object({{"select_type", n}}));
      });
    }
  }
  AnnounceComingSoon(ComingSoon(list, TimeCtrl::GetServerTime()));
  return last_running && !window_open ? 1 : 0;
}

// Shows the open reminder with those ranges for a few seconds; an empty list takes it away.
void ActivityCtrl::ShowOpenRemind(std::vector<ScheduleEntry> list) {
  ActivityCtrl* self = Find();
  if (!self) return;
  if (list.empty()) {
    if (ViewDef("ActOpenRemind").IsOpen()) ViewDef("ActOpenRemind").Close();
    return;
  }
  // The ranges are handed over before the view opens, so its first flush already has them.
  self->open_remind_->SetFlushData(std::move(list));
  ViewDef("ActOpenRemind").Open();
  ViewDef("ActOpenRemind").Flush();
  self->open_remind_shown_ = GlobalTimerQuest().AddDelayTimer(
      [] {
        if (ViewDef("ActOpenRemind").IsOpen()) ViewDef("ActOpenRemind").Close();
      },
      kOpenRemindShownSeconds);
}

// Each range is told of once a day, when it comes within the half hour: a notice that stood on would lie over the
// world, the HUD's drop-downs and the dungeons for half an hour, with nothing to close it by.
void ActivityCtrl::AnnounceComingSoon(std::vector<ScheduleEntry> list) {
  // ComingSoon is also empty while the role is in an activity or a dungeon, so entering one takes
  // the reminder down at the next count.
  if (list.empty()) return ShowOpenRemind({});
  const Date today = ToDate(Truncate(TimeCtrl::GetServerTime()));
  // Packs the date into one number: 7 March 2025 gives 20250307. With the day in the key, the same
  // range is news again tomorrow.
  const int64_t day = int64_t{today.year} * 10000 + today.month * 100 + today.day;
  bool news = false;
  // The insert runs for every entry, even once there is news. Stopping at the first new one would
  // leave the others unrecorded, and the reminder would come up again for them at the next count.
  for (const ScheduleEntry& entry : list) news |= announced_.insert({day, entry.type, entry.open_time}).second;
  // Shows the whole list, including ranges told of before. Without news, a reminder that is up or
  // already gone stays so.
  if (news) ShowOpenRemind(std::move(list));
}

// --- The activity that the role is in.

void ActivityCtrl::ExitActivityScene() {
  std::optional<int> act_id = ActivityData::GetActivityID();
  // The escort's scenes leave as the escort, whatever activity id the data holds. With neither an
  // id nor such a scene, nothing is sent.
  if (ActivityData::IsInEscortActivityScene(Scene::Instance().GetSceneId())) act_id = DAILY_ACTIVITY_TYPE::YA_SONG;
  if (act_id) Send(CSExitActivity{.act_id = *act_id});
}

void ActivityCtrl::SentBuyInspireReq(int act_id) { Send(CSBuyInspireReq{.act_id = act_id}); }

// The players wait for their rewards until the countdown sends them out.
void ActivityCtrl::OnWorldBossDie() {
  const auto* row = FindIn(Config(StdActivityCfg), DAILY_ACTIVITY_TYPE::SHI_JIE_BOSS);
  const int seconds = row && row->bossDieKickTimes ? *row->bossDieKickTimes : kDefaultKickSeconds;
  // Without a ranking record the flag would sit on an empty one that is not kept, and block nothing.
  if (data_.HasRankingData()) data_.RankingData().world_boss_die = 1;
  // A second death message may come while a countdown still stands; that one is stopped before its
  // pointer is replaced.
  if (world_boss_countdown_) world_boss_countdown_->StopTimeDowner();
  world_boss_countdown_ = UiInstanceMgr::AddTimeLeaveView(
      seconds, [](double, double, TimeLeaveView&) {}, "act_world_boss_tip");
  // Runs as long as the countdown on screen. At its end the flag is cleared, so the dungeon bar's
  // exit works again, and the countdown view is let go.
  world_boss_kick_ = GlobalTimerQuest().AddDelayTimer(
      [this] {
        if (data_.HasRankingData()) data_.RankingData().world_boss_die = 0;
        if (world_boss_countdown_) world_boss_countdown_->StopTimeDowner();
        world_boss_countdown_.reset();
      },
      seconds);
  SysMsgCtrl::FloatingTopRightText(Format(row ? row->bossDieNotice : std::string(), seconds));
}

void ActivityCtrl::OnHuSongCarHpAck(const SCHuSongCarHpAck& message) { task_panels_->OnCarHp(message.car_cur_hp); }

// --- The escort.

void ActivityCtrl::SentQuitEscortReq() { Send(CSQuitEscortReq{}); }

void ActivityCtrl::SentTransmitToCarReq() { Send(CSTransmitToCarReq{}); }

void ActivityCtrl::SentChangeEscortStateReq(int state) { Send(CSChangeEscortStateReq{.escort_state = state}); }

void ActivityCtrl::SentContinueEscortReq() { Send(CSContinueEscortReq{}); }

void ActivityCtrl::StartAutoEscort() {
  ActivityCtrl* ctrl = Find();
  if (!ctrl) return;
  // The flag and the end type must both be set before the timer is created: creating it runs
  // UpdateBiaoche at once, which would switch the following off if end_type weren't Yabiao.
  ctrl->data_.SetAutoYabiao(true);
  MoveCache.end_type = MoveEndType::Yabiao;
  ctrl->CreateUpdateBiaocheTimer();
}

void ActivityCtrl::StopAutoEscort() {
  ActivityCtrl* ctrl = Find();
  if (!ctrl) return;
  // The role is told to follow nothing only if it was following automatically, so a call at any
  // other time doesn't disturb it. The timer and the position binding are dropped in either case.
  if (ctrl->data_.IsAutoYabiao()) {
    if (Scene::Find()) Scene::Instance().GetMainRole().SetFollowObj(nullptr, 0);
    ctrl->data_.SetAutoYabiao(false);
  }
  ctrl->ClearUpdateBiaocheTimer();
}

void ActivityCtrl::StopEscort() {
  StopAutoEscort();
  // State 2 is what UpdateBiaoche also sends when the role is away from its cart; 1 stands for
  // being near it.
  if (ActivityData::IsEscort()) SentChangeEscortStateReq(2);
}

void ActivityCtrl::CreateUpdateBiaocheTimer() {
  // Starting twice must not leave two sets of updates, so the old ones go first.
  ClearUpdateBiaocheTimer();
  const Tile here = Scene::Instance().GetMainRole().GetLogicPos();
  UpdateBiaoche(here.x, here.y);
  // Two triggers are needed: the cart moves on while the role stands still, which the quest
  // notices each second, and the role's own steps arrive through the binding below.
  update_quest_ = GlobalTimerQuest().AddRunQuest(
      [this] {
        const Tile at = Scene::Instance().GetMainRole().GetLogicPos();
        UpdateBiaoche(at.x, at.y);
      },
      1);
  pos_binding_ =
      GlobalEventSystem().Bind(ObjectEventType::MAIN_ROLE_POS_CHANGE, [this](int x, int y) { UpdateBiaoche(x, y); });
}

void ActivityCtrl::ClearUpdateBiaocheTimer() {
  update_quest_ = {};
  pos_binding_ = {};
}

// Null means that the cart isn't among the scene's monsters, for instance because it is in another
// scene.
Monster* ActivityCtrl::FindOwnCart() const {
  for (Monster* monster : Scene::Instance().GetMonsterList())
    if (monster->IsMainRoleBiaoche()) return monster;
  return nullptr;
}

void ActivityCtrl::UpdateBiaoche(int x, int y) {
  // Another move order has changed the end type, so the following ends. The quest goes on, and
  // with it the ring and the reported state.
  if (data_.IsAutoYabiao() && MoveCache.end_type != MoveEndType::Yabiao) data_.SetAutoYabiao(false);
  if (Monster* cart = FindOwnCart()) {
    const Tile at = cart->GetLogicPos();
    // The ring is held weakly, since it hangs on the cart's model and goes with it. If it is gone
    // or has no parent, a new one is attached to the present cart.
    NodePtr ring = ring_.lock();
    if (!ring || !ring->getParent()) {
      auto image = XUI::CreateImageView({});
      cart->GetModel().AttachNode(image, Vec2{}, kRingGroup, InnerLayerType::BiaocheCircle);
      ring = image;
      ring_ = ring;
    }
    const auto image = std::static_pointer_cast<XImage>(ring);
    // The area is a square around the cart, edges included: with the cart at (50, 50) a role at
    // (56, 44) is inside and one at (57, 50) is outside.
    if (std::abs(at.x - x) <= kCartArea && std::abs(at.y - y) <= kCartArea) {
      image->loadTexture(ResPath::GetBigPainting("biaoche_area_green"));
      if (data_.GetEscortState() != 1) SentChangeEscortStateReq(1);
    } else {
      image->loadTexture(ResPath::GetBigPainting("biaoche_area_yellow"));
      SentChangeEscortStateReq(2);
    }
  } else if (data_.GetEscortState() == 1 && MoveCache.end_type != MoveEndType::Yabiao) {
    // The cart is out of sight, the server still has the role down as near it, and nothing is
    // leading the role back: the escort is stopped and the listeners are told.
    StopEscort();
    Fire(OtherEventType::OUT_ESCORT_VALID);
  }
  // The flag is read afresh, because the steps above may have cleared it.
  if (data_.IsAutoYabiao()) MoveToBiaoche();
}

void ActivityCtrl::MoveToBiaoche() {
  if (ActivityCtrl* ctrl = Find()) ctrl->DoMoveToBiaoche();
}

void ActivityCtrl::DoMoveToBiaoche() {
  // Every step of the role can lead here, so calls closer than 0.8 to the last accepted one are
  // dropped: after one at 10.0, a call at 10.5 does nothing and one at 10.9 goes through. The
  // one-second quest makes up for a dropped call.
  if (Status::NowTime - last_move_time_ < kMoveThrottle) return;
  last_move_time_ = Status::NowTime;
  Scene& scene = Scene::Instance();
  MainRole& role = scene.GetMainRole();
  // If the escort's NPC stands in this scene, the talk with it is started from its actual place.
  // The search for the cart goes on regardless.
  for (Npc* npc : scene.GetNpcList()) {
    if (npc->GetNpcId() != kEscortNpc) continue;
    const Tile at = npc->GetLogicPos();
    Fire(MainUIEventType::TALK_TO_TASK_NPC, 0,
         std::optional<TaskNpc>(TaskNpc{.id = kEscortNpc, .scene_id = kEscortNpcScene, .x = at.x, .y = at.y}),
         std::optional<TaskNpc>());
    break;
  }
  if (Monster* cart = FindOwnCart()) {
    const Tile at = cart->GetLogicPos();
    const Tile here = role.GetLogicPos();
    const int dx = at.x - here.x, dy = at.y - here.y;
    // Offsets of 9 and 11 give 81 + 121 = 202 and the role walks; 9 and 12 give exactly 225, which
    // is already too far, and the code falls through to the stored place.
    if (dx * dx + dy * dy < kFollowDistance2) {
      MoveCache.end_type = MoveEndType::Yabiao;
      // Marks that the cart has been within reach, so any place the server sent earlier is
      // outdated. If the cart is later lost, the -1 leads to SentContinueEscortReq below.
      car_place_.scene_id = -1;
      GuajiCtrl::MoveToObj(*cart, 1);
      // The portal search is for a cart under way; beside a standing one, walking up to it is
      // enough.
      if (!cart->IsMove()) return;
      for (SpecialObj* obj : scene.GetSpecialObjList()) {
        if (!obj->IsPortal()) continue;
        const Tile point = obj->GetLogicPos();
        // Looks for a portal at most 6 tiles from the cart on both axes and lying in the direction
        // the cart is heading. The role then makes for the portal itself, because the cart is
        // about to leave through it and couldn't be followed any more.
        const Tile ahead = point - at;
        if (std::abs(ahead.x) < kTransferAhead && std::abs(ahead.y) < kTransferAhead &&
            GameMath::GetDirectionNumber(ahead) == cart->GetDirNumber()) {
          GuajiCtrl::MoveToPos(scene.GetSceneId(), point.x, point.y, 0, 0);
          break;
        }
      }
      return;
    }
  }
  // The cart is absent or too far. A positive scene id is a place sent by the server, and the role
  // travels there, across scenes if need be; -1 asks the server to continue the escort.
  if (car_place_.scene_id > 0) {
    MoveCache.end_type = MoveEndType::Yabiao;
    GuajiCtrl::MoveToScenePos(car_place_.scene_id, car_place_.x, car_place_.y);
  } else if (car_place_.scene_id == -1) {
    SentContinueEscortReq();
  }
}

void ActivityCtrl::OnMoveToEsCarNear(const SCMoveToEsCarNear& message) {
  // The place is stored before the check for a pending delay, so several messages in quick
  // succession cause one move, to the newest place.
  car_place_ = {.x = message.pos_x, .y = message.pos_y, .scene_id = message.scene_id};
  if (car_place_delay_) return;
  car_place_delay_ = GlobalTimerQuest().AddDelayTimer(
      [this] {
        // The following may have been stopped during the delay, so the flag is checked again
        // before the role is moved.
        if (data_.IsAutoYabiao()) MoveToBiaoche();
      },
      0.3);
}

}  // namespace tavo
