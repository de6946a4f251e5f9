// The module that supplies the marks which need a feature: items, roles, titles, places and the chat.
#pragma once

#include "base/handle.h"

namespace tavo {

class GameMarks {
 public:
  GameMarks();

 private:
  HandleSet marks_;
};

}  // namespace tavo
