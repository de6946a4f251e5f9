/*
 * Starts work with the global timer quest or the runner and passes the handle to Own, so the
 * listener keeps the work and the caller gets only a reference.
 */
#include "base/listener.h"

#include "base/runner.h"
#include "base/timer_quest.h"

namespace tavo {

HandleRef Listener::AddDelayTimer(std::function<void()> callback, double delay) {
  return Own(GlobalTimerQuest().AddDelayTimer(std::move(callback), delay));
}

HandleRef Listener::AddRunQuest(std::function<void()> callback, double interval) {
  return Own(GlobalTimerQuest().AddRunQuest(std::move(callback), interval));
}

HandleRef Listener::AddRunObj(std::function<void(double, double)> update, int priority) {
  return Own(Runner::Instance().AddRunObj(std::move(update), priority));
}

}  // namespace tavo
