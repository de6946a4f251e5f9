// The base of modules that exist once. The module table owns the object; this only makes it reachable.
#pragma once

#include <typeinfo>

namespace tavo {
namespace detail {

// `own_line` replaces the usual "[Class]:Attempt to create singleton twice!" for a class that has a line of its own.
void ReportSecondSingleton(const std::type_info& type, const char* own_line);
[[noreturn]] void ThrowMissingSingleton(const std::type_info& type);

}  // namespace detail

// class BagCtrl : public BaseController, public Singleton<BagCtrl>
template <class T>
class Singleton {
 public:
  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;

  // Throws to the uncaught-error hook when there is none; code that may run that early or late asks Find().
  static T& Instance() {
    if (!instance_) detail::ThrowMissingSingleton(typeid(T));
    return *Find();
  }
  static T* Find() { return static_cast<T*>(instance_); }

 protected:
  // A second object is reported, and the first stays the instance.
  Singleton() {
    if (instance_) {
      const char* own_line = nullptr;
      if constexpr (requires { T::kSecondSingletonLog; }) own_line = T::kSecondSingletonLog;
      detail::ReportSecondSingleton(typeid(T), own_line);
    } else {
      instance_ = this;
    }
  }
  ~Singleton() {
    if (instance_ == this) instance_ = nullptr;
  }
  // For the few modules whose newer object takes over from the first (which has been reported).
  void TakeInstance() { instance_ = this; }

 private:
  static inline Singleton* instance_ = nullptr;
};

}  // namespace tavo
