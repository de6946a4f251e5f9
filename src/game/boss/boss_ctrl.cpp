#include "game/boss/boss_ctrl.h"

namespace tavo {

BossCtrl::BossCtrl() {
  RegisterProtocol<SCBossList>([this](const auto& message) { data_.SetSceneBossList(message.boss_list); });
  RegisterProtocol<SCBossRemindFlags>([this](const auto& message) { data_.SetAllRemindFlag(message.flag_list); });
}

void BossCtrl::CSChuanSongBossScene(int boss_type, int boss_id, int scene_id) {
  Send(CSBossTeleportReq{.boss_type = boss_type, .boss_id = boss_id, .scene_id = scene_id});
}

void BossCtrl::SetOneTypeBossRemindFlag(int type, uint64_t value) {
  Send(CSSetBossRemindFlagsReq{.flags = {type, value}});
}

}  // namespace tavo
