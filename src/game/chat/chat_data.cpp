/*
 * Holds the chat's state in memory: lines per channel, recent contacts, private conversations,
 * waiting speaker lines and the operator's limits. A channel line enters through AddChannelMsg,
 * which numbers and times it, shares one stored object between its own channel and ALL, and notes
 * its sender or addressee as a recent contact. Private lines go through AddPrivateMsg into a
 * partner that a map and an ordered list both point to; the two kinds of line draw their ids from
 * one counter. The limits are requested on construction and filled in by a callback, so they are
 * empty until a good reply arrives.
 */
#include "game/chat/chat_data.h"

#include <algorithm>

#include "base/clock.h"
#include "base/format.h"
#include "base/log.h"
#include "base/text.h"
#include "game/chat/chat_strings.h"
#include "game/common/cross_tip_strings.h"
#include "game/common/color.h"
#include "game/role/role_data.h"
#include "game/society/society_data.h"
#include "game/time/time_ctrl.h"
#include "host/http_client.h"
#include "platform/agent_adapter.h"
#include "platform/platform.h"

namespace tavo {
namespace {

// The constructor makes a record for each channel named here. One left out gets no record, so its
// lines reach ALL alone and its cooldown never reads as over.
constexpr CHANNEL_TYPE kAllChannels[] = {
    CHANNEL_TYPE::PRIVATE, CHANNEL_TYPE::NEAR,    CHANNEL_TYPE::SPEAKER, CHANNEL_TYPE::GUILD,
    CHANNEL_TYPE::TEAM,    CHANNEL_TYPE::BIGTEAM, CHANNEL_TYPE::SCENE,   CHANNEL_TYPE::TIPMSG,
    CHANNEL_TYPE::CAMP,    CHANNEL_TYPE::SYSTEM,  CHANNEL_TYPE::WORLD,   CHANNEL_TYPE::HELP,
    CHANNEL_TYPE::SELL,    CHANNEL_TYPE::FRIEND,  CHANNEL_TYPE::CROSS,   CHANNEL_TYPE::ALL,
};

// The chat window's tabs.
enum ChatViewIndex { All = 1, Near = 2, World = 3, Guild = 4, Team = 5, Private = 6 };

}  // namespace

// Channels without a case, such as CAMP, HELP or SPEAKER, share the default yellow.
Color3B CHANNEL_COLOR(CHANNEL_TYPE channel) {
  switch (channel) {
    case CHANNEL_TYPE::PRIVATE: return {223, 125, 224};
    case CHANNEL_TYPE::NEAR: return {255, 255, 255};
    case CHANNEL_TYPE::GUILD: return {83, 204, 88};
    case CHANNEL_TYPE::TEAM: return {1, 101, 221};
    case CHANNEL_TYPE::TIPMSG:
    case CHANNEL_TYPE::SYSTEM: return {236, 224, 87};
    case CHANNEL_TYPE::WORLD: return {214, 162, 3};
    default: return COLOR3B::YELLOW;
  }
}

ChatData::ChatData() {
  for (CHANNEL_TYPE channel : kAllChannels) channels_[channel] = CreateChannel();
  SetChatLimitData();
}

// --- The channels.

bool ChatData::IsChannel(CHANNEL_TYPE channel) {
  return std::ranges::find(kAllChannels, channel) != std::end(kAllChannels);
}

// Looks up with find, as the subscript operator would add a record for an unknown channel. Callers
// must be ready for null.
const ChatChannel* ChatData::GetChannel(CHANNEL_TYPE channel) const {
  const auto found = channels_.find(channel);
  return found == channels_.end() ? nullptr : &found->second;
}

ChatChannel* ChatData::GetChannel(CHANNEL_TYPE channel) {
  const auto found = channels_.find(channel);
  return found == channels_.end() ? nullptr : &found->second;
}

// Appends first and trims after, so a full list loses its oldest line and keeps its size. The
// unread count stops at the same cap.
void ChatData::AppendToChannel(ChatChannel& channel, ChatMsgPtr msg) {
  channel.msg_list.push_back(std::move(msg));
  channel.unread_num = std::min(channel.unread_num + 1, MAX_CHANNEL_MSG_NUM);
  if (std::ssize(channel.msg_list) > MAX_CHANNEL_MSG_NUM) channel.msg_list.pop_front();
}

// The id and time are set before the line becomes const, since the channels and the caller then
// share the one object.
ChatMsgPtr ChatData::AddChannelMsg(ChatMsgInfo msg) {
  msg.msg_id = ++msg_counter_;
  if (msg.recv_time == 0) msg.recv_time = Truncate(TimeCtrl::GetServerTime());
  auto stored = std::make_shared<const ChatMsgInfo>(std::move(msg));
  // A line addressed to ALL is skipped here because the next statement appends it there; otherwise
  // it would be stored twice. A line of an unknown channel still reaches ALL.
  if (ChatChannel* channel = GetChannel(stored->channel_type); channel && stored->channel_type != CHANNEL_TYPE::ALL)
    AppendToChannel(*channel, stored);
  // Speaker lines stay out of the combined list and are found in their own channel only.
  if (stored->channel_type != CHANNEL_TYPE::SPEAKER) AppendToChannel(channels_[CHANNEL_TYPE::ALL], stored);

  const RoleData* role = RoleData::Find();
  const bool own = role && stored->name == role->GetRoleName();
  // Lines without a name leave no contact, nor do the player's own lines unless they have an
  // addressee. When Ann is the player, her line to Bea records Bea, her world line records nobody,
  // and Bea's world line records Bea.
  if (!stored->name.empty() && (!own || stored->to_name)) {
    const std::string contact = stored->to_name.value_or(stored->name);
    AddNearChatRole(contact, stored->role_id, stored->channel_type);
    if (stored->channel_type != CHANNEL_TYPE::ALL) AddNearChatRole(contact, stored->role_id, CHANNEL_TYPE::ALL);
  }
  return stored;
}

// ALL empties every channel. Clearing a single channel leaves its lines in the ALL list, which
// holds its own pointers to them.
void ChatData::RemoveChannelMsg(CHANNEL_TYPE channel) {
  for (auto& [id, record] : channels_) {
    if (channel != CHANNEL_TYPE::ALL && id != channel) continue;
    record.msg_list.clear();
    record.unread_num = 0;
  }
}

bool ChatData::IsPingBiChannel(CHANNEL_TYPE channel) const {
  const ChatChannel* record = GetChannel(channel);
  return record && record->is_pingbi;
}

void ChatData::SetPingBiChannel(CHANNEL_TYPE channel, bool masked) {
  if (ChatChannel* record = GetChannel(channel)) record->is_pingbi = masked;
}

// --- Cooldowns.

double ChatData::GetChannelCdEndTime(CHANNEL_TYPE channel) const {
  const ChatChannel* record = GetChannel(channel);
  return record ? record->cd_end_time : 0;
}

std::optional<double> ChatData::SetChannelCdEndTime(CHANNEL_TYPE channel) {
  ChatChannel* record = GetChannel(channel);
  if (!record) return {};
  return record->cd_end_time = Status::NowTime + CHAT_CHANNEL_CD;
}

// A remainder of exactly zero counts as over. An unknown channel reads as still cooling down,
// though GetChannelCdEndTime gives 0 for it.
bool ChatData::GetChannelCdIsEnd(CHANNEL_TYPE channel) const {
  const ChatChannel* record = GetChannel(channel);
  return record && record->cd_end_time - Status::NowTime <= 0;
}

// --- Recent contacts.

std::optional<std::string> ChatData::AddNearChatRole(const std::string& name, uint32_t role_id, CHANNEL_TYPE channel,
                                                     bool keep_name) {
  std::vector<NearChatRole>& list = near_roles_[channel];
  for (NearChatRole& entry : list) {
    // Id 0 means the id is not known, so such entries are matched by name alone. With {Ann, 7} in
    // the list, a call with Bea and 7 renames the entry to Bea, or with keep_name leaves it and
    // returns Ann.
    if (entry.role_id != 0 && entry.role_id == role_id) {
      if (keep_name) return entry.name;
      entry.name = name;
      return {};
    }
    if (entry.name == name) return {};
  }
  // New contacts go to the front and known ones are not moved, so the entry dropped at the cap is
  // the one added longest ago, not the one least recently heard from.
  list.insert(list.begin(), NearChatRole{name, role_id});
  if (std::ssize(list) > MAX_NEAR_CHAT_ROLE_NUM) list.pop_back();
  return {};
}

// The reference for a channel without contacts points to a static empty list, so it stays valid
// after the call.
const std::vector<NearChatRole>& ChatData::GetChatRoleList(CHANNEL_TYPE channel) const {
  static const std::vector<NearChatRole> kNone;
  const auto found = near_roles_.find(channel);
  return found == near_roles_.end() ? kNone : found->second;
}

// --- Private partners.

void ChatData::AddPrivateObj(uint32_t role_id, PrivateObj partner) {
  // A known partner is left as it is, which keeps the conversation and unread count already
  // gathered.
  if (private_map_.contains(role_id)) return;
  auto kept = std::make_shared<PrivateObj>(std::move(partner));
  private_map_[role_id] = kept;
  private_list_.push_back(std::move(kept));
}

// The id is copied first because the argument may be the very object held by the map and the list,
// and erasing those could free it.
void ChatData::RemovePrivateObj(const PrivateObj& partner) {
  const uint32_t role_id = partner.role_id;
  private_map_.erase(role_id);
  std::erase_if(private_list_, [role_id](const PrivateObjPtr& kept) { return kept->role_id == role_id; });
}

// Positions count from 1, so position 3 is element 2; others are ignored. The local pointer keeps
// the partner alive after the list lets go, and the map entry is erased only if it holds this same
// object.
void ChatData::RemovePrivateObjByIndex(int position) {
  if (position < 1 || position > GetPrivateObjCount()) return;
  const PrivateObjPtr partner = private_list_[position - 1];
  private_list_.erase(private_list_.begin() + (position - 1));
  if (const auto found = private_map_.find(partner->role_id); found != private_map_.end() && found->second == partner)
    private_map_.erase(found);
}

PrivateObjPtr ChatData::GetPrivateObjByIndex(int position) const {
  return position >= 1 && position <= GetPrivateObjCount() ? private_list_[position - 1] : nullptr;
}

PrivateObjPtr ChatData::GetPrivateObjByRoleId(uint32_t role_id) const {
  const auto found = private_map_.find(role_id);
  return found == private_map_.end() ? nullptr : found->second;
}

// Gives the position counted from 1, as the ByIndex methods take it. The 0 for no match is a
// position they reject.
int ChatData::GetPrivateIndex(uint32_t role_id) const {
  for (int i = 0; i < GetPrivateObjCount(); ++i) {
    if (private_list_[i]->role_id == role_id) return i + 1;
  }
  return 0;
}

// The first line from a stranger creates the partner from the sender's details. The map is keyed
// by role_id while the new partner carries from_uid, by which GetPrivateIndex and RemovePrivateObj
// search, so the two must agree for a new partner.
void ChatData::AddPrivateMsg(uint32_t role_id, PrivateMsgInfo msg) {
  if (!private_map_.contains(role_id)) {
    AddPrivateObj(role_id, PrivateObj{.role_id = msg.from_uid,
                                      .username = msg.name,
                                      .sex = msg.sex,
                                      .camp = msg.camp,
                                      .role_profession = msg.prof,
                                      .level = msg.level,
                                      .vip_level = msg.vip_level,
                                      .authority_type = msg.authority_type});
  }
  PrivateObj& partner = *private_map_[role_id];
  msg.msg_id = ++msg_counter_;
  if (msg.recv_time == 0) msg.recv_time = Truncate(TimeCtrl::GetServerTime());
  partner.msg_list.push_back(std::make_shared<PrivateMsgInfo>(std::move(msg)));
  ++partner.unread_num;
  if (std::ssize(partner.msg_list) > MAX_PRESERVE_MSG_NUM) partner.msg_list.pop_front();
}

// Drops the sender's lines from the separate unread list; the partner's own unread_num is not
// changed.
void ChatData::RemPrivateUnreadMsg(uint32_t from_uid) {
  std::erase_if(private_unread_, [from_uid](const PrivateMsgPtr& msg) { return msg->from_uid == from_uid; });
}

// --- The speaker.

void ChatData::AddTransmitInfo(const TransmitInfo& info) {
  // Works as a queue with PopTransmit: beyond the cap, the line that has waited longest is lost
  // unread.
  transmit_.push_back(info);
  if (std::ssize(transmit_) > MAX_TRANSMIT_MSG_NUM) transmit_.pop_front();
}

std::optional<TransmitInfo> ChatData::PopTransmit() {
  if (transmit_.empty()) return {};
  TransmitInfo oldest = std::move(transmit_.front());
  transmit_.pop_front();
  return oldest;
}

// --- The operator's limits.

void ChatData::SetChatLimitData() {
  // Old limits are dropped before the request, so none apply while it runs or after it fails.
  chat_limit_ = Value();
  const std::string spid = AgentAdapter::Find() ? AgentAdapter::Instance().GetSpid() : "";
  const std::string url = Format("http://%s/api/chat_limit.php?plat_id=%s", DOMAIN_NAME, HttpClient::UrlEncode(spid));
  // The callback writes through this, so it must not run once the object is gone. Limits are taken
  // only when ret is 0 and data is an object.
  limit_request_ = HttpClient::Instance().Request(url, [this](const HttpResult& result) {
    const Value reply = Value::ParseJson(result.body).value_or(Value());
    if (reply.IsObject() && reply["ret"] == 0 && reply["data"].IsObject()) {
      chat_limit_ = reply["data"];
    } else {
      Log("[ChatData] the chat limits were not given: {}", result.body.substr(0, 200));
    }
  });
}

Value ChatData::GetChatLimitData(std::string_view key) const { return chat_limit_[key]; }

// Only the string "1" switches a limit on; a number 1 in the reply does not.
bool ChatData::IsChatLimitOn(std::string_view key) const {
  const Value flag = chat_limit_[key];
  return flag.IsString() && flag.AsString() == "1";
}

// Chat is refused only when both hold: the player is on a cross server and the spid is listed. The
// tip may be null and is written only on refusal.
bool ChatData::IsCanChat(std::string* tip) {
  const std::string spid = AgentAdapter::Find() ? AgentAdapter::Instance().GetSpid() : "";
  if (IS_ON_CROSSSERVER &&
      std::ranges::find(CROSS_SERVER_CHAT_LIMIT_SPID, spid) != std::end(CROSS_SERVER_CHAT_LIMIT_SPID)) {
    if (tip) *tip = Language::Common::OnCrossServerTip;
    return false;
  }
  return true;
}

int ChatData::UploadChannelType(CHANNEL_TYPE channel) {
  switch (channel) {
    case CHANNEL_TYPE::PRIVATE: return 5;
    case CHANNEL_TYPE::NEAR: return 6;
    case CHANNEL_TYPE::SPEAKER: return 7;
    case CHANNEL_TYPE::GUILD: return 3;
    case CHANNEL_TYPE::TEAM:
    case CHANNEL_TYPE::BIGTEAM: return 4;
    case CHANNEL_TYPE::CAMP: return 2;
    default: return 1;
  }
}

// Channels without a tab of their own open on All, including BIGTEAM, which UploadChannelType does
// count with TEAM.
int ChatData::GetChannelIndex(CHANNEL_TYPE channel) {
  switch (channel) {
    case CHANNEL_TYPE::PRIVATE: return Private;
    case CHANNEL_TYPE::NEAR: return Near;
    case CHANNEL_TYPE::WORLD: return World;
    case CHANNEL_TYPE::GUILD: return Guild;
    case CHANNEL_TYPE::TEAM: return Team;
    default: return All;
  }
}

// Builds a fresh copy from the society data on each call, so changes to the result do not reach
// the source. Without society data it is empty, and InBlacklist then finds nobody.
std::vector<BlacklistEntry> ChatData::GetBlacklist() {
  std::vector<BlacklistEntry> entries;
  const SocietyData* society = SocietyData::Find();
  if (!society) return entries;
  for (const RelationRecord& role : society->GetRelationshipList(SOCIETY_RELATION_TYPE::BLACKLIST)) {
    // Circle 2 with level 78 gives 2078, which can be split again only while levels stay below
    // 1000.
    entries.push_back({.user_id = role.role_id,
                       .gamename = role.name,
                       .role_profession = role.prof,
                       .prof = role.prof,
                       .sex = role.sex,
                       // With the circle, as the level string reads a single number: a row tells 78级2转.
                       .level = role.circle * 1000 + role.level,
                       .guild_name = role.guild_name,
                       .online = role.is_online == SOCIETY_ONLINE});
  }
  return entries;
}

bool ChatData::InBlacklist(std::string_view name) {
  return std::ranges::any_of(GetBlacklist(), [name](const BlacklistEntry& entry) { return entry.gamename == name; });
}

}  // namespace tavo
