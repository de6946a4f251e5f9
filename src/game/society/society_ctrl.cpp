/*
 * Turns the server's society messages into changes of the SocietyData model, and the player's
 * choices into requests. The model raises the events that redraw the views, while the HUD icons
 * are recounted here after the model has changed. Answers to name searches are matched by order
 * alone: searches_ holds one entry for each recorded search, and each answer takes the oldest. The
 * static requests can be called with no controller present, so those that touch the controller or
 * the model test Find() first.
 */
#include "game/society/society_ctrl.h"

#include <ranges>

#include "base/format.h"
#include "game/common/events/login_event_type.h"
#include "game/common/remind_manager.h"
#include "game/common/setting_type.h"
#include "game/common/sys_settings.h"
#include "game/common/tip_openers.h"
#include "game/common/view_def.h"
#include "game/dialogs/dialog_strings.h"
#include "game/dialogs/menu_actions.h"
#include "game/society/society_strings.h"
#include "game/society/society_views.h"
#include "gameui/tools/rich_text_util.h"
#include "platform/platform.h"
#include "protocolcommon/protocol/protocol_216_society.h"

namespace tavo {

SocietyCtrl::SocietyCtrl()
    : marry_({
          .icon = MAINUI_TIP_TYPE::REQUEST_MARRY,
          .key = [](const MarryRequest&) { return std::string("marry"); },
          .text =
              [](const MarryRequest& r) {
                return Format(Language::Society::MarryTip, RichTextUtil::Plain(r.role_name));
              },
          .answer = [this](const MarryRequest& r, bool accept) { SendReplyMarry(accept ? 1 : 0, r.role_id); },
      }) {
  // A second controller is reported by its base and answers nothing.
  if (Find() != this) return;
  // From here on only the first controller is running, so the handlers registered below can use
  // data_ without a null test.
  data_ = std::make_unique<SocietyData>();
  view_ = std::make_unique<SocietyView>();
  search_view_ = std::make_unique<SocietySearchAddView>();
  apply_view_ = std::make_unique<SocietyApplyListView>();
  trace_view_ = std::make_unique<TraceDlgView>();
  RegisterProtocol<SCGetRelationshipList>(
      [this](const SCGetRelationshipList& m) { data_->UpdateRelationshipList(m.relation_info_list); });
  RegisterProtocol<SCIssueUpdateRelationList>(
      [this](const SCIssueUpdateRelationList& m) { data_->UpdateRelationshipList(m.relation_info_list); });
  RegisterProtocol(*this, &SocietyCtrl::OnGetSearchResult);
  RegisterProtocol(*this, &SocietyCtrl::OnAddSomeOneWaitAgree);
  RegisterProtocol(*this, &SocietyCtrl::OnAddOrDelNeedInfo);
  RegisterProtocol<SCGetTraceInfo>([this](const SCGetTraceInfo& m) {
    data_->SetTraceInfoData(m);
    // An open role menu shows an enemy's whereabouts.
    if (ViewDef("CustomMenu").IsOpen()) ViewDef("CustomMenu").Flush(0, "tarce_txt", {});
  });
  RegisterProtocol<SCSendEnemyList>([this](const SCSendEnemyList& m) { data_->SetEnemyListData(m); });
  RegisterProtocol<SCHandleEnemyResult>([] {});
  RegisterProtocol<SCCurrentMood>([] {});
  RegisterProtocol<SCRequestMarry>([this](const SCRequestMarry& m) {
    data_->SetRequestMarry(m);
    // The prompt always answers the latest proposal.
    marry_.Clear();
    // SetRequestMarry has just filled the optional, so it can be dereferenced here.
    marry_.Add(*data_->GetRequestMarry());
  });
  marry_.SetOnTap([this] { CreateMarryTips(); });
  // Entries kept across a login would shift the order, and the first new answer would go to an old
  // search. Their callbacks are dropped without being called.
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] {
    // Searches of an earlier connection are answered no more.
    searches_.clear();
    AskGetRelationshipList();
  });
  Own(MenuActions::Performers().Add(10, &PerformMenu));
  Own(MenuActions::TracedPlaces().Add(10, [](uint32_t role_id) -> std::optional<std::string> {
    // The latest report of that role.
    const std::vector<TraceInfo>& traces = SocietyData::GetTraceInfoData();
    // GetTraceInfoData returns a copy, which the const reference keeps alive for the whole loop.
    // The text is built from that copy, so nothing returned points into it.
    for (const TraceInfo& trace : traces | std::views::reverse) {
      // The coordinates follow the scene name directly: scene "X" at 12, 34 gives "X12:34".
      if (trace.role_id == role_id) return Format("%s%d:%d", trace.scene_name, trace.pos_x, trace.pos_y);
    }
    return std::nullopt;
  }));
}

// Returns true only for an entry handled here, even though the request has merely been sent; the
// lists change when the server answers.
bool SocietyCtrl::PerformMenu(MenuIndex index, const MenuTarget& target) {
  using enum MenuIndex;
  using enum SOCIETY_OPERATE_TYPE;
  using enum SOCIETY_RELATION_TYPE;
  const std::string name = target.name;
  const uint32_t id = target.role_id;
  switch (index) {
    case AddFriend: AskAddOrDeleteSomeBody(ADD, FRIEND, id, name); return true;
    case DeleteFriend: AskAddOrDeleteSomeBody(DEL, FRIEND, id, name); return true;
    case Block: AskAddOrDeleteSomeBody(ADD, BLACKLIST, id, name); return true;
    case Unblock: AskAddOrDeleteSomeBody(DEL, BLACKLIST, id, name); return true;
    case DeleteEnemy: AskAddOrDeleteSomeBody(DEL, ENEMY, id, name); return true;
    // The request waits for the alert's answer, by which time the target may be gone, so the
    // callback holds its own copy of the name.
    case Trace: Tips::OpenAlert(Language::Dialogs::TraceTip1, [name] { TraceOtherPlayerReq(name); }); return true;
    default: return false;
  }
}

// Defaulted here and not in the header, because the unique_ptr members need the complete view
// types to delete them. Members go in reverse order of declaration, so the model outlives the
// views.
SocietyCtrl::~SocietyCtrl() = default;

void SocietyCtrl::AskGetRelationshipList() {
  if (IS_ON_CROSSSERVER) return;
  Send(CSGetRelationshipList{});
}

void SocietyCtrl::SearchSomeOneByName(const std::string& name) {
  // A plain search has no callback but still takes its place in the queue; without it, its answer
  // would be handed to the next lookup.
  if (Find()) Instance().searches_.push_back({.name = name});
  Send(CSSearchSomeOne{.search_name = name});
}

// Every answer replaces the stored results, a lookup's as well as a plain search's, and then uses
// up one queue entry.
void SocietyCtrl::OnGetSearchResult(const SCGetSearchResult& message) {
  data_->SetSearchResultData(message);
  if (searches_.empty()) return;
  // The entry leaves the queue before its callback runs, since the callback may start another
  // lookup and change the queue.
  Search answered = std::move(searches_.front());
  searches_.pop_front();
  if (!answered.callback) return;
  std::optional<SearchRecord> found;
  for (const SearchRecord& record : data_->GetSearchResult()) {
    // Only the exact name counts: a lookup of "Lin" that brings "Lina" and "Lin" passes on "Lin".
    // With no such record the callback gets nullopt.
    if (record.name == answered.name) found = record;
  }
  answered.callback(found);
}

void SocietyCtrl::AskAddOrDeleteSomeBody(SOCIETY_OPERATE_TYPE opt_type, SOCIETY_RELATION_TYPE relate_column,
                                         uint32_t role_id, const std::string& role_name) {
  Send(CSAddOrDelSomeOne{.opt_type = static_cast<int>(opt_type),
                         .relate_column = static_cast<int>(relate_column),
                         .role_id = role_id,
                         .role_name = role_name});
  // Done at once for additions and deletions alike, without waiting for the server. The add button
  // of a search row relies on this to send only one request.
  if (SocietyData::Find()) SocietyData::Instance().DelSearchResultData(role_id);
}

void SocietyCtrl::ReplyOppsiteAddAsk(SOCIETY_IS_AGREE_FRIEND answer, SOCIETY_RELATION_TYPE relate_column,
                                     uint32_t opposite_id) {
  Send(CSIsAgreeAdd{.answer_result = static_cast<int>(answer),
                    .relate_column = static_cast<int>(relate_column),
                    .opposite_id = opposite_id});
}

void SocietyCtrl::TraceOtherPlayerReq(const std::string& name) { Send(CSTracePlayer{.beTraced_name = name}); }
void SocietyCtrl::GetTraceInfoReq() { Send(CSGetTraceInfo{}); }
void SocietyCtrl::GetEnemyListReq() { Send(CSGetEnemyList{}); }
void SocietyCtrl::HandleEnemyReq(SOCIETY_ENEMY_DEAL_TYPE op_type, uint32_t kill_time) {
  Send(CSRequestHandleEnemy{.op_type = static_cast<int>(op_type), .kill_time = kill_time});
}
void SocietyCtrl::SetMoodReq(const std::string& content) { Send(CSExpressMood{.mood_content = content}); }

// Either answer also resets the HUD's marriage count to 0.
void SocietyCtrl::SendReplyMarry(int result, uint32_t role_id) {
  Send(CSReplyMarry{.reply_result = result, .role_id = role_id});
  HudTips::Invite(MAINUI_TIP_TYPE::REQUEST_MARRY, 0);
}

// Takes the count from the model, so it must be called after the request list has changed, not
// before.
void SocietyCtrl::CheckFriendApplyTip() {
  if (!SocietyData::Find()) return;
  HudTips::Invite(MAINUI_TIP_TYPE::SOCIETY, static_cast<int>(SocietyData::Instance().GetApplyListData().size()),
                  [] { ViewDef("Society_ApplyList").Open(); });
}

void SocietyCtrl::CreateMarryTips() {
  const std::optional<MarryRequest>& request = data_->GetRequestMarry();
  if (!request || request->role_id == 0 || request->role_name.empty()) return;
  // The queue may be empty while the model still holds the last proposal; it is put back so that
  // there is something to ask.
  if (!marry_.Count()) marry_.Add(*request);
  marry_.AskOldest();
}

void SocietyCtrl::OpenTraceDlgView(TraceDlgData data) { trace_view_->SetViewData(std::move(data)); }

void SocietyCtrl::GetUserInfoByName(int query_code, const std::string& name,
                                    std::function<void(std::optional<SearchRecord>)> callback) {
  // The callback may run before this function returns, and it must not be empty, as calling an
  // empty std::function throws.
  if (!Find() || name.empty()) return callback(std::nullopt);
  // The earlier lookup's answer still comes, and is dropped.
  for (Search& waiting : Instance().searches_) {
    // Only the callback is cleared; the entry must stay to absorb its own answer. With "A" and
    // then "B" asked under code 7, the first answer is dropped and the second goes to B. Were A
    // erased, B would be given A's answer.
    if (waiting.query_code == query_code) waiting.callback = nullptr;
  }
  Instance().searches_.push_back({.query_code = query_code, .name = name, .callback = std::move(callback)});
  Send(CSSearchSomeOne{.search_name = name});
}

void SocietyCtrl::OnAddSomeOneWaitAgree(const SCAddSomeOneWaitAgree& message) {
  // With this setting on, the request is refused at once and never reaches the list or the HUD.
  if (SysSettings::IsSet(SETTING_TYPE::FRIEND_REQUEST)) {
    return ReplyOppsiteAddAsk(SOCIETY_IS_AGREE_FRIEND::NO, SOCIETY_RELATION_TYPE::FRIEND, message.self_id);
  }
  data_->SetApplyListData(message);
  CheckFriendApplyTip();
}

// An addition can remove a waiting request from the model, so the HUD count is taken afterwards.
void SocietyCtrl::OnAddOrDelNeedInfo(const SCAddOrDelNeedInfo& message) {
  data_->AddOrDelSomeOneData(message);
  CheckFriendApplyTip();
}

}  // namespace tavo
