/*
 * Runs driver commands as text lines against a live client and checks their effect on widgets,
 * files and the log. The tests build small panels of their own, so each expected tap or coordinate
 * follows from the sizes set here. Later tests restart the program and log in on particular
 * channels.
 */
#include <sstream>

#include "engine/director.h"
#include "engine/game_scene.h"
#include "engine/widgets/x_edit_box.h"
#include "engine/widgets/x_layout.h"
#include "engine/widgets/x_text.h"
#include "game/common/view_def.h"
#include "host/files.h"
#include "host/util_ex.h"
#include "platform/platform.h"
#include "tests/support/game_test.h"
#include "tests/support/log_check.h"
#include "tools/drive/commands.h"

namespace tavo {
namespace {

using testing::ElementsAre;

class DriverTest : public GameTest {
 protected:
  // A window that lies over everything else.
  static NodePtr AddPanel(const char* name) {
    auto panel = Director::getInstance().getScene().addChildToRenderGroup(XLayout::create(600, 400), GRQ_UI_UP);
    panel->setName(name);
    panel->setTouchEnabled(true);
    panel->setClippingEnabled(true);
    return panel;
  }

  NodePtr AddButton(const NodePtr& panel, const std::string& text, Vec2 position) {
    auto button = panel->addChild(XText::create(text, 20, {100, 40}));
    // Each button has this same name, so a tap by name has to choose among them, and the text
    // recorded on a click tells which one was hit.
    button->setName("btn_probe");
    button->setPosition(position);
    button->setTouchEnabled(true);
    button->addClickEventListener([this, text] { clicked_.push_back(text); });
    return button;
  }

  std::string Run(std::string_view line) {
    std::ostringstream out;
    RunCommand(*this, line, out);
    return out.str();
  }

  std::vector<std::string> clicked_;
};

TEST_F(DriverTest, TapsWhatAFingerCanReach) {
  AddButton(AddPanel("behind"), "covered", {100, 100});
  const NodePtr panel = AddPanel("front");
  AddButton(panel, "hidden", {200, 100})->setVisible(false);
  // The panel is 600 wide and clips its children, so a button centred at 700 lies wholly outside
  // what shows.
  AddButton(panel, "clipped", {700, 100});
  AddButton(panel, "first", {300, 100});
  AddButton(panel, "1/2", {400, 100});

  // The shared name finds "first", the one reachable button added before "1/2". A text may itself
  // hold a slash, although a slash also parts panel from child. The point 400 100 hits "1/2"
  // again, and "covered" gets no click because the front panel lies over it.
  for (const char* line : {"tap btn_probe", "tap 1/2", "tap front/first", "tap 400 100", "tap covered"}) Run(line);
  // The drag starts on "first" but ends away from it, so it adds no fifth click.
  Run("drag 300 100 500 300");
  EXPECT_THAT(clicked_, ElementsAre("first", "1/2", "first", "1/2"));
  EXPECT_FALSE(Shows("hidden") || Shows("clipped"));
}

TEST_F(DriverTest, TypesAndDumpsAndSavesTheScreen) {
  const auto box = AddPanel("form")->addChild(XEditBox::create({200, 40}, ""));
  box->setName("edit_probe");
  box->setPosition(300, 200);
  // Backspace takes off the "b", and the remark line types nothing, which leaves "你好 a" in the
  // box.
  for (const char* line : {"tap edit_probe", "type 你好 ab", "key backspace", "# a remark", "wait 0.5"}) Run(line);

  const Value dump = Value::ParseJson(Run("dump")).value();
  EXPECT_THAT(dump["texts"].Items(), testing::Contains(Value("你好 a")));
  // The dump gives a box's corner, not its centre: 300 - 200 / 2 = 200 and 200 - 40 / 2 = 180.
  EXPECT_THAT(dump["nodes"].Items(),
              testing::Contains(*Value::ParseJson(R"({"name":"edit_probe","x":200,"y":180,"width":200,"height":40})")));

  // The space in the folder name checks that the command takes the rest of the line as one path.
  const std::string file = UtilEx::getDataPath() + "new folder/screen.png";
  Run("shot " + file);
  EXPECT_EQ(Bitmap::decode(ReadFile(file).value()).value().width(), 1380);
}

TEST_F(DriverTest, ACommandThatCannotBeDoneIsAnError) {
  const std::pair<const char*, const char*> cases[] = {
      {"fly", "there is no command \"fly\""},
      {"wait", "usage: wait SECONDS"},
      {"wait soon", "usage: wait SECONDS"},
      {"drag 1 2 3", "usage: drag X1 Y1 X2 Y2"},
      {"key nonsense", "usage: key NAME"},
      {"tap nothing", "nothing"},
      {"type x", ""},
      {"restart now", "usage: restart, with nothing after it"},
      {"dump all", "usage: dump, with nothing after it"},
  };
  for (const auto& [line, message] : cases) {
    // Both watchers are made anew for each case, so the count of one error belongs to that command
    // alone.
    const LogCapture lines;
    const ExpectedError logged(message);
    Run(line);
    EXPECT_EQ(logged.count(), 1) << line;
    for (const std::string& written : lines.lines()) EXPECT_FALSE(written.ends_with(' ')) << written;
  }
}

TEST_F(DriverTest, RestartsTheProgramOnTheSameFolder) {
  // The path is kept from before the restart, to compare with the one the new run reports.
  const std::string file = UtilEx::getDataPath() + "probe.txt";
  ASSERT_TRUE(UtilEx::writeText(file, "kept"));
  Run("restart");
  EXPECT_TRUE(GAME_START_COMPLETE);
  EXPECT_TRUE(ViewDef("PrivacyPolicy").IsOpen()) << "a fresh run asks again";
  EXPECT_EQ(UtilEx::getDataPath() + "probe.txt", file);
  EXPECT_EQ(UtilEx::readText(file), "kept");
}

// `login` on a channel whose login screen has no account box but asks for the agreement box to be ticked before its
// login button takes a tap, as docs/driver.md's examples run it with --channel.
class DriverLogin : public ClientTest, public testing::WithParamInterface<const char*> {};

TEST_P(DriverLogin, TicksTheAgreementOnTheChannelsLoginScreen) {
  ASSERT_TRUE(Boot({.channel = GetParam()}));
  EXPECT_TRUE(Login("tom"));
  EXPECT_TRUE(HasRole());
}

// Each channel becomes a test of its own, so a failure on one does not stop the other.
INSTANTIATE_TEST_SUITE_P(Channels, DriverLogin, testing::Values("q06", "q15"));

}  // namespace
}  // namespace tavo
