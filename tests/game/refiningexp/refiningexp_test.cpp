/*
 * Plays the refine window through its view and checks the noble level and the level cap that can
 * stop a refine, the daily count and the last day. Refine() reports whether a request went out;
 * the counts in Data() change once the server's answer has arrived, so a Wait stands between the
 * two.
 */
#include <gmock/gmock.h>

#include "config/refining_exp_cfg.h"
#include "game/common/view_def.h"
#include "game/refiningexp/refiningexp_ctrl.h"
#include "game/refiningexp/refiningexp_views.h"
#include "game/zs_vip/zs_vip_data.h"
#include "protocolcommon/protocol/protocol_215_collections.h"
#include "tests/support/known_tables.h"
#include "tests/support/playing_test.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

const KnownTables kTables{ExpRefiningConfig};

class RefiningExp : public PlayingTest {
 protected:
  static RefiningExpData& Data() { return RefiningExpData::Instance(); }
  // The tests open the window before calling this, since it dereferences view_obj and casts it
  // statically to the window's class.
  static RefiningExpView& View() { return static_cast<RefiningExpView&>(*ViewDef("RefiningExp").view_obj); }
};

TEST_F(RefiningExp, TheFirstRefineOfTheFirstDayGoesOutAndTheNobleGateComesFirst) {
  EXPECT_EQ(Data().GetLoginDay(), 1);
  EXPECT_EQ(Data().GetIndexRemindTime(), 5);
  EXPECT_TRUE(Data().GetIconIsOpen());
  ViewDef("RefiningExp").Open();
  Wait(0.6);
  EXPECT_THAT(Texts(), Has("今日还可炼制5次"));
  Shot("refining_exp");

  // Without the noble level of the first refine the alert names it.
  EXPECT_EQ(ZsVipData::GetZsVipLv(), 0);
  TestNet net;
  EXPECT_FALSE(View().Refine());
  Wait(0.3);
  EXPECT_THAT(Texts(), AllOf(Has("才可炼制"), Has("我知道了"), Has("前往充值")));
  EXPECT_TRUE(net.Take<CSRefiningExpReq>().empty());

  Gm("@noble 1");
  Wait(0.3);
  EXPECT_TRUE(View().Refine());
  EXPECT_EQ(net.TakeOne<CSRefiningExpReq>().value, 1);
  Wait(0.3);
  EXPECT_EQ(Data().GetUsedCount(), 1);
  EXPECT_EQ(Data().GetNextIndex(), 2);
}

TEST_F(RefiningExp, TheWindowClosesWhenTheDaysRefinesAreUsedAndTheLastDayEnds) {
  Gm("@noble 12");
  Gm("@charge 2000");
  Wait(0.3);
  ViewDef("RefiningExp").Open();
  Wait(0.6);
  // The wait lets the new state arrive before the next refine; the fifth brings the remaining
  // count to 0.
  for (int refine = 1; refine <= 5; ++refine) {
    ASSERT_TRUE(View().Refine()) << refine;
    Wait(0.3);
  }
  EXPECT_EQ(Data().GetIndexRemindTime(), 0);
  EXPECT_FALSE(ViewDef("RefiningExp").IsOpen()) << "closed by the fifth refine's state";
  EXPECT_FALSE(Data().GetIconIsOpen());

  // A new day brings the refines back, so the icon returns although the first day's were used up.
  Gm("@refineday 3");
  Wait(0.3);
  EXPECT_TRUE(Data().GetIconIsOpen()) << "the last day";
  Gm("@refineday 4");
  Wait(0.3);
  EXPECT_FALSE(Data().GetIconIsOpen());
  EXPECT_EQ(Data().GetNextEntry(), nullptr);
}

TEST_F(RefiningExp, ARoleAtItsLevelCapGetsTheTipInsteadOfARequest) {
  // The noble level is raised first so that the refusal below comes from the level cap and not
  // from the noble gate.
  Gm("@noble 12");
  Gm("@level 80");
  Wait(0.3);
  ASSERT_TRUE(RefiningExpData::IsAtLevelCap());
  ViewDef("RefiningExp").Open();
  Wait(0.6);
  TestNet net;
  EXPECT_FALSE(View().Refine());
  Wait(0.5);
  EXPECT_TRUE(ViewDef("RefiningTip").IsOpen());
  EXPECT_TRUE(net.Take<CSRefiningExpReq>().empty());
  Shot("refining_tip");
  Tap("btn_ok");
  Wait(0.5);
  EXPECT_FALSE(ViewDef("RefiningExp").IsOpen());
  EXPECT_FALSE(ViewDef("RefiningTip").IsOpen());
}

}  // namespace
}  // namespace tavo
