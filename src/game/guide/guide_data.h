// The function guides of the FunctionGuide table, by id.
#pragma once

#include <deque>
#include <map>
#include <memory>

#include "base/listener.h"
#include "base/singleton.h"
#include "config/guide_cfg.h"
#include "game/guide/foreshow.h"

namespace tavo {

class GuideData : public Listener, public Singleton<GuideData> {
 public:
  static constexpr const char* kSecondSingletonLog = "[GuideData] attempt to create singleton twice!";
  GuideData();

  const std::map<int, GuideCfg>& GetGuideCfg() const { return guide_cfg_; }
  // Null for an id without a guide.
  const GuideCfg* GetGuideCfgById(int id) const;
  // A later record with the same id replaces an earlier one.
  void SetGuides(const std::vector<GuideCfg>& guides);

  // --- The foreshows, shown one at a time, the first registered first.

  // Nothing when it is complete already. Absent behaviours get the defaults.
  void CreateForeshowObj(ForeshowObj entry);
  // The current one; without one, the oldest waiting becomes current and its init runs. Null when none waits.
  ForeshowObj* GetCurForeshowObj();
  // The current one, or null, without taking the next.
  ForeshowObj* PeekCurForeshowObj() const { return cur_foreshow_obj_.get(); }
  void ClearCurForeshowObj() { cur_foreshow_obj_.reset(); }
  // At every loading completion. The shipped client registers no foreshow.
  void InitForeshowList() {}
  size_t WaitingForeshowCount() const { return foreshow_client_list_.size(); }
  // Whether the main role's worn equipment and titles are in, for a foreshow whose conditions read them.
  bool IsAllMainRoleDataInit() const { return equip_data_init_ && title_data_init_; }

 private:
  std::map<int, GuideCfg> guide_cfg_;
  std::deque<std::shared_ptr<ForeshowObj>> foreshow_client_list_;  // the newest at the front
  std::shared_ptr<ForeshowObj> cur_foreshow_obj_;
  bool equip_data_init_ = false;
  bool title_data_init_ = false;
};

}  // namespace tavo
