#include "game/guide/foreshow.h"

#include "core/render_unit.h"
#include "engine/audio_engine.h"
#include "engine/widgets/x_button.h"
#include "game/common/events/main_role_data_init_event_type.h"
#include "game/guide/guide_ctrl.h"
#include "game/guide/guide_data.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_view.h"
#include "game/role/role_data.h"
#include "tests/gallery/gallery.h"
#include "tests/support/playing_test.h"

namespace tavo {
namespace {

class ForeshowTest : public PlayingTest {
 protected:
  static int Level() { return RoleData::Instance().GetLevel(); }
  void Register(int id, int level, int* received) {
    GuideData::Instance().CreateForeshowObj(
        {.foreshow_id = id,
         .base_view = {.level = level, .eff_res_id = 2164},
         .click_func = [] { GuideCtrl::Instance().OpenForeshowView(); },
         .rec_condition = [level] { return Level() >= level; },
         .complete_condition = [received] { return *received > 0; },
         .foreshow_view_param = {.desc_img_path = "desc1", .btn_func = [received](ForeshowView& view) {
                                   ++*received;
                                   view.Close();
                                 }}});
  }
};

TEST_F(ForeshowTest, OneAtATimeFromBadgeToWindowToCompletion) {
  int first = 0;
  int second = 0;
  Register(1, 3, &first);
  Register(2, 4, &second);
  int done = 1;
  GuideData::Instance().CreateForeshowObj({.complete_condition = [&] { return done > 0; }});
  EXPECT_EQ(GuideData::Instance().WaitingForeshowCount(), 2u) << "a complete one is not registered";

  Wait(1.5);
  EXPECT_THAT(Texts(), Has("3级可领取"));
  Shot("foreshow_badge");
  // A cutscene takes the badge away; the next second's update brings it back.
  GuideCtrl::CloseForeshowBaseView();
  EXPECT_FALSE(GuideCtrl::Instance().GetForeshowBaseView().IsOpen());
  Wait(1.2);
  EXPECT_TRUE(GuideCtrl::Instance().GetForeshowBaseView().IsOpen());
  Wait(2);
  Tap("layout_foreshow");
  Wait(1);
  EXPECT_FALSE(Find("btn_foreshow_get") && Find("btn_foreshow_get")->isShown() &&
               dynamic_cast<XButton&>(*Find("btn_foreshow_get")).isEnabled());
  // The badge lies behind the window, and above the HUD, whose left menu stands where the badge does.
  const auto layer_order = [](const NodePtr& node) {
    const Node* layer = node.get();
    while (layer && layer->getParent() != HandleRenderUnit().GetUiNode().get()) layer = layer->getParent();
    return layer ? layer->getLocalZOrder() : 0;
  };
  const NodePtr badge = Find("layout_foreshow");
  ASSERT_TRUE(badge && Find("btn_foreshow_get"));
  EXPECT_LT(layer_order(badge), layer_order(Find("btn_foreshow_get")));
  EXPECT_GT(layer_order(badge), MainuiCtrl::GetView().GetRealRootNode()->getLocalZOrder());
  Shot("foreshow_window");
  // Frame by frame up to the automatic close, with the sounds counted just before it.
  const auto shown = [&] { return Find("btn_foreshow_get") && Find("btn_foreshow_get")->isShown(); };
  unsigned sounds = 0;
  for (int frame = 0; frame < 360 && shown(); ++frame) {
    sounds = AudioEngine::getInstance().getPlayedEffectCount();
    Wait(1.0 / 60);
  }
  EXPECT_FALSE(Find("btn_foreshow_get") && Find("btn_foreshow_get")->isShown()) << "it closes by itself";
  EXPECT_GT(AudioEngine::getInstance().getPlayedEffectCount(), sounds) << "and sounds as it closes";

  Gm("@level 3");
  Wait(1.5);
  EXPECT_THAT(Texts(), Has("可以领取"));
  Tap("layout_foreshow");
  Wait(1);
  Tap("btn_foreshow_get");
  EXPECT_EQ(first, 1);
  Wait(1.5);
  EXPECT_THAT(Texts(), Has("4级可领取")) << "the next foreshow follows";
  EXPECT_EQ(GuideData::Instance().WaitingForeshowCount(), 0u);
}

TEST(ForeshowText, SaysWhatIsMissingTheLoginDaysBeforeTheLevel) {
  ForeshowObj entry{.base_view = {.level = 30, .login_days = 2}};
  EXPECT_EQ(Foreshow::StateText(entry).first, "登录2天可领取");
  entry.base_view.login_days.reset();
  EXPECT_EQ(Foreshow::StateText(entry).first, "30级可领取");
  entry.rec_condition = [] { return true; };
  EXPECT_EQ(Foreshow::StateText(entry).first, "可以领取");
}

TEST_F(ForeshowTest, KnowsWhenTheRolesEquipmentAndTitlesAreIn) {
  EXPECT_TRUE(GuideData::Instance().IsAllMainRoleDataInit()) << "the worn equipment and the titles came at login";
}

}  // namespace

// The window of the next feature, with a foreshow of its own that the button completes.
// Its reward is the role's level's, so that it can be taken: a gift, which its effect shows.
GALLERY(ForeshowView) {
  if (!GuideData::Instance().GetCurForeshowObj()) {
    const int level = RoleData::Instance().GetLevel();
    GuideData::Instance().CreateForeshowObj(
        {.foreshow_id = 1,
         .base_view = {.level = level, .eff_res_id = 2170},
         .rec_condition = [level] { return RoleData::Instance().GetLevel() >= level; },
         .foreshow_view_param = {.desc_img_path = "desc1", .btn_func = [](ForeshowView& view) { view.Close(); }}});
    // The window shows the current one: the newly registered one becomes current, and its badge flies in.
    GuideData::Instance().GetCurForeshowObj();
    Wait(2);
  }
  GuideCtrl::Instance().OpenForeshowView();
}

}  // namespace tavo
