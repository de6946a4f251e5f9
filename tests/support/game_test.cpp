#include "tests/support/game_test.h"

#include <filesystem>

#include "host/host.h"

namespace tavo {

void ClientTest::Shot(const std::string& name) {
  SaveScreen(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "shots" / (name + ".png"));
}

DeviceBridge& ClientTest::device() { return Host::Instance().bridge(); }

}  // namespace tavo
