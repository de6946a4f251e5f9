#include "game/boss/boss_ctrl.h"

#include "config/boss_cfg.h"
#include "game/boss/boss_views.h"
#include "game/common/events/login_event_type.h"
#include "game/common/view_def.h"
#include "game/role/role_data.h"
#include "manager/config_manager.h"
#include "platform/platform.h"

namespace tavo {

BossCtrl::BossCtrl()
    : remind_view_(std::make_unique<BossRefreshRemindView>()),
      award_preview_(std::make_unique<AwardPreviewView>()),
      hurt_rank_(std::make_unique<HurtRankView>()),
      lucky_boss_(std::make_unique<LuckyBossView>()) {
  RegisterProtocol<SCBossList>([this](const auto& message) { data_.SetSceneBossList(message.boss_list); });
  RegisterProtocol<SCBossRemindFlags>([this](const auto& message) { data_.SetAllRemindFlag(message.flag_list); });
  RegisterProtocol(data_, &BossData::SetGoldBossData);
  RegisterProtocol(data_, &BossData::SetMoyuBossData);
  RegisterProtocol<SCBossSceneLeftTimes>([this](const auto& message) { data_.SetSceneLeftTime(message.list); });
  RegisterProtocol(data_, &BossData::SetJinyanBossData);
  RegisterProtocol(data_, &BossData::SetOnlineCount);
  RegisterProtocol(data_, &BossData::SetBossDie);
  RegisterProtocol(data_, &BossData::SetMergeBossState);
  RegisterProtocol(data_, &BossData::SetMergeBossRanking);
  RegisterProtocol(data_, &BossData::SetMergeBossMyRank);
  RegisterProtocol(data_, &BossData::SetMoyuWorldBossState);
  RegisterProtocol<SCWorldBossRanks>([this](const auto& message) { data_.SetWorldBossRank(message.list); });
  RegisterProtocol<SCWorldBossStates>([this](const auto& message) { data_.SetWorldBossState(message.list); });
  RegisterProtocol<SCWorldBossMyRanks>([this](const auto& message) { data_.SetMineWorldBossData(message.list); });
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { RecvMainInfoCallBack(); });
  RegisterHud();
}

BossCtrl::~BossCtrl() = default;

void BossCtrl::CSChuanSongBossScene(int boss_type, int boss_id, int scene_id) {
  Send(CSBossTeleportReq{.boss_type = boss_type, .boss_id = boss_id, .scene_id = scene_id});
}

void BossCtrl::SetOneTypeBossRemindFlag(int type, uint64_t value) {
  Send(CSSetBossRemindFlagsReq{.flags = {type, value}});
}

void BossCtrl::OpenRefreshRemind(int boss_type) {
  BossCtrl* ctrl = Find();
  if (!ctrl) return;
  ViewDef("BossRefreshRemind").Open();
  ctrl->remind_view_->SetEntries(BossRemindEntry::OfKind(boss_type));
}

void BossCtrl::OpenAwardPreview(const RareBossRankAwards& awards) {
  BossCtrl* ctrl = Find();
  if (!ctrl) return;
  ctrl->award_preview_->SetData(awards);
  ViewDef("AwardPreview").Open();
}

void BossCtrl::RecvMainInfoCallBack() {
  if (IS_ON_CROSSSERVER) return;
  const auto table = FindConfig(DiGongExpBossCfg);
  const int need = table ? table->openlimit.circle : 0;
  const auto ask_if_reached = [need] {
    if (RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_CIRCLE) >= need) SentJinyanBoss(4);
  };
  if (RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_CIRCLE) >= need) return ask_if_reached();
  // The listener stays: every later rise to the requirement asks again.
  if (!circle_watch_) {
    circle_watch_ = RoleData::Instance().AddEventListener(RoleData::ATTR_CHANGE(OBJ_ATTR::ACTOR_CIRCLE),
                                                          [ask_if_reached](const AttrChange&) { ask_if_reached(); });
  }
}

}  // namespace tavo
