// A Host over a fresh data folder, which goes when the test ends.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/host.h"
#include "host/temp_dir.h"

namespace tavo {

struct TestHost {
  // With a package of its own the test sees none of data/, only what it writes under "data/" there.
  explicit TestHost(const std::string& package_dir = "")
      : host({.data_dir = data_dir.path(), .package_dir = package_dir}) {}

  // Waits for everything in flight, then delivers it as a frame would.
  void Deliver();

  TempDir data_dir;
  Host host;
};

// The bytes of a zip archive that holds one file.
std::string ZipOf(std::string_view content);

}  // namespace tavo
