// The bar of the small parts that dungeons and activity scenes show, with its exit and start buttons. The bars that are
// wholly one feature's, such as the escort's and the arena's, are that feature's panels.
#include "base/timer_quest.h"
#include "config/fuben_cfg.h"
#include "config/rare_world_boss_cfg.h"
#include "game/common/common_strings.h"
#include "game/common/dungeon_bar.h"
#include "game/common/events/other_event_type.h"
#include "game/common/events/scene_event_type.h"
#include "game/common/hud_team.h"
#include "game/common/hud_tracker.h"
#include "game/common/res_path.h"
#include "game/dialogs/ui_instance_mgr.h"
#include "game/mainui/mainui_small_parts.h"
#include "game/mainui/mainui_strings.h"
#include "game/mainui/mainui_view.h"
#include "game/scene/logic/fb_scene_logic.h"
#include "game/scene/main_role.h"
#include "game/scene/scene.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/view/alert.h"
#include "gameui/xui.h"
#include "manager/config_manager.h"
#include "platform/platform.h"
#include "protocolcommon/scene_enums.h"

namespace tavo {
namespace {

constexpr int kFubenBarTag = 88;
constexpr int kStartButtonTag = 20;
constexpr int kStartWordTag = 10;
// Its home, 10 lower than (0, 590), so that the exit button stays clear of a three-line horn panel of the bottom
// bar. The home keeps its distance from the top, so that on a taller screen (4:3) it stays beside the tracker.
constexpr Vec2 kFubenBarHome = {0, 580};
constexpr float kFubenBarHomeBelowTop = 768 - kFubenBarHome.y;
// Where the bar stands while the expanded tracker covers its home.
constexpr float kBesideTracker = 300;
// Beside the tracker the exit button would lie on the first-charge icon of the left menu, whose lowest place ends 287
// below the top: at home the bar then stands lower, its exit button under that icon and right of the online timer.
constexpr float kBesideTrackerBelowTop = 245;

bool IsFirstOf(int scene_id, auto&& rows, auto member) { return !rows.empty() && rows.front().*member == scene_id; }

}  // namespace

void MainuiSmallParts::BindSceneBars() {
  Bind(SceneEventType::SCENE_LOADING_STATE_ENTER,
       [this](int scene_id, int, int fuben_id) { OnEnterFuben(scene_id, fuben_id); });
  // A scene change closes a dialog of the bar that is still open.
  Bind(SceneEventType::SCENE_CHANGE_COMPLETE, [this] {
    if (alert_) alert_->Close();
  });
  // The tracker makes way while the role escorts.
  Bind(OtherEventType::ENTER_ESCORT_VALID, [this] { FlushTaskBar(); });
  Bind(OtherEventType::SUCCESS_ESCORT, [this] { FlushTaskBar(); });
  Bind(HudTracker::COVER_CHANGE, [this] { FlushTaskBar(); });
  Bind(OtherEventType::FINISH_FUBEN, [this](int) { OnFinishFuben(); });
}

void MainuiSmallParts::InitFubenBar() {
  if (fuben_bar_) return;

  const auto layer = view_.GetPartLayout(LAYOUT_PART::LEFT_TOP).TextureLayout();
  const auto bar = layer->addChild(XUI::CreateLayout(kFubenBarHome, {150, 0}), 1, kFubenBarTag);
  bar->setAnchorPoint(XUI::LEFT_BOTTOM);
  bar->setName("layout_fuben_bar");
  bar->setVisible(false);
  fuben_bar_ = bar;

  const auto exit = bar->addChild(XUI::CreateLayout({70, -80}, {150, 60}));
  exit->setName("btn_exit_fuben");
  exit->setAnchorPoint(XUI::LEFT_CENTER);
  exit->addChild(XUI::CreateImageView({75, 30}, ResPath::GetMainui("bar_10_img")));
  exit->addChild(XUI::CreateImageView({50, 30}, ResPath::GetMainui("bar_10_word")));
  XUI::AddClickEventListener(exit, [this] { OnClickExitFuben(); });

  const auto start = bar->addChild(XUI::CreateLayout({70, -160}, {150, 60}), 10, kStartButtonTag);
  start->setName("btn_start_fuben");
  start->setAnchorPoint(XUI::LEFT_CENTER);
  start->addChild(XUI::CreateImageView({75, 30}, ResPath::GetMainui("bar_02_img")));
  start->addChild(XUI::CreateImageView({50, 30}, ResPath::GetMainui("bar_12_word")), 10, kStartWordTag);
  start->setVisible(false);
  XUI::AddClickEventListener(start, [this] { OnClickStartFuben(); });
  fuben_start_btn_ = start;
}

void MainuiSmallParts::SetFubenBarPos(std::optional<float> x, std::optional<float> y) {
  const NodePtr bar = fuben_bar_.lock();
  if (!bar) return;
  bar->setPosition({x.value_or(bar->getPositionX()), y.value_or(bar->getPositionY())});
}

void MainuiSmallParts::FollowTracker(bool expanded) {
  const NodePtr bar = fuben_bar_.lock();
  if (!bar || !bar->isVisible()) return;
  const float x = expanded ? kBesideTracker : kFubenBarHome.x;
  if (!fuben_bar_at_home_) return SetFubenBarPos(x);
  const float h = view_.GetPartLayout(LAYOUT_PART::LEFT_TOP).getContentSize().height;
  SetFubenBarPos(x, h - (expanded ? kBesideTrackerBelowTop : kFubenBarHomeBelowTop));
}

void MainuiSmallParts::HideFubenStartButton() {
  if (const NodePtr start = fuben_start_btn_.lock()) start->setVisible(false);
}

void MainuiSmallParts::SetFubenStartWord(const std::string& word) {
  const NodePtr start = fuben_start_btn_.lock();
  if (const auto image = start ? start->getChildByTag<XImage>(kStartWordTag) : nullptr)
    image->loadTexture(ResPath::GetMainui(word));
}

void MainuiSmallParts::OnEnterFuben(int scene_id, int fuben_id) {
  if (!fuben_bar_) InitFubenBar();
  const NodePtr bar = fuben_bar_.lock();
  if (!bar) return;
  bar->setVisible(fuben_id > 0 || DungeonBar::ShownIn(scene_id));
  if (const NodePtr start = fuben_start_btn_.lock(); start && start->isVisible()) {
    start->setVisible(false);
    UiInstanceMgr::DelRectEffect(start);
  }

  UiInstanceMgr::ShowGuideArrow(bar, {.is_remove = true});
  fuben_bar_at_home_ = false;
  // Placed only where it shows, so that ordinary scenes read no dungeon table.
  if (!bar->isVisible()) return;

  const float h = view_.GetPartLayout(LAYOUT_PART::LEFT_TOP).getContentSize().height;
  const auto& rare = Config(RareWorldBossCfg);
  const DungeonBar::Room room = {.middle = {297, h / 2 - 60}, .aside = {list_btn_ ? kBesideTracker : 0, 345}};
  if (fuben_id > 0 && fuben_id == Config(GuildForbiddenAreaNpcCfg).FbId) {
    if (const NodePtr start = fuben_start_btn_.lock()) start->setVisible(true);
    if (list_btn_) bar->setPositionX(kBesideTracker);
  } else if (IsFirstOf(scene_id, Config(BabelTowerFubenConfig).layerlist, &BabelTable::Layer::sceneid)) {
    bar->setPosition(room.middle);
  } else if (const std::optional<Vec2> at = DungeonBar::StandIn(scene_id, fuben_id, room)) {
    bar->setPosition(*at);
  } else if (std::ranges::any_of(rare, [&](const RareWorldBossRow& row) { return row.fbid == fuben_id; })) {
    bar->setPosition({300, 415});
  } else {
    fuben_bar_at_home_ = true;
    FollowTracker(list_btn_);
  }
  if (scene_id == Config(expFubenConfig).senceid || scene_id == Config(PurgatoryFubenConfig).senceid)
    bar->setVisible(false);
}

Alert& MainuiSmallParts::OpenAlert(std::string content, std::function<void()> ok, std::string ok_text,
                                   std::string cancel_text) {
  if (!alert_) alert_ = std::make_unique<Alert>();
  alert_->SetLableString(std::move(content));
  alert_->SetOkFunc(std::move(ok));
  alert_->SetOkString(std::move(ok_text));
  alert_->SetCancelString(std::move(cancel_text));
  alert_->SetShowCheckBox(false);
  alert_->SetCancelFunc({});
  alert_->SetCloseFunc({});
  alert_->Open();
  return *alert_;
}

void MainuiSmallParts::OnClickExitFuben() {
  std::optional<DungeonBar::Leave> leave = DungeonBar::ExitFrom(Scene::Instance().GetSceneId());
  std::string question =
      leave && !leave->question.empty() ? std::move(leave->question) : std::string(Language::Mainui::ExitFubenAlert);
  std::function<void()> go = leave ? std::move(leave->leave) : [this] {
    Fire(DungeonBar::LEAVE_DUNGEON, Scene::Instance().GetFuBenId());
    if (const NodePtr bar = fuben_bar_.lock()) UiInstanceMgr::ShowGuideArrow(bar, {.is_remove = true});
  };
  // The leave goes first, so that nothing the question held takes the player on before it.
  Alert& alert = OpenAlert(
      std::move(question),
      [go = std::move(go)] {
        if (go) go();
        DungeonBar::SetAskingToLeave(false, true);
      },
      Language::Common::Confirm, Language::Common::Cancel);
  alert.SetCancelFunc([] { DungeonBar::SetAskingToLeave(false); });
  alert.SetCloseFunc([] { DungeonBar::SetAskingToLeave(false); });
  DungeonBar::SetAskingToLeave(true);
}

void MainuiSmallParts::OnClickStartFuben() {
  const NodePtr start = fuben_start_btn_.lock();
  UiInstanceMgr::DelRectEffect(start);
  const std::optional<DungeonBar::TeamStart> team = DungeonBar::TeamStartNow();
  const bool started = team && team->started;
  const bool leader = team && team->leader;
  if (!leader) SetFubenStartWord("bar_22_word");
  if (started || !leader) {
    AddDelayTimer(
        [] {
          if (Scene::Instance().GetMainRole().IsMove()) return;
          if (const auto* logic = dynamic_cast<const BaseFbLogic*>(&Scene::Instance().GetSceneLogic()))
            logic->AutoMoveFight();
        },
        1);
    return;
  }
  if (HudTeam::Now().members.size() <= 1) {
    OpenAlert(
        Language::Mainui::HhjdMemberTip,
        [this] {
          Fire(DungeonBar::START_TEAM_DUNGEON);
          SetFubenStartWord("bar_22_word");
        },
        Language::Mainui::OnePeopleChallenge, Language::Mainui::ContinueWait);
    return;
  }
  Fire(DungeonBar::START_TEAM_DUNGEON);
  SetFubenStartWord("bar_22_word");
}

void MainuiSmallParts::OnFinishFuben() {
  const NodePtr bar = fuben_bar_.lock();
  if (!bar) return;
  UiInstanceMgr::ShowGuideArrow(bar, {.position = {220, -80}, .zorder = 1, .dir = ArrowDir::Left, .word = "退出副本"});
}

}  // namespace tavo
