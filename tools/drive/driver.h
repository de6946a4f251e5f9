// The whole client, without a display unless asked for one, on a stepped clock, with a sandbox of its own. It acts as a
// player would: through real input events and by looking at the screen. What cannot be done is written to ErrorLog.
//
// Points and boxes are design pixels from the bottom-left corner of the screen.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/launch_options.h"
#include "base/value.h"
#include "engine/key_code.h"
#include "engine/node.h"

namespace tavo {

class Application;

namespace sandbox {
class Sandbox;
struct SandboxOptions;
}  // namespace sandbox

class Driver {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60;
  // The calendar starts here in every run: Wednesday, 2025-06-11, 10:00 in China.
  static constexpr int64_t kStartTime = 1749607200;

  Driver();
  ~Driver();

  // --- Starting

  // Sets up the process; the client starts with the next frame, so files, settings and the device's answers can be
  // prepared first. Options left empty mean the driver's sandbox and its temporary folder. Launching again is like
  // quitting and starting the program: the sandbox and the folder stay.
  void Launch(LaunchOptions options = {});
  // Quits the client and starts it again with the options of the last launch, as a player who closes the program and
  // opens it again; runs until the game has started.
  bool Relaunch();
  // Launches, and runs until the game has started.
  bool Boot(const LaunchOptions& options = {});
  // Launches from then on open a real window, and every frame is drawn in it.
  void UseWindow() { windowed_ = true; }
  bool RunUntilStarted();

  Application& app() { return *app_; }
  // Started when first asked for, which a launch with an init address of its own does not do.
  sandbox::Sandbox& sandbox();
  // Quits the client, ends the sandbox that runs (which writes its world) and starts another, as one who closes both
  // programs and starts the sandbox again. The next launch goes to it.
  sandbox::Sandbox& StartSandbox(const sandbox::SandboxOptions& options);

  // --- Time. Nothing is drawn but in a window, and transfers and loads take no game time.

  void Frame(double dt = kFrameSeconds);
  void Wait(double seconds);
  // False, quietly, when the condition has not come true within `limit` seconds.
  bool RunUntil(const std::function<bool()>& condition, double limit = 30);

  // --- Input. Each then waits long enough for the screen to answer and for a button to take another click.

  // A target is the name of a visible node, or else its whole text. "layout_login/btn_ok" looks inside a node.
  // Of several matches the first that a finger can reach is taken.
  void Tap(std::string_view target);
  void Tap(const Node& node);
  void Tap(Vec2 point);
  // Whether the node is on the screen and a finger on its middle reaches it.
  static bool CanTap(const Node& node);
  void Drag(Vec2 from, Vec2 to, double seconds = 0.3);
  // One phase of one finger, without waiting: a finger that stays down between steps.
  void Touch(TouchPhase phase, Vec2 point);
  // Types into the edit box that was tapped.
  void Type(std::string_view text);
  // Taps an edit box, types in place of its text and presses Enter.
  void Retype(std::string_view edit_box, std::string_view text);
  void Key(KeyCode key);

  // --- Playing

  // Goes through the login screens as that account, with its first role or else a new one of the same name.
  bool Login(const std::string& name);
  // Sends a line such as "@level 80", and waits for what it brings.
  void Gm(std::string_view line);
  // 确认支付 on the payment page that a payment on the development channel opens; false when none opened.
  bool ConfirmPayment();
  // Whether the client is connected and has its role's data.
  static bool HasRole();
  // Null until then.
  static Value DescribeRole();
  // What stands in the scene, with its tile.
  static Value DescribeObjects();

  // --- Looking

  // Null when no such target can be seen.
  NodePtr Find(std::string_view target) const;
  std::vector<NodePtr> FindAll(std::string_view target) const;
  // Every text that can be seen, back to front.
  std::vector<std::string> Texts() const;
  // Whether one of them contains `text`.
  bool Shows(std::string_view text) const;
  // The named nodes that can be seen, with their boxes.
  Value DescribeNodes() const;
  void SaveScreen(const std::string& path);
  // Every link of the view tree that has a window and can be closed, from the feature files beside the program, in
  // order; with `leaves`, only those that open no default child.
  static std::vector<std::string> WindowLinks(bool leaves = false);

 private:
  // Reports a word that the driver's own sandbox lacks.
  bool KnowsGmWord(std::string_view word);

  struct Surroundings;
  std::unique_ptr<Surroundings> surroundings_;
  std::unique_ptr<Application> app_;
  LaunchOptions options_;
  bool windowed_ = false;
};

}  // namespace tavo
