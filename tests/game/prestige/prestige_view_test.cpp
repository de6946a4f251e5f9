/*
 * Plays through the war drum page in the role window and reads back its pictures, texts and bar.
 * The level panel comes first, and the link on it swaps in the exchange list once its condition
 * holds. War soul, role level and bag are set before the page opens, because parts of it are
 * filled in as it shows and do not follow later changes. An exchange is tapped as a player would
 * do it, and the request is then taken from the recorded net.
 */
#include <gmock/gmock.h>

#include "config/prestige_cfg.h"
#include "engine/widgets/x_loading_bar.h"
#include "game/common/view_def.h"
#include "game/prestige/prestige_ctrl.h"
#include "platform/platform.h"
#include "protocolcommon/protocol/protocol_215_collections.h"
#include "sandbox/inventory.h"
#include "tests/support/known_tables.h"
#include "tests/support/recorded_play_test.h"
#include "tests/support/shown.h"

namespace tavo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const KnownTables kTables{PrestigeSysConfig};

constexpr int kBigToken = 6792;

class WarDrumPage : public RecordedPlayTest {
 protected:
  void WarSoul(int64_t value) {
    Gm("@warsoul " + std::to_string(value));
    Wait(0.3);
  }
  void OpenPage() {
    ASSERT_TRUE(ViewDef("Role#Prestige").Open());
    Wait(1);
  }
  // Both readers use the found widget directly, so the page must be open when they are called.
  std::vector<std::string> Pictures(std::string_view name) { return ShownPictures(*Find(name)); }
  double Bar() { return std::dynamic_pointer_cast<XLoadingBar>(Find("prog_value"))->getPercent(); }
};

TEST_F(WarDrumPage, BelowTheFirstLevelTheTitleIsNoneAndTheFirstLevelIsNext) {
  // 40 is short of the first threshold of 100, so there are no current attributes to list, and the
  // first level's stand as the next ones.
  WarSoul(40);
  OpenPage();
  EXPECT_TRUE(ViewDef("Role").IsOpen()) << "the page stands in the role window";
  EXPECT_THAT(Pictures("img_title"), ElementsAre("prestige_title_0"));
  EXPECT_THAT(ShownTexts(*Find("lbl_value")), ElementsAre("40/100"));
  EXPECT_TRUE(Shows("攻击战鼓等级低于自己的玩家时伤害提升10%"));
  EXPECT_THAT(ShownTexts(*Find("rich_cur_attr")), IsEmpty());
  EXPECT_THAT(ShownTexts(*Find("rich_next_attr")), testing::Contains(testing::HasSubstr("800")));
  EXPECT_TRUE(Visible("ph_level_list/item_1"));
  EXPECT_FALSE(Visible("img_point"));
  EXPECT_TRUE(Visible("btn_prestige_rank"));

  // A level reached while the page is open moves the bar and the exchange lists, not the level panel.
  WarSoul(150);
  EXPECT_THAT(ShownTexts(*Find("lbl_value")), ElementsAre("150/500"));
  // The text changes at once, but the bar needs this extra second to arrive at 150 / 500 = 30
  // percent.
  Wait(1);
  EXPECT_NEAR(Bar(), 30, 0.5);
  EXPECT_THAT(Pictures("img_title"), ElementsAre("prestige_title_0"));
}

TEST_F(WarDrumPage, AtTheTopNothingComesNextAndTheBarIsEmpty) {
  WarSoul(20000);
  OpenPage();
  EXPECT_THAT(Pictures("img_title"), ElementsAre("prestige_title_5"));
  EXPECT_TRUE(Shows("已经最高了"));
  // With no next level the need is 0, so the text ends in 0 and the bar stands at 0 instead of
  // full.
  EXPECT_THAT(ShownTexts(*Find("lbl_value")), ElementsAre("20000/0"));
  EXPECT_EQ(Bar(), 0);
}

TEST_F(WarDrumPage, TheLinkOpensTheExchangeOnceItsConditionHolds) {
  OpenPage();
  // The role has not been raised to level 60 yet, so the tap brings a message and the level panel
  // stays.
  Tap("link_view_value");
  Wait(0.3);
  EXPECT_TRUE(Shows("战魂值暂未开放"));
  EXPECT_FALSE(Visible("layout_exchange"));

  // The page reads the bag as it shows; a bag change alone leaves the list as it was.
  Gm("@level 60");
  // Two exchanges go out below, and a request names one stack more than it exchanges, hence three.
  for (int i = 0; i < 3; ++i) sandbox::PutStack(role(), sandbox::NewItem(server(), kBigToken));
  Wait(0.5);
  DismissItemOffers();
  ViewDef("Role").Close();
  Wait(0.3);
  OpenPage();
  Tap("link_view_value");
  Wait(0.5);
  ASSERT_TRUE(Visible("layout_exchange"));
  EXPECT_FALSE(Visible("layout_level"));
  // The exchangeable row first: its button, and no count of what is left.
  EXPECT_TRUE(Visible("ph_exchange_list/item_1/btn_exchange"));
  EXPECT_FALSE(Visible("ph_exchange_list/item_1/lbl_desc2"));
  EXPECT_TRUE(Visible("ph_exchange_list/item_2/lbl_desc2"));
  EXPECT_FALSE(Visible("ph_exchange_list/item_2/btn_exchange"));
  Tap("ph_exchange_list/item_1/btn_exchange");
  Wait(1);
  const auto sent = net().TakeOne<CSPrestigeTaskExchangeReq>();
  // The request carries the row's own number, 2, although the row stands first in the list.
  EXPECT_EQ(sent.index, 2);
  EXPECT_EQ(sent.dui_huan_time, 2);
  // Used up for the day, the row sinks and shows what is left.
  EXPECT_TRUE(Visible("ph_exchange_list/item_2/lbl_desc2"));
  EXPECT_THAT(ShownTexts(*Find("ph_exchange_list/item_2/lbl_desc2")), ElementsAre("今日剩余次数：0"));
  EXPECT_FALSE(ShownTexts(*Find("ph_cur_attr_list")).empty()) << "600 war soul reach the second level";

  // The return button swaps the two panels back, without closing the page.
  Tap("btn_return1");
  Wait(0.3);
  EXPECT_FALSE(Visible("layout_exchange"));
  EXPECT_TRUE(Visible("layout_level"));
}

TEST_F(WarDrumPage, TheAuditBuildHidesTheWaysButton) {
  // The flag is global. It has to be set before the page opens, and put back at the end so that
  // later tests get the button again.
  IS_AUDIT_VERSION = true;
  OpenPage();
  EXPECT_FALSE(Visible("btn_prestige_rank"));
  IS_AUDIT_VERSION = false;
}

}  // namespace
}  // namespace tavo
