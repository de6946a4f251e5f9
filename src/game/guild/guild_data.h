// The main role's guild and the guilds around it: the guild's record, its members in their order, the guilds of the
// server with their relations and war times, join requests, the search for players to invite, the storage, the
// events, the red envelope, the guild boss, the offer tasks, the crest slots and the impeachment record.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/claim_flags.h"
#include "base/singleton.h"
#include "config/award.h"
#include "config/guild_cfg.h"
#include "game/common/base_data.h"
#include "protocolcommon/attribute_type.h"
#include "protocolcommon/protocol/protocol_217_guild.h"
#include "protocolcommon/role_enums.h"

namespace tavo {

struct AttrChange;
struct SCCrestInfo;
struct SCUpCrestSlotResult;

namespace OtherEventType {
inline constexpr Event<> GUILD_CREATED{"guild_created"};
// Every change of the member list but a bare change of a post.
inline constexpr Event<> GUILDMEMBER_CHANGE{"guildmember_change"};
inline constexpr Event<int> GUILDLEVEL_CHANGE{"guildlevel_change"};
}  // namespace OtherEventType

namespace RemindName {
inline constexpr char GuildRedEnvelope[] = "GuildRedEnvelope";
inline constexpr char GuildOfferReward[] = "GuildOfferReward";
inline constexpr char GuildSkill[] = "GuildSkill";
inline constexpr char GuildRedBoss[] = "GuildRedBoss";
}  // namespace RemindName

using GuildMember = GuildMemberRecord;

enum class GUILD_RELATIONSHIP { NONE = 0, UNION = 1, ENEMY = 2 };
enum class GUILD_RELATIONSHIP_OPT { UNION = 1, CANCEL_UNION = 3 };
enum class GUILD_DONATE_OPT { GET_REWARD = 0, BIND_COIN = 1, GOLD = 2 };

struct GuildRedEnvelope {
  std::string sender_name;
  int64_t hb_total_gold = 0;
  int hb_total_num = 0;
  int left_hb_num = 0;
  int64_t left_time = 0;  // seconds still open when the figures came
  double get_data_client_time = 0;
  int receive_member_num = 0;
};

struct GuildHbRecordRow {
  std::string role_name;
  int64_t sent_hb_gold = 0;
  int64_t rec_hb_gold = 0;
};

// Where an offer task's go button leads.
struct GuildOfferTarget {
  std::string view_def;  // a link to open
  int boss_id = 0;       // a boss to fly to, of `boss_type`
  int boss_type = 0;
  int npc_id = 0;  // an NPC to walk to
};

struct GuildOfferTaskEntry {
  int task_id = 0;
  int task_state = 0;
  int complete_num = 0;
  int is_reward = 0;
  std::string desc;
  int btn_days = 0;
  int64_t max_num = 0;
  int64_t get_score = 0;
  std::optional<Consume> quick_com;
  std::vector<Award> reward;
  std::optional<GuildOfferTarget> open_btn;
};

struct GuildMyRank {
  std::string rank;
  int64_t damage = 0;
};

// Two level rows of the guild: this level's, and the next one's (empty at the top).
using GuildHalo = std::pair<GuildLevelCfg, GuildLevelCfg>;

class GuildData : public BaseData, public Singleton<GuildData> {
 public:
  static constexpr Event<> GuildInfoChange{"guild_info_change"};
  static constexpr Event<> GuildListChange{"guild_list_change"};
  static constexpr Event<> UpdataGuildList{"updata_guild_list"};
  static constexpr Event<> JoinReqListChange{"join_req_list_change"};
  static constexpr Event<> MemberListChange{"member_list_change"};
  static constexpr Event<> SearchMemberListChange{"search_member_list_change"};
  static constexpr Event<> StorageListChange{"storage_list_change"};
  static constexpr Event<> EventListChange{"event_list_change"};
  static constexpr Event<> RedEnvelopeChange{"red_envelope_change"};
  static constexpr Event<> HaveGuildStateChange{"have_guild_statechange"};
  static constexpr Event<> GuildOffer{"guild_offer"};
  static constexpr Event<> GUILD_IMPEACH{"guild_impeach"};
  static constexpr Event<> GuildSkill{"guild_skill"};
  static constexpr Event<> BOSS{"guild_boss"};

  static constexpr int kCrestSlots = 5;
  static constexpr int kScoreTiers = 4;

  // Also tells the role menu, the scene, the made-up buffs and the dungeon bar what the guild answers.
  GuildData();
  ~GuildData();

  // --- Posts and relations

  static bool GetHaveGuild();
  // The first post whose bit the main role's social mask has; none without one.
  static std::optional<SOCIAL_MASK_DEF> GetSelfGuildPositionIf();
  // The same, as a post; an ordinary member without one.
  static SOCIAL_MASK_DEF GetSelfGuildPosition() {
    return GetSelfGuildPositionIf().value_or(SOCIAL_MASK_DEF::GUILD_COMMON);
  }
  static bool IsCanEditAffiche();
  // The name of a post; empty for a code that names none.
  static std::string GetGuildPosition(int post);
  // A post's name, or for the two highest posts the markup of their emblem; none for another code.
  static std::optional<std::string> GetGuildPosition2Rich(std::string_view post);
  static std::string GetGuildRelationshipText(int relationship);

  // --- The guild's record

  void SetGuildInfo(const SCGuildDetailedInfo& message);
  const GuildInfoRecord& GetGuildInfo() const { return guild_info_; }
  // The name of the main role's guild; empty without one.
  static std::string GetGuildName();
  // 0 without a guild.
  static int GetGuildLevel();
  static const GuildConfigTable& GetGuildCfg();
  static const GuildLevelCfg* GetGuildLevelCfgBylevel(int level);
  static int GetGuildMaxDepotBagCount(int level);
  int64_t GetGuildNextLevelNeedExp() const;
  std::optional<GuildHalo> GetGuildHalo() const;
  static int64_t GetGuildContMoney();
  // The guildLevelWelfare of that level's row; empty without a row.
  static std::vector<TypedAttr> GetGuildLevelWelfare(int level);

  // --- Members

  void SetGuildMemberList(const std::vector<GuildMemberRecord>& list);
  void ChangeGuildMemberList(const SCEditGuildMemberInfo& message);
  // Removes a member by id as a removal of ChangeGuildMemberList would; false for one that is not there.
  bool RemoveGuildMember(uint32_t role_id);
  void FlushGuildMemberInfo(const SCGuildMemberInfoChange& message);
  void FlushGuildMemberPosition(const SCGuildPositionChange& message);
  const std::vector<GuildMemberRecord>& GetGuildMemberList() const { return member_list_; }
  // The members but the main role; nothing without the guild's model.
  static std::vector<GuildMemberRecord> GetGuildMemberListWithoutMe();
  const GuildMemberRecord* FindMember(uint32_t role_id) const;
  // The order of the member list: online first, by post, then by the last login, then by combat power.
  static bool MemberBefore(const GuildMemberRecord& a, const GuildMemberRecord& b);

  // --- The guilds of the server

  void SetGuildList(const SCCurServerGuildList& message);
  void UpdateGuildList(const SCOnWarGuildList& message);
  std::vector<GuildListRecord>& GetGuildList() { return guild_list_; }
  // The relation of the guild of that name; a trailing "[...]" does not count.
  static GUILD_RELATIONSHIP GetGuildRelationship(std::string_view guild_name);
  static bool HasEnemyGuild();
  // Adds the seconds to every war time; true when some war still runs.
  bool FlushWarTime(int64_t seconds);
  // The name that a guild shows with a role, without its trailing tag.
  static std::string_view CutGuildTag(std::string_view guild_name);

  // --- Join requests, searches and the answers that wait

  void SetJoinReqList(const std::vector<GuildJoinReqRecord>& list);
  std::vector<GuildJoinReqRecord>& GetJoinReqList() { return join_req_list_; }
  void SetJoinHandleResult(int result);
  int GetJoinHandleResult() const { return joinhanleresult_; }
  void SetSearchMemberList(const std::vector<GuildQualifiedPlayer>& list);
  const std::vector<GuildQualifiedPlayer>& GetSearchMemberList() const { return search_member_list_; }

  // --- Storage

  void SetGuildStorageList(const std::vector<ItemDataWrapper>& list);
  const std::vector<ItemDataWrapper>& GetStorageList() const { return storage_list_; }
  const ItemDataWrapper* FindStorageItem(ItemSeries series) const;
  // The bag's unbound items with a contribution value, and their number plus one.
  std::pair<std::vector<ItemDataWrapper>, int> GetDonateEquipList();

  // --- Events

  void SetEventsList(const std::vector<GuildEventRecord>& list);
  const std::vector<GuildEventRecord>& GetEventsList() const { return events_list_; }

  // --- The red envelope

  void SetGuildHbRecInfo(const SCGuildRecInfo& message);
  void SetGuildHbResult(const SCSentRedEnvelopeResult& message);
  const GuildRedEnvelope& GetRedEnvelopeInfo() const { return red_envelope_info_; }
  const std::vector<GuildHbRecordRow>& GetGuildHbRecordList() const { return guild_hb_record_list_; }
  int64_t GetRedEnvelopeLeftTime() const;
  int GetGuildRedEnvelopeNum() const;
  // Whether shares are left and the envelope is still open.
  bool IsRedEnvelopeOpen() const;
  // Whether the role can grab a share now: the envelope is open and the role is not yet among its receivers (the
  // server gives a member one share).
  bool CanGrabRedEnvelope() const;

  // --- The guild boss

  void SetGuildBossInfo(const SCGuildBossInfo& message);
  int GetGuildBossNum() const { return boss_num_.value_or(0); }
  int GetGuildBossIndex() const { return cur_scone_.value_or(1); }
  // 1: the stage has been swept, or cannot be; 0: it may be swept.
  int GetGuildBossTag(int stage) const;
  std::vector<GuildBossEntry> GetGuildBossInfo() const { return boss_info_; }
  int GetGuildBossIsDeathNum() const;
  int64_t GetGuildBossHp(int boss_id) const;
  bool GetGuildBossSurvive(int boss_id) const;
  std::vector<GuildBossRankEntry> GetGuildRankById(int stage) const;
  GuildMyRank GetMyRank(int stage) const;
  // Used today and free a day.
  std::pair<int, int> GetGuildBossChallNum() const;
  static std::vector<Award> GetGuildBossChallengeAwards(int stage);
  static std::vector<std::vector<Award>> GetGuildBossHpAwards(int stage);
  static int GetGuildBossSceneId(int stage);
  static int GetGuildBossChallengeTime(int stage);
  static int GetGuildBossId(int stage);
  static int GetGuildBossFubenId();
  static bool IsGuildBossFuben(int scene_id, int fuben_id);
  int GetGuildBossRemindNum() const;

  // --- Offer tasks

  void SetGuildOfferResult(const SCGuildOfferResult& message);
  std::pair<int64_t, const ClaimFlags&> GetOfferScore() const { return {offer_score_, item_rew_}; }
  std::vector<GuildOfferTaskEntry> SetOfferTaskData() const;
  int GetOfferRemind() const;
  // The awards of a score tier, clamped to 1..4.
  static std::vector<Award> GetAwards(int tier = 1);
  static std::optional<GuildOfferTarget> OfferTargetOf(int task_id);

  // --- Crest slots

  void SetSkillList(const std::vector<uint16_t>& levels);
  void SetUpSkill2Slot(const SCUpCrestSlotResult& message);
  // Levels of slots 1 to 5 at 0 to 4; empty before the first message.
  std::vector<int> GetSkillList() const;
  static std::optional<Consume> GetGuildSkillConsume(int slot, int level = 1);
  // The slot's attributes at that level, an entry for each profession; empty without its table or level.
  static std::vector<TypedAttr> GetGuildSkillAttr(int slot = 1, int level = 1);
  int GetGuildSkillRemind() const;

  // --- Impeachment

  void SetGuildImpeachInfo(const SCGuildImpeachInfo& message);
  const std::vector<uint32_t>& GetGuildImpeachInfo() const { return guild_impeach_info_; }

  // --- Reset and the role's attributes

  // What leaving a guild empties; the guild list, the join-handling flag, the crest slots, the guild boss and the
  // impeachment record stay.
  void InitGuildData();
  void RoleDataChangeCallBack(const AttrChange& change);

 private:
  void SortMembers();
  void AnnounceMembers();
  void RebuildHbRows();
  static GuildInfoRecord DefaultInfo();

  GuildInfoRecord guild_info_;
  std::vector<GuildMemberRecord> member_list_;
  std::vector<GuildMemberRecord> member_list_without_me_;
  std::vector<GuildListRecord> guild_list_;
  std::vector<GuildJoinReqRecord> join_req_list_;
  int joinhanleresult_ = 1;
  std::vector<GuildQualifiedPlayer> search_member_list_;
  std::vector<ItemDataWrapper> storage_list_;
  std::vector<ItemDataWrapper> guild_bag_list_;
  std::vector<GuildEventRecord> events_list_;
  GuildRedEnvelope red_envelope_info_;
  std::vector<GuildHbReceiver> all_hb_rec_info_;
  std::vector<GuildHbRecordRow> guild_hb_record_list_;

  std::optional<int> boss_num_;
  std::vector<GuildBossEntry> boss_info_;
  std::vector<GuildBossRankList> boss_rank_list_;
  std::optional<int> chall_num_;
  std::optional<int> cur_scone_;
  ClaimFlags boss_tag_list_;

  int64_t offer_score_ = 0;
  ClaimFlags item_rew_;
  std::vector<GuildOfferTask> task_list_;

  std::optional<std::vector<int>> skill_list_;
  std::vector<uint32_t> guild_impeach_info_;
};

}  // namespace tavo
