/*
 * Moves the role between its home server and a cross server, and hands the server's cross-play
 * messages to the data and the views. A switch writes the target into the session keys, winds up
 * the current scene and restarts; the next login reads its target from those keys. The home ids
 * are kept before the target replaces them, and WriteWayHome uses them up once, on an orderly
 * return or a lost connection. Message handlers store into the data first and only then recount
 * red dots or flush views, because both read the stored state. The constructor also registers the
 * hooks through which the HUD, the dungeon bar and the scene ask about cross-server play.
 */
#include "game/cross_server/cross_server_ctrl.h"

#include "base/format.h"
#include "base/log.h"
#include "config/cross_boss_cfg.h"
#include "game/bag/bag_data.h"
#include "game/boss/boss_data.h"
#include "game/common/dungeon_bar.h"
#include "game/common/events/login_event_type.h"
#include "game/common/events/other_event_type.h"
#include "game/common/game_cond_mgr.h"
#include "game/common/game_vo_manager.h"
#include "game/common/hud_heads.h"
#include "game/common/remind_manager.h"
#include "game/common/session_keys.h"
#include "game/common/view_def.h"
#include "game/common/view_manager.h"
#include "game/cross_server/cross_server_strings.h"
#include "game/cross_server/cross_server_views.h"
#include "game/role/role_data.h"
#include "game/scene/main_role.h"
#include "game/scene/scene.h"
#include "game/scene/scene_hub.h"
#include "game/team/team_ctrl.h"
#include "gameui/view/alert.h"
#include "manager/config_manager.h"
#include "platform/global_config.h"
#include "protocolcommon/protocol/protocol_0_login.h"

namespace tavo {

CrossServerCtrl::CrossServerCtrl()
    : boss_view_(std::make_unique<CrossBossView>()),
      boss_reward_view_(std::make_unique<BossRewardPreviewView>()),
      battle_view_(std::make_unique<CrossBattleView>()),
      notice_view_(std::make_unique<CrossServerView>()),
      trailer_view_(std::make_unique<TrailerView>()) {
  RegisterProtocol<SCCrossServerState>([](const SCCrossServerState&) {});
  RegisterProtocol(*this, &CrossServerCtrl::OnCrossServerAddress);
  RegisterProtocol<SCReturnOriginalServer>([this] { OnReturnOriginalServer(); });
  RegisterProtocol(*this, &CrossServerCtrl::OnNeedValSceneInfo);
  RegisterProtocol(*this, &CrossServerCtrl::OnCrossServerCopyData);
  RegisterProtocol(data_, &CrossServerData::SetMergeCrossBossTimes);
  RegisterProtocol(data_, &CrossServerData::SetMergeCrossBossState);
  RegisterProtocol(*this, &CrossServerCtrl::OnCrossBrandInfo);
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { RecvMainRoleInfo(); });
  Bind(OtherEventType::COMBINED_DAY_CHANGE, [this](int) { OnCombinedDayChange(); });
  Bind(LoginEventType::GAME_SERVER_DISCONNECTED, [this](DisconnectReason, bool) { OnDisconnected(); });
  Own(RemindManager::Instance().RegisterCheckRemind(RemindName::CrossBossInfo,
                                                    [] { return CrossServerData::GetCrossBossInfoRemind(); }));
  RegisterProtocol(*this, &CrossServerCtrl::OnCrossEquipInfo);
  RegisterProtocol(*this, &CrossServerCtrl::OnCrossBossSceneCount);
  Own(RemindManager::Instance().RegisterCheckRemind(RemindName::CrossEquipCanUp,
                                                    [this] { return data_.GetCrossEquipUpRemind(); }));
  // The accessories' red dots follow their materials, and the role's circle and level.
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [this](const BagNotice& notice) {
    // The red dot is recounted only when the notice may touch one of the accessories' materials,
    // while the battle view gets every notice and sorts it out itself.
    const std::set<int>& items = data_.GetCrossEquipListenItems();
    if (notice.MayAffect([&items](int id) { return items.contains(id); })) RecountRemind(RemindName::CrossEquipCanUp);
    battle_view_->ItemDataChangeCallback(notice);
  });
  for (const OBJ_ATTR attr : {OBJ_ATTR::CREATURE_LEVEL, OBJ_ATTR::ACTOR_CIRCLE}) {
    // The attribute is captured by value, because the handler runs long after the loop variable is
    // gone.
    AddEvent(RoleData::Instance(), RoleData::ATTR_CHANGE(attr), [this, attr] {
      RecountRemind(RemindName::CrossEquipCanUp);
      battle_view_->RoleDataChangeCallback(attr);
    });
  }

  // On a cross server the dungeon bar shows in every scene, so that the way home is always at hand; it stands aside
  // and leaves the cross server.
  Own(DungeonBar::Scenes().Add(20, [](int) { return IS_ON_CROSSSERVER; }));
  Own(DungeonBar::Stands().Add(20, [](int, int, const DungeonBar::Room& room) -> std::optional<Vec2> {
    if (!IS_ON_CROSSSERVER) return std::nullopt;
    return room.aside;
  }));
  // Agreeing to the question only sends the quit request. The session keys are not touched until
  // the server's answer reaches OnReturnOriginalServer or the connection closes.
  Own(DungeonBar::Exits().Add(10, [](int) -> std::optional<DungeonBar::Leave> {
    if (!IS_ON_CROSSSERVER) return std::nullopt;
    return DungeonBar::Leave{.question = Language::CrossServer::ExitFubenAlert, .leave = SentQuitCrossServerReq};
  }));
  // The scene warns of an attack on a boss that the role may no longer fight, and shows the statues' roles.
  Own(SceneHub::BossFightsLeft().Add(
      0, [](int scene_id) { return std::optional(CrossServerData::GetCrossBossRestCntBySceneId(scene_id)); }));
  Own(SceneHub::Statues().Add(0, CrossServerData::GetStatueInfoByNpcId));
  // These two hooks form a round trip: the head reads the next refill time here, and when that
  // moment comes TOKEN_REFILLED brings it back as the start of the next interval.
  Own(HudHeads::TokenRefills().Add(10, [] { return std::optional(CrossServerData::GetCrossTumoAddTime()); }));
  Bind(HudHeads::TOKEN_REFILLED, [](int64_t due) { CrossServerData::SetCrossTumoAddTime(due); });
  // The boss is fixed when the preview is asked for, but its owner is passed in only when the
  // preview is opened, so the view shows the owner of that moment. A boss without awards gets no
  // preview.
  Own(HudHeads::AwardPreviews().Add(10, [](int monster_id) -> std::optional<HudHeads::Preview> {
    if (!HasCrossBossAwards(monster_id)) return std::nullopt;
    return [monster_id](uint32_t owner_id, const std::string& owner_name) {
      OpenRewardView(monster_id, owner_id, owner_name);
    };
  }));
}

CrossServerCtrl::~CrossServerCtrl() = default;

void CrossServerCtrl::SentJoinCrossServerReq(int cross_server_type, int entrance_index) {
  Send(CSJoinCrossServerReq{.cross_server_type = cross_server_type, .entrance_index = entrance_index});
}

// Can run with no scene, or before the main role is created. The role is touched only when
// has_role is true, and the team is then told the id 0 instead.
void CrossServerCtrl::CrossBeforePrepare() {
  Scene* scene = Scene::Find();
  const bool has_role = scene && scene->IsCreateMainRole();
  TeamCtrl::OnRemoveTeammate(
      static_cast<uint32_t>(has_role ? scene->GetMainRole().GetVo().attr.Get(OBJ_ATTR::ENTITY_ID) : 0));
  ViewManager::Instance().CloseAllView();
  if (has_role) scene->GetMainRole().StopMove();
}

// Works once for each switch. Both home ids must be present, and clearing the kept merge id at the
// end makes a second call return false. When OnReturnOriginalServer has already written the way
// home, the disconnect that follows therefore writes nothing more.
bool CrossServerCtrl::WriteWayHome() {
  const std::string home_id = SessionKey::CROSS_BEFORE_ID.Get();
  const std::string home_merge_id = SessionKey::CROSS_BEFORE_MERGE_ID.Get();
  if (home_id.empty() || home_merge_id.empty()) return false;
  SessionKey::PRVE_SRVER_ID.Set(home_id);
  SessionKey::MERGE_ID.Set(home_merge_id);
  SessionKey::IS_RECONNECT_ING.SetFlag(true);
  SessionKey::CROSS_BEFORE_MERGE_ID.Set("");
  // A reconnect that has not reached the cross server yet must not try it again.
  SessionKey::CROSS_SERVER_INFO.Set("");
  return true;
}

// Every check comes before the first write to the session keys, so a refused address leaves the
// session as it was. The order of the writes matters too: the home ids are saved from the user
// record before the target's id takes their place as the server to log in to.
void CrossServerCtrl::OnCrossServerAddress(const SCCrossServerAddress& message) {
  const UserVo& user = GameVoManager::Instance().GetUserVo();
  if (!IS_ON_CROSSSERVER && (message.server_id == user.plat_server_id || message.server_id == user.merge_id)) {
    Log("[CrossServerCtrl] the cross server's address names the home server {}; the role stays", message.server_id);
    return;
  }
  // Over there, an address of the home server is the way home, not another cross server.
  if (IS_ON_CROSSSERVER && message.server_id == SessionKey::CROSS_BEFORE_ID.GetInt()) {
    Log("[CrossServerCtrl] the cross server's address names the home server {}: it is taken as the way home",
        message.server_id);
    // Decided before the address is tested, since the way home uses the kept ids and needs neither
    // the ip nor the port of this message.
    return OnReturnOriginalServer();
  }
  if (const std::string fault = ServerRecord::AddressFault(message.server_ip, message.server_port); !fault.empty()) {
    Log("[CrossServerCtrl] the cross server {} cannot be reached: {}; the role stays", message.server_id, fault);
    return;
  }
  // The parts are joined by "##" in a fixed order: id, the word cross_server, ip, port. Server 900
  // on port 8001 gives 900##cross_server##ip##8001, with the real ip in the third place.
  const std::string info =
      fmt::format("{}##cross_server##{}##{}", message.server_id, message.server_ip, message.server_port);
  Log("{}{}", Language::CrossServer::SetCrossServerInfo, info);
  SessionKey::CROSS_SERVER_INFO.Set(info);
  // On a cross server the home ids are already kept: writing the current ones would lose the way home.
  if (!IS_ON_CROSSSERVER) {
    SessionKey::CROSS_BEFORE_ID.Set(user.plat_server_id);
    SessionKey::CROSS_BEFORE_MERGE_ID.Set(user.merge_id);
  }
  // The target's single id fills both keys, whereas at home the server id and the merge id may
  // differ. That is why two separate home ids have to be kept.
  SessionKey::PRVE_SRVER_ID.Set(message.server_id);
  SessionKey::MERGE_ID.Set(message.server_id);
  SessionKey::IS_RECONNECT_ING.SetFlag(true);
  CrossBeforePrepare();
  ReStart();
}

void CrossServerCtrl::OnReturnOriginalServer() {
  // The server test comes first because WriteWayHome uses up the kept ids. Without a way home
  // nothing is closed and nothing restarts.
  if (!IS_ON_CROSSSERVER || !WriteWayHome()) return;
  CrossBeforePrepare();
  ReStart();
}

void CrossServerCtrl::OnDisconnected() {
  // Whatever closed the cross server's connection, the next login goes home.
  if (IS_ON_CROSSSERVER && WriteWayHome())
    Log("[CrossServerCtrl] the cross server closed the connection; the role goes home");
}

void CrossServerCtrl::OpenRewardView(int boss_id, uint32_t role_id, const std::string& role_name) {
  // Stored before the view opens, because the preview takes its boss and owner from
  // GetRewardViewData.
  reward_view_data_ = {.boss_id = boss_id, .asc_role_id = role_id, .role_name = role_name};
  ViewDef("BossRewardPreview").Open();
}

bool CrossServerCtrl::HasCrossBossAwards(int monster_id) {
  const auto table = FindConfig(CrossBossAwards);
  return table && table->contains(monster_id);
}

// --- The six-world battle

void CrossServerCtrl::OnNeedValSceneInfo(const SCNeedValSceneInfo& message) {
  data_.SetSceneValInfo(message);
  battle_view_->FlushEntrance();
}

void CrossServerCtrl::BuyTumo() {
  // Price and value come from the latest scene report, so the text is set again at each call,
  // while the alert itself is created once and reused. With no purchases left, a floating text
  // replaces the prompt.
  const SixWorldRecord& record = data_.GetCrossBattle();
  if (record.can_buy_times <= 0) return SysMsgCtrl::FloatingTopRightText(Language::CrossServer::BuyTumoNoTimes);
  if (!buy_tumo_alert_) buy_tumo_alert_ = std::make_unique<Alert>();
  buy_tumo_alert_->SetShowCheckBox(false);
  buy_tumo_alert_->SetLableString(Format(Language::CrossServer::BuyTumoAlert, record.consume, record.get_val));
  buy_tumo_alert_->Open();
}

// --- The cross bosses

void CrossServerCtrl::RecvMainRoleInfo() {
  const auto table = FindConfig(CrossConfig);
  if (!table) return;
  // Each configured copy is asked for separately, and each answer arrives as its own message in
  // OnCrossServerCopyData.
  for (const CrossCopyConfig& copy : table->crossFBConfigList) SendCrossServerCopyDataReq(copy.FbId);
}

void CrossServerCtrl::OnCombinedDayChange() {
  if (!IS_ON_CROSSSERVER && GameCondMgr::Instance().GetValue("CondId158")) SendMergeCrossBossInfoReq(1);
}

void CrossServerCtrl::OnCrossServerCopyData(const SCCrossCopyBosses& message) {
  data_.SetCopyData(message);
  RemindManager::Instance().DoRemind(RemindName::CrossBossInfo);
  // The copy data is kept on either kind of server, but BossData takes the bosses as its scene
  // list only on a cross server. That list holds the bosses of this message alone, not the ones
  // merged from earlier reports.
  if (!IS_ON_CROSSSERVER || !BossData::Find()) return;
  std::vector<BossRecord> bosses;
  for (const CrossBossRecord& boss : message.boss_list) {
    bosses.push_back({.boss_id = boss.boss_id,
                      .boss_type = boss.boss_type,
                      .scene_id = boss.scene_id,
                      .refresh_time = boss.refresh_time});
  }
  BossData::Instance().SetSceneBossList(bosses);
}

// --- The cross accessories

void CrossServerCtrl::SentCrossEqInfoReq(int opt_type, std::optional<int> eq_pos, std::optional<int> opt_type2) {
  // A position or second option that is not given goes out as 0.
  Send(CSCrossEqInfoReq{.opt_type = opt_type, .eq_pos = eq_pos.value_or(0), .opt_type2 = opt_type2.value_or(0)});
}

void CrossServerCtrl::OnCrossEquipInfo(const SCCrossEquipInfo& message) {
  // A refusal changes nothing and says nothing: the server tells the player why.
  if (message.result != 0) return;
  data_.SetCrossEquipData(message.equip_info_list);
  RecountRemind(RemindName::CrossEquipCanUp);
  battle_view_->FlushEquip();
}

void CrossServerCtrl::OnCrossBossSceneCount(const SCCrossBossSceneCount& message) {
  // A number outside the enum matches no case and falls through to the log, leaving the counts
  // unchanged. Kind 2 with count 1 is stored for the dragon soul, and
  // GetCrossBossRestCntBySceneId(159) then returns 1.
  switch (static_cast<CrossSceneKind>(message.kind)) {
    case CrossSceneKind::FireVision: return fire_vision_.SetData(message.count);
    case CrossSceneKind::DragonSoul: return dragon_soul_.SetData(message.count);
    case CrossSceneKind::BeastPalace: return beast_palace_.SetNumber(message.count);
    case CrossSceneKind::RebirthHell: return rebirth_hell_.SetData(message.count);
  }
  Log("[CrossServerCtrl] the fights left of an unknown kind of cross boss scene {}", message.kind);
}

// --- The flop cards

void CrossServerCtrl::OnCrossBrandInfo(const SCCrossBrandInfo& message) {
  // The cards are updated first, and the view then learns from flop_opt which action the report
  // answers.
  data_.SetBrandInfo(message);
  battle_view_->FlushBrand(message.flop_opt);
}

}  // namespace tavo
