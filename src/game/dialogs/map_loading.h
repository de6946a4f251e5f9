// Stands between a scene change and the entry into the new scene. It shows only while the new map's pictures are
// being fetched.
#pragma once

#include "base/handle.h"
#include "base/singleton.h"
#include "game/common/xui_base_view.h"

namespace tavo {

class Alert;

class MapLoading : public XuiBaseView, public Singleton<MapLoading> {
 public:
  MapLoading();
  ~MapLoading() override;

  void SetLoadCompleteCallBack(std::function<void(int scene_id)> callback) {
    load_complete_callback_ = std::move(callback);
  }
  // Completes at once when nothing is missing, and always for the first scene, which login's own screen covers.
  void StartLoad(int scene_id);
  bool GetIsLoading() const { return loading_scene_id_ > 0; }

  // The halves of StartLoad that follow the downloader: what it has queued for a scene, then each file's size, which
  // is 0 or less when the file could not be had.
  void WaitFor(int scene_id, int64_t bytes);
  void LoadResCallback(int64_t bytes);

 private:
  struct Ui;

  void LoadCallBack() override;
  // Runs the completion callback, when one is set.
  void ExecuteCallBack(int scene_id);
  void Complete(int scene_id);
  void LoadingBarComplete();
  void StopLoad();
  double LoadedPercent() const;

  std::function<void(int)> load_complete_callback_;
  Handle scene_loader_;
  bool is_first_loading_ = true;
  int loading_scene_id_ = 0;
  int64_t res_loaded_size_ = 0;
  int64_t res_tatol_size_ = 0;
  HandleSet downloads_;
  std::unique_ptr<Alert> fail_alert_;
  Built<Ui> ui_{this};
};

}  // namespace tavo
