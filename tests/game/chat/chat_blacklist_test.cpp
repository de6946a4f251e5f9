/*
 * Drives the blacklist windows by taps and checks both the requests that leave the client and the
 * list that ChatData holds. The fixture opens the list window first, because Block starts from a
 * button in it. A refused name shows a hint and sends nothing, while an accepted one sends a
 * request and changes the list.
 */
#include "game/chat/chat_ctrl.h"
#include "game/chat/chat_data.h"
#include "game/role/role_data.h"
#include "game/society/society_ctrl.h"
#include "protocolcommon/protocol/protocol_216_society.h"
#include "tests/gallery/gallery.h"
#include "tests/support/playing_test.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

class Blacklist : public PlayingTest {
 protected:
  void SetUp() override {
    PlayingTest::SetUp();
    Gm("@bots");
    Wait(0.5);
    ChatCtrl::OpenBlacklistView();
    Wait(1);
  }
  // Callers read ChatData right after this returns, so the last wait has to cover the server's
  // answer as well as the pop-up.
  void Block(std::string_view name) {
    Tap("btn_addblack");
    Wait(0.5);
    Retype("edit_name", name);
    Tap("btn_addbl_ok");
    Wait(1);
  }
};

TEST_F(Blacklist, OneSelfAndNoOneAreRefusedAndOthersAreBlocked) {
  TestNet net;
  Block(RoleData::Instance().GetRoleName());
  EXPECT_THAT(Texts(), Has("不能添加自己"));
  Block("无此人");
  EXPECT_THAT(Texts(), Has("该玩家不存在"));
  // One check covers both refusals, as nothing was taken before it; the next count is then the
  // valid name's request alone.
  EXPECT_TRUE(net.Take<CSAddOrDelSomeOne>().empty());
  Block("s1.青锋");
  EXPECT_EQ(net.Take<CSAddOrDelSomeOne>().size(), 1u);
  ASSERT_EQ(ChatData::GetBlacklist().size(), 1u);
  EXPECT_TRUE(ChatData::InBlacklist("s1.青锋"));
  EXPECT_THAT(Texts(), Has("75级1转")) << "the row tells the circle with the level";
  Shot("blacklist_add");
  Block("s1.青锋");
  EXPECT_THAT(Texts(), Has("该玩家已在黑名单中"));
}

TEST_F(Blacklist, RemovingSendsOneRequestATickedRow) {
  Block("s1.青锋");
  Block("s1.紫烟");
  ASSERT_EQ(ChatData::GetBlacklist().size(), 2u);
  ChatCtrl::OpenBlacklistView();
  Wait(0.5);
  // Made after both blocks, so their requests are not among those it counts.
  TestNet net;
  Tap("btn_removeblack");
  Wait(0.5);
  EXPECT_TRUE(net.Take<CSAddOrDelSomeOne>().empty()) << "nothing ticked";
  Tap("ph_blacklist/item_2/btn_checkbg");
  Shot("blacklist");
  Tap("btn_removeblack");
  Wait(1);
  EXPECT_EQ(net.Take<CSAddOrDelSomeOne>().size(), 1u);
  EXPECT_EQ(ChatData::GetBlacklist().size(), 1u);
}

TEST_F(Blacklist, ARefreshClearsTheTicks) {
  Block("s1.青锋");
  ChatCtrl::OpenBlacklistView();
  Wait(0.5);

  Tap("ph_blacklist/item_1/btn_checkbg");
  EXPECT_TRUE(Find("ph_blacklist/item_1/img_select")) << "ticked";
  Block("s1.紫烟");
  ASSERT_EQ(ChatData::GetBlacklist().size(), 2u);
  ChatCtrl::OpenBlacklistView();
  Wait(0.5);
  // Shows that the rows were rebuilt for both entries; without it, a missing img_select could just
  // mean a missing row.
  ASSERT_TRUE(Find("ph_blacklist/item_2"));
  EXPECT_FALSE(Find("ph_blacklist/item_1/img_select")) << "the refresh cleared the tick";
  TestNet net;
  Tap("btn_removeblack");
  Wait(0.5);
  // The selection behind the picture is gone too: removing now finds nothing ticked.
  EXPECT_TRUE(net.Take<CSAddOrDelSomeOne>().empty());
}

// The blacklist windows stand on no node of the view tree. The role has put one of the others on its blacklist.
GALLERY(BlacklistView) {
  // The entry may be opened more than once, and the name needs adding only the first time.
  if (!ChatData::InBlacklist("s1.玄机")) {
    SocietyCtrl::AskAddOrDeleteSomeBody(SOCIETY_OPERATE_TYPE::ADD, SOCIETY_RELATION_TYPE::BLACKLIST, 0, "s1.玄机");
    // Until the hint of the request has faded.
    Wait(3);
  }
  ChatCtrl::OpenBlacklistView();
}

GALLERY(AddBlacklistView) { ChatCtrl::OpenAddBlacklistView(); }

}  // namespace
}  // namespace tavo
