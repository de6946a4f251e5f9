/*
 * Receives the guild's server messages, keeps their contents in data_ and sends the role's guild
 * requests. A message that also concerns a HUD icon or a reminder is stored first, because the
 * counts are then read back from the stored state, for reminders through GetRemindNum. Entering
 * the game or joining a guild asks for the guild's whole state, and leaving one resets it. The
 * boss's trial has its own chain: once its page's condition holds, scene loading is watched, and
 * the trial's scene brings up a panel, a timer and a countdown that the next scene takes down.
 */
#include "game/guild/guild_ctrl.h"

#include <charconv>

#include "base/format.h"
#include "base/log.h"
#include "base/random.h"
#include "base/timer_quest.h"
#include "game/boss/boss_data.h"
#include "game/boss/boss_integral/boss_integral_data.h"
#include "game/common/events/login_event_type.h"
#include "game/common/events/other_event_type.h"
#include "game/common/events/scene_event_type.h"
#include "game/common/game_cond_mgr.h"
#include "game/common/hud_panels.h"
#include "game/common/hud_tips.h"
#include "game/common/hud_tracker.h"
#include "game/common/remind_manager.h"
#include "game/common/tip_hub.h"
#include "game/common/tip_lines.h"
#include "game/common/tip_places.h"
#include "game/common/view_def.h"
#include "game/common/view_manager.h"
#include "game/dialogs/ui_instance_mgr.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/guild/guild_strings.h"
#include "game/guild/guild_views.h"
#include "game/role/role_data.h"
#include "game/scene/scene.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/widgets/cell_list.h"
#include "gameui/layout_generator.h"
#include "gameui/layout_record.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/view/alert.h"
#include "gameui/xui.h"
#include "platform/platform.h"
#include "protocolcommon/protocol/protocol_217_guild.h"
#include "protocolcommon/protocol/protocol_223_boss.h"
#include "protocolcommon/protocol_pool.h"

namespace tavo {
namespace {

constexpr int kTrialRecord = 26;
constexpr int kTrialCoverPlace = 50;
// A call to join someone is soon out of date, so its alert does not stay open longer than this.
constexpr double kCallAlertSeconds = 60;

// Call types count from 1. With three words, type 3 gives the third, while 0, 4 or a negative type
// falls back to the first instead of reading outside the array.
std::string CallObjectText(int call_type) {
  const auto& words = Language::Guild::CallObject;
  return call_type >= 1 && call_type <= std::ssize(words) ? words[call_type - 1] : words[0];
}

}  // namespace

// The panel of the trial on the HUD: the stage's boss and its awards.
struct GuildCtrl::TrialPanel : UiNodes {
  NodePtr root;
  AwardList awards;
};

// Deleting the panel alone would leave its nodes on the HUD, since the layer they hang in still
// holds the root. The root is tested because a new panel has none until InitTrialFuBenInfo gives
// it one.
void GuildCtrl::TrialPanelDeleter::operator()(TrialPanel* panel) const {
  if (panel->root) panel->root->removeFromParent();
  delete panel;
}

// The two queues answer with different codes, which must not be mixed up: an invitation sends 1
// for yes and 0 for no, a league request 1 for yes and 2 for no. The invitation goes back with the
// sender's obj_id, the league request with the sender's role_id.
GuildCtrl::GuildCtrl()
    : view_(std::make_unique<GuildMainView>()),
      common_info_view_(std::make_unique<GuildInfoSubCommView>()),
      boss_info_view_(std::make_unique<GuildBossInfoView>()),
      boss_rank_view_(std::make_unique<GuildBossRankView>()),
      invites_({
          // Every invitation waits for its own answer, a second from one guild too.
          .icon = MAINUI_TIP_TYPE::GUILD_INVITE,
          .text =
              [](const SCJoinGuildInvite& i) {
                // Guild and role names are chosen by players, so they pass through Plain before
                // they join the alert's text.
                return Format(Language::Guild::InviteAlert, i.cur_member_num, RichTextUtil::Plain(i.guild_name),
                              RichTextUtil::Plain(i.role_name));
              },
          .answer = [](const SCJoinGuildInvite& i,
                       bool accept) { GuildInviteAnswer(accept ? 1 : 0, i.guild_id, i.obj_id); },
          .count_as_one = true,
          .take_on_open = true,
      }),
      leagues_({
          .icon = MAINUI_TIP_TYPE::GUILD_LEAGUE,
          .text =
              [](const SCGuildLeagueReq& l) {
                return Format(Language::Guild::LeagueAlert, l.cur_member_num, RichTextUtil::Plain(l.guild_name),
                              RichTextUtil::Plain(l.role_name));
              },
          .answer = [](const SCGuildLeagueReq& l,
                       bool accept) { GuildLeaguesAnswer(accept ? 1 : 2, l.guild_id, l.role_id); },
          .take_on_open = true,
      }) {
  leagues_.SetAlertLabels(Language::Guild::LeagueAlertBtn[0], Language::Guild::LeagueAlertBtn[1]);
  RegisterProtocol<SCGuildDetailedInfo>([this](const SCGuildDetailedInfo& m) {
    // Stored before the reminder is asked for, since GetRemindNum counts from data_. The other
    // handlers that store and then remind keep the same order.
    data_.SetGuildInfo(m);
    RemindManager::Instance().DoRemindDelayTime(RemindName::GuildRedEnvelope);
  });
  RegisterProtocol<SCCreateGuildResult>([] { GlobalEventSystem().Fire(OtherEventType::GUILD_CREATED); });
  RegisterProtocol<SCCurServerGuildList>([this](const SCCurServerGuildList& m) {
    if (m.cur_page == m.total_pages) data_.SetGuildList(m);
  });
  RegisterProtocol<SCJoinGuildReqList>([this](const SCJoinGuildReqList& m) {
    // CheckGuildApplyTip takes its number from the stored list, so the list has to go in first.
    data_.SetJoinReqList(m.join_req_list);
    CheckGuildApplyTip();
  });
  RegisterProtocol<SCGuildMemberList>([this](const SCGuildMemberList& m) { data_.SetGuildMemberList(m.list); });
  RegisterProtocol<SCOpenCallGuildMember>([this](const SCOpenCallGuildMember& m) {
    CheckCallGuildMemberTip({.call_type = m.call_type,
                             .role_name = m.role_name,
                             .scene_id = m.scene_id,
                             .scene_name = m.scene_name,
                             .x = m.x,
                             .y = m.y});
  });
  RegisterProtocol<SCQualifiedInvitePlayer>(
      [this](const SCQualifiedInvitePlayer& m) { data_.SetSearchMemberList(m.player_list); });
  RegisterProtocol<SCJoinGuildInvite>([this](const SCJoinGuildInvite& m) {
    // Added before the check, because the icon is refreshed from what the queue holds.
    invites_.Add(m);
    CheckGuildInviteTip();
  });
  RegisterProtocol<SCUpdateGuildInfo>([] {
    // The message's contents are not read: it only prompts a new request for the record, whose
    // answer then updates data_. On a cross server no request is sent.
    if (!IS_ON_CROSSSERVER) GetGuildDetailedInfo();
  });
  // This form of registration names no message type, which follows from the method's parameter,
  // and data_ gets the message directly.
  RegisterProtocol(data_, &GuildData::UpdateGuildList);
  RegisterProtocol<SCGuildListUpdate>([] {
    GetGuildMemberList();
    GetGuildList();
  });
  RegisterProtocol<SCGuildLeagueReq>([this](const SCGuildLeagueReq& m) {
    leagues_.Add(m);
    CheckGuildLeagueTip();
  });
  RegisterProtocol<SCGuildStorageItem>([this](const SCGuildStorageItem& m) { data_.SetGuildStorageList(m.item_list); });
  // Nothing is added to the list locally after a deposit; the storage is fetched again, so that it
  // shows what the server holds.
  RegisterProtocol<SCMoveToGuildStorageFromBag>([] { GetGuildStorageList(); });
  RegisterProtocol<SCGuildEventList>([this](const SCGuildEventList& m) { data_.SetEventsList(m.record_list); });
  // The day's donations come with the guild's record.
  RegisterProtocol<SCGuildDonateVal>([] {});
  RegisterProtocol<SCRobGuildEnvelopeResult>([](const SCRobGuildEnvelopeResult& m) {
    RemindManager::Instance().DoRemind(RemindName::GuildRedEnvelope);
    // Only result 1 asks for the envelopes again, while the reminder is counted anew whatever the
    // result.
    if (m.result == 1) GetGuildRedEnvelopeInfo();
  });
  RegisterProtocol(data_, &GuildData::ChangeGuildMemberList);
  RegisterProtocol(data_, &GuildData::FlushGuildMemberInfo);
  // Taken and ignored: nothing in this class changes with it.
  RegisterProtocol<SCGuildTitleResult>([] {});
  RegisterProtocol(data_, &GuildData::FlushGuildMemberPosition);
  // The list of requests is fetched again whatever the feedback says; the SCJoinGuildReqList that
  // answers then brings the icon up to date.
  RegisterProtocol<SCFeedbackSomebodyReqJoinGuild>([] { GetJoinGuildReqInfo(); });
  RegisterProtocol<SCFireSomeMemberResult>([this](const SCFireSomeMemberResult& m) {
    // The answer can come without a role id, and then the member list stays as it is.
    if (m.role_id) data_.RemoveGuildMember(*m.role_id);
  });
  RegisterProtocol<SCPlayerHelpReqInfo>([] {});
  RegisterProtocol(data_, &GuildData::SetGuildHbRecInfo);
  RegisterProtocol<SCSentRedEnvelopeResult>([this](const SCSentRedEnvelopeResult& m) {
    data_.SetGuildHbResult(m);
    RemindManager::Instance().DoRemind(RemindName::GuildRedEnvelope);
  });
  RegisterProtocol<SCJoinHandleResult>([this](const SCJoinHandleResult& m) { data_.SetJoinHandleResult(m.result); });
  RegisterProtocol<SCGuildSuccessResult>([](const SCGuildSuccessResult& m) {
    ViewNode& guide = ViewDef("TaskKelvorResultGuide");
    guide.Open();
    Value params = Value::Object();
    params.Set("guild_name", Value(m.guild_name));
    params.Set("huizhang_name", Value(m.guild_huizhang_name));
    params.Set("guild_fuhuizhuang_name", Value(m.guild_fuhuizhuang_name));
    guide.Flush(0, "param2", params);
  });
  RegisterProtocol<SCGuildOfferResult>([this](const SCGuildOfferResult& m) {
    data_.SetGuildOfferResult(m);
    RemindManager::Instance().DoRemindDelayTime(RemindName::GuildOfferReward);
  });
  RegisterProtocol(data_, &GuildData::SetGuildImpeachInfo);
  // The crest slots are the role's, guild or not, and the server answers them at every login. The guild owns their
  // messages and hands them on to the bosses' crest data while something has built it.
  RegisterProtocol<SCCrestInfo>([this](const SCCrestInfo& m) {
    data_.SetSkillList(m.crest_info);
    RemindManager::Instance().DoRemindDelayTime(RemindName::GuildSkill);
    if (BossIntegralData* boss = BossIntegralData::Find()) boss->SetCrestInfo(m);
  });
  RegisterProtocol<SCUpCrestSlotResult>([this](const SCUpCrestSlotResult& m) {
    data_.SetUpSkill2Slot(m);
    RemindManager::Instance().DoRemindDelayTime(RemindName::GuildSkill);
    if (BossIntegralData* boss = BossIntegralData::Find()) boss->SetCrestSlotLevel(m);
  });
  RegisterProtocol<SCGuildBossInfo>([this](const SCGuildBossInfo& m) {
    data_.SetGuildBossInfo(m);
    RemindManager::Instance().DoRemindDelayTime(RemindName::GuildRedBoss);
  });
  // The boss's trial panel takes the task tracker's room while it shows.
  Own(HudTracker::Covers().Add(kTrialCoverPlace, [this] { return TrialPanelShown(); }));

  // The storage's buttons in the item tip: put in from the bag, take out, and destroy.
  Own(TipHub::Actions().Add(TipPlace::Actions::GuildStorage, [this](const TipPress& press) {
    // True marks a press as dealt with here, even if it ended in a mere message. A press with
    // another handle or another origin gets false.
    if (press.handle == TipHandle::HANDLE_INPUT && press.from == EquipTip::FROM_BAG_ON_GUILD_STORAGE) {
      MoveToGuildStorageFromBag(press.item.series);
      return true;
    }
    if (press.handle != TipHandle::HANDLE_EXCHANGE || press.from != EquipTip::FROM_STORAGE_ON_GUILD_STORAGE)
      return false;
    // Another member may have taken the piece while the tip was open. The stored list is asked
    // first, so that the player gets a message and no request goes out for a piece that is gone.
    if (!data_.FindStorageItem(press.item.series)) {
      SysMsgCtrl::FloatingTopRightText(Language::Guild::StorageItemGone);
      return true;
    }
    MoveToBagFromGuildStorage(press.item.series);
    return true;
  }));
  // What taking a piece out costs, so that 兑换 is not pressed blind.
  Own(TipHub::Sections().Add(TipPlace::Section::GuildExchange, [](TipLines& lines, const TipItem& item) -> AttrList {
    // The section shows only for a piece opened from the guild's storage; other tips get no line
    // from here.
    if (item.from != EquipTip::FROM_STORAGE_ON_GUILD_STORAGE) return {};
    const auto held = static_cast<int64_t>(RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_GUILD_CON));
    const int cost = item.config.contri;
    lines.Section(Language::Guild::ExchangeCost);
    // Holding exactly the cost is enough: at a cost of 300, 300 held is green and 299 is red.
    lines.Markup(Format(Language::Guild::ExchangeCostLine, held >= cost ? COLORSTR::GREEN : COLORSTR::RED, cost, held));
    // The lines have gone in through `lines`; the section has no attributes to hand back.
    return {};
  }));
  Own(TipHub::Destroyers().Add(EquipTip::FROM_STORAGE_ON_GUILD_STORAGE, [this](const ItemDataWrapper& item) {
    // The same test as for taking a piece out. A single piece then travels as a batch of one.
    if (!data_.FindStorageItem(item.series)) return SysMsgCtrl::FloatingTopRightText(Language::Guild::StorageItemGone);
    SendOnKeyDestroyStorageEq({item});
  }));
  // The fetch waits for the main role's data, since it asks whether the role has a guild.
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { InitGuild(); });
  for (const char* name :
       {RemindName::GuildRedEnvelope, RemindName::GuildOfferReward, RemindName::GuildSkill, RemindName::GuildRedBoss}) {
    // Each callback owns a copy of its name, so one function can serve the four reminders and tell
    // them apart by it.
    Own(RemindManager::Instance().RegisterCheckRemind(name,
                                                      [this, name = std::string(name)] { return GetRemindNum(name); }));
  }
  // The skill reminder is counted again when this attribute changes, and not only when the server
  // sends the crest slots.
  AddEvent(RoleData::Instance(), RoleData::ATTR_CHANGE(OBJ_ATTR::ACTOR_GUILD_GONXIAN),
           [] { RemindManager::Instance().DoRemindDelayTime(RemindName::GuildSkill); });
  // The binding is kept in a member because OnGameCondChange drops it once the boss's page has
  // opened.
  game_cond_change_ = GlobalEventSystem().Bind(
      OtherEventType::GAME_COND_CHANGE, [this](const std::string& name, bool value) { OnGameCondChange(name, value); });
}

GuildCtrl::~GuildCtrl() = default;

// --- Entering the game, joining and leaving

void GuildCtrl::InitGuild() {
  // On a cross server neither the fetch nor the listener below is set up.
  if (IS_ON_CROSSSERVER) return;
  // The random wait keeps clients that enter at the same moment from all asking at once. Holding
  // the timer in a member means that entering again replaces a fetch still waiting.
  fetch_timer_ = GlobalTimerQuest().AddDelayTimer(
      [] {
        GetAllGuildInfo();
        // The join requests are not part of GetAllGuildInfo. Whether the role has a guild is
        // looked up when the timer fires, not when it is set.
        if (GuildData::GetHaveGuild()) GetJoinGuildReqInfo();
      },
      Random::Real() * 2);
  // One listener however often the role enters; a reconnect replaces it.
  role_data_listener_h_ = RoleData::Instance().AddEventListener(
      RoleData::ROLE_ATTR_CHANGE, [this](const AttrChange& change) { RoleDataChangeCallBack(change); });
}

void GuildCtrl::RoleDataChangeCallBack(const AttrChange& change) {
  // A positive id means that the role now has a guild, and everything is asked for. Zero means
  // that it has left, and what was kept for the old guild is dropped.
  if (change.key == OBJ_ATTR::ACTOR_GUILD_ID) {
    if (change.value > 0) {
      GetAllGuildInfo();
    } else {
      // The answers that waited belonged to the guild that the role has left.
      data_.InitGuildData();
      invites_.Clear();
      leagues_.Clear();
      // Comes after InitGuildData, because the icon's number is taken from the list as the reset
      // leaves it.
      CheckGuildApplyTip();
    }
  }
  // Each change goes on to data_, the guild id's too, and there only after the reset above.
  data_.RoleDataChangeCallBack(change);
}

// Only sends: the answers arrive one by one through the handlers registered in the constructor, so
// nothing may be read from data_ as new right after this call.
void GuildCtrl::GetAllGuildInfo() {
  GetGuildDetailedInfo();
  GetGuildMemberList();
  GetGuildList();
  GetGuildStorageList();
  GetGuildEvents();
  SendGuildOfferReq(1, 0);
  SendCrestInfoReq();
  // The same event goes out from OnGameCondChange when the boss's page opens.
  SendGuildEvent(4);
}

// --- Requests

void GuildCtrl::GetGuildDetailedInfo() { Send(CSGetGuildDetailedInfoReq{}); }
void GuildCtrl::GetGuildMemberList() { Send(CSGetGuildMemberList{}); }
void GuildCtrl::GetGuildList() { Send(CSGetGuildList{}); }
void GuildCtrl::GetGuildStorageList() { Send(CSGetGuildStorageList{}); }
void GuildCtrl::GetGuildEvents() { Send(CSGetGuildEvents{}); }
void GuildCtrl::GetJoinGuildReqInfo() { Send(CSJoinGuildReqInfo{}); }
void GuildCtrl::SentGuildAuditingResult(ObjId obj_id, int result, uint32_t role_id) {
  Send(CSGuildAuditingResult{.obj_id = obj_id, .result = result, .role_id = role_id});
  // Sent after the decision, so that the list that comes back can already lack the request just
  // answered.
  GetJoinGuildReqInfo();
}
void GuildCtrl::SubmitJoinGuildReq(uint32_t guild_id) { Send(CSSubmitJoinGuildReq{.guild_id = guild_id}); }
void GuildCtrl::CreateGuild(int cost_type, const std::string& guild_name) {
  Send(CSCreateGuildReq{.cost_type = cost_type, .guild_name = guild_name});
}
void GuildCtrl::DonateGuildBankroll(GUILD_DONATE_OPT opt_type, int donate_num) {
  Send(CSDonateGuildBankroll{.opt_type = static_cast<int>(opt_type), .donate_num = donate_num});
}
void GuildCtrl::SetGuildAffiche(int type, const std::string& content) {
  Send(CSSetGuildAffiche{.type = type, .content = content});
}
void GuildCtrl::SearchGuildQualifiedPlayer(const std::string& player_name) {
  Send(CSSearchGuildQualifiedPlayer{.player_name = player_name});
}
void GuildCtrl::InviteJoinGuildReq(const std::string& role_name) {
  // The player is found by name alone, so obj_id goes out as 0.
  Send(CSInviteJoinGuildReq{.obj_id = 0, .role_name = role_name});
}
void GuildCtrl::GuildInviteAnswer(int answer, uint32_t guild_id, ObjId obj_id) {
  Send(CSGuildInviteAnswer{.answer = answer, .guild_id = guild_id, .obj_id = obj_id});
}
void GuildCtrl::CallGuildMember(int call_type, uint32_t role_id, const std::string& role_name) {
  // The message's obj_id field carries the role id here, not a scene object's id.
  Send(CSCallGuildMember{.call_type = call_type, .obj_id = role_id, .role_name = role_name});
}
void GuildCtrl::GuildCallAnswer(int scene_id, int x, int y) {
  Send(CSGuildCallAnswer{.scene_id = scene_id, .x = x, .y = y});
}
void GuildCtrl::LeaveGuild() { Send(CSLeaveGuild{}); }
void GuildCtrl::DeleteGuildReq() { Send(CSDeleteGuildReq{}); }
void GuildCtrl::GuildExpelMember(uint32_t role_id) { Send(CSGuildExpelMember{.role_id = role_id}); }
void GuildCtrl::GuildPositionChange(uint32_t role_id, SOCIAL_MASK_DEF post) {
  Send(CSGuildPositionChange{.role_id = role_id, .position = static_cast<int>(post)});
}
void GuildCtrl::GuildLeaderYield(uint32_t role_id) { Send(CSGuildLeaderYield{.role_id = role_id}); }
void GuildCtrl::GuildDeclarationWar(uint32_t guild_id) { Send(CSGuildDeclarationWar{.guild_id = guild_id}); }
void GuildCtrl::SetGuildRelationship(GUILD_RELATIONSHIP_OPT relationship, uint32_t guild_id) {
  Send(CSSetGuildRelationship{.relationship = static_cast<int>(relationship), .guild_id = guild_id});
}
void GuildCtrl::GuildLeaguesAnswer(int answer, uint32_t guild_id, uint32_t leader_role_id) {
  Send(CSGuildLeaguesAnswer{.answer = answer, .guild_id = guild_id, .leader_role_id = leader_role_id});
}
void GuildCtrl::SendJoinHandleResultChange(int handle) { Send(CSSetJoinHandle{.handle = handle}); }
void GuildCtrl::MoveToGuildStorageFromBag(ItemSeries item_guid) {
  Send(CSMoveToGuildStorageFromBag{.item_guid = item_guid});
}
void GuildCtrl::MoveToBagFromGuildStorage(ItemSeries item_guid) {
  Send(CSMoveToBagFromGuildStorage{.item_guid = item_guid});
}
void GuildCtrl::SendOnKeyDestroyStorageEq(const std::vector<ItemDataWrapper>& items) {
  CSOnKeyDestroyStorageEq request;
  // Only the series of each piece is sent, and the whole batch makes one request. An empty list
  // still sends a request, with no items in it.
  for (const ItemDataWrapper& item : items) request.item_list.push_back(item.series);
  Send(request);
}
void GuildCtrl::SentRedEnvelope(int64_t gold_num, int num) {
  Send(CSSentRedEnvelope{.gold_num = gold_num, .num = num});
}
void GuildCtrl::RobRedEnvelope() { Send(CSRobRedEnvelope{}); }
void GuildCtrl::GetGuildRedEnvelopeInfo() { Send(CSGetGuildRedEnvelopeInfo{}); }
void GuildCtrl::SendGuildOfferReq(int offer_type, int task_id) {
  Send(CSGuildOfferReq{.offer_type = offer_type, .task_id = task_id});
}
void GuildCtrl::SendGuildImpeachReq() { Send(CSGuildImpeachReq{}); }
void GuildCtrl::SendCrestInfoReq() { Send(CSCrestInfoReq{}); }
void GuildCtrl::SendUpCrestSlotReq(int crest_slot) { Send(CSUpCrestSlotReq{.crest_slot = crest_slot}); }
void GuildCtrl::SendGuildEvent(int event_id, int scene_id) {
  Send(CSGuildBossEventReq{.event_id = event_id, .scene_id = scene_id});
}

// --- The HUD's icons and the answers

void GuildCtrl::CheckGuildApplyTip() {
  // A count of 0 takes the icon away, which is how it is kept off on a cross server while the
  // requests stay in data_.
  const int count = IS_ON_CROSSSERVER ? 0 : static_cast<int>(data_.GetJoinReqList().size());
  HudTips::Invite(MAINUI_TIP_TYPE::GUILD_APPLY, count, [] { ViewDef("Guild#GuildView#GuildJoinReqList").Open(); });
}

void GuildCtrl::CheckGuildInviteTip() {
  // Only the icon goes; the invitations stay in the queue for a later Refresh.
  if (IS_ON_CROSSSERVER) return HudTips::Invite(MAINUI_TIP_TYPE::GUILD_INVITE, 0);
  invites_.Refresh();
}

void GuildCtrl::CheckGuildLeagueTip() {
  if (IS_ON_CROSSSERVER) return HudTips::Invite(MAINUI_TIP_TYPE::GUILD_LEAGUE, 0);
  leagues_.Refresh();
}

void GuildCtrl::CheckCallGuildMemberTip(const GuildCall& call) {
  // The call is kept even on a cross server. It raises no icon there, but it counts towards the
  // number shown when the next call arrives elsewhere.
  calls_.push_back(call);
  if (IS_ON_CROSSSERVER) return;
  HudTips::Invite(MAINUI_TIP_TYPE::SUMMON, static_cast<int>(calls_.size()), [this] { OpenNewestCall(); });
}

void GuildCtrl::OpenNewestCall() {
  // Sets the number and the press action together, and is handed to each way of closing the alert,
  // so that the icon follows whatever the player does.
  const auto refresh = [this] {
    HudTips::Invite(MAINUI_TIP_TYPE::SUMMON, static_cast<int>(calls_.size()), [this] { OpenNewestCall(); });
  };
  // With no call left the icon is set to 0 and no alert opens.
  if (calls_.empty()) return refresh();
  // The newest call goes first. It is copied because pop_back destroys the element, while the
  // alert's callback needs it later. Of three calls the third is opened, and the icon drops to 2
  // once the alert is answered or closed.
  const GuildCall call = calls_.back();
  calls_.pop_back();
  call_alert_ = std::make_unique<Alert>(
      Format(Language::Guild::CallAlert, RichTextUtil::Plain(call.role_name), CallObjectText(call.call_type),
             RichTextUtil::Plain(call.scene_name), Format("%s:%s", call.x, call.y)),
      [call, refresh] {
        GuildCallAnswer(call.scene_id, call.x, call.y);
        refresh();
      },
      [refresh] { refresh(); }, refresh);
  // A stray click beside the alert must not lose the call, which has already left the list.
  call_alert_->SetIsAnyClickClose(false);
  call_alert_->SetAutoCloseTime(kCallAlertSeconds);
  call_alert_->Open();
}

// --- Reminders

int GuildCtrl::GetRemindNum(const std::string& name) {
  // This check does more than count: it also sets the envelope icon and starts the timer for the
  // next count, so each reminder for it refreshes both.
  if (name == RemindName::GuildRedEnvelope) {
    const int count = data_.GetGuildRedEnvelopeNum();
    // Without the guild's window the icon goes too, so that none stays after the role has left its guild.
    const bool shown = ViewDef("Guild#GuildView").CanOpen() && !IS_ON_CROSSSERVER;
    HudTips::Invite(MAINUI_TIP_TYPE::GUILD_HONGBAO, shown ? count : 0,
                    [] { ViewDef("Guild#GuildView#GuildRedEnvelope").Open(); });
    const int64_t left = data_.GetRedEnvelopeLeftTime();
    // The old timer goes first, so that at most one recount waits. With 90 seconds left the
    // reminder runs again after 90 seconds and comes back here; with 0 left no timer is set.
    envelope_recount_ = {};
    if (left > 0) {
      envelope_recount_ = GlobalTimerQuest().AddDelayTimer(
          [] { RemindManager::Instance().DoRemind(RemindName::GuildRedEnvelope); }, static_cast<double>(left));
    }
    // The reminder gets the full count even where the icon was given 0.
    return count;
  }
  if (name == RemindName::GuildOfferReward) return data_.GetOfferRemind();
  if (name == RemindName::GuildSkill) return data_.GetGuildSkillRemind();
  if (name == RemindName::GuildRedBoss) return data_.GetGuildBossRemindNum();
  // A name that belongs to none of the four reminders counts as nothing to remind of.
  return 0;
}

// --- The guild boss's views

namespace {
// Accepts a text only if the whole of it is a number that fits an int: "12" gives 12 and "-3"
// gives -3, while "12a", " 3", an empty text and an overflowing one give nothing.
std::optional<int> Number(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}
}  // namespace

void GuildCtrl::SetGuildBossInfoData(std::string_view stage, std::string_view boss_id) {
  const std::optional<int> s = Number(stage), b = Number(boss_id);
  // Both numbers must be readable; otherwise the view keeps its former boss and does not open.
  if (!s || !b) return;
  // Set before the view opens, so that it opens on the chosen boss.
  boss_info_view_->SetBossIndex(*s, *b);
  ViewDef("GuildBossInfo").Open();
}

void GuildCtrl::SetGuildBossRankData(std::string_view stage) {
  const std::optional<int> s = Number(stage);
  if (!s) return;
  // As above, the stage is chosen first and the view opened after.
  boss_rank_view_->SetBossIndex(*s);
  ViewDef("GuildRankInfo").Open();
}

// --- The guild boss's trial

void GuildCtrl::OnGameCondChange(const std::string& name, bool value) {
  const ViewNode* boss_page = FindViewDef("Guild#InifView#GuildBoss");
  // Other conditions, and this one turning false, are passed over, so the binding stays until the
  // page's own condition turns true.
  if (!boss_page || name != boss_page->v_open_cond || !value) return;
  // Scene changes are watched only from here on, as the trial cannot matter while its page is
  // closed.
  scene_loading_ = GlobalEventSystem().Bind(
      SceneEventType::SCENE_LOADING_STATE_ENTER,
      [this](int scene_id, int scene_type, int fuben_id) { OnSceneLoadingStateEnter(scene_id, scene_type, fuben_id); });
  // Its work is done after the first success; a later change of the condition must not bind the
  // scene listener again.
  game_cond_change_ = {};
  SendGuildEvent(4);
}

void GuildCtrl::OnSceneLoadingStateEnter(int scene_id, int, int fuben_id) {
  const int stage = data_.GetGuildBossIndex();
  // Comes before the scene is looked at, so that a timer from an earlier trial can never throw the
  // role out of the scene entered now.
  CancelTimer();
  // Both the scene of the current stage and the trial's fuben id must match; either alone is not
  // the trial.
  if (scene_id == GuildData::GetGuildBossSceneId(stage) && fuben_id == GuildData::GetGuildBossFubenId()) {
    InitTrialFuBenInfo();
    const int seconds = GuildData::GetGuildBossChallengeTime(stage);
    timer_ = GlobalTimerQuest().AddDelayTimer(
        [this] {
          // The id is read when the time is up, and 0 is sent if no scene exists by then.
          FubenCtrl::OutFubenReq(Scene::Find() ? Scene::Instance().GetFuBenId() : 0);
          CancelTimer();
        },
        seconds);
    if (seconds > 0) {
      trial_die_ = UiInstanceMgr::AddTimeLeaveView(
          seconds, [](double, double, TimeLeaveView&) {}, "vip_boss_tip");
    }
    // Remembers that the trial folded the HUD's rows, so that leaving an ordinary scene does not
    // unfold what something else has folded.
    folded_hud_ = true;
    GlobalEventSystem().Fire(OtherEventType::TARGET_HEAD_CHANGE, true, std::optional<bool>(true));
    return;
  }
  // The exchange empties the member and destroys the old panel, whose deleter takes it off the
  // HUD. The event follows on the next frame, when TrialPanelShown already says no and the task
  // tracker can have its room back.
  if (std::exchange(trial_fuben_info_, nullptr)) GlobalEventSystem().FireNextFrame(HudTracker::COVER_CHANGE);
  // The rows that the trial folded come back, as after the tower and the dungeons.
  if (std::exchange(folded_hud_, false))
    GlobalEventSystem().Fire(OtherEventType::TARGET_HEAD_CHANGE, false, std::optional<bool>(false));
}

void GuildCtrl::CancelTimer() {
  timer_ = {};
  // The countdown is stopped while the pointer to it still exists. With no trial running, the
  // whole method changes nothing.
  if (trial_die_) trial_die_->StopTimeDowner();
  trial_die_.reset();
}

void GuildCtrl::InitTrialFuBenInfo() {
  // A panel whose root has lost its parent, as when the HUD layer was cleared, cannot be shown
  // again and is built anew.
  if (trial_fuben_info_ && !trial_fuben_info_->root->getParent()) trial_fuben_info_.reset();
  if (!trial_fuben_info_) {
    const NodePtr layer = HudPanels::LayerOf(HudPanels::Place::CenterLeft);
    // Without the layer or the layout no panel is made and the member stays null; the caller's
    // timer and countdown run all the same.
    if (!layer) return;
    const LayoutPtr record = LoadLayout("guild_ui_cfg", kTrialRecord);
    if (!record) return;
    // Held locally until it is complete, so that trial_fuben_info_ never points to a half-built
    // panel.
    std::unique_ptr<TrialPanel, TrialPanelDeleter> panel(new TrialPanel);
    panel->root = layer->addChild(XUI::CreateLayout({}, {260, 0}), 20);
    panel->root->setAnchorPoint(XUI::LEFT_BOTTOM);
    panel->root->setName("guild_trial_panel");
    // Creates the record's nodes under the root and enters them in the panel, which Ph and SetText
    // below rely on to find them.
    XUI::GeneratorUI(record, panel->root, 0, *panel);
    // In the task tracker's room, which makes way for it while it shows, as for the trial's floor panel: clear of the
    // dungeon bar's exit and of the middle of the screen, where the boss falls and its drops lie.
    const NodePtr plate = panel->root->findByName<Node>("layout_trial_info");
    // The place depends on the plate's height, so it can be set only after the nodes exist. A
    // record without the plate counts as height 0.
    panel->root->setPosition(
        HudTracker::RoomPlace(layer->getContentSize().height, plate ? plate->getContentSize().height : 0));
    panel->awards.Create(panel->Ph("ph_award_list"), {.center = true});
    trial_fuben_info_ = std::move(panel);
  }
  // Made visible before the event fires, because the tracker's cover test reads the visibility.
  trial_fuben_info_->root->setVisible(true);
  GlobalEventSystem().FireNextFrame(HudTracker::COVER_CHANGE);
  // Read at each entry and not only when the panel is built, so that a panel used again shows the
  // awards and the boss of the current stage.
  const int stage = data_.GetGuildBossIndex();
  trial_fuben_info_->awards.SetAwards(GuildData::GetGuildBossChallengeAwards(stage));
  trial_fuben_info_->SetText("text_cur_boss_name", BossData::GetMosterCfg(GuildData::GetGuildBossId(stage)).name);
}

// The test that the task tracker's cover calls. A panel that is hidden or has lost its parent
// takes no room; the root itself needs no test, since a panel reaches the member only with one.
bool GuildCtrl::TrialPanelShown() const {
  return trial_fuben_info_ && trial_fuben_info_->root->getParent() && trial_fuben_info_->root->isVisible();
}

}  // namespace tavo
