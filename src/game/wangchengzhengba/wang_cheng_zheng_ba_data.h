// The castle siege as the client knows it: the guild that holds the castle, its post holders and their looks, its
// wins, the war's state, the siege reward's mark, the guilds signed up, and when the next siege is.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/geometry.h"
#include "base/singleton.h"
#include "game/common/base_data.h"
#include "game/common/game_vo.h"
#include "protocolcommon/protocol/protocol_217_guild.h"
#include "protocolcommon/protocol/protocol_222_siege.h"
#include "protocolcommon/role_enums.h"

namespace tavo {

struct BrowseRoleVo;

namespace RemindName {
inline constexpr char WangChengZBReward[] = "WangChengZBReward";
}  // namespace RemindName

// The castle's holder: the guild's name, empty when none, and its post holders by guild post.
struct VdlBaseMsg {
  std::string guild_name;
  std::map<SOCIAL_MASK_DEF, VdlPostHolder> guild_main_mb_list;
};

// The date of the next siege: the month and day as two digits, the weekday 0 (Sunday) to 6, the start and the end.
struct GCOpenDate {
  std::string month;
  std::string day;
  int weekday = 0;
  int hour_1 = 20, min_1 = 0;
  int hour_2 = 21, min_2 = 0;
  bool special = false;  // the special siege after the opening or after a merge
};

class WangChengZhengBaData : public BaseData, public Singleton<WangChengZhengBaData> {
 public:
  static constexpr Event<> GloryDataChangeEvent{"glory_data_change_event"};
  static constexpr Event<> ApplyDataChangeEvent{"apply_data_change_event"};
  static constexpr Event<> RewardDataChangeEvent{"reward_data_change_event"};
  static constexpr Event<> VdlWarStateDataChangeEvent{"vdl_war_state_data_change_event"};

  void SetGongChengGuildList(const SCGongChengGuildList& message);
  void SetVDLRewardMsg(const SCVDLRewardMsg& message);
  void SetVdlBaseMsg(const SCVdlBaseMsg& message);
  void SetVdlRoleVo(const BrowseRoleVo& record);
  void SetVdlWarState(const SCVdlWarState& message);
  // Forgets the holders, and keeps their looks.
  void EmptyHolders() { vdl_base_msg_list_.guild_main_mb_list.clear(); }

  const VdlBaseMsg& GetVdlBaseMsg() const { return vdl_base_msg_list_; }
  int GetVdlWinningCount() const { return winning_count_; }
  // The look of the holder of a guild post, or none.
  const RoleVo* GetVdlRoleVo(SOCIAL_MASK_DEF post) const;
  std::optional<int> GetWarState() const { return vdl_war_state_; }
  std::optional<int> GetRewardMark() const { return vdl_can_get_reward_mark_; }
  const std::vector<std::string>& GetSignUpGuildNames() const { return sign_up_guild_name_list_; }
  // Whether the role's guild is signed up, as the last list said.
  bool IsSignedUp() const { return gong_cheng_guild_list_ && gong_cheng_guild_list_->is_sign_up != 0; }
  // The guilds of the guild list that are signed up, in its order; none while the next siege is a special one.
  std::vector<GuildListRecord> GetSignUpGuilds() const;

  // The leader's name and guild as the pages show them: from the leader post's look, else the texts of an empty post.
  static std::pair<std::string, std::string> GetLeaderNames();
  // What the role was to the holding guild, for the claim: 1 leader, 2 assistant, 3 hall master, 4 member, 5 none.
  int GetRewardIndex() const;

  // The next siege and the server time of its day. `check` keeps a special siege that is over today as the date.
  static std::optional<std::pair<GCOpenDate, int64_t>> GetNextOpenTimeDate(bool check);
  // Whether the siege is on now, and whether it is over; without a next date it is not on, and over is unknown.
  // `early` counts it as on from 10 minutes before its start.
  static std::pair<std::optional<bool>, std::optional<bool>> GetIsNowGCOpen(bool early);
  static bool GetIsTodayGC();
  static std::optional<std::string> GetNextOpenTimeDateStr();
  // Whether the next siege, as the date text gives it, is the special one after the opening or a merge.
  static bool IsNextSpecial();

  // True in the siege's two scenes while the war is on: names there then show in their own colour.
  static bool GetIsChangeNameColor();
  static Color3B GetGCNameColor(const RoleVo& vo);

 private:
  // The holders are not kept from 10 minutes before the start until the end.
  static bool HoldersEmptiedNow() { return GetIsNowGCOpen(true).first.value_or(false); }

  std::vector<std::string> sign_up_guild_name_list_;
  std::optional<SCGongChengGuildList> gong_cheng_guild_list_;
  bool base_received_ = false;  // a castle base message has come
  VdlBaseMsg vdl_base_msg_list_;
  std::map<SOCIAL_MASK_DEF, RoleVo> vdl_role_vo_list_;
  int winning_count_ = 0;
  std::optional<int> vdl_war_state_;
  std::optional<int> vdl_can_get_reward_mark_;
};

}  // namespace tavo
