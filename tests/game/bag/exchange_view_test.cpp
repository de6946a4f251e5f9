/*
 * Exercises the rune exchange window, with its tabs, costs, dots and requests, and then the
 * decompose window with the bag filled directly through the sandbox. Shards given by command
 * decide which recipes can be paid, the view redraws after a wait, and a tap is judged by the
 * message that TestNet caught and by what the bag then holds. Tab and row names count positions on
 * screen, so the same name can stand for another group once the role's level changes.
 */
#include "game/bag/bag_data.h"
#include "game/common/view_def.h"
#include "game/fuwen/fuwen_data.h"
#include "host/file_utils.h"
#include "host/files.h"
#include "protocolcommon/protocol/protocol_200_bag.h"
#include "sandbox/inventory.h"
#include "tests/support/playing_test.h"
#include "tests/support/shown.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

constexpr int kRuneShard = 2836;
constexpr int kRuneEssence = 3499;
constexpr int kAttackRune = 2840;
constexpr int kHighAttackRune = 2848;
constexpr int kRelicShard = 3468;
constexpr int kGuardSoul = 1648;

double Held(int item_id) { return BagData::Instance().GetItemNumInBagById(item_id); }

class Exchange : public PlayingTest {
 protected:
  void Open(const char* link) {
    ViewDef(link).Open();
    Wait(1);
  }
  // True if a picture under the node has remind_flag in its path. A node that is not found reads
  // as no dot, so a false answer does not tell a quiet row from an absent one.
  bool DotOn(std::string_view node) {
    const NodePtr found = Find(node);
    if (!found) return false;
    const auto pictures = ShownPictures(*found);
    return std::ranges::any_of(pictures,
                               [](const std::string& path) { return path.find("remind_flag") != std::string::npos; });
  }
};

TEST_F(Exchange, TabsSkipClosedGroupsAndEachShowsItsOwnRecipes) {
  // 25 shards pay for the recipes that cost 10 and 2 but not for the one that costs 30, so one
  // amount serves all three groups below.
  Gm(Format("@additem %d 25", kRuneShard));
  Wait(0.3);
  Open("FuwenExchange");
  EXPECT_TRUE(Shows("初级符文"));
  EXPECT_FALSE(Shows("高级符文")) << "the group opens at level 40";
  EXPECT_TRUE(Shows("初级攻击符文"));
  EXPECT_TRUE(Shows("1级"));
  // Held first, then the cost of one exchange.
  EXPECT_THAT(Texts(), Has("消耗:25/10"));
  EXPECT_TRUE(DotOn("ph_list/item_1/btn_1")) << "nothing is worn, so any rune is better";
  EXPECT_TRUE(DotOn("ph_type_list/item_1/btn_type"));
  EXPECT_TRUE(Shows("25")) << "the bottom strip counts the shards";
  Shot("rune_exchange");

  // The second tab is the third group: it must show that group, not the hidden one before it.
  Tap("ph_type_list/item_2");
  Wait(0.5);
  EXPECT_TRUE(Shows("符文精华"));
  EXPECT_FALSE(Shows("高级攻击符文"));
  EXPECT_THAT(Texts(), Has("消耗:25/2"));
  EXPECT_FALSE(DotOn("ph_list/item_1/btn_1")) << "rune essence is no rune";
  EXPECT_FALSE(DotOn("ph_type_list/item_2/btn_type"));

  Gm("@level 45");
  Wait(1.5);
  EXPECT_TRUE(Shows("高级符文")) << "a condition change redraws the tabs";
  // Level 45 has opened the hidden group, so the second tab is now that group and no longer the
  // essence one tapped above.
  Tap("ph_type_list/item_2");
  Wait(0.5);
  EXPECT_TRUE(Shows("高级攻击符文"));
  EXPECT_TRUE(Shows("1转")) << "a circle requirement shows the circle";
  EXPECT_FALSE(DotOn("ph_list/item_1/btn_1")) << "25 shards do not pay for 30";
  Shot("rune_exchange_high");
}

// A server may close the first group; the window then opens on the first group that is open.
TEST_F(Exchange, AClosedFirstGroupIsNotShown) {
  // Written before the window opens, so that it is drawn from these groups. The first has a
  // condition that a new role does not meet; the second has none and so is open.
  ASSERT_TRUE(WriteFile(FileUtils::getInstance().getUpdatedDataPath() + "config/client/item_synthesis_view_cfg.json",
                        R"({"3": {"bottom_show": [{"item_id": 2836}], "group_list": [
                              {"name": "高级符文", "cond": "CondId131", "list": [9, 10]},
                              {"name": "初级符文", "list": [1, 2]}]}})"));
  Open("FuwenExchange");
  EXPECT_TRUE(Shows("初级攻击符文"));
  EXPECT_FALSE(Shows("高级攻击符文"));
  EXPECT_FALSE(Shows("高级符文"));
  TestNet net;
  Gm(Format("@additem %d 10", kRuneShard));
  Wait(0.5);
  // Ten shards are exactly the cost of 10: holding just enough must do. Recipe 1 comes from the
  // second group's list; a window that counted the closed group would send 9.
  Tap("ph_list/item_1/btn_1");
  Wait(0.5);
  const auto sent = net.Take<CSComposeItem>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].secompose_type, 1) << "the recipe of the shown group";
}

TEST_F(Exchange, EnoughMaterialExchangesAndTooLittleShowsTheWays) {
  // Enough for one exchange at 10, with 2 left over, which cannot pay for a second.
  Gm(Format("@additem %d 12", kRuneShard));
  Wait(0.3);
  Open("FuwenExchange");
  TestNet net;
  Tap("ph_list/item_1/btn_1");
  Wait(0.5);
  const auto sent = net.Take<CSComposeItem>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].compose_type, 3);
  EXPECT_EQ(sent[0].secompose_type, 1);
  EXPECT_EQ(sent[0].compose_index, 0);
  EXPECT_FALSE(sent[0].is_onekey_compose);
  EXPECT_EQ(Held(kRuneShard), 2);
  EXPECT_EQ(Held(kAttackRune), 1);
  EXPECT_THAT(Texts(), Has("消耗:2/10")) << "the bag change redraws the rows";
  EXPECT_TRUE(Shows("2"));
  EXPECT_FALSE(DotOn("ph_list/item_2/btn_1")) << "too little material lights nothing";

  // A better rune of the part already in the bag quiets its row; the others keep theirs.
  Gm(Format("@additem %d 20", kRuneShard));
  Wait(0.5);
  // The bag now holds 2 + 20 = 22 shards, enough for either row, so the cost is not what keeps
  // this one dark: the attack rune made above is.
  EXPECT_FALSE(DotOn("ph_list/item_1/btn_1"));
  EXPECT_TRUE(DotOn("ph_list/item_2/btn_1"));

  // Takes all 22 remaining shards, so the next tap cannot pay.
  Gm("@delitem 2836 22");
  Wait(0.5);
  Tap("ph_list/item_1/btn_1");
  Wait(0.5);
  // The first request was already taken out above, so anything found here would come from this
  // tap.
  EXPECT_TRUE(net.Take<CSComposeItem>().empty());
  EXPECT_TRUE(ViewDef("BuyTip").IsOpen()) << "the ways to get shards";
  EXPECT_TRUE(Shows("符文碎片"));
}

TEST_F(Exchange, DecomposeListsWhatTheTypeTakesAndRemovesItAtOnce) {
  Open("EquipDecompose");
  EXPECT_TRUE(Shows("没有可分解的装备"));
  Shot("decompose_empty");
  ViewDef("EquipDecompose").Close();

  // Each shard is made and put in as a stack of its own, which the two-row check depends on.
  sandbox::PutStack(role(), sandbox::NewItem(server(), kRelicShard));
  sandbox::PutStack(role(), sandbox::NewItem(server(), kRelicShard));
  sandbox::PutStack(role(), sandbox::NewItem(server(), kAttackRune));
  Wait(0.3);
  Open("EquipDecompose");
  EXPECT_FALSE(Shows("没有可分解的装备"));
  EXPECT_TRUE(Find("ph_list/item_2")) << "two stacks of one id are two rows";
  EXPECT_FALSE(Find("ph_list/item_3")) << "a rune is not a god-equipment piece";
  EXPECT_THAT(Texts(), Has("分解可获得守护精魄:2"));
  Shot("decompose");

  TestNet net;
  Tap("ph_list/item_1/btn_decompose");
  Wait(0.5);
  const auto sent = net.Take<CSEquipDecompose>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].decomp_type, 1);
  // One tap consumes one of the two shards and pays two souls.
  EXPECT_EQ(Held(kRelicShard), 1);
  EXPECT_EQ(Held(kGuardSoul), 2);
  EXPECT_FALSE(Find("ph_list/item_2")) << "its row goes with it";
}

}  // namespace
}  // namespace tavo
