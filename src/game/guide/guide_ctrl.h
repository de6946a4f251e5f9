// The controller of the tutorial: the function guides, which lead the player through highlighted targets one tap at
// a time; the automatic running of the main task below a level; and the cutscene player, which it owns.
//
//   GuideCtrl::Instance().StartGuide(1);
#pragma once

#include <memory>
#include <vector>

#include "base/singleton.h"
#include "config/guide_cfg.h"
#include "game/common/base_controller.h"

namespace tavo {

class Story;
class GuideData;
class GuideView;
class WelcomeView;
class ForeshowBaseView;
class ForeshowView;
struct TaskInfo;
struct AttrChange;

// Automatic task running stops at this level.
inline constexpr int AutoDoTaskLv = 70;
// Seconds between two attempts.
inline constexpr double AutoDoTaskTimeSpace = 3;

class GuideCtrl : public BaseController, public Singleton<GuideCtrl> {
 public:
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
  GuideView& view() const { return *guide_view_; }
  WelcomeView& welcome_view() const { return *welcome_view_; }

  // --- The foreshow.

  void OpenForeshowView();
  ForeshowBaseView& GetForeshowBaseView();
  // Nothing when the badge was never made.
  static void CloseForeshowBaseView();

  // --- Automatic task running.

  static bool IsAutoTask();
  void SetForceStopTask(bool stop);
  void UpdateAutoTaskFlag();
  void AutoTaskNow() { last_task_update_time_ -= 999; }
  bool CanAutoTask(const TaskInfo* task);

  // --- Pop-ups of items.

  // TODO(game/guide): offer, one pop-up after another, the bag's items to use and its better equipment.
  static void RemindItemUse() {}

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

  std::unique_ptr<Story> story_;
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
  double last_task_update_time_ = 0;
  HandleRef run_;
};

}  // namespace tavo
