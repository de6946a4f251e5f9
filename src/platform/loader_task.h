// One link of the start-up chain, which the loader runs one at a time.
#pragma once

#include <string_view>

namespace tavo {

enum class TaskStatus {
  TASK_STATUS_NONE,  // Not started, or stopped.
  TASK_STATUS_FINE,  // Running.
  TASK_STATUS_DONE,  // Finished; the task has pushed its successor.
  TASK_STATUS_EXIT,  // Failed for good; the chain ends.
};

// Names of the built-in tasks.
namespace TaskName {
inline constexpr std::string_view InitQuery = "init_query";
inline constexpr std::string_view AssetUpdate = "asset_update";
inline constexpr std::string_view LoadScript = "load_script";
inline constexpr std::string_view Player = "player";
}  // namespace TaskName

class LoaderTask {
 public:
  using enum TaskStatus;

  virtual ~LoaderTask() = default;

  virtual std::string_view Name() const = 0;
  // Called when the task becomes current. A task may finish or fail in here.
  virtual void Start() = 0;
  // Called every frame while the task is current and its status is fine.
  virtual void Update(double dt) = 0;
  // Called when the task is done or the loader stops.
  virtual void Stop() = 0;

  // 0 no network, 1 mobile data, 2 wireless LAN.
  virtual void NetStateChanged(int /*state*/) {}
  virtual void EnterBackground() {}
  virtual void EnterForeground() {}

  TaskStatus Status() const { return task_status_; }

 protected:
  TaskStatus task_status_ = TASK_STATUS_NONE;
};

}  // namespace tavo
