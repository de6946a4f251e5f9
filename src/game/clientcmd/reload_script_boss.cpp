// The automatic boss sweep of the desktop tool: it keeps the main role hunting field bosses and logs every kill.
#include "base/direction.h"
#include "base/format.h"
#include "base/log.h"
#include "base/random.h"
#include "base/timer_quest.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/bag_data.h"
#include "game/boss/boss_ctrl.h"
#include "game/boss/boss_data.h"
#include "game/chat/chat_ctrl.h"
#include "game/clientcmd/client_cmd_strings.h"
#include "game/clientcmd/reload_script_manager.h"
#include "game/common/common_consts.h"
#include "game/common/events/object_event_type.h"
#include "game/common/game_math.h"
#include "game/deify/deify_data.h"
#include "game/diamond_pet/diamond_pet_ctrl.h"
#include "game/fuhuo/fuhuo_ctrl.h"
#include "game/guaji/guaji_ctrl.h"
#include "game/guaji/guaji_data.h"
#include "game/map/map_data.h"
#include "game/newly_boss/newly_boss_ctrl.h"
#include "game/role/role_data.h"
#include "game/scene/main_role.h"
#include "game/scene/monster.h"
#include "game/scene/scene.h"
#include "game/scene/scene_search.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/zs_vip/zs_vip_data.h"
#include "host/util_ex.h"
#include "manager/config_manager.h"
#include "protocolcommon/protocol/protocol_211_fight.h"

namespace tavo {
namespace {

constexpr int kIgnoreBossIds[] = {1060, 499, 500, 501};
// A squared distance, so it stands for 1000 tiles. The search starts from this bound, and a boss
// exactly that far away is already too far.
constexpr int64_t kMaxBossDistance = 1000000;

// Without role data the value is 0, so rows that ask for a higher level or circle are ruled out.
int64_t RoleAttr(OBJ_ATTR key) { return RoleData::Find() ? RoleData::Instance().GetAttr(key) : 0; }

std::string KillLogPath() { return DesktopPath() + "vemb_kill_boss.txt"; }

}  // namespace

// Asked wherever the sweep picks a boss: among the scene's monsters, for the nearest boss position
// and for the field-boss rows.
bool ReloadScriptManager::IsIgnoreBoss(int id) {
  return std::find(std::begin(kIgnoreBossIds), std::end(kIgnoreBossIds), id) != std::end(kIgnoreBossIds);
}

// The handle is shared with ActToNPC, AutoBossHome and AutoWildBoss, so this also drops a teleport
// that one of them has pending.
void ReloadScriptManager::CancelChuansongDelayTimer() {
  chuansong_to_scene_timer_.Cancel();
  sweep_running_ = false;
}

// Without `on` the sweep toggles, and without `type` the former type stays. Even a call that
// leaves the sweep on starts it afresh: the role stops, the old timer goes, and the remembered
// wild boss and the resting flag are cleared.
void ReloadScriptManager::AutoKillBoss(std::optional<bool> on, std::optional<int> type) {
  auto_kill_boss_ = on.value_or(!auto_kill_boss_);
  if (type) kill_boss_type_ = *type;
  if (FuhuoCtrl* fuhuo = FuhuoCtrl::Find()) {
    fuhuo->SetOpenOverride([] { FuhuoCtrl::SendFuhuoReq(static_cast<REALIVE_TYPE>(2)); });
  }
  if (Scene* scene = Scene::Find(); scene && scene->IsCreateMainRole()) scene->GetMainRole().StopMove();
  CancelChuansongDelayTimer();
  cur_wild_boss_t_ = {};
  sweep_resting_ = false;
  if (auto_kill_boss_) {
    // The first step runs at once instead of waiting for the timer.
    SweepStep();
    chuansong_to_scene_timer_ = TimerQuest::Instance().AddRunQuest([this] { SweepStep(); }, kSweepSeconds);
    sweep_running_ = true;
  }
  SysMsgCtrl::ErrorRemind(std::string(Language::ClientCmd::AutoKillBoss) +
                              (auto_kill_boss_ ? Language::ClientCmd::On : Language::ClientCmd::Off),
                          true);
}

// Takes the first action that applies, in this order: fight a boss in the scene, pick up drops,
// fight or walk to the nearest listed boss, travel elsewhere. Whatever is left waits for a later
// step, which judges the scene anew.
void ReloadScriptManager::SweepStep() {
  Scene* scene = Scene::Find();
  if (!scene || !scene->IsCreateMainRole() || !BagData::Find()) return;
  // Recycling only sends a request, so the step goes on without waiting for the freed cells.
  if (BagData::Instance().GetEmptyNum() < kSweepFreeCells) {
    Log("清理背包");
    OnAutomaticRecycle();
  }
  if (DiamondPetCtrl::IsExcavating()) return;
  // Read once, so that the whole step follows one answer. While there are drops to pick up, no
  // boss is attacked or walked to.
  const bool drops = SceneSearch::CanPickFallItem();

  if (!drops) {
    for (Monster* monster : scene->GetMonsterList()) {
      if (IsIgnoreBoss(monster->GetMonsterId()) || monster->IsDead()) continue;
      if (BossData::GetMosterCfg(monster->GetMonsterId()).monsterType != MONSTER_TYPE::BOSS) continue;
      Log("找到场景里的BOSS");
      GlobalEventSystem().Fire(ObjectEventType::BE_SELECT, static_cast<SceneObj&>(*monster), SelectSource::Select);
      GuajiCtrl::DoAttackTarget(*monster);
      return;
    }
  }

  const BossPos boss = GetMinDisBoss();
  if ((boss.boss_id == 0 || IsIgnoreBoss(boss.boss_id)) && !drops) {
    // While nothing can be hunted, every other step rests; the sweep itself stays on.
    if (std::exchange(sweep_resting_, true)) {
      // The flag starts false: the first idle step sets it and searches, the second finds it set,
      // clears it and returns, and the third searches again.
      sweep_resting_ = false;
      return;
    }
    return SweepSearchElsewhere();
  }
  if (drops) {
    if (GuajiCache.guaji_type != GuajiType::Auto) GuajiCtrl::SetGuajiType(GuajiType::Auto);
    return;
  }
  Log("选择BOSS");
  // A boss close enough to be selected is fought directly; the walk below is for one that is still
  // out of reach.
  if (Monster* target = SceneSearch::SelectMinDisMonster(boss.boss_id, COMMON_CONSTS::SELECT_OBJ_DISTANCE)) {
    GlobalEventSystem().Fire(ObjectEventType::BE_SELECT, static_cast<SceneObj&>(*target), SelectSource::Select);
    GuajiCtrl::DoAttackTarget(*target);
    return;
  }
  // The old activity is stopped and cleared before the new target is written, so the clearing
  // cannot touch the monster id and end type that belong to this move.
  GuajiCtrl::SetGuajiType(GuajiType::None);
  scene->GetMainRole().StopAction();
  GuajiCtrl::ClearAllOperate();
  GuajiCache.monster_id = boss.boss_id;
  MoveCache.end_type = MoveEndType::FightByMonsterId;
  GuajiCtrl::MoveToPos(scene->GetSceneId(), boss.x, boss.y, 1);
}

void ReloadScriptManager::SweepSearchElsewhere() {
  const auto table = FindConfig(ModBossConfig);
  if (!table) return;
  const int64_t level = RoleAttr(OBJ_ATTR::CREATURE_LEVEL);
  const int64_t circle = RoleAttr(OBJ_ATTR::ACTOR_CIRCLE);
  const int zs_vip = ZsVipData::GetZsVipLv();
  const int deify = DeifyData::GetLevel();
  // The groups are tried in this order, and the first row that fits ends the search, so a call
  // sends at most one teleport request.
  for (const int boss_type : {4, 2, 1}) {
    const auto rows = table->find(boss_type);
    if (rows == table->end()) continue;
    for (const FieldBossConfig& row : rows->second) {
      if (row.level > level || row.zslv > zs_vip || row.circle > circle || row.fslv > deify) continue;
      if (IsIgnoreBoss(row.BossId)) continue;
      const auto& bosses = BossData::GetSceneBossListBySceneId(row.SceneId);
      const auto found = bosses.find(row.BossId);
      // A refresh time still ahead means the boss is not back yet. A boss that its scene's list
      // does not hold is passed over too.
      if (found == bosses.end() || found->second.refresh_time > NOW_TIME) continue;
      NewlyBossCtrl::GetChange(true);
      BossCtrl::CSChuanSongBossScene(row.type, row.BossId, row.SceneId);
      return;
    }
  }
}

// A boss_id of 0 in the result means that no boss was found; callers test for that before using
// the position.
ReloadScriptManager::BossPos ReloadScriptManager::GetMinDisBoss() const {
  BossPos nearest;
  Scene* scene = Scene::Find();
  if (!scene || !scene->IsCreateMainRole()) return nearest;
  const int scene_id = scene->GetSceneId();
  const Tile from = scene->GetMainRole().GetLogicPos();
  int64_t bound = kMaxBossDistance;
  for (const int boss_id : BossData::GetOneSceneBossList(scene_id)) {
    if (IsIgnoreBoss(boss_id)) continue;
    const Tile tile = MapData::GetMapBossPos(scene_id, boss_id);
    const int64_t distance = GameMath::GetSquaredDistance(from, tile);
    // Only a strictly nearer boss replaces the current one, so of squared distances 900, 400 and
    // 400 the second is kept.
    if (distance >= bound) continue;
    nearest = {boss_id, tile.x, tile.y};
    bound = distance;
  }
  return nearest;
}

void ReloadScriptManager::OnAutomaticRecycle() {
  const BagData& bag = BagData::Instance();
  std::vector<ItemSeries> batch;
  for (const auto& [series, item] : bag.GetDataListSeries()) {
    if (!item || !bag.GetReyItemList().contains(item->item_id)) continue;
    batch.push_back(series);
    // The request goes out when the batch is full, and the scan ends there, so one call recycles
    // at most kRecycleBatch entries.
    if (batch.size() == kRecycleBatch) {
      BagCtrl::SendBagRecycleReq(RecycleFrom::Bag, batch);
      return;
    }
  }
}

void ReloadScriptManager::SentBossIgonreChat(const std::string& boss_name) {
  // The near-channel lines that name a boss the sweep leaves alone; none are written, so nothing is said.
  static const std::vector<std::string> kFormats;
  if (kFormats.empty()) return;
  ChatCtrl::SendChannelChat(CHANNEL_TYPE::NEAR, Format(Random::Pick(kFormats), boss_name));
}

void ReloadScriptManager::OnObjAttrChange(SceneObj& obj, OBJ_ATTR attr, double value) {
  // The sweep must be on and the hit points must have reached 0 or less. Who dealt the blow is not
  // asked, so any boss that falls in view of this event is logged.
  if (!auto_kill_boss_ || attr != OBJ_ATTR::CREATURE_HP_L || value > 0) return;
  const auto* monster = dynamic_cast<const Monster*>(&obj);
  if (!monster || !monster->IsBoss()) return;
  const std::string path = KillLogPath();
  // The log is read whole, extended by one name and written back whole. When nothing can be read,
  // as before the first kill, it starts empty.
  std::string text = UtilEx::readText(path).value_or("");
  text += monster->GetName() + "\n";
  if (!UtilEx::writeText(path, text)) Log("[ReloadScriptManager] cannot write {}", path);
}

}  // namespace tavo
