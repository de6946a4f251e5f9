// What the loading screens of the login and of a scene change share: the picture, the bar and the line under it.
#pragma once

#include "gameui/widgets/progress_bar.h"

namespace tavo {

class Alert;

class LoadingPanel : private UiNodes {
 public:
  // Fills `parent`, which is as large as the screen. A store-review build shows no bar.
  explicit LoadingPanel(const NodePtr& parent);

  ProgressEffBar& bar() { return loading_progress_bar_; }
  void ShowTip();
  void ShowDownloaded(int64_t loaded_bytes, int64_t total_bytes);

  // Cut to two decimals. The total is above 0.
  static double Percent(int64_t loaded_bytes, int64_t total_bytes);
  // Cancels every download, and offers a restart or the end of the game in `alert`, unless that has been made before.
  static void FailDownloads(std::unique_ptr<Alert>& alert);

 private:
  ProgressEffBar loading_progress_bar_;
};

}  // namespace tavo
