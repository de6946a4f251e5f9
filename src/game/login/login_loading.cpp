/*
 * Joins two sources of progress, the preload and the scene's downloads, into one percentage for
 * the bar. Open starts or resumes both; their callbacks store the latest figures and go through
 * Refresh, CalcPercent and UpdateLoading. The bar's own completion callback and the scene event
 * each raise a flag and call CloseOnAllReady, which acts only once both flags are up.
 */
#include "game/login/login_loading.h"

#include "core/render_unit.h"
#include "game/common/events/login_event_type.h"
#include "game/common/events/scene_event_type.h"
#include "game/common/game_vo_manager.h"
#include "game/dialogs/loading_panel.h"
#include "game/login/login_ctrl.h"
#include "game/perload/perload_data.h"
#include "game/role/role_ctrl.h"
#include "gameui/view/alert.h"
#include "gameui/xui.h"
#include "host/crypto.h"
#include "manager/res_manager.h"
#include "platform/agent_adapter.h"
#include "platform/main_prober.h"

namespace tavo {
namespace {

constexpr int kZOrder = 100;

// The prober's fields are filled before Step2, because the call passes those same fields on. The
// role name goes out as Base64.
void ReportGameEntered() {
  const MainRoleVo& role = GameVoManager::Instance().GetMainRoleVo();
  MainProber& prober = MainProber::Instance();
  prober.user_id = LoginCtrl::UserIdOf(AgentAdapter::Instance().GetPlatName());
  prober.role_name = Base64Encode(role.name);
  prober.role_level = RoleData::Instance().GetLevel();
  prober.role_id = role.attr.Get(OBJ_ATTR::ENTITY_ID);
  prober.Step2(MainProber::STEP2_GAME_ENTER, prober.user_id, prober.server_id, prober.role_name, prober.role_id,
               prober.role_level);
}

}  // namespace

LoginLoading::LoginLoading(Node& parent, std::function<void()> close_view) : close_view_(std::move(close_view)) {
  const Size screen = HandleRenderUnit().GetSize();
  layout_loading_ = parent.addChild(XUI::CreateLayout(screen.Center(), screen), kZOrder);
  layout_loading_->setName("layout_loading");
  layout_loading_->setVisible(false);
  panel_ = std::make_unique<LoadingPanel>(layout_loading_);
  panel_->bar().SetCompleteCallback([this] { LoadingBarComplete(); });

  // Bound at construction and not in Open, so a scene that enters before the bar is full is
  // remembered by the flag.
  Bind(SceneEventType::SCENE_LOADING_STATE_ENTER, [this] {
    is_enter_scene_succ_ = true;
    CloseOnAllReady();
  });
  PerloadData::Instance().Start();
}

LoginLoading::~LoginLoading() = default;

void LoginLoading::SetVisible(bool visible) { layout_loading_->setVisible(visible); }

void LoginLoading::Open() {
  is_done_on_all_ready_ = is_loading_finish_ = false;
  // The role's controller forgets this as soon as the role has arrived.
  is_new_role_ |= RoleCtrl::Instance().ROLE_CREATED;
  SetVisible(true);
  panel_->ShowTip();

  // A scene is looked at only once, so a second opening goes on with the downloads of the first.
  const int scene_id = GameVoManager::Instance().GetMainRoleVo().scene_id;
  auto download =
      ResManager::Instance().ChangeScene(scene_id, [this](const std::string&, int64_t size) { LoadResCallback(size); });
  // With nothing to download, the totals and the listening handle of an earlier opening stay as
  // they are.
  if (download.bytes > 0) {
    res_tatol_size_ = download.bytes;
    res_loaded_size_ = 0;
    downloads_ = std::move(download.listening);
  }

  perload_percent_ = PerloadData::Instance().GetPercent();
  perload_progress_ = PerloadData::Instance().SetCallbackFunc([this](double percent) {
    perload_percent_ = percent;
    Refresh();
  });
  Refresh();
}

void LoginLoading::LoadResCallback(int64_t size) {
  // A size of zero or less reports a failed download: it goes to the alert and adds nothing to the
  // bar.
  if (size <= 0) return LoadingPanel::FailDownloads(fail_alert_);
  res_loaded_size_ += size;
  panel_->ShowDownloaded(res_loaded_size_, res_tatol_size_);
  Refresh();
}

// With 2 MiB in all, the downloads weigh 0.4, so a finished preload and 1 MiB loaded give 100 *
// 0.6 + 50 * 0.4 = 80. The explicit 100 matters because UpdateLoading tests for it, and a rounded
// sum could end just below.
double LoginLoading::CalcPercent(double perload_percent, int64_t loaded_bytes, int64_t total_bytes) {
  if (total_bytes <= 0) return perload_percent;
  if (loaded_bytes >= total_bytes && perload_percent >= 100) return 100;
  const auto total = static_cast<double>(total_bytes);
  const double res_weight = std::clamp(total / 524288 * 0.1, 0.1, 0.8);
  return perload_percent * (1 - res_weight) + static_cast<double>(loaded_bytes) / total * 100 * res_weight;
}

void LoginLoading::Refresh() { UpdateLoading(CalcPercent(perload_percent_, res_loaded_size_, res_tatol_size_)); }

void LoginLoading::UpdateLoading(double percent) {
  // Raised before the bar moves, so that a completion callback run from SetPercent already finds
  // it.
  if (percent >= 100) is_loading_finish_ = true;
  panel_->bar().SetPercent(percent);
}

void LoginLoading::LoadingBarComplete() {
  if (!is_loading_finish_) return;
  Fire(LoginEventType::LOADING_COMPLETED);
  is_loading_bar_complete_ = true;
  CloseOnAllReady();
}

void LoginLoading::CloseOnAllReady() {
  // The exchange is reached only when both flags are up, so an early call does not use up the
  // single closing.
  if (!is_loading_bar_complete_ || !is_enter_scene_succ_ || std::exchange(is_done_on_all_ready_, true)) return;
  const bool is_new_role = std::exchange(is_new_role_, false);
  close_view_();
  Fire(SceneEventType::SCENE_LOADING_STATE_QUIT);
  AgentAdapter::Instance().OnFirstEnterGameScene();
  ReportGameEntered();
  if (is_new_role) Fire(LoginEventType::START_OPENING_ANIMATION);
}

}  // namespace tavo
