// The bars of the small parts that only special scenes show: the dungeon bar with its exit and start buttons, the
// escort bar with the three cart buttons, and the arena bar with both camps' scores and the time left.
#include <cmath>

#include "base/clock.h"
#include "base/format.h"
#include "base/log.h"
#include "base/lookup.h"
#include "base/timer_quest.h"
#include "config/daily_activity_cfg.h"
#include "config/fuben_cfg.h"
#include "config/rare_world_boss_cfg.h"
#include "engine/widgets/x_rich_text.h"
#include "game/activity/activity_ctrl.h"
#include "game/boss/boss_data.h"
#include "game/common/common_strings.h"
#include "game/common/events/other_event_type.h"
#include "game/common/events/scene_event_type.h"
#include "game/common/res_path.h"
#include "game/cross_expedition/cross_expedition_data.h"
#include "game/cross_server/cross_server_ctrl.h"
#include "game/dialogs/ui_instance_mgr.h"
#include "game/experiment/experiment_ctrl.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/fuben/fuben_mutil_data.h"
#include "game/guaji/guaji_data.h"
#include "game/guild/guild_data.h"
#include "game/mainui/mainui_small_parts.h"
#include "game/mainui/mainui_strings.h"
#include "game/mainui/mainui_view.h"
#include "game/scene/logic/fb_scene_logic.h"
#include "game/scene/main_role.h"
#include "game/scene/scene.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/team/team_data.h"
#include "game/vip/vip_data.h"
#include "gameui/layout_generator.h"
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
constexpr int kDefaultDieSeconds = 8;
// The end panel of the arena shows over the last seconds.
constexpr double kEndPanelSeconds = 11;

std::string Image(std::string_view path) { return Format("{image;%s;}", path); }

// Digit pictures of a number of 0 or more, each as a mark of that form.
std::string Digits(int64_t number, std::string_view prefix, std::string_view mark) {
  std::string text;
  for (const char digit : std::to_string(std::max<int64_t>(number, 0)))
    text += Format(mark, ResPath::GetMainui(std::string(prefix) + digit));
  return text;
}

// Own camp's score with its mark before it; the enemy's with its mark after it.
std::string OwnScore(int score) {
  return Image(ResPath::GetMainui("img_top_m")) + Digits(score, "num_m_", "{image;%s;18,32;0.8}");
}
std::string EnemyScore(int score) {
  return Digits(score, "num_d_", "{image;%s;18,29;0.8}") + Image(ResPath::GetMainui("img_top_d"));
}

std::string TwoDigits(int value, std::string_view prefix) {
  const std::string digits = Digits(value, prefix, "{image;%s;}");
  return value < 10 ? Image(ResPath::GetMainui(std::string(prefix) + "0")) + digits : digits;
}

// Minutes and seconds; hours are not shown.
std::string ClockTime(double seconds) {
  const int whole = static_cast<int>(std::max(seconds, 0.0));
  return TwoDigits(whole / 60 % 60, "num_fb_") + Image(ResPath::GetMainui("num_fb_d")) +
         TwoDigits(whole % 60, "num_fb_");
}
std::string EndSeconds(double seconds) { return TwoDigits(static_cast<int>(std::max(seconds, 0.0)) % 60, "num_out_"); }

bool IsFirstOf(int scene_id, auto&& rows, auto member) { return !rows.empty() && rows.front().*member == scene_id; }

}  // namespace

// The scores and the time of the arena's two maps.
struct MainuiSmallParts::ArenaBar : UiNodes {
  int kind = CrossExpeditionData::kArena;
  double remind_time = 0;  // on the game clock
  NodePtr root;
  NodePtr inner;
  Handle timer;

  void Flush() {
    SetShown("layout_end_time", false);
    remind_time = NOW_TIME + CrossExpeditionData::GetFbRemindTime();
    const auto battle = CrossExpeditionData::GetCrossData().find(kind);
    if (battle == CrossExpeditionData::GetCrossData().end() || battle->second.zy_data.empty()) {
      inner->setVisible(false);
      return;
    }
    // The standings may well come after the role has arrived.
    inner->setVisible(true);
    const int own = CrossExpeditionData::GetZhenyingId();
    const auto score = [&](int camp) {
      const auto* record = FindIn(battle->second.zy_data, camp);
      return record ? record->td_score : 0;
    };
    SetRichText("rich_m_num", OwnScore(score(own)));
    SetRichText("rich_d_num", EnemyScore(score(own == 1 ? 2 : 1)));
    XUI::RichTextSetRight(Get<XRichText>("rich_d_num"));
    Check();
  }

  void Check() {
    const double left = remind_time - NOW_TIME;
    if (left <= 0) {
      timer.Cancel();
      return;
    }
    ShowTime(left);
    if (!timer) timer = GlobalTimerQuest().AddRunQuest([this] { Tick(); }, 1);
  }

  void Tick() {
    const double left = remind_time - NOW_TIME;
    if (left <= 0) {
      timer.Cancel();
      SetShown("layout_end_time", false);
      return;
    }
    SetShown("layout_end_time", std::ceil(left) <= kEndPanelSeconds);
    ShowTime(left);
  }

  void ShowTime(double left) const {
    SetRichText("lbl_remind_time", ClockTime(left));
    SetRichText("lbl_end_time", EndSeconds(left));
    XUI::RichTextSetCenter(Get<XRichText>("lbl_remind_time"));
    XUI::RichTextSetCenter(Get<XRichText>("lbl_end_time"));
  }
};

void MainuiSmallParts::ArenaBarDeleter::operator()(ArenaBar* bar) const {
  if (bar->root) bar->root->removeFromParent();
  delete bar;
}

NodePtr MainuiSmallParts::GetArenaBar() const { return arena_bar_ ? arena_bar_->root : nullptr; }

void MainuiSmallParts::BindSceneBars() {
  Bind(SceneEventType::SCENE_LOADING_STATE_ENTER,
       [this](int scene_id, int, int fuben_id) { OnEnterFuben(scene_id, fuben_id); });
  Bind(SceneEventType::SCENE_CHANGE_COMPLETE, [this] { OnSceneChangeBars(Scene::Instance().GetSceneId()); });
  Bind(OtherEventType::ENTER_ESCORT_VALID, [this] { OnEnterEscortValid(); });
  Bind(OtherEventType::SUCCESS_ESCORT, [this] { OnSuccessEscort(); });
  Bind(OtherEventType::FINISH_FUBEN, [this](int) { OnFinishFuben(); });
  AddEvent(CrossExpeditionData::Instance(), CrossExpeditionData::CROSS_DATA, [this] { OnJingjichangChange(); });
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
  bar->setVisible(fuben_id > 0 || ActivityData::IsInActivityScene(scene_id));
  if (const NodePtr start = fuben_start_btn_.lock(); start && start->isVisible()) {
    start->setVisible(false);
    UiInstanceMgr::DelRectEffect(start);
  }

  UiInstanceMgr::ShowGuideArrow(bar, {.is_remove = true});
  // Placed only where it shows, so that ordinary scenes read no dungeon table.
  if (!bar->isVisible()) return;

  const float h = view_.GetPartLayout(LAYOUT_PART::LEFT_TOP).getContentSize().height;
  const auto& rare = Config(RareWorldBossCfg);
  const std::optional<int> vip_scene = VipData::GetSelectVipBossScene();
  if (fuben_id > 0 && fuben_id == Config(GuildForbiddenAreaNpcCfg).FbId) {
    if (const NodePtr start = fuben_start_btn_.lock()) start->setVisible(true);
    if (list_btn_) bar->setPositionX(kBesideTracker);
  } else if (scene_id == ExperimentData::GetFirstTrialSceneId() ||
             IsFirstOf(scene_id, Config(BabelTowerFubenConfig).layerlist, &BabelTable::Layer::sceneid) ||
             (vip_scene && *vip_scene == scene_id)) {
    bar->setPosition({297, h / 2 - 60});
  } else if (IS_ON_CROSSSERVER || FubenMutilData::FubenMutilLayer(scene_id) ||
             ActivityData::IsInZhenyingActivityScene(scene_id)) {
    bar->setPosition({list_btn_ ? kBesideTracker : 0, 345});
  } else if (GuildData::IsGuildBossFuben(scene_id, fuben_id)) {
    bar->setPosition({300, 320});
  } else if (std::ranges::any_of(rare, [&](const RareWorldBossRow& row) { return row.fbid == fuben_id; })) {
    bar->setPosition({300, 415});
  } else {
    bar->setPosition({list_btn_ ? kBesideTracker : kFubenBarHome.x, h - kFubenBarHomeBelowTop});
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
  alert_->Open();
  return *alert_;
}

void MainuiSmallParts::OnClickExitFuben() {
  if (IS_ON_CROSSSERVER) {
    OpenAlert(
        Language::Boss::ExitFubenAlert, [] { CrossServerCtrl::SentQuitCrossServerReq(); }, Language::Common::Confirm,
        Language::Common::Cancel);
    return;
  }
  if (ActivityData::IsInActivityScene(Scene::Instance().GetSceneId())) {
    OpenAlert(
        Language::Mainui::LeaveActivity,
        [] {
          const auto& rows = Config(StdActivityCfg);
          const std::optional<int> act_id = ActivityData::GetActivityID();
          const ActivityRankingData ranking = ActivityData::GetRankingData();
          if (act_id == DAILY_ACTIVITY_TYPE::SHI_JIE_BOSS && ranking.world_boss_die == 1) {
            const auto* row = FindIn(rows, DAILY_ACTIVITY_TYPE::SHI_JIE_BOSS);
            const int seconds = row && row->bossDieKickTimes ? *row->bossDieKickTimes : kDefaultDieSeconds;
            return SysMsgCtrl::FloatingTopRightText(Format(row ? row->bossDieNotice : std::string(), seconds));
          }
          if (act_id == DAILY_ACTIVITY_TYPE::HANG_HUI_BOSS && ranking.guild_boss_die == 1) {
            const auto* row = FindIn(rows, DAILY_ACTIVITY_TYPE::HANG_HUI_BOSS);
            const int seconds = row && row->endTimeCD ? *row->endTimeCD : kDefaultDieSeconds;
            return SysMsgCtrl::FloatingTopRightText(Format(Language::Mainui::GuildBossDieNotice, seconds));
          }
          ActivityCtrl::ExitActivityScene();
        },
        Language::Common::Confirm, Language::Common::Cancel);
    return;
  }
  OpenAlert(
      Language::Boss::ExitFubenAlert,
      [this] {
        if (!VipCtrl::EndVipBossTimer()) FubenCtrl::OutFubenReq(Scene::Instance().GetFuBenId());
        if (const NodePtr bar = fuben_bar_.lock()) UiInstanceMgr::ShowGuideArrow(bar, {.is_remove = true});
      },
      Language::Common::Confirm, Language::Common::Cancel);
}

void MainuiSmallParts::OnClickStartFuben() {
  const NodePtr start = fuben_start_btn_.lock();
  UiInstanceMgr::DelRectEffect(start);
  const FubenData& fuben = FubenData::Instance();
  const bool started = fuben.hhjd_is_second || fuben.hhjd_area_state != HHJD_AREA_STATE::WAIT;
  const bool leader = fuben.leads_hhjd_team;
  if (!leader) SetFubenStartWord("bar_22_word");
  if (started || !leader) {
    AddDelayTimer(
        [] {
          if (Scene::Instance().GetMainRole().IsMove()) return;
          if (const auto* logic = dynamic_cast<const FbSceneLogic*>(&Scene::Instance().GetSceneLogic()))
            logic->AutoMoveFight();
        },
        1);
    return;
  }
  if (TeamData::Instance().GetMemberCount() <= 1) {
    OpenAlert(
        Language::Mainui::AloneInTeam,
        [this] {
          FubenCtrl::StartHhjdReq();
          SetFubenStartWord("bar_22_word");
        },
        Language::Mainui::ChallengeAlone, Language::Mainui::WaitForTeam);
    return;
  }
  FubenCtrl::StartHhjdReq();
  SetFubenStartWord("bar_22_word");
}

void MainuiSmallParts::OnFinishFuben() {
  const NodePtr bar = fuben_bar_.lock();
  if (!bar) return;
  UiInstanceMgr::ShowGuideArrow(bar, {.position = {220, -80}, .zorder = 1, .dir = ArrowDir::Left, .word = "退出副本"});
}

void MainuiSmallParts::OnSceneChangeBars(int scene_id) {
  if (scene_id == JingjiChangSceneId || scene_id == BinghuoSceneId) {
    if (!arena_bar_) {
      const LayoutPtr record = [] {
        if (const auto file = ConfigManager::Instance().GetUiConfig<LayoutFile>("cross_expedition_ui_cfg")) {
          if (const auto* found = FindIn(file->records, 7)) return *found;
        }
        ErrorLog("no layout 7 in cross_expedition_ui_cfg");
        return LayoutPtr();
      }();
      if (record) {
        std::unique_ptr<ArenaBar, ArenaBarDeleter> bar(new ArenaBar);
        bar->kind = scene_id == JingjiChangSceneId ? CrossExpeditionData::kArena : CrossExpeditionData::kBinghuo;
        const auto layer = view_.GetPartLayout(LAYOUT_PART::CENTER_TOP).TextureLayout();
        bar->root = layer->addChild(XUI::CreateLayout({300, 560}, {570, 0}), -20);
        bar->root->setAnchorPoint(XUI::LEFT_BOTTOM);
        bar->root->setName("jingji_chang_top");
        bar->inner = bar->root->addChild(XUI::CreateLayout({520, 80}, {150, 0}));
        bar->inner->setAnchorPoint(XUI::LEFT_BOTTOM);
        XUI::GeneratorUI(record, bar->inner, 0, *bar);
        bar->Get("layout_end_time")->setPositionY(-300);
        arena_bar_ = std::move(bar);
      }
    }
    if (arena_bar_) {
      arena_bar_->inner->setVisible(true);
      arena_bar_->Flush();
    }
  } else {
    arena_bar_.reset();
  }

  if (ActivityData::IsInEscortActivityScene(scene_id)) {
    if (ActivityData::IsEscorting()) ShowEscortBar();
  } else if (const NodePtr escort = escort_bar_.lock()) {
    escort->removeFromParent();
    escort_bar_.reset();
  }
  if (alert_) alert_->Close();
}

void MainuiSmallParts::OnJingjichangChange() {
  if (arena_bar_) arena_bar_->Flush();
}

void MainuiSmallParts::ShowEscortBar() {
  if (!escort_bar_) {
    const auto layer = view_.GetPartLayout(LAYOUT_PART::LEFT_TOP).TextureLayout();
    const auto bar = layer->addChild(XUI::CreateLayout({0, 483}, {142, 0}), 1);
    bar->setAnchorPoint(XUI::LEFT_BOTTOM);
    bar->setName("layout_escort_bar");
    const auto column = bar->addChild(XUI::CreateLayout({71, 0}, {142, 180}));
    column->setAnchorPoint(XUI::LEFT_CENTER);
    const float ys[] = {60, 3, -54};
    for (int button = 1; button <= 3; ++button) {
      // The column's own origin is its bottom-left corner; the rows count from its middle.
      const auto image = column->addChild(XUI::CreateImageView({0, 90 + ys[button - 1]}, {}));
      image->loadTexture(ResPath::GetMainui("escort_bar_" + std::to_string(button)));
      image->setAnchorPoint(XUI::LEFT_CENTER);
      image->setName("escort_bar_" + std::to_string(button));
      XUI::AddClickEventListener(image, [this, button] { OnClickEscort(button); });
    }
    escort_bar_ = bar;
  }
  escort_bar_->setVisible(true);
}

void MainuiSmallParts::OnEnterEscortValid() {
  if (ActivityData::IsInEscortActivityScene(Scene::Instance().GetSceneId())) ShowEscortBar();
  FlushTaskBar();
}

void MainuiSmallParts::OnSuccessEscort() {
  if (const NodePtr escort = escort_bar_.lock()) escort->setVisible(false);
  FlushTaskBar();
}

void MainuiSmallParts::OnClickEscort(int button) {
  if (button == 1) {
    OpenAlert(
        Language::Mainui::GiveUpEscort, [] { ActivityCtrl::SentQuitEscortReq(); }, Language::Common::Confirm,
        Language::Common::Cancel);
  } else if (button == 2) {
    OpenAlert(
        Language::Mainui::TransferToEscortCar, [] { ActivityCtrl::SentTransmitToCarReq(); }, Language::Common::Confirm,
        Language::Common::Cancel);
  } else if (ActivityData::GetActivityID() == DAILY_ACTIVITY_TYPE::YA_SONG) {
    MoveCache.end_type = MoveEndType::Normal;
    Scene::Instance().GetMainRole().StopMove();
    ActivityCtrl::MoveToBiaoche();
    ActivityCtrl::StartAutoEscort();
  } else {
    SysMsgCtrl::FloatingTopRightText(Language::Mainui::NotEscorting);
  }
}

}  // namespace tavo
