/*
 * Plays the client from outside, through touches and keys, in simulated time. Launch creates the
 * application, and from then on Frame moves it on: it advances the clock, the sandbox, the host
 * and the client in that order. Taps, drags, keys and waits are all built on Frame, so game time
 * passes only through these calls. Nodes are found by walking the scene for names and shown texts
 * on the visible part of the screen. Launch must come before any input or frame, since these use
 * app_.
 */
#include "tools/drive/driver.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include "app/application.h"
#include "base/clock.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/director.h"
#include "engine/game_scene.h"
#include "engine/input.h"
#include "game/common/view_def.h"
#include "host/host.h"
#include "host/temp_dir.h"
#include "host/util_ex.h"
#include "sandbox/sandbox.h"

namespace tavo {
namespace {

// Longer than the time in which a button ignores a second click.
constexpr double kPauseAfterInput = 0.25;

// The part of the node's box that is on the screen and not clipped away. Nothing when there is none.
std::optional<Rect> VisibleBox(const Node& node) {
  Rect window(Vec2(), Director::getInstance().getWinSize());
  for (const Node* outer = node.getParent(); outer; outer = outer->getParent()) {
    if (outer->isClippingEnabled()) window = window.Intersection(outer->getWorldBoundingBox());
  }
  const Rect box = node.getWorldBoundingBox();
  // A box without area is judged by its origin. A box from x 350 to 450 in a window 400 wide is
  // cut to 350 to 400.
  const bool seen = box.IsEmpty() ? window.Contains(box.Origin()) : window.Intersects(box);
  return seen ? std::optional(box.Intersection(window)) : std::nullopt;
}

// Back to front.
void ForEachVisible(Node& root, const std::function<void(Node&)>& visit) {
  root.walk([&](Node& node) {
    // False leaves out the children of a hidden node. A node that is merely off the screen still
    // answers true, as its children may reach onto it.
    if (!node.isVisible()) return false;
    if (VisibleBox(node)) visit(node);
    return true;
  });
}

std::vector<NodePtr> Match(const std::vector<NodePtr>& roots, std::string_view target) {
  std::vector<NodePtr> by_name, by_text;
  for (const NodePtr& root : roots) {
    ForEachVisible(*root, [&](Node& node) {
      if (node.getName() == target) by_name.push_back(node.shared_from_this());
      if (node.getShownText() == target) by_text.push_back(node.shared_from_this());
    });
  }
  // Texts count only when no node under any root has the name.
  return by_name.empty() ? by_text : by_name;
}

bool IsInside(const Node& node, const Node& outer) {
  return &node == &outer || (node.getParent() && IsInside(*node.getParent(), outer));
}

// Whether a touch on the node goes to it, to a part of it or to what it is part of.
bool CanBeReached(const Node& node) {
  // The node must have a visible box, as the result is dereferenced; Find and CanTap make sure of
  // it first.
  for (const NodePtr& taker : Input::getInstance().getTouchableNodesAt(VisibleBox(node)->Center())) {
    if (IsInside(node, *taker) || IsInside(*taker, node)) return true;
    // A node that swallows touches keeps them from the takers after it.
    if (taker->isSwallowTouches()) break;
  }
  return false;
}

}  // namespace

// What outlasts a launch.
struct Driver::Surroundings {
  std::atomic<double> elapsed = 0;  // The sandbox's web threads read the calendar too.
  // No time passes within a frame, so work that is cut into slices behaves the same on every machine.
  Handle budget_clock = Clock::OverrideHighPrecision([this] { return elapsed.load(); });
  // Frame times may add up to slightly less than a whole second; the epsilon keeps the calendar
  // from lagging by one.
  Handle calendar = Clock::OverrideWall([this] { return kStartTime + Truncate(elapsed + kTimeEpsilon); });
  TempDir data_dir;
  // Last, so destroyed first, while the clock values that its threads read still exist.
  std::optional<sandbox::Sandbox> sandbox;
};

Driver::Driver() : surroundings_(std::make_unique<Surroundings>()) {}

Driver::~Driver() = default;

void Driver::Launch(LaunchOptions options) {
  app_.reset();
  if (options.init_url.empty()) options.init_url = sandbox().InitUrl();
  if (options.data_dir.empty()) options.data_dir = surroundings_->data_dir.path();
  // Kept with the defaults filled in, so Relaunch returns to the same server and data folder.
  options_ = options;
  app_ = Application::Create(options, !windowed_);
  if (!app_) throw std::runtime_error("the client cannot be launched");
}

bool Driver::Relaunch() {
  Launch(options_);
  return RunUntilStarted();
}

bool Driver::Boot(const LaunchOptions& options) {
  Launch(options);
  return RunUntilStarted();
}

bool Driver::RunUntilStarted() {
  if (RunUntil([] { return GAME_START_COMPLETE; })) return true;
  ErrorLog("the game did not start; the screen shows: {}", Join(Texts(), " | "));
  return false;
}

sandbox::Sandbox& Driver::sandbox() {
  // Made on first use. With a server address given in the options Launch makes none, and Frame and
  // KnowsGmWord take its absence to mean a server elsewhere.
  if (!surroundings_->sandbox) surroundings_->sandbox.emplace();
  return *surroundings_->sandbox;
}

sandbox::Sandbox& Driver::StartSandbox(const sandbox::SandboxOptions& options) {
  app_.reset();
  // The old address belongs to the sandbox destroyed below; an empty one makes the next Relaunch
  // ask the new sandbox.
  options_.init_url.clear();
  surroundings_->sandbox.reset();
  return surroundings_->sandbox.emplace(options);
}

void Driver::Frame(double dt) {
  surroundings_->elapsed += dt;
  if (surroundings_->sandbox) {
    surroundings_->sandbox->Update(dt);
  } else {
    // A server in another process lives in real time.
    std::this_thread::sleep_for(std::chrono::duration<double>(dt));
  }
  // Waits for what is in flight, so answers reach the client in this frame however fast the
  // machine is.
  Host::Instance().settle();
  app_->Frame(dt);
  if (windowed_) app_->Draw();
}

void Driver::Wait(double seconds) {
  RunUntil([] { return false; }, seconds);
}

bool Driver::RunUntil(const std::function<bool()>& condition, double limit) {
  for (double waited = 0; !condition(); waited += kFrameSeconds) {
    // The epsilon stops rounding in the sum from adding a frame; Wait(0) runs none.
    if (waited + kTimeEpsilon >= limit) return false;
    Frame();
  }
  return true;
}

void Driver::Tap(std::string_view target) {
  if (const NodePtr node = Find(target)) return Tap(*node);
  ErrorLog("cannot tap \"{}\": it is not on the screen", target);
}

void Driver::Tap(const Node& node) {
  // Aims at the middle of the visible part, which a clipped node's own centre may miss.
  if (const auto box = VisibleBox(node); box && node.isShown()) return Tap(box->Center());
  ErrorLog("cannot tap the node \"{}\": it is not on the screen", node.getName());
}

void Driver::Tap(Vec2 point) { Drag(point, point, 0); }

bool Driver::CanTap(const Node& node) { return node.isShown() && VisibleBox(node) && CanBeReached(node); }

void Driver::Drag(Vec2 from, Vec2 to, double seconds) {
  Touch(TouchPhase::Began, from);
  // Rounds up, so a short drag still has one move. Zero seconds, as in Tap, give no steps, and the
  // division below is not reached.
  const int steps = static_cast<int>(std::ceil(seconds / kFrameSeconds));
  for (int step = 1; step <= steps; ++step) Touch(TouchPhase::Moved, from + (to - from) * step / steps);
  Touch(TouchPhase::Ended, to);
  Wait(kPauseAfterInput);
}

void Driver::Type(std::string_view text) {
  Input& input = Input::getInstance();
  if (!input.getTextInputNode()) return ErrorLog("cannot type: no edit box has the keyboard");
  app_->Protected("input", [&] { input.textInput(text); });
  Wait(kPauseAfterInput);
}

void Driver::Key(KeyCode key) {
  app_->Protected("input", [&] { Input::getInstance().keyPressed(key); });
  Frame();
  app_->Protected("input", [&] { Input::getInstance().keyReleased(key); });
  Wait(kPauseAfterInput);
}

NodePtr Driver::Find(std::string_view target) const {
  const std::vector<NodePtr> matches = FindAll(target);
  // Matches run from back to front. The first that a touch reaches wins; when none is reachable,
  // the frontmost is returned, so a result may still be covered.
  for (const NodePtr& node : matches) {
    if (CanBeReached(*node)) return node;
  }
  return matches.empty() ? nullptr : matches.back();
}

std::vector<NodePtr> Driver::FindAll(std::string_view target) const {
  std::vector<NodePtr> nodes = {Director::getInstance().getScene().shared_from_this()};
  // A text may hold a "/" of its own.
  if (auto whole = Match(nodes, target); !whole.empty()) return whole;
  // Each step searches within the matches of the one before, at any depth: "panel/btn_ok" finds
  // btn_ok anywhere under panel.
  for (const std::string& step : Split(target, "/")) nodes = Match(nodes, step);
  return nodes;
}

std::vector<std::string> Driver::Texts() const {
  std::vector<std::string> texts;
  ForEachVisible(Director::getInstance().getScene(), [&](Node& node) {
    if (std::string text = node.getShownText(); !text.empty()) texts.push_back(std::move(text));
  });
  return texts;
}

bool Driver::Shows(std::string_view text) const {
  return std::ranges::any_of(Texts(), [&](const std::string& shown) { return Contains(shown, text); });
}

Value Driver::DescribeNodes() const {
  Value nodes = Value::Array();
  ForEachVisible(Director::getInstance().getScene(), [&](Node& node) {
    if (node.getName().empty()) return;
    // ForEachVisible passes nodes with a visible box, so this has a value.
    const Rect box = *VisibleBox(node);
    nodes.Push(Value::Object({{"name", node.getName()},
                              {"x", std::lround(box.x)},
                              {"y", std::lround(box.y)},
                              {"width", std::lround(box.width)},
                              {"height", std::lround(box.height)}}));
  });
  return nodes;
}

void Driver::SaveScreen(const std::string& path) {
  // A bare file name has no folder to create; a real failure shows when the picture is written.
  std::error_code ignored;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
  if (!Director::getInstance().saveScreenshot(path)) ErrorLog("cannot write the picture {}", path);
}

std::vector<std::string> Driver::WindowLinks(bool leaves) {
  const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "data" / "features";
  std::vector<std::string> links;
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    if (file.path().extension() != ".json") continue;
    const auto json = Value::ParseJson(UtilEx::readText(file.path().string()).value_or(""));
    if (!json) continue;
    for (const Value::Member& view : (*json)["views"].Members()) {
      const ViewNode* node = FindViewDef(view.key);
      if (!node || !node->HasView() || node->cannotbeclose || view.key == "Common") continue;
      // With `leaves`, a view that has a default child is left out.
      if (!leaves || node->default_child.empty()) links.push_back(view.key);
    }
  }
  // A directory iterator has no specified order; sorting makes the list the same on each run.
  std::ranges::sort(links);
  return links;
}

bool Driver::KnowsGmWord(std::string_view word) {
  // The words of a server elsewhere are not known here, so any is accepted.
  if (!surroundings_->sandbox) return true;
  const std::vector<std::string> usages = sandbox().game().GmUsages();
  if (std::ranges::any_of(usages, [&](const auto& usage) { return Split(usage, " ")[0] == word; })) return true;
  ErrorLog("there is no GM word \"{}\"; the sandbox knows: {}", word, Join(usages, ", "));
  return false;
}

// Runs one touch phase and then a frame, so a drag of 3 steps takes 5 frames before its pause.
void Driver::Touch(TouchPhase phase, Vec2 point) {
  app_->Protected("input", [&] {
    Input& input = Input::getInstance();
    if (phase == TouchPhase::Began) input.touchBegan(0, point);
    if (phase == TouchPhase::Moved) input.touchMoved(0, point);
    if (phase == TouchPhase::Ended) input.touchEnded(0, point);
  });
  Frame();
}

}  // namespace tavo
