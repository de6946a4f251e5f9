// The controller of the daily activities: the schedule's red dot and HUD invitations, the records of the activity
// the role is in, leaving it, and the escort of a cart (following it, and telling the server whether the role stands
// by it). It owns the daily activity window, its list page, the open reminder, the HUD panels and the escort's bar.
#pragma once

#include <memory>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

#include "engine/node.h"
#include "game/activity/activity_data.h"
#include "game/activity/activity_escort_bar.h"
#include "game/common/base_controller.h"

namespace tavo {

class ActivityView;
class ActivityChildView;
class ActivityOpenRemindView;
class ActivityTaskPanels;
class TimeLeaveView;
class BaseView;
class Monster;
struct SCMoveToEsCarNear;
struct SCHuSongCarHpAck;

class ActivityCtrl : public BaseController, public Singleton<ActivityCtrl> {
 public:
  static constexpr const char* kSecondSingletonLog = "[ActivityCtrl] attempt to create singleton twice!";

  ActivityCtrl();
  ~ActivityCtrl();

  // The red dot of RemindName::DailyActivity: 1 while an activity runs and the window is closed. It also shows the
  // HUD's invitations of the first three running activities and hides the others.
  int GetActivityRemindNum();

  // Sends CSExitActivity for the current activity, or for the escort in an escort scene; nothing without one.
  static void ExitActivityScene();
  // The server checks the limit.
  static void SentBuyInspireReq(int act_id);
  static void SentQuitEscortReq();
  static void SentTransmitToCarReq();
  static void SentChangeEscortStateReq(int state);
  static void SentContinueEscortReq();

  // One attempt to bring the role to its cart, at most once in 0.8 s.
  static void MoveToBiaoche();
  // Follows the cart: at once, every second and on every step of the role.
  static void StartAutoEscort();
  // Stops following and watching the cart.
  static void StopAutoEscort();
  // StopAutoEscort, and tells the server that the role has left its cart.
  static void StopEscort();
  // One watching step for the role at that tile.
  void UpdateBiaoche(int x, int y);
  void CreateUpdateBiaocheTimer();
  void ClearUpdateBiaocheTimer();

  // Shows the open reminder with those ranges for a few seconds; an empty list takes it away.
  static void ShowOpenRemind(std::vector<ScheduleEntry> list);

  // Null while the escort's bar is not on the HUD.
  static NodePtr GetEscortBar() { return Find() ? Find()->escort_bar_.GetNode() : nullptr; }

  // Where the own cart was last said to be; a scene of -1 means that the server must be asked.
  struct CarPlace {
    int x = 0, y = 0, scene_id = -1;
  };
  static CarPlace GetCarPlace() { return Find() ? Find()->car_place_ : CarPlace{}; }

 private:
  // The ranges that have come within the half hour: the reminder shows them when one is new to it.
  void AnnounceComingSoon(std::vector<ScheduleEntry> list);
  void OnWorldBossDie();
  void OnMoveToEsCarNear(const SCMoveToEsCarNear& message);
  void OnHuSongCarHpAck(const SCHuSongCarHpAck& message);
  Monster* FindOwnCart() const;
  void DoMoveToBiaoche();

  ActivityData data_;
  std::unique_ptr<ActivityView> view_;
  std::unique_ptr<ActivityChildView> list_page_;
  std::unique_ptr<ActivityOpenRemindView> open_remind_;
  std::vector<std::unique_ptr<BaseView>> hud_views_;
  std::unique_ptr<ActivityTaskPanels> task_panels_;
  ActivityEscortBar escort_bar_;
  std::optional<int> last_act_type_;
  std::set<std::tuple<int64_t, int, int>> announced_;  // the ranges told of by the open reminder: day, type, start
  Handle open_remind_shown_;
  Handle remind_quest_;
  Handle world_boss_kick_;
  std::shared_ptr<TimeLeaveView> world_boss_countdown_;
  // The escort.
  CarPlace car_place_;
  double last_move_time_ = -1;
  Handle update_quest_;
  Handle pos_binding_;
  Handle car_place_delay_;
  std::weak_ptr<Node> ring_;
};

}  // namespace tavo
