/*
 * Runs the file layer on real temporary folders, one for the package and one for the data. The
 * tests write files there and read them back by full path or through the host's search path. They
 * cover which copy of a file wins, that an unfinished write changes nothing, and which names stay
 * inside a folder.
 */
#include "host/files.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "host/file_utils.h"
#include "host/util_ex.h"
#include "tests/support/log_check.h"
#include "tests/support/test_host.h"

namespace tavo {
namespace {

struct HostFiles : testing::Test {
  TempDir package;
  TestHost env{package.path()};
  const std::string& data = env.data_dir.path();
};

TEST_F(HostFiles, UpdatedFilesWinOverPackagedOnes) {
  package.Write("data/t/a.json", "packaged");
  package.Write("generated/t/b.json", "generated");
  package.Write("data/version.txt", "old");
  EXPECT_EQ(UtilEx::readText("t/a.json"), "packaged");
  EXPECT_EQ(UtilEx::readText("t/b.json"), "generated");
  EXPECT_EQ(UtilEx::readText("t"), std::nullopt);

  env.data_dir.Write("main/data/t/a.json", "updated");
  env.data_dir.Write("main/version.txt", "new");
  EXPECT_EQ(UtilEx::readText("t/a.json"), "updated");
  EXPECT_EQ(UtilEx::readText("version.txt"), "new");
  // The folders' listings are merged: t/a.json exists both packaged and updated but appears once.
  EXPECT_THAT(env.host.files().listFiles("t"), testing::ElementsAre("t/a.json", "t/b.json"));

  // Passing false leaves the updated files out of the search, though they are still on disk.
  env.host.files().InitSearchPath(false);
  EXPECT_EQ(UtilEx::readText("version.txt"), "old");
}

TEST_F(HostFiles, WritesCopiesMovesAndRemoves) {
  EXPECT_TRUE(UtilEx::writeText(data + "a/b/one", "text"));
  EXPECT_TRUE(UtilEx::copyFile(data + "a/b/one", data + "c/two"));
  EXPECT_TRUE(UtilEx::moveFile(data + "c/two", data + "d/three"));
  EXPECT_EQ(UtilEx::readText(data + "d/three"), "text");
  EXPECT_FALSE(IsFile(data + "c/two"));
  EXPECT_FALSE(UtilEx::moveFile(data + "c/two", data + "d/three"));
  EXPECT_TRUE(UtilEx::removeFile(data + "a"));
  EXPECT_FALSE(IsFile(data + "a/b/one"));

  const ExpectedError error("cannot write");
  EXPECT_FALSE(UtilEx::writeText(data + "d/three/below a file", "text"));
}

TEST_F(HostFiles, UnfinishedWriteLeavesTheOldFile) {
  const std::string path = env.data_dir.Write("save/file", "old");
  {
    // Goes out of scope without being completed, which must drop the staged text and its temporary
    // file.
    StagedFile file(path);
    EXPECT_TRUE(file.append("half of the n"));
    EXPECT_EQ(ReadFile(path), "old");
  }
  EXPECT_EQ(ReadFile(path), "old");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data + "save"), {}), 1);
}

TEST_F(HostFiles, ChecksAndKeysFollowTheContent) {
  const std::string path = env.data_dir.Write("abc", "abc");
  EXPECT_TRUE(UtilEx::checkFile(path, "900150983CD24FB0D6963F7D28E17F72", 3));
  // An empty digest and a size of -1 each switch off their check, so only the file's presence
  // counts.
  EXPECT_TRUE(UtilEx::checkFile(path, "", -1));
  EXPECT_FALSE(UtilEx::checkFile(path, "", 4));
  EXPECT_FALSE(UtilEx::checkFile(path, UtilEx::md5Data("abd"), -1));
  EXPECT_FALSE(UtilEx::checkFile(path + "x", "", -1));

  EXPECT_GT(UtilEx::getFileKey(path, 2048), 0);
  EXPECT_EQ(UtilEx::getFileKey(path, 2048), UtilEx::getFileKey(env.data_dir.Write("same", "abc"), 2048));
  EXPECT_NE(UtilEx::getFileKey(path, 2048), UtilEx::getFileKey(env.data_dir.Write("other", "abd"), 2048));
  // Zero is the answer for a missing file, which is why a real key must be above it.
  EXPECT_EQ(UtilEx::getFileKey(path + "x", 2048), 0);
}

TEST_F(HostFiles, DamagedZipIsLoggedByName) {
  const std::string text(50000, 'z');
  std::string zip = ZipOf(text);
  EXPECT_EQ(UtilEx::readZipText(env.data_dir.Write("good.zip", zip)), text);

  const LogCapture log;
  // Sixty bytes lose the end of the archive, where a zip keeps its central directory.
  EXPECT_EQ(UtilEx::readZipText(env.data_dir.Write("cut.zip", zip.substr(0, 60))), std::nullopt);
  zip[60] ^= 0x55;
  EXPECT_EQ(UtilEx::readZipText(env.data_dir.Write("flipped.zip", zip)), std::nullopt);
  EXPECT_TRUE(log.Contains("cut.zip") && log.Contains("flipped.zip"));
}

TEST(HostPaths, NamesFromOutsideStayInside) {
  // Dots inside a name are allowed; only a whole part equal to ".." climbs.
  for (const char* good : {"a", "data/res/a.png", "a..b/..c", "./a"}) EXPECT_TRUE(IsContainedPath(good)) << good;
  for (const char* bad : {"", ".", "./", "/etc/x", "\\x", "C:x", "c:\\x", "..", "a/../../b", "a\\..\\b", "a/.."}) {
    EXPECT_FALSE(IsContainedPath(bad)) << bad;
  }
  // The explicit length keeps the zero byte and the 'a' after it in view; a C function would stop
  // early and see "..".
  EXPECT_FALSE(IsContainedPath(std::string_view("..\0a", 4)));
}

}  // namespace
}  // namespace tavo
