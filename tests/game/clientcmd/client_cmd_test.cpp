/*
 * Tests the developer console: its named commands, the GM input line, the desktop tool's key
 * words, the panel with its buttons, and the bots started from them. Command text goes through
 * ClientCmdData, while typed keys reach ReloadScriptManager, which exists on the desktop but not
 * in the phone launch. The first tests need no game and check text and data alone; the Console
 * tests play a logged-in role and read the effect from views, logs, files or captured requests.
 * Many switches are global or static, so tests put them back, and pauses of 0.6 seconds separate
 * one key word from the next.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "base/text.h"
#include "base/value.h"
#include "core/render_unit.h"
#include "engine/input.h"
#include "engine/key_code.h"
#include "engine/map/zone_grid.h"
#include "engine/widgets/x_text.h"
#include "game/chat/chat_data.h"
#include "game/clientcmd/client_cmd_data.h"
#include "game/clientcmd/client_cmd_view.h"
#include "game/clientcmd/gm_line.h"
#include "game/clientcmd/reload_script_manager.h"
#include "game/common/global_data.h"
#include "game/common/view_def.h"
#include "game/fuhuo/fuhuo_ctrl.h"
#include "game/fuhuo/fuhuo_view.h"
#include "game/guaji/guaji_ctrl.h"
#include "game/guaji/guaji_data.h"
#include "game/guide/foreshow.h"
#include "game/guide/guide_ctrl.h"
#include "game/guide/guide_data.h"
#include "game/guide/key_equip_view.h"
#include "game/scene/main_role.h"
#include "game/scene/scene.h"
#include "game/story/story_ctrl.h"
#include "game/task/npc_dialog_view.h"
#include "gameui/xui.h"
#include "host/device_bridge.h"
#include "host/file_utils.h"
#include "host/user_default.h"
#include "host/util_ex.h"
#include "platform/platform.h"
#include "protocolcommon/protocol/protocol_202_chat.h"
#include "protocolcommon/protocol/protocol_203_scene.h"
#include "protocolcommon/protocol/protocol_211_fight.h"
#include "protocolcommon/protocol/protocol_boss.h"
#include "tests/support/log_check.h"
#include "tests/support/playing_test.h"
#include "tests/support/test_net.h"
#include "tools/drive/commands.h"

namespace tavo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(ClientCmdLimit, FollowsTheDeviceMemory) {
  // The limits are 512, 640 and 768 MiB. A memory size of zero or less gets the lowest, and
  // 6442450944 bytes, exactly 6 GiB, still belongs to the middle step; one byte more reaches the
  // highest.
  EXPECT_EQ(ClientCmdData::MemClearValueFor(0), 536870912);
  EXPECT_EQ(ClientCmdData::MemClearValueFor(-5), 536870912);
  EXPECT_EQ(ClientCmdData::MemClearValueFor(1), 671088640);
  EXPECT_EQ(ClientCmdData::MemClearValueFor(6442450944), 671088640);
  EXPECT_EQ(ClientCmdData::MemClearValueFor(6442450945), 805306368);
}

// --- The GM line's text.

TEST(GmLineText, StartsWithAnAtThatCannotBeDeleted) {
  GmLine line;
  line.Start();
  line.DeleteOneChar();
  line.MoveLeft();
  EXPECT_EQ(line.GetText(), "@");
  EXPECT_EQ(line.GetPointerPos(), 1u);
  // The cursor stands at 3 after "lv" and at 2 after the move, so the "e" lands between the two
  // letters. Of the two moves to the right, the first reaches the end at 4 and the second changes
  // nothing.
  line.AddString("lv");
  line.MoveLeft();
  line.AddString("e");
  EXPECT_EQ(line.GetText(), "@lev");
  line.MoveRight();
  line.MoveRight();
  EXPECT_EQ(line.GetPointerPos(), 4u);
}

TEST(GmLineText, PastedChineseMovesAndDeletesByWholeCharacters) {
  GmLine line;
  line.Start();
  line.AddString("name 云游");  // two characters of three bytes each
  // Positions count bytes. "@name " takes 6, so the two characters start at 6 and 9 and the cursor
  // goes from 12 to 9; a step of one byte would cut the last character in half.
  line.MoveLeft();
  EXPECT_EQ(line.GetText().substr(line.GetPointerPos()), "游");
  // Deletion takes the character before the cursor, all three of its bytes, and leaves the cursor
  // at 6 in front of the remaining one.
  line.DeleteOneChar();
  EXPECT_EQ(line.GetText(), "@name 游");
  line.MoveRight();
  line.DeleteOneChar();
  EXPECT_EQ(line.GetText(), "@name ");
  line.SetPointerPos(7);  // inside nothing: at the end
  EXPECT_EQ(line.GetPointerPos(), 6u);
}

TEST(GmLineText, HistoryGoesUpAndDown) {
  GmLine line;
  line.Remember("@a");
  line.Remember("@b");
  // A lone "@" and an empty text are not remembered, and the newest line stands first, so the
  // history is "@b", "@a".
  line.Remember("@");
  line.Remember("");
  EXPECT_THAT(line.GetHistory(), ElementsAre("@b", "@a"));
  line.Start();
  line.HistoryUp();
  EXPECT_EQ(line.GetText(), "@b");
  line.HistoryUp();
  EXPECT_EQ(line.GetText(), "@a");
  line.HistoryUp();
  EXPECT_EQ(line.GetText(), "@a") << "there is nothing older";
  line.HistoryDown();
  EXPECT_EQ(line.GetText(), "@b");
  EXPECT_EQ(line.GetPointerPos(), 2u);
  // Going down past the newest entry returns to a fresh "@" with index 0, and a further step stays
  // there.
  line.HistoryDown();
  EXPECT_EQ(line.GetText(), "@");
  line.HistoryDown();
  EXPECT_EQ(line.GetHistoryIndex(), 0);
}

TEST(GmLineText, ExpandsRangesAndMacros) {
  using Lines = std::vector<std::string>;
  // Both ends of the range are included, so 100-103 gives four lines. A reversed range gives none,
  // and so does a range of a thousand million, while one of 10000 lines is still expanded.
  EXPECT_EQ(GmLine::ParseClientGmCmmond("@additem 100-103 5", 1),
            (Lines{"@additem 100 5", "@additem 101 5", "@additem 102 5", "@additem 103 5"}));
  EXPECT_THAT(GmLine::ParseClientGmCmmond("@additem 103-100 5", 1), IsEmpty());
  EXPECT_EQ(GmLine::ParseClientGmCmmond("@additem 1-10000 1", 1).size(), 10000u);
  EXPECT_THAT(GmLine::ParseClientGmCmmond("@additem 1-1000000000 1", 1), IsEmpty()) << "a slip of the finger";
  EXPECT_EQ(GmLine::ParseClientGmCmmond("@additem 100-103", 1), Lines{"@additem 100-103"}) << "no count, no range";
  EXPECT_EQ(GmLine::ParseClientGmCmmond("@max lv", 1), Lines{"@level 150"});
  EXPECT_EQ(GmLine::ParseClientGmCmmond("@max cl", 1), Lines{"@circle 12"});
  const Lines best = GmLine::ParseClientGmCmmond("@best equip", 2);
  // The set has 11 lines, with items 1919 and 1920 in it twice. Tier 4 gives no lines at all, not
  // a shortened set.
  EXPECT_EQ(best.size(), 11u);
  EXPECT_EQ(std::count(best.begin(), best.end(), "@additem 1919"), 2);
  EXPECT_EQ(std::count(best.begin(), best.end(), "@additem 1920"), 2);
  EXPECT_THAT(GmLine::ParseClientGmCmmond("@best equip", 4), IsEmpty());
  EXPECT_EQ(GmLine::ParseClientGmCmmond("@need chs", 1).size(), 11u);
  EXPECT_EQ(GmLine::ParseClientGmCmmond("@", 1), Lines{"@"});
}

// --- Pure parts of the panel and the files.

TEST(BlockOverlay, ScansRunsOfBlockedTiles) {
  constexpr int B = ZONE_TYPE_BLOCK, F = ZONE_TYPE_FREE, S = ZONE_TYPE_BLOCK + ZoneType::ShadowDelta;
  using Runs = std::vector<std::pair<int, int>>;
  EXPECT_THAT(ScanBlockRow({F, F, F}).runs, IsEmpty());
  // A run is a pair of first tile and length, so {1, 2} means tiles 1 and 2, and {0, 4} the whole
  // row of four.
  EXPECT_EQ(ScanBlockRow({B, B, B, B}).runs, (Runs{{0, 4}}));
  EXPECT_EQ(ScanBlockRow({F, B, B, F, B}).runs, (Runs{{1, 2}, {4, 1}})) << "a run that reaches the last tile";
  const BlockRow shadowed = ScanBlockRow({B, S, B});
  EXPECT_EQ(shadowed.runs, (Runs{{0, 1}, {2, 1}})) << "a shadow-blocked tile ends a run";
  EXPECT_THAT(shadowed.shadows, ElementsAre(1));
}

TEST(StoryExport, ParsesShowsBackFromTheEditedExport) {
  // A show is written as time, actor and action in the form time::actor:action::, with a comma
  // between shows. The text after the last mark holds only the closing brackets and must not
  // become a third show.
  const std::string text = "story_1 = \n[[\n0.5::npc:say hello::,1::role:run 3 4::\n]]\n\n";
  const std::vector<TestStoryShow> shows = ReloadScriptManager::ParseStoryText(text);
  ASSERT_EQ(shows.size(), 2u);
  EXPECT_EQ(shows[0].next_time, "story_1 = \n[[\n0.5") << "the header stays in front of the first time";
  EXPECT_EQ(shows[0].actor, "npc");
  EXPECT_EQ(shows[0].action, "say hello");
  EXPECT_EQ(shows[1].next_time, "1");
  EXPECT_EQ(shows[1].action, "run 3 4");
}

// --- Playing.

class Console : public PlayingTest {
 protected:
  static ClientCmdData& Ctrl() { return ClientCmdData::Instance(); }
  // Dereferences the tool without a check, so it fits only tests launched as a desktop game; on a
  // phone GetTool() gives null.
  static ReloadScriptManager& Tool() { return *ClientCmdData::Instance().GetTool(); }
  // Types a key word as a developer does, without pauses.
  void Type(std::string_view word) {
    // Letter keys have the codes of their capitals, so lower-case letters are raised before the
    // cast. Digits, spaces and signs go through as their own character code.
    for (const char c : word) Key(static_cast<KeyCode>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c));
  }
  // Looks at one channel because the two ways of sending GM lines differ: the /gm command goes out
  // on WORLD, the tool's line and its starting kit on PRIVATE.
  static std::vector<std::string> Sent(TestNet& net, CHANNEL_TYPE channel) {
    std::vector<std::string> lines;
    for (const CSChatReq& req : net.Take<CSChatReq>()) {
      if (req.channel_type == channel) lines.push_back(req.content);
    }
    return lines;
  }
};

TEST_F(Console, CommandsRunByName) {
  ClientCmdData::Cmd("pos on");
  EXPECT_TRUE(GlobalData::is_show_role_pos);
  // Without an argument the command flips the flag, so a bare "pos" after "pos on" switches it
  // off. Other tests use this to put the flag back.
  ClientCmdData::Cmd("pos");
  EXPECT_FALSE(GlobalData::is_show_role_pos);

  ClientCmdData::Cmd("gc on");
  // On and off are each given twice: a second "on" must not start another timer that one "off"
  // would leave running, and a second "off" must do no harm.
  ClientCmdData::Cmd("gc on");
  EXPECT_TRUE(Ctrl().IsGcTimerOn());
  ClientCmdData::Cmd("gc off");
  ClientCmdData::Cmd("gc off");
  EXPECT_FALSE(Ctrl().IsGcTimerOn());

  TestNet net;
  ClientCmdData::Cmd("/gm @level 10");
  EXPECT_THAT(Sent(net, CHANNEL_TYPE::WORLD), ElementsAre("@level 10"));

  ClientCmdData::Cmd("Open");
  Wait(0.5);
  EXPECT_FALSE(ViewDef("ClientCmd").IsOpen()) << "names are matched exactly";
  // Spaces around a name are dropped, but its case counts: "Open" opened nothing just above.
  ClientCmdData::Cmd("  open  ");
  Wait(0.5);
  EXPECT_TRUE(ViewDef("ClientCmd").IsOpen());
}

TEST_F(Console, AnUnknownCommandIsIgnoredWithoutAWord) {
  LogCapture log;
  ClientCmdData::Cmd("opne");
  ClientCmdData::Cmd("");
  ClientCmdData::Cmd("   ");
  EXPECT_FALSE(log.Contains("opne"));
  ASSERT_NE(Ctrl().Help("pos"), nullptr);
  EXPECT_EQ(*Ctrl().Help("pos"), "__show role pos [on/off]");
  EXPECT_EQ(*Ctrl().Help("mem"), "__memory [on/off/cls/clsf]");
  EXPECT_EQ(Ctrl().Help("texture"), nullptr) << "texture and fps are handled by the line, not registered";
}

TEST_F(Console, GmAutoRunsTheTasksAtAnyLevel) {
  Gm("@level 100");
  Wait(0.5);
  EXPECT_FALSE(GuideCtrl::IsAutoTask()) << "above the automatic level the run is off";
  ClientCmdData::Cmd("gmauto");
  EXPECT_TRUE(GuideCtrl::IsAutoTask());
  // The forced stop outranks gmauto, which lifts only the level limit.
  GuideCtrl::Instance().SetForceStopTask(true);
  EXPECT_FALSE(GuideCtrl::IsAutoTask()) << "the player still stops it";
}

TEST_F(Console, AnErrorGoesToTheErrorHookAndTheGameGoesOn) {
  std::ostringstream out;
  {
    // The scope ends before the next command, so the expected error covers this one call and the
    // dump of "error c" is looked for separately in the log.
    const ExpectedError logged("console error test");
    RunCommand(*this, "cmd error", out);
    EXPECT_EQ(logged.count(), 1);
  }
  LogCapture log;
  RunCommand(*this, "cmd error c", out);
  EXPECT_TRUE(log.Contains("test dump"));
  RunCommand(*this, "cmd pos on", out);
  EXPECT_TRUE(GlobalData::is_show_role_pos) << "the console still answers";
  // The flag is static and outlives the test, so it is switched back here.
  ClientCmdData::Cmd("pos");
}

TEST_F(Console, ExecRunsTheLinesOfTheDesktopScript) {
  const std::string script = DesktopPath() + "client_cmd_script.txt";
  // The script holds a remark, a command with spaces around it, a blank line and finally exec
  // itself, which would run the same file without end if nothing stopped it.
  ASSERT_TRUE(UtilEx::writeText(script, "# a remark\n  pos on  \n\nexec\n"));
  LogCapture log;
  ClientCmdData::Cmd("exec");
  EXPECT_TRUE(GlobalData::is_show_role_pos);
  EXPECT_TRUE(log.Contains("runs itself")) << "a script that runs itself stops";
  EXPECT_FALSE(log.Contains("unknown command")) << "remarks and blank lines are no commands";
  ClientCmdData::Cmd("pos");
}

TEST_F(Console, TheDebugPromptRunsConsoleLinesUntilCont) {
  std::vector<std::string> typed = {"pos on", "cont", "pos"};
  // The prompt takes its lines from the front of the list and gets no value once the list is
  // empty, which stands for the end of input.
  ReloadScriptManager::SetPromptSource([&typed]() -> std::optional<std::string> {
    if (typed.empty()) return std::nullopt;
    std::string line = typed.front();
    typed.erase(typed.begin());
    return line;
  });
  Type("debug");
  EXPECT_TRUE(GlobalData::is_show_role_pos);
  EXPECT_THAT(typed, ElementsAre("pos")) << "the game goes on after cont";
  // The source refers to a local list, so it has to be removed before the test returns; a later
  // prompt would otherwise read memory that is gone.
  ReloadScriptManager::SetPromptSource(nullptr);
  ClientCmdData::Cmd("pos");
}

TEST_F(Console, MemoryPanelRefreshesEverySecond) {
  ClientCmdData::Cmd("mem clsf");
  ClientCmdData::Cmd("mem");
  EXPECT_FALSE(Ctrl().IsMemInfoOpen());
  ClientCmdData::Cmd("mem on");
  // The wait is longer than the one-second refresh, so the values shown come from the timer having
  // run at least once.
  Wait(1.2);
  EXPECT_TRUE(Shows("UI: "));
  EXPECT_TRUE(Shows("RSS: "));
  Shot("console_memory");
  ClientCmdData::Cmd("mem off");
  Wait(0.1);
  EXPECT_FALSE(Shows("RSS: "));
  LogCapture log;
  ClientCmdData::Cmd("mem log");
  EXPECT_TRUE(log.Contains("all_node_count:"));
  EXPECT_TRUE(log.Contains("texture mem:"));
}

TEST_F(Console, FlowersFall) {
  // The petals fall in the group above the windows. The rest of the scene is no measure: the HUD's red dots come
  // and go on the reminders' random delay.
  const auto petals = [] { return HandleRenderUnit().GetCoreScene().getRenderGroup(GRQ_UI_UP)->getChildrenCount(); };
  // Counted before the command, because the group may already hold nodes of its own.
  const size_t before = petals();
  ClientCmdData::Cmd("effect Effect_Red_Flower");
  Wait(0.5);
  Shot("console_flowers");
  const size_t nodes = petals();
  EXPECT_GT(nodes, before);
  // An unknown effect adds no nodes, so the equal count below also covers this call.
  ClientCmdData::Cmd("effect nothing");
  ClientCmdData::Cmd("effect Effect_Red_Flower");
  Wait(0.1);
  EXPECT_EQ(petals(), nodes) << "playing it again replaces the petals";
}

TEST_F(Console, FillerChatRunsUntilSwitchedOff) {
  ClientCmdData::Cmd("addchat on");
  // The second "on" must not add a second timer, since the single "off" below has to end the chat
  // altogether.
  ClientCmdData::Cmd("addchat on");
  Wait(0.35);
  ClientCmdData::Cmd("addchat off");
  EXPECT_FALSE(Ctrl().IsChatTimerOn());
  EXPECT_TRUE(Shows("我是一条系统消息"));
}

// --- The desktop tool's keys.

TEST_F(Console, KeyWordsMustBeTypedWithoutPauses) {
  Type("ap");
  Type("ap");
  EXPECT_EQ(Tool().GetPoints().size(), 2u);
  Type("ar");
  // New points are placed at the centre, and two points on the same spot span no rectangle, so
  // none is made.
  ASSERT_EQ(Tool().GetRects().size(), 0u) << "both points are at the centre";

  // Typed in one go these letters would be the word "cap", which clears the points. The pause
  // drops the "c", and what follows is read as "ap" and adds the third point.
  Type("c");
  Wait(0.6);
  Type("ap");
  EXPECT_EQ(Tool().GetPoints().size(), 3u) << "the pause ended the word";
  Type("cap");
  EXPECT_THAT(Tool().GetPoints(), IsEmpty());
}

TEST_F(Console, TheGmLineSendsWhatWasTyped) {
  Type("gm");
  ASSERT_TRUE(Tool().IsGmShown());
  EXPECT_EQ(Tool().GetGmLine().GetText(), "@");
  Key(KeyCode::Backspace);
  EXPECT_EQ(Tool().GetGmLine().GetText(), "@");
  Type("additem 100-103 5");
  Shot("console_gm_line");
  // The capture starts after the typing and before Enter, so it holds just what the line sends.
  TestNet net;
  Key(KeyCode::KeypadEnter);
  EXPECT_THAT(Sent(net, CHANNEL_TYPE::PRIVATE),
              ElementsAre("@additem 100 5", "@additem 101 5", "@additem 102 5", "@additem 103 5"));
  EXPECT_FALSE(Tool().IsGmShown());
  // One typed line became four requests, but the history keeps it once and unexpanded, so it can
  // be called up and edited again.
  EXPECT_THAT(Tool().GetGmLine().GetHistory(), ElementsAre("@additem 100-103 5"));

  Wait(0.6);
  Type("gm");
  // The line break in the clipboard becomes a space, since the GM line is a single line.
  Input::getInstance().setClipboardText("level\n云游");
  // Ctrl goes down before V and comes up after it. The V also arrives as an ordinary key, and its
  // letter must not stay in the text beside the pasted words.
  Input::getInstance().keyPressed(KeyCode::Ctrl);
  Key(KeyCode::V);
  Input::getInstance().keyReleased(KeyCode::Ctrl);
  EXPECT_EQ(Tool().GetGmLine().GetText(), "@level 云游") << "the v of the paste is taken back";
  Key(KeyCode::Left);
  EXPECT_EQ(Tool().GetGmLine().GetText().substr(Tool().GetGmLine().GetPointerPos()), "游") << "a whole character";
  Shot("console_gm_paste");
  Key(KeyCode::Back);
  EXPECT_FALSE(Tool().IsGmShown());
}

TEST_F(Console, TheCmdWordOpensAndClosesThePanel) {
  ClientCmdView& panel = Ctrl().GetView();
  Type("cmd");
  // Lets the window finish opening and also ends the key word, so that the next "cmd" is read as a
  // new one.
  Wait(0.6);
  EXPECT_TRUE(panel.IsOpen());
  Type("cmd");
  Wait(0.6);
  EXPECT_FALSE(panel.IsOpen());
  EXPECT_FALSE(ViewDef("ClientCmd").IsOpen());

  Type("cmd");
  Wait(0.6);
  // After this the panel is closed although the view tree was not told. The key word must go by
  // whether the panel is shown, or it would try to close it once more.
  panel.Close();  // past the view tree
  Wait(0.6);
  Type("cmd");
  Wait(0.6);
  EXPECT_TRUE(panel.IsOpen()) << "a panel that is not shown is opened";
}

TEST_F(Console, TheStartingKitSendsItsLinesInOrder) {
  TestNet net;
  // The number of lines, both ends and two neighbours in the middle are checked, so a line that is
  // added, lost or moved in the kit shows up here.
  Type("zb");
  const std::vector<std::string> lines = Sent(net, CHANNEL_TYPE::PRIVATE);
  ASSERT_EQ(lines.size(), 88u);
  EXPECT_EQ(lines.front(), "@addmoney 1 100000000");
  EXPECT_EQ(lines[5], "@func gm_setPrivilege 1 3");
  EXPECT_EQ(lines[6], "@additem 6534 2000");
  EXPECT_EQ(lines.back(), "@additem 4141 1");
  // Item 2601 is meant to come twice, so removing repeated lines from the kit would be a change of
  // its content.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "@additem 2601 1"), 2);
}

TEST_F(Console, DesignModePicksTheNodeUnderTheTouch) {
  ViewDef("ClientCmd").Open();
  Wait(0.5);
  const NodePtr button = Find("btn_XunboaCount");
  ASSERT_TRUE(button);
  // The centre is taken in world coordinates, because that is where the tap lands; the button's
  // own position is relative to its parent.
  const Vec2 at = button->getWorldBoundingBox().Center();
  Type("dsn");
  ASSERT_TRUE(Tool().IsDesignShown());
  Tap(at);
  ASSERT_TRUE(Tool().GetSelectNode());
  EXPECT_EQ(Tool().GetSelectNode()->getParent(), button.get()) << "without Alt, the text on the button";
  Input::getInstance().keyPressed(KeyCode::Alt);
  Tap(at);
  Input::getInstance().keyReleased(KeyCode::Alt);
  EXPECT_EQ(Tool().GetSelectNode(), button) << "with Alt, the innermost layout";
  EXPECT_TRUE(Shows("btn_XunboaCount")) << "named nodes carry their names";
  Shot("console_design");
  Wait(0.6);
  // Delete hides the selected node and does not remove it, so the button pointer stays usable.
  Key(KeyCode::Delete);
  EXPECT_FALSE(button->isVisible());
  Type("dsn");
  EXPECT_FALSE(Tool().IsDesignShown());
}

TEST_F(Console, TheOpenViewsAreRecordedAndOpenedAgain) {
  ViewDef("Skill").Open();
  Wait(1.5);
  Type("qs");
  const std::string file = UtilEx::getDataPath() + "files/temp/quick_open_view.txt";
  const auto record = UtilEx::readText(file);
  ASSERT_TRUE(record);
  EXPECT_THAT(*record, testing::StartsWith("return {Skill = {\"Skill\",\"SkillShow\"},"));
  // The HUD is always open and is left out of the record, so that opening the record again
  // concerns only windows.
  EXPECT_THAT(*record, testing::Not(testing::HasSubstr("MainUi")));
  ViewDef("Skill").Close();
  Wait(0.6);
  Type("qv");
  Wait(1.5);
  // The page is asked for together with its window: opening the window on another page would not
  // be enough.
  EXPECT_TRUE(ViewDef("Skill#SkillShow").IsOpen());

  ViewDef("Skill").Close();
  Wait(0.6);
  // The record looks like script but is read as data. Text in front of the expected form makes the
  // whole record invalid, and no view is opened from what follows.
  ASSERT_TRUE(UtilEx::writeText(file, "os.exit() return {"));
  LogCapture log;
  Type("qv");
  Wait(0.5);
  EXPECT_FALSE(ViewDef("Skill").IsOpen()) << "a record out of form opens nothing";
  EXPECT_TRUE(log.Contains("is not a record of views"));
}

TEST_F(Console, TheUiWordNamesTheTopPageAndItsLayouts) {
  ViewDef("Skill").Open();
  Wait(1.5);
  LogCapture log;
  Type("ui");
  EXPECT_TRUE(log.Contains("view_ui_cfg:Skill#SkillShow"));
  EXPECT_EQ(Input::getInstance().getClipboardText(), "SkillView skill_ui_cfg 1");
}

TEST_F(Console, MovementKeysCombine) {
  const Tile start = Scene::Instance().GetMainRole().GetLogicPos();
  // W and A are held together. One key alone would move the role along one axis, while the checks
  // ask for a change in both.
  Input::getInstance().keyPressed(KeyCode::W);
  Input::getInstance().keyPressed(KeyCode::A);
  Wait(0.2);
  Input::getInstance().keyReleased(KeyCode::A);
  Input::getInstance().keyReleased(KeyCode::W);
  Wait(1);
  const Tile end = Scene::Instance().GetMainRole().GetLogicPos();
  EXPECT_LT(end.x, start.x);
  EXPECT_NE(end.y, start.y);
}

TEST_F(Console, DebugModePrintsTheTraceOnceOnly) {
  Type("ts");
  EXPECT_TRUE(IsTraceEnabled());
  Wait(0.6);
  Type("ts");
  EXPECT_FALSE(IsTraceEnabled());
  Wait(0.6);
  // The third "ts" does not start the trace again: it is printed for one period only, while the
  // debug mode itself stays on.
  Type("ts");
  EXPECT_FALSE(IsTraceEnabled());
  EXPECT_TRUE(Tool().IsDebugMode());
  // The log level and the click debounce are set back by hand, since they belong to no object that
  // ends with the test.
  SetPrintedLogLevel(LogLevel::Info);
  XUI::SetClickDebounce(true);
}

TEST_F(Console, RectanglesSpanTheFirstTwoPoints) {
  Type("ap");
  Type("ap");
  // The tool gives out its points as const; the cast serves to reach the mark that has to be
  // dragged.
  ReloadScriptManager::PointMark& second = const_cast<ReloadScriptManager::PointMark&>(Tool().GetPoints()[1]);
  const Vec2 centre = second.move_mark->getPosition();
  // Both marks start on the same spot, so the drag alone gives the rectangle its size, about 200
  // by 100. The limits of 150 and 50 leave room for how a drag begins and ends.
  Drag(centre, centre + Vec2(200, -100));
  Type("ar");
  ASSERT_EQ(Tool().GetRects().size(), 1u);
  const Size size = Tool().GetRects()[0].rect->getContentSize();
  EXPECT_GT(size.width, 150);
  EXPECT_GT(size.height, 50);
  EXPECT_TRUE(Shows("(x="));
  Shot("console_measure");
  Type("car");
  EXPECT_THAT(Tool().GetRects(), IsEmpty());
}

// --- The reload and the files.

TEST_F(Console, EscapeReloadsTheDataAndReleasesTheViews) {
  ViewNode& skill = ViewDef("Skill");
  skill.Open();
  Wait(1.5);
  ASSERT_TRUE(skill.view_obj->IsLoaded());
  Key(KeyCode::Back);
  EXPECT_FALSE(skill.IsOpen());
  EXPECT_FALSE(skill.view_obj->IsLoaded());
  EXPECT_FALSE(ViewDef("MainUi").view_obj->GetRootNode() == nullptr) << "the HUD cannot be closed and stays";
  // The views released by the reload are kept in a list, and this one must be among them.
  EXPECT_THAT(Tool().GetViewReloadList(), testing::Contains(&skill));
  skill.Open();
  Wait(1.5);
  EXPECT_TRUE(skill.IsOpen()) << "it builds again from the files";
  ASSERT_TRUE(Shows("自动"));

  // An edited layout shows at the next open after the reload, and not before.
  const std::string layout = "ui/skill_ui_cfg.json";
  // A file under the updated data path takes precedence over the packaged one with the same name,
  // so the packaged layout is never touched.
  const std::string edited = FileUtils::getInstance().getUpdatedDataPath() + layout;
  ASSERT_TRUE(UtilEx::writeText(edited, ReplaceAll(UtilEx::readText(layout).value(), "\"自动\"", "\"自动施放\"")));
  // Closing and opening alone does not read the layout again. It takes the reload in between,
  // which is why the same steps are run before and after it.
  const auto reopen = [&] {
    skill.Close();
    Wait(0.5);
    skill.Open();
    Wait(1.5);
  };
  reopen();
  EXPECT_FALSE(Shows("自动施放")) << "the view and its layout are still cached";
  Key(KeyCode::Back);
  reopen();
  EXPECT_TRUE(Shows("自动施放"));

  // A file that no longer reads is reported when it is next used, and the game goes on.
  ASSERT_TRUE(UtilEx::writeText(edited, "{\"1\": ["));
  Key(KeyCode::Back);
  {
    const LogCapture log;
    // The broken layout builds no nodes, so the page's own requests for them fail as well; these
    // errors are tolerated for this one opening.
    const ToleratedErrors missing_nodes;  // and every node that the page asks of it
    reopen();
    EXPECT_TRUE(log.Contains("ui/skill_ui_cfg.json: [json.exception.parse_error"));
  }
  // With the edited file gone and the caches dropped by another reload, the packaged layout is
  // used again and its old caption comes back.
  ASSERT_TRUE(UtilEx::removeFile(edited));
  Key(KeyCode::Back);
  reopen();
  EXPECT_TRUE(Shows("自动"));
  EXPECT_FALSE(Shows("自动施放"));
}

TEST_F(Console, TheReloadDropsTheItemOffers) {
  GuideCtrl& guide = GuideCtrl::Instance();
  // The offer opens the window and also fills the lists behind it. The reload has to clear both,
  // or an item left in a list could bring the window up again.
  guide.OpenKeyEquipView(std::make_shared<const ItemDataWrapper>(
      ItemDataWrapper{.item_id = 7001, .num = 1, .type = ItemType::itDress, .series = {77}}));
  Wait(0.5);
  ASSERT_TRUE(guide.key_equip_view().IsOpen());
  Key(KeyCode::Back);
  EXPECT_FALSE(guide.key_equip_view().IsOpen());
  EXPECT_FALSE(guide.key_equip_view_open());
  EXPECT_THAT(guide.get_use_item_list(), IsEmpty());
  EXPECT_THAT(guide.new_equip_cfg(), IsEmpty());
}

TEST_F(Console, BossStatisticsCountTheKillLog) {
  // The log has one name a line, and a name stands once for each kill. The total of 3 therefore
  // counts kills, not different bosses: 2 of one and 1 of the other.
  ASSERT_TRUE(UtilEx::writeText(DesktopPath() + "vemb_kill_boss.txt", "牛魔王\n蛇妖\n牛魔王\n"));
  Type("r2");
  const auto out = UtilEx::readText(DesktopPath() + "vemb_boss_statistics.txt");
  ASSERT_TRUE(out);
  EXPECT_THAT(*out, testing::HasSubstr("共解析3个BOSS，有0个错误"));
  EXPECT_THAT(*out, testing::HasSubstr("牛魔王：2"));
  EXPECT_THAT(*out, testing::HasSubstr("蛇妖：1"));
}

TEST_F(Console, ItemStatisticsCountTheListedIdsAfterFiveSeconds) {
  ASSERT_TRUE(UtilEx::writeText(DesktopPath() + "vemb_guaji_items.txt", "99999990\n99999991\n"));
  const std::string out = DesktopPath() + "vemb_items_statistics.txt";
  Type("r1");
  EXPECT_TRUE(Shows("开始解析物品"));
  // The result file must be missing after 4 seconds and present after 5.5, which puts the moment
  // of writing around the five seconds.
  Wait(4);
  EXPECT_FALSE(UtilEx::readText(out));
  Wait(1.5);
  ASSERT_TRUE(UtilEx::readText(out));
  EXPECT_THAT(*UtilEx::readText(out), testing::HasSubstr("共解析2件装备，有0个错误"));
  EXPECT_THAT(*UtilEx::readText(out), testing::HasSubstr("0转0级装备：2件")) << "ids without a record";
  EXPECT_TRUE(Shows("解析物品成功"));
}

TEST_F(Console, TheCutscenesGoOutAndTheEditedExportComesBack) {
  Type("parse");
  // Without an export the word only shows where the file is expected, so the order in this test is
  // parse, export, parse.
  EXPECT_TRUE(Shows("请将要解析的剧情配置存放在")) << "there is no export yet";
  Input::getInstance().keyPressed(KeyCode::Alt);
  Key(KeyCode::G);
  Input::getInstance().keyReleased(KeyCode::Alt);
  const auto exported = UtilEx::readText(DesktopPath() + "story_list.txt");
  ASSERT_TRUE(exported);
  EXPECT_THAT(*exported, testing::StartsWith("story_"));
  EXPECT_THAT(*exported, testing::HasSubstr(" = \n[[\n"));
  EXPECT_TRUE(Shows("生成测试剧情配置:story_"));
  Wait(0.6);
  Type("parse");
  const auto parsed = UtilEx::readText(DesktopPath() + "parse_story_cfg.txt");
  ASSERT_TRUE(parsed);
  // This is the export's text before the first time mark, which the parser keeps, so next_time
  // starts with the story's name and not with a number.
  EXPECT_THAT(*parsed, testing::StartsWith("return {\n\t{next_time = story_"))
      << "the first show carries its story's header before its time";
  EXPECT_THAT(*parsed, testing::HasSubstr(", actor = \""));
  EXPECT_THAT(*parsed, testing::HasSubstr("\", action = \""));
  EXPECT_THAT(*parsed, testing::EndsWith("\"},\n}"));
  EXPECT_TRUE(Shows("解析剧情配置成功"));
}

TEST_F(Console, TestCutscenesLoadOnlyFromTheirFile) {
  // The first call finds no file and says so; the stories are counted after it, as the list the
  // second call replaces.
  Tool().LoadTestStoryCfg();
  EXPECT_TRUE(Shows("无法找到测试剧情配置:story_2"));
  const size_t before = StoryCtrl::Instance().GetStoryList().size();
  // The show carries the id 7 in the file, and the check below expects 1, so ids in a test file do
  // not matter.
  ASSERT_TRUE(UtilEx::writeText(DesktopPath() + "test_story_cfgs/story_2.json",
                                R"([{"show_id": 7, "actor": "role", "action": "", "next_time": "1"}])"));
  Tool().LoadTestStoryCfg();
  EXPECT_TRUE(Shows("已加载测试剧情配置:story_2"));
  ASSERT_EQ(StoryCtrl::Instance().GetStoryList().size(), 1u) << "it replaces the " << before << " stories";
  EXPECT_EQ(StoryCtrl::Instance().GetStoryList()[0].show_list[0].show_id, 1) << "shows are numbered afresh";
}

TEST_F(Console, TheChannelFieldSwitchesTheServerList) {
  Tool().SetClientEnvironment("loc");
  const auto list = UtilEx::readText(UtilEx::getDataPath() + "win_local_server_list.json");
  ASSERT_TRUE(list);
  EXPECT_TRUE(Value::ParseJson(*list)->operator[]("use_local_server_list").AsBool());
  EXPECT_TRUE(Shows("还原内网环境成功"));
  EXPECT_EQ(UserDefault::getInstance().getStringForKey("spid"), "loc");
}

// --- The bots.

TEST_F(Console, TheTaskBotAnswersEveryNpcDialog) {
  ViewDef("ClientCmd").Open();
  Wait(0.5);
  Tap("btn_Task");
  EXPECT_TRUE(Tool().IsAutoDaTask());
  ViewNode& dialog = ViewDef("NpcDialog");
  dialog.Open();
  // The bot closes the dialog after a short delay: it is still open after 0.1 seconds and closed
  // after 0.3.
  Wait(0.1);
  EXPECT_TRUE(dialog.IsOpen());
  Wait(0.2);
  EXPECT_FALSE(dialog.IsOpen());
  // The hook is static, so it is removed here; left in place, it would go on answering the dialogs
  // of later tests.
  NpcDialogView::SetOpenHook({});
}

TEST_F(Console, ThePersonalBossBotGoesHomeWithoutADungeon) {
  TestNet net;
  Tool().AutoPersonalBoss();
  EXPECT_FALSE(Tool().IsAutoKillBoss());
  EXPECT_EQ(net.TakeOne<CSQuicklyTransmitReq>().index, 6);
}

TEST_F(Console, TheDarkHallBotFightsInTheHallAndWalksThereFromElsewhere) {
  // Set to None first, so that the check below shows the call outside the hall started a walk and
  // no fighting.
  GuajiCtrl::SetGuajiType(GuajiType::None);
  Tool().AutoAndianBoss();
  EXPECT_EQ(MoveCache.end_type, MoveEndType::OtherOpt) << "outside the hall the bot walks to its keeper";
  EXPECT_EQ(GuajiCache.guaji_type, GuajiType::None);

  Gm("@teleport 974");
  ASSERT_TRUE(RunUntil([] { return Scene::Instance().GetSceneId() == 974; }, 5));
  // Cleared again after the teleport, so that Auto can come only from the call that follows.
  GuajiCtrl::SetGuajiType(GuajiType::None);
  Tool().AutoAndianBoss();
  EXPECT_EQ(GuajiCache.guaji_type, GuajiType::Auto) << "a floor of the unknown dark hall is fought on";
}

TEST_F(Console, TheMainTaskBotPressesTheForeshowButton) {
  int pressed = 0;
  // The completion condition and the button share the counter by reference, so pressing the button
  // is what completes the foreshow. It also keeps this local alive as a need: the callbacks are
  // valid only during the test.
  GuideData::Instance().CreateForeshowObj(
      {.foreshow_id = 1,
       .base_view = {.level = 1, .eff_res_id = 2164},
       .rec_condition = [] { return true; },
       .complete_condition = [&pressed] { return pressed > 0; },
       .foreshow_view_param = {.desc_img_path = "desc1", .btn_func = [&pressed](ForeshowView& view) {
                                 ++pressed;
                                 view.Close();
                               }}});
  Wait(1.5);
  Tool().AutoDoMainTask();
  EXPECT_EQ(pressed, 0) << "only while the window is open";
  GuideCtrl::Instance().OpenForeshowView();
  Wait(1);
  Tool().AutoDoMainTask();
  EXPECT_EQ(pressed, 1);
}

// --- The boss sweep.

TEST_F(Console, TheSweepStaysOnWhileNothingCanBeHunted) {
  TestNet net;
  Tool().AutoKillBoss();
  EXPECT_TRUE(Tool().IsAutoKillBoss());
  // Long enough for several steps of the sweep, so the flag is shown to survive searches that find
  // nothing.
  Wait(4.5);  // steps that find nothing rest and search in turn
  EXPECT_TRUE(Tool().IsAutoKillBoss()) << "only a switch changes the flag";
  EXPECT_TRUE(Tool().IsSweepRunning());
  Wait(0.6);
  Type("boss");
  EXPECT_FALSE(Tool().IsAutoKillBoss()) << "the key word stops the sweep";
  EXPECT_FALSE(Tool().IsSweepRunning());
  ReloadScriptManager::SentBossIgonreChat("野猪王");
  EXPECT_THAT(Sent(net, CHANNEL_TYPE::NEAR), IsEmpty()) << "the sweep has no lines of its own to say";
}

TEST_F(Console, TheSweepHuntsABossElsewhereAndLogsItsKill) {
  Gm("@level 60");
  // With attack this high a boss falls quickly, which keeps the wait for the kill within its 60
  // seconds.
  for (const OBJ_ATTR key : {OBJ_ATTR::CREATURE_PHYSICAL_ATTACK_MIN, OBJ_ATTR::CREATURE_PHYSICAL_ATTACK_MAX})
    Gm("@attr " + std::to_string(static_cast<int>(key)) + " 100000000");
  const int start_scene = Scene::Instance().GetSceneId();
  const std::string kill_log = DesktopPath() + "vemb_kill_boss.txt";
  TestNet net;
  Tool().AutoKillBoss();
  // The scene must change before the log is awaited, as the boss has to be one from another scene
  // than the starting one.
  ASSERT_TRUE(RunUntil([&] { return Scene::Instance().GetSceneId() != start_scene; }, 10));
  EXPECT_THAT(net.Take<CSBossTeleportReq>(), testing::Not(IsEmpty()));
  EXPECT_TRUE(Tool().IsAutoKillBoss()) << "the teleport leaves the sweep on";
  ASSERT_TRUE(RunUntil([&] { return UtilEx::readText(kill_log).has_value(); }, 60)) << "the kill there is logged";
  // The pattern allows one non-empty line and its line break, so a kill logged twice would fail.
  EXPECT_THAT(*UtilEx::readText(kill_log), testing::MatchesRegex("[^\n]+\n"));
  Wait(0.6);
  Type("boss");
  EXPECT_FALSE(Tool().IsAutoKillBoss()) << "the key word stops it";
  EXPECT_FALSE(Tool().IsSweepRunning());
}

TEST_F(Console, AfterASwitchADeathRevivesAtOnce) {
  // Switching the sweep off still counts as a switch: the death that follows is answered with a
  // revive request, although no sweep runs.
  Tool().AutoKillBoss(false);
  TestNet net;
  Gm("@die");
  Wait(3.5);
  EXPECT_FALSE(FuhuoCtrl::Instance().GetFuhuoView().IsOpen()) << "no revive window";
  const std::vector<CSFuhuoReq> sent = net.Take<CSFuhuoReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].fuhuo_type, static_cast<REALIVE_TYPE>(2));
  // A request alone does not prove the revival, so the role itself is watched until it is no
  // longer dead.
  EXPECT_TRUE(RunUntil([] { return !Scene::Instance().GetMainRole().IsRealDead(); }, 2));
}

TEST_F(Console, ConsoleSweepButtonsSwitchTheType) {
  ViewDef("ClientCmd").Open();
  Wait(0.5);
  Tap("btn_YeWaiBoss");
  EXPECT_TRUE(Tool().IsAutoKillBoss());
  EXPECT_EQ(Tool().GetKillBossType(), 2);
  // Another button changes the type from 2 to 4 and leaves the sweep on. Only a second tap on the
  // button of the current type, as at the end, switches it off.
  Tap("btn_ChuMo");
  EXPECT_TRUE(Tool().IsAutoKillBoss()) << "another button keeps it on under its type";
  EXPECT_EQ(Tool().GetKillBossType(), 4);
  ViewDef("ClientCmd").Flush();
  Wait(0.1);
  Shot("console_sweep");
  Tap("btn_ChuMo");
  EXPECT_FALSE(Tool().IsAutoKillBoss());
}

TEST_F(Console, BlockOverlayToggles) {
  ViewDef("ClientCmd").Open();
  Wait(0.5);
  Tap("btn_Block");
  Wait(1);
  ClientCmdView& view = Ctrl().GetView();
  ASSERT_TRUE(view.GetBlockShowNode());
  EXPECT_GT(view.GetBlockShowNode()->getChildrenCount(), 0u);
  Shot("console_block");
  Tap("btn_Block");
  // The second tap hides the overlay and keeps its node, so it must be checked for visibility and
  // not for being there.
  EXPECT_FALSE(view.GetBlockShowNode()->isVisible());
  Tap("btn_Close");
  EXPECT_FALSE(ViewDef("ClientCmd").IsOpen());
  EXPECT_TRUE(view.GetBlockShowNode()) << "the overlay lives in the scene, not in the panel";
  // This extra pointer keeps the node alive after the view has let go of it, so that its missing
  // parent can still be checked.
  const NodePtr overlay = view.GetBlockShowNode();
  Gm("@teleport 1");
  Wait(3);
  EXPECT_FALSE(view.GetBlockShowNode()) << "a scene change drops it";
  EXPECT_FALSE(overlay->getParent());
}

TEST_F(Console, PanelPostsALinkAndCopiesTheRole) {
  ViewDef("ClientCmd").Open();
  Wait(0.5);
  Tap("btn_AddChat");
  Wait(0.5);
  const ChatMsgPtr line = ChatData::Instance().GetChannel(CHANNEL_TYPE::ALL)->msg_list.back();
  EXPECT_EQ(line->content, "{viewLink;Role#RoleInfoList#GodEquip;神装}");
  EXPECT_EQ(line->channel_type, CHANNEL_TYPE::SYSTEM);
  const size_t roles = Scene::Instance().GetRoleList().size();
  Tap("btn_CopyMainRole");
  Wait(0.5);
  // The copy is added at the end of the role list, which is why the next line may take back() and
  // compare its place with the main role's.
  ASSERT_EQ(Scene::Instance().GetRoleList().size(), roles + 1);
  EXPECT_EQ(Scene::Instance().GetRoleList().back()->GetRealPos(), Scene::Instance().GetMainRole().GetRealPos());
  Shot("console_link_and_copy");
}

TEST_F(Console, EveryCaptionKeepsClearOfItsButtonsEdges) {
  ViewDef("ClientCmd").Open();
  Wait(0.5);
  for (const std::string& name : Ctrl().GetView().GetBtnList()) {
    SCOPED_TRACE(name);
    const NodePtr button = Find("btn_" + name);
    ASSERT_TRUE(button);
    for (const NodePtr& child : button->getChildren()) {
      const auto caption = std::dynamic_pointer_cast<XText>(child);
      if (!caption) continue;
      // The text size is measured before scaling, so a caption shrunk to fit must be multiplied by
      // its scale. The 16 taken off the button's width is the room left at the sides.
      const float drawn = caption->getTextSize().width * caption->getScaleX();
      EXPECT_LE(drawn, button->getContentSize().width - 16);
    }
  }
}

TEST_F(Console, TouchesBetweenTheButtonsReachTheGame) {
  ViewDef("ClientCmd").Open();
  Wait(0.5);
  const Tile start = Scene::Instance().GetMainRole().GetLogicPos();
  // The point has to lie in a gap between the buttons; if the panel's layout changes, it may need
  // to move.
  Tap(Vec2(690, 560));
  Wait(1.5);
  EXPECT_NE(Scene::Instance().GetMainRole().GetLogicPos(), start) << "the role walks where the ground was tapped";
  EXPECT_TRUE(ViewDef("ClientCmd").IsOpen());
}

TEST_F(Console, LocalSpidChangesNoEnvironment) {
  ViewDef("ClientCmd").Open();
  Wait(0.5);
  LogCapture log;
  // The refused value is logged, and the panel goes on showing "dev", the environment it had
  // before.
  Retype("edit_spid", "local");
  EXPECT_TRUE(log.Contains("not available"));
  EXPECT_TRUE(Shows("dev"));
}

// --- On a phone.

class PhoneConsole : public LoginTest {};

TEST_F(PhoneConsole, HasFourButtonsAndItsBackKeyAsksOnceToExit) {
  // The platform has to be given at launch, which is why this fixture starts from LoginTest and
  // calls Play itself.
  ASSERT_TRUE(Play({.launch = {.platform = Platform::Android}}));
  EXPECT_FALSE(ClientCmdData::Instance().GetTool()) << "no desktop tool";
  ViewDef("ClientCmd").Open();
  Wait(0.5);
  EXPECT_THAT(ClientCmdData::Instance().GetView().GetBtnList(),
              ElementsAre("Close", "Block", "AddChat", "CopyMainRole"));
  // The bot buttons work through the desktop tool, so with no tool they must not be built at all.
  EXPECT_FALSE(Find("btn_Task"));
  Shot("console_phone");
  Key(KeyCode::Back);
  EXPECT_THAT(device().calls("call_open_alert_dialog"), testing::SizeIs(1)) << "a press and a release ask once";
}

}  // namespace
}  // namespace tavo
