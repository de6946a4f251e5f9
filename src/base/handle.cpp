/*
 * Cancelling runs from a Handle to its Ticket, which turns inactive once and then calls OnCancel.
 * Owners let go of a ticket before cancelling it, because the work undone may reach back into
 * them.
 */
#include "base/handle.h"

#include <utility>

namespace tavo {
namespace {

class UndoTicket : public Ticket {
 public:
  explicit UndoTicket(std::function<void()> undo) : undo_(std::move(undo)) {}

 private:
  // Moved out first, so the captures are freed when the call ends.
  void OnCancel() override { std::exchange(undo_, nullptr)(); }

  std::function<void()> undo_;
};

}  // namespace

void Ticket::Cancel() {
  // Cleared before OnCancel, so a nested Cancel does nothing.
  if (std::exchange(active_, false)) OnCancel();
}

Handle& Handle::operator=(Handle&& other) noexcept {
  const auto previous = std::exchange(ticket_, std::move(other.ticket_));
  // The new ticket is already in place here, and assigning the same ticket again does not cancel
  // it.
  if (previous && previous != ticket_) previous->Cancel();
  return *this;
}

Handle::~Handle() { Cancel(); }

void Handle::Cancel() {
  if (const auto ticket = std::move(ticket_)) ticket->Cancel();
}

HandleRef::operator bool() const {
  const auto ticket = ticket_.lock();
  return ticket && ticket->IsActive();
}

void HandleRef::Cancel() {
  // The locked pointer keeps the ticket alive over the call, even if its owner drops it.
  if (const auto ticket = ticket_.lock()) ticket->Cancel();
}

HandleRef HandleSet::Add(Handle handle) {
  // Sweeping only when the vector would grow keeps adding amortised constant.
  if (handles_.size() == handles_.capacity()) {
    std::erase_if(handles_, [](const Handle& held) { return !held; });
    handles_.reserve(handles_.size() * 2);
  }
  return handles_.emplace_back(std::move(handle));
}

void HandleSet::Clear() {
  // Cancelling may add to this set, so the handles leave it first.
  std::exchange(handles_, {}).clear();
}

Handle OnCancel(std::function<void()> undo) { return Handle(std::make_shared<UndoTicket>(std::move(undo))); }

}  // namespace tavo
