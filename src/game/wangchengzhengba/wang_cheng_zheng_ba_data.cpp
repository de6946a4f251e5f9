#include "game/wangchengzhengba/wang_cheng_zheng_ba_data.h"

#include <algorithm>

#include "base/clock.h"
#include "base/format.h"
#include "base/lookup.h"
#include "base/saturate.h"
#include "config/activity_rows_cfg.h"
#include "config/guild_cfg.h"
#include "game/common/color.h"
#include "game/common/common_strings.h"
#include "game/guild/guild_data.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/scene/scene.h"
#include "game/time/time_ctrl.h"
#include "game/wangchengzhengba/wang_cheng_zheng_ba_strings.h"
#include "manager/config_manager.h"
#include "protocolcommon/protocol/protocol_7_browse.h"

namespace tavo {
namespace {

using enum SOCIAL_MASK_DEF;

constexpr int kSiegeActivity = 4;  // GONG_CHENG of the daily activities
constexpr int64_t kDay = 24 * 3600;
constexpr int64_t kEarlyMinutes = 10;
// The siege's two scenes, where names show in their own colour while the war is on.
constexpr int kSiegeScenes[] = {4, 5};

// The posts of a holding guild, as the base message keys them.
bool IsGuildPost(int post) {
  return post >= static_cast<int>(GUILD_TANGZHU_FIR) && post <= static_cast<int>(GUILD_LEADER);
}

// A slot's value, number or numeric text; none when it is missing or no number.
std::optional<int> TimeOfSlot(const std::vector<Value>& slot, size_t position) {
  if (position >= slot.size()) return std::nullopt;
  const Value& value = slot[position];
  if (value.IsNumber()) return value.AsInt();
  if (value.IsString()) return ToInt(value.AsString());
  return std::nullopt;
}

// Monday 1 to Sunday 7.
int WeekNumber(int weekday) { return weekday == 0 ? 7 : weekday; }

std::string TwoDigits(int number) { return Format("%02d", number); }

// A holder's look as the role figures take it.
RoleVo LookOf(const BrowseRoleVo& record) {
  RoleVo vo;
  vo.name = record.name;
  vo.guild_name = record.guild_name;
  for (const AttrEntry& entry : record.attrs) vo.attr.Set(entry.index, entry.value);
  return vo;
}

}  // namespace

void WangChengZhengBaData::SetGongChengGuildList(const SCGongChengGuildList& message) {
  gong_cheng_guild_list_ = message;
  sign_up_guild_name_list_ = message.sign_up_guild_list;
  DispatchEvent(ApplyDataChangeEvent);
}

void WangChengZhengBaData::SetVDLRewardMsg(const SCVDLRewardMsg& message) {
  vdl_can_get_reward_mark_ = message.can_get_mark;
  DispatchEvent(RewardDataChangeEvent);
}

void WangChengZhengBaData::SetVdlBaseMsg(const SCVdlBaseMsg& message) {
  VdlBaseMsg base{.guild_name = message.guild_name};
  for (const VdlPostHolder& holder : message.guild_main_mb_list) {
    if (IsGuildPost(holder.post)) base.guild_main_mb_list[static_cast<SOCIAL_MASK_DEF>(holder.post)] = holder;
  }
  if (HoldersEmptiedNow()) {
    // While the siege is fought the holders are not known; the looks of the last ones stay.
    base.guild_main_mb_list.clear();
  } else {
    // A look stays only while its post is held by the same role: a holder who left, or another in the post, would
    // show a former holder.
    std::erase_if(vdl_role_vo_list_, [&](const auto& entry) {
      const VdlPostHolder* holder = FindIn(base.guild_main_mb_list, entry.first);
      return !holder || holder->role_name != entry.second.name;
    });
  }
  vdl_base_msg_list_ = std::move(base);
  base_received_ = true;
  winning_count_ = message.winning_count;
  DispatchEvent(GloryDataChangeEvent);
}

void WangChengZhengBaData::SetVdlRoleVo(const BrowseRoleVo& record) {
  if (!base_received_) return;
  if (record.guild_name == vdl_base_msg_list_.guild_name) {
    for (const auto& [post, holder] : vdl_base_msg_list_.guild_main_mb_list) {
      if (holder.role_name != record.name) continue;
      vdl_role_vo_list_[post] = LookOf(record);
      break;
    }
  }
  DispatchEvent(GloryDataChangeEvent);
}

void WangChengZhengBaData::SetVdlWarState(const SCVdlWarState& message) {
  if (!message.state) return;
  vdl_war_state_ = message.state;
  DispatchEvent(GloryDataChangeEvent);
  DispatchEvent(VdlWarStateDataChangeEvent);
}

const RoleVo* WangChengZhengBaData::GetVdlRoleVo(SOCIAL_MASK_DEF post) const { return FindIn(vdl_role_vo_list_, post); }

std::pair<std::string, std::string> WangChengZhengBaData::GetLeaderNames() {
  const RoleVo* leader = Find() ? Find()->GetVdlRoleVo(GUILD_LEADER) : nullptr;
  if (!leader) return {Language::WangChengZhengBa::NoPost, Language::WangChengZhengBa::GuildName};
  return {leader->name, leader->guild_name};
}

int WangChengZhengBaData::GetRewardIndex() const {
  if (vdl_base_msg_list_.guild_name != GuildData::GetGuildName()) return 5;
  const RoleData* role = RoleData::Find();
  if (!role) return 4;
  for (const SOCIAL_MASK_DEF post : {GUILD_TANGZHU_FIR, GUILD_TANGZHU_SRC, GUILD_TANGZHU_THI, GUILD_TANGZHU_FOU}) {
    if (role->IsSocialMask(post)) return 3;
  }
  if (role->IsSocialMask(GUILD_ASSIST_LEADER)) return 2;
  if (role->IsSocialMask(GUILD_LEADER)) return 1;
  return 4;
}

std::optional<std::pair<GCOpenDate, int64_t>> WangChengZhengBaData::GetNextOpenTimeDate(bool check) {
  const auto activities = FindConfig(ActivityRows);
  const ActivityRowCfg* row = activities ? FindIn(*activities, kSiegeActivity) : nullptr;
  if (!row || !row->tOpenTime || row->tOpenTime->weeks.empty() || row->tOpenTime->times.empty()) return std::nullopt;
  const std::vector<int>& weeks = row->tOpenTime->weeks;
  const std::vector<Value>& slot = row->tOpenTime->times.front();

  const auto guild = FindConfig(GuildConfig);
  const std::optional<int> open_day = guild ? guild->VdlSignUpTime.openDay : std::nullopt;
  const std::optional<int> combine_day = guild ? guild->VdlSignUpTime.combineDay : std::nullopt;
  const int open_days = OtherData::GetOpenServerDays();
  const int combined_days = OtherData::Find() ? OtherData::Find()->GetCombindDays() : 0;

  const auto now = SatCast<int64_t>(TimeCtrl::GetServerTime());
  const Date today = ToDate(now);
  const int week = WeekNumber(today.weekday);
  const auto listed = [&](int ahead) { return std::ranges::count(weeks, (week - 1 + ahead) % 7 + 1) > 0; };

  // The weekly date. A listed day right after a special siege is passed over, and so is tomorrow on the special day.
  const bool after_special =
      (open_day && open_days == *open_day + 1) || (combine_day && combined_days == *combine_day + 1);
  const bool special_today = (open_day && open_days == *open_day) || (combine_day && combined_days == *combine_day);
  std::optional<int> ahead;
  if (listed(0) && after_special) {
    for (int day = 1; day <= 7 && !ahead; ++day) {
      if (listed(day)) ahead = day;
    }
  } else {
    for (int day = 0; day <= 8 && !ahead; ++day) {
      if (day == 1 && special_today) continue;
      if (listed(day)) ahead = day;
    }
  }
  if (!ahead) return std::nullopt;

  // A special siege takes the place of the weekly one, unless it is today and over, and the caller does not check.
  const std::optional<int> end_hour = TimeOfSlot(slot, 2);
  bool is_special = false;
  const auto special = [&](int days_left) {
    if (days_left == 0 && !check && (!end_hour || today.hour >= *end_hour)) return;
    ahead = days_left;
    is_special = true;
  };
  if (open_day && open_days >= 1 && open_days <= *open_day) special(*open_day - open_days);
  if (combine_day && combined_days > 0 && combined_days <= *combine_day) special(*combine_day - combined_days);

  const int64_t time = SatAdd(now, SatMul(*ahead, kDay));
  const Date day = ToDate(time);
  GCOpenDate date{.month = TwoDigits(day.month), .day = TwoDigits(day.day), .weekday = day.weekday};
  date.special = is_special;
  date.hour_1 = TimeOfSlot(slot, 0).value_or(20);
  date.min_1 = TimeOfSlot(slot, 1).value_or(0);
  date.hour_2 = end_hour.value_or(21);
  date.min_2 = TimeOfSlot(slot, 3).value_or(0);
  return std::pair{date, time};
}

std::pair<std::optional<bool>, std::optional<bool>> WangChengZhengBaData::GetIsNowGCOpen(bool early) {
  const auto next = GetNextOpenTimeDate(true);
  if (!next) return {false, std::nullopt};
  const auto& [date, time] = *next;
  const auto now = SatCast<int64_t>(TimeCtrl::GetServerTime());
  const auto at = [&](int hour, int min) {
    Date moment = ToDate(time);
    moment.hour = hour;
    moment.min = min;
    moment.sec = ToDate(now).sec;
    return ToTime(moment);
  };
  const int64_t start = SatSub(at(date.hour_1, date.min_1), early ? kEarlyMinutes * 60 : 0);
  const int64_t end = at(date.hour_2, date.min_2);
  return {start <= now && now < end, end <= now};
}

bool WangChengZhengBaData::GetIsTodayGC() {
  const auto next = GetNextOpenTimeDate(true);
  if (!next) return false;
  const Date today = ToDate(SatCast<int64_t>(TimeCtrl::GetServerTime()));
  return next->first.month == TwoDigits(today.month) && next->first.day == TwoDigits(today.day) &&
         next->first.weekday == today.weekday;
}

std::optional<std::string> WangChengZhengBaData::GetNextOpenTimeDateStr() {
  const auto next = GetNextOpenTimeDate(false);
  if (!next) return std::nullopt;
  const GCOpenDate& date = next->first;
  return Format(Language::WangChengZhengBa::DateStr, date.month, date.day,
                Language::Common::CHNWeekDays[WeekNumber(date.weekday) - 1], date.hour_1, date.min_1, date.hour_2,
                date.min_2);
}

bool WangChengZhengBaData::IsNextSpecial() {
  const auto next = GetNextOpenTimeDate(false);
  return next && next->first.special;
}

std::vector<GuildListRecord> WangChengZhengBaData::GetSignUpGuilds() const {
  std::vector<GuildListRecord> guilds;
  if (IsNextSpecial()) return guilds;
  GuildData* guild_data = GuildData::Find();
  if (!guild_data) return guilds;
  for (const GuildListRecord& guild : guild_data->GetGuildList()) {
    if (std::ranges::count(sign_up_guild_name_list_, guild.guild_name) > 0) guilds.push_back(guild);
  }
  return guilds;
}

bool WangChengZhengBaData::GetIsChangeNameColor() {
  const WangChengZhengBaData* data = Find();
  if (!data || data->vdl_war_state_ != 1) return false;
  const Scene* scene = Scene::Find();
  return scene && std::ranges::count(kSiegeScenes, scene->GetSceneId()) > 0;
}

Color3B WangChengZhengBaData::GetGCNameColor(const RoleVo& vo) { return UInt2C3b(vo.name_color); }

}  // namespace tavo
