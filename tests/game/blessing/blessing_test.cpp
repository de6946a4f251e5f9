// The blessing: the prayers' allowance, rows, critical distance and red dot; the prayer page against the sandbox; and
// the share list behind its own HUD icon.
#include "config/pray_money_cfg.h"
#include "game/blessing/blessing_ctrl.h"
#include "game/blessing/blessing_data.h"
#include "game/blessing/blessing_views.h"
#include "game/common/hud_tips.h"
#include "game/common/view_def.h"
#include "game/role/role_data.h"
#include "game/society/society_ctrl.h"
#include "game/society/society_data.h"
#include "gameui/tools/rich_text_util.h"
#include "tests/gallery/gallery.h"
#include "tests/support/known_tables.h"
#include "tests/support/log_check.h"
#include "tests/support/playing_test.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

const KnownTables kTables{pray_money_cfg};

class Blessing : public PlayingTest {
 protected:
  void Used(int kind_1, int kind_2) { Push(SCIssuePrayData{.bind_gold_time = kind_1, .bind_yuan_time = kind_2}); }
  static void SetRole(OBJ_ATTR attr, int64_t value) { RoleData::Instance().SetAttr(attr, value); }
  NodePtr ShareIcon() { return Find("tip_" + std::to_string(static_cast<int>(MAINUI_TIP_TYPE::FORTUNE_SHARE))); }
  std::string TextOf(std::string_view name) {
    const auto text = std::dynamic_pointer_cast<XText>(Find(name));
    if (text) return text->getShownText();
    const auto button = std::dynamic_pointer_cast<XButton>(Find(name));
    return button ? button->getTitleText() : "";
  }
};

TEST_F(Blessing, TheAllowanceFollowsTheVipLevelAndTheRowsRepeatTheLast) {
  // VIP 0 and 1 share the first entry; a level beyond the list takes the last.
  for (const auto& [vip, allowance] : std::vector<std::pair<int, int>>{{0, 5}, {1, 5}, {2, 6}, {10, 20}, {99, 20}}) {
    SetRole(OBJ_ATTR::ACTOR_VIP_GRADE, vip);
    EXPECT_EQ(BlessingData::GetAllNum(), allowance) << "VIP " << vip;
  }
  // Kind 1's critical rows are the 3rd and the 7th.
  EXPECT_EQ(BlessingData::GetBinfYuanNum(1), (std::vector<int>{3, 7}));
  for (const auto& [used, left] : std::vector<std::pair<int, int>>{{0, 3}, {3, 0}, {4, 3}, {7, 0}, {8, 0}}) {
    Used(used, 0);
    EXPECT_EQ(BlessingData::GetCritNumRemind(1), left) << used << " used";
  }
  // Past the end of the list, every prayer is priced by the last row.
  Used(12, 9);
  ASSERT_TRUE(BlessingData::NextCost(1));
  EXPECT_EQ(BlessingData::NextCost(1)->consume, BlessingData::GetBlessCfg(1).back().consume);
  EXPECT_EQ(BlessingData::NextCost(2)->get_num, 5) << "kind 2 shows its first award's count";
  Used(1, 0);
  EXPECT_EQ(BlessingData::NextCost(1)->consume, 20) << "row 2 after one prayer";

  // The red dot: a kind under its threshold, and a next row that the gold pays, of either kind.
  SetRole(OBJ_ATTR::ACTOR_GOLD, 0);
  Used(0, 0);
  EXPECT_EQ(BlessingData::RemindBlessing(), 1) << "the first rows are free";
  Used(1, 1);
  EXPECT_EQ(BlessingData::RemindBlessing(), 0) << "both thresholds reached";
  Used(5, 0);
  EXPECT_EQ(BlessingData::RemindBlessing(), 1) << "kind 2 is under its threshold and its row costs nothing";
}

TEST_F(Blessing, PrayingSendsItsKindAndThePageFollowsTheServer) {
  TestNet net;
  SetRole(OBJ_ATTR::ACTOR_VIP_GRADE, 0);
  ViewDef("BlessingView").Open();
  Wait(1.5);
  ASSERT_TRUE(ViewDef("BlessingView#Blessing").IsOpen());
  EXPECT_EQ(TextOf("btn_yb_bless"), "免费祈福");
  EXPECT_TRUE(Shows("今日剩余次数："));
  EXPECT_TRUE(Shows("5/5") || Shows("/5"));

  Tap("btn_yb_bless");
  Wait(0.5);
  EXPECT_EQ(net.TakeOne<CSJLAndFLSReq>().msg_id, 2);
  EXPECT_EQ(BlessingData::GetBlessNum().kind_1, 1) << "the sandbox counted the prayer";
  EXPECT_EQ(TextOf("btn_yb_bless"), "再次祈福");
  EXPECT_EQ(TextOf("btn_lv_bless"), "免费祈福");
  EXPECT_EQ(TextOf("lbl_get_yb"), "30000");
  EXPECT_EQ(TextOf("lbl_get_yb_1"), "×  1");
  EXPECT_FALSE(Visible("img_blesss_flag_1")) << "kind 1 has reached its threshold";
  EXPECT_TRUE(Visible("img_blesss_flag_2"));

  // A cost equal to the gold held is green; one more is red.
  SetRole(OBJ_ATTR::ACTOR_GOLD, 20);
  ViewDef("BlessingView#Blessing").Flush();
  Wait(0.3);
  EXPECT_EQ(Find("lbl_comsume_yb")->getColor(), COLOR3B::GREEN);
  SetRole(OBJ_ATTR::ACTOR_GOLD, 19);
  ViewDef("BlessingView#Blessing").Flush();
  Wait(0.3);
  EXPECT_EQ(Find("lbl_comsume_yb")->getColor(), COLOR3B::RED);

  // Used up: the page asks to go to the VIP page instead of sending.
  Gm("@prayused 1 5");
  Wait(0.5);
  EXPECT_FALSE(BlessingData::IsNumHave(2));
  Tap("btn_lv_bless");
  Wait(0.5);
  EXPECT_TRUE(net.Take<CSJLAndFLSReq>().empty());
  EXPECT_TRUE(Shows("今日祈福次数已用完，提升VIP等级可获得更多祈福次数，是否前往查看？"));
  Shot("blessing_prayer");
  Tap("确定");
  Wait(0.5);
  EXPECT_TRUE(ViewDef("Experiment#YongZhe").IsOpen());
}

TEST_F(Blessing, TheWindowsTabCarriesTheRedDotOfThePrayers) {
  SetRole(OBJ_ATTR::ACTOR_GOLD, 0);
  Used(0, 0);
  ViewDef("BlessingView").Open();
  Wait(1.5);
  auto* window = dynamic_cast<BlessingView*>(ViewDef("BlessingView").view_obj);
  ASSERT_TRUE(window);
  EXPECT_FALSE(window->TabHasDot(1));
  EXPECT_TRUE(window->TabHasDot(2));
  Used(1, 1);
  EXPECT_FALSE(window->TabHasDot(2)) << "the count's event recounts it";
}

TEST_F(Blessing, SharesWaitBehindAnIconOfTheirOwnUntilTheListCloses) {
  TestNet net;
  Wait(0.5);
  const std::string marked = "坏{color;ff0000;红}";
  Gm("@fortuneshare " + marked + " 3");
  Gm("@fortuneshare 紫烟 4");
  Wait(3);
  ASSERT_EQ(BlessingData::Instance().GetShareData().size(), 2u);
  EXPECT_EQ(BlessingData::Instance().GetShareData()[0].share_name, marked) << "in order of arrival";
  ASSERT_TRUE(ShareIcon());

  // The PK requests' icon is another: its coming and going leaves the shares' alone.
  HudTips::Invite(MAINUI_TIP_TYPE::PLAY_PK_REQ, 1, [] {});
  Wait(1);
  HudTips::Invite(MAINUI_TIP_TYPE::PLAY_PK_REQ, 0);
  Wait(1);
  ASSERT_TRUE(ShareIcon());

  Tap(*ShareIcon());
  Wait(1.5);
  EXPECT_TRUE(Shows("运势：大吉"));
  EXPECT_TRUE(Shows("运势：上上签"));
  EXPECT_TRUE(Shows(marked)) << "the name is plain text";
  Shot("blessing_shares");

  const int first = BlessingData::Instance().GetShareData()[0].share_id;
  Tap("ph_fx_list/item_1/btn_accept");
  const CSFortuneReq accept = net.TakeOne<CSFortuneReq>();
  EXPECT_EQ(accept.fortune_type, 3);
  EXPECT_EQ(accept.fx_index, first);
  EXPECT_EQ(BlessingData::Instance().GetShareData().size(), 1u) << "removed at once";
  Wait(0.5);
  EXPECT_EQ(BlessingData::GetFortuneType(), 3) << "the sandbox gave its fortune";
  EXPECT_FALSE(Shows("运势：大吉"));

  Tap("btn_close_window");
  Wait(0.5);
  const std::vector<CSFortuneReq> closing = net.Take<CSFortuneReq>();
  ASSERT_EQ(closing.size(), 1u);
  EXPECT_EQ(closing[0].fortune_type, 4);
  EXPECT_TRUE(BlessingData::Instance().GetShareData().empty());
  Wait(1);
  EXPECT_FALSE(ShareIcon());
}

TEST_F(Blessing, ASecondModelOrControllerIsReportedAndTakesOver) {
  Used(2, 1);
  {
    const ExpectedError twice("[BlessingData]:Attempt to create singleton twice!");
    BlessingData again;
    EXPECT_EQ(&BlessingData::Instance(), &again);
    EXPECT_EQ(BlessingData::GetBlessNum().kind_1, 0) << "the new model knows no prayer yet";
  }
  // The model that took over is gone, so the new controller's own model is the only one.
  const ExpectedError twice("[BlessingCtrl]:Attempt to create singleton twice!");
  const ExpectedError its_windows("[ViewManager]:Attempt to create");
  const ExpectedError its_messages("协议重复注册");
  BlessingCtrl ctrl;
  EXPECT_EQ(&BlessingCtrl::Instance(), &ctrl);
}

TEST_F(Blessing, FortuneRequestsCarryOnlyTheFieldOfTheirType) {
  TestNet net;
  BlessingCtrl::SendFortune(2, 77, 5);
  BlessingCtrl::SendFortune(3, 77, 5);
  BlessingCtrl::SendFortune(1, 77, 5);
  const std::vector<CSFortuneReq> sent = net.Take<CSFortuneReq>();
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(std::tie(sent[0].role_id, sent[0].fx_index), std::make_tuple(int64_t{77}, 0));
  EXPECT_EQ(std::tie(sent[1].role_id, sent[1].fx_index), std::make_tuple(int64_t{0}, 5));
  EXPECT_EQ(std::tie(sent[2].role_id, sent[2].fx_index), std::make_tuple(int64_t{0}, 0));
}

}  // namespace

// The share list, with the share of the role's friend waiting: s1.紫烟, who agreed to be one, as on the society
// pages. A share comes from a friend only.
GALLERY(BlessingShareList) {
  if (SocietyData::Instance().GetFriendList().empty()) {
    Gm("@bots");
    SocietyCtrl::AskAddOrDeleteSomeBody(SOCIETY_OPERATE_TYPE::ADD, SOCIETY_RELATION_TYPE::FRIEND, 0, "s1.紫烟");
    Wait(0.3);
    Gm("@bot s1.紫烟 agree");
    Gm("@fortuneshare s1.紫烟 2");
    // Until the hint of the request has faded.
    Wait(3);
  }
  BlessingCtrl::Instance().GetSharelistView().Open();
}

}  // namespace tavo
