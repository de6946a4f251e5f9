// The function guides of the FunctionGuide table, by id.
#pragma once

#include <map>
#include <memory>

#include "base/singleton.h"
#include "config/guide_cfg.h"

namespace tavo {

class GuideData : public Singleton<GuideData> {
 public:
  GuideData();

  const std::map<int, GuideCfg>& GetGuideCfg() const { return guide_cfg_; }
  // Null for an id without a guide.
  const GuideCfg* GetGuideCfgById(int id) const;
  // A later record with the same id replaces an earlier one.
  void SetGuides(const std::vector<GuideCfg>& guides);

 private:
  std::map<int, GuideCfg> guide_cfg_;
};

}  // namespace tavo
