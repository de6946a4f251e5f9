// The asset update as the loader view sees it: how far it is, and the question it may have for the player.
#pragma once

#include <cstdint>

#include "platform/loader_task.h"

namespace tavo {

class UpdateTask : public LoaderTask {
 public:
  enum State {
    STATE_FATAL = -2,
    STATE_ERROR,
    STATE_FETCH_INFO,
    STATE_FETCH_LIST,
    STATE_FETCH_FILE,
    STATE_MOVE,
    STATE_DONE,
  };
  // The player's answer to downloading over mobile data.
  enum class WifiFlag { NotAsked = -1, Declined, Agreed };

  struct Progress {
    State state = STATE_FETCH_INFO;
    int64_t size_total = 0;  // Bytes to download.
    int64_t size_done = 0;   // Bytes of finished files.
    int64_t size_pend = 0;   // Bytes received by the downloads in flight.
    int file_total = 0;
    int file_moved = 0;
    double speed = 0;  // Bytes a second.
    int net_state = -1;
    WifiFlag wifi_flag = WifiFlag::NotAsked;
  };

  std::string_view Name() const override { return TaskName::AssetUpdate; }
  void NetStateChanged(int state) override { progress_.net_state = state; }
  void SetWifiFlag(WifiFlag flag) { progress_.wifi_flag = flag; }
  const Progress& progress() const { return progress_; }

 protected:
  Progress progress_;
};

}  // namespace tavo
