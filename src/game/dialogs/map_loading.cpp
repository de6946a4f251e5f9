#include "game/dialogs/map_loading.h"

#include "base/random.h"
#include "base/text.h"
#include "core/render_unit.h"
#include "game/common/events/scene_event_type.h"
#include "game/common/loading_strings.h"
#include "game/login/login_strings.h"
#include "gameui/view/alert.h"
#include "gameui/widgets/progress_bar.h"
#include "gameui/xui.h"
#include "host/host_adapter.h"
#include "manager/res_manager.h"
#include "platform/platform.h"

namespace tavo {
namespace {

constexpr int kTailEffect = 388;
constexpr int kFillEffect = 389;

}  // namespace

struct MapLoading::Ui {
  ProgressEffBar loading_progress_bar;
};

MapLoading::MapLoading() {
  config_tab_ = {{"progress_ui_cfg", 3}};
  zorder_ = COMMON_CONSTS::ZORDER_CHANGE_SCENE;
  is_async_load_ = false;
}

MapLoading::~MapLoading() = default;

void MapLoading::LoadCallBack() {
  // The root covers a screen of any shape, and the layout stands on its bottom edge.
  const Size screen = HandleRenderUnit().GetSize();
  GetRootNode()->setContentSize(screen);
  GetRootNode()->addChild(XUI::CreateImageView(screen.Center(), ResPath::GetLoadingBgPath()), 0);
  XUI::Align(GetView(), XUI::CENTER_BOTTOM, Vec2(screen.width / 2, 0));
  Get<XText>("progress_txt")->enableOutline();
  Get<XImage>("img_cap_right")->setFlippedX(true);
  SetShown("layout_bar", !IS_AUDIT_VERSION);

  ProgressEffBar& bar = ui_->loading_progress_bar;
  bar.CreateView(Ph("ph_bar"), {.cover = ResPath::GetCommon("prog_102_progress2"),
                                .cap_insets = {4, 5, 7, 9},
                                .effect_id = kFillEffect,
                                .effect_offset = {-10, 2}});
  bar.SetEfficeBgScale(1.3, 1);
  bar.SetEffectOffset({-20, 3});
  bar.SetTailEffect(kTailEffect, {.hide_when_idle = true});
  bar.SetCompleteCallback([this] { LoadingBarComplete(); });
}

void MapLoading::StartLoad(int scene_id) {
  if (scene_id == loading_scene_id_) return;
  if (std::exchange(is_first_loading_, false)) return notify(load_complete_callback_, scene_id);

  auto queued =
      ResManager::Instance().ChangeScene(scene_id, [this](const std::string&, int64_t size) { LoadResCallback(size); });
  if (queued.bytes > 0) downloads_.Add(std::move(queued.listening));
  WaitFor(scene_id, queued.bytes);
}

void MapLoading::WaitFor(int scene_id, int64_t bytes) {
  res_tatol_size_ += bytes;
  if (res_tatol_size_ <= 0) return Complete(scene_id);

  Open();
  if (GetIsLoading()) Complete(loading_scene_id_);
  loading_scene_id_ = scene_id;
  SetText("progress_txt", Random::Pick(Language::MapLoading::Tips));
  // With every byte in, only the bar's coming to rest is awaited, so it must go on running.
  if (res_loaded_size_ < res_tatol_size_) ui_->loading_progress_bar.SetPercent(LoadedPercent(), false);
}

void MapLoading::Complete(int scene_id) {
  notify(load_complete_callback_, scene_id);
  Fire(SceneEventType::SCENE_LOADING_STATE_QUIT);
}

// Cut to two decimals.
double MapLoading::LoadedPercent() const {
  return static_cast<double>(std::min(res_loaded_size_, res_tatol_size_) * 10000 / res_tatol_size_) / 100;
}

void MapLoading::LoadResCallback(int64_t bytes) {
  if (bytes <= 0 || res_tatol_size_ <= 0) {
    ResManager::Instance().CancelAll();
    return OpenFailAlert();
  }
  res_loaded_size_ += bytes;
  SetText("progress_txt", Language::Common::ResLoading + NumberText(LoadedPercent()) + "%");
  ui_->loading_progress_bar.SetPercent(LoadedPercent());
}

void MapLoading::LoadingBarComplete() {
  if (res_loaded_size_ < res_tatol_size_) return;
  StopLoad();
  Close();
  Fire(SceneEventType::SCENE_LOADING_STATE_QUIT);
}

void MapLoading::StopLoad() {
  notify(load_complete_callback_, std::exchange(loading_scene_id_, 0));
  res_loaded_size_ = res_tatol_size_ = 0;
  downloads_.Clear();
  ui_->loading_progress_bar.SetPercent(0, false);
}

// With the downloads cancelled there is no way on, so only the two buttons dismiss it.
void MapLoading::OpenFailAlert() {
  if (fail_alert_) return;
  fail_alert_ = std::make_unique<Alert>(
      Language::Common::ResLoadingFail, [] { ReStart(); }, [] { HostAdapter::getInstance().endGame(); });
  fail_alert_->SetOkString(Language::Login::ReLogin);
  fail_alert_->SetCancelString(Language::Login::EndGame);
  fail_alert_->SetLocalZOrder(COMMON_CONSTS::ZORDER_MAX);
  fail_alert_->SetIsAnyClickClose(false);
  fail_alert_->NoCloseButton();
  fail_alert_->Open();
}

}  // namespace tavo
