// A fresh folder that is removed with the object.
#pragma once

#include <optional>
#include <string>
#include <string_view>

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

}  // namespace tavo
