// The controller of the HUD: how other features reach it. What needs a part does nothing before the HUD is built.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/listener.h"
#include "game/common/events/other_event_type.h"
#include "game/common/hud_tips.h"
#include "game/mainui/mainui_data.h"

namespace tavo {

class MainuiView;
class MainUiIcon;
class Node;
// A loudspeaker line: who sent it and what, in chat markup.
struct HornMessage {
  std::string name;
  std::string content;
};

class MainuiCtrl : public Singleton<MainuiCtrl>, private Listener {
 public:
  MainuiCtrl();
  ~MainuiCtrl();

  static MainuiView& GetView() { return *Instance().view_; }
  // Builds the HUD, hidden, ahead of its opening.
  static void StartLoad();

  // Shows the invitation icon of that kind with its count and gives it, or hides it for a count of 0.
  static MainUiIcon* InvateTip(MAINUI_TIP_TYPE type, int count, std::function<void()> on_tap = {});
  // The invitation icon of that kind; null before the HUD is built or before that kind first showed.
  static MainUiIcon* GetTipIcon(MAINUI_TIP_TYPE type);
  // Whether the task tracker's main-task strip shows: the HUD keeps no task part of its own (the tracker lives in the
  // small parts), so this is false, also before the HUD is built.
  static bool IsMainTaskVis();
  // The task tracker answers no guide name: null.
  static Node* GetTaskGuideName(std::string_view name);
  // The role's head, the map corner and the icon bar.
  static void SetHeadAndRightTopVisible(bool visible);
  // Pops up the task-finish picture of that number.
  static void ShowTipText(int number);
  // Shows a loudspeaker line over the chat strip.
  static void OpenHorn(const HornMessage& message);
  // The icon of that window was tapped, so its call-out goes.
  static void SetRemoveEffect(std::string_view view_pos);
  // The player has taken over from the automatic task.
  static void OnStopAutoTask();

  // The start button of the dungeon bar, and its word picture.
  static void HideDungeonStartButton();
  static void SetDungeonStartWord(const char* picture);

 private:
  void OnBackRenderChange(bool covered);

  MainuiData data_;
  std::unique_ptr<MainuiView> view_;
};

}  // namespace tavo
