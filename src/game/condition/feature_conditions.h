// The built-in condition types that ask the activity, recharge and welfare features.
#pragma once

#include "base/listener.h"

namespace tavo {

class FeatureConditions : private Listener {
 public:
  FeatureConditions();
};

}  // namespace tavo
