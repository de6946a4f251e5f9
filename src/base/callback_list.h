// An ordered list of callbacks that may be changed while it is being called.
#pragma once

#include "base/handle.h"

namespace tavo {

// The list itself must outlive a call.
template <class... Args>
class CallbackList {
 public:
  CallbackList() = default;
  CallbackList(const CallbackList&) = delete;
  CallbackList& operator=(const CallbackList&) = delete;
  ~CallbackList() { CancelAll(); }

  Handle Add(std::function<void(Args...)> function) {
    if (callbacks_.size() == callbacks_.capacity()) {
      Sweep();
      callbacks_.reserve(callbacks_.size() * 2);
    }
    return Handle(callbacks_.emplace_back(std::make_shared<Callback<Args...>>(std::move(function))));
  }

  // Callbacks added meanwhile are left for the next call.
  void Call(Args... args) {
    bool found_cancelled = false;
    {
      const Calling calling(depth_);
      for (size_t i = 0, count = callbacks_.size(); i < count; ++i) {
        Callback<Args...>& callback = *callbacks_[i];
        callback.Call(args...);
        found_cancelled |= !callback.IsActive();
      }
    }
    if (found_cancelled) Sweep();
  }

  void CancelAll() {
    const Calling calling(depth_);
    for (size_t i = 0; i < callbacks_.size(); ++i) callbacks_[i]->Cancel();
  }

 private:
  struct Calling {
    explicit Calling(int& depth) : depth(++depth) {}
    ~Calling() { --depth; }
    int& depth;
  };

  void Sweep() {
    if (depth_ == 0) std::erase_if(callbacks_, [](const auto& callback) { return !callback->IsActive(); });
  }

  std::vector<std::shared_ptr<Callback<Args...>>> callbacks_;
  int depth_ = 0;
};

}  // namespace tavo
