/*
 * Turns the server's dungeon messages into changes of FubenData, timers and panels, and sends the
 * requests to enter and leave. The constructor does the wiring: some messages go straight to a
 * setter of data_, the others to the handlers below, which also open views or start timers.
 * OnEnterFubenInit records the dungeon id, and OnFinishFuBen and the delayed leave compare against
 * it before they act. Work that waits is held in handles of the controller, and the leave and the
 * auto-battle watch check again, when they run, that the role is still in the same dungeon.
 */
#include "game/fuben/fuben_ctrl.h"

#include <cmath>

#include "base/format.h"
#include "base/lookup.h"
#include "base/timer_quest.h"
#include "config/fuben_cfg.h"
#include "core/render_unit.h"
#include "game/bag/bag_data.h"
#include "game/common/auto_play.h"
#include "game/common/dungeon_bar.h"
#include "game/common/dungeon_floors.h"
#include "game/common/events/login_event_type.h"
#include "game/common/events/main_ui_event_type.h"
#include "game/common/events/other_event_type.h"
#include "game/common/events/scene_event_type.h"
#include "game/common/tip_openers.h"
#include "game/common/view_def.h"
#include "game/dialogs/ui_instance_mgr.h"
#include "game/fuben/fuben_scene_logics.h"
#include "game/fuben/fuben_strings.h"
#include "game/fuben/fuben_views.h"
#include "game/fuben_mutil/fuben_mutil_data.h"
#include "game/practice/practice_ctrl.h"
#include "game/scene/drop_flight.h"
#include "game/scene/scene.h"
#include "game/scene/scene_search.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "manager/config_manager.h"
#include "protocolcommon/scene_enums.h"

namespace tavo {
namespace {

constexpr int kEnterGrid = 20;
constexpr double kLookupSeconds = 0.5;
constexpr int kLookupTicks = 30;
constexpr int kWinPanelSeconds = 5;
constexpr double kPickCheckSeconds = 0.5;

// The forbidden area has two dungeon ids, one from each table. Either counts, so that
// OnFinishFuBen treats the end of both scenes alike.
bool IsHhjdId(int fuben_id) {
  return fuben_id == Config(ZuDuiFuBenCfg).hhjd.fubenId || fuben_id == Config(GuildForbiddenAreaNpcCfg).FbId;
}

int FreeCells() { return BagData::GetBagGridNum() - BagData::Instance().GetBagItemCount(); }

}  // namespace

FubenCtrl::FubenCtrl()
    : hhjd_team_view_(std::make_unique<HhjdTeamView>()),
      fb_jy_scene_tip_view_(std::make_unique<FbJySceneTip>()),
      tafang_view_(std::make_unique<TafangOptView>()) {
  RegisterProtocol(*this, &FubenCtrl::OnEnterFubenInit);
  RegisterProtocol(*this, &FubenCtrl::OnFinishFuBen);
  RegisterProtocol(*this, &FubenCtrl::OnRecFuBenRewardRes);
  RegisterProtocol<SCFuBenEnterInfo>(
      [this](const SCFuBenEnterInfo& message) { data_.SetFubenEnterInfo(message.fuben_list); });
  RegisterProtocol(data_, &FubenData::SetCallBossData);
  RegisterProtocol(*this, &FubenCtrl::OnHhjdFbInfo);
  RegisterProtocol<SCHhjdFbLeftTimes>(
      [this](const SCHhjdFbLeftTimes& message) { data_.SetLeftHhjdTimes(message.times); });
  RegisterProtocol<SCHhjdFbFinished>([this] { data_.FinishHhjd(); });
  // Login and the change of day both ask for the whole list again, and SetFubenEnterInfo replaces
  // the old one with the answer.
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [] { GetFubenEnterInfo(); });
  Bind(OtherEventType::PASS_DAY, [] { GetFubenEnterInfo(); });
  RegisterProtocol<SCJinYanFubenInfo>([this](const SCJinYanFubenInfo& message) {
    data_.SetJiYanFuBenInfo(message);
    // The view opens after the data is stored, so that it finds the new report. A value other than
    // 1 stores the data and opens nothing.
    if (message.is_saodang == 1) ViewDef("ShowRewardExp").Open();
  });
  RegisterProtocol<SCJinYanFubenInfoOnFuben>([this](const SCJinYanFubenInfoOnFuben& message) {
    data_.SendGetJinYanFubenONFuben(message);
    // The kill count starts again at 0 with each such message, after the new numbers are stored,
    // so that a listener to the kill event already finds them.
    data_.SetSkillNUM(0);
  });
  RegisterProtocol(*this, &FubenCtrl::OnLianyuFuBenData);
  RegisterProtocol<SCLianyuFubenInFuben>([this](const SCLianyuFubenInFuben& message) {
    data_.SetOnLianyuFuBenInFuBenData(message);
    data_.SetSkillNumLianyu(0);
  });
  Bind(SceneEventType::SCENE_LOADING_STATE_ENTER, [this](int, int scene_type, int) {
    // Other scene types return here, so going from one dungeon scene straight to another keeps the
    // panel, the kill counts and the folded HUD.
    if (scene_type != SceneType::Common) return;
    ViewDef("FubenCLSceneTip").Close();
    ResetKills();
    // The mark is cleared before the event, so the HUD unfolds once for a dungeon visit; a common
    // scene reached without one fires nothing.
    if (folded_hud_) {
      folded_hud_ = false;
      Fire(OtherEventType::TARGET_HEAD_CHANGE, false, std::nullopt);
    }
  });

  // The dungeons' rules, which the scene asks for as it enters one.
  Own(SceneLogic::Makers().Add(10, FubenSceneLogics::Make));
  // The scene id is turned into a layer, and the layer into the floor's awards, kill target and
  // time. A scene without a layer gives no floor.
  Own(DungeonFloors::TeamFloors().Add(0, [](int scene_id) -> std::optional<DungeonFloors::Floor> {
    const std::optional<int> layer = FubenMutilData::FubenMutilLayer(scene_id);
    if (!layer) return std::nullopt;
    constexpr auto kTeam = FubenMutilType::Team;
    return DungeonFloors::Floor{.awards = FubenMutilData::GetFubenShowAwards(kTeam, *layer),
                                .kills = FubenMutilData::GetFloorKillTarget(kTeam, *layer),
                                .seconds = FubenMutilData::GetTurnsRefreshTimes(kTeam, *layer)};
  }));
  // The dungeon bar stands aside on the team dungeons' floors, starts the guild's forbidden area and leaves.
  Own(DungeonBar::Stands().Add(30, [](int scene_id, int, const DungeonBar::Room& room) -> std::optional<Vec2> {
    if (!FubenMutilData::FubenMutilLayer(scene_id)) return std::nullopt;
    return room.aside;
  }));
  Own(DungeonBar::Starts().Add(0, [this]() -> std::optional<DungeonBar::TeamStart> {
    // Either sign is enough for a started dungeon: the mark of the second scene, or an area state
    // other than WAIT.
    return DungeonBar::TeamStart{.started = data_.hhjd_is_second || data_.hhjd_area_state != HHJD_AREA_STATE::WAIT,
                                 .leader = data_.LeadsHhjdTeam()};
  }));
  Bind(DungeonBar::LEAVE_DUNGEON, [](int fuben_id) { OutFubenReq(fuben_id); });
  Bind(DungeonBar::START_TEAM_DUNGEON, [] { StartHhjdReq(); });
}

FubenCtrl::~FubenCtrl() {
  // Takes the countdown off the screen with the controller. The manager is looked for with Find
  // first, since it may no longer exist at that point.
  if (strength_countdown_ && UiInstanceMgr::Find()) UiInstanceMgr::Instance().DelOneCountDownView(strength_countdown_);
}

void FubenCtrl::OutFubenReq(int fuben_id) {
  if (Scene::Find()) Scene::Instance().Drops().Land();
  Send(CSOutFubenReq{.fuben_id = fuben_id});
}

// Exactly 20 free cells pass; with 19 the alert opens and the answer is false at once. The alert's
// button opens the recycling and does not resume the entry, so the entry has to be asked for
// again.
bool FubenCtrl::EnsureBagRoom() {
  if (FreeCells() >= kEnterGrid) return true;
  Tips::OpenAlert(
      Format(Language::Fuben::NoEnoughGrid, kEnterGrid), [] { ViewDef("MainBagView#Recycle").Open(); }, {},
      Language::Fuben::GotoRecycle);
  return false;
}

void FubenCtrl::EnterFubenReq(int fuben_id) {
  if (EnsureBagRoom()) Send(CSEnterFubenReq{.fuben_id = fuben_id});
}

std::optional<bool> FubenCtrl::CanEnterFuben(std::optional<int> kind, bool show_message) {
  if (!kind) return std::nullopt;
  // Kinds count from 1 and the table from 0, so kind 1 reads entry 0. A kind without an entry, or
  // with a need of 0, passes whatever the bag holds.
  const int* need = FindAt(FubenData::kEnterFBGrid, *kind - 1);
  if (need && *need > 0 && BagData::Instance().GetEmptyNum() < *need) {
    if (show_message) SysMsgCtrl::ErrorRemind(Format(Language::Fuben::NoEnoughGrid, *need));
    return false;
  }
  return true;
}

namespace {
// The gate of the three calls below: for an id outside the list they do nothing, so a caller need
// not test the dungeon first.
bool DrivesTopTip(int fuben_id) { return std::ranges::count(FbJySceneTip::TOP_TIP_FUBEN, fuben_id) > 0; }
}  // namespace

void FubenCtrl::OnTopTipEnter(int fuben_id) {
  if (DrivesTopTip(fuben_id)) FbJySceneTip::ShowEXPFubenTip("open");
}

// The number is the total of kills so far, not the kills since the last call, because the panel
// works out the experience from it alone. With a whole run worth 1000 over 50 monsters, 10 kills
// show 200.
void FubenCtrl::OnTopTipFlush(int fuben_id, int monster) {
  if (DrivesTopTip(fuben_id)) FbJySceneTip::ShowEXPFubenTip("update", JyProgress{.monster = monster});
}

// Ends the run and not the panel: the count gives way to the result, which stays until one of its
// buttons or a common scene closes it.
void FubenCtrl::OnTopTipExit(int fuben_id) {
  if (DrivesTopTip(fuben_id)) FbJySceneTip::ShowEXPFubenTip("exit");
}

void FubenCtrl::OpenTafangPanel(bool shown) {
  FubenCtrl* ctrl = Find();
  if (!ctrl) return;
  if (shown) return ctrl->tafang_view_->Open();
  // Hiding a panel that is not open does nothing, so the call may be repeated.
  if (ctrl->tafang_view_->IsOpen()) ctrl->tafang_view_->Close();
}

void FubenCtrl::CloseTaskFollow() {
  // The reset comes before the event, so that the tracker finds no dungeon when it reads the data
  // again.
  data_.InitFubenInfo();
  Fire(MainUIEventType::TASK_OTHER_DATA_CHANGE);
}

void FubenCtrl::SetTaskFollow() { Fire(MainUIEventType::TASK_OTHER_DATA_CHANGE); }

void FubenCtrl::OnEnterFubenInit(const SCEnterFubenInit& message) {
  // The store comes first, since the type and the time left that are asked for next are worked out
  // from it.
  data_.SetFubenInfo(message);
  if (data_.GetFubenType() == FubenType::Strength && data_.GetFubenLeftTime() > 0) ShowStrengthCountdown();
  // Remembered so that the scene change handler knows it has a HUD to unfold.
  folded_hud_ = true;
  Fire(OtherEventType::TARGET_HEAD_CHANGE, true, std::nullopt);
}

// The strength dungeon's time at the top right, its last ten seconds in the second set of digits.
void FubenCtrl::ShowStrengthCountdown() {
  UiInstanceMgr& mgr = UiInstanceMgr::Instance();
  // A second entry while a countdown still stands replaces it, so that two do not lie over each
  // other.
  if (strength_countdown_) mgr.DelOneCountDownView(strength_countdown_);
  const Size screen = HandleRenderUnit().GetSize();
  // The tick callback has to be given before the view it changes exists, so both share this
  // holder, which is filled once the view is made. The pointer in it is weak, so the callback does
  // not keep the view alive, and a tick without a view is passed over.
  auto view = std::make_shared<std::weak_ptr<CountdownView>>();
  strength_countdown_ =
      mgr.CreateOneCountdownView(data_.GetFubenLeftTime(), {.position = {screen.width - 100, screen.height - 130},
                                                            .digits = {"fb_num_100_", "scene"},
                                                            .on_tick = [view](double elapsed, double total) {
                                                              const auto shown = view->lock();
                                                              if (shown && total - std::floor(elapsed) == 10)
                                                                shown->digits = {"fb_num_101_", "scene"};
                                                            }});
  *view = strength_countdown_;
}

void FubenCtrl::OnFinishFuBen(const SCFinishFuBen& message) {
  // Fired before the tests below, so listeners hear of a finish even when the id is not the
  // current dungeon's.
  Fire(OtherEventType::FINISH_FUBEN, message.fuben_id);
  if (IsHhjdId(message.fuben_id)) return data_.ResetFubenType();
  if (message.fuben_id != data_.GetFubenId()) return;
  data_.is_finish = true;
  EndAutoBattleWhenPicked(message.fuben_id);
  // Asked before the type is reset on the next line; the auto-battle watch above has been started
  // either way.
  if (!data_.IsInFuben()) return;
  data_.ResetFubenType();
  const auto& fubens = Config(FubenZongGuanCfg).fubens;
  const FubenZongGuanTable::Row* row = FindBy(fubens, &FubenZongGuanTable::Row::fbid, message.fuben_id);
  // Without a row or an award there is no win panel, and so no leave is sent from here.
  if (!row || row->award.empty()) return;
  // The dungeon is left by itself when its win panel closes: what still lies on its ground flies to the role first,
  // so that the last wave's drops are not left behind.
  if (Scene::Find()) Scene::Instance().Drops().PickAllItemByFly();
  // The callback outlives this handler, so it takes a copy of the id and not the message.
  const int fuben_id = message.fuben_id;
  PracticeCtrl::ShowWinPanel(row->award, kWinPanelSeconds, [fuben_id] { OutFubenReq(fuben_id); });
}

// A won dungeon has nothing left to fight: once its drops are picked up the auto-battle stops, where it would roam the
// empty copy, and the role stands by the way out.
void FubenCtrl::EndAutoBattleWhenPicked(int fuben_id) {
  if (!Scene::Find() || Scene::Instance().GetFuBenId() != fuben_id) return;
  end_auto_battle_ = GlobalTimerQuest().AddRunQuest(
      [this, fuben_id] {
        // The order of the tests matters. A role that has left ends the watch, a mode other than
        // Auto ends it without touching the mode, and a drop that can still be picked up makes it
        // wait for the next half second. The mode is changed only after all three.
        if (!Scene::Find() || Scene::Instance().GetFuBenId() != fuben_id) return end_auto_battle_.Cancel();
        if (AutoPlay::Mode() != GuajiType::Auto) return end_auto_battle_.Cancel();
        if (SceneSearch::CanPickFallItem()) return;
        AutoPlay::SetMode(GuajiType::None);
        end_auto_battle_.Cancel();
      },
      kPickCheckSeconds);
}

void FubenCtrl::OnRecFuBenRewardRes(const SCRecFuBenRewardRes& message) {
  // Another result sends no leave, and the role stays where it is.
  if (message.result != 1) return;
  const int fuben_id = message.fuben_id;
  // The leave waits a frame, and goes only while the role is still in that dungeon.
  leave_after_reward_ = GlobalTimerQuest().AddDelayTimer(
      [this, fuben_id] {
        // The test is on the stored id, so a new entry or CloseTaskFollow, which sets it to 0,
        // also stops the leave.
        if (data_.GetFubenId() == fuben_id) OutFubenReq(fuben_id);
      },
      0);
}

// Both counts are reset, whichever dungeon was left, and both change events fire.
void FubenCtrl::ResetKills() {
  data_.SetSkillNUM(0);
  data_.SetSkillNumLianyu(0);
}

void FubenCtrl::OnLianyuFuBenData(const SCLianyuFubenData& message) {
  data_.SetOnLianyuFuBenData(message);
  // A raised buy count wins over the sweep mark. From 0, a report of 1 buy moves the mark to 1 and
  // opens nothing; a later report with 1 buy and is_saodang above 0 opens the reward.
  if (message.had_buy_num > had_buy_num_) {
    had_buy_num_ = message.had_buy_num;
  } else if (message.is_saodang > 0) {
    ViewDef("LianyuReward").Open();
  }
}

void FubenCtrl::OnHhjdFbInfo(const SCHhjdFbInfo& message) {
  // The clamp comes before the cast, so a number outside the range becomes the nearest state: 7 is
  // read as 4 and -1 as 0.
  const auto state = static_cast<HHJD_AREA_STATE>(std::clamp(message.area_state, 0, 4));
  if (state == HHJD_AREA_STATE::MONSTER1) FubenMutilCtrl::SendGetFubenEnterTimes(FubenMutilType::Hhjd);
  data_.SetHhjdFbInfo(state);
  if (state == HHJD_AREA_STATE::WAIT) LookForHhjdTeam();
}

// The role's own team of the forbidden area, asked for every half second until it is known, at most 31 times.
void FubenCtrl::LookForHhjdTeam() {
  // The count and the handle are shared pointers because the callback is made before its handle
  // exists; through self it can cancel its own timer.
  auto ticks = std::make_shared<int>(0);
  auto self = std::make_shared<HandleRef>();
  *self = hhjd_lookups_.Add(GlobalTimerQuest().AddRunQuest(
      [ticks, self] {
        // The count rises before the comparison: run 30 tests 30 > 30 and goes on, run 31 is the
        // last. That run still looks for the team before it cancels.
        const bool last = ++*ticks > kLookupTicks;
        const FubenTeamData* teams = FubenTeamData::Find();
        if (const FubenTeamInfo* team =
                teams ? FubenTeamData::Instance().GetMyTeamInfo(FubenMutilType::Hhjd, kHhjd1Layer) : nullptr) {
          // The id is copied out before the cancel, and after it nothing that the callback
          // captured is used.
          const int team_id = team->team_id;
          self->Cancel();
          return FubenMutilCtrl::SendGetTeamDetailInfo(FubenMutilType::Hhjd, FubenMutilId::Hhjd1(), team_id);
        }
        if (last) self->Cancel();
      },
      kLookupSeconds));
}

}  // namespace tavo
