/*
 * Drives the portrait, rename and seek dialogs of RoleCtrl by taps in a running game, then
 * compares what was sent with what the client recorded. TestNet collects the requests, the sandbox
 * web server receives the portraits, and the device bridge answers in place of a photo picker.
 * Most checks follow a wait, because uploads and server replies arrive later than the tap that
 * causes them. The gallery entries at the end only open each dialog.
 */
#include <filesystem>
#include <fstream>

#include "engine/widgets/x_button.h"
#include "engine/widgets/x_edit_box.h"
#include "engine/widgets/x_image.h"
#include "game/common/game_vo_manager.h"
#include "game/role/change_head_view.h"
#include "game/role/role_ctrl.h"
#include "game/role/role_data.h"
#include "game/role/role_rename.h"
#include "game/role/role_strings.h"
#include "host/device_bridge.h"
#include "manager/avatar_manager.h"
#include "platform/platform_adapter.h"
#include "protocolcommon/protocol/protocol_231_role.h"
#include "sandbox/web_server.h"
#include "tests/gallery/gallery.h"
#include "tests/support/log_check.h"
#include "tests/support/playing_test.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

// A 1 x 1 picture, which the preview can show.
constexpr unsigned char kPicture[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
    0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0x1f, 0x15, 0xc4, 0x89, 0x00, 0x00, 0x00,
    0x0d, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0xf0, 0x1f, 0x00, 0x05, 0x00, 0x01, 0xff,
    0x89, 0x99, 0x3d, 0x1d, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

class PortraitWindow : public PlayingTest {
 protected:
  // The base must be set up first. Both pictures have to lie in the folder under these names
  // before one is picked, since the device call answers with the folder and not with the files.
  void SetUp() override {
    PlayingTest::SetUp();
    folder_ = PlatformAdapter::GetCachePath() + "photo/";
    std::filesystem::create_directories(folder_);
    for (const char* name : {"avatar_big.jpg", "avatar_small.jpg"}) {
      std::ofstream(folder_ + name, std::ios::binary).write(reinterpret_cast<const char*>(kPicture), sizeof kPicture);
    }
    device().setCallbackAnswer("call_create_avatar", folder_);
  }
  ChangeHeadView& View() { return RoleCtrl::Instance().GetChangeHeadView(); }
  // The name must belong to a button on screen; a node of another kind makes the cast throw.
  bool Enabled(const char* name) { return dynamic_cast<XButton&>(*Find(name)).isEnabled(); }
  // Leaves the window open with a photo picked but not confirmed, so a test can prepare the
  // network or the log before it taps btn_enter.
  void OpenAndPick() {
    View().Open();
    Wait(0.5);
    EXPECT_FALSE(Enabled("btn_enter")) << "nothing is picked yet";
    Tap("btn_album");
    Wait(0.2);
    EXPECT_TRUE(Enabled("btn_enter"));
  }
  // Tells only that no upload is running, not that one succeeded: a refused upload gives true as
  // well. It also holds before an upload begins, so call it after the tap on btn_enter.
  bool Uploaded() {
    return RunUntil([this] { return View().UploadingCount() == 0; }, 10);
  }
  static MainRoleVo& Vo() { return GameVoManager::Instance().GetMainRoleVo(); }
  // The portrait server refuses every upload.
  void RefuseUploads() {
    sandbox().web().Route("/avatar/", [](const sandbox::WebRequest&) -> sandbox::WebReply { return {500, ""}; });
  }

  std::string folder_;
};

TEST_F(PortraitWindow, APhotoIsUploadedAndBecomesThePortrait) {
  View().Open();
  Wait(0.5);
  const RoleData& me = RoleData::Instance();
  EXPECT_EQ(dynamic_cast<XImage&>(*Find("img_head")).getTexturePath(),
            AvatarManager::GetDefAvatar(me.GetProf(), true, me.GetSex()))
      << "without a photo the preview is the default head of the role's profession and sex";
  // Closed again because OpenAndPick opens the window itself and expects nothing to be picked.
  View().Close();
  OpenAndPick();
  Shot("portrait_picked");
  TestNet net;
  Tap("btn_enter");
  ASSERT_TRUE(Uploaded());
  Wait(0.2);

  const auto keys = net.Take<CSSetAvatarTimeStampReq>();
  // The big and the small picture share one request, which carries both keys.
  ASSERT_EQ(keys.size(), 1u);
  EXPECT_NE(keys[0].avatar_key_big, 0);
  EXPECT_EQ(Vo().avatar_key_big, keys[0].avatar_key_big);
  EXPECT_EQ(AvatarManager::Instance().GetAvatarKey(Vo().role_id, false), keys[0].avatar_key_small);
  EXPECT_EQ(AvatarManager::getFileKey(AvatarManager::GetFilePath(Vo().role_id, true)), keys[0].avatar_key_big)
      << "the photo lies in the cache under its key, so nothing is downloaded";
  // The upload path has the role id shifted right by 20 bits as its folder, followed by the file
  // name of the big portrait. Exactly one request there means that the picture was not sent or
  // fetched a second time.
  EXPECT_EQ(sandbox()
                .web()
                .Requests("/avatar/" + std::to_string(Vo().role_id >> 20) + "/" +
                          AvatarManager::GetFileName(Vo().role_id, true))
                .size(),
            1u);
  EXPECT_TRUE(Enabled("btn_default_avatar"));

  // Back to the default.
  Tap("btn_default_avatar");
  // Choosing the default is a pick like any other and takes effect only when it is confirmed.
  EXPECT_TRUE(Enabled("btn_enter"));
  Tap("btn_enter");
  Wait(0.2);
  EXPECT_EQ(Vo().avatar_key_big, 0);
  // The earlier Take removed the first request, so the one at 0 belongs to this confirmation. A
  // key of 0 stands for the default portrait, in the record and in the request alike.
  EXPECT_EQ(net.Take<CSSetAvatarTimeStampReq>().at(0).avatar_key_big, 0);
  EXPECT_FALSE(Enabled("btn_default_avatar"));
}

TEST_F(PortraitWindow, AFailedMoveIntoTheCacheStillRecordsTheKeysTheServerHas) {
  // A folder where the cached photo belongs makes the move fail.
  std::filesystem::create_directories(AvatarManager::GetFilePath(Vo().role_id, true) + "/");
  OpenAndPick();
  TestNet net;
  // Both log helpers must exist before the tap, or they would miss what the upload writes.
  LogCapture log;
  const ExpectedError download("cannot write");  // the portrait is fetched, and the same obstacle stands in its way
  Tap("btn_enter");
  ASSERT_TRUE(Uploaded());
  Wait(0.5);
  EXPECT_TRUE(log.Contains("Move file fail"));
  const auto keys = net.Take<CSSetAvatarTimeStampReq>();
  ASSERT_EQ(keys.size(), 1u);
  // The upload itself went through, so the record, the request and the avatar manager must agree
  // on the key even though the photo never reached the cache.
  EXPECT_EQ(Vo().avatar_key_big, keys[0].avatar_key_big);
  EXPECT_EQ(AvatarManager::Instance().GetAvatarKey(Vo().role_id, true), keys[0].avatar_key_big);
}

TEST_F(PortraitWindow, ARefusedUploadSendsNothingAndLetsThePlayerTryAgain) {
  RefuseUploads();
  OpenAndPick();
  TestNet net;
  Tap("btn_enter");
  // The wait ends here because the upload failed; the checks below tell this apart from success.
  ASSERT_TRUE(Uploaded());
  EXPECT_THAT(Texts(), Has(Language::Role::AvatarUploadFail));
  EXPECT_TRUE(net.Take<CSSetAvatarTimeStampReq>().empty());
  // The key is still 0, so a failed upload leaves the old portrait in place.
  EXPECT_EQ(Vo().avatar_key_big, 0);
  EXPECT_TRUE(Enabled("btn_enter"));
}

TEST_F(PlayingTest, RenameChecksTheNameBeforeAskingAndTheServerAnswers) {
  RoleRename& dialog = RoleCtrl::Instance().GetRenameView();
  // CheckName returns the text of the failure, or nothing for a good name. The limit counts
  // characters and not bytes: "云游客" takes nine bytes in UTF-8 and passes, while seven characters
  // are one too many. A space and an asterisk are refused with the same text.
  for (const auto& [name, failure] :
       std::vector<std::pair<std::string, std::string_view>>{{"", "请输入角色名"},
                                                             {"七个字的名字啊", "角色名不能超过六个字"},
                                                             {"云 游", "内容含有不允许的字词"},
                                                             {"云*游", "内容含有不允许的字词"},
                                                             {"云游客", ""}}) {
    EXPECT_EQ(RoleRename::CheckName(name).value_or(""), failure) << name;
  }
  dialog.Open();
  Wait(0.5);
  Shot("role_rename");
  Retype("edit_input_4_4", "逍遥客");
  TestNet net;
  Tap("btn_rename_confirm");
  Wait(0.3);
  // Confirming closes the dialog and raises a question that repeats the new name; the request is
  // looked for after btn_OK.
  EXPECT_FALSE(dialog.IsOpen());
  EXPECT_THAT(Texts(), Has("逍遥客"));
  Tap("btn_OK");
  Wait(0.5);
  const auto sent = net.Take<CSRoleResetNameReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].type, 1);
  // The model takes the new name once the server has answered, hence the wait after btn_OK.
  EXPECT_EQ(RoleData::Instance().GetRoleName(), "逍遥客");
}

// The dialog uses the same control names as the rename dialog, so the taps look alike. An empty
// name still raises the question, and it is the tap on btn_OK that then sends nothing.
TEST_F(PlayingTest, SeekingWithAnEmptyNameAsksButSendsNothing) {
  RoleTrace& dialog = RoleCtrl::Instance().GetTraceView();
  dialog.Open();
  Wait(0.5);
  EXPECT_THAT(Texts(), Has(Language::Role::TraceTxt));
  TestNet net;
  Tap("btn_rename_confirm");
  Wait(0.3);
  Tap("btn_OK");
  Wait(0.3);
  EXPECT_TRUE(net.Take<CSSeekRoleWhereReq>().empty());

  dialog.Open();
  Wait(0.5);
  // The role seeks itself, a name that the server is sure to find in the game.
  Retype("edit_input_4_4", role().name);
  Tap("btn_rename_confirm");
  Wait(0.3);
  Tap("btn_OK");
  Wait(0.5);
  EXPECT_EQ(net.Take<CSSeekRoleWhereReq>().size(), 1u);
  EXPECT_THAT(Texts(), Has("位于"));
}

GALLERY(ChangeHeadView) { RoleCtrl::Instance().GetChangeHeadView().Open(); }
GALLERY(RoleRename) { RoleCtrl::Instance().GetRenameView().Open(); }
GALLERY(RoleTrace) { RoleCtrl::Instance().GetTraceView().Open(); }

}  // namespace
}  // namespace tavo
