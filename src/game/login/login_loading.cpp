#include "game/login/login_loading.h"

#include "base/random.h"
#include "core/render_unit.h"
#include "game/common/events/login_event_type.h"
#include "game/common/events/scene_event_type.h"
#include "game/common/game_vo_manager.h"
#include "game/common/loading_strings.h"
#include "game/login/login_controller.h"
#include "game/login/login_strings.h"
#include "game/perload/perload_ctrl.h"
#include "game/role/role_ctrl.h"
#include "gameui/view/alert.h"
#include "gameui/widgets/progress_bar.h"
#include "gameui/xui.h"
#include "host/crypto.h"
#include "host/host_adapter.h"
#include "manager/res_manager.h"
#include "platform/agent_adapter.h"
#include "platform/main_prober.h"
#include "platform/platform.h"

namespace tavo {
namespace {

constexpr int kZOrder = 100;
constexpr Size kBarSize = {1245, 20};
constexpr float kBarY = 100;
constexpr int kFillEffect = 389;
constexpr int kTailEffect = 388;

void ReportGameEntered() {
  const MainRoleVo& role = GameVoManager::Instance().GetMainRoleVo();
  MainProber& prober = MainProber::Instance();
  prober.user_id = LoginController::UserIdOf(AgentAdapter::Instance().GetPlatName());
  prober.role_name = Base64Encode(role.name);
  prober.role_level = RoleData::Instance().GetLevel();
  prober.role_id = role.attr.Get(OBJ_ATTR::ENTITY_ID);
  prober.Step2(MainProber::STEP2_GAME_ENTER, prober.user_id, prober.server_id, prober.role_name, prober.role_id,
               prober.role_level);
}

}  // namespace

LoginLoading::LoginLoading(Node& parent, std::function<void()> close_view) : close_view_(std::move(close_view)) {
  const Size screen = HandleRenderUnit().GetSize();
  const Vec2 centre(screen.width / 2, screen.height / 2);
  layout_loading_ = parent.addChild(XUI::CreateLayout(centre, screen), kZOrder);
  layout_loading_->setName("layout_loading");
  layout_loading_->setVisible(false);

  const auto background = layout_loading_->addChild(XUI::CreateImageView(centre, ResPath::GetLoadingBgPath()));
  const Size picture = background->getContentSize();
  if (picture.width > 0 && picture.height > 0) {
    background->setScale(std::max({screen.width / picture.width, screen.height / picture.height, 1.f}));
  }
  BuildBar(screen);
  progress_txt_ =
      layout_loading_->addChild(XUI::CreateText({centre.x, 48}, {screen.width, 40}, TextHAlignment::Center, "", 30));
  progress_txt_->enableOutline({0, 0, 0, 255}, 2);

  Bind(SceneEventType::SCENE_LOADING_STATE_ENTER, [this] {
    is_enter_scene_succ_ = true;
    CloseOnAllReady();
  });
  PerloadCtrl::Instance().Start();
}

LoginLoading::~LoginLoading() = default;

void LoginLoading::BuildBar(Size screen) {
  const auto holder = layout_loading_->addChild(XUI::CreateLayout({screen.width / 2, kBarY}, kBarSize));
  holder->setVisible(!IS_AUDIT_VERSION);
  const Vec2 middle = holder->getContentCenter();
  holder->addChild(XUI::CreateImageViewScale9(middle, kBarSize, ResPath::GetLogin("loading_proge_2")));

  loading_progress_bar_ = std::make_unique<ProgressEffBar>();
  loading_progress_bar_->CreateView(
      {.x = middle.x, .y = middle.y, .w = kBarSize.width, .h = kBarSize.height, .parent = holder},
      {.cover = ResPath::GetCommon("prog_102_progress2"), .effect_id = kFillEffect});
  loading_progress_bar_->SetTailEffect(kTailEffect);
  loading_progress_bar_->SetPercent(0, false);
  loading_progress_bar_->SetCompleteCallback([this] { LoadingBarComplete(); });

  for (const float x : {0.f, kBarSize.width}) {
    const auto cap = holder->addChild(XUI::CreateImageView({x, middle.y}, ResPath::GetLogin("loading_proge_1")), 10);
    if (x > 0) cap->setScale(-1, 1);
  }
}

void LoginLoading::SetVisible(bool visible) { layout_loading_->setVisible(visible); }

void LoginLoading::Open() {
  is_done_on_all_ready_ = is_loading_finish_ = false;
  // The role's controller forgets this as soon as the role has arrived.
  is_new_role_ |= RoleCtrl::Instance().ROLE_CREATED;
  SetVisible(true);
  progress_txt_->setString(Random::Pick(Language::MapLoading::Tips));

  // A scene is looked at only once, so a second opening goes on with the downloads of the first.
  const int scene_id = GameVoManager::Instance().GetMainRoleVo().scene_id;
  auto download =
      ResManager::Instance().ChangeScene(scene_id, [this](const std::string&, int64_t size) { LoadResCallback(size); });
  if (download.bytes > 0) {
    res_tatol_size_ = download.bytes;
    res_loaded_size_ = 0;
    downloads_ = std::move(download.listening);
  }

  perload_percent_ = PerloadCtrl::Instance().GetPercent();
  perload_progress_ = PerloadCtrl::Instance().SetCallbackFunc([this](double percent) {
    perload_percent_ = percent;
    Refresh();
  });
  Refresh();
}

void LoginLoading::LoadResCallback(int64_t size) {
  if (size <= 0) {
    ResManager::Instance().CancelAll();
    return OpenFailAlert();
  }
  res_loaded_size_ += size;
  const double percent = static_cast<double>(res_loaded_size_ * 10000 / res_tatol_size_) / 100;
  progress_txt_->setString(Language::Common::ResLoading + NumberText(percent) + "%");
  Refresh();
}

void LoginLoading::OpenFailAlert() {
  if (fail_alert_) return;
  fail_alert_ = std::make_unique<Alert>();
  fail_alert_->SetLocalZOrder(COMMON_CONSTS::ZORDER_MAX);
  fail_alert_->SetIsAnyClickClose(false);
  fail_alert_->SetLableString(Language::Common::ResLoadingFail);
  fail_alert_->SetOkString(Language::Login::ReLogin);
  fail_alert_->SetOkFunc([] { ReStart(); });
  fail_alert_->SetCancelString(Language::Login::EndGame);
  fail_alert_->SetCancelFunc([] { HostAdapter::getInstance().endGame(); });
  fail_alert_->Open();
}

double LoginLoading::CalcPercent(double perload_percent, int64_t loaded_bytes, int64_t total_bytes) {
  if (total_bytes <= 0) return perload_percent;
  if (loaded_bytes >= total_bytes && perload_percent >= 100) return 100;
  const auto total = static_cast<double>(total_bytes);
  const double res_weight = std::clamp(total / 524288 * 0.1, 0.1, 0.8);
  return perload_percent * (1 - res_weight) + static_cast<double>(loaded_bytes) / total * 100 * res_weight;
}

void LoginLoading::Refresh() { UpdateLoading(CalcPercent(perload_percent_, res_loaded_size_, res_tatol_size_)); }

void LoginLoading::UpdateLoading(double percent) {
  if (percent >= 100) is_loading_finish_ = true;
  loading_progress_bar_->SetPercent(percent);
}

void LoginLoading::LoadingBarComplete() {
  if (!is_loading_finish_) return;
  Fire(LoginEventType::LOADING_COMPLETED);
  is_loading_bar_complete_ = true;
  CloseOnAllReady();
}

void LoginLoading::CloseOnAllReady() {
  if (!is_loading_bar_complete_ || !is_enter_scene_succ_ || std::exchange(is_done_on_all_ready_, true)) return;
  const bool is_new_role = std::exchange(is_new_role_, false);
  close_view_();
  Fire(SceneEventType::SCENE_LOADING_STATE_QUIT);
  AgentAdapter::Instance().OnFirstEnterGameScene();
  ReportGameEntered();
  if (is_new_role) Fire(LoginEventType::START_OPENING_ANIMATION);
}

}  // namespace tavo
