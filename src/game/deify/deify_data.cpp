/*
 * Turns the packed role attribute into a rank, looks that rank up in the office table and works
 * out whether the red dot for a promotion is due. The getters go through Row, which counts ranks
 * from 1, so a rank without a row gives an empty result instead of a failure. The constructor
 * registers the red dot check and has it recounted when one of three role attributes or the
 * server's open day changes.
 */
#include "game/deify/deify_data.h"

#include "base/lookup.h"
#include "game/bag/bag_data.h"
#include "game/common/events/other_event_type.h"
#include "game/common/game_cond_mgr.h"
#include "game/common/remind_manager.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

constexpr int kNeverOpenDay = 9999999;

}  // namespace

DeifyData::DeifyData() {
  Own(RemindManager::Instance().RegisterCheckRemind(RemindName::OfficeUpGrade,
                                                    [] { return GetRemindNum(RemindName::OfficeUpGrade); }));
  const auto recount = [] { RecountRemind(RemindName::OfficeUpGrade); };
  AddEvent(RoleData::Instance(), RoleData::ROLE_ATTR_CHANGE, [recount](const AttrChange& change) {
    if (change.key == OBJ_ATTR::ACTOR_SHIELD_SPIRIT || change.key == OBJ_ATTR::ACTOR_WARPATH_ID ||
        change.key == OBJ_ATTR::CREATURE_LEVEL) {
      recount();
    }
  });
  Bind(OtherEventType::OPEN_DAY_CHANGE, [recount](int) { recount(); });
}

const OfficeConfig::Rank* DeifyData::Row(int rank) {
  return rank >= 1 ? FindAt(Config(office_cfg).level_list, rank - 1) : nullptr;
}

int DeifyData::GetLevel(std::optional<int64_t> value) {
  // The rank sits in bits 16 to 31: 0x00070003 gives 7.
  const auto raw = static_cast<uint32_t>(value ? *value : RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_WARPATH_ID));
  return static_cast<int>((raw >> 16) & 0xFFFF);
}

int DeifyData::GetPhase(int rank) {
  if (rank <= 0) return 0;
  // Rounds up: rank 6 gives 11 / 6 = 1, rank 7 gives 12 / 6 = 2, and rank 133 would give 23 but is
  // held at 22.
  return std::min((rank + kStepsPerPhase - 1) / kStepsPerPhase, kLastPhase);
}

int DeifyData::GetStep(int rank) { return rank <= 0 ? 0 : (rank - 1) % kStepsPerPhase + 1; }

bool DeifyData::IsMax() {
  const int rank = GetLevel();
  if (rank > std::ssize(Config(office_cfg).level_list)) return true;
  const OfficeConfig::Rank* next = Row(rank + 1);
  // A next rank without a day, or no next rank at all, counts as never open. A day of 1 or less
  // blocks nothing.
  const int day = next && next->opensvrday ? *next->opensvrday : kNeverOpenDay;
  return day > 1 && OtherData::GetOpenServerDays() < day;
}

std::optional<std::string> DeifyData::GetOfficeName(int rank) {
  const OfficeConfig::Rank* row = Row(rank);
  if (!row || row->names.empty()) return std::nullopt;
  return row->names.front();
}

int DeifyData::GetOfficeEffect_id(int rank) {
  const OfficeConfig::Rank* row = Row(rank);
  return row ? row->effect_id : 0;
}

const std::vector<Consume>* DeifyData::GetConsumes(int rank) {
  const OfficeConfig::Rank* row = Row(rank);
  return row && !row->consume.empty() ? &row->consume : nullptr;
}

std::vector<TypedAttr> DeifyData::GetAttrs(int rank) {
  const OfficeConfig::Rank* row = Row(rank);
  return row ? row->attrs : std::vector<TypedAttr>{};
}

const std::vector<OfficeTask>& DeifyData::GetOfficeTaskList() { return Config(CLIENT_GAME_GLOBAL_CFG).office_task; }

int DeifyData::GetRemindIndex() {
  if (!GameCondMgr::Instance().GetValue("CondId64")) return 0;
  const int level = RoleData::Instance().GetLevel();
  if (level < Config(office_cfg).activated_level) return 0;
  const OfficeConfig::Rank* next = Row(GetLevel() + 1);
  // A row for the next rank is not enough: IsMax also holds it back until its day has come.
  if (!next || next->needlv > level || IsMax()) return 0;
  return BagData::CheckConsumesCount(next->consume) ? 1 : 0;
}

int DeifyData::GetRemindNum(std::string_view remind_name) {
  return remind_name == RemindName::OfficeUpGrade ? GetRemindIndex() : 0;
}

}  // namespace tavo
