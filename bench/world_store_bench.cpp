#include "bench/figure.h"
#include "host/temp_dir.h"
#include "sandbox/accounts.h"
#include "sandbox/sandbox.h"

namespace tavo::bench {
namespace {

// A sandbox on a file, with a role that has levelled, charged, spent and written, and the scripted cast.
struct PlayedWorld {
  PlayedWorld() {
    sandbox::Role& role = sandbox::CreateAccountRole(sandbox.game(), "bench", "s1.试玩", 1, 0);
    for (const char* line : {"@bots", "@level 50", "@charge 1000", "@consume 300", "@additem 2836", "@mail 1 信 - 字"})
      sandbox.game().RunGm(role, line);
    sandbox.SaveWorld();
  }
  TempDir folder;
  std::string file = folder.path() + "world.db";
  sandbox::Sandbox sandbox{{.world_file = file}};
};

// What the sandbox does once a second: every state written to bytes and compared, and the one that changed written.
FIGURE(world_save_ms, "ms") {
  PlayedWorld world;
  sandbox::Role& role = *world.sandbox.game().FindRole("s1.试玩");
  return 1000 * SecondsPerCall([&] {
           role.Add(OBJ_ATTR::ACTOR_GOLD, 1);
           world.sandbox.SaveWorld();
         });
}

// The same when nothing changed.
FIGURE(world_idle_save_ms, "ms") {
  PlayedWorld world;
  return 1000 * SecondsPerCall([&] { world.sandbox.SaveWorld(); });
}

// Starting a sandbox on that file, over starting one in memory.
FIGURE(world_start_ms, "ms") {
  PlayedWorld world;
  const std::string file = world.file;
  return 1000 * SecondsPerCall([&] { const sandbox::Sandbox again({.world_file = file}); });
}

FIGURE(memory_start_ms, "ms") {
  return 1000 * SecondsPerCall([&] { const sandbox::Sandbox again; });
}

}  // namespace
}  // namespace tavo::bench
