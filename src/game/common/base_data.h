// The base of a feature's data object: it keeps the state and announces changes through events of its own.
//
//   static constexpr Event<> INFO_CHANGE{"info_change"};
//   DispatchEvent(INFO_CHANGE);
//
// Its listeners, and whatever it binds or starts itself, end with it.
#pragma once

#include "base/listener.h"

namespace tavo {

class BaseData : public Listener, public EventProtocol {
 protected:
  BaseData() = default;
  ~BaseData() = default;
};

}  // namespace tavo
