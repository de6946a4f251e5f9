// The red packets of act 24: the role spends red-packet points to send a packet of a chosen type, sees its points,
// the chosen type's cost, the time until it may rob again and the activity's records, and can go to charge. Robbing
// happens from the HUD's invitation.
#pragma once

#include <memory>
#include <vector>

#include "base/handle.h"
#include "game/activity_brilliant/act_base_view.h"
#include "game/widgets/red_packet_record_render.h"
#include "gameui/widgets/list_view.h"

namespace tavo {

class SendRedPacketView : public ActBaseView {
 public:
  SendRedPacketView(ActivityBrilliantView& window, NodePtr panel, int act_id);
  ~SendRedPacketView() override;

  int SelectedType() const { return selected_; }
  // Taps the check box of type i, from 1.
  void SelectType(int i);
  bool CoolingTimerRuns() const { return static_cast<bool>(timer_); }
  ListView<RedPacketRecordRender>& Records() { return records_; }
  // The cost of type i; 0 when it has none.
  static int64_t CostOf(int i);

  void RefreshView(const Value& params) override;
  void CloseCallBack() override { timer_ = {}; }

 private:
  struct TypeBox {
    std::shared_ptr<XButton> box;
    std::shared_ptr<XImage> tick;
  };

  void InitView() override;
  void BuildTypeSelector();
  void ShowTick(int i);
  void UpdateCooling();

  ListView<RedPacketRecordRender> records_;
  std::vector<TypeBox> types_;
  bool types_built_ = false;
  int selected_ = 1;
  Handle timer_;
};

}  // namespace tavo
