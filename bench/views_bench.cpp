// Windows and memory in the real client with every module loaded: the slowest frame while a view opens, the memory
// of the town with the HUD up, and how memory grows over rounds of changing scene and opening and releasing windows.
//
// The driver's sandbox runs in the same process, so both memory figures include it, and overstate the client.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "base/value.h"
#include "bench/figure.h"
#include "game/common/base_view.h"
#include "game/common/view_def.h"
#include "game/common/view_manager.h"
#include "host/host.h"
#include "tools/drive/driver.h"

namespace tavo::bench {
namespace {

// The resident memory of this process, in MiB.
double ResidentMb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
  }
  return 0;
}

// A role of level 80 in the town, with the HUD up, for whom every window opens whatever its condition.
struct InTown {
  InTown() {
    driver.Boot();
    driver.Login("bench");
    driver.Gm("@level 80");
    driver.Gm("@teleport 2");
    driver.Wait(2);
    for (const std::string& link : Driver::WindowLinks(true)) {
      for (ViewNode* above = &ViewDef(link); above; above = above->parent) above->v_open_cond.clear();
    }
  }

  // Opens the view and runs the frames while it builds; the slowest, in seconds. Before each frame the driver waits
  // for the pictures that load in the background, so that a run repeats: that wait is not the frame's, and is left out,
  // also for what the opening itself starts.
  double OpenSlowestFrame(const std::string& link) {
    using Clock = std::chrono::steady_clock;
    double slowest = 0;
    for (int frame = 0; frame < 10; ++frame) {
      Host::Instance().settle();
      double seconds = 0;
      if (frame == 0) {
        const auto start = Clock::now();
        ViewDef(link).Open();
        seconds = std::chrono::duration<double>(Clock::now() - start).count();
        Host::Instance().settle();
      }
      const auto start = Clock::now();
      driver.Frame();
      seconds += std::chrono::duration<double>(Clock::now() - start).count();
      slowest = std::max(slowest, seconds);
    }
    return slowest;
  }

  void CloseAndRelease() {
    const std::vector<std::string> open = ViewManager::Instance().GetOpenLinks();
    ViewManager::Instance().CloseAllView();
    driver.Frame();
    for (const std::string& link : open) {
      if (ViewNode& node = ViewDef(link); !node.IsOpen() && node.view_obj) node.view_obj->Release();
    }
    driver.Frame();
  }

  Driver driver;
};

FIGURE(view_open_ms, "ms") {
  InTown town;
  const bool verbose = std::getenv("TAVO_BENCH_VERBOSE") != nullptr;
  const std::vector<std::string> links = Driver::WindowLinks(true);
  double slowest = 0;
  int shut = 0;
  for (const std::string& link : links) {
    const double frame = town.OpenSlowestFrame(link);
    if (!ViewDef(link).IsOpen()) ++shut;
    if (verbose)
      std::fprintf(stderr, "%s %.1f ms%s\n", link.c_str(), 1000 * frame, ViewDef(link).IsOpen() ? "" : " (shut)");
    slowest = std::max(slowest, frame);
    town.CloseAndRelease();
  }
  if (verbose) std::fprintf(stderr, "%zu windows, %d of them shut at once\n", links.size(), shut);
  return 1000 * slowest;
}

FIGURE(rss_mb, "MiB") {
  InTown town;
  return ResidentMb();
}

FIGURE(rss_growth, "x") {
  InTown town;
  const std::vector<std::string> links = Driver::WindowLinks(true);
  // Every picture and table that a window asks for once is cached from then on: warm them all first, each window
  // built whole.
  for (const std::string& link : links) {
    town.OpenSlowestFrame(link);
    town.CloseAndRelease();
  }
  double after_ten = 0;
  for (int round = 1; round <= 100; ++round) {
    town.driver.Gm(round % 2 ? "@teleport 1" : "@teleport 2");
    for (size_t i = 0; i < 5; ++i) {
      ViewDef(links[(round * 5 + i) % links.size()]).Open();
      town.driver.Frame();
    }
    town.CloseAndRelease();
    if (round == 10) after_ten = ResidentMb();
  }
  return ResidentMb() / after_ten;
}

}  // namespace
}  // namespace tavo::bench
