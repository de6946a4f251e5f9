// The configuration and state of the operational activities.
#pragma once

#include <optional>
#include <string>

#include "base/singleton.h"
#include "game/common/base_data.h"

namespace tavo {

// TODO(game/activity_brilliant): the other activities, with the numbers that the server gives them.
enum class ACT_ID { GMSHOP, ZCJJ, JBJJ };

// TODO(game/activity_brilliant): what the configuration of an activity holds, read from SCActivityBrilliant's
// act_cfg with ReadServerTable (base/server_table.h) under the source "activity N configuration", and its data from
// act_data likewise, so that a bad table is logged with its activity and key.
struct ActivityBrilliantCfg {};

class ActivityBrilliantData : public BaseData, public Singleton<ActivityBrilliantData> {
 public:
  // Tells the HUD about its icon.
  ActivityBrilliantData();

  // TODO(game/activity_brilliant): the configuration that the server sent for the activity; null without one.
  static const ActivityBrilliantCfg* GetActCfgByIndex(ACT_ID /*act_id*/) { return nullptr; }
  // TODO(game/activity_brilliant): the experience boss's extra challenges of a day: `expfb_tms` of the configuration
  // of activity 105 while its data's `sign` is set and not 0; 0 until then.
  static int GetExpBossExtraTimes() { return 0; }
  // TODO(game/activity_brilliant): the name of entry `type` of redPackList in the red-packet activity's config; empty
  // for none.
  static std::string GetRedPackName(int /*type*/) { return {}; }
  // TODO(game/activity_brilliant): the picture of the HUD icon of the activity window with that index; 0 for none.
  static int GetActViewResId(int /*view_index*/) { return 0; }
  // TODO(game/activity_brilliant): the reminder that counts an activity's red dot (REMIND_ACT_LIST); none yet.
  static std::optional<std::string> GetActRemindName(ACT_ID /*act_id*/) { return std::nullopt; }
};

}  // namespace tavo
