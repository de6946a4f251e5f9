// Typed events. An event is a constant that carries its argument types, so a wrong handler does not compile:
//
//   static constexpr Event<int, const Item&> ITEM_CHANGE{"item_change"};
//   handle_ = bag.AddEventListener(Bag::ITEM_CHANGE, [this](int slot) { ... });
//   DispatchEvent(ITEM_CHANGE, slot, item);
//
// A handler may leave out arguments from the end.
#pragma once

#include <cstdint>
#include <tuple>
#include <type_traits>

#include "base/handle.h"

namespace tavo {

struct EventId {
  const void* constant;
  int64_t key;

  bool operator==(const EventId&) const = default;
};

// Its address is its identity: declare it `static constexpr` in a class or `inline constexpr` in a namespace.
template <class... Args>
struct Event {
  constexpr explicit Event(const char* name) : name(name), id{this, 0} {}
  constexpr Event(const char* name, EventId id) : name(name), id(id) {}

  const char* name;
  EventId id;
};

// A family of events told apart by a number or an enumerator: ATTR_CHANGE(OBJ_ATTR::CREATURE_LEVEL).
template <class Key, class... Args>
struct KeyedEvent {
  constexpr Event<Args...> operator()(Key key) const { return {name, {this, static_cast<int64_t>(key)}}; }

  const char* name;
};

namespace detail {

template <size_t Count, class Function, class Tuple>
void CallWithFirst(Function& function, Tuple& args) {
  [&]<size_t... I>(std::index_sequence<I...>) {
    if constexpr (Count == 0 || std::is_invocable_v<Function&, std::tuple_element_t<I, Tuple>...>) {
      function(std::get<I>(args)...);  // an error here: the handler's parameters do not fit the event
    } else {
      CallWithFirst<Count - 1>(function, args);
    }
  }
  (std::make_index_sequence<Count>());
}

}  // namespace detail

// Calls `function` with as many of the leading `args` as it takes.
template <class Function, class... Args>
void CallWithLeading(Function& function, Args&... args) {
  if constexpr (std::is_invocable_v<Function&, Args&...>) {
    function(args...);
  } else if constexpr (std::is_invocable_v<Function&>) {
    function();
  } else {
    std::tuple<Args&...> tuple(args...);
    detail::CallWithFirst<sizeof...(Args)>(function, tuple);
  }
}

// Gives an object events of its own. Listeners run in the order they were added, before DispatchEvent returns.
// A listener may add and remove listeners, dispatch, or destroy the object; one added during a dispatch first
// hears the next.
class EventProtocol {
 public:
  EventProtocol();
  EventProtocol(const EventProtocol&) = delete;
  EventProtocol& operator=(const EventProtocol&) = delete;
  ~EventProtocol();

  template <class... Args, class Function>
  Handle AddEventListener(const Event<Args...>& event, Function function) {
    return Add(event.id, [function = std::move(function)](const void* const* args) mutable {
      Unpack<Args...>(function, args, std::index_sequence_for<Args...>());
    });
  }

  template <class... Args>
  void DispatchEvent(const Event<Args...>& event, const std::type_identity_t<Args>&... args) {
    const void* const pointers[] = {std::addressof(args)..., nullptr};
    Dispatch(event.id, pointers);
  }

  void RemoveAllEventlist();

 private:
  struct Lists;

  template <class... Args, class Function, size_t... I>
  static void Unpack(Function& function, [[maybe_unused]] const void* const* args, std::index_sequence<I...>) {
    CallWithLeading(function, *static_cast<std::remove_reference_t<const Args&>*>(const_cast<void*>(args[I]))...);
  }

  Handle Add(EventId id, std::function<void(const void* const*)> listener);
  void Dispatch(EventId id, const void* const* args);

  std::shared_ptr<Lists> lists_;  // made with the first listener
};

}  // namespace tavo
