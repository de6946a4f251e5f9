/*
 * Runs loader tasks one at a time from a queue. Update starts the next task when none is current,
 * drives it while its status is FINE and ends it once it is DONE. A task names its successor by
 * pushing it before it ends. The view, when open, is told of both changes.
 */
#include "preload/loader_ctrl.h"

#include "base/log.h"
#include "platform/global_config.h"
#include "preload/loader_view.h"

namespace tavo {

LoaderCtrl::LoaderCtrl(TaskFactory make_task) : make_task_(std::move(make_task)) {
  assets_ver = GLOBAL_CONFIG.assets_info.version;
}

LoaderCtrl::~LoaderCtrl() {
  if (task_) FinishTask();
}

// A task that has failed stays current: nothing follows it, and the view goes on showing its note.
void LoaderCtrl::Update(double dt) {
  // One call can start, update and finish the same task; what that task pushed then starts on the
  // next call.
  if (!task_ && !queue_.empty()) StartNextTask();
  if (task_ && task_->Status() == LoaderTask::TASK_STATUS_FINE) task_->Update(dt);
  if (task_ && task_->Status() == LoaderTask::TASK_STATUS_DONE) FinishTask();
  if (view_) view_->Update();
}

void LoaderCtrl::EnterBackground() {
  if (task_) task_->EnterBackground();
}

void LoaderCtrl::EnterForeground() {
  if (task_) task_->EnterForeground();
}

void LoaderCtrl::NetStateChanged(int state) {
  if (task_) task_->NetStateChanged(state);
}

void LoaderCtrl::PushTask(std::unique_ptr<LoaderTask> task) { queue_.push_back(std::move(task)); }

void LoaderCtrl::PushTask(std::string_view name) {
  if (auto task = make_task_(name)) {
    PushTask(std::move(task));
  } else {
    ErrorLog("there is no loader task \"{}\"", name);
  }
}

void LoaderCtrl::OpenView() {
  if (!view_) view_ = std::make_unique<LoaderView>();
}

void LoaderCtrl::CloseView() { view_.reset(); }

void LoaderCtrl::AuditVersionChanged() {
  if (view_) view_->AuditVersionChanged();
}

void LoaderCtrl::StartNextTask() {
  task_ = std::move(queue_.front());
  queue_.pop_front();
  task_->Start();
  if (view_) view_->StartTask(*task_);
}

void LoaderCtrl::FinishTask() {
  // The view was given a reference to the task in StartNextTask, so it is told before the task is
  // destroyed.
  if (view_) view_->StopTask();
  task_->Stop();
  task_.reset();
}

}  // namespace tavo
