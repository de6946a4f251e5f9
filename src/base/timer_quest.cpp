/*
 * Runs callbacks when the game clock reaches their time. A started timer goes to the waiting list,
 * a later frame's Update admits it to one of two heaps, and due entries are popped in order of
 * time. A repeating timer goes back to the waiting list before its callback runs. Cancelling only
 * deactivates the quest; its entry is dropped when it comes due or at a sweep.
 */
#include "base/timer_quest.h"

#include <algorithm>

#include "base/clock.h"
#include "base/runner.h"

namespace tavo {
namespace {

constexpr int kEndless = -1;
// Timers run before everything else in the frame.
constexpr int kPriority = 0;
constexpr double kNearSeconds = 1;

}  // namespace

struct TimerQuest::Quest : Callback<> {
  using Callback::Callback;

  double interval = 0;
  double scheduled_at = 0;
  int calls_left = kEndless;
};

TimerQuest::TimerQuest() : run_(Runner::Instance().AddRunObj([this](double now, double) { Update(now); }, kPriority)) {}

TimerQuest::~TimerQuest() {
  for (const auto* list : {&near_, &far_, &waiting_}) {
    // Quests are shared pointers that may be held elsewhere, so emptying the lists alone would not
    // make them inactive.
    for (const Due& due : *list) due.quest->Cancel();
  }
}

Handle TimerQuest::AddDelayTimer(std::function<void()> callback, double delay) {
  return Start(std::move(callback), delay, 1);
}

Handle TimerQuest::AddRunQuest(std::function<void()> callback, double interval) {
  return Start(std::move(callback), interval, kEndless);
}

Handle TimerQuest::AddTimesTimer(std::function<void()> callback, double interval, int times) {
  // A count of 0 must not get through: Update would decrement it to -1, which is kEndless.
  return times > 0 ? Start(std::move(callback), interval, times) : Handle();
}

void TimerQuest::EndQuest(const HandleRef& timer) {
  // The cast gives null for a ticket that is no timer. The entry stays queued, and Update skips it
  // later.
  if (const auto quest = std::dynamic_pointer_cast<Quest>(timer.ticket())) quest->CallOnce();
}

Handle TimerQuest::Start(std::function<void()> callback, double interval, int times) {
  auto quest = std::make_shared<Quest>(std::move(callback));
  quest->interval = interval > 0 ? interval : 0;  // also catches NaN, which would break the heap's order
  quest->calls_left = times;
  Schedule(NOW_TIME + quest->interval, quest);
  return Handle(quest);
}

void TimerQuest::Schedule(double time, std::shared_ptr<Quest> quest) {
  quest->scheduled_at = NOW_TIME;
  waiting_.push_back({time, next_order_++, std::move(quest)});
}

// Moves what earlier frames scheduled into the heaps.
void TimerQuest::Admit(double now) {
  // Entries are appended in order of scheduling, so the first one from this frame ends the part
  // that may be admitted.
  const auto fresh = std::ranges::find_if(waiting_, [now](const Due& due) { return due.quest->scheduled_at >= now; });
  for (auto due = waiting_.begin(); due != fresh; ++due) {
    // At time 10, a timer due at 10.8 goes near and one due at 15 goes far. Entries never change
    // heaps afterwards, so NextDue has to look at both.
    std::vector<Due>& heap = due->time <= now + kNearSeconds ? near_ : far_;
    heap.push_back(std::move(*due));
    std::push_heap(heap.begin(), heap.end(), std::greater());
  }
  waiting_.erase(waiting_.begin(), fresh);

  // A cancelled timer stays until it is due, so long ones that are restarted often would pile up.
  if (near_.size() + far_.size() > sweep_at_) {
    for (auto* heap : {&near_, &far_}) {
      std::erase_if(*heap, [](const Due& due) { return !due.quest->IsActive(); });
      std::make_heap(heap->begin(), heap->end(), std::greater());
    }
    // With 100 timers left, the next sweep comes above 264 entries, which keeps its cost small per
    // timer added.
    sweep_at_ = (near_.size() + far_.size()) * 2 + 64;
  }
}

std::vector<TimerQuest::Due>* TimerQuest::NextDue(double now) {
  std::vector<Due>* first = nullptr;
  for (auto* heap : {&near_, &far_}) {
    if (heap->empty() || heap->front().time > now + kTimeEpsilon) continue;
    if (!first || first->front() > heap->front()) first = heap;
  }
  return first;
}

void TimerQuest::Update(double now) {
  Admit(now);
  // Callbacks add to the waiting list and not to the heaps, so this loop ends even with intervals
  // of 0.
  while (std::vector<Due>* heap = NextDue(now)) {
    std::pop_heap(heap->begin(), heap->end(), std::greater());
    const Due due = std::move(heap->back());
    heap->pop_back();

    Quest& quest = *due.quest;
    if (!quest.IsActive()) continue;
    if (quest.calls_left != kEndless && --quest.calls_left == 0) {
      quest.CallOnce();
      continue;
    }
    // The beat is kept, but calls missed in a long frame are not made up.
    const double next = due.time + quest.interval;
    // With an interval of 0.5, a call due at 10 but run at 10.2 is next due at 10.5; run at 11.3,
    // it is next due at 11.8.
    Schedule(next > now ? next : now + quest.interval, due.quest);
    quest.Call();
  }
}

}  // namespace tavo
