// The tip of one buff, or one group of buffs, of the main role, for as long as a finger rests on its icon: the name
// and icon, the lines of what it gives and, for a timed buff, the time left. Its opener closes it.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "game/common/base_view.h"
#include "game/common/common_data_manager.h"
#include "protocolcommon/buff_record.h"

namespace tavo {

class BuffTipView : public BaseView {
 public:
  // The keys of attribute ranges: 1000 and the lower of two codes whose upper is 2 more.
  static constexpr int GroupAttrList[] = {1009, 1013, 1017, 1021, 1025};

  // One attribute, or a range of two.
  struct GroupedAttr {
    int type = 0;  // Above 1000 for a range.
    double value = 0;
    double value_r = 0;
  };

  BuffTipView();
  ~BuffTipView() override;

  // Shows the list; an empty one leaves the tip as it is.
  void SetData(std::vector<BuffInfo> data);
  void RefreshDesc();
  void ClearTimer() { timer_ = {}; }

  // The made-up buffs of the role's own states, by id, with the source of their attributes; a feature gives those of
  // its states through MadeUpBuffs.
  static const std::map<int, std::function<AttrList()>>& CamouflageList();
  static std::vector<GroupedAttr> GetGroupAttrs(const AttrList& list);
  static std::string GetBuffAttrText(const GroupedAttr& attr);
  static AttrList GetCamouflageVIPBuff();
  static AttrList GetCamouflageCircleBuff();

 private:
  void LoadCallBack() override {}
  void OnFlush(const FlushParams& params) override;
  void CloseCallBack() override { ClearTimer(); }
  void ReleaseCallBack() override { ClearTimer(); }
  // The plate ends under the description, however many lines it has.
  void FitPlate();

  std::vector<BuffInfo> data_;
  Handle timer_;
};

}  // namespace tavo
