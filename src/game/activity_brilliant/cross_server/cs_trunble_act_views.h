// The two wheel pages of the cross-server activities: the gold wheel draws ten of act YBZP, the luck wheel one of act
// XYZP. Beyond their buttons they show their layouts as they stand.
#pragma once

#include "game/activity_brilliant/act_id.h"
#include "game/activity_brilliant/cross_server/cs_act_base_view.h"

namespace tavo {

class CSTrunbleActView : public CSActBaseView {
 public:
  CSTrunbleActView(CrossServerOperateActView& view, NodePtr panel, std::shared_ptr<CSActModel> model,
                   const char* draw_button, ACT_ID draw_act);

 private:
  void InitView() override;
  void OnShowIndexView() override;

  const char* draw_button_;
  ACT_ID draw_act_;
};

class CSGoldTrunbleActView : public CSTrunbleActView {
 public:
  CSGoldTrunbleActView(CrossServerOperateActView& view, NodePtr panel, std::shared_ptr<CSActModel> model);
};

class CSLuckTrunbleActView : public CSTrunbleActView {
 public:
  CSLuckTrunbleActView(CrossServerOperateActView& view, NodePtr panel, std::shared_ptr<CSActModel> model);
};

}  // namespace tavo
