// Runs the start-up tasks one at a time. The last of them, the player task, is the game itself.
#pragma once

#include <deque>
#include <functional>

#include "platform/main_loader.h"
#include "preload/reconnect_view.h"

namespace tavo {

class LoaderView;

class LoaderCtrl : public MainLoader {
 public:
  // Makes the built-in task of a name in TaskName.
  using TaskFactory = std::function<std::unique_ptr<LoaderTask>(std::string_view name)>;

  explicit LoaderCtrl(TaskFactory make_task);
  // Stops the current task.
  ~LoaderCtrl() override;

  void Update(double dt);
  void EnterBackground();
  void EnterForeground();
  void NetStateChanged(int state);

  void PushTask(std::unique_ptr<LoaderTask> task) override;
  void PushTask(std::string_view name) override;
  void OpenView() override;
  void CloseView() override;
  void OpenReconnectView() override { reconnect_view_.Open(); }
  void CloseReconnectView() override { reconnect_view_.Close(); }
  void AuditVersionChanged() override;

 private:
  void StartNextTask();
  void FinishTask();

  TaskFactory make_task_;
  std::deque<std::unique_ptr<LoaderTask>> queue_;
  std::unique_ptr<LoaderTask> task_;
  std::unique_ptr<LoaderView> view_;
  ReconnectView reconnect_view_;
};

}  // namespace tavo
