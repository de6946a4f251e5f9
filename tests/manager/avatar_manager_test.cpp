/*
 * Checks how photos of roles reach image and button widgets: from the default head, through a
 * download from a local web server, to the cached file. The fixture points the upload address at
 * its own server; ShowRole asks for the photo, and the answer comes with the next Frame. A photo's
 * width marks it, so the size of a widget's content tells which photo it shows.
 */
#include "manager/avatar_manager.h"

#include <filesystem>

#include "engine/bitmap.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_image.h"
#include "host/util_ex.h"
#include "platform/global_config.h"
#include "tests/support/game_test.h"
#include "tests/support/log_check.h"
#include "tests/support/test_web_server.h"

namespace tavo {
namespace {

// 1048576 + 5 = 1048581, the number in the file name of kAddress.
constexpr uint32_t kRole = (1 << 20) + 5;
constexpr const char* kAddress = "/up/avatar/1/1048581_big.jpg";

struct AvatarManagerTest : GameTest {
  void SetUp() override {
    GameTest::SetUp();
    // Set after the base set-up, so nothing there can replace it.
    GLOBAL_CONFIG.param_list.upload_url = web.Url("/up");
    image = XImage::create();
  }
  static AvatarManager& avatars() { return AvatarManager::Instance(); }
  void ServePhoto(int width) { web.Serve(kAddress, Bitmap(width, 4).encodePng()); }
  void ShowRole() { avatars().UpdateAvatarImg(*image, kRole, 12, true, true, 0); }

  TestWebServer web;
  std::shared_ptr<XImage> image;
};

TEST_F(AvatarManagerTest, RoleWithoutAPhotoShowsTheHeadOfItsProfession) {
  avatars().ChangeAvatarKey(kRole, 7, true);
  EXPECT_EQ(avatars().isDefaultImg(kRole), 0) << "no keys were recorded, so none changed";
  ShowRole();
  // The 12 that ShowRole passes gives the 2 in this name.
  EXPECT_EQ(image->getTexturePath(), "res/xui/head/big_2_0.png");
  EXPECT_TRUE(image->isGrey());

  const auto button = XButton::create("");
  avatars().UpdateAvatarBtn(*button, kRole, 0, false);
  EXPECT_FALSE(button->hasTexture());
  avatars().UpdateAvatarBtn(*button, kRole, 3, false);
  EXPECT_EQ(button->getTexturePath(), "res/xui/head/small_3.png");
  Frame();
  EXPECT_THAT(web.Targets(), testing::IsEmpty());
}

TEST_F(AvatarManagerTest, ASecondManagerIsReportedAndTheFirstStays) {
  // The error has to be announced, as the test program fails on errors that no ExpectedError
  // awaits.
  const ExpectedError twice("AvatarManager to create singleton twice!");
  const AvatarManager& first = avatars();
  AvatarManager again;
  EXPECT_EQ(&AvatarManager::Instance(), &first);
}

TEST_F(AvatarManagerTest, PhotoIsFetchedOncePerChange) {
  // The width also serves as the key of the big photo, so 9 after 7 makes the cached file outdated
  // and brings a second download.
  for (const int width : {7, 9}) {
    ServePhoto(width);
    avatars().SetAvatarKey(kRole, width, 1);
    EXPECT_EQ(avatars().isDefaultImg(kRole), 1) << "the small key";
    ShowRole();
    ShowRole();
    EXPECT_EQ(image->getTexturePath(), "res/xui/head/big_2_0.png");
    Frame();
    EXPECT_EQ(image->getTexturePath(), UtilEx::getDataPath() + "cache/avatar/1048581_big.jpg");

    image = XImage::create();
    ShowRole();
    // A new widget gets the cached photo at once, before a frame has passed.
    EXPECT_EQ(image->getContentSize().width, width);
    Frame();
  }
  // Six calls of ShowRole, three a round, end in two requests.
  EXPECT_THAT(web.Targets(), testing::ElementsAre(kAddress, kAddress));
}

TEST_F(AvatarManagerTest, FailedDownloadKeepsTheDefaultUntilCancelled) {
  avatars().SetAvatarKey(kRole, 1, 1);
  ShowRole();
  Frame();
  ServePhoto(7);
  // The photo is available by now, yet the same widget does not ask again after its failed
  // download until CancelUpdateAvatar clears it.
  ShowRole();
  Frame();
  EXPECT_EQ(image->getTexturePath(), "res/xui/head/big_2_0.png");

  AvatarManager::CancelUpdateAvatar(*image);
  ShowRole();
  Frame();
  EXPECT_EQ(image->getContentSize().width, 7);
}

TEST_F(AvatarManagerTest, WidgetThatIsGoneCancelsItsDownload) {
  ServePhoto(7);
  avatars().SetAvatarKey(kRole, 1, 1);
  ShowRole();
  image.reset();
  Frame();
  EXPECT_EQ(avatars().GetAvatarKey(kRole, true), 1);

  GLOBAL_CONFIG.param_list.upload_url.clear();
  EXPECT_THAT(AvatarManager::GetFileUrl(kRole, false), testing::StartsWith("http://127.0.0.1"));
}

// A cached photo that a player's machine damaged is fetched again and shown; a folder in its place is set aside.
TEST_F(AvatarManagerTest, ADamagedCachedPhotoIsFetchedAgain) {
  const std::string photo = Bitmap(7, 4).encodePng();
  const std::string path = AvatarManager::GetFilePath(kRole, true);
  // Marks the case that needs a directory at the path; it is compared and not written as the
  // content of the photo file.
  const std::string folder = "a folder";
  for (const std::string& damaged :
       {std::string(), photo.substr(0, photo.size() / 2), std::string(64, '\xa7'), folder}) {
    std::filesystem::remove_all(path);
    if (damaged == folder) {
      UtilEx::writeText(path + "/inside", "a file in the folder");
    } else {
      UtilEx::writeText(path, damaged);
    }
    const LogCapture log;
    ServePhoto(7);
    avatars().SetAvatarKey(kRole, 1, 1);
    image = XImage::create();
    ShowRole();
    Frame();
    EXPECT_EQ(image->getTexturePath(), path) << damaged.size();
    EXPECT_EQ(image->getContentSize().width, 7) << damaged.size();
    // The damaged file is replaced byte for byte, not just bypassed.
    EXPECT_EQ(UtilEx::readText(path), photo);
    if (damaged == folder) {
      EXPECT_TRUE(log.Contains(path + " is unreadable and was set aside as"));
    }
  }
}

}  // namespace
}  // namespace tavo
