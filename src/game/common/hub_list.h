// What features add to a hub such as the item tip or the HUD. Each entry lasts while its feature holds the handle, so
// a feature that is absent adds nothing and the hub names none of them. Entries stand in the order of their keys, and
// those of one key in the order they came.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "base/handle.h"

namespace tavo {

template <class Key, class Function>
class HubList {
 public:
  Handle Add(Key key, std::function<Function> function) {
    std::erase_if(entries_, [](const auto& entry) { return !entry->IsActive(); });
    auto entry = std::make_shared<Entry>(std::move(key), std::move(function));
    const auto at = std::ranges::upper_bound(entries_, entry->key, {}, &Entry::key);
    entries_.insert(at, entry);
    return Handle(std::move(entry));
  }

  // Calls visit(key, function) for each entry in order, until it answers true. An entry may add or drop entries.
  template <class Visit>
  void ForEach(Visit visit) const {
    const auto entries = entries_;
    for (const auto& entry : entries) {
      if (entry->IsActive() && visit(std::as_const(entry->key), entry->function)) return;
    }
  }

  // For entries that answer an optional: the first answer given, or none.
  template <class... Args>
  std::invoke_result_t<const std::function<Function>&, Args&...> FirstAnswer(Args&&... args) const {
    std::invoke_result_t<const std::function<Function>&, Args&...> answer;
    ForEach([&](const Key&, const auto& of) { return (answer = of(args...)).has_value(); });
    return answer;
  }

  // The first entry of that key, if any.
  const std::function<Function>* Find(const Key& key) const {
    for (const auto& entry : entries_) {
      if (entry->IsActive() && entry->key == key) return &entry->function;
    }
    return nullptr;
  }

 private:
  struct Entry : Ticket {
    Entry(Key key, std::function<Function> function) : key(std::move(key)), function(std::move(function)) {}
    Key key;
    std::function<Function> function;
  };

  std::vector<std::shared_ptr<Entry>> entries_;
};

// What one module supplies at a time, such as a struct of answers, while it holds the handle; the latest supplier wins.
template <class Answers>
class Supplied {
 public:
  Handle Supply(Answers answers) {
    return list_.Add(0, [answers = std::move(answers)]() -> const Answers& { return answers; });
  }

  // The answer of that member of the current supplier, or `none` while no one supplies it.
  template <class Result, class Member, class... Args>
  Result Ask(Member member, Result none, Args&&... args) const {
    const Answers* answers = Current();
    if (!answers || !(answers->*member)) return none;
    return (answers->*member)(std::forward<Args>(args)...);
  }

  // Calls that member of the current supplier, if any.
  template <class Member, class... Args>
  void Tell(Member member, Args&&... args) const {
    const Answers* answers = Current();
    if (answers && answers->*member) (answers->*member)(std::forward<Args>(args)...);
  }

 private:
  const Answers* Current() const {
    const Answers* current = nullptr;
    list_.ForEach([&current](int, const auto& answers) {
      current = &answers();
      return false;
    });
    return current;
  }

  HubList<int, const Answers&()> list_;
};

}  // namespace tavo
