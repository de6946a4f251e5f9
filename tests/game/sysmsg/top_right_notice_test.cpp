// A top-right notice keeps off the texts of the windows that open, close or change while it shows.
#include "engine/widgets/x_rich_text.h"
#include "game/common/base_view.h"
#include "game/common/view_def.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "tests/support/playing_test.h"
#include "tests/support/shown.h"

namespace tavo {
namespace {

class TopRightNotice : public PlayingTest {
 protected:
  // What the player sees of the notice: its dark band, a little wider than its words.
  std::optional<Rect> BandOf(std::string_view words) const {
    const NodePtr notice = Find(words);
    const auto* rich = dynamic_cast<const XRichText*>(notice.get());
    if (!rich || !notice->isShown()) return std::nullopt;
    const Rect flow = notice->getNodeToWorldTransform().apply(rich->getInnerContainer()->getBoundingBox());
    return Rect{flow.x - 10, flow.y - 5, flow.width + 20, flow.height + 10};
  }
  static std::vector<std::string> TextsUnder(const Rect& band, const char* link) {
    std::vector<std::string> under;
    const BaseView* window = ViewDef(link).view_obj;
    if (!window || !window->GetRootNode()) return {"no window " + std::string(link)};
    for (const auto& [text, box] : ShownTextBoxes(*window->GetRootNode()))
      if (box.Intersects(band)) under.push_back(text);
    return under;
  }
};

// Posted over the world, the notice stands where the first-charge window, opened after it, has its 充值 任意金额 line;
// it moves off it, in its own column.
TEST_F(TopRightNotice, AWindowThatOpensUnderANoticeMovesItOffItsTexts) {
  SysMsgCtrl::FloatingTopRightText("充值成功：获得10000钻石，额外赠送500钻石");
  Wait(0.6);
  const std::optional<Rect> before = BandOf("充值成功：获得10000钻石，额外赠送500钻石");
  ASSERT_TRUE(before);
  ViewDef("ChargeFirst").Open();
  ASSERT_TRUE(RunUntil([] { return ViewDef("ChargeFirst").IsOpen(); }, 3));
  Wait(1);
  ASSERT_FALSE(TextsUnder(*before, "ChargeFirst").empty()) << "the window has a text where the notice stood";
  const std::optional<Rect> after = BandOf("充值成功：获得10000钻石，额外赠送500钻石");
  ASSERT_TRUE(after) << "it still shows";
  EXPECT_THAT(TextsUnder(*after, "ChargeFirst"), testing::IsEmpty());
  EXPECT_EQ(after->x, before->x) << "in its column";
  Shot("notice_follows_the_window");
}

// Quick uses post their notices while windows open and close under them: the stack keeps off the windows' texts as one,
// so its notices stand evenly apart, as they rise, whatever lay under each.
TEST_F(TopRightNotice, NoticesKeepOffAWindowAsOneEvenStack) {
  const std::vector<std::string> posted = {"获得经验×2000", "获得经验×2001", "获得经验×2002"};
  const auto words = [&](const std::string& text) {
    const NodePtr notice = Find(text);
    const auto* rich = dynamic_cast<const XRichText*>(notice.get());
    return rich && notice->isShown()
               ? std::optional(notice->getNodeToWorldTransform().apply(rich->getInnerContainer()->getBoundingBox()))
               : std::nullopt;
  };
  const auto expect_even = [&](const char* when) {
    SCOPED_TRACE(when);
    std::vector<Rect> boxes;
    for (const std::string& text : posted) {
      const std::optional<Rect> box = words(text);
      ASSERT_TRUE(box) << text << " shows";
      boxes.push_back(*box);
    }
    const float first_gap = boxes[0].y - boxes[1].Top();
    EXPECT_GE(first_gap, 4) << "the older stands clear above the newer";
    EXPECT_NEAR(boxes[1].y - boxes[2].Top(), first_gap, 1) << "evenly apart";
  };
  SysMsgCtrl::FloatingTopRightText(posted[0]);
  Wait(0.6);
  ViewDef("ChargeFirst").Open();
  ASSERT_TRUE(RunUntil([] { return ViewDef("ChargeFirst").IsOpen(); }, 3));
  SysMsgCtrl::FloatingTopRightText(posted[1]);
  Wait(0.3);
  SysMsgCtrl::FloatingTopRightText(posted[2]);
  Wait(0.8);
  expect_even("over the window");
  for (const std::string& text : posted) {
    EXPECT_THAT(TextsUnder(*BandOf(text), "ChargeFirst"), testing::IsEmpty()) << text;
  }
  Shot("notices_even_over_a_window");
  ViewDef("ChargeFirst").Close();
  Wait(0.3);
  expect_even("once it has closed");
}

}  // namespace
}  // namespace tavo
