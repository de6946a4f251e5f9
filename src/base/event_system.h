// The global event bus, for events that belong to no one object.
#pragma once

#include <deque>

#include "base/event.h"
#include "base/singleton.h"

namespace tavo {

class EventSystem : public Singleton<EventSystem> {
 public:
  // Needs the Runner.
  EventSystem();

  template <class... Args, class Function>
  Handle Bind(const Event<Args...>& event, Function handler) {
    return events_.AddEventListener(event, std::move(handler));
  }

  template <class... Args>
  void Fire(const Event<Args...>& event, const std::type_identity_t<Args>&... args) {
    events_.DispatchEvent(event, args...);
  }

  // The arguments are copied.
  template <class... Args>
  void FireNextFrame(const Event<Args...>& event, const std::type_identity_t<Args>&... args) {
    Queue([this, event, args...] { Fire(event, args...); });
  }

 private:
  struct Queued {
    double time;
    std::function<void()> fire;
  };

  void Queue(std::function<void()> fire);
  void Update(double now);

  EventProtocol events_;
  std::deque<Queued> queue_;
  Handle run_;
};

inline EventSystem& GlobalEventSystem() { return EventSystem::Instance(); }

}  // namespace tavo
