/*
 * Holds back a scene change until the files queued for the new scene have arrived. The loader
 * registered in the constructor stores the completion callback and starts the load; each file's
 * size then moves the bar, and the bar's own completion ends the wait. The byte counters run on
 * across overlapping scene changes and return to 0 only when a wait ends.
 */
#include "game/dialogs/map_loading.h"

#include "core/game_map_helper.h"
#include "core/render_unit.h"
#include "game/common/events/scene_event_type.h"
#include "game/dialogs/loading_panel.h"
#include "game/scene/scene_hub.h"
#include "gameui/view/alert.h"
#include "manager/res_manager.h"

namespace tavo {

struct MapLoading::Ui {
  std::unique_ptr<LoadingPanel> panel;
};

MapLoading::MapLoading() {
  zorder_ = COMMON_CONSTS::ZORDER_CHANGE_SCENE;
  is_async_load_ = false;
  HandleGameMapHandler().SetLoadingQuery([] { return Find() && Find()->GetIsLoading(); });
  // The scene waits here for a new map's pictures. A view's own handles end at its release, so this one is kept apart.
  scene_loader_ = SceneHub::MapLoaders().Add(0, [this](int scene_id, std::function<void(int)> done) {
    SetLoadCompleteCallBack(std::move(done));
    StartLoad(scene_id);
  });
}

MapLoading::~MapLoading() = default;

void MapLoading::LoadCallBack() {
  GetRootNode()->setContentSize(HandleRenderUnit().GetSize());
  ui_->panel = std::make_unique<LoadingPanel>(GetRootNode());
  ui_->panel->bar().SetCompleteCallback([this] { LoadingBarComplete(); });
}

void MapLoading::StartLoad(int scene_id) {
  // A repeated request for the awaited scene queues nothing, but the loader has already put the
  // newer callback in place.
  if (scene_id == loading_scene_id_) return;
  if (std::exchange(is_first_loading_, false)) return ExecuteCallBack(scene_id);

  auto queued =
      ResManager::Instance().ChangeScene(scene_id, [this](const std::string&, int64_t size) { LoadResCallback(size); });
  if (queued.bytes > 0) downloads_.Add(std::move(queued.listening));
  WaitFor(scene_id, queued.bytes);
}

void MapLoading::WaitFor(int scene_id, int64_t bytes) {
  // A second change during a wait adds to the total: with 300 of 1000 bytes in, 500 more make it
  // 300 of 1500, and the bar drops from 30 to 20.
  res_tatol_size_ += bytes;
  if (res_tatol_size_ <= 0) return Complete(scene_id);

  Open();
  // The earlier scene is completed under its own id before the new id overwrites it.
  if (GetIsLoading()) Complete(loading_scene_id_);
  loading_scene_id_ = scene_id;
  ui_->panel->ShowTip();
  // With every byte in, only the bar's coming to rest is awaited, so it must go on running.
  if (res_loaded_size_ < res_tatol_size_) ui_->panel->bar().SetPercent(LoadedPercent(), false);
}

void MapLoading::ExecuteCallBack(int scene_id) { notify(load_complete_callback_, scene_id); }

void MapLoading::Complete(int scene_id) {
  ExecuteCallBack(scene_id);
  Fire(SceneEventType::SCENE_LOADING_STATE_QUIT);
}

double MapLoading::LoadedPercent() const { return LoadingPanel::Percent(res_loaded_size_, res_tatol_size_); }

void MapLoading::LoadResCallback(int64_t bytes) {
  // This check also keeps the percentage from dividing by a total of 0.
  if (bytes <= 0 || res_tatol_size_ <= 0) return LoadingPanel::FailDownloads(fail_alert_);
  res_loaded_size_ += bytes;
  ui_->panel->ShowDownloaded(res_loaded_size_, res_tatol_size_);
  ui_->panel->bar().SetPercent(LoadedPercent());
}

void MapLoading::LoadingBarComplete() {
  // The bar also comes to rest between files, so its completion counts only once every byte is in.
  if (res_loaded_size_ < res_tatol_size_) return;
  StopLoad();
  Close();
  Fire(SceneEventType::SCENE_LOADING_STATE_QUIT);
}

void MapLoading::StopLoad() {
  // The id is zeroed before the callback runs, so GetIsLoading already answers false inside it.
  ExecuteCallBack(std::exchange(loading_scene_id_, 0));
  res_loaded_size_ = res_tatol_size_ = 0;
  downloads_.Clear();
  if (ui_->panel) ui_->panel->bar().SetPercent(0, false);
}

}  // namespace tavo
