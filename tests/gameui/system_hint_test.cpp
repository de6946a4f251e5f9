/*
 * Posts notices, broadcasts and timed news through their public calls, lets simulated frames pass,
 * and checks what texts and nodes are then on the screen. The fixture's helpers look nodes up by
 * their text, so the tests give notices that share the screen distinct texts. Most posts show
 * nothing until frames have run, and several checks depend on how much time has passed since the
 * post. The broadcast test also depends on scene events, and the timed news on a login event and
 * on a clock and day that the test supplies.
 */
#include "base/clock.h"
#include "core/render_unit.h"
#include "engine/widgets/x_layout.h"
#include "game/common/events/login_event_type.h"
#include "game/common/events/scene_event_type.h"
#include "game/common/res_path.h"
#include "game/common/view_manager.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "gameui/common/act_timing_news.h"
#include "gameui/xui.h"
#include "tests/gameui/blank_screen_test.h"

namespace tavo {
namespace {

using namespace GUNDONGYOUXIAN;
using testing::ElementsAre;

class SystemHintTest : public BlankScreenTest {
 protected:
  // Gives -1 when no node has the text, so a comparison that expects the missing notice to be the
  // greater one fails instead of dereferencing null.
  float TopOf(std::string_view text) const {
    const NodePtr node = Find(text);
    return node ? node->getWorldBoundingBox().Top() : -1;
  }

  // What appears on the screen, in order, until it stays empty.
  std::vector<std::string> WatchBroadcasts() {
    std::vector<std::string> seen;
    // Any text resets the count, so the watch ends 8 frames of 0.25 s, or 2 s, after the last
    // sighting. A longer gap between two broadcasts would cut the list short.
    for (int quiet = 0; quiet < 8; ++quiet, Frame(0.25)) {
      for (const std::string& text : Texts()) {
        quiet = 0;
        // A text that stays up over several samples is recorded once; so are two equal broadcasts
        // in a row.
        if (seen.empty() || seen.back() != text) seen.push_back(text);
      }
    }
    return seen;
  }
};

TEST_F(SystemHintTest, NoticesStackAndFade) {
  SysMsgCtrl::ErrorRemind("too early");
  SysMsgCtrl::ErrorRemind("forced", true);
  for (const char* text : {"1", "2", "3"}) SysMsgCtrl::FloatingTopRightText(text);
  ViewManager::Instance().DispatchEvent(ViewManager::OPEN_REFUSED, "4");
  // The four top right notices have been posted but no frame has run, so only the forced reminder
  // shows.
  EXPECT_THAT(Texts(), ElementsAre("forced"));
  Wait(0.6);
  // Four notices went to this stack, the refusal event's "4" included, and the oldest has already
  // given way.
  EXPECT_FALSE(Shows("1"));
  EXPECT_GT(TopOf("4"), TopOf("3"));
  EXPECT_GT(TopOf("3"), TopOf("2"));
  // A band behind a refusal hides what lies under it, so that a line or a button of the window does not show
  // through the words.
  std::shared_ptr<XLayout> band;
  // Climbs from the words through their ancestors and stops at the nearest one that has a child
  // layout with tag 7.
  for (Node* node = Find("4").get(); node && !band; node = node->getParent()) band = node->getChildByTag<XLayout>(7);
  ASSERT_TRUE(band);
  EXPECT_GE(band->getBackGroundColorOpacity(), 0.85 * 255);
  Wait(2.5);
  EXPECT_THAT(Texts(), testing::IsEmpty());

  for (const char* text : {"a", "b", "c", "d", "e"}) SysMsgCtrl::FloatingLabel(text);
  const NodePtr oldest = Find("a");
  const float line = oldest->getContentSize().height;
  Wait(3.1);
  SysMsgCtrl::FloatingLabel("重用的节点不会变窄");
  // The sixth label takes over the node of the first. Its opacity must be back at 255 after the
  // fade, and an unchanged height shows that the longer text still fits on one line.
  EXPECT_EQ(Find("重用的节点不会变窄"), oldest);
  EXPECT_EQ(oldest->getOpacity(), 255);
  EXPECT_EQ(oldest->getContentSize().height, line);
}

// Notices that come faster than a stack rises, as the uses of a quick use or the safe zone's 离开 and 进入 do, stand
// one above the other from the first frame to the last, each whole with its band: none lies on another's words.
TEST_F(SystemHintTest, NoticesThatComeQuicklyNeverLieOnOneAnother) {
  struct Case {
    std::string stack;
    std::vector<std::string> texts;
    double apart;  // seconds between two notices
    std::function<void(const std::string&)> post;
  };
  const std::vector<Case> cases = {
      {"top right, in one frame",
       {"您已经离开安全区域", "您已经进入安全区域"},
       0,
       [](const std::string& text) { SysMsgCtrl::FloatingTopRightText(text); }},
      {"top right, a quick use",
       {"获得经验×2000", "获得经验×2001", "获得经验×2002"},
       0.13,
       [](const std::string& text) { SysMsgCtrl::FloatingTopRightText(text); }},
      {"top right, one a frame",
       {"好友申请已发送", "s1.紫烟同意了你的好友申请", "您已经离开安全区域"},
       1 / 60.0,
       [](const std::string& text) { SysMsgCtrl::FloatingTopRightText(text); }},
      {"bottom right",
       {"经验 +100", "经验 +101", "经验 +102"},
       0.1,
       [](const std::string& text) { SysMsgCtrl::FloatingLabel(text); }},
      {"top centre",
       {"背包空间不足", "等级不足", "钻石不足"},
       0.1,
       [](const std::string& text) { SysMsgCtrl::ErrorRemind(text, true); }},
  };
  // A notice's words, and with its band the room it takes.
  const auto words = [&](const std::string& text) { return Find(text)->getWorldBoundingBox(); };
  // Unlike a search for the nearest band, this goes on to the root, so the outermost band found
  // wins. Without a band, the room is the words' own box.
  const auto room = [&](const std::string& text) {
    Rect box = words(text);
    for (Node* node = Find(text).get(); node; node = node->getParent()) {
      if (const auto band = node->getChildByTag<XLayout>(7)) box = band->getWorldBoundingBox();
    }
    return box;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stack);
    std::vector<std::string> posted;
    const auto check = [&] {
      Frame(1 / 60.0);
      for (size_t older = 0; older < posted.size(); ++older) {
        for (size_t newer = older + 1; newer < posted.size(); ++newer) {
          // Notices that have gone are skipped, since the box helpers dereference what Find
          // returns.
          if (!Shows(posted[older]) || !Shows(posted[newer])) continue;
          // Each band is tested against the other's words, in both directions; two bands may
          // overlap each other.
          EXPECT_FALSE(room(posted[newer]).Intersects(words(posted[older])))
              << posted[newer] << " lies on " << posted[older] << " at " << NOW_TIME;
          EXPECT_FALSE(room(posted[older]).Intersects(words(posted[newer])))
              << posted[older] << " lies on " << posted[newer] << " at " << NOW_TIME;
        }
      }
    };
    for (const std::string& text : c.texts) {
      c.post(text);
      posted.push_back(text);
      // A gap of 0 runs no frame, so the next notice is posted in the same one; 0.13 s runs 8
      // frames and 0.1 s runs 6. The 1e-6 keeps rounding in the sum from adding a frame.
      for (double waited = 0; waited < c.apart - 1e-6; waited += 1 / 60.0) check();
    }
    for (int frame = 0; frame < 60; ++frame) check();
    // Lets the stack empty, as the next case may use the same one.
    Wait(3.5);
  }
}

// A refusal stands where its stack puts it, over whatever window lies there, but the button under it still answers.
TEST_F(SystemHintTest, AButtonUnderANoticeStillTakesItsTap) {
  SysMsgCtrl::FloatingTopRightText("对方已经是你的好友了");
  Wait(0.6);
  const NodePtr notice = Find("对方已经是你的好友了");
  ASSERT_TRUE(notice);
  const Vec2 middle = notice->getWorldBoundingBox().Center();
  int taps = 0;
  const auto button = XUI::CreateButton(middle, ResPath::GetCommon("btn_small"));
  XUI::AddClickEventListener(button, [&] { ++taps; });
  HandleRenderUnit().AddUi(button, 10);
  Tap(middle);
  EXPECT_EQ(taps, 1);
  // The click handler refers to the local count, so the button must leave the tree before the test
  // returns.
  button->removeFromParent();
}

TEST_F(SystemHintTest, BroadcastsWaitForTheSceneAndGoByPriority) {
  SysMsgCtrl::ExploreAllServerBroadcast("x");
  for (const char* text : {"a", "b", "c"}) SysMsgCtrl::RollingEffect(text, HEARSAY_TYPE);
  SysMsgCtrl::RollingEffect("old scene", HEARSAY_TYPE, SYS_MSG_TYPE::SYS_MSG_SPECIAL_SCENE_CENTER_AND_ROLL);
  SysMsgCtrl::RollingEffect("pushed out", HEARSAY_TYPE);
  SysMsgCtrl::RollingEffect("no room", CFG_TYPE);
  SysMsgCtrl::RollingEffect("first", SYSTEM_TYPE);
  // An empty text takes no place in a queue.
  SysMsgCtrl::RollingEffect("", ACTIVITY_TYPE);
  SysMsgCtrl::ExploreAllServerBroadcast("");
  EXPECT_THAT(WatchBroadcasts(), testing::IsEmpty());

  GlobalEventSystem().Fire(SceneEventType::SCENE_LOADING_STATE_QUIT);
  GlobalEventSystem().Fire(SceneEventType::SCENE_CHANGE_COMPLETE, 0, 0);
  // "old scene", "pushed out" and "no room" never show. "first", posted last, overtakes the three
  // hearsay texts, which keep their order.
  EXPECT_THAT(WatchBroadcasts(), ElementsAre("first", "a", "b", "c"));
  SysMsgCtrl::ExploreAllServerBroadcast("y");
  // "x", posted before the scene was ready, did not appear in the watch above; it comes out ahead
  // of "y" once that is posted.
  EXPECT_THAT(WatchBroadcasts(), ElementsAre("x", "y"));
}

TEST_F(SystemHintTest, EveryHintIsDrawn) {
  GlobalEventSystem().Fire(SceneEventType::SCENE_LOADING_STATE_QUIT);
  SysMsgCtrl::RollingEffect("恭喜{rolename;00ff00;李逍遥;1}击败了首领", HEARSAY_TYPE);
  SysMsgCtrl::AboveChatWindowRollingEffect("今晚八点攻城战开启", HEARSAY_TYPE);
  SysMsgCtrl::textEffect("bossOpen");
  Wait(3);
  SysMsgCtrl::ErrorRemind("背包空间不足", true);
  SysMsgCtrl::ErrorRemind("等级不足", true);
  SysMsgCtrl::FloatingTopRightText("获得{itemName;3499}");
  SysMsgCtrl::FloatingTopRightText("这是一条很长很长的提示，一行放不下就会换行");
  SysMsgCtrl::FloatingLabel("经验 +100");
  SysMsgCtrl::FloatingCoustom(-25, "coin", "common", "common");
  for (const char* text : {"+1", "+2", "+3", "+4"}) {
    SysMsgCtrl::FloatingText(stage_, text, {150, 300});
    Wait(0.2);
  }
  EXPECT_FALSE(Find("+1"));
  Shot("hints");
  Wait(9);
  SysMsgCtrl::ExploreAllServerBroadcast("{r;;赵灵儿}寻得了{itemName;10}");

  // Each event adds a dot, and after five the row starts again at one. Events 1 s apart keep the
  // layout up; 1.2 s after the last one it must be gone.
  for (const size_t dots : {2, 3, 4, 5, 1}) {
    GlobalEventSystem().Fire(LoginEventType::NET_UNSTABLE);
    EXPECT_EQ(FindAll("img_dot").size(), dots);
    if (dots == 4) Shot("hints_network");
    Wait(1);
  }
  Wait(0.2);
  EXPECT_THAT(Texts(), testing::IsEmpty());
  EXPECT_FALSE(Find("layout_net_unstable"));
}

TEST_F(SystemHintTest, TimedNewsRollOnceAtTheirTime) {
  double clock_offset = 0;
  int day = 3;
  std::vector<std::string> rolled;
  // The callbacks refer to the locals above, which are declared first and so outlive the news
  // object.
  const ActTimingNews news({[&] { return NOW_TIME + clock_offset; }, [&] { return day; }},
                           [&](std::string_view content) { rolled.emplace_back(content); });
  const auto count_around = [&](int hour, int minute) {
    rolled.clear();
    // Sets the clock 35 s before the given time on the start day. The 400 frames of 0.1 s then
    // cover 40 s: for 9:30, from 9:29:25 to 9:30:05.
    clock_offset = static_cast<double>(DayStart(kStartTime) + hour * 3600 + minute * 60 - 35) - NOW_TIME;
    for (int i = 0; i < 400; ++i) Frame(0.1);
    return rolled.size();
  };
  EXPECT_EQ(count_around(9, 30), 0u);
  GlobalEventSystem().Fire(LoginEventType::LOADING_COMPLETED);
  EXPECT_EQ(count_around(9, 30), 1u);
  EXPECT_THAT(rolled, Has("封测"));
  // This window opens at 9:30:25, so the 9:30 news must not roll late.
  EXPECT_EQ(count_around(9, 31), 0u);
  // Hour 24 is the next midnight, so the window crosses from one day into the next.
  EXPECT_EQ(count_around(24, 0), 1u);
  day = 8;
  EXPECT_EQ(count_around(9, 30), 0u);
}

}  // namespace
}  // namespace tavo
