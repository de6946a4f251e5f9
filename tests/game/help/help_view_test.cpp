/*
 * Opens the help window through its view definition and holds what it draws and sends against the
 * rows that HelpData gives for the same category. Expected stars and teleport indices are read
 * from that data when the test runs, while the tab names and the rows to tap are fixed. The last
 * test constructs second HelpCtrl and HelpData objects and checks that the first ones remain the
 * registered instances.
 */
#include "base/text.h"
#include "engine/widgets/x_image.h"
#include "game/common/view_def.h"
#include "game/common/view_manager.h"
#include "game/help/help_ctrl.h"
#include "game/help/help_data.h"
#include "protocolcommon/protocol/protocol_203_scene.h"
#include "tests/support/log_check.h"
#include "tests/support/playing_test.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

class HelpWindow : public PlayingTest {
 protected:
  void OpenHelp() {
    ViewDef("Help").Open();
    Wait(1.5);
  }
  // The row counts from 1, so row 1 belongs to element 0 of the hint list. A missing row gives -1,
  // which keeps it apart from a row that is there without stars.
  int Stars(int row) {
    const NodePtr item = Find("ph_list/item_" + std::to_string(row));
    if (!item) return -1;
    int stars = 0;
    for (const NodePtr& child : item->getChildren()) {
      if (const auto image = std::dynamic_pointer_cast<XImage>(child);
          image && Contains(image->getTexturePath(), "help_star"))
        ++stars;
    }
    return stars;
  }
};

TEST_F(HelpWindow, EachCategoryListsItsHintsWithTheirStars) {
  OpenHelp();
  EXPECT_THAT(Texts(), Has("我要升级"));
  EXPECT_THAT(Texts(), Has("【练功房-试炼】"));
  const auto first = HelpData::GetHelpListByType(1);
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(Stars(1), first[0].star);
  Shot("help_window");

  Tap("我要装备");
  Wait(0.5);
  const auto second = HelpData::GetHelpListByType(2);
  ASSERT_FALSE(second.empty());
  EXPECT_THAT(Texts(), Has("【" + second[0].title + "】"));
  EXPECT_EQ(Stars(1), second[0].star) << "a row drawn again keeps only its new stars";
  EXPECT_TRUE(HelpData::GetHelpListByType(99).empty());
}

TEST_F(HelpWindow, AHintOpensItsViewOrElseTeleports) {
  TestNet net;
  OpenHelp();
  const auto hints = HelpData::GetHelpListByType(1);
  // The test takes row 1 for the hint with a view and row 7 for the one without, so a reordered
  // hint table has to stop it here, before it taps the wrong kind.
  ASSERT_GE(hints.size(), 7u);
  ASSERT_FALSE(hints[0].open_view.empty());
  ASSERT_TRUE(hints[6].open_view.empty());
  Tap("ph_list/item_1/btn_go");
  Wait(0.3);
  EXPECT_TRUE(net.Take<CSQuicklyTransmitReq>().empty()) << "a hint with a view opens it and does not teleport";
  // The window that the hint opened may cover the help's.
  ViewManager::Instance().CloseAllView();
  Wait(0.3);
  OpenHelp();
  for (int drag = 0; drag < 2; ++drag) Drag(Vec2(500, 150), Vec2(500, 500));
  Wait(0.5);
  Tap("ph_list/item_7/btn_go");
  Wait(0.3);
  const auto sent = net.Take<CSQuicklyTransmitReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].index, ToInt(hints[6].fly_id).value_or(-1));
}

TEST_F(HelpWindow, AGmRoleSeesWhenTheServerOpened) {
  OpenHelp();
  EXPECT_FALSE(Shows("2025-06-"));
  HelpCtrl::Instance().OnServerTime({.gm_level = 1, .open_server_time = Driver::kStartTime});
  Wait(0.2);
  EXPECT_THAT(Texts(), Has("2025-06-11 10:00:00"));
}

TEST_F(HelpWindow, ASecondHelpModuleIsReportedInItsOwnWordsAndTheFirstStays) {
  HelpCtrl& first = HelpCtrl::Instance();
  HelpData& data = HelpData::Instance();
  {
    const ExpectedError twice("[HelpCtrl] attempt to create singleton twice!");
    HelpCtrl again;
    EXPECT_EQ(twice.count(), 1) << "and no second data, whose own line would come too";
  }
  {
    const ExpectedError twice("[HelpData] Attemp to create a singleton twice !");
    HelpData again;
    EXPECT_EQ(twice.count(), 1);
  }
  // Compared after both extra objects are destroyed, so this also shows that their destructors
  // leave the first registration alone.
  EXPECT_EQ(&HelpCtrl::Instance(), &first);
  EXPECT_EQ(&HelpData::Instance(), &data);
  OpenHelp();
  EXPECT_TRUE(ViewDef("Help").IsOpen()) << "the first module's window still opens";
}

}  // namespace
}  // namespace tavo
