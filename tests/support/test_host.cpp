#include "tests/support/test_host.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "host/files.h"
#include "host/http_client.h"

namespace tavo {

TempDir::TempDir() : path_(std::filesystem::temp_directory_path() / "tavo-XXXXXX") {
  if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
  path_ += '/';
}

TempDir::~TempDir() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string TempDir::Write(const std::string& name, std::string_view content) const {
  EXPECT_TRUE(WriteFile(path_ + name, content)) << name;
  return path_ + name;
}

std::optional<std::string> TempDir::Read(const std::string& name) const { return ReadFile(path_ + name); }

void TestHost::Deliver() {
  EXPECT_TRUE(host.settle());
  host.frame(0);
  host.httpClient().Update();
}

std::string ZipOf(std::string_view content) {
  const TempDir dir;
  zip_t* archive = zip_open((dir.path() + "a.zip").c_str(), ZIP_CREATE, nullptr);
  zip_file_add(archive, "content", zip_source_buffer(archive, content.data(), content.size(), 0), 0);
  zip_close(archive);
  return dir.Read("a.zip").value();
}

}  // namespace tavo
