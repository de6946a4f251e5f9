// The controller of friends, enemies and the blacklist: the society messages and requests, friend requests and the
// marriage prompt on the HUD, and the society window with its search, request and trace views.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "game/common/base_controller.h"
#include "game/common/pending_requests.h"
#include "game/dialogs/menu_item.h"
#include "game/society/society_data.h"

namespace tavo {

class SocietyView;
class SocietySearchAddView;
class SocietyApplyListView;
class TraceDlgView;
struct TraceDlgData;
struct SCAddSomeOneWaitAgree;
struct SCAddOrDelNeedInfo;
struct SCGetSearchResult;

class SocietyCtrl : public BaseController, public Singleton<SocietyCtrl> {
 public:
  static constexpr const char* kSecondSingletonLog = "[SocietyCtrl] attempt to create singleton twice!";

  SocietyCtrl();
  ~SocietyCtrl();

  // Not on a cross server.
  static void AskGetRelationshipList();
  static void SearchSomeOneByName(const std::string& name);
  // The role also leaves the search results.
  static void AskAddOrDeleteSomeBody(SOCIETY_OPERATE_TYPE opt_type, SOCIETY_RELATION_TYPE relate_column,
                                     uint32_t role_id, const std::string& role_name);
  static void ReplyOppsiteAddAsk(SOCIETY_IS_AGREE_FRIEND answer, SOCIETY_RELATION_TYPE relate_column,
                                 uint32_t opposite_id);
  static void TraceOtherPlayerReq(const std::string& name);
  static void GetTraceInfoReq();
  static void GetEnemyListReq();
  static void HandleEnemyReq(SOCIETY_ENEMY_DEAL_TYPE op_type, uint32_t kill_time);
  static void SetMoodReq(const std::string& content);
  // 1 accepts, 0 refuses.
  void SendReplyMarry(int result, uint32_t role_id);

  // The HUD's icon of the friend requests waiting.
  static void CheckFriendApplyTip();
  void CreateMarryTips();
  void OpenTraceDlgView(TraceDlgData data);
  // Looks a role up by its exact name; the answer is none when no one has it. The query code names the asker: a
  // second lookup under the same code replaces the one that still waits, so only the latest is answered.
  static void GetUserInfoByName(int query_code, const std::string& name,
                                std::function<void(std::optional<SearchRecord>)> callback);

 private:
  // What the role menu's relation entries do.
  static bool PerformMenu(MenuIndex index, const MenuTarget& target);
  void OnAddSomeOneWaitAgree(const SCAddSomeOneWaitAgree& message);
  void OnAddOrDelNeedInfo(const SCAddOrDelNeedInfo& message);

  std::unique_ptr<SocietyData> data_;  // the first controller's alone
  std::unique_ptr<SocietyView> view_;
  std::unique_ptr<SocietySearchAddView> search_view_;
  std::unique_ptr<SocietyApplyListView> apply_view_;
  std::unique_ptr<TraceDlgView> trace_view_;
  PendingRequests<MarryRequest> marry_;
  // The searches sent and not yet answered, oldest first: the server answers them in turn, and a lookup by name
  // takes the answer to its own search.
  struct Search {
    std::optional<int> query_code;  // a lookup's
    std::string name;
    std::function<void(std::optional<SearchRecord>)> callback;
  };
  void OnGetSearchResult(const SCGetSearchResult& message);
  std::deque<Search> searches_;
};

}  // namespace tavo
