// The reminder rules of the operational activities: for each reminder name, the count of what the player can do in
// its activity now (rewards reached and not claimed, draws available, purchases left). They only read the store,
// the bag and the role, and a name whose activity has no configuration counts 0.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/activity_brilliant/act_id.h"
#include "game/activity_brilliant/charge/activity_charge_queries.h"

namespace tavo {

// A reminder name, the activity that it counts and its rule.
struct ActRemindRule {
  const char* name;
  ACT_ID act_id;
  int (*count)();
};

namespace ActRemindRules {

// Every rule, one a name; the activity table gives each act its row's reminder from here.
const std::vector<ActRemindRule>& All();
// The count of a name; 0 for a name without a rule or whose act has no configuration.
int GetRemindNumByType(std::string_view name);

// Rules that pages ask too.
bool IsFDLingqu(int n);
bool IsBzLingqu(int n);
std::optional<bool> IsZPLingqu();
int GetNoticeActRemindNum();
std::vector<int> GetGiftTag();
std::optional<ContestJoinRow> Getawake();
std::optional<ContestJoinRow> GetRewardCell();
int GetDragonTreasureRemind();
int GetRemindRedNum();
int GetRedHopeNum();
int GetZhuanPanRemindNum();
int GetHHDLREMIND();
int GetLCFLREMIND();
int GetCZLCREMIND();
int GetLCFDREMIND();
int GetCSFSREMINd();
int GetSVZPREMINd();

}  // namespace ActRemindRules
}  // namespace tavo
