/*
 * Handles the VIP messages and windows and runs the timed stay in a VIP boss dungeon. Replies go
 * into VipData; the info is asked for again on login and when the day passes. Entering the
 * selected chapter's scene shows the HUD panel, the countdown overlay and starts boss_timer_, and
 * that handle is what marks a stay as running. The stay ends as a win when the server reports the
 * next chapter, as a loss when the timer expires, and entering any other scene clears what is
 * left.
 */
#include "game/vip/vip_ctrl.h"

#include "base/format.h"
#include "base/lookup.h"
#include "base/timer_quest.h"
#include "game/common/dungeon_bar.h"
#include "game/common/events/login_event_type.h"
#include "game/common/events/other_event_type.h"
#include "game/common/events/scene_event_type.h"
#include "game/common/hud_panels.h"
#include "game/common/remind_manager.h"
#include "game/common/view_def.h"
#include "game/dialogs/ui_instance_mgr.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/scene/scene.h"
#include "game/vip/vip_strings.h"
#include "game/vip/vip_views.h"
#include "game/widgets/cell_list.h"
#include "gameui/layout_generator.h"
#include "gameui/layout_record.h"
#include "gameui/xui.h"
#include "manager/config_manager.h"
#include "platform/platform.h"
#include "protocolcommon/protocol/protocol_218_vip.h"

namespace tavo {

namespace {
constexpr int kPanelRecord = 6;
constexpr int kBarStand = 15;
constexpr int kBarExit = 30;
}  // namespace

// The dungeon info panel on the HUD: the chapter, its boss and its rewards.
struct VipCtrl::Panel : UiNodes {
  // Hangs in a HUD layer, which can drop it while this pointer still holds it; ShowPanel checks
  // for that.
  NodePtr root;
  AwardList awards;
};

// Takes the node off the HUD before freeing the panel, so resetting panel_ is enough to make it
// vanish. It also lets the header hold a pointer to the incomplete Panel.
void VipCtrl::PanelDeleter::operator()(Panel* panel) const {
  if (panel->root) panel->root->removeFromParent();
  delete panel;
}

VipCtrl::VipCtrl()
    : vip_view_(std::make_unique<VipView>()),
      boss_view_(std::make_unique<VipBossView>()),
      win_view_(std::make_unique<VipBossWinView>()),
      tip_view_(std::make_unique<VipTipView>()) {
  RegisterProtocol(data_, &VipData::SetIssueVIPInfo);
  RegisterProtocol<SCGetVIPLevRewardFlag>([this](const SCGetVIPLevRewardFlag& message) {
    // The data is stored before the flush, so the window redraws from the new flags.
    data_.SetVIPLevRewardFlag(message);
    ViewDef("Vip").Flush(0, "vip_reward_flush", {});
  });
  RegisterProtocol(*this, &VipCtrl::OnGuanInfo);
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [] { GetAllVipInfo(); });
  Bind(OtherEventType::PASS_DAY, [] { GetAllVipInfo(); });
  Bind(SceneEventType::SCENE_LOADING_STATE_ENTER,
       [this](int scene_id, int /*scene_type*/, int fb_id) { OnSceneEnter(scene_id, fb_id); });
  // In a chapter's dungeon the HUD's bar stands halfway down, and leaving ends the stay as its time would.
  Own(DungeonBar::Stands().Add(kBarStand, [](int scene_id, int, const DungeonBar::Room& room) -> std::optional<Vec2> {
    const std::optional<int> scene = VipData::GetSelectVipBossScene();
    // Scenes other than the selected chapter's get nullopt, which leaves the bar's place to
    // others.
    return scene && *scene == scene_id ? std::optional(room.middle) : std::nullopt;
  }));
  Own(DungeonBar::Exits().Add(kBarExit, [this](int) -> std::optional<DungeonBar::Leave> {
    // Outside a stay this rule gives no answer, so ordinary dungeons are left as they are not
    // concerned.
    if (!boss_timer_) return std::nullopt;
    return DungeonBar::Leave{.leave = [] { EndVipBossTimer(); }};
  }));
  Own(RemindManager::Instance().RegisterCheckRemind(RemindName::VipWelfare,
                                                    [this] { return data_.GetVipWelfareRemindNum(); }));
}

// Defaulted here because the views and Panel are complete types at this point.
VipCtrl::~VipCtrl() = default;

void VipCtrl::GetAllVipInfo() {
  SentVipInfoReq();
  if (!IS_ON_CROSSSERVER) SentVIPLevRewardsFlagReq();
}

void VipCtrl::SentVipInfoReq() { Send(CSGetVIPInfoReq{}); }
void VipCtrl::SentVIPLevRewardsFlagReq() { Send(CSGetVIPLevRewardsFlagReq{}); }
void VipCtrl::SentVipRewardsReq(int level) { Send(CSGetVIPRewardsReq{.lev_reward = level}); }
void VipCtrl::SentVipDayGiftReq(int level) { Send(CSIntoVipDayGiftReq{.level = level}); }
void VipCtrl::SentEnterVIPSceneEarnTreasuerReq(int scene_type) {
  Send(CSEnterVIPSceneEarnTreasuerReq{.scene_type = scene_type});
}
void VipCtrl::SentSChallengeVipBoss() { Send(CSChallengeVipBossReq{}); }

// False means that no stay was running and nothing was done.
bool VipCtrl::EndVipBossTimer() {
  VipCtrl* ctrl = Find();
  if (!ctrl || !ctrl->boss_timer_) return false;
  TimerQuest::EndQuest(ctrl->boss_timer_);
  return true;
}

// Scene and dungeon must both match the selected chapter; a guan of 0 means none is selected. Any
// other entry ends the stay.
void VipCtrl::OnSceneEnter(int scene_id, int fb_id) {
  const VipBossEntry& selected = data_.GetSelectVipBossData();
  if (selected.guan == 0 || scene_id != selected.sceneid || fb_id != selected.fbId) return CancelTimer();
  ShowPanel();
  // guan_num counts from 1 and rows from 0, so it indexes the chapter after it: with guan_num 3,
  // row 3 is chapter 4. A missing row or time falls back to kDefaultStay.
  const VipChapterRow* row = FindAt(Config(VipChapterConfig).Chapters, data_.GetVipBossGuanInfo().guan_num);
  const double stay = row && row->boss.liveTime ? *row->boss.liveTime : VipData::kDefaultStay;
  // Every entry counts anew, also when the last chapter's overlay still runs.
  if (vip_boss_die_) vip_boss_die_->StopTimeDowner();
  // The overlay only displays the countdown, its callback being empty; leaving the dungeon is the
  // work of the timer below.
  vip_boss_die_ = UiInstanceMgr::AddTimeLeaveView(
      stay, [](double, double, TimeLeaveView&) {}, "vip_boss_tip");
  boss_timer_ = GlobalTimerQuest().AddDelayTimer([this] { OnBossTimeUp(); }, stay);
}

// Clears the handle first, so the stay already counts as over while the leave request goes out.
// The overlay and the panel go when the next scene's entry calls CancelTimer.
void VipCtrl::OnBossTimeUp() {
  boss_timer_ = {};
  FubenCtrl::OutFubenReq(Scene::Instance().GetFuBenId());
  ViewDef("TrialLose").Open();
}

// May be called with no stay running: a missing timer, overlay or panel is simply passed over.
void VipCtrl::CancelTimer() {
  boss_timer_ = {};
  if (vip_boss_die_) vip_boss_die_->StopTimeDowner();
  vip_boss_die_.reset();
  panel_.reset();
}

void VipCtrl::OnGuanInfo(const SCVipBossGuanInfo& message) {
  // Read before the data is updated, because the update dispatches an event whose listeners run
  // first.
  const bool running = static_cast<bool>(boss_timer_);
  // The update stands left of the && so that it happens for every message; the win window opens
  // only during a stay.
  if (data_.SetVipBossGuanInfo(message) && running) {
    ViewDef("VipBossWin").Open();
    // Ends the countdown, so the win is not followed by the loss window.
    boss_timer_ = {};
  }
}

// Reuses the panel between entries and only fills it anew. Without the HUD layer or the layout
// record nothing is shown, yet the stay itself goes on.
void VipCtrl::ShowPanel() {
  // A root without a parent was dropped by its layer, so the panel is built again.
  if (panel_ && !panel_->root->getParent()) panel_.reset();
  if (!panel_) {
    const NodePtr layer = HudPanels::LayerOf(HudPanels::Place::CenterLeft);
    if (!layer) return;
    const LayoutPtr record = LoadLayout("vip_ui_cfg", kPanelRecord);
    if (!record) return;
    // Stays local until it is complete, so panel_ never holds a half-built panel.
    std::unique_ptr<Panel, PanelDeleter> panel(new Panel);
    panel->root = layer->addChild(XUI::CreateLayout({280, 360}, {300, 0}), 1);
    panel->root->setAnchorPoint(XUI::LEFT_BOTTOM);
    panel->root->setName("vip_boss_panel");
    XUI::GeneratorUI(record, panel->root, 0, *panel);
    panel->awards.Create(panel->Ph("ph_awards"), {.center = true});
    panel_ = std::move(panel);
  }
  panel_->root->setVisible(true);
  const VipBossEntry& selected = data_.GetSelectVipBossData();
  panel_->awards.SetDataList(selected.show);
  panel_->SetText("lbl_guan", selected.guan > 0 ? Format(Language::Vip::Guan, selected.guan) : "");
  panel_->SetText("lbl_boss", selected.boss_name + "×1", COLOR3B::RED);
}

}  // namespace tavo
