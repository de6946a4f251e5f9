// The widgets of other features that live with the bottom bar: the dig panel of the ore cave, the feature icons over
// the chat frame and the notice that a merged-server boss has appeared.
#include <algorithm>

#include "base/format.h"
#include "base/lookup.h"
#include "base/time_util.h"
#include "base/timer_quest.h"
#include "config/fuben_cfg.h"
#include "config/monster_cfg.h"
#include "engine/action.h"
#include "engine/widgets/x_text.h"
#include "game/common/color.h"
#include "game/common/events/login_event_type.h"
#include "game/common/events/other_event_type.h"
#include "game/common/events/scene_event_type.h"
#include "game/common/game_cond_mgr.h"
#include "game/common/hud_bosses.h"
#include "game/common/hud_dig.h"
#include "game/common/hud_icons.h"
#include "game/common/remind_manager.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/mainui/mainui_chat.h"
#include "game/mainui/mainui_data.h"
#include "game/mainui/mainui_skill_bar.h"
#include "game/mainui/mainui_skill_item.h"
#include "game/mainui/mainui_strings.h"
#include "game/scene/logic/dig_ore_logic.h"
#include "game/scene/scene.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/time/time_ctrl.h"
#include "gameui/view/alert.h"
#include "gameui/xui.h"
#include "manager/config_manager.h"
#include "platform/platform.h"
#include "protocolcommon/scene_enums.h"

namespace tavo {
namespace {

constexpr Vec2 kRedFlagAt = {60, 60};
constexpr char kLuxuryGiftCond[] = "CondId37";
constexpr char kInvestmentCond[] = "CondId286";
constexpr char kLuxuryGiftGroup[] = "FirstPayLuxuryGiftView";
constexpr char kRedEnvelopeLink[] = "GrapRobRedEnvelope";
constexpr char kRedEnvelopeIcon[] = "icon_53";

}  // namespace

// --- The feature icons

void MainuiChat::BuildFeatureIcons() {
  const auto make = [this](std::string_view key, Vec2 at, std::string link) {
    MainUiIcon icon = MainUiIcon::CreateMainuiIcon(mt_layout_chat_, key, at);
    icon.SetIconName("icon_" + std::string(key));
    // Hidden until a condition or count says otherwise, so no icon flashes up before its state is
    // known.
    icon.SetVisible(false);
    icon.AddClickEventListener([link = std::move(link)] { ViewDef(link).Open(); });
    return icon;
  };
  red_icon_ = make("53", {-45, 160}, kRedEnvelopeLink);
  luxury_icon_ = make("112", {10, 165}, "FirstPayLuxuryGift");
  invest_icon_ = make("113", {495, 140}, "Investment#Infinite");
  Bind(HudIcons::COUNTS_CHANGE, [this] { FlushShow(); });
  Bind(OtherEventType::TODAY_CHARGE_GOLD_CHANGE, [this](int64_t) { FlushShow(); });
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { SetRedIconVis(); });
  Bind(OtherEventType::GAME_COND_CHANGE, [this](const std::string& cond, bool) { OnGameCondChange(cond); });
  Bind(OtherEventType::REMINDGROUP_CAHANGE,
       [this](const std::string& group, int count) { RemindgroupCahange(group, count); });
}

void MainuiChat::FlushShow() {
  const int can_take = HudIcons::CountOf(kRedEnvelopeLink);
  // The same count feeds the number on the icon and decides whether it swings.
  red_icon_.SetRemindNum(can_take, kRedFlagAt);
  if (const NodePtr icon = red_icon_.GetNode()) {
    // Each flush would otherwise add another endless swing to the one already running.
    icon->stopAllActions();
    if (can_take >= 1) {
      icon->runAction(RepeatForever(Sequence(RotateTo(0.4, 30), RotateTo(0.4, -30))));
    } else {
      // Stopping the swing leaves the icon at whatever angle it had, so it is turned upright
      // again.
      icon->runAction(RotateTo(0.1, 0));
    }
  }
  SetRedIconVis();
}

void MainuiChat::SetRedIconVis() {
  const ViewNode* node = FindViewDef(kRedEnvelopeLink);
  // Asked afresh: a level just reached may open it before the conditions are counted again.
  if (node && !node->v_open_cond.empty()) GameCondMgr::Instance().Check(node->v_open_cond);
  // A window without a definition or without a condition counts as open.
  const bool open = !node || node->v_open_cond.empty() || GameCondMgr::Instance().GetValue(node->v_open_cond);
  // The envelopes are asked only once their window is open.
  const bool shown = open && HudIcons::Offered(kRedEnvelopeIcon);
  // Even an offered icon stays away on a cross-server, and also while its window isn't written.
  red_icon_.SetVisible(shown && !IS_ON_CROSSSERVER && IsViewWritten(kRedEnvelopeLink));
}

void MainuiChat::OnGameCondChange(const std::string& cond_id) {
  // These two icons change only when their own condition is reported, and the value is read back
  // from the manager instead of being taken from the event.
  if (cond_id == kLuxuryGiftCond) {
    luxury_icon_.SetVisible(GameCondMgr::Instance().GetValue(cond_id) && IsViewWritten("FirstPayLuxuryGift"));
  } else if (cond_id == kInvestmentCond) {
    invest_icon_.SetVisible(GameCondMgr::Instance().GetValue(cond_id) && IsViewWritten("Investment#Infinite"));
  }
}

void MainuiChat::RemindgroupCahange(const std::string& group, int count) {
  if (group == kLuxuryGiftGroup) luxury_icon_.SetRemindNum(count, kRedFlagAt);
}

// --- The dig panel

void MainuiChat::BuildDigPanel() {
  // Judged after the change of scene is complete, when the scene id is that of the new scene.
  Bind(SceneEventType::SCENE_CHANGE_COMPLETE,
       [this] { SetShown("layout_dig", Scene::Instance().GetSceneId() == DigOreSceneId); });
  Bind(HudDig::DIG_CHANGE, [this] { OnDigInfoChange(); });
  OnClick("btn_find_dig", [] { OnClickFindDig(); });
}

void MainuiChat::OnDigInfoChange() {
  FlushDigTimer();
  SetShown("btn_find_dig", !HudDig::Digging());
  SetShown("img_dig_award_tip", HudDig::RewardWaits());
}

void MainuiChat::FlushDigTimer() {
  // The link is made at the first dig change and kept; later changes only show or hide it.
  if (!quick_finish_) {
    const auto link = XUI::CreateText({224, 99}, {}, TextHAlignment::Left, "快速完成", 20, COLOR3B::GREEN);
    link->setUnderline(true);
    link->setName("lbl_quick_finish");
    Get("layout_dig")->addChild(link, 50);
    XUI::AddClickEventListener(link, [this] {
      const auto& consumes = Config(MiningActConfig).endConsume;
      // Read at the moment of the click. An empty list or an entry without a count gives a price
      // of 0.
      const int64_t price = !consumes.empty() ? consumes.front().count.value_or(0) : 0;
      // One dialog is kept and given its text anew at each click, so repeated clicks don't pile up
      // windows.
      if (!dig_alert_) dig_alert_ = std::make_unique<Alert>();
      dig_alert_->SetLableString(Format(Language::Mainui::DigQuickFinish, price));
      dig_alert_->SetOkFunc([] { HudDig::FinishNow(); });
      dig_alert_->Open();
    });
    quick_finish_ = link;
  }
  // A timer already running is kept, so several changes during one dig don't start several. It
  // ticks once a second, and the direct call below fills the labels without waiting for the first
  // tick.
  if (!dig_timer_ && HudDig::Digging()) dig_timer_ = GlobalTimerQuest().AddRunQuest([this] { DigTimerFunc(); }, 1);
  DigTimerFunc();
}

void MainuiChat::DigTimerFunc() {
  const DigBaseInfo info = HudDig::Info();
  // Start plus duration less the server's time: begun at 1000 with 300 to run, 60 seconds are left
  // at 1240. The server's clock is used because the start comes from the dig's own data.
  const double left =
      static_cast<double>(info.start_dig_time + Config(MiningActConfig).finTimes) - TimeCtrl::GetServerTime();
  // The hint to dig shows only when no time is running and no reward waits to be taken.
  SetShown("img_dig_tip", left <= 0 && !HudDig::RewardWaits());
  if (quick_finish_) quick_finish_->setVisible(left > 0);
  SetShown("lbl_time_tip", left > 0);
  if (left <= 0) {
    // An emptied handle is what lets FlushDigTimer start a new timer for the next dig.
    dig_timer_.Cancel();
    return;
  }
  SetText("lbl_time_tip", "挖矿中(" + TimeUtil::FormatSecond(left) + ")");
}

void MainuiChat::OnClickFindDig() {
  // The order matters to the player: a dig in progress comes first, then a waiting reward, and
  // only then the number of digs left and a free spot.
  if (HudDig::Digging()) return SysMsgCtrl::FloatingTopRightText(Language::Mainui::StillDigging);
  if (HudDig::OpenReward()) return;
  if (!HudDig::DigsLeft()) return SysMsgCtrl::FloatingTopRightText(Language::Mainui::NoDigsLeft);
  // In a scene with other logic the cast gives null, which ends in the same message as having no
  // free spot.
  const auto* logic = dynamic_cast<const BaseDigOreLogic*>(&Scene::Instance().GetSceneLogic());
  DigOreShow* spot = logic ? logic->GetNearPlayerObj() : nullptr;
  if (!spot) return SysMsgCtrl::FloatingTopRightText(Language::Mainui::NoFreeDigSpot);
  spot->GoDig();
}

// --- The merged-server boss

void MainuiChat::BuildMergeBossTip() {
  Bind(HudBosses::MERGE_BOSS_COME,
       [this](int boss_type, int boss_id) { FlushMergeBossRefreshTip(boss_type, boss_id); });
}

// The tip's centre in the bottom layout: (615, 275), moved left just enough that it stays clear of the skill wheel,
// which it would reach at 1380 wide and more on a narrower screen. The bottom bar scales about the screen's bottom
// centre and the wheel about its bottom-right corner, so the room between them depends on the width and the scale.
Vec2 MainuiChat::MergeBossTipAt() const {
  constexpr Vec2 kAt = {615, 275};
  constexpr float kHalfWidth = 389 / 2.0f;
  constexpr float kClearance = 8;
  // How far left of the right-bottom part's corner the wheel's cells can reach as it turns.
  constexpr float kWheelReach = -MainuiSkillBar::CENTER.x + MainuiSkillBar::RADIUS + MainuiSkillItem::SIZE.width / 2;
  const float half = mt_layout_root_.getContentSize().width / 2;
  const auto scale = static_cast<float>(MainuiData::GetMainuiScale());
  // The screen's right edge lies half / scale from the middle; less the wheel's reach and the
  // clearance, that is as far right as the tip may go. Half the layout's width turns it into a
  // place counted from the layout's left edge, so bottom_layout_ must exist, which the caller
  // checks.
  const float right = half / scale - kWheelReach - kClearance + bottom_layout_->getContentSize().width / 2;
  // The tip is 389 wide, so it keeps its 615 as long as right is at least 809.5. With right at 780
  // its centre moves to 585.5.
  return {std::min(kAt.x, right - kHalfWidth), kAt.y};
}

void MainuiChat::FlushMergeBossRefreshTip(int boss_type, int boss_id) {
  // A tip still on screen is reused for the next boss and only gets a new name; its place is
  // worked out when it is built.
  if (!merge_boss_tip_ && bottom_layout_) {
    constexpr float kCentre = 194.5f;
    const auto tip = bottom_layout_->addChild(XUI::CreateLayout(MergeBossTipAt(), {389, 223}), 99);
    tip->setName("merge_boss_tip");
    tip->addChild(XUI::CreateImageView({kCentre, 111.5f}, ResPath::GetMainui("boss_bg10")), 1);
    const auto name = tip->addChild(XUI::CreateText({kCentre, 99.5f}, {389, 24}, TextHAlignment::Center, "", 22,
                                                    COLOR3B::RED, TextVAlignment::Center),
                                    2);
    name->setName("merge_boss_name");
    tip->addChild(XUI::CreateText({kCentre, 71.5f}, {389, 24}, TextHAlignment::Center, "已出现", 20, COLOR3B::GREEN,
                                  TextVAlignment::Center),
                  3);
    const auto go = tip->addChild(XUI::CreateButton({kCentre, 31.5f}, ResPath::GetMainui("btn_146")), 4);
    go->setName("btn_merge_boss_go");
    go->setTitleText("前 往");
    go->setTitleFontSize(20);
    go->getTitleLabel()->enableOutline();
    XUI::AddClickEventListener(go, [this] { OnMergeBossRefreshTip(); });
    const auto close = tip->addChild(XUI::CreateButton({334.5f, 146.5f}, ResPath::GetMainui("btn_close_5")), 5);
    close->setName("btn_merge_boss_close");
    XUI::AddClickEventListener(close, [this] { DeleteMergeBossRefreshTip(); });
    // The node tree owns the tip and this is a weak reference, so it turns empty when the tip
    // goes.
    merge_boss_tip_ = tip;
  }
  // Stored before the early return, so that the button leads to the boss announced last.
  merge_boss_type_ = boss_type;
  merge_boss_id_ = boss_id;
  if (!merge_boss_tip_ || boss_id == 0) return;
  const auto monsters = FindConfig(StdMonster);
  // A boss that the monster table doesn't know gets an empty name, and the tip still appears.
  const MonsterConfig* monster = monsters ? FindIn(*monsters, boss_id) : nullptr;
  if (const auto name = merge_boss_tip_->findByName<XText>("merge_boss_name"))
    name->setString(monster ? monster->name : "");
}

void MainuiChat::OnMergeBossRefreshTip() {
  // Copied first, so that a new announcement during the loop doesn't change what the remaining
  // handlers are given.
  const int kind = merge_boss_type_, boss_id = merge_boss_id_;
  HudBosses::MergeBossGoes().ForEach([&](int, const auto& goes) { return goes(kind, boss_id); });
  // The tip closes whatever the handlers answered, and only after they have all been offered the
  // boss.
  DeleteMergeBossRefreshTip();
}

void MainuiChat::DeleteMergeBossRefreshTip() {
  // May be called without a tip, as the destructor does when no boss was announced.
  if (merge_boss_tip_) merge_boss_tip_->removeFromParent();
  // Emptied at once, so the next announcement builds a fresh tip instead of writing to the one
  // removed.
  merge_boss_tip_.reset();
}

}  // namespace tavo
