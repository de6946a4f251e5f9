/*
 * Keeps the VIP state that the server sends and derives from it and the config what the VIP
 * windows, the red dot and the boss chapters show. Messages enter through the setters, which store
 * first and then dispatch events and recount the reminder, so listeners read new values. Two
 * levels exist side by side: vip_level_ from the VIP info and the grade from the role's attribute;
 * the methods differ in which they use. OnEnterBossData fixes the selected chapter, which the
 * controller compares with the scene being entered.
 */
#include "game/vip/vip_data.h"

#include <algorithm>

#include "base/lookup.h"
#include "config/guide_cfg.h"
#include "config/monster_cfg.h"
#include "game/common/game_cond_mgr.h"
#include "game/common/game_vo.h"
#include "game/common/made_up_buffs.h"
#include "game/common/remind_manager.h"
#include "game/role/role_data.h"
#include "game/task/task_data.h"
#include "game/vip/vip_ctrl.h"
#include "manager/config_manager.h"
#include "protocolcommon/protocol/protocol_218_vip.h"

namespace tavo {
namespace {

constexpr int kVipBuffId = 63;
constexpr int kVipBuffPlace = 40;

}  // namespace

VipData::VipData() {
  Own(GameCondMgr::Instance().ResgisterCheckFunc(GameCondType::VipLevel,
                                                 [this](const Value& param) { return CondVipLevel(param.AsInt()); }));
  // The VIP's made-up buff shows while the VIP info gives a level, whatever the grade attribute says meanwhile.
  Own(MadeUpBuffs::Showing().Add(kVipBuffPlace, [this](int buff_id) -> std::optional<bool> {
    // Any other buff gets no answer here, as opposed to the false for a VIP level of 0.
    if (buff_id != kVipBuffId) return std::nullopt;
    return vip_level_ > 0;
  }));
}

int64_t VipData::GetVipPoint() { return RoleData::Instance().GetRoleVo().attr.GetWide(OBJ_ATTR::ACTOR_VIP_POINT_L); }

const VipConfigTable& VipData::GetVipCfg() { return Config(VipConfig); }

// The number of grade rows, which serves as the highest grade.
int VipData::MaxLevel() { return static_cast<int>(GetVipCfg().VipGrade.size()); }

// Searches by the row's own vip value, so the order of the rows does not matter; null when no row
// has it.
const VipGradeRow* VipData::GetVipGradeCfgByLevel(int level) {
  const auto& rows = Config(VipConfig).VipGrade;
  const auto row = std::ranges::find(rows, level, &VipGradeRow::vip);
  return row == rows.end() ? nullptr : &*row;
}

// Goes by position, level 1 being row 0, so this table has to be in level order.
const VipPrivilegeRow* VipData::GetVipPrivilegeCfgByLevel(int level) {
  return FindAt(Config(VipPrivilegesCfg), level - 1);
}

int VipData::PrivilegeRows() { return static_cast<int>(Config(VipPrivilegesCfg).size()); }

// Puts the title's item ahead of the rewards.
std::vector<ItemDataWrapper> VipData::GetVipGradeItems(int level) {
  const VipGradeRow* row = GetVipGradeCfgByLevel(level);
  std::vector<ItemDataWrapper> items;
  // A grade without rewards gives an empty list even if it names a title item.
  if (!row || row->reward.empty()) return items;
  if (row->headtitleItemId > 0) {
    const Award title{.id = row->headtitleItemId, .count = 1, .bind = 1, .effectId = kTitleEffect};
    if (auto item = ItemData::InitItemDataByCfg(title)) items.push_back(*item);
  }
  for (ItemDataWrapper& item : ItemData::InitItemListByCfg(row->reward)) items.push_back(std::move(item));
  return items;
}

// At the top there is no next row, so the current level's row is given; with neither, a default
// value.
VipNextNeed VipData::GetNextVipNeedInfo() const {
  const VipGradeRow* row = GetVipGradeCfgByLevel(vip_level_ + 1);
  if (!row) row = GetVipGradeCfgByLevel(vip_level_);
  return row ? VipNextNeed{row->vip, row->needYuanBao} : VipNextNeed{};
}

// 50 points of 200 give 25, and more points than needed stay at 100. A need of 0 gives 0 rather
// than a division by zero, except at the top, which is always full.
double VipProgress::Percent() const {
  if (at_top) return 100;
  return need > 0 ? std::clamp(static_cast<double>(points) / static_cast<double>(need) * 100, 0.0, 100.0) : 0;
}

// Works from the role's grade attribute, not from vip_level_.
VipProgress VipData::GetVipProgress() {
  VipProgress progress{.grade = RoleData::Instance().GetStage(OBJ_ATTR::ACTOR_VIP_GRADE), .points = GetVipPoint()};
  progress.second_series = progress.grade > kSecondSeries;
  // The second series counts from 1 again: grade kSecondSeries + 1 is shown as 1, while
  // kSecondSeries itself still belongs to the first.
  progress.shown_grade = progress.second_series ? progress.grade - kSecondSeries : progress.grade;
  const int top = MaxLevel();
  // With an empty grade table top is 0, and no grade may count as the top then.
  progress.at_top = top > 0 && progress.grade >= top;
  // The need is that of the next grade; the minimum keeps a role at the top on the last one.
  const VipGradeRow* row = GetVipGradeCfgByLevel(std::min(progress.grade + 1, top));
  progress.need = row ? row->needYuanBao : 0;
  return progress;
}

std::vector<VipWelfareRow> VipData::GetVipWelfareList(int level) {
  const VipPrivilegeRow* row = GetVipPrivilegeCfgByLevel(level);
  // The rows are always the same three; a level without privileges shows zeros.
  return {{1, row ? row->barscount : 0}, {2, row ? row->attack : 0}, {3, 0}};
}

// Gives 1 as soon as one level up to the role's grade has its gift unbought, and 0 for grade 0.
int VipData::GetVipWelfareRemindNum() const {
  const int grade = RoleData::Instance().GetStage(OBJ_ATTR::ACTOR_VIP_GRADE);
  for (int level = 1; level <= grade; ++level) {
    if (!IsVIPDaysGiftBuy(level)) return 1;
  }
  return 0;
}

// Looks through all levels, also those above the role's, for the first unbought gift; once all are
// bought it falls back to vip_level_.
int VipData::GetChangeRewardIndex() const {
  for (int level = 1; level <= MaxLevel(); ++level) {
    if (!IsVIPDaysGiftBuy(level)) return level;
  }
  return vip_level_;
}

std::vector<VipBossEntry> VipData::GetVipBossGuanShowList() {
  std::vector<VipBossEntry> list;
  const VipData* data = Find();
  const int passed = data ? data->guan_.guan_num : 1;
  const auto& table = Config(VipChapterConfig);
  for (int i = 1; i <= VIP_BOSS_MAX_SHOW; ++i) {
    // The window slides with the progress: when i is VIP_BOSS_OID_SHOW + 1, a passed value of 5
    // gives chapter 6, read from row 5. Positions outside the table are skipped, so the list can
    // be short or empty.
    const int guan = passed - VIP_BOSS_OID_SHOW + i;
    const VipChapterRow* row = FindAt(table.Chapters, guan - 1);
    if (!row) continue;
    // A boss without a positive monId uses monster 1; an unknown monster leaves the name empty.
    const MonsterConfig* monster = FindIn(Config(StdMonster), row->boss.monId > 0 ? row->boss.monId : 1);
    list.push_back({.guan = guan,
                    .boss_name = monster ? monster->name : "",
                    .power = row->power,
                    .show = ItemData::InitItemListByCfg(row->show),
                    .fbId = row->fbId,
                    .sceneid = row->sceneid});
  }
  return list;
}

std::optional<int> VipData::GetSelectVipBossScene() {
  const VipData* data = Find();
  if (!data || data->select_.guan == 0) return std::nullopt;
  return data->select_.sceneid;
}

void VipData::OnEnterBossData() {
  const std::vector<VipBossEntry> list = GetVipBossGuanShowList();
  // With a single chapter listed, the next one is the same as the selected one.
  select_next_ = list.size() > 1 ? list[1] : list.empty() ? VipBossEntry{} : list[0];
  select_ = list.empty() ? VipBossEntry{} : list[0];
  // Sent after the selection is stored, because the scene entry that follows is checked against
  // it.
  VipCtrl::SentSChallengeVipBoss();
}

void VipData::SetIssueVIPInfo(const SCIssueVIPInfo& message) {
  all_server_vip_user_num_ = message.all_server_vip_user_num;
  daily_recv_reward_flag_ = message.daily_recv_reward_flag;
  vip_level_ = message.vip_lev;
  charge_total_yuanbao_ = message.charge_total_yuanbao;
  daysgift_tag_.Set(message.daysgift_tag);
  // Conditions and listeners read the fields above, so all of them are stored before the first
  // notice.
  GameCondMgr::Instance().CheckCondType(GameCondType::VipLevel);
  DispatchEvent(VIP_INFO_EVENT);
  RemindManager::Instance().DoRemind(RemindName::VipWelfare);
}

void VipData::SetVIPLevRewardFlag(const SCGetVIPLevRewardFlag& message) {
  lev_reward_.Set(message.recv_vip_reward_flag);
  DispatchEvent(VIP_REWARD);
  RemindManager::Instance().DoRemind(RemindName::VipWelfare);
}

// Answers whether the progress rose by exactly one chapter: from 3 to 4 is a win, while 4 again or
// a jump to 6 is not.
bool VipData::SetVipBossGuanInfo(const SCVipBossGuanInfo& message) {
  const bool won = message.guan_num == guan_.guan_num + 1;
  // Takes the old count, so it is built before guan_ is overwritten.
  const VipBossProgress progress{
      .part = message.guan_num, .count = message.count, .old_count = guan_.count, .need_play_eff = need_play_eff_};
  guan_ = {message.guan_num, message.count};
  DispatchEvent(POLI_CHANGE, progress);
  const TaskData* task = TaskData::Find();
  // Set after the dispatch, so the effect is first asked for with the next message. Nothing here
  // sets it back.
  if (task && task->GetCurTaskId() >= Config(kEquipYindaoCfg).ClientVipTaskId) need_play_eff_ = true;
  return won;
}

}  // namespace tavo
