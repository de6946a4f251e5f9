/*
 * Pushes finished background work through the host, and builds small zip archives on disk to read
 * back their bytes.
 */
#include "tests/support/test_host.h"

#include <gtest/gtest.h>
#include <zip.h>

#include "host/http_client.h"

namespace tavo {

void TestHost::Deliver() {
  EXPECT_TRUE(host.settle());
  host.frame(0);
  host.httpClient().Update();
}

std::string ZipOf(std::string_view content) {
  const TempDir dir;
  zip_t* archive = zip_open((dir.path() + "a.zip").c_str(), ZIP_CREATE, nullptr);
  // libzip reads `content` when zip_close writes the archive, so the buffer must live until then.
  zip_file_add(archive, "content", zip_source_buffer(archive, content.data(), content.size(), 0), 0);
  zip_close(archive);
  return dir.Read("a.zip").value();
}

}  // namespace tavo
