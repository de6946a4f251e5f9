// What tasks and features may ask of the start-up loader. preload/ implements it.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "base/singleton.h"
#include "platform/loader_task.h"

namespace tavo {

class MainLoader : public Singleton<MainLoader> {
 public:
  virtual ~MainLoader() = default;

  // The task becomes current when every task before it is done.
  virtual void PushTask(std::unique_ptr<LoaderTask> task) = 0;
  // Pushes a built-in task; see TaskName.
  virtual void PushTask(std::string_view name) = 0;

  // The start-up screen with the progress bar.
  virtual void OpenView() = 0;
  virtual void CloseView() = 0;

  // The overlay that covers a quick reconnect. It gives up by itself after half a minute.
  virtual void OpenReconnectView() = 0;
  virtual void CloseReconnectView() = 0;

  virtual void AuditVersionChanged() = 0;

  // The asset version in force, which the asset update sets and reports when it ends.
  int64_t assets_ver = 0;
};

}  // namespace tavo
