/*
 * Opens the task guide windows by link, flushes records into them, lets time pass or taps, and
 * then checks which window stands open, which text shows and which request was sent. The
 * TaskGuides cases share OpenWith, so the small wait inside it counts in their timing. The last
 * case takes another path: GM commands play a siege, and the pushed result message must open the
 * window by itself. Its names are then compared with the castle's record, the server's guild
 * members and the client's guild data.
 */
#include "base/lookup.h"
#include "core/render_unit.h"
#include "game/common/base_view.h"
#include "game/common/game_vo_manager.h"
#include "game/common/view_def.h"
#include "game/guild/guild_data.h"
#include "game/task/task_guide_views.h"
#include "game/wangchengzhengba/wang_cheng_zheng_ba_data.h"
#include "protocolcommon/protocol/protocol_213_task.h"
#include "protocolcommon/protocol/protocol_217_guild.h"
#include "sandbox/guilds.h"
#include "tests/gallery/gallery.h"
#include "tests/support/playing_test.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

class TaskGuides : public PlayingTest {
 protected:
  // A window whose view object does not exist yet counts as closed, so this can be asked before
  // the first opening.
  static bool IsOpen(const char* link) { return ViewDef(link).view_obj && ViewDef(link).view_obj->IsOpen(); }
  // The window is opened before the flush, so the record meets an open window. On a window that is
  // already open the call serves as a second flush. The key chooses how the window takes the
  // record, as param1 and param2 do below for the castle's result.
  void OpenWith(const char* link, const std::string& key, const Value& record) {
    ViewDef(link).Open();
    ViewDef(link).Flush(0, key, record);
    Wait(0.1);
  }
};

// Counting the 0.1 s in OpenWith, the first check comes about 4.2 s after the first flush but only
// 2.1 s after the second, so an unrestarted time would have closed the window already. The further
// 1.2 s make about 3.3 s, past the three seconds, and the window named in view_link1 takes its
// place.
TEST_F(TaskGuides, TheActivationRunsItsThreeSecondsFromTheLastFlush) {
  const Value record = Value::Object({{"view_link1", "Skill"}});
  OpenWith("TaskZhanChongEffect", "param1", record);
  Wait(2);
  Shot("task_war_pet");
  OpenWith("TaskZhanChongEffect", "param1", record);
  Wait(2);
  EXPECT_TRUE(IsOpen("TaskZhanChongEffect")) << "the second flush started the time again";
  EXPECT_FALSE(IsOpen("Skill"));
  Wait(1.2);
  EXPECT_FALSE(IsOpen("TaskZhanChongEffect"));
  EXPECT_TRUE(IsOpen("Skill"));
}

TEST_F(TaskGuides, ANewFunctionOpensOnATapOnlyOnceItHasARecord) {
  // Opened without a flush, so the window has no record and the tap on its own layout must leave
  // it open.
  ViewDef("TaskNewXiTongGuide").Open();
  Wait(0.5);
  Tap("layout_close");
  EXPECT_TRUE(IsOpen("TaskNewXiTongGuide")) << "nothing to go to yet";
  OpenWith("TaskNewXiTongGuide", "param1",
           Value::Object({{"view_def", "Skill"}, {"view_node", "MainuiRoleBar"}, {"view_index", 2}}));
  Shot("task_new_function");
  Tap("layout_close");
  EXPECT_FALSE(IsOpen("TaskNewXiTongGuide"));
  EXPECT_TRUE(IsOpen("Skill"));
}

TEST_F(TaskGuides, ANewFunctionGoesOnATapAnywhere) {
  const Size screen = HandleRenderUnit().GetSize();
  ViewDef("TaskNewXiTongGuide").Open();
  Wait(0.5);
  // The point is at the middle of the width and close to the screen's edge, outside the panel,
  // where the case above taps layout_close.
  Tap(Vec2{screen.width / 2, 10});
  EXPECT_TRUE(IsOpen("TaskNewXiTongGuide")) << "nothing to go to yet";
  OpenWith("TaskNewXiTongGuide", "param1",
           Value::Object({{"view_def", "Skill"}, {"view_node", "MainuiRoleBar"}, {"view_index", 2}}));
  Tap(Vec2{screen.width / 2, 10});
  EXPECT_FALSE(IsOpen("TaskNewXiTongGuide")) << "a tap below the panel goes, as its text says";
  EXPECT_TRUE(IsOpen("Skill"));
}

TEST_F(TaskGuides, TheCastleDungeonCountsDownAndEntersByItself) {
  TestNet net;
  OpenWith("TaskKelvorGuide", "param1", Value::Object({{"fuben_id", 71}}));
  EXPECT_TRUE(Shows("2秒后自动进入"));
  Shot("task_kelvor_guide");
  // About 0.9 s have passed since the first flush, just short of the step to 1. The second flush
  // must set the count back to 2, so the later waits are measured from it.
  Wait(0.8);
  OpenWith("TaskKelvorGuide", "param1", Value::Object({{"fuben_id", 71}}));
  EXPECT_TRUE(Shows("2秒后自动进入")) << "a new flush starts over";
  Tap("btn_enter");
  // Take removes what it returns, so this request does not count again below. The tap neither
  // closes the window nor stops the countdown: 1 shows after 1.2 s, and after 2.4 s the countdown
  // sends its own request, once.
  EXPECT_EQ(net.Take<CSEnterFubenReq>().size(), 1u);
  Wait(1.2);
  EXPECT_TRUE(Shows("1秒后自动进入"));
  Wait(1.2);
  const auto entered = net.Take<CSEnterFubenReq>();
  ASSERT_EQ(entered.size(), 1u);
  EXPECT_EQ(entered.front().fuben_id, 71);
  Wait(2);
  EXPECT_TRUE(net.Take<CSEnterFubenReq>().empty());
}

TEST_F(TaskGuides, TheStoryMakesTheRoleLordOfTheCastle) {
  // An empty record under param1 brings the story's own names, with the main role's name as the
  // leader. Under param2 the names come from the record.
  OpenWith("TaskKelvorResultGuide", "param1", Value::Object({}));
  EXPECT_TRUE(Shows("行会: 瓦德尔"));
  EXPECT_TRUE(Shows("行会会长: " + GameVoManager::Instance().GetMainRoleVo().name));
  EXPECT_TRUE(Shows("行会副会长: 瓦德堡副将"));
  Shot("task_kelvor_result");
  OpenWith("TaskKelvorResultGuide", "param2",
           Value::Object({{"guild_name", "龙腾"}, {"huizhang_name", "甲"}, {"guild_fuhuizhuang_name", "乙"}}));
  EXPECT_TRUE(Shows("行会: 龙腾"));
  // These names carry the marks of rich text, a colour, a stray bracket and a face. They must come
  // out letter by letter, while the text around them is still read as rich text.
  OpenWith(
      "TaskKelvorResultGuide", "param2",
      Value::Object(
          {{"guild_name", "{color;ff0000;红}"}, {"huizhang_name", "甲;乙}"}, {"guild_fuhuizhuang_name", "{face;1}"}}));
  EXPECT_TRUE(Shows("{color;ff0000;红}")) << "a name shows as it stands";
  EXPECT_TRUE(Shows("甲;乙}"));
  EXPECT_TRUE(Shows("{face;1}"));
  EXPECT_TRUE(Shows("恭喜")) << "the template keeps its own marks";
  Tap("btn_sure");
  EXPECT_FALSE(IsOpen("TaskKelvorResultGuide"));
}

TEST_F(TaskGuides, TrialEquipmentKeepsTheIndexOfItsNotice) {
  OpenWith("TaskEquipTiYanGuide", "change_btn", Value::Object({{"index", 1}}));
  // The view object exists only after the opening, and the cast to a reference throws if it is of
  // another type. The reference is kept over the second OpenWith, which flushes the same window.
  auto& guide = dynamic_cast<TaskTiYanEquipGuide&>(*ViewDef("TaskEquipTiYanGuide").view_obj);
  EXPECT_EQ(guide.GetIndex(), 1);
  Shot("task_trial_equipment");
  // The record holds index 1 again, yet this key must clear the stored index: the key decides, not
  // the record.
  OpenWith("TaskEquipTiYanGuide", "change_btn1", Value::Object({{"index", 1}}));
  EXPECT_EQ(guide.GetIndex(), std::nullopt);
  Tap("btn_sure");
  EXPECT_FALSE(IsOpen("TaskEquipTiYanGuide"));
}

// The end of the first siege, on the third day of the server: the role's guild 青龙会 took the castle. The window names
// the castle's new holders as the server's record of them tells, and they are the guild's own leader and its deputy,
// the first of its assistant leaders.
GALLERY(TaskKelvorResultGuide) {
  Gm("@openday 3");
  Gm("@time 21:00");
  Gm("@siege 青龙会");
  // The castle's record comes from the server some time after the siege. If it does not come
  // within two seconds, the check of guild_name below fails.
  RunUntil([] { return !WangChengZhengBaData::Instance().GetVdlBaseMsg().guild_name.empty(); }, 2);
  const VdlBaseMsg& castle = WangChengZhengBaData::Instance().GetVdlBaseMsg();
  const auto holder = [&castle](SOCIAL_MASK_DEF post) {
    const VdlPostHolder* found = FindIn(castle.guild_main_mb_list, post);
    return found ? found->role_name : "";
  };
  // Posts are bits of one mask, and the shift binds before the &: a post of value 3 is held when
  // mask >> 3 is odd, as with a mask of 8. The first member with the bit is taken, so the order of
  // the guild's members decides which assistant leader counts.
  const auto member = [this](SOCIAL_MASK_DEF post) -> std::string {
    for (sandbox::Role* role : sandbox::GuildMembers(server(), "青龙会")) {
      if (role->Get(OBJ_ATTR::ACTOR_SOCIAL_MASK) >> static_cast<int>(post) & 1) return role->name;
    }
    return "";
  };
  ASSERT_EQ(castle.guild_name, "青龙会");
  ASSERT_EQ(std::pair(holder(SOCIAL_MASK_DEF::GUILD_LEADER), holder(SOCIAL_MASK_DEF::GUILD_ASSIST_LEADER)),
            std::pair(member(SOCIAL_MASK_DEF::GUILD_LEADER), member(SOCIAL_MASK_DEF::GUILD_ASSIST_LEADER)));
  ASSERT_EQ(holder(SOCIAL_MASK_DEF::GUILD_LEADER), GuildData::Instance().GetGuildInfo().leader_name);
  // The message alone has to open the window, for nothing here calls Open.
  Push(SCGuildSuccessResult{.guild_name = castle.guild_name,
                            .guild_huizhang_name = holder(SOCIAL_MASK_DEF::GUILD_LEADER),
                            .guild_fuhuizhuang_name = holder(SOCIAL_MASK_DEF::GUILD_ASSIST_LEADER)});
  ASSERT_TRUE(ViewDef("TaskKelvorResultGuide").IsOpen());
  for (const std::string& name : {castle.guild_name, holder(SOCIAL_MASK_DEF::GUILD_LEADER),
                                  holder(SOCIAL_MASK_DEF::GUILD_ASSIST_LEADER)}) {
    EXPECT_TRUE(Shows(name)) << name;
  }
}

}  // namespace
}  // namespace tavo
