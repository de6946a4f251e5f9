/*
 * Keeps the server's latest three counts, announces each update to listeners, and works out from
 * them and the config how many packets remain.
 */
#include "game/zs_vip_redpacker/zs_vip_redpacker_data.h"

#include "config/zs_vip_redpacker_cfg.h"
#include "manager/config_manager.h"
#include "protocolcommon/protocol/protocol_218_recharge.h"

namespace tavo {

void ZsVipRedpackerData::SetProData(const SCZsVipRedpackerInfo& message) {
  counts_ = {.done_num = message.done_num, .tq_done_num = message.tq_done_num, .tq_add_num = message.tq_add_num};
  DispatchEvent(INFO_CHANGE, counts_);
}

int ZsVipRedpackerData::GetRewardRemind() const {
  const auto cfg = FindConfig(BillionRedPacketCfg);
  const int general = cfg ? cfg->generalMaxTms : 0;
  // With generalMaxTms 5, done_num 2, tq_add_num 3 and tq_done_num 1 this is 5 - 2 + 3 - 1 = 5.
  return general - counts_.done_num + counts_.tq_add_num - counts_.tq_done_num;
}

}  // namespace tavo
