/*
 * Keeps what the server reports about the noble VIP and answers the questions that pages,
 * reminders and game conditions ask of it. The three message setters store the new state first and
 * then announce it, because those who are told read it back from here. Level and points are not
 * stored but read from the role at each call. Many queries are static and look the instance up
 * themselves, giving a neutral answer when there is none.
 */
#include "game/zs_vip/zs_vip_data.h"

#include "base/clock.h"
#include "base/format.h"
#include "base/lookup.h"
#include "base/time_util.h"
#include "game/common/color.h"
#include "game/common/game_cond_mgr.h"
#include "game/common/game_vo.h"
#include "game/common/hud_icons.h"
#include "game/common/remind_manager.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/time/time_ctrl.h"
#include "game/zs_vip/zs_vip_strings.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

constexpr int kCaptionPlace = 10;

// The investment page's icon counts down the server's day.
std::string InvestCaption(const std::string& link) {
  if (link != "ZsVip#Invest") return {};
  const double now = TimeCtrl::GetServerTime();
  Date midnight = ToDate(static_cast<int64_t>(now));
  // Hour 24 of the current day stands for the coming midnight. At 21:30:00 the difference is 2.5
  // hours, so left is 9000 seconds.
  midnight.hour = 24;
  midnight.min = midnight.sec = 0;
  const double left = static_cast<double>(ToTime(midnight)) - now;
  if (left <= 0) return {};
  return Format("{color;%s;%s}", COLORSTR::GREEN, TimeUtil::FormatSecond(left));
}

// A limit at or below its neutral value always holds.
bool Holds(int limit, int neutral, int64_t value) { return limit <= neutral || value >= limit; }

}  // namespace

ZsVipData::ZsVipData() {
  // Each registration is handed to Own, so that its lifetime is tied to this object; the callbacks
  // themselves capture nothing.
  Own(HudIcons::Captions().Add(kCaptionPlace, InvestCaption));
  GameCondMgr& conditions = GameCondMgr::Instance();
  Own(conditions.ResgisterCheckFunc(GameCondType::InvestBuyTag, [](const Value& index) {
    return CheckInvestBuyTag(static_cast<int>(index.AsInt()));
  }));
  Own(conditions.ResgisterCheckFunc(GameCondType::KingRoad,
                                    [](const Value& level) { return CheckKingRoad(static_cast<int>(level.AsInt())); }));
  AddEvent(RoleData::Instance(), RoleData::ATTR_CHANGE(OBJ_ATTR::ACTOR_CUTTING_LEVEL),
           [] { RemindManager::Instance().DoRemindDelayTime(RemindName::ZsVip); });
}

// Gives 0 while there is no role, the same as for a role without a noble level.
int ZsVipData::GetZsVipLv() {
  const RoleData* role = RoleData::Find();
  return role ? NobleLevelOf(role->GetAttr(OBJ_ATTR::ACTOR_CUTTING_LEVEL)) : 0;
}

int64_t ZsVipData::GetZsVipPoint() {
  const RoleData* role = RoleData::Find();
  return role ? role->GetRoleVo().attr.GetWide(OBJ_ATTR::ACTOR_ZS_VIP_L) : 0;
}

int ZsVipData::MaxLevel() { return static_cast<int>(Config(SVipConfig).SVipGrade.size()); }

// Grades count from 1 and rows from 0, so grade 1 is the first row. The result can be null, and
// callers have to test it.
const SVipGradeRow* ZsVipData::GetGrade(int grade) { return FindAt(Config(SVipConfig).SVipGrade, grade - 1); }

std::pair<int, int> ZsVipData::GetOredrAndLv(int level) {
  if (level <= 0) return {0, 0};
  // The last grade of a tier leaves remainder 0 and has to become star 3. Level 6 gives tier (6 -
  // 1) / 3 + 1 = 2 and star 3, level 7 gives tier 3 and star 1.
  const int star = level % ENUM_JIE;
  return {(level - 1) / ENUM_JIE + 1, star == 0 ? ENUM_JIE : star};
}

std::pair<std::string, std::string> ZsVipData::GetZsVipStr(int level) {
  return {Language::ZsVip::Text_1, std::to_string(level)};
}

// Level 0 and below give the NoLevel text. A tier or star beyond the word lists is written as its
// number, so a longer grade table still yields a readable name.
std::string ZsVipData::LevelName(int level) {
  const auto [tier, star] = GetOredrAndLv(level);
  const auto word = [](const auto& list, int n) -> std::string {
    return n >= 1 && n <= std::ssize(list) ? list[n - 1] : std::to_string(n);
  };
  if (tier == 0) return Language::ZsVip::NoLevel;
  return word(Language::ZsVip::jieshu, tier) + word(Language::ZsVip::level, star);
}

std::optional<bool> ZsVipData::GetIsFreeLingQuByLv(int grade) const {
  if (!free_flags_.Known()) return std::nullopt;
  return free_flags_.Has(grade);
}

std::optional<bool> ZsVipData::GetIsBuyLingQuByLv(int grade) const {
  if (!gift_flags_.Known()) return std::nullopt;
  return gift_flags_.Has(grade);
}

// Needs known flags, an existing grade, an untaken reward and enough points. Before the first
// flags message the answer is therefore false, not unknown.
bool ZsVipData::GetIsCanFreeLingQuByLv(int grade) const {
  const SVipGradeRow* row = GetGrade(grade);
  return free_flags_.Known() && row && !free_flags_.Has(grade) && GetZsVipPoint() >= row->needYuanBao;
}

// Asks every grade in rising order and stops at the first hit unless the last is wanted. With
// grades 2 and 5 claimable it returns 2, or 5 with `last`.
std::optional<int> ZsVipData::GetCanLingquPage(bool last) const {
  if (!free_flags_.Known()) return std::nullopt;
  int found = 0;
  for (int grade = 1; grade <= MaxLevel(); ++grade) {
    if (!GetIsCanFreeLingQuByLv(grade)) continue;
    found = grade;
    if (!last) break;
  }
  return found;
}

// True when the lowest claimable grade is at or before `grade`, the shown grade included; an
// unknown state counts as none.
bool ZsVipData::GetCanLingquLeft(int grade) const {
  const int first = GetCanLingquPage().value_or(0);
  return first != 0 && first <= grade;
}

bool ZsVipData::GetCanLingquRight(int grade) const {
  const int last = GetCanLingquPage(true).value_or(0);
  return last != 0 && last >= grade;
}

std::optional<ZsVipData::InvestInfo> ZsVipData::GetInvestInfo(int index) {
  const ZsVipData* data = Find();
  const NobleInvestEntry* entry = data ? FindIn(data->invest_info_, index) : nullptr;
  if (!entry) return std::nullopt;
  return InvestInfo{.buy_tag = entry->buy_tag,
                    .day_tag = entry->day_tag,
                    .days = entry->days,
                    .name = Format(Language::ZsVip::InvestName, index)};
}

bool ZsVipData::CheckInvestBuyTag(int index) {
  const auto info = GetInvestInfo(index);
  return info && info->buy_tag != 1;
}

// The entries point into the configuration instead of copying its rows, so they may be used only
// while that configuration stays loaded.
std::vector<NobleInvest> ZsVipData::GetNobleInvestList() {
  const RoleData& role = RoleData::Instance();
  const OtherData* other = OtherData::Find();
  const int64_t open_day = other ? other->GetOpenServerDays() : 0;
  const int64_t merged_days = other ? other->GetCombindDays() : 0;
  const ZsVipData* data = Find();
  const int64_t merges = data ? data->combin_count_.value_or(0) : 0;
  std::vector<NobleInvest> list;
  for (const auto& [index, row] : Config(NobleInvestmentsCfg)) {
    const NobleInvestmentRow::OpenLimit& limit = row.openlimit;
    // The neutral values are 1 for the opening day and the level and 0 for the others. A row with
    // openday 1 therefore passes even while OtherData is absent and open_day is 0.
    if (Holds(limit.openday, 1, open_day) && Holds(limit.combinday, 0, merged_days) &&
        Holds(limit.combincount, 0, merges) && Holds(limit.level, 1, role.GetLevel()) &&
        Holds(limit.circle, 0, role.GetCircle())) {
      list.push_back({index, &row});
    }
  }
  return list;
}

bool ZsVipData::IsKingRoadLevelTaken(int level) const {
  // Level 1 is bit 0: a level_sign of 5 has bits 0 and 2 set, so levels 1 and 3 are taken. The
  // range test keeps the shift within 32 bits.
  return level >= 1 && level <= 32 && (king_road_.level_sign >> (level - 1) & 1);
}

int ZsVipData::GetKingRoadRemind() {
  const ZsVipData* data = Find();
  if (!data) return 0;
  const KingRoadRecord& road = data->king_road_;
  // Each daily gift has its own condition: the first needs the road opened, the second needs it
  // bought. One untaken gift is enough for the reminder.
  return (road.is_open == 1 && road.award_tag[0] == 0) || (road.buy_tag == 1 && road.award_tag[1] == 0) ? 1 : 0;
}

int ZsVipData::GetKingRoadShopRemind() {
  const ZsVipData* data = Find();
  if (!data || !data->king_road_known_) return 0;
  const int rows = static_cast<int>(Config(KingRoadCfg).forever.upgrade.size());
  // Stops at the lower of the configured levels and the level reached. With 3 rows and level 5
  // only levels 1 to 3 are tested.
  for (int level = 1; level <= rows && level <= data->king_road_.level; ++level) {
    if (!data->IsKingRoadLevelTaken(level)) return 1;
  }
  return 0;
}

bool ZsVipData::CheckKingRoad(int param) {
  const ZsVipData* data = Find();
  if (!data) return false;
  const KingRoadRecord& road = data->king_road_;
  return road.is_open == 1 && road.buy_tag == 1 && param <= road.level;
}

void ZsVipData::SetFlag(const SCZsVipFlags& message) {
  free_flags_.Set(message.zs_reward_flag);
  gift_flags_.Set(message.th_reward_flag);
  RemindManager::Instance().DoRemindDelayTime(RemindName::ZsVip);
  DispatchEvent(INFO_CHANGE);
}

void ZsVipData::SetInvestInfo(const SCNobleInvestInfo& message) {
  for (const NobleInvestEntry& entry : message.sign_list) {
    // Entries are replaced one by one and none is removed, so an investment the message leaves out
    // keeps its earlier state. The entry is stored before the condition check, which reads it
    // through CheckInvestBuyTag.
    invest_info_[entry.index] = entry;
    GameCondMgr::Instance().CheckCondType(GameCondType::InvestBuyTag);
  }
  SetCombinCount(message.combincount);
  DispatchEvent(INVEST_CHANGE);
}

void ZsVipData::SetKingRoadData(const SCKingRoadData& message) {
  // A message without a record resets the road to its defaults and marks it unknown again, so
  // nothing of an earlier record remains.
  king_road_ = message.data.value_or(KingRoadRecord{});
  king_road_known_ = message.data.has_value();
  RemindManager::Instance().DoRemindDelayTime(RemindName::KingRoad);
  RemindManager::Instance().DoRemindDelayTime(RemindName::KingRoadShop);
  GameCondMgr::Instance().CheckCondType(GameCondType::KingRoad);
  DispatchEvent(KING_ROAD_CHANGE);
}

}  // namespace tavo
