// The player's blessing and fortune: which fortune the role has, how often it called its lucky boss and shared it.
#pragma once

#include "base/singleton.h"
#include "game/common/base_data.h"

namespace tavo {

// TODO(game/blessing): SCFortuneData sets these and fires FORTUNE_DATA; so far the role has no fortune.
class BlessingData : public BaseData, public Singleton<BlessingData> {
 public:
  static constexpr Event<> FORTUNE_DATA{"fortune_data"};

  struct FortuneNum {
    int boss_call_num = 0, share_num = 0;
  };
  // TODO(game/blessing): the current fortune from 1 to 4; 0 before any.
  static int GetFortuneType() { return 0; }
  // TODO(game/blessing): the lucky boss calls and the shares used; 0 and 0 before any.
  static FortuneNum GetFortuneNum() { return {}; }
};

}  // namespace tavo
