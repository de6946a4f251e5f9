// The controller of the guild: every guild message and request, the fetch after entering the game, joining and
// leaving, the HUD's icons of join requests, invitations, league requests, summons and the red envelope with their
// answers, the four guild reminders, and the time limit of the guild boss's trial.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/handle.h"
#include "game/common/base_controller.h"
#include "game/common/pending_requests.h"
#include "game/guild/guild_data.h"
#include "protocolcommon/item_record.h"
#include "protocolcommon/role_enums.h"

namespace tavo {

class Alert;
class BaseView;
class GuildBossInfoView;
class GuildBossRankView;
class TimeLeaveView;

// A summons that waits for an answer.
struct GuildCall {
  int call_type = 0;
  std::string role_name;
  int scene_id = 0;
  std::string scene_name;
  int x = 0;
  int y = 0;
};

class GuildCtrl : public BaseController, public Singleton<GuildCtrl> {
 public:
  GuildCtrl();
  ~GuildCtrl();

  static GuildData& Data() { return Instance().data_; }

  // The fetch of everything the guild shows.
  static void GetAllGuildInfo();

  static void GetGuildDetailedInfo();
  static void GetGuildMemberList();
  static void GetGuildList();
  static void GetGuildStorageList();
  static void GetGuildEvents();
  static void GetJoinGuildReqInfo();
  // result 1 accepts, 0 refuses; the list is asked for again at once.
  static void SentGuildAuditingResult(ObjId obj_id, int result, uint32_t role_id);
  static void SubmitJoinGuildReq(uint32_t guild_id);
  static void CreateGuild(int cost_type, const std::string& guild_name);
  // The server judges the units: none is refused with its hint.
  static void DonateGuildBankroll(GUILD_DONATE_OPT opt_type, int donate_num);
  static void SetGuildAffiche(int type, const std::string& content);
  static void SearchGuildQualifiedPlayer(const std::string& player_name);
  static void InviteJoinGuildReq(const std::string& role_name);
  static void GuildInviteAnswer(int answer, uint32_t guild_id, ObjId obj_id);
  static void CallGuildMember(int call_type, uint32_t role_id, const std::string& role_name);
  static void GuildCallAnswer(int scene_id, int x, int y);
  static void LeaveGuild();
  static void DeleteGuildReq();
  static void GuildExpelMember(uint32_t role_id);
  static void GuildPositionChange(uint32_t role_id, SOCIAL_MASK_DEF post);
  static void GuildLeaderYield(uint32_t role_id);
  static void GuildDeclarationWar(uint32_t guild_id);
  static void SetGuildRelationship(GUILD_RELATIONSHIP_OPT relationship, uint32_t guild_id);
  // answer 1 accepts, 2 refuses.
  static void GuildLeaguesAnswer(int answer, uint32_t guild_id, uint32_t leader_role_id);
  static void SendJoinHandleResultChange(int handle);
  static void MoveToGuildStorageFromBag(ItemSeries item_guid);
  static void MoveToBagFromGuildStorage(ItemSeries item_guid);
  static void SendOnKeyDestroyStorageEq(const std::vector<ItemDataWrapper>& items);
  static void SentRedEnvelope(int64_t gold_num, int num);
  static void RobRedEnvelope();
  static void GetGuildRedEnvelopeInfo();
  static void SendGuildOfferReq(int offer_type, int task_id);
  static void SendGuildImpeachReq();
  static void SendCrestInfoReq();
  static void SendUpCrestSlotReq(int crest_slot);
  // 1 challenges the current stage, 3 sweeps the stage given, 4 asks for the boss information.
  static void SendGuildEvent(int event_id, int scene_id = 0);

  // The HUD's icons.
  void CheckGuildApplyTip();
  void CheckGuildInviteTip();
  void CheckGuildLeagueTip();
  void CheckCallGuildMemberTip(const GuildCall& call);
  // The league requests that wait, oldest first.
  const PendingRequests<SCGuildLeagueReq>& Leagues() const { return leagues_; }

  int GetRemindNum(const std::string& name);

  // Opens the guild boss's information on a stage and its boss, or its damage ranking on a stage; nothing for
  // arguments that are no numbers.
  void SetGuildBossInfoData(std::string_view stage, std::string_view boss_id);
  void SetGuildBossRankData(std::string_view stage);
  // Whether the guild boss's trial is counting down.
  bool InTrial() const { return static_cast<bool>(timer_); }

 private:
  struct TrialPanel;
  struct TrialPanelDeleter {
    void operator()(TrialPanel* panel) const;
  };

  void InitGuild();
  void RoleDataChangeCallBack(const AttrChange& change);
  void OnGameCondChange(const std::string& name, bool value);
  void OnSceneLoadingStateEnter(int scene_id, int scene_type, int fuben_id);
  void CancelTimer();
  void InitTrialFuBenInfo();
  bool TrialPanelShown() const;
  void OpenNewestCall();

  GuildData data_;
  std::unique_ptr<BaseView> view_;
  std::unique_ptr<BaseView> common_info_view_;
  std::unique_ptr<GuildBossInfoView> boss_info_view_;
  std::unique_ptr<GuildBossRankView> boss_rank_view_;
  PendingRequests<SCJoinGuildInvite> invites_;
  PendingRequests<SCGuildLeagueReq> leagues_;
  std::deque<GuildCall> calls_;
  std::unique_ptr<Alert> call_alert_;
  Handle fetch_timer_;
  Handle role_data_listener_h_;
  Handle game_cond_change_;
  Handle scene_loading_;
  Handle timer_;
  Handle envelope_recount_;
  std::shared_ptr<TimeLeaveView> trial_die_;
  std::unique_ptr<TrialPanel, TrialPanelDeleter> trial_fuben_info_;
  bool folded_hud_ = false;  // the trial folded the HUD's icon rows, which leaving it unfolds
};

}  // namespace tavo
