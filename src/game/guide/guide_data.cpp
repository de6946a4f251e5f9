/*
 * Indexes the function guides by id and hands out foreshows one at a time from a queue that is
 * filled at the front and emptied at the back.
 */
#include "game/guide/guide_data.h"

#include "game/common/events/main_role_data_init_event_type.h"
#include "manager/config_manager.h"

namespace tavo {

GuideData::GuideData() {
  SetGuides(*LoadConfig(kFunctionGuideTable));
  Bind(MainRoleDataInitEventType::EQUIP_DATA, [this] { equip_data_init_ = true; });
  Bind(MainRoleDataInitEventType::TITLE_DATA, [this] { title_data_init_ = true; });
}

void GuideData::SetGuides(const std::vector<GuideCfg>& guides) {
  // Clearing destroys the old records, so a pointer from GetGuideCfgById must not be kept across
  // this call.
  guide_cfg_.clear();
  for (const GuideCfg& guide : guides) guide_cfg_[guide.id] = guide;
}

const GuideCfg* GuideData::GetGuideCfgById(int id) const {
  const auto found = guide_cfg_.find(id);
  return found == guide_cfg_.end() ? nullptr : &found->second;
}

void GuideData::CreateForeshowObj(ForeshowObj entry) {
  // An entry without a complete condition is queued unconditionally.
  if (entry.complete_condition && entry.complete_condition()) return;
  if (!entry.init) entry.init = Foreshow::DefaultInit;
  if (!entry.update) entry.update = Foreshow::DefaultUpdate;
  if (!entry.del) entry.del = Foreshow::DefaultDelete;
  foreshow_client_list_.push_front(std::make_shared<ForeshowObj>(std::move(entry)));
}

ForeshowObj* GuideData::GetCurForeshowObj() {
  if (!cur_foreshow_obj_ && !foreshow_client_list_.empty()) {
    cur_foreshow_obj_ = foreshow_client_list_.back();
    // The entry is made current and leaves the queue before its init runs, so an init that asks
    // for the current foreshow gets this one.
    foreshow_client_list_.pop_back();
    // Kept alive while its init runs, which may end it.
    const auto keep = cur_foreshow_obj_;
    keep->init(*keep);
  }
  return cur_foreshow_obj_.get();
}

}  // namespace tavo
