// The controller of the operational activities: it learns which are open, asks each one's configuration and data,
// hands results to the activity windows and their pages, keeps conditions, reminders and the HUD in step, and is the
// only sender of activity requests.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "game/activity_brilliant/activity_brilliant_data.h"
#include "game/common/base_controller.h"

namespace tavo {

class ActivityBrilliantView;
class ActTabLink;
class View;
struct AttrChange;

class ActivityBrilliantCtrl : public BaseController, public Singleton<ActivityBrilliantCtrl> {
 public:
  // The windows by index: 1 to 5 and 11.
  static constexpr std::array kWindows{1, 2, 3, 4, 5, 11};

  ActivityBrilliantCtrl();
  ~ActivityBrilliantCtrl();

  // Type 1 the open list, 2 a configuration, 3 data, 4 an operation with its index, tag and, for acts 32 and 42, the
  // award column. Nothing is sent for an act that is not open or that no name of ACT_ID has.
  static void ActivityReq(int type, int act_id, int index = 0, int tag = 0, int award = 0);
  static void ActivityReq(int type, ACT_ID act_id, int index = 0, int tag = 0, int award = 0) {
    ActivityReq(type, ActNum(act_id), index, tag, award);
  }
  static void ActivityListReq();
  // Fresh data of every open activity, as a window opens.
  static void OpenActDataReq();
  // True while configurations wait to be asked for.
  static bool IsReqActCfg() { return Find() && !Find()->cache_can_list_.empty(); }
  static bool GetIsOpenActByActId(int act_id) { return ActivityBrilliantData::CheckActOpen(act_id); }

  // Fresh data of the act when it is open.
  static void RoleDataChangeReq(int act_id) { ActivityReq(3, act_id); }
  // The count of a reminder of the activities.
  static int GetRemindNum(std::string_view remind_name) {
    return ActivityBrilliantData::GetRemindNum(ActivityBrilliantData::GetActIdByRemindName(remind_name));
  }
  // Robs a red packet.
  static void GetRedReward() { ActivityReq(4, ACT_ID::FHB, 2); }
  // Buys goods `index` of the gift-voucher mall.
  static void SendBuyLiquanShangcheng(int index) { ActivityReq(4, ACT_ID::LQSC, index); }
  // The card flips: turn the card at a position, end the deal, ask the records. These do not ask whether the act is
  // open.
  static void SentTurnBrandReq(int position);
  static void EndCurBrand();
  static void SendTurnRecordReq();
  // The GM shop: 1 asks its data, 2 buys the goods `gm_id`.
  static void ActivityGmShop(int gm_type, int gm_id = 0);
  // The dragon treasure's reels have stopped: its page enables its play button again.
  static void SetDragonTreasurePlayBtnEnabled();

  // The window that shows the act, or every activity window without one.
  static void CloseView(std::optional<int> act_id = {});
  // Opens the act's window on its tab.
  static void OpenView(int act_id);
  // Seconds of the red packets' cool-down left; 0 or less when the player may rob again.
  static double GetCutDownTime();
  // Flies the item's icon from the middle of the screen to the HUD's activity corner; nothing for an item without an
  // icon.
  static void StartFlyItem(int item_id);

 private:
  void OnActivityBrilliant(const SCActivityBrilliant& message);
  void OnList(const SCActivityBrilliant& message);
  void OnData(const SCActivityBrilliant& message);
  void KeepDrawState(int act_id, const Value& fields);
  void OnResult(const SCActivityBrilliant& message);
  void OnOpened(const SCActivityBrilliant& message);
  void OnClosed(const SCActivityBrilliant& message);
  void DoReqCfg();
  void DoRemind(int act_id);
  void RoleDataChange(const AttrChange& change);
  // The act's window, with key "tabbar" or a refresh of the act's own page.
  static void FlushTabs(int window);
  static void FlushPage(int act_id, const Value& params);
  void CheckRobRedBagReqTip(int count);
  void FlushCutDownTimer();
  // The prizes of a hunt fly one after another, in the order of the result.
  void FlyHuntPrizes(std::vector<int> prizes);
  static void CheckOpenConditions();

  ActivityBrilliantData data_;
  std::map<int, std::unique_ptr<ActivityBrilliantView>> view_;
  std::vector<std::unique_ptr<ActTabLink>> links_;  // one for the act tabs of each window
  // The windows of their own: the GM shop, the privilege pack, the first charge and the cross-server activities.
  std::vector<std::unique_ptr<View>> own_windows_;
  std::vector<ActivityEntry> cache_can_list_;
  Handle cfg_timer_;
  std::set<std::string> grouped_reminders_;
  int can_rob_ = 0;
  double cooling_end_ = 0;  // server time
  Handle cutdown_timer_;
  Handle fly_timer_;
};

}  // namespace tavo
