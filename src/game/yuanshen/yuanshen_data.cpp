/*
 * Answers questions about the yuanshen from the role's attributes and the config table; the one
 * thing stored here is the day's exchanges left. The level is read afresh from the role, so no
 * lookup can go stale. Changes to the level, the yuanqi, the bag or the open day lead to a recount
 * of the red dot, whose registered check runs GetRemindNum.
 */
#include "game/yuanshen/yuanshen_data.h"

#include <algorithm>
#include <climits>

#include "base/lookup.h"
#include "game/bag/bag_consumes.h"
#include "game/bag/bag_data.h"
#include "game/common/events/other_event_type.h"
#include "game/common/game_cond_mgr.h"
#include "game/common/remind_manager.h"
#include "game/common/tip_hub.h"
#include "game/role/role_data.h"
#include "game/yuanshen/yuanshen_strings.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

constexpr char kOpenCondition[] = "CondId3";

const YuanShenLevel* Row(int level) { return FindIn(Config(YuanShenCfg).upgrade, level); }

void Recount() { RecountRemind(RemindName::CanYuanShen); }

constexpr int kPerPrefix = 110;
constexpr int kPerGrade = 11;

// A piece's need of the primal spirit in a tip: its grade.
std::string NeedText(int need) {
  using namespace Language::YuanShen;
  const auto at = [](const auto& texts, int index) {
    const auto* text = FindAt(texts, index);
    return std::string(text ? *text : "");
  };
  // Need 110 is still prefix 0 with grade 10, while need 111 is prefix 1 with grade 1; the
  // remainder 0 stands for the last level of a prefix, hence the switch to kPerPrefix.
  const int prefix = (need - 1) / kPerPrefix;
  const int in_prefix = need % kPerPrefix == 0 ? kPerPrefix : need % kPerPrefix;
  const int grade = std::max(1, (in_prefix + kPerGrade - 1) / kPerGrade);
  return at(GradePrefix, prefix) + at(GradeTab, grade);
}

}  // namespace

YuanShenData::YuanShenData() {
  Own(TipHub::LimitTexts().Add(UseCondition::ucYuanshen, NeedText));
  Own(RemindManager::Instance().RegisterCheckRemind(RemindName::CanYuanShen, [this] { return GetRemindNum(); }));
  AddEvent(RoleData::Instance(), RoleData::ROLE_ATTR_CHANGE, [](const AttrChange& change) {
    if (change.key == OBJ_ATTR::ACTOR_YUANSHEN_LEVEL || change.key == OBJ_ATTR::ACTOR_YUANQI) Recount();
  });
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [](const BagNotice& notice) {
    // The next level's first material decides which bag changes matter. With no cost for that
    // level, only a change of the whole list leads to a recount.
    const YuanShenCost next = GetConsumeCfg(GetYuanShenLevel() + 1);
    const std::optional<int> first = next.consumes.empty() ? std::nullopt : std::optional(next.consumes.front().id);
    for (const BagChange& change : notice.GetChangeDataList()) {
      if (change.change_type == ITEM_CHANGE_TYPE::LIST || (first && change.data && change.data->item_id == *first)) {
        return Recount();
      }
    }
  });
  Bind(OtherEventType::OPEN_DAY_CHANGE, [](int) { Recount(); });
}

void YuanShenData::SetLeftExchangeTimes(int used) {
  // A count from the wire can be anything: the difference is kept within an int.
  const int64_t left = int64_t{Config(YuanShenCfg).dayExchangeMaxTms} - used;
  // More exchanges used than the config allows give a negative count, which IsCanExchange treats
  // as none left.
  left_exchange_times_ = static_cast<int>(std::clamp<int64_t>(left, INT_MIN, INT_MAX));
  DispatchEvent(LEVEL_EXCHANGE_TIMES_CHANGE);
}

bool YuanShenData::IsCanExchange() const {
  const YuanShenExchange* row = GetExchangeCfg();
  // minlv is tested again because GetExchangeCfg falls back to the first row for a level outside
  // every band.
  return row && row->minlv <= RoleData::Instance().GetLevel() && left_exchange_times_ > 0;
}

bool YuanShenData::IsMax(std::optional<int> level) {
  const int of = level.value_or(GetYuanShenLevel());
  // Level 0 never counts as the top. Above it, a level is beyond the table when it has no row or
  // its row costs nothing.
  if (of <= 0) return false;
  const YuanShenLevel* row = Row(of);
  return !row || row->consumes.empty();
}

int YuanShenData::GetYuanShenLevel() {
  // The high half of the attribute is masked off: 0x00020005 reads as level 5.
  return static_cast<int>(RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_YUANSHEN_LEVEL) & 0xFFFF);
}

bool YuanShenData::IsOpen() { return GameCondMgr::Instance().GetValue(kOpenCondition); }

YuanShenCost YuanShenData::GetConsumeCfg(std::optional<int> level) {
  const YuanShenLevel* row = Row(level.value_or(GetYuanShenLevel()));
  // A level with no row gives an empty cost, so callers test consumes before they use it.
  return row ? YuanShenCost{.breakthrough = row->isnotice == 1, .consumes = row->consumes} : YuanShenCost{};
}

const std::vector<TypedAttr>* YuanShenData::GetAttrCfg(std::optional<int> level) {
  const YuanShenLevel* row = Row(level.value_or(GetYuanShenLevel()));
  return row ? &row->attrs : nullptr;
}

const YuanShenExchange* YuanShenData::GetExchangeCfg() {
  const auto& rows = Config(YuanShenCfg).exchange;
  if (rows.empty()) return nullptr;
  const int level = RoleData::Instance().GetLevel();
  const YuanShenExchange* found = nullptr;
  for (const YuanShenExchange& row : rows) {
    // The search doesn't stop at a match, so where bands overlap the last row wins.
    if (row.minlv <= level && level <= row.maxlv) found = &row;
  }
  return found ? found : &rows.front();
}

int YuanShenData::GetRemindNum() const {
  if (!IsOpen()) return 0;
  const int next = GetYuanShenLevel() + 1;
  // At the top the dot stays off even while exchanges are left.
  if (IsMax(next)) return 0;
  return BagConsumes::CheckConsumesCount(GetConsumeCfg(next).consumes) || IsCanExchange() ? 1 : 0;
}

}  // namespace tavo
