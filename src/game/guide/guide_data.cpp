#include "game/guide/guide_data.h"

#include "manager/config_manager.h"

namespace tavo {

GuideData::GuideData() { SetGuides(*LoadConfig(kFunctionGuideTable)); }

void GuideData::SetGuides(const std::vector<GuideCfg>& guides) {
  guide_cfg_.clear();
  for (const GuideCfg& guide : guides) guide_cfg_[guide.id] = guide;
}

const GuideCfg* GuideData::GetGuideCfgById(int id) const {
  const auto found = guide_cfg_.find(id);
  return found == guide_cfg_.end() ? nullptr : &found->second;
}

}  // namespace tavo
