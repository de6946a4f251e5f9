// The controller of the tutorial: the function guides, which lead the player through highlighted targets one tap at
// a time; the automatic running of the main task below a level; and the cutscene player, which it owns.
//
//   GuideCtrl::Instance().StartGuide(1);
#pragma once

#include <memory>
#include <vector>

#include "base/geometry.h"
#include "base/singleton.h"
#include "config/guide_cfg.h"
#include "game/common/base_controller.h"
#include "game/item/item_ref.h"

namespace tavo {

class StoryCtrl;
class GuideData;
class GuideView;
class WelcomeView;
class ForeshowBaseView;
class ForeshowView;
class KeyEquipView;
class BagNotice;
class SceneObj;
class Node;
struct TaskInfo;
struct AttrChange;

// Automatic task running stops at this level.
inline constexpr int AutoDoTaskLv = 70;
// Seconds between two attempts.
inline constexpr double AutoDoTaskTimeSpace = 3;

class GuideCtrl : public BaseController, public Singleton<GuideCtrl> {
 public:
  static constexpr const char* kSecondSingletonLog = "[GuideCtrl] attempt to create singleton twice!";
  GuideCtrl();
  ~GuideCtrl();

  // --- Guides.

  // Nothing for an id without a guide, or for the guide that runs.
  void StartGuide(int guide_id);
  void NextGuide();
  // Ends the guide that runs; nothing without one.
  static void EndGuide();
  bool IsFuncGuideing() const;
  int guide_id() const { return guide_id_; }
  int guide_index() const { return guide_index_; }
  // The overlay reports these.
  void OnClick();
  void OnGuideTouch();
  void CheckFuncGuide(FuncGuideTriggerType trigger_type, const TaskInfo* task);
  // No step is ever skipped.
  static bool CanSkipNextStep(const GuideStep* /*step*/) { return false; }
  // The hole of a click step: the node's box on the screen, or the step's fixed spot.
  static Rect GuideBox(const GuideStep& step, const Node& node);
  // The 80 x 80 hole of a step with a fixed spot, on a device frame of that size in pixels.
  static Rect FixedBox(Vec2 pos, Size frame);
  GuideView& view() const { return *guide_view_; }
  WelcomeView& welcome_view() const { return *welcome_view_; }

  // --- The foreshow.

  void OpenForeshowView();
  // Presses the foreshow window's button for the player while the window is open; the developer tool's bots use it.
  void PressForeshowButton();
  ForeshowBaseView& GetForeshowBaseView();
  // Nothing when the badge was never made.
  static void CloseForeshowBaseView();

  // --- Automatic task running.

  static bool IsAutoTask();
  // Whether the run may bring up an NPC's page now: it is on, and no window that the player reads is open.
  static bool MayBringUpPage();
  void SetForceStopTask(bool stop);
  // The developer's automatic mode: the run goes on at any level, until the player stops it.
  void SetGmAuto();
  void UpdateAutoTaskFlag();
  void AutoTaskNow() { last_task_update_time_ -= 999; }
  bool CanAutoTask(const TaskInfo* task);
  // A fight the player ordered holds the run while it lasts: the walk or flight to it, a scene change, the auto-battle
  // there. Once the role is back to doing nothing (a dungeon left, 挂机 stopped), or the boss the order named has
  // fallen, the run goes on by itself.
  void HoldForFight(int boss_id);
  void OnObjDead(SceneObj& obj);
  bool HeldForFight();
  // An errand the player sent the role on holds the run while the role goes there and the player sees to it: until a
  // window or an NPC's page that it opened has closed again, or for a minute when the player opens none; the player's
  // own stop or start of the run ends it at once.
  void HoldForErrand();
  bool HeldForErrand();

  // --- Pop-ups of items: new items to use and better pieces to wear, one pop-up after another.

  // Fired once a pop-up has gone and no other shows.
  static constexpr Event<> ClearingEnd{"clearingend"};
  struct ItemOffer {
    int item_id = 0;
    ItemSeries series;
  };
  // Offers the whole bag; the bag window's tidy-up calls it after sorting.
  static void RemindItemUse();
  void OnItemChange(const BagNotice& change);
  // 0: nothing to offer; 1: worth a pop-up; 2: worth one, but one is showing.
  int CanShowKeyEquipView(const ItemDataWrapper& item) const;
  // Nothing when the bag holds no such series.
  std::optional<int> CheckCanEquipBySeries(ItemSeries series) const;
  // Opens the next offer, usable items first, unless a pop-up is showing or a window is open.
  void GetItemOpenView();
  void OpenKeyEquipView(const ItemRef& item);
  void GetDirectUseItem(const ItemDataWrapper& item);
  // Puts an appearance into the wardrobe and wears it, or uses anything else.
  static void ItemOrFashionUse(const ItemDataWrapper& item);
  static bool IsNormalUseItem(int item_id);
  void OnAutomaticRecycle();
  // The closing chain of the pop-up.
  void KeyEquipViewCloseCallBack(std::optional<int> item_id);
  void UpdateRemindItemUse();
  void OnChangeOneEquip();
  // The pop-up's skip link: drops the queued uses of the item and every equipment candidate.
  void SkipItemOffers(std::optional<int> item_id);
  // For the developer tool's data reload: when the pop-up has an item, closes it at once and forgets every offer
  // waiting behind it.
  void DropItemOffers();
  // Whether the id has an item record of its own.
  static bool HasRecord(int item_id);
  const std::vector<ItemOffer>& new_equip_cfg() const { return new_equip_cfg_; }
  const std::vector<ItemDataWrapper>& get_use_item_list() const { return get_use_item_list_; }
  bool key_equip_view_open() const { return key_equip_view_open_; }
  KeyEquipView& key_equip_view() const { return *key_equip_view_; }

 private:
  void Update(double now, double elapsed);
  void OnLoginCompleted();
  void OnGuide();
  void OnAutoTask(double now);
  void OnAddOneTask(const TaskInfo& task);
  void OnTaskValueChange(int task_id);
  void OnRoleLevelChange(const AttrChange& change);
  const GuideStep* CurrentStep() const;
  void UpdateForeshow(double now);
  void DoRemindItemUse();
  void SortEquipOffers();
  bool CanUseWithoutLimit(const ItemDataWrapper& item) const;

  std::unique_ptr<StoryCtrl> story_;
  std::unique_ptr<GuideData> data_;
  std::unique_ptr<GuideView> guide_view_;
  std::unique_ptr<WelcomeView> welcome_view_;
  std::unique_ptr<ForeshowBaseView> foreshow_base_view_;
  std::unique_ptr<ForeshowView> foreshow_view_;
  double last_foreshow_time_ = 0;

  int guide_id_ = 0;
  std::vector<GuideStep> step_list_;
  int guide_index_ = 0;
  FuncGuideType guide_type_ = FuncGuideType::OnClick;
  bool is_guideing_ = false;
  bool is_next_ = true;
  double first_nil_time_ = 0;

  bool is_auto_task_ = true;
  bool is_un_auto_task_ = false;
  bool is_gm_auto_ = false;
  double last_task_update_time_ = 0;
  // When the fight the player ordered, or the last scene change during it, began.
  std::optional<double> fight_since_;
  int fight_boss_ = 0;  // the monster id of the boss it is for, 0 when it names none
  // The ordered boss has fallen and the run has not yet taken the task up: while auto-battle fights on, the role
  // stands free only for moments between its walks and swings, and the run tries at every frame to meet the first.
  bool resume_after_fight_ = false;
  // When the errand the player sent the role on began, and whether a window has been seen open since.
  std::optional<double> errand_since_;
  bool errand_window_seen_ = false;
  HandleRef run_;

  std::unique_ptr<KeyEquipView> key_equip_view_;
  std::vector<ItemOffer> new_equip_cfg_;
  std::vector<ItemOffer> new_item_cfg_;
  std::vector<ItemDataWrapper> get_use_item_list_;
  bool key_equip_view_open_ = false;
  // Runs the queue once the last window has closed.
};

}  // namespace tavo
