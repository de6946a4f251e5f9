#include <map>
#include <string>

#include "config/mainui_cfg.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_small_tip.h"
#include "game/mainui/mainui_view.h"
#include "host/file_utils.h"
#include "manager/config_manager.h"
#include "platform/platform.h"
#include "standin/rule_book.h"
#include "standin/stand_in.h"
#include "tests/support/core_services.h"
#include "tests/support/playing_test.h"
#include "tests/support/test_host.h"

namespace tavo {
namespace {

using Tip = MAINUI_TIP_TYPE;

class InvitationIcons : public PlayingTest {
 protected:
  // The icon of a kind, when it shows.
  NodePtr Icon(Tip type) { return Find("tip_" + std::to_string(static_cast<int>(type))); }
  float X(Tip type) {
    const NodePtr icon = Icon(type);
    return icon ? icon->getPosition().x : -1;
  }
};

constexpr Tip kEveryKind[] = {Tip::TEAM,
                              Tip::SOCIETY,
                              Tip::EXCHANGE,
                              Tip::MAIL,
                              Tip::EXPBALL,
                              Tip::GUILD_LEAGUE,
                              Tip::CALL_GUILD_MEMBER,
                              Tip::GUILD_APPLY,
                              Tip::GUILD_INVITE,
                              Tip::REQUEST_MARRY,
                              Tip::OFFLINE_GUAJI,
                              Tip::NGBALL,
                              Tip::GUILD_HONGBAO,
                              Tip::PLAY_PK_REQ,
                              Tip::CALL_BOSS,
                              Tip::RED_ENVELOPES,
                              Tip::LOSER,
                              Tip::DAILY_ACT_1,
                              Tip::DAILY_ACT_8,
                              Tip::DAILY_ACT_5,
                              Tip::DAILY_ACT_6,
                              Tip::DAILY_ACT_7,
                              Tip::DAILY_ACT_3,
                              Tip::DAILY_ACT_4,
                              Tip::DAILY_ACT_2,
                              Tip::DAILY_ACT_9,
                              Tip::DAILY_ACT_10,
                              Tip::DAILY_ACT_11,
                              Tip::ROB_RED_PACKAGE,
                              Tip::BUY_DRUG,
                              Tip::BUY_LOTUS,
                              Tip::ENCHANTMENT,
                              Tip::RE_XUE,
                              Tip::LACK_OF_STONE,
                              Tip::SUMMON,
                              Tip::MYSTERY_GIFT_BAG,
                              Tip::FASHION_OVERDUE,
                              Tip::ZHUANSHENG,
                              Tip::DAYFANLI,
                              Tip::HOAHUALIANCHONG,
                              Tip::JINGJICHANG,
                              Tip::BINGHUOZHANGCHANG,
                              Tip::PRIVILEGE_OVERDUE,
                              Tip::INVESTMENT,
                              Tip::FORTUNE_SHARE,
                              Tip::FREE_CROSSBRAND};

// Two invitations of different kinds often stand side by side (the mail and the daily rebate of a new role, the
// activities of an evening): no two kinds may look alike.
TEST(InvitationPictures, EveryKindHasAPictureOfItsOwn) {
  const TestHost host;
  const StandIn stand_in(StandIn::PackagedFolders(FileUtils::getInstance()));
  std::map<std::string, int> kinds_by_picture;
  for (const Tip type : kEveryKind) {
    const int kind = static_cast<int>(type);
    const auto picture = stand_in.makePicture("res/xui/mainui/tip_" + std::to_string(kind) + ".png");
    ASSERT_TRUE(picture) << kind;
    const auto pixels = picture->bitmap.pixels();
    const std::string bytes(reinterpret_cast<const char*>(pixels.data()), pixels.size_bytes());
    const auto [other, fresh] = kinds_by_picture.emplace(bytes, kind);
    EXPECT_TRUE(fresh) << "kinds " << other->second << " and " << kind << " look alike";
  }
}

// The daily rebate's invitation opens on rows that give the coin bag 金币袋, whose icon is a bag of money: the
// invitation shows another picture, so that it does not read as the bag itself.
TEST(InvitationPictures, TheDailyRebateIsNotTheCoinBag) {
  const TestHost host;
  const standin::RuleBook book(StandIn::PackagedFolders(FileUtils::getInstance()));
  const auto rebate = book.Find("xui/mainui/tip_" + std::to_string(static_cast<int>(Tip::DAYFANLI)));
  const auto coin_bag = book.Find("xui/item/352");
  ASSERT_TRUE(rebate && coin_bag);
  EXPECT_NE(rebate->at("emoji").Text(), coin_bag->at("emoji").Text());
}

// The HUD's icons stand side by side in its rows, its side menus and its child areas, and the coin bag 金币袋 comes to
// the bag as the player plays: no two of them that open different things may show one picture. An activity window's
// icon shows the art of its activities, whichever it is, and the diamond tasks' that of their stage.
TEST(HudIconPictures, NoTwoDifferentIconsShareOnePicture) {
  const CoreServices services;
  const TestHost host;
  const ConfigManager config;
  const standin::RuleBook book(StandIn::PackagedFolders(FileUtils::getInstance()));
  // Besides the tables': the icons beside the chat (the red envelope, the luxury gift, the investment).
  std::vector<std::string> paths = {"xui/item/352", "xui/mainui/zs_task_icon_1", "xui/mainui/icon_53_img",
                                    "xui/mainui/icon_112_img", "xui/mainui/icon_113_img"};
  for (const auto& table : {MainuiIcons, MenuUiLeftIcons, MenuUiRightIcons}) {
    for (const MainuiIconRow& row : Config(table)) {
      if (row.res.empty() || row.res.starts_with("brilliant_") || row.res == "zs_task") continue;
      paths.push_back("xui/mainui/icon_" + row.res + "_img");
    }
  }
  for (int art = 1; art <= 40; ++art) paths.push_back("xui/activityicon/brilliant_act_icon_" + std::to_string(art));
  ASSERT_GT(paths.size(), 60u) << "the walk found the tables";
  std::map<std::string, std::pair<std::string, std::string>> caption_by_picture;  // emoji -> caption, path
  for (const std::string& path : paths) {
    const auto rule = book.Find(path);
    ASSERT_TRUE(rule && rule->contains("emoji")) << path;
    const auto text = rule->find("text");
    const std::string caption = text != rule->end() ? text->second.Text() : path;
    const auto [other, fresh] = caption_by_picture.try_emplace(rule->at("emoji").Text(), caption, path);
    EXPECT_TRUE(fresh || other->second.first == caption)
        << path << " (" << caption << ") looks like " << other->second.second << " (" << other->second.first << ")";
  }
}

// Icons keep the order of their first showing; a kind that comes back takes its old place among the others.
TEST_F(InvitationIcons, SlideIntoTheirSlotsAndCloseTheGapsOfTheRemovedOnes) {
  Wait(0.5);
  MainuiCtrl::InvateTip(Tip::MAIL, 0);      // the mails that wait in a new role's box
  MainuiCtrl::InvateTip(Tip::DAYFANLI, 0);  // the daily rebate's invitation to a role that has not charged
  Wait(0.5);
  for (const Tip type : {Tip::TEAM, Tip::SOCIETY, Tip::GUILD_APPLY}) MainuiCtrl::InvateTip(type, 1);
  Wait(3);  // from beyond the screen's left edge
  EXPECT_EQ(X(Tip::TEAM), 26);
  EXPECT_EQ(X(Tip::SOCIETY), 106);
  EXPECT_EQ(X(Tip::GUILD_APPLY), 186);
  Shot("hud_invitations");

  MainuiCtrl::InvateTip(Tip::SOCIETY, 0);
  EXPECT_FALSE(Icon(Tip::SOCIETY));
  Wait(0.12);
  EXPECT_GT(X(Tip::GUILD_APPLY), 106) << "it slides, 80 px in 0.24 s";
  EXPECT_LT(X(Tip::GUILD_APPLY), 186);
  Wait(0.2);
  EXPECT_EQ(X(Tip::GUILD_APPLY), 106);

  MainuiCtrl::InvateTip(Tip::SOCIETY, 1);
  Wait(3);
  EXPECT_EQ(X(Tip::SOCIETY), 106);
  EXPECT_EQ(X(Tip::GUILD_APPLY), 186);

  MainuiCtrl::InvateTip(Tip::EXCHANGE, -1);  // never shown: nothing changes
  Wait(0.5);
  EXPECT_EQ(X(Tip::GUILD_APPLY), 186);
}

TEST_F(InvitationIcons, TheBadgeCountsFromTwoAndATapLeavesTheIconToItsFeature) {
  Wait(0.5);
  int taps = 0;
  const struct {
    int count;
    const char* shown;
  } kCases[] = {{1, nullptr}, {2, "2"}, {150, "99"}};
  for (const auto& [count, shown] : kCases) {
    MainuiCtrl::InvateTip(Tip::MAIL, count, [&taps] { ++taps; });
    Wait(1);
    std::vector<std::string> badges;
    for (const NodePtr& badge : FindAll("remind_num_txt")) badges.push_back(badge->getShownText());
    if (shown) {
      EXPECT_THAT(badges, testing::Contains(shown)) << count;
    } else {
      EXPECT_THAT(badges, testing::Not(testing::Contains(std::to_string(count)))) << count;
    }
  }
  Tap(*Icon(Tip::MAIL));
  Tap(*Icon(Tip::MAIL));
  EXPECT_EQ(taps, 2);
  EXPECT_TRUE(Icon(Tip::MAIL)) << "only its feature removes it";
}

TEST_F(InvitationIcons, OnACrossServerOnlyTheTeamsShow) {
  Wait(0.5);
  IS_ON_CROSSSERVER = true;
  EXPECT_EQ(MainuiCtrl::InvateTip(Tip::GUILD_APPLY, 3), nullptr);
  MainUiIcon* team = MainuiCtrl::InvateTip(Tip::TEAM, 1);
  Wait(1);
  IS_ON_CROSSSERVER = false;
  EXPECT_FALSE(Icon(Tip::GUILD_APPLY));
  EXPECT_EQ(MainuiCtrl::GetTipIcon(Tip::GUILD_APPLY), nullptr) << "never made";
  ASSERT_TRUE(Icon(Tip::TEAM));
  ASSERT_NE(team, nullptr) << "the shown icon is given back";
  EXPECT_EQ(MainuiCtrl::GetTipIcon(Tip::TEAM), team);
  EXPECT_EQ(team->GetIconName(), Icon(Tip::TEAM)->getName());
  EXPECT_EQ(MainuiCtrl::InvateTip(Tip::TEAM, 0), nullptr) << "hiding gives nothing";
}

// A parked icon is still the kind's icon, but not a valid one; an icon is found again by its object and its index.
TEST_F(InvitationIcons, AParkedIconIsKeptAndFoundByItsObjectAndIndex) {
  Wait(0.5);
  MainuiSmallTip& strip = *MainuiCtrl::GetView().FindPart<MainuiSmallTip>();
  MainUiIcon* team = MainuiCtrl::InvateTip(Tip::TEAM, 2);
  ASSERT_NE(team, nullptr);
  EXPECT_EQ(strip.GetTipIcon(Tip::TEAM, true), team);
  EXPECT_EQ(strip.GetTipIconList(Tip::TEAM), std::vector<MainUiIcon*>{team});
  EXPECT_TRUE(strip.GetTipIconList(Tip::REQUEST_MARRY).empty());
  MainUiIcon* marry = MainuiCtrl::InvateTip(Tip::REQUEST_MARRY, 1);
  ASSERT_NE(marry, nullptr);
  // The index is the row's length at the last adding: the marriage icon, made last, has the highest one.
  int marry_index = 0;
  for (int index = 1; index <= 64; ++index) {
    if (strip.GetTipIconByIndex(index) == marry) marry_index = index;
  }
  ASSERT_GT(marry_index, 0);
  EXPECT_EQ(strip.GetTipIconByIndex(marry_index + 1), nullptr);
  EXPECT_EQ(strip.GetTipIconByIndex(0), nullptr);

  strip.RemoveTipIconByIconObj(team);
  strip.RemoveTipIconByIconObj(nullptr);  // not in the row: nothing
  Wait(0.5);
  EXPECT_FALSE(Icon(Tip::TEAM));
  EXPECT_TRUE(Icon(Tip::REQUEST_MARRY));
  EXPECT_EQ(strip.GetTipIcon(Tip::TEAM, true), nullptr);
  EXPECT_EQ(strip.GetTipIcon(Tip::TEAM), team) << "kept for its kind's return";
  EXPECT_EQ(MainuiCtrl::InvateTip(Tip::TEAM, 1), team);
  MainuiCtrl::InvateTip(Tip::TEAM, 0);
  MainuiCtrl::InvateTip(Tip::REQUEST_MARRY, 0);
}

}  // namespace
}  // namespace tavo
