#include "game/condition/feature_conditions.h"

#include "game/common/game_cond_mgr.h"

namespace tavo {

// Each answers as for a player who has nothing there, until its feature registers the type and takes its line away.
FeatureConditions::FeatureConditions() {
  GameCondMgr& conditions = GameCondMgr::Instance();

  // These hold only while an activity is open.
  for (const char* type : {
           "IsActBrilliantOpen",   // TODO(game/activity_brilliant): the window has a tab, and no request is pending.
           "IsActCanbaogeOpen",    // TODO(game/activity_brilliant): the activity CBG has a configuration.
           "IsActBabelTowerOpen",  // TODO(game/activity_brilliant): the activity TTT has a configuration.
           "IsLimitChargeOpen",    // TODO(game/activity_brilliant): XSCZ has a tier that is not taken.
           "IsActOpen",            // TODO(game/activity_brilliant): the activity is in the open list.
       }) {
    Own(conditions.ResgisterCheckFunc(type, [](const Value&) { return false; }));
  }

  // These hold while a flag of the feature, so far always false, differs from the parameter.
  for (const char* type : {
           "IsChargeFLOpen",       // TODO(game/activity_brilliant): whether CZFL shows its icon.
           "IsHunHuanOpen",        // no feature keeps a soul ring's open state: it reads as closed
           "IsWelfreTurnbelOpen",  // TODO(game/welfare): whether the welfare turntable shows.
       }) {
    Own(conditions.ResgisterCheckFunc(type, [](const Value& param) { return param.AsBool(); }));
  }
}

}  // namespace tavo
