// Lets every feature keep state on a role, a session or the server without touching their headers.
#pragma once

#include <algorithm>
#include <concepts>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "sandbox/keep.h"

namespace tavo::sandbox {

class StateSlots {
 public:
  // The one T of this object, made with its defaults on first use: `role.State<Lantern>().level`.
  template <class T>
  T& State() {
    Slot& slot = slots_[typeid(T)];
    if (!slot.value) {
      slot = {std::make_shared<T>(), &kKind<T>};
      Made(typeid(T), slot);
    }
    return *static_cast<T*>(slot.value.get());
  }

  // From now on this object's T is the one of `other`: a change through either is seen by both.
  template <class T>
  void ShareState(StateSlots& other) {
    other.State<T>();
    slots_[typeid(T)] = other.slots_[typeid(T)];
    kept_.erase(typeid(T).name());
  }

  // --- The stored form (keep.h)

  // The bytes of each kept state by the name of its kind, with those restored that nothing has asked for yet.
  std::map<std::string, std::string> Kept() const;
  // Puts back what Kept gave, as though it had never gone: a state that exists is read at once, any other when it is
  // first asked for. Bytes that do not read as their kind leave it as the server made it, with a log line.
  void Restore(std::map<std::string, std::string> kept, RoleFinder find_role = nullptr, const void* context = nullptr);
  // How many kinds this object holds and how many of them are kept.
  std::pair<size_t, size_t> KindCount() const;

  // A copy of each state of this object that can be copied, as it stands when noted.
  class Record {
   private:
    friend class StateSlots;
    std::map<std::type_index, std::shared_ptr<void>> copies_;
    bool logs_only_ = false;
  };
  Record Note() const;
  // The same of the logs alone: the states that declare `static constexpr bool kLog = true`, such as a shop's list
  // of who bought what, which every role's actions write into. Such a record compares and puts back only logs.
  Record NoteLogs() const;
  // The kinds of state that differ from the record, among those that can be compared; one made since the record
  // differs when it is no longer as it was made.
  std::vector<std::type_index> ChangedSince(const Record& record) const;
  // Puts each state that can be copied back as the record holds it, and one made since back as it was made. A state
  // shared with another object is put back for both.
  void PutBack(const Record& record);

 private:
  struct Kind {
    const std::type_info* type = nullptr;        // whose name is the stored name of the kind
    std::string (*save)(const void*) = nullptr;  // null for a kind that is not kept
    bool (*load)(void*, std::string_view, RoleFinder, const void*) = nullptr;
    std::shared_ptr<void> (*copy)(const void*) = nullptr;  // null for a state that cannot be copied
    void (*assign)(void*, const void*) = nullptr;
    void (*reset)(void*) = nullptr;                     // back to its defaults
    bool (*equal)(const void*, const void*) = nullptr;  // null for a state that cannot be compared
    bool (*fresh)(const void*) = nullptr;               // whether it still has its defaults
    bool log = false;
  };
  template <class T>
  static constexpr bool kIsLog = requires {
    requires T::kLog;
  };
  template <class T>
  static constexpr bool kCopied = std::copy_constructible<T>&& std::is_copy_assignable_v<T>;
  template <class T>
  static constexpr bool kCompared = kCopied<T>&& std::equality_comparable<T>;
  template <class T>
  static constexpr Kind kKind = {
      .type = &typeid(T),
      .save = Unkept<T>::value ? nullptr : +[](const void* value) {
        if constexpr (!Unkept<T>::value) return KeepBytes(*static_cast<const T*>(value));
        return std::string();
      },
      .load = [](void* to, std::string_view bytes, RoleFinder find_role, const void* context) {
        if constexpr (!Unkept<T>::value) return ReadKept(*static_cast<T*>(to), bytes, find_role, context);
        return true;
      },
      .copy = kCopied<T> ? +[](const void* from) -> std::shared_ptr<void> {
        if constexpr (kCopied<T>) return std::make_shared<T>(*static_cast<const T*>(from));
        return nullptr;
      }
                         : nullptr,
      .assign = [](void* to, const void* from) {
        if constexpr (kCopied<T>) *static_cast<T*>(to) = *static_cast<const T*>(from);
      },
      .reset = [](void* to) {
        if constexpr (kCopied<T>) *static_cast<T*>(to) = T();
      },
      .equal = kCompared<T> ? +[](const void* a, const void* b) {
        if constexpr (kCompared<T>) return *static_cast<const T*>(a) == *static_cast<const T*>(b);
        return true;
      }
                            : nullptr,
      .fresh = [](const void* value) {
        if constexpr (kCompared<T>) return *static_cast<const T*>(value) == T();
        return true;
      },
      .log = kIsLog<T>,
  };
  struct Slot {
    std::shared_ptr<void> value;
    const Kind* kind = nullptr;
  };
  // Takes the stored bytes of a state just made, and reports two kinds of one name.
  void Made(std::type_index type, Slot& slot);
  bool Load(Slot& slot, std::string_view bytes);

  std::map<std::type_index, Slot> slots_;
  std::map<std::string, std::string> kept_;  // restored, and not yet asked for
  RoleFinder find_role_ = nullptr;
  const void* finder_context_ = nullptr;
};

inline StateSlots::Record StateSlots::Note() const {
  Record record;
  for (const auto& [type, slot] : slots_) {
    if (slot.kind->copy) record.copies_.emplace(type, slot.kind->copy(slot.value.get()));
  }
  return record;
}

inline StateSlots::Record StateSlots::NoteLogs() const {
  Record record = Note();
  record.logs_only_ = true;
  std::erase_if(record.copies_, [this](const auto& copy) { return !slots_.at(copy.first).kind->log; });
  return record;
}

inline std::vector<std::type_index> StateSlots::ChangedSince(const Record& record) const {
  std::vector<std::type_index> changed;
  for (const auto& [type, slot] : slots_) {
    if (!slot.kind->equal || (record.logs_only_ && !slot.kind->log)) continue;
    const auto noted = record.copies_.find(type);
    const bool same = noted == record.copies_.end() ? slot.kind->fresh(slot.value.get())
                                                    : slot.kind->equal(slot.value.get(), noted->second.get());
    if (!same) changed.push_back(type);
  }
  return changed;
}

inline void StateSlots::PutBack(const Record& record) {
  for (auto& [type, slot] : slots_) {
    if (!slot.kind->copy || (record.logs_only_ && !slot.kind->log)) continue;
    const auto noted = record.copies_.find(type);
    if (noted == record.copies_.end()) {
      slot.kind->reset(slot.value.get());
    } else {
      slot.kind->assign(slot.value.get(), noted->second.get());
    }
  }
}

}  // namespace tavo::sandbox
