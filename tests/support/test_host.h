// A Host over a fresh data folder, which goes when the test ends.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/host.h"

namespace tavo {

class TempDir {
 public:
  TempDir();
  TempDir(const TempDir&) = delete;
  ~TempDir();

  // Ends with a separator.
  const std::string& path() const { return path_; }
  // Makes a file below the folder and answers its full path.
  std::string Write(const std::string& name, std::string_view content) const;
  std::optional<std::string> Read(const std::string& name) const;

 private:
  std::string path_;
};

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
