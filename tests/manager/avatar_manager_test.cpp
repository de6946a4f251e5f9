#include "manager/avatar_manager.h"

#include "engine/bitmap.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_image.h"
#include "host/util_ex.h"
#include "platform/global_config.h"
#include "tests/support/game_test.h"
#include "tests/support/test_web_server.h"

namespace tavo {
namespace {

constexpr uint32_t kRole = (1 << 20) + 5;
constexpr const char* kAddress = "/up/avatar/1/1048581_big.jpg";

struct AvatarManagerTest : GameTest {
  void SetUp() override {
    GameTest::SetUp();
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
  ShowRole();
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

TEST_F(AvatarManagerTest, PhotoIsFetchedOncePerChange) {
  for (const int width : {7, 9}) {
    ServePhoto(width);
    avatars().SetAvatarKey(kRole, width, 1);
    ShowRole();
    ShowRole();
    EXPECT_EQ(image->getTexturePath(), "res/xui/head/big_2_0.png");
    Frame();
    EXPECT_EQ(image->getTexturePath(), UtilEx::getDataPath() + "cache/avatar/1048581_big.jpg");

    image = XImage::create();
    ShowRole();
    EXPECT_EQ(image->getContentSize().width, width);
    Frame();
  }
  EXPECT_THAT(web.Targets(), testing::ElementsAre(kAddress, kAddress));
}

TEST_F(AvatarManagerTest, FailedDownloadKeepsTheDefaultUntilCancelled) {
  avatars().SetAvatarKey(kRole, 1, 1);
  ShowRole();
  Frame();
  ServePhoto(7);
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

}  // namespace
}  // namespace tavo
