/*
 * Feeds SCOutOfPrintInfo messages to the pack offer and checks what follows from them, first in
 * the data object and then in the windows. Each message carries buy_tag, a mask whose lowest bit
 * stands for pack 1, and the page, the left-over condition and the gift groups are worked out from
 * it. The window tests set the noble level first, pick a pack by flushing a "gear" value, and
 * judge the result by arrows, texts and the colour of the condition line. A purchase is checked by
 * taking its request from TestNet.
 */
#include "config/welfare_cfg.h"
#include "engine/widgets/x_rich_text.h"
#include "game/common/color.h"
#include "game/common/game_cond_mgr.h"
#include "game/common/view_def.h"
#include "game/out_of_print/out_of_print_ctrl.h"
#include "game/out_of_print/out_of_print_views.h"
#include "protocolcommon/protocol/protocol_220_welfare.h"
#include "tests/support/known_tables.h"
#include "tests/support/playing_test.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

const KnownTables kTables{JueBanQiangGouConfig};

class OutOfPrint : public PlayingTest {
 protected:
  static const OutOfPrintData& Data() { return OutOfPrintData::Instance(); }
  // Waits a second before reading, so that a message delivered just before has had time to reach
  // the condition manager.
  bool Condition() {
    Wait(1);
    return GameCondMgr::Instance().GetValue("OutOfPrintLeft");
  }
  // The colour of a rich text's first run.
  Color3B TextColour(const std::string& name) {
    // A missing widget, one of another type or one without a first run gives a default colour, so
    // a wrong name shows up as a failed comparison and not as a crash.
    const auto rich = std::dynamic_pointer_cast<XRichText>(Find(name));
    const XRichElementText* text = rich ? rich->getTextElement(0) : nullptr;
    return text ? Color3B{text->style.color.r, text->style.color.g, text->style.color.b} : Color3B{};
  }
};

TEST_F(OutOfPrint, TheWordSaysWhichPacksAreBoughtAndWhetherAnyIsLeft) {
  TestNet net;
  // 3 is 0b11, so packs 1 and 2 are bought and the current page is the first unbought pack, 3.
  // With all four bits set below there is no such pack, and the page falls back to 1.
  net.Deliver(SCOutOfPrintInfo{.buy_tag = 3});
  EXPECT_EQ(Data().GetOutOfPrintBuyTag(), (std::vector<int>{1, 1, 0, 0}));
  EXPECT_EQ(Data().GetCurPage(), 3);
  EXPECT_TRUE(Condition());
  net.Deliver(SCOutOfPrintInfo{.buy_tag = 0b1111});
  EXPECT_EQ(Data().GetCurPage(), 1) << "none left";
  EXPECT_FALSE(Condition());
}

TEST_F(OutOfPrint, BabyGiftsGroupUnboughtPacksByType) {
  TestNet net;
  // Type 1 holds packs 1 and 2. With bit 0 set, pack 2 alone remains in its group.
  net.Deliver(SCOutOfPrintInfo{.buy_tag = 0b1});
  auto groups = Data().SetBabyGiftData();
  ASSERT_EQ(groups.size(), 3u);
  EXPECT_EQ(groups[0].gift_type, 1);
  ASSERT_EQ(groups[0].packs.size(), 1u);
  EXPECT_EQ(groups[0].packs[0].index, 2) << "pack 1 is bought";
  EXPECT_TRUE(groups[0].active);
  EXPECT_EQ(groups[1].gift_type, 2);
  EXPECT_EQ(groups[1].packs[0].Price(), 888);

  net.Deliver(SCOutOfPrintInfo{.buy_tag = 0b11});
  groups = Data().SetBabyGiftData();
  EXPECT_TRUE(groups[0].packs.empty()) << "every pack of type 1 is bought";
  EXPECT_TRUE(groups[0].name.empty());
}

TEST_F(OutOfPrint, ANeedEqualToTheNobleLevelIsGreenAndTheWindowPagesAndCloses) {
  Gm("@noble 1");
  Wait(0.5);
  ViewDef("OutOfPrint").Open();
  Wait(1.5);
  ASSERT_TRUE(ViewDef("OutOfPrint").IsOpen());
  EXPECT_TRUE(Visible("btn_right"));
  EXPECT_FALSE(Visible("btn_left"));
  const auto condition = std::dynamic_pointer_cast<XRichText>(Find("rich_condition"));
  ASSERT_TRUE(condition);
  const auto colour = [this] { return TextColour("rich_condition"); };
  EXPECT_THAT(Texts(), Has("可购买"));
  EXPECT_EQ(colour(), COLOR3B::GREEN) << "pack 1 needs noble level 1, the role's own";
  Shot("out_of_print");
  ViewDef("OutOfPrint").Flush(0, "gear", Value::Object({{"gear", 2}}));
  Wait(0.5);
  EXPECT_EQ(colour(), COLOR3B::RED) << "pack 2 needs noble level 2";
  // There are four packs, so gear 9 lands on pack 4, which has nothing to its right.
  ViewDef("OutOfPrint").Flush(0, "gear", Value::Object({{"gear", 9}}));
  Wait(0.5);
  EXPECT_FALSE(Visible("btn_right")) << "clamped to the last pack";

  TestNet net;
  // Three steps left lead from pack 4 back to pack 1, the one whose condition the role meets.
  Tap("btn_left");
  Tap("btn_left");
  Tap("btn_left");
  Wait(0.2);
  Tap("layout_btn_1");
  Wait(0.5);
  Tap("btn_OK");
  Wait(0.5);
  EXPECT_EQ(net.TakeOne<CSOutOfPrintReq>().gear, 1) << "pack 1 needs noble level 1, the role's own";
  net.Deliver(SCOutOfPrintInfo{.buy_tag = 0b1111});
  Wait(0.5);
  EXPECT_FALSE(ViewDef("OutOfPrint").IsOpen()) << "every pack bought";
}

TEST_F(OutOfPrint, TheBabyGiftPageOpensOnTheGearAskedFor) {
  Gm("@noble 1");
  Wait(0.5);
  ViewDef("LimitPreferential#BabyGift").Open();
  // The gear is flushed straight after Open, before the page has had time to show, and must still
  // decide which pack it opens on.
  ViewDef("LimitPreferential#BabyGift").Flush(0, "gear", Value::Object({{"gear", 2}}));
  Wait(1.5);
  ASSERT_TRUE(ViewDef("LimitPreferential#BabyGift").IsOpen());
  EXPECT_THAT(Texts(), Has("888元宝购买"));
  EXPECT_EQ(TextColour("rich_conditions"), COLOR3B::RED) << "the attack pack needs noble level 3";
  Shot("baby_gift");
  ViewDef("LimitPreferential#BabyGift").Flush(0, "gear", Value::Object({{"gear", 1}}));
  Wait(0.5);
  EXPECT_EQ(TextColour("rich_conditions"), COLOR3B::GREEN) << "the growth pack needs noble level 1, the role's own";
  ViewDef("LimitPreferential#SupremeGift").Open();
  Wait(1);
  EXPECT_TRUE(ViewDef("LimitPreferential#SupremeGift").IsOpen());
  EXPECT_THAT(Texts(), Has("购买立即获得1200元宝")) << "the daily gift's gold, given at once";
  Shot("supreme_gift");
}

}  // namespace
}  // namespace tavo
