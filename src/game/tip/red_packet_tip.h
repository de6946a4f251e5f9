// What a grab of a red packet brought: the amount, the sender, the packet's grab records and when the player may grab
// again.
#pragma once

#include <string>
#include <vector>

#include "game/common/base_view.h"
#include "game/common/red_packets.h"
#include "game/widgets/red_packet_record_render.h"
#include "gameui/widgets/base_render.h"

namespace tavo {

class RedPacketTip : public BaseView {
 public:
  static constexpr int kMostRecords = 21;

  RedPacketTip();
  ~RedPacketTip() override;

  void SetData(RedPacketInfo info) { info_ = std::move(info); }
  // The newest first.
  static std::vector<RedPacketRecord> GetRedPacketRecord(const std::string& packet_record);

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams& params) override;
  void CloseCallBack() override { DeleteCutDownTimer(); }
  void ReleaseCallBack() override { DeleteCutDownTimer(); }
  void CutDownTimerFunc();
  void FlushCutDownTimer();
  void DeleteCutDownTimer() { timer_ = {}; }
  void OnClickSenderInfo();

  RedPacketInfo info_;
  Handle timer_;
  Built<Ui> ui_{this};
};

}  // namespace tavo
