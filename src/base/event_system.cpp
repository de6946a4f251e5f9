/*
 * Stamps each queued call with NOW_TIME and runs it, oldest first, from a priority 3 update whose
 * time is strictly later.
 */
#include "base/event_system.h"

#include "base/clock.h"
#include "base/runner.h"

namespace tavo {

EventSystem::EventSystem() : run_(Runner::Instance().AddRunObj([this](double now, double) { Update(now); }, 3)) {}

void EventSystem::Queue(std::function<void()> fire) { queue_.push_back({NOW_TIME, std::move(fire)}); }

void EventSystem::Update(double now) {
  while (!queue_.empty() && queue_.front().time < now) {
    // Taken off the queue before it runs, since the call may queue more.
    const auto fire = std::move(queue_.front().fire);
    queue_.pop_front();
    fire();
  }
}

}  // namespace tavo
