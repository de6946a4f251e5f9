// A new role's first hour, on what the screen tells the player along the way: a charge step's amount that reads as
// one number, the word that a payment went through, the online reward's countdown across a trip to the cross server,
// the warning of a tap during a boss fight, one gem's one power figure and the chat strip's newest line. Each road is
// tapped as the player did and checked by what the screen shows.
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <regex>

#include "engine/director.h"
#include "engine/game_scene.h"
#include "engine/sprite.h"
#include "engine/widgets/x_image.h"
#include "engine/widgets/x_rich_text.h"
#include "game/bag/bag_data.h"
#include "game/common/view_def.h"
#include "game/common/view_manager.h"
#include "game/guaji/guaji_data.h"
#include "game/scene/scene.h"
#include "protocolcommon/obj_attr.h"
#include "tests/support/playing_test.h"
#include "tests/support/shown.h"

namespace tavo {
namespace {

class JourneySigns : public LoginTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Play({.account = "signs", .name = "s1.新人"}));
    DismissItemOffers();
  }
  // The online reward's countdown, "00:29:35", in seconds.
  std::optional<int> OnlineCountdown() const {
    static const std::regex kClock("([0-9]{2}):([0-9]{2}):([0-9]{2})");
    for (const std::string& text : Texts()) {
      std::smatch match;
      if (std::regex_match(text, match, kClock))
        return std::stoi(match[1]) * 3600 + std::stoi(match[2]) * 60 + std::stoi(match[3]);
    }
    return std::nullopt;
  }
  void OpenByIcon(const std::string& icon, const std::string& link) {
    Tap(icon);
    ASSERT_TRUE(RunUntil([&] { return ViewDef(link).IsOpen(); }, 3)) << icon << " opens " << link;
    Wait(0.5);
  }
};

// The spans on the screen of the pictures under a node whose path holds the prefix, left to right.
std::vector<Rect> PicturesOf(Node& root, std::string_view prefix) {
  std::vector<Rect> boxes;
  root.walk([&](Node& node) {
    const auto* image = dynamic_cast<XImage*>(&node);
    if (image && node.isVisible() && image->getTexturePath().find(prefix) != std::string::npos) {
      const Rect box = node.getBoundingBox();
      const Vec2 origin = node.getParent()->convertToWorldSpace({box.x, box.y});
      boxes.push_back({origin.x, origin.y, box.width, box.height});
    }
    return true;
  });
  std::ranges::sort(boxes, {}, &Rect::x);
  return boxes;
}

// A node's box on the screen.
Rect WorldBox(const Node& node) {
  const Vec2 low = node.convertToWorldSpace({0, 0});
  const Vec2 high = node.convertToWorldSpace({node.getContentSize().width, node.getContentSize().height});
  return {std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x), std::abs(high.y - low.y)};
}

// The characters of the pictures "<prefix>C.png" under a node, in the order drawn.
std::string DigitsOf(Node& root, std::string_view prefix) {
  std::string digits;
  root.walk([&](Node& node) {
    if (!node.isVisible()) return false;
    const auto* image = dynamic_cast<XImage*>(&node);
    const auto* sprite = dynamic_cast<Sprite*>(&node);
    const std::string path = image ? image->getTexturePath() : sprite ? sprite->getTexturePath() : "";
    const size_t at = path.find(prefix);
    if (at != std::string::npos && at + prefix.size() < path.size()) digits += path[at + prefix.size()];
    return true;
  });
  return digits;
}

// The repeat charge's step, "今日每充值 50元": its digits are the welfare day bar's set, whose pictures that bar lays 8
// apart less than their width; they stand as close here, so the amount reads as 50 and not as 5 and 0.
TEST_F(JourneySigns, TheRepeatChargesStepReadsAsOneNumber) {
  Gm("@level 50");
  Gm("@actopen 14");
  Wait(3);
  ViewManager::Instance().CloseAllView();
  Wait(0.5);
  OpenByIcon("ActivityBrilliant1", "ActivityBrilliant1");
  ASSERT_TRUE(RunUntil([this] { return Find("rich_chagre_count") != nullptr; }, 3)) << "its one page, 重复充值";
  const NodePtr step = Find("rich_chagre_count");
  const std::vector<Rect> digits = PicturesOf(*step, "num_215_");
  ASSERT_EQ(digits.size(), 2u) << "5 and 0";
  EXPECT_NEAR(digits[0].x + digits[0].width - digits[1].x, 8, 0.5) << "the day bar's spacing";
  EXPECT_EQ(PicturesOf(*step, "word_yb").size(), 1u) << "元 after them";
  Shot("signs_repeat_charge_step");
}

// Recharge: a tile's payment says that it went through and what it credited, on the notice over the recharge page
// and as a line of the chat, where the player finds it after closing the page.
TEST_F(JourneySigns, APaymentSaysWhatItCredited) {
  constexpr char kWord[] = "充值成功：获得2000钻石，额外赠送20钻石";
  Gm("@level 30");
  OpenByIcon("ZsVip#Recharge", "ZsVip#Recharge");
  const int64_t gold = role().Get(OBJ_ATTR::ACTOR_GOLD);
  Tap("ph_items_list/item_1");
  ASSERT_TRUE(ConfirmPayment());
  ASSERT_TRUE(RunUntil([&] { return role().Get(OBJ_ATTR::ACTOR_GOLD) == gold + 2020; }, 5));
  EXPECT_TRUE(RunUntil([&] { return Shows(kWord); }, 2)) << "over the page";
  EXPECT_TRUE(ViewDef("ZsVip#Recharge").IsOpen()) << "the page stays for another payment";
  Wait(0.5);
  Shot("signs_payment_word");
  ViewManager::Instance().CloseAllView();
  Wait(3);
  EXPECT_THAT(ShownTexts(*Find("chat_strip")), Has(kWord)) << "the chat keeps it";
  Shot("signs_payment_in_chat");
}

// The online reward's countdown under 在线 runs on across a trip to the cross server: back home it reads the time
// that went by over there gone, rather than jumping back to where it stood when the role left.
TEST_F(JourneySigns, TheOnlineCountdownRunsOnAcrossTheCrossServer) {
  Gm("@level 50");
  Wait(1);
  const std::optional<int> before = OnlineCountdown();
  ASSERT_TRUE(before) << testing::PrintToString(Texts());
  Gm("@crossserver");
  ASSERT_TRUE(RunUntil(OnTheCrossServer, 30)) << "over to the cross server";
  Wait(30);
  const std::optional<int> there = OnlineCountdown();
  ASSERT_TRUE(there);
  EXPECT_LE(*there, *before - 30);
  ASSERT_TRUE(LeaveTheCrossServer()) << "home again";
  Wait(2);
  const std::optional<int> home = OnlineCountdown();
  ASSERT_TRUE(home);
  EXPECT_LE(*home, *there) << "no jump back";
  EXPECT_GE(*home, *there - 30);
  Shot("signs_online_countdown_home");
}

// The bag goes along to the cross server: 回城 there reads the stones that the role carries, as at home, and back
// home the bag holds what it held.
TEST_F(JourneySigns, TheBagAndItsStonesGoAlongToTheCrossServer) {
  constexpr int kBackCityStone = 6094;  // 回城石, the corner button's first stone
  Gm("@level 55");                      // a level whose figure is not the stones' count
  Wait(1);
  const double stones = BagData::Instance().GetItemNumInBagById(kBackCityStone);
  const int stacks = BagData::Instance().GetBagItemCount();
  ASSERT_GT(stones, 1) << "a new role carries stones";
  Gm("@crossserver");
  ASSERT_TRUE(RunUntil(OnTheCrossServer, 30)) << "over to the cross server";
  Wait(2);
  EXPECT_EQ(BagData::Instance().GetItemNumInBagById(kBackCityStone), stones) << "回城 reads the stones carried";
  // The protection may buy potions on the way: no stack is lost.
  EXPECT_GE(BagData::Instance().GetBagItemCount(), stacks);
  EXPECT_THAT(Texts(), Has(std::to_string(static_cast<int>(stones)))) << "the figure on 回城";
  Shot("signs_cross_stones");
  ASSERT_TRUE(LeaveTheCrossServer()) << "home again";
  Wait(2);
  EXPECT_EQ(BagData::Instance().GetItemNumInBagById(kBackCityStone), stones);
  EXPECT_GE(BagData::Instance().GetBagItemCount(), stacks);
}

// A boss fight folds the HUD's top rows of icons, as a target's head does. A tap where 商城 stood is then a move by
// hand, and the first one only warns: the role stays and the fight goes on.
TEST_F(JourneySigns, DuringABossFightATapWhereAnIconStoodWarnsAndTheFightGoesOn) {
  Gm("@level 50");
  Wait(1);
  ViewManager::Instance().CloseAllView();
  Wait(0.5);
  const NodePtr shop = Find("Shop#Prop");
  ASSERT_TRUE(shop);
  const Rect box = shop->getBoundingBox();
  const Vec2 where = shop->getParent()->convertToWorldSpace({box.x + box.width / 2, box.y + box.height / 2});
  OpenByIcon("NewlyBossView#Wild#WildBoss", "NewlyBossView#Wild#WildBoss");
  Tap("ph_boss_list/item_1");
  Wait(0.5);
  Tap("挑  战");
  ASSERT_TRUE(RunUntil([this] { return Find("monster_hpbar_count") != nullptr; }, 60)) << "the boss's head";
  Wait(1);
  EXPECT_EQ(GuajiCache.guaji_type, GuajiType::Auto);
  EXPECT_FALSE(Visible("Shop#Prop")) << "the rows folded";
  Wait(1);
  const Value tile = Value::Array({DescribeRole()["x"], DescribeRole()["y"]});
  Tap(where);
  EXPECT_TRUE(Shows("再次移动将取消自动寻路或自动战斗"));
  Wait(1);
  EXPECT_EQ(Value::Array({DescribeRole()["x"], DescribeRole()["y"]}), tile) << "the role stays";
  EXPECT_EQ(GuajiCache.guaji_type, GuajiType::Auto) << "and fights on";
  Shot("signs_boss_fight_tap_warns");
}

// One gem, one figure. The tip of a gem, the gem page's power once the gem is set, and the banner's gain all score
// the gem's attributes alike; the gem bag offers its best gem first, so with a level 1 and a level 2 heart in the bag
// the first tap sets the level 2, whose tip says twice the level 1's.
TEST_F(JourneySigns, AGemsTipThePagesPowerAndTheBannersGainAgree) {
  constexpr int kHeart1 = 5001, kHeart2 = 5002;  // 1级生命魂石, 2级生命魂石
  Gm("@level 50");
  Wait(5);
  DismissItemOffers();
  ViewManager::Instance().CloseAllView();
  Wait(0.5);
  Give(kHeart1);
  Give(kHeart2);
  Wait(1);
  OpenByIcon("btn_bag", "MainBagView#BagView");
  std::map<int, std::string> tips;
  for (const int gem : {kHeart1, kHeart2}) {
    for (int cell = 1; cell <= 45; ++cell) {
      const NodePtr node = Find("ph_bag_list/item_" + std::to_string(cell));
      if (!node || !testing::Value(ShownPictures(*node), testing::Contains(std::to_string(gem)))) continue;
      Tap(*node);
      Wait(0.5);
      if (const NodePtr power = Find("fight_power")) tips[gem] = DigitsOf(*power, "num_20_");
      Tap(Vec2{40, 40});  // beside the tip, which closes it
      Wait(0.3);
      break;
    }
  }
  EXPECT_EQ(tips[kHeart1], "1332");
  EXPECT_EQ(tips[kHeart2], "2664");
  ViewManager::Instance().CloseAllView();
  Wait(0.5);

  OpenByIcon("Equipment#StrengthMain", "Equipment#StrengthMain");
  Tap("tab_StoneMain");
  ASSERT_TRUE(RunUntil([] { return ViewDef("Equipment#StoneMain#Stone").IsOpen(); }, 3));
  Wait(0.5);
  Tap("魂石背包");
  ASSERT_TRUE(RunUntil([] { return ViewDef("StoneBag").IsOpen(); }, 3));
  Wait(0.5);
  ASSERT_TRUE(Find("ph_list/item_1"));
  EXPECT_THAT(ShownPictures(*Find("ph_list/item_1")), testing::Contains(std::to_string(kHeart2))) << "best first";
  Tap("ph_list/item_1");
  ASSERT_TRUE(RunUntil([this] { return Find("capability_counter") != nullptr; }, 3));
  const auto banner = [this] {
    const NodePtr counter = Find("capability_counter");
    return counter ? DigitsOf(*counter, "zdl_y_") : "";
  };
  EXPECT_TRUE(RunUntil([&] { return banner().ends_with("2664"); }, 3)) << banner();
  Wait(3);
  // The word 战力 (num_20_power), then the figure.
  EXPECT_EQ(DigitsOf(Director::getInstance().getScene(), "num_20_"), "p2664") << "the page's power, counted up";
  Shot("signs_gem_power");
}

// The HUD's chat strip shows the newest line of 综合 as each arrives: after the chat window was opened from it and
// closed again, and after a touch that moved its lines, which stand a few pixels taller than the strip, to their top.
TEST_F(JourneySigns, TheChatStripShowsTheNewestLine) {
  const auto in_view = [this](std::string_view line) {
    const NodePtr list = Find("chat_strip");
    const Rect strip = WorldBox(*list);
    bool seen = false;
    list->walk([&](Node& node) {
      if (!node.isVisible()) return false;
      if (auto* rich = dynamic_cast<XRichText*>(&node); rich && rich->getShownText().find(line) != std::string::npos) {
        const Rect box = WorldBox(*rich->getInnerContainer());
        seen = box.y >= strip.y - 1 && box.y + box.height <= strip.y + strip.height + 1;
      }
      return true;
    });
    return seen;
  };
  for (const char* line : {"sysmsg 4 第一条消息", "sysmsg 4 第二条消息"}) Gm(line);
  Wait(1);
  EXPECT_TRUE(in_view("第二条消息"));
  Tap("chat_strip");
  ASSERT_TRUE(RunUntil([] { return ViewDef("Chat").IsOpen(); }, 3));
  Wait(0.5);
  ViewDef("Chat").Close();
  ASSERT_TRUE(RunUntil([] { return !ViewDef("Chat").IsOpen(); }, 3));
  Gm("sysmsg 4 第三条消息");
  Wait(1);
  EXPECT_TRUE(in_view("第三条消息")) << "after the chat window";
  const Rect strip = WorldBox(*Find("chat_strip"));
  const Vec2 middle{strip.x + strip.width / 2, strip.y + strip.height / 2};
  Drag(middle, middle - Vec2{0, 20});
  Wait(1);
  Gm("sysmsg 4 第四条消息");
  Wait(1);
  EXPECT_TRUE(in_view("第四条消息")) << "after a touch";
  Shot("signs_chat_strip_newest");
}

}  // namespace
}  // namespace tavo
