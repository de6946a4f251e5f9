/*
 * Holds the client's copy of the guild's state and answers questions about it by combining that
 * state with configuration tables and the role's attributes. A message from the server is copied
 * into the fields first and an event is dispatched after, so a listener reads the new values
 * through the getters. The constructor resets the state, then registers the hooks through which
 * the role menu, the scene, the made-up buffs and the dungeon bar consult the guild. Many static
 * getters test Find() and return a neutral value while no instance exists. Stages, tiers and slots
 * count from 1 and are shifted by one when they index a table.
 */
#include "game/guild/guild_data.h"

#include <algorithm>

#include "base/format.h"
#include "base/log.h"
#include "base/saturate.h"
#include "config/boss_cfg.h"
#include "game/bag/bag_consumes.h"
#include "game/bag/bag_data.h"
#include "game/common/dungeon_bar.h"
#include "game/common/game_cond_mgr.h"
#include "game/common/game_vo_manager.h"
#include "game/common/made_up_buffs.h"
#include "game/common/res_path.h"
#include "game/common/tip_openers.h"
#include "game/dialogs/menu_actions.h"
#include "game/dialogs/ui_instance_mgr.h"
#include "game/guild/guild_ctrl.h"
#include "game/guild/guild_strings.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "game/scene/scene_hub.h"
#include "game/time/time_ctrl.h"
#include "gameui/tools/rich_text_util.h"
#include "manager/config_manager.h"
#include "protocolcommon/protocol/protocol_223_boss.h"

namespace tavo {
namespace {

// The made-up buff that the role shows while it is in a guild.
constexpr int kGuildBuff = 64;

// The crest slots' attribute tables, slot 1 first; the fifth has no file of its own in every release.
constexpr const CrestArmsTable* kCrestTables[] = {&warriorArms, &marsArms, &kingArms, &monarchArms, &guangArms};

// The second menu, opened from the GuildPosts entry with the same target, so a chosen post comes
// back to PerformMenu with the same role id. The entry that hands over leadership is put on top
// only when the own post is the leader's.
void OpenPostMenu(const MenuTarget& target) {
  using enum MenuIndex;
  std::vector<MenuItem> posts{PostAssistant, PostFirstHall, PostThirdHall, PostSecondHall, PostFourthHall, PostMember};
  if (GuildData::GetSelfGuildPosition() == SOCIAL_MASK_DEF::GUILD_LEADER) posts.insert(posts.begin(), YieldLeadership);
  UiInstanceMgr::Instance().OpenCustomMenu(posts, target);
}

// The guild's entries of the role menu.
bool PerformMenu(MenuIndex index, const MenuTarget& target) {
  using enum MenuIndex;
  using enum SOCIAL_MASK_DEF;
  // The id is taken out by value because the alert's callback below runs later, when the target
  // reference may no longer be valid.
  const uint32_t id = target.role_id;
  const auto post = [id](SOCIAL_MASK_DEF to) { GuildCtrl::GuildPositionChange(id, to); };
  switch (index) {
    case InviteToGuild: GuildCtrl::InviteJoinGuildReq(target.name); return true;
    case ExpelFromGuild:
      // Expelling waits for the alert's confirmation, while the other entries act at once. True is
      // returned as soon as the alert is open, since the entry counts as handled whatever the
      // answer.
      Tips::OpenAlert(Format(Language::Guild::ExpelMemberAlert, RichTextUtil::Plain(target.name)),
                      [id] { GuildCtrl::GuildExpelMember(id); });
      return true;
    case GuildPosts: OpenPostMenu(target); return true;
    case YieldLeadership: GuildCtrl::GuildLeaderYield(id); return true;
    case PostAssistant: post(GUILD_ASSIST_LEADER); return true;
    case PostFirstHall: post(GUILD_TANGZHU_FIR); return true;
    case PostSecondHall: post(GUILD_TANGZHU_SRC); return true;
    case PostThirdHall: post(GUILD_TANGZHU_THI); return true;
    case PostFourthHall: post(GUILD_TANGZHU_FOU); return true;
    case PostMember: post(GUILD_COMMON); return true;
    default: return false;
  }
}

// Gives 0 while there is no role data; SortMembers then leaves out only entries whose role id is
// 0.
uint32_t MainRoleId() {
  return RoleData::Find() ? static_cast<uint32_t>(RoleData::Instance().GetAttr(OBJ_ATTR::ENTITY_ID)) : 0;
}

// Finds a stage's row, counting from 1: stage 1 reads levellist[0], and with 5 rows stage 6 gives
// null, as does a missing table. The stage getters below rely on this check and turn null into
// their own defaults.
const GuildBossStageCfg* StageRow(int stage) {
  const auto table = FindConfig(GuildBossCfg);
  if (!table || stage < 1 || stage > std::ssize(table->levellist)) return nullptr;
  return &table->levellist[stage - 1];
}

}  // namespace

// The state is reset before the hooks are registered, so a hook that is called finds initialised
// fields.
GuildData::GuildData() {
  InitGuildData();
  Own(MenuActions::Performers().Add(60, PerformMenu));
  // Where guilds fight, the scene spares the allies of the role's guild.
  Own(SceneHub::GuildAllies().Add(0, [](const std::string& guild_name) {
    // Both conditions are needed: an allied guild is spared only while at least one guild in the
    // list is an enemy.
    return HasEnemyGuild() && GetGuildRelationship(guild_name) == GUILD_RELATIONSHIP::UNION;
  }));
  // No value means that the buff is not the guild's; an empty attribute list means that it is, but
  // that the guild level is still 0.
  Own(MadeUpBuffs::Gifts().Add(20, [](int buff_id) -> std::optional<AttrList> {
    if (buff_id != kGuildBuff) return std::nullopt;
    const int level = GetGuildLevel();
    return level > 0 ? GetGuildLevelWelfare(level) : AttrList();
  }));
  Own(DungeonBar::Stands().Add(50, [](int scene_id, int fuben_id, const DungeonBar::Room&) -> std::optional<Vec2> {
    if (!IsGuildBossFuben(scene_id, fuben_id)) return std::nullopt;
    return Vec2(300, 320);
  }));
}

GuildData::~GuildData() = default;

// --- Posts and relations

bool GuildData::GetHaveGuild() {
  return RoleData::Find() && RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_GUILD_ID) > 0;
}

// Tries the posts from 0 up to the leader's and returns the first whose mask is set, so the lowest
// number wins if several are set. No value means no role data or no post, which callers can tell
// apart from post 0.
std::optional<SOCIAL_MASK_DEF> GuildData::GetSelfGuildPositionIf() {
  if (!RoleData::Find()) return std::nullopt;
  for (int post = 0; post <= static_cast<int>(SOCIAL_MASK_DEF::GUILD_LEADER); ++post) {
    if (RoleData::Instance().IsSocialMask(static_cast<SOCIAL_MASK_DEF>(post)))
      return static_cast<SOCIAL_MASK_DEF>(post);
  }
  return std::nullopt;
}

bool GuildData::IsCanEditAffiche() {
  return RoleData::Find() && (RoleData::Instance().IsSocialMask(SOCIAL_MASK_DEF::GUILD_LEADER) ||
                              RoleData::Instance().IsSocialMask(SOCIAL_MASK_DEF::GUILD_ASSIST_LEADER));
}

// The range check covers negative codes too, so a post from the server can be passed in unchecked;
// an unknown one gives an empty text.
std::string GuildData::GetGuildPosition(int post) {
  return post >= 0 && post < static_cast<int>(std::size(Language::Guild::PositionName))
             ? Language::Guild::PositionName[post]
             : "";
}

// Turns a post written as text into rich text: "3" gives the name at index 3, "5" the image
// position_5, and "7" no value.
std::optional<std::string> GuildData::GetGuildPosition2Rich(std::string_view post) {
  int code = -1;
  try {
    size_t used = 0;
    code = std::stoi(std::string(post), &used);
    // std::stoi stops at the first character that is no digit, so "3a" would parse as 3; comparing
    // the consumed length rejects it. Empty text and numbers too large for an int throw and end in
    // the catch.
    if (used != post.size()) return std::nullopt;
  } catch (const std::exception&) {
    return std::nullopt;
  }
  if (code >= 0 && code <= 4) return GetGuildPosition(code);
  if (code == 5 || code == 6) {
    return Format("{image;%s;30,25;1}", ResPath::Folder{"guild"}("position_" + std::to_string(code)));
  }
  return std::nullopt;
}

std::string GuildData::GetGuildRelationshipText(int relationship) {
  return relationship >= 0 && relationship < std::ssize(Language::Guild::Relationship)
             ? Language::Guild::Relationship[relationship]
             : "--";
}

// --- The guild's record

GuildInfoRecord GuildData::DefaultInfo() {
  // The record used on reset and when a message carries no info, so views find a placeholder
  // notice and the common member's post.
  GuildInfoRecord info;
  info.private_affiche = Language::Guild::Nothing;
  info.self_position = static_cast<int>(SOCIAL_MASK_DEF::GUILD_COMMON);
  return info;
}

void GuildData::SetGuildInfo(const SCGuildDetailedInfo& message) {
  const int level = message.info ? message.info->cur_guild_level : 0;
  // The old level is still in guild_info_ here, so the comparison must come before the assignment.
  // Listeners have to take the new level from the event's argument, because GetGuildLevel()
  // returns the old one until the next statement.
  if (level != guild_info_.cur_guild_level) GlobalEventSystem().Fire(OtherEventType::GUILDLEVEL_CHANGE, level);
  guild_info_ = message.info ? *message.info : DefaultInfo();
  // Set after the copy, which replaces the whole record and would overwrite it.
  guild_info_.is_join_guild = message.is_join_guild;
  SetJoinHandleResult(guild_info_.guild_join_handle);
  DispatchEvent(GuildInfoChange);
}

// Prefers the name in the guild's record and falls back to the main role's own data while the
// record is missing or has no name.
std::string GuildData::GetGuildName() {
  if (Find() && !Instance().guild_info_.guild_name.empty()) return Instance().guild_info_.guild_name;
  return GameVoManager::Instance().GetMainRoleVo().guild_name;
}

int GuildData::GetGuildLevel() { return Find() ? Instance().guild_info_.cur_guild_level : 0; }

const GuildConfigTable& GuildData::GetGuildCfg() { return Config(GuildConfig); }

// Searches by the level written in the row, not by position, so the rows may stand in any order;
// rows without a level are skipped. Null means that the table has no such level.
const GuildLevelCfg* GuildData::GetGuildLevelCfgBylevel(int level) {
  for (const GuildLevelCfg& row : GetGuildCfg().guildLevel) {
    if (row.level && *row.level == level) return &row;
  }
  return nullptr;
}

int GuildData::GetGuildMaxDepotBagCount(int level) {
  const GuildLevelCfg* row = GetGuildLevelCfgBylevel(level);
  return row && row->maxDepotBagCount ? *row->maxDepotBagCount : 1;
}

// Reads the row of the current level, not of the next one; 0 means that the row or its value is
// missing.
int64_t GuildData::GetGuildNextLevelNeedExp() const {
  const GuildLevelCfg* row = GetGuildLevelCfgBylevel(guild_info_.cur_guild_level);
  return row ? row->needExp.value_or(0) : 0;
}

// Pairs the current level's row with the next one's. At the highest level the second row is
// missing and an empty one takes its place, so callers needn't test a pointer.
std::optional<GuildHalo> GuildData::GetGuildHalo() const {
  const int level = guild_info_.cur_guild_level;
  if (level <= 0) return std::nullopt;
  const GuildLevelCfg* now = GetGuildLevelCfgBylevel(level);
  const GuildLevelCfg* next = GetGuildLevelCfgBylevel(level + 1);
  return GuildHalo{now ? *now : GuildLevelCfg{}, next ? *next : GuildLevelCfg{}};
}

int64_t GuildData::GetGuildContMoney() { return GetGuildCfg().global.coinLimit; }

std::vector<TypedAttr> GuildData::GetGuildLevelWelfare(int level) {
  const GuildLevelCfg* row = GetGuildLevelCfgBylevel(level);
  return row ? row->guildLevelWelfare : std::vector<TypedAttr>{};
}

// --- Members

bool GuildData::MemberBefore(const GuildMemberRecord& a, const GuildMemberRecord& b) {
  // Each difference adds a weight big enough to outdo the smaller ones together. An offline member
  // reaches at most 101100, an online one starts at 110000. Of two online members, post 3 with
  // less capacity gets 111000 and beats post 1 with more capacity at 110100.
  int sa = 100000, sb = 100000;
  const bool on_a = a.is_online == 1, on_b = b.is_online == 1;
  if (on_a) sa += 10000;
  if (on_b) sb += 10000;
  if (on_a && on_b) {
    if (a.position > b.position) sa += 1000;
    if (b.position > a.position) sb += 1000;
  }
  // Among offline members the later login_time comes first; posts are not compared here.
  if (!on_a && !on_b) {
    if (a.login_time > b.login_time) sa += 1000;
    if (b.login_time > a.login_time) sb += 1000;
  }
  if (a.capacity > b.capacity) sa += 100;
  if (b.capacity > a.capacity) sb += 100;
  // Strictly greater, so equal members are before each other in neither direction, as the sort
  // requires.
  return sa > sb;
}

// Sorts the members and rebuilds the list without the own role from the result, so both share one
// order. The stable sort keeps equal members from swapping places between refreshes. It must run
// after a change to a sort key, as the second list holds copies.
void GuildData::SortMembers() {
  if (!member_list_.empty()) std::stable_sort(member_list_.begin(), member_list_.end(), MemberBefore);
  member_list_without_me_.clear();
  const uint32_t me = MainRoleId();
  for (const GuildMemberRecord& m : member_list_) {
    if (m.role_id != me) member_list_without_me_.push_back(m);
  }
}

// Sorting comes first because listeners of either event may read the lists at once.
void GuildData::AnnounceMembers() {
  SortMembers();
  GlobalEventSystem().Fire(OtherEventType::GUILDMEMBER_CHANGE);
  DispatchEvent(MemberListChange);
}

void GuildData::SetGuildMemberList(const std::vector<GuildMemberRecord>& list) {
  member_list_ = list;
  AnnounceMembers();
}

// Type 1 appends and type 2 removes; another type changes nothing, yet the lists are still sorted
// and announced.
void GuildData::ChangeGuildMemberList(const SCEditGuildMemberInfo& message) {
  if (message.opt_type == 1) {
    member_list_.push_back(message.data);
  } else if (message.opt_type == 2) {
    const auto last = std::find_if(member_list_.rbegin(), member_list_.rend(),
                                   [&](const GuildMemberRecord& m) { return m.role_id == message.data.role_id; });
    // A reverse iterator's base() points one element further on. With the match at index 2,
    // last.base() is index 3 and std::next(last).base() is index 2, the element to erase. Only the
    // last match goes.
    if (last != member_list_.rend()) member_list_.erase(std::next(last).base());
  }
  AnnounceMembers();
}

// Goes through the same path as a server message, so sorting and events are the same. Only role_id
// is filled in because removal reads nothing else. An unknown member returns false without any
// event.
bool GuildData::RemoveGuildMember(uint32_t role_id) {
  if (!FindMember(role_id)) return false;
  ChangeGuildMemberList(SCEditGuildMemberInfo{.opt_type = 2, .data = {.role_id = role_id}});
  return true;
}

void GuildData::FlushGuildMemberInfo(const SCGuildMemberInfoChange& message) {
  const auto found = std::ranges::find(member_list_, message.role_id, &GuildMemberRecord::role_id);
  if (found != member_list_.end()) {
    found->is_online = message.is_online;
    found->level = message.level;
    found->contribution = message.contribution;
    found->position = message.position;
    // Going offline stamps the current server time, which places the member by recency among the
    // offline ones when the list is sorted next.
    if (message.is_online == 0) found->login_time = SatCast<int64_t>(TimeCtrl::GetServerTime());
    // Online state and post are sort keys, and the list without the own role holds copies, so both
    // lists are brought up to date before the event.
    SortMembers();
    GlobalEventSystem().Fire(OtherEventType::GUILDMEMBER_CHANGE);
  }
  DispatchEvent(MemberListChange);
}

void GuildData::FlushGuildMemberPosition(const SCGuildPositionChange& message) {
  const auto found = std::ranges::find(member_list_, message.role_id, &GuildMemberRecord::role_id);
  if (found != member_list_.end()) {
    found->position = message.position;
    // This list holds copies, so the post has to be written here as well. The order of both lists
    // stays as it is until the next sort.
    for (GuildMemberRecord& m : member_list_without_me_) {
      if (m.role_id == message.role_id) m.position = message.position;
    }
  }
  DispatchEvent(MemberListChange);
}

std::vector<GuildMemberRecord> GuildData::GetGuildMemberListWithoutMe() {
  return Find() ? Instance().member_list_without_me_ : std::vector<GuildMemberRecord>{};
}

// The pointer leads into member_list_ and is valid only until that list is next changed or sorted.
const GuildMemberRecord* GuildData::FindMember(uint32_t role_id) const {
  const auto found = std::ranges::find(member_list_, role_id, &GuildMemberRecord::role_id);
  return found != member_list_.end() ? &*found : nullptr;
}

// --- The guilds of the server

void GuildData::SetGuildList(const SCCurServerGuildList& message) {
  guild_list_ = message.list;
  DispatchEvent(GuildListChange);
}

// Merges war states into the list already held, matching by exact name. A war entry whose guild is
// not listed is dropped, and a listed guild without an entry keeps its values.
void GuildData::UpdateGuildList(const SCOnWarGuildList& message) {
  for (const GuildWarEntry& war : message.on_war_list) {
    for (GuildListRecord& guild : guild_list_) {
      if (guild.guild_name != war.guild_name) continue;
      guild.relationship = war.relationship;
      guild.war_left_time = war.war_left_time;
    }
  }
  DispatchEvent(UpdataGuildList);
}

// Cuts one bracketed tag off the end of a name: in "Wolves[S3]" the last group spans 6 to 9 and
// the size is 10, so "Wolves" is left. "[A]Wolves" stays whole because its group is not at the
// end. The result views the caller's text and must not outlive it.
std::string_view GuildData::CutGuildTag(std::string_view name) {
  size_t from = 0;
  std::optional<std::pair<size_t, size_t>> last;  // the last group's "[" and "]"
  for (int groups = 0; groups < 100; ++groups) {
    const size_t open = name.find('[', from);
    if (open == std::string_view::npos) break;
    // The search starts behind the opening bracket and the next one behind the closing bracket, so
    // groups never overlap. An opening bracket without a closing one ends the scan, and so does
    // the hundredth group.
    const size_t close = name.find(']', open + 1);
    if (close == std::string_view::npos) break;
    last = {open, close};
    from = close + 1;
  }
  if (last && last->second + 1 == name.size()) return name.substr(0, last->first);
  return name;
}

// The tag is cut before the comparison, so a name as the scene shows it can be passed in. A guild
// that is not listed has no relationship.
GUILD_RELATIONSHIP GuildData::GetGuildRelationship(std::string_view guild_name) {
  if (!Find()) return GUILD_RELATIONSHIP::NONE;
  const std::string_view name = CutGuildTag(guild_name);
  for (const GuildListRecord& guild : Instance().guild_list_) {
    if (guild.guild_name == name) return static_cast<GUILD_RELATIONSHIP>(guild.relationship);
  }
  return GUILD_RELATIONSHIP::NONE;
}

bool GuildData::HasEnemyGuild() {
  if (!Find()) return false;
  return std::ranges::any_of(Instance().guild_list_, [](const GuildListRecord& g) {
    return g.relationship == static_cast<int>(GUILD_RELATIONSHIP::ENEMY);
  });
}

// Adds the seconds to every guild's time, so a countdown passes a negative number. With -5, times
// of 3 and 10 become -2 and 5, and the result is true because one is still above 0. The loop has
// no early exit, since each guild must be adjusted.
bool GuildData::FlushWarTime(int64_t seconds) {
  bool running = false;
  for (GuildListRecord& guild : guild_list_) {
    guild.war_left_time += seconds;
    running = running || guild.war_left_time > 0;
  }
  return running;
}

// --- Join requests and searches

void GuildData::SetJoinReqList(const std::vector<GuildJoinReqRecord>& list) {
  join_req_list_ = list;
  DispatchEvent(JoinReqListChange);
}

void GuildData::SetJoinHandleResult(int result) {
  // SetGuildInfo passes this value on with each detailed record; stopping on an equal one spares
  // the request list a needless refresh.
  if (result == joinhanleresult_) return;
  joinhanleresult_ = result;
  DispatchEvent(JoinReqListChange);
}

void GuildData::SetSearchMemberList(const std::vector<GuildQualifiedPlayer>& list) {
  search_member_list_ = list;
  DispatchEvent(SearchMemberListChange);
}

// --- Storage

void GuildData::SetGuildStorageList(const std::vector<ItemDataWrapper>& list) {
  storage_list_ = list;
  // Orders by type ascending, then by item id descending, then smaller stacks first, and unbound
  // before bound. The stable sort leaves full ties in the server's order.
  std::ranges::stable_sort(storage_list_, [](const ItemDataWrapper& a, const ItemDataWrapper& b) {
    if (a.type != b.type) return a.type < b.type;
    if (a.item_id != b.item_id) return a.item_id > b.item_id;
    if (a.num != b.num) return a.num < b.num;
    return a.is_bind < b.is_bind;
  });
  DispatchEvent(StorageListChange);
}

// The pointer leads into storage_list_ and becomes invalid when the next storage list is set.
const ItemDataWrapper* GuildData::FindStorageItem(ItemSeries series) const {
  const auto found = std::ranges::find(storage_list_, series, &ItemDataWrapper::series);
  return found != storage_list_.end() ? &*found : nullptr;
}

// Collects the bag's items that can be donated: not bound, and with a contribution value above 0
// in their configuration. The list is rebuilt on each call, so it follows the bag.
std::pair<std::vector<ItemDataWrapper>, int> GuildData::GetDonateEquipList() {
  guild_bag_list_.clear();
  if (BagData::Find()) {
    for (const auto& [series, item] : BagData::Instance().GetDataListSeries()) {
      if (item && item->is_bind != 1 && ItemData::GetItemConfig(item->item_id).contri > 0) {
        guild_bag_list_.push_back(*item);
      }
    }
  }
  // The number is one more than the items found: 3 items give 4, and an empty bag gives 1.
  return {guild_bag_list_, static_cast<int>(guild_bag_list_.size()) + 1};
}

// --- Events

void GuildData::SetEventsList(const std::vector<GuildEventRecord>& list) {
  events_list_ = list;
  // Newest first; events with the same time keep the order they came in.
  std::ranges::stable_sort(events_list_, std::greater<>(), &GuildEventRecord::time);
  DispatchEvent(EventListChange);
}

// --- The red envelope

void GuildData::RebuildHbRows() {
  // Rebuilds the record shown for the envelope: the sender's row with the total first, then one
  // row for each receiver. Both setters below must fill the envelope and its receivers before they
  // call this.
  guild_hb_record_list_.clear();
  guild_hb_record_list_.push_back(
      {.role_name = red_envelope_info_.sender_name, .sent_hb_gold = red_envelope_info_.hb_total_gold});
  for (const GuildHbReceiver& r : all_hb_rec_info_) {
    guild_hb_record_list_.push_back({.role_name = r.name, .rec_hb_gold = r.gold_num});
  }
  DispatchEvent(RedEnvelopeChange);
}

void GuildData::SetGuildHbRecInfo(const SCGuildRecInfo& message) {
  red_envelope_info_.sender_name = message.sent_name;
  red_envelope_info_.hb_total_num = message.hb_num;
  red_envelope_info_.receive_member_num = message.rec_hb_role_num;
  // The message has no remaining count, so it is derived: 10 envelopes with 4 receivers leave 6.
  // The total gold and the times are not in this message and keep their earlier values.
  red_envelope_info_.left_hb_num = message.hb_num - message.rec_hb_role_num;
  all_hb_rec_info_ = message.all_hb_rec_info;
  RebuildHbRows();
}

// Brings the remaining count, the time and the total gold directly; hb_total_num stays as
// SetGuildHbRecInfo left it.
void GuildData::SetGuildHbResult(const SCSentRedEnvelopeResult& message) {
  red_envelope_info_.sender_name = message.sender_name;
  red_envelope_info_.left_hb_num = message.left_num;
  red_envelope_info_.left_time = message.left_time;
  red_envelope_info_.get_data_client_time = message.get_data_client_time;
  red_envelope_info_.hb_total_gold = message.total_gold_num;
  all_hb_rec_info_ = message.rec_hb_list;
  RebuildHbRows();
}

// The server's remaining time is counted down from the moment the client received it. With 60 left
// at 100 and the clock at 112.4, 47.6 remain and 48 is returned. Rounding up keeps the result
// above 0 until the time has really run out, and the maximum stops it from going negative.
int64_t GuildData::GetRedEnvelopeLeftTime() const {
  const double left =
      static_cast<double>(red_envelope_info_.left_time) - (NOW_TIME - red_envelope_info_.get_data_client_time);
  return std::max<int64_t>(0, static_cast<int64_t>(std::ceil(left)));
}

bool GuildData::IsRedEnvelopeOpen() const { return red_envelope_info_.left_hb_num > 0 && GetRedEnvelopeLeftTime() > 0; }

// A role can take one only while the envelope is open and its own name is not among the receivers,
// which are compared by name.
bool GuildData::CanGrabRedEnvelope() const {
  if (!IsRedEnvelopeOpen()) return false;
  const std::string& own = RoleData::Instance().GetRoleName();
  return std::ranges::none_of(all_hb_rec_info_, [&own](const GuildHbReceiver& r) { return r.name == own; });
}

int GuildData::GetGuildRedEnvelopeNum() const { return CanGrabRedEnvelope() ? 1 : 0; }

// --- The guild boss

void GuildData::SetGuildBossInfo(const SCGuildBossInfo& message) {
  boss_num_ = message.boss_num;
  boss_info_ = message.boss_list;
  boss_rank_list_ = message.boss_map_list;
  chall_num_ = message.chall_num;
  cur_scone_ = message.cur_scone;
  boss_tag_list_.Set(message.tag);
  DispatchEvent(BOSS);
}

// Answers 1 before the first boss message and for stages outside 1 to 32. GetGuildBossRemindNum
// counts only zeros, so unknown stages raise no reminder.
int GuildData::GetGuildBossTag(int stage) const {
  if (!boss_tag_list_.Known() || stage < 1 || stage > 32) return 1;
  return boss_tag_list_.Has(stage) ? 1 : 0;
}

int GuildData::GetGuildBossIsDeathNum() const {
  return static_cast<int>(std::ranges::count(boss_info_, 1, &GuildBossEntry::boss_survive));
}

int64_t GuildData::GetGuildBossHp(int boss_id) const {
  const auto found = std::ranges::find(boss_info_, boss_id, &GuildBossEntry::boss_id);
  return found != boss_info_.end() ? found->boss_hp : 0;
}

bool GuildData::GetGuildBossSurvive(int boss_id) const {
  const auto found = std::ranges::find(boss_info_, boss_id, &GuildBossEntry::boss_id);
  return found != boss_info_.end() && found->boss_survive == 1;
}

std::vector<GuildBossRankEntry> GuildData::GetGuildRankById(int stage) const {
  for (const GuildBossRankList& ranks : boss_rank_list_) {
    if (ranks.boss_index == stage) return ranks.list;
  }
  return {};
}

// Starts from the "not ranked" text, which remains when the own role is not in the stage's list. A
// ranking below 1 is shown as 1, and negative damage as 0.
GuildMyRank GuildData::GetMyRank(int stage) const {
  GuildMyRank mine{.rank = Language::Guild::NotRanked};
  const uint32_t me = MainRoleId();
  for (const GuildBossRankEntry& entry : GetGuildRankById(stage)) {
    if (entry.user_id != me) continue;
    mine.rank = std::to_string(std::max(entry.ranking, 1));
    mine.damage = std::max<int64_t>(entry.damage, 0);
  }
  return mine;
}

// The first number is the challenges used, 0 until the server has told it; the second is the free
// ones from the table.
std::pair<int, int> GuildData::GetGuildBossChallNum() const {
  const auto table = FindConfig(GuildBossCfg);
  return {chall_num_.value_or(0), table ? table->freeTms : 0};
}

std::vector<Award> GuildData::GetGuildBossChallengeAwards(int stage) {
  const GuildBossStageCfg* row = StageRow(stage);
  return row ? row->challengeAwards : std::vector<Award>{};
}

std::vector<std::vector<Award>> GuildData::GetGuildBossHpAwards(int stage) {
  const GuildBossStageCfg* row = StageRow(stage);
  return row ? row->bossHpAwards : std::vector<std::vector<Award>>{};
}

// Scene 92 is the fallback when the stage has no row or its row names no scene.
int GuildData::GetGuildBossSceneId(int stage) {
  const GuildBossStageCfg* row = StageRow(stage);
  return row && row->sceneid ? *row->sceneid : 92;
}

int GuildData::GetGuildBossChallengeTime(int stage) {
  const GuildBossStageCfg* row = StageRow(stage);
  return row && row->challengeTime ? *row->challengeTime : 30;
}

int GuildData::GetGuildBossId(int stage) {
  const GuildBossStageCfg* row = StageRow(stage);
  return row && row->bossid ? *row->bossid : 0;
}

int GuildData::GetGuildBossFubenId() {
  const auto table = FindConfig(GuildBossCfg);
  return table ? table->fbid : 0;
}

// Both parts must fit: the dungeon id has to be the table's, and the scene has to belong to one of
// its stages.
bool GuildData::IsGuildBossFuben(int scene_id, int fuben_id) {
  const auto table = FindConfig(GuildBossCfg);
  if (!table || fuben_id != table->fbid) return false;
  return std::ranges::any_of(table->levellist,
                             [scene_id](const GuildBossStageCfg& row) { return row.sceneid == scene_id; });
}

// Free challenges add 1 however many are left, and each stage below the current one adds 1 if its
// tag is 0. At stage 4 with 1 of 2 challenges used and tags 1, 0, 0, the result is 3.
int GuildData::GetGuildBossRemindNum() const {
  if (!GameCondMgr::Instance().GetValue("CondId62")) return 0;
  const auto [used, free] = GetGuildBossChallNum();
  int count = used < free ? 1 : 0;
  for (int stage = 1; stage < GetGuildBossIndex(); ++stage) {
    if (GetGuildBossTag(stage) == 0) ++count;
  }
  return count;
}

// --- Offer tasks

void GuildData::SetGuildOfferResult(const SCGuildOfferResult& message) {
  offer_score_ = message.score;
  item_rew_.Set(message.rew_sign);
  task_list_ = message.task_list;
  DispatchEvent(GuildOffer);
}

// Task 8 is known but leads nowhere, so it gives an empty target; no value is kept for unknown
// ids.
std::optional<GuildOfferTarget> GuildData::OfferTargetOf(int task_id) {
  switch (task_id) {
    case 1: return GuildOfferTarget{.view_def = "Guild#GuildView#GuildBuild"};
    case 2: return GuildOfferTarget{.view_def = "NewlyBossView"};
    case 3: return GuildOfferTarget{.view_def = "Shop#Bind_yuan"};
    case 4: return GuildOfferTarget{.view_def = "Explore"};
    case 5: return GuildOfferTarget{.view_def = "Shop#Prop"};
    case 6: return GuildOfferTarget{.view_def = "ZsVip#Recharge"};
    case 7: return GuildOfferTarget{.boss_id = 1786, .boss_type = 15};
    case 8: return GuildOfferTarget{};
    case 9: return GuildOfferTarget{.view_def = "DiamondPet"};
    case 10: return GuildOfferTarget{.npc_id = 20};
    default: return std::nullopt;
  }
}

// Joins the server's tasks with their configuration and returns the entries; it stores nothing. A
// task without a row is logged and still listed, with only the server's fields and its target.
std::vector<GuildOfferTaskEntry> GuildData::SetOfferTaskData() const {
  std::vector<GuildOfferTaskEntry> entries;
  const auto table = FindConfig(GuildRewardCfg);
  for (const GuildOfferTask& task : task_list_) {
    GuildOfferTaskEntry entry{.task_id = task.task_id,
                              .task_state = task.task_state,
                              .complete_num = task.complete_num,
                              .is_reward = task.is_reward,
                              .open_btn = OfferTargetOf(task.task_id)};
    // Without a table the iterator is only value-initialised and must not be compared, so the next
    // condition tests the table first.
    const auto row = table ? table->tasks.find(task.task_id) : decltype(table->tasks.end()){};
    if (table && row != table->tasks.end()) {
      const GuildOfferTaskCfg& cfg = row->second;
      entry.btn_days = cfg.onkeyFinish.opendays;
      // The first condition is the number to reach, which the description then shows; 0 if the row
      // has none.
      entry.max_num = cfg.condition.empty() ? 0 : cfg.condition.front();
      // The table's text names the target where it says "%s".
      entry.desc = Format(cfg.desc, entry.max_num);
      entry.get_score = cfg.integral;
      if (!cfg.onkeyFinish.consumes.empty()) entry.quick_com = cfg.onkeyFinish.consumes.front();
      entry.reward = cfg.awards;
    } else {
      Log("[GuildData] no offer task {} in GuildRewardCfg", task.task_id);
    }
    entries.push_back(std::move(entry));
  }
  return entries;
}

// Gives 1 or 0, not a count. A tier counts when the score reaches it and its reward bit is not
// set: with a score of 50, an untaken tier at 40 is enough.
int GuildData::GetOfferRemind() const {
  if (!GameCondMgr::Instance().GetValue("CondId54")) return 0;
  // Until the server has sent the reward bits, the tiers are left out, since an unclaimed one
  // could not be told from a claimed one.
  if (item_rew_.Known()) {
    const auto table = FindConfig(GuildRewardCfg);
    for (int tier = 1; table && tier <= std::ssize(table->integralawards); ++tier) {
      if (table->integralawards[tier - 1].integral <= offer_score_ && !item_rew_.Has(tier)) return 1;
    }
  }
  // Otherwise one task in state 2 whose reward flag is still 0 raises the reminder.
  return std::ranges::any_of(task_list_, [](const GuildOfferTask& t) { return t.task_state == 2 && t.is_reward == 0; })
             ? 1
             : 0;
}

std::vector<Award> GuildData::GetAwards(int tier) {
  const auto table = FindConfig(GuildRewardCfg);
  // Tiers outside the range are pulled to its ends, so 0 reads tier 1; the check below covers a
  // table with fewer tiers than kScoreTiers.
  tier = std::clamp(tier, 1, kScoreTiers);
  if (!table || tier > std::ssize(table->integralawards)) return {};
  return table->integralawards[tier - 1].awards;
}

// --- Crest slots

void GuildData::SetSkillList(const std::vector<uint16_t>& levels) {
  // Levels beyond kCrestSlots are dropped. Even an empty message gives skill_list_ a value, which
  // marks the slots as received and lets SetUpSkill2Slot change them.
  std::vector<int> slots;
  for (size_t i = 0; i < levels.size() && i < kCrestSlots; ++i) slots.push_back(levels[i]);
  skill_list_ = std::move(slots);
  DispatchEvent(GuildSkill);
}

void GuildData::SetUpSkill2Slot(const SCUpCrestSlotResult& message) {
  if (skill_list_ && message.crest_slot >= 1 && message.crest_slot <= kCrestSlots) {
    // Slots not yet in the list are filled with level 0: with 2 entries, a result for slot 4 makes
    // it 4 long and leaves slot 3 at 0.
    if (std::ssize(*skill_list_) < message.crest_slot) skill_list_->resize(message.crest_slot, 0);
    (*skill_list_)[message.crest_slot - 1] = message.slot_level;
  }
  DispatchEvent(GuildSkill);
}

std::vector<int> GuildData::GetSkillList() const { return skill_list_.value_or(std::vector<int>{}); }

// The level is the one to be reached, not the current one. Only the first cost of the row is
// returned; no value means that there is no such step or that it lists no cost.
std::optional<Consume> GuildData::GetGuildSkillConsume(int slot, int level) {
  const auto table = FindConfig(bossArmsUpgradeCfg);
  if (!table) return std::nullopt;
  const auto by_slot = table->find(slot);
  if (by_slot == table->end()) return std::nullopt;
  const auto row = by_slot->second.find(level);
  if (row == by_slot->second.end() || row->second.consumes.empty()) return std::nullopt;
  return row->second.consumes.front();
}

// The slot picks the table and the level picks the entry in its first row, so slot 2 at level 3
// reads attr[2] of marsArms. Level 0 has no attributes and gives an empty list.
std::vector<TypedAttr> GuildData::GetGuildSkillAttr(int slot, int level) {
  if (slot < 1 || slot > kCrestSlots || level < 1) return {};
  const auto table = FindConfig(*kCrestTables[slot - 1]);
  if (!table || table->empty() || level > std::ssize(table->front().attr)) return {};
  return table->front().attr[level - 1];
}

int GuildData::GetGuildSkillRemind() const {
  if (!GameCondMgr::Instance().GetValue("CondId74")) return 0;
  const std::vector<int> levels = GetSkillList();
  for (int slot = 1; slot <= std::ssize(levels); ++slot) {
    // Asks for the cost of the next level: a slot at level 3 looks up level 4. When that row is
    // missing, as after the last level, the slot is skipped.
    const std::optional<Consume> next = GetGuildSkillConsume(slot, levels[slot - 1] + 1);
    if (next && BagConsumes::CheckConsumesCount(std::span(&*next, 1))) return 1;
  }
  return 0;
}

// --- Impeachment

void GuildData::SetGuildImpeachInfo(const SCGuildImpeachInfo& message) {
  guild_impeach_info_ = message.info;
  DispatchEvent(GUILD_IMPEACH);
}

// --- Reset and the role's attributes

void GuildData::InitGuildData() {
  // Assigned directly instead of through SetGuildInfo, so no level or info event is fired by the
  // reset.
  guild_info_ = DefaultInfo();
  events_list_.clear();
  red_envelope_info_ = {};
  all_hb_rec_info_.clear();
  guild_hb_record_list_.clear();
  join_req_list_.clear();
  member_list_.clear();
  member_list_without_me_.clear();
  search_member_list_.clear();
  storage_list_.clear();
  guild_bag_list_.clear();
  offer_score_ = 0;
  item_rew_.Reset();
  task_list_.clear();
  // The members are already cleared above; this call is there for its events, which tell listeners
  // that the list is now empty.
  SetGuildMemberList({});
}

// Contribution refreshes the storage views, and the guild id, the attribute GetHaveGuild() reads,
// announces joining or leaving.
void GuildData::RoleDataChangeCallBack(const AttrChange& change) {
  if (change.key == OBJ_ATTR::ACTOR_GUILD_CON) DispatchEvent(StorageListChange);
  if (change.key == OBJ_ATTR::ACTOR_GUILD_ID) DispatchEvent(HaveGuildStateChange);
}

}  // namespace tavo
