#include "game/mainui/mainui_chat.h"
#include "base/clock.h"
#include "base/event_system.h"
#include "base/format.h"
#include "game/chat/chat_data.h"
#include "game/common/events/main_ui_event_type.h"
#include "game/common/view_def.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_view.h"
#include "game/role/role_data.h"
#include "tests/support/playing_test.h"

namespace tavo {
namespace {

class BottomBar : public PlayingTest {
 protected:
  static MainuiChat& Bar() { return *MainuiCtrl::GetView().FindPart<MainuiChat>(); }
  std::string ExpText() const {
    const NodePtr text = Find("rich_txt");
    return text ? text->getShownText() : "";
  }
};

TEST_F(BottomBar, TheExperienceBarReadsTheRolesExperience) {
  Wait(0.5);
  Shot("bottom_bar");
  const RoleData& role = RoleData::Instance();
  EXPECT_THAT(ExpText(), testing::HasSubstr(Format("EXP: %d/%d", role.GetExp(), role.GetMaxExp())));
  Shot("bottom_bar");

  // Percentages are cut, not rounded, to two places.
  struct Case {
    int64_t exp, max_exp;
    const char* shown;
  };
  for (const Case& c : {Case{1200, 5000, "EXP: 1200/5000  (24%)"}, Case{33339, 100000, "(33.33%)"},
                        Case{50, 100, "(50%)"}, Case{900, 500, "(100%)"}}) {
    Bar().SetExpProgValue(c.exp, c.max_exp);
    EXPECT_THAT(ExpText(), testing::HasSubstr(c.shown)) << c.exp;
  }
  Bar().SetExpProgValue(7, 0);
  EXPECT_THAT(ExpText(), testing::HasSubstr("900/500")) << "a maximum of 0 changes nothing";
}

TEST_F(BottomBar, ALoudspeakerLineStaysFiveSecondsFromTheLastOne) {
  Bar().OpenHorn({.name = "s1.路人", .content = "收购{color;ff0000;屠龙刀}"});
  EXPECT_TRUE(Shows("s1.路人:"));
  Shot("bottom_bar_horn");
  Wait(4);
  Bar().OpenHorn({.name = "s1.路人", .content = "再喊一次"});
  Wait(4);
  EXPECT_TRUE(Shows("再喊一次"));
  Wait(1.2);
  EXPECT_FALSE(Shows("再喊一次"));
}

TEST_F(BottomBar, TheChatStripShowsEveryChannelButTheLoudspeaker) {
  ChatData& chat = ChatData::Instance();
  for (const auto& [channel, text] :
       {std::pair{CHANNEL_TYPE::WORLD, "有人组队打野猪王吗"}, std::pair{CHANNEL_TYPE::SPEAKER, "大喇叭收购屠龙刀"}}) {
    const ChatMsgPtr line =
        chat.AddChannelMsg({.channel_type = channel, .role_id = 7, .name = "s1.路人", .content = text});
    GlobalEventSystem().Fire(MainUIEventType::CHAT_CHANGE, channel, line->msg_id);
  }
  Wait(0.5);
  EXPECT_THAT(Texts(), Has("有人组队打野猪王吗"));
  EXPECT_THAT(Texts(), Has("[世界]"));
  EXPECT_FALSE(Shows("大喇叭收购屠龙刀"));
  Shot("bottom_bar_chat");
}

TEST_F(BottomBar, TheChatDotWaitsForBothTabs) {
  GlobalEventSystem().Fire(MainUIEventType::CHAT_REMIND_CHANGE, 5, true);
  GlobalEventSystem().Fire(MainUIEventType::CHAT_REMIND_CHANGE, 6, true);
  GlobalEventSystem().Fire(MainUIEventType::CHAT_REMIND_CHANGE, 5, false);
  Wait(0.1);
  EXPECT_TRUE(Find("img_chat_remind"));
  GlobalEventSystem().Fire(MainUIEventType::CHAT_REMIND_CHANGE, 6, false);
  Wait(0.1);
  EXPECT_FALSE(Find("img_chat_remind"));
}

TEST_F(BottomBar, TheSpecialSkillButtonCastsTheCentreSkill) {
  Wait(0.5);
  Tap("special_skill");
  EXPECT_TRUE(Shows("技能CD中...")) << "nothing to attack nearby";
}

}  // namespace
}  // namespace tavo
