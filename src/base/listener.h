// The base of whatever listens and waits (controllers, data objects, views, renders): it owns the handles, so
// nothing that was started through it calls back after the object is gone.
#pragma once

#include "base/event_system.h"

namespace tavo {

class Listener {
 public:
  // Listens on the global bus.
  template <class... Args, class Function>
  HandleRef Bind(const Event<Args...>& event, Function handler) {
    return Own(GlobalEventSystem().Bind(event, std::move(handler)));
  }

  // Listens to one object.
  template <class... Args, class Function>
  HandleRef AddEvent(EventProtocol& source, const Event<Args...>& event, Function handler) {
    return Own(source.AddEventListener(event, std::move(handler)));
  }

  // Fires on the global bus.
  template <class... Args>
  static void Fire(const Event<Args...>& event, const std::type_identity_t<Args>&... args) {
    GlobalEventSystem().Fire(event, args...);
  }

  // Each call starts one more. A timer that is restarted is better kept in a Handle member, straight from
  // GlobalTimerQuest(): assigning to it cancels the one before.
  HandleRef AddDelayTimer(std::function<void()> callback, double delay);
  HandleRef AddRunQuest(std::function<void()> callback, double interval);
  HandleRef AddRunObj(std::function<void(double now, double elapsed)> update, int priority);

  HandleRef Own(Handle handle) { return handles_.Add(std::move(handle)); }

 protected:
  Listener() = default;
  ~Listener() = default;

  void CancelOwned() { handles_.Clear(); }

 private:
  HandleSet handles_;
};

}  // namespace tavo
