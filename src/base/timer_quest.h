// Timers on the game clock. A timer never fires in the frame that started it, and at most once a frame.
#pragma once

#include "base/handle.h"
#include "base/singleton.h"

namespace tavo {

class TimerQuest : public Singleton<TimerQuest> {
 public:
  // Needs the Runner.
  TimerQuest();
  ~TimerQuest();

  // Once, after `delay` seconds; 0 is the next frame. The handle is already false inside the callback.
  Handle AddDelayTimer(std::function<void()> callback, double delay);
  // Every `interval` seconds until cancelled, the first time after one interval.
  Handle AddRunQuest(std::function<void()> callback, double interval);
  // Every `interval` seconds, `times` times.
  Handle AddTimesTimer(std::function<void()> callback, double interval, int times);

  // Calls the callback of a pending timer now, for the last time. Cancel the handle to stop it silently.
  static void EndQuest(const HandleRef& timer);

 private:
  struct Quest;
  struct Due {
    double time;
    uint64_t order;  // timers due together fire as they were started
    std::shared_ptr<Quest> quest;

    bool operator>(const Due& other) const { return time != other.time ? time > other.time : order > other.order; }
  };

  Handle Start(std::function<void()> callback, double interval, int times);
  void Schedule(double time, std::shared_ptr<Quest> quest);
  void Admit(double now);
  void Update(double now);

  // The first to fire among both heaps, or nothing when none is due.
  std::vector<Due>* NextDue(double now);

  // Two heaps, so that the many timers that wait long do not slow down the few that fire every frame.
  std::vector<Due> near_;     // due within kNearSeconds of being admitted
  std::vector<Due> far_;      // the rest
  std::vector<Due> waiting_;  // scheduled but not yet in a heap
  size_t sweep_at_ = 0;
  uint64_t next_order_ = 0;
  Handle run_;
};

inline TimerQuest& GlobalTimerQuest() { return TimerQuest::Instance(); }

}  // namespace tavo
