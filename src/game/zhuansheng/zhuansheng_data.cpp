/*
 * Answers questions about the circle by joining the config tables with the role's attributes and
 * the server-open day. Nearly everything is computed on request; the one stored value is the
 * number of exchanges left. A change of coin, level or circle recounts the red dot and renews the
 * invitation, while a new open day only recounts.
 */
#include "game/zhuansheng/zhuansheng_data.h"

#include <algorithm>
#include <climits>

#include "base/lookup.h"
#include "config/level_cfg.h"
#include "game/bag/bag_consumes.h"
#include "game/common/events/other_event_type.h"
#include "game/common/hud_tips.h"
#include "game/common/remind_manager.h"
#include "game/common/view_def.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

const CircleLevel* Row(int circle) { return FindIn(Config(CircleConfig).upgrade, circle); }

// Never below day 1, so a row that opens on day 1 is open even when the reported day is 0.
int OpenDay() { return std::max(OtherData::GetOpenServerDays(), 1); }

void Recount() { RecountRemind(RemindName::CanZhuansheng); }

}  // namespace

ZhuanshengData::ZhuanshengData() {
  for (const OBJ_ATTR key : {OBJ_ATTR::ACTOR_COIN, OBJ_ATTR::CREATURE_LEVEL, OBJ_ATTR::ACTOR_CIRCLE}) {
    AddEvent(RoleData::Instance(), RoleData::ATTR_CHANGE(key), [this] { RoleDataChangeCallback(); });
  }
  Bind(OtherEventType::OPEN_DAY_CHANGE, [](int) { Recount(); });
  Own(RemindManager::Instance().RegisterCheckRemind(RemindName::CanZhuansheng, [this] { return GetRemindNum(); }));
}

// The server sends the exchanges used, not those left: with a maximum of 5 and 2 used, 3 are
// stored. A count above the maximum leaves a negative number, which IsCanExchange treats as none
// left.
void ZhuanshengData::SetLeftExchangeTimes(int used) {
  // A count from the wire can be anything: the difference is kept within an int.
  const int64_t left = int64_t{Config(CircleConfig).exchangeMaxTms} - used;
  left_exchange_times_ = static_cast<int>(std::clamp<int64_t>(left, INT_MIN, INT_MAX));
  DispatchEvent(LEVEL_EXCHANGE_TIMES_CHANGE);
}

bool ZhuanshengData::IsCanExchange() const {
  const CircleExchange* row = GetExchangeCfg();
  // The lower level is tested again because GetExchangeCfg also returns the first row to a role
  // still below it.
  return row && (!row->minlv || *row->minlv <= RoleData::Instance().GetLevel()) &&
         BagConsumes::CheckConsumesCount(row->consumes) && left_exchange_times_ > 0;
}

// Circle 0 never counts as the top, even when circle 1 has no open row. A circle whose successor
// waits for its day does count, since GetConsumeCfg gives null for it.
bool ZhuanshengData::IsMax(std::optional<int> circle) {
  const int of = circle.value_or(GetCircle());
  return of > 0 && !GetConsumeCfg(of + 1);
}

int ZhuanshengData::GetCircle() { return RoleData::Instance().GetCircle(); }

bool ZhuanshengData::IsOpen() {
  const CircleOpenLimit& limit = Config(CircleConfig).openlimit;
  return (!limit.opendays || *limit.opendays <= OpenDay()) &&
         (!limit.level || *limit.level <= RoleData::Instance().GetLevel());
}

const std::vector<Consume>* ZhuanshengData::GetConsumeCfg(std::optional<int> circle) {
  const CircleLevel* row = Row(circle.value_or(GetCircle()));
  return row && row->opensvrday <= OpenDay() ? &row->consumes : nullptr;
}

std::optional<ZhuanshengData::Waiting> ZhuanshengData::NextCircleWaits(std::optional<int> circle) {
  const CircleLevel* row = Row(circle.value_or(GetCircle()) + 1);
  if (!row || row->opensvrday <= OpenDay()) return std::nullopt;
  return Waiting{.opensvrday = row->opensvrday, .consumes = &row->consumes};
}

const std::vector<TypedAttr>* ZhuanshengData::GetAttrCfg(std::optional<int> circle) {
  const CircleLevel* row = Row(circle.value_or(GetCircle()));
  return row ? &row->attrs : nullptr;
}

// A missing bound is no limit, and the last matching row wins. With rows for levels 80-100 and
// 101-200, level 70 gets the first row as a preview, 150 the second, and 250 null.
const CircleExchange* ZhuanshengData::GetExchangeCfg() {
  const auto& rows = Config(CircleConfig).exchange;
  if (rows.empty()) return nullptr;
  const int level = RoleData::Instance().GetLevel();
  if (rows.front().minlv && *rows.front().minlv > level) return &rows.front();
  const CircleExchange* found = nullptr;
  for (const CircleExchange& row : rows) {
    if ((!row.minlv || *row.minlv <= level) && (!row.maxlv || *row.maxlv >= level)) found = &row;
  }
  return found;
}

int ZhuanshengData::GetCirclChildLv(std::optional<int> circle) {
  const int of = circle.value_or(GetCircle());
  // Circle 10 gives 10, 11 gives 1 and 20 gives 10; the plain remainder would turn a full group of
  // ten into 0.
  return of > 0 && of % 10 == 0 ? 10 : of % 10;
}

int ZhuanshengData::InvitationLevel(int circle) {
  // Where the exchange table has a row at the circle's position, the circle's level cap is the level to reach.
  if (circle >= 1 && circle <= std::ssize(Config(CircleConfig).exchange)) {
    if (const int* cap = FindAt(Config(GlobalConfig).maxLevel, circle)) return *cap;
  }
  return kInvitationLevel;
}

void ZhuanshengData::IsCircleMaxLv() const {
  // Withdrawn first, then put back only if the conditions still hold, so an old invitation goes
  // once the circle is raised or the level moves on.
  HudTips::Invite(MAINUI_TIP_TYPE::ZHUANSHENG, 0);
  const int circle = GetCircle();
  if (RoleData::Instance().GetLevel() == InvitationLevel(circle) && !IsMax(circle) &&
      ViewDef("Role#ZhuanSheng").CanOpen()) {
    HudTips::Invite(MAINUI_TIP_TYPE::ZHUANSHENG, 1, [] { ViewDef("Role#ZhuanSheng").Open(); });
  }
}

void ZhuanshengData::RoleDataChangeCallback() const {
  Recount();
  IsCircleMaxLv();
}

int ZhuanshengData::GetRemindNum() const {
  if (!IsOpen()) return 0;
  const int circle = GetCircle();
  // The top circle ends the count here, so an exchange that is still possible lights no dot.
  if (IsMax(circle)) return 0;
  const std::vector<Consume>* next = GetConsumeCfg(circle + 1);
  return (next && BagConsumes::CheckConsumesCount(*next)) || IsCanExchange() ? 1 : 0;
}

}  // namespace tavo
