// Handles: whoever starts a listener, timer, transfer or load holds one, and dropping it cancels the work.
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace tavo {

// One piece of pending work, shared between the service that does it and the Handle that may cancel it.
class Ticket {
 public:
  Ticket() = default;
  Ticket(const Ticket&) = delete;
  Ticket& operator=(const Ticket&) = delete;
  virtual ~Ticket() = default;

  bool IsActive() const { return active_; }
  void Cancel();

 protected:
  virtual void OnCancel() {}

 private:
  bool active_ = true;
};

// Owns pending work. It is true while the work is pending. Assigning to it cancels what it held before.
class [[nodiscard]] Handle {
 public:
  Handle() = default;
  explicit Handle(std::shared_ptr<Ticket> ticket) : ticket_(std::move(ticket)) {}
  Handle(Handle&&) noexcept = default;
  Handle& operator=(Handle&& other) noexcept;
  ~Handle();

  explicit operator bool() const { return ticket_ && ticket_->IsActive(); }
  void Cancel();
  // Lets the work run to its end with no owner. Only for callbacks that capture nothing that can die.
  void Detach() { ticket_.reset(); }

  const std::shared_ptr<Ticket>& ticket() const { return ticket_; }

 private:
  std::shared_ptr<Ticket> ticket_;
};

// Refers to work that a HandleSet owns, in order to cancel it early. Dropping it does nothing.
class HandleRef {
 public:
  HandleRef() = default;
  HandleRef(const Handle& handle) : ticket_(handle.ticket()) {}
  HandleRef(Handle&&) = delete;  // the work would be cancelled at once

  explicit operator bool() const;
  void Cancel();

  std::shared_ptr<Ticket> ticket() const { return ticket_.lock(); }

 private:
  std::weak_ptr<Ticket> ticket_;
};

// Owns any number of handles, and forgets those that have finished.
class HandleSet {
 public:
  HandleRef Add(Handle handle);
  void Clear();

 private:
  std::vector<Handle> handles_;
};

// A handle that runs `undo` when it is cancelled or dropped.
Handle OnCancel(std::function<void()> undo);

// The ticket of a service that calls back. The function may cancel its own handle, or destroy its owner, while
// it runs; the service holds a shared_ptr to the ticket over the call.
//
//   auto done = std::make_shared<Callback<bool>>(std::move(callback));
//   pending_.push_back(done);  // later: done->CallOnce(true);
//   return Handle(done);
template <class... Args>
class Callback : public Ticket {
 public:
  explicit Callback(std::function<void(Args...)> function) : function_(std::move(function)) {}

  // Does nothing once cancelled.
  void Call(Args... args) {
    if (!IsActive() || !function_) return;
    const Running running(*this);
    function_(std::forward<Args>(args)...);
  }

  // The last call: the handle is already false inside it.
  void CallOnce(Args... args) {
    if (!IsActive()) return;
    const Running running(*this);
    Cancel();
    if (function_) function_(std::forward<Args>(args)...);
  }

 protected:
  // What the function captured is let go as soon as it is no longer running.
  void OnCancel() override {
    if (depth_ == 0) function_ = nullptr;
  }

 private:
  struct Running {
    explicit Running(Callback& callback) : callback(callback) { ++callback.depth_; }
    ~Running() {
      if (--callback.depth_ == 0 && !callback.IsActive()) callback.function_ = nullptr;
    }
    Callback& callback;
  };

  std::function<void(Args...)> function_;
  int depth_ = 0;
};

}  // namespace tavo
