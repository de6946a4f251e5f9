// The boss rows of the cross copies as the boss hall's pages read them, for the copies of those pages that the cross
// boss window hosts. A converted row keeps its address for as long as the holder lives.
#pragma once

#include <map>
#include <optional>

#include "config/cross_server_cfg.h"
#include "config/monster_cfg.h"

namespace tavo {

class CrossRows {
 public:
  const FieldBossConfig* Of(const CrossBossRow* row);
  // The cross row behind a converted one; null for any other.
  const CrossBossRow* Source(const FieldBossConfig* cfg) const;
  // The position, from 1, of the first row of that scene among tab `tab`'s rows; 1 when there is none. It is the
  // entrance that the join request names.
  static int ScenePosition(int tab, int scene_id);

 private:
  std::map<const CrossBossRow*, FieldBossConfig> rows_;
};

// Whether a page's link lies below the cross boss window.
bool IsCrossBossLink(std::string_view link);

}  // namespace tavo
