// Lets every feature keep state on a role, a session or the server without touching their headers.
#pragma once

#include <map>
#include <memory>
#include <typeindex>

namespace tavo::sandbox {

class StateSlots {
 public:
  // The one T of this object, made with its defaults on first use: `role.State<Lantern>().level`.
  template <class T>
  T& State() {
    std::shared_ptr<void>& slot = slots_[typeid(T)];
    if (!slot) slot = std::make_shared<T>();
    return *static_cast<T*>(slot.get());
  }

  // From now on this object's T is the one of `other`: a change through either is seen by both.
  template <class T>
  void ShareState(StateSlots& other) {
    other.State<T>();
    slots_[typeid(T)] = other.slots_[typeid(T)];
  }

 private:
  std::map<std::type_index, std::shared_ptr<void>> slots_;
};

}  // namespace tavo::sandbox
