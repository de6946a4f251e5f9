// Red dots: one count for each named reminder and one sum for each group of them. A feature keeps its reminders'
// names beside its data (`namespace RemindName`), and their groups and conditions in its file of data/features/.
#pragma once

#include "base/listener.h"
#include "base/singleton.h"
#include "game/common/delayed_names.h"

namespace tavo {

// Up to this level the role sees no red dots.
inline constexpr int RemindLimitAll = 5;

// Each with the name and its new number, only when that crosses zero.
namespace OtherEventType {
inline constexpr Event<std::string, int> REMIND_CAHANGE{"remind_change"};
inline constexpr Event<std::string, int> REMINDGROUP_CAHANGE{"remindgroup_change"};
}  // namespace OtherEventType

class RemindManager : public Singleton<RemindManager>, private Listener {
 public:
  RemindManager();

  // `check` answers the count, until the handle is dropped. Nothing is counted before the first recount.
  Handle RegisterCheckRemind(const std::string& name, std::function<int()> check);
  // For a reminder that is made at run time.
  void AddToGroup(const std::string& name, const std::string& group);

  // Recounts later; by default in 0.2 to 0.7 s. A recount that is already waiting keeps its time.
  void DoRemindDelayTime(const std::string& name, std::optional<double> seconds = {});
  void DoRemind(const std::string& name);

  int GetRemind(std::string_view name) const { return Shown(remind_list_, name); }
  int GetRemindGroup(std::string_view group) const { return Shown(remindgroup_list_, group); }
  static bool IsBelowRemindLevel();
  // Announces every group that counts anything, for a role that has just outgrown RemindLimitAll.
  void CheckRemindGroupList();

  // Tells `show` now, and after every change, whether the reminder or the group of that name counts anything.
  Handle Watch(const std::string& name, std::function<void(bool)> show);

 private:
  using Counts = std::map<std::string, int, std::less<>>;

  static int Shown(const Counts& counts, std::string_view name);
  void Store(const std::string& name, int count);
  void OnCondChange(const std::string& condition, bool holds);

  std::map<std::string, std::shared_ptr<Callback<int&>>> check_fun_remind_t_;
  Counts remind_list_;
  Counts remindgroup_list_;
  DelayedNames next_time_remind_t_;
  Handle run_;
};

// What a feature calls after a change that may move one of its red dots: the count is taken again shortly, once for
// any number of calls.
inline void RecountRemind(const std::string& name, std::optional<double> seconds = {}) {
  RemindManager::Instance().DoRemindDelayTime(name, seconds);
}

}  // namespace tavo
