/*
 * Keeps one callback list per event id, created on demand, and runs it on dispatch.
 */
#include "base/event.h"

#include <unordered_map>

#include "base/callback_list.h"

namespace tavo {

struct EventProtocol::Lists {
  struct Hash {
    size_t operator()(EventId id) const { return std::hash<const void*>()(id.constant) * 31 + id.key; }
  };
  std::unordered_map<EventId, CallbackList<const void* const*>, Hash> by_event;
};

EventProtocol::EventProtocol() = default;

EventProtocol::~EventProtocol() { RemoveAllEventlist(); }

void EventProtocol::RemoveAllEventlist() {
  // The lists are detached before cancelling, so a listener added meanwhile lands in a fresh set
  // and survives.
  const auto lists = std::move(lists_);
  if (!lists) return;
  for (auto& [id, listeners] : lists->by_event) listeners.CancelAll();
}

Handle EventProtocol::Add(EventId id, std::function<void(const void* const*)> listener) {
  if (!lists_) lists_ = std::make_shared<Lists>();
  return lists_->by_event[id].Add(std::move(listener));
}

void EventProtocol::Dispatch(EventId id, const void* const* args) {
  // This copy keeps the lists alive until Call returns; the destructor's CancelAll still silences
  // the listeners not yet reached.
  const auto lists = lists_;  // a listener may destroy this object
  if (!lists) return;
  if (const auto found = lists->by_event.find(id); found != lists->by_event.end()) found->second.Call(args);
}

}  // namespace tavo
