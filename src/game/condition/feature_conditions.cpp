#include "game/condition/feature_conditions.h"

#include "game/common/game_cond_mgr.h"

namespace tavo {

// Each answers as for a player who has nothing there, until its feature registers the type and takes its line away.
FeatureConditions::FeatureConditions() {
  GameCondMgr& conditions = GameCondMgr::Instance();

  // These hold while a flag of the feature, so far always false, differs from the parameter.
  for (const char* type : {
           "IsHunHuanOpen",  // no feature keeps a soul ring's open state: it reads as closed
       }) {
    Own(conditions.ResgisterCheckFunc(type, [](const Value& param) { return param.AsBool(); }));
  }
}

}  // namespace tavo
