// The login view's loading screen. Its bar follows the preload and the scene's downloads, and it is done when the bar
// is full and the scene has begun to load, in either order.
#pragma once

#include <memory>

#include "base/listener.h"
#include "engine/node.h"

namespace tavo {

class Alert;
class LoadingPanel;

class LoginLoading : private Listener {
 public:
  // Builds the screen into `parent`, hidden, and starts the preload. `close_view` closes the login view.
  LoginLoading(Node& parent, std::function<void()> close_view);
  ~LoginLoading();

  void Open();
  void SetVisible(bool visible);
  void UpdateLoading(double percent);

  // The downloads take a tenth of the bar for each 512 KiB, from one tenth to eight; the preload has the rest.
  static double CalcPercent(double perload_percent, int64_t loaded_bytes, int64_t total_bytes);

 private:
  void LoadResCallback(int64_t size);
  void Refresh();
  void LoadingBarComplete();
  void CloseOnAllReady();

  std::function<void()> close_view_;
  NodePtr layout_loading_;
  std::unique_ptr<LoadingPanel> panel_;
  std::unique_ptr<Alert> fail_alert_;
  Handle perload_progress_, downloads_;

  double perload_percent_ = 0;
  int64_t res_loaded_size_ = 0, res_tatol_size_ = 0;
  bool is_loading_finish_ = false;  // The bar has been sent to 100.
  bool is_loading_bar_complete_ = false;
  bool is_enter_scene_succ_ = false;
  bool is_done_on_all_ready_ = false;
  bool is_new_role_ = false;
};

}  // namespace tavo
