/*
 * Plays scripted cutscenes inside a running game and checks what actions, show times and the ways
 * to end a story do to actors, HUD, map and controls. Most tests load stories from inline JSON,
 * start one through the trigger that its record names, let time pass with Wait or RunUntil, and
 * then read StoryCtrl and the scene. A story_type of 1 is a large story, which hides the HUD and
 * puts up the skip layer; 2 is a small one that runs over the game. A next_time of -1 holds a show
 * until something ends the story, which is why many tests call EndStory themselves.
 */
#include "game/common/setting_type.h"
#include "game/setting/setting_data.h"
#include "game/story/story_ctrl.h"

#include "base/format.h"
#include "base/table_reader.h"
#include "base/value.h"
#include "core/game_map_helper.h"
#include "core/render_unit.h"
#include "engine/texture_cache.h"
#include "game/common/events/object_event_type.h"
#include "game/common/events/other_event_type.h"
#include "game/common/view_def.h"
#include "game/guaji/guaji_ctrl.h"
#include "game/guaji/guaji_data.h"
#include "game/role/role_data.h"
#include "game/scene/character.h"
#include "game/scene/draw_obj.h"
#include "game/scene/main_role.h"
#include "game/scene/monster.h"
#include "game/scene/scene.h"
#include "game/story/story_dialog.h"
#include "game/task/task_data.h"
#include "protocolcommon/protocol/protocol_214_guide.h"
#include "sandbox/game_server.h"
#include "tests/support/playing_test.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

// Used both as the task number that triggers the script and as the story id that STORY_END reports
// at its end.
constexpr int kTestStory = 9999;

StoryCfg ReadStory(const std::string& json) {
  const auto value = Value::ParseJson(json);
  return ReadTable<StoryCfg>(value.value_or(Value()), "test story").value();
}

// Gives the tests short ways to start the script and find its actors, and keeps the ids of ended
// stories in ended_ in the order they ended.
class Cutscene : public PlayingTest {
 protected:
  StoryCtrl& story() { return StoryCtrl::Instance(); }
  // Starts the script as a newly added task would. The short wait lets the first show put up its
  // actors; a second call in one test starts nothing, as a story plays once.
  void PlayTestScript() {
    story().OnOneTaskDataChange("add", kTestStory);
    Wait(0.1);
  }
  bool HudOpen() { return ViewDef("MainUi").IsOpen(); }
  // Whether a tap on the world beside the role steps it there.
  bool StepsOnTap() {
    // The tap goes 200 world units to the left of the role and the tiles before and after are
    // compared. When it works the role really moves, so a later call starts from the new tile.
    MainRole& role = Scene::Instance().GetMainRole();
    const Tile before = role.GetLogicPos();
    Tap(HandleRenderUnit().WorldToScreen(role.GetRealPos() + Vec2(-200, 0)));
    Wait(0.5);
    return role.GetLogicPos() != before;
  }
  // The first actor of that kind that the story made.
  SceneObj* ObjOf(ActorType type) {
    // The list is ordered by object id and not by birth, so "first" means the lowest id of that
    // type. The result is null when there is no such actor or its object has left the scene.
    for (const auto& [id, actor] : story().new_born_list()) {
      if (actor.type == type) return Scene::Instance().GetObjectByObjId(actor.obj_id);
    }
    return nullptr;
  }
  // Needs an actor of that type to exist, since the object's id is read without a check; tests
  // assert ObjOf before they call it.
  Character* ActorOf(ActorType type) { return Scene::Instance().GetCharacterByObjId(ObjOf(type)->GetObjId()); }
  // For actors that are drawn as nodes, such as the curtain or a subtitle. The list holds them
  // weakly, so a node that the story has removed comes back as null.
  NodePtr NodeOf(ActorType type) {
    for (const auto& [id, actor] : story().new_born_list()) {
      if (actor.type == type) return actor.node.lock();
    }
    return nullptr;
  }
  // Ends the dialog's show as a player does.
  void TapDialog() {
    // A fatal failure here leaves this helper alone; the test that called it goes on.
    ASSERT_TRUE(StoryDialog::Instance().IsOpen());
    Tap("layout_goon");
    Wait(0.1);
  }

  void SetUp() override {
    PlayingTest::SetUp();
    end_bound_ = GlobalEventSystem().Bind(OtherEventType::STORY_END, [this](int id) { ended_.push_back(id); });
  }
  // Dropping the handle ends the binding, whose callback writes into this fixture and must not
  // outlive it.
  void TearDown() override { end_bound_ = {}; }

  std::vector<int> ended_;
  Handle end_bound_;
};

TEST_F(Cutscene, TheTestScriptPlaysEveryActionToItsEndAndGivesTheWorldBack) {
  // Gathers what the client sends during the story, for the check near the end that the server was
  // told once.
  TestNet net;
  // The map's width serves as its fingerprint: it differs while the story shows another scene and
  // must be the same again afterwards.
  const int map_width = HandleRenderUnit().GetLogicWidth();
  const Size screen = HandleRenderUnit().GetSize();
  ASSERT_TRUE(HudOpen());
  PlayTestScript();
  EXPECT_TRUE(StoryCtrl::GetIsStoring());
  EXPECT_FALSE(HudOpen());
  EXPECT_TRUE(StoryModal::Instance().HasSkipButton());
  const NodePtr subtitle = NodeOf(ActorType::Subtitle);
  ASSERT_TRUE(subtitle);
  EXPECT_EQ(subtitle->getNumberOfRunningActions(), 1u) << "run_action";
  EXPECT_GT(subtitle->getScale(), 1.5) << "the scale-fade-in comes first, wherever the script puts it";
  Wait(0.4);
  EXPECT_EQ(subtitle->getScale(), 1);
  Shot("story_subtitle");

  Wait(1.1);
  // Actors that have disappeared still count. The curtain and the subtitle are hidden by now but
  // stay in the list, since disappearing hides a node and does not remove the actor.
  EXPECT_EQ(story().new_born_list().size(), 9u) << "a curtain, a subtitle, a picture, an effect and five objects";
  const NodePtr curtain = NodeOf(ActorType::Curtain);
  ASSERT_TRUE(curtain);
  EXPECT_FALSE(curtain->isVisible()) << "disappear, fading";
  EXPECT_FALSE(subtitle->isVisible()) << "disappear, at once";
  Shot("story_actors");

  // Show 4 moves them all.
  ASSERT_TRUE(RunUntil([&] { return story().GetCurShow() && story().GetCurShow()->show_id == 5; }, 3));
  ASSERT_TRUE(ObjOf(ActorType::Role) && ObjOf(ActorType::Monster) && ObjOf(ActorType::CloneMainRole));
  Character* role = ActorOf(ActorType::Role);
  Character* monster = ActorOf(ActorType::Monster);
  Character* clone = ActorOf(ActorType::CloneMainRole);
  ASSERT_TRUE(role && monster && clone && ObjOf(ActorType::Npc) && ObjOf(ActorType::FallItem));
  // By show 5 the moves of show 4 have been made, so role and monster are read where they stand.
  // For the player's own role the end of its path is read, which holds even while it is still
  // walking.
  EXPECT_EQ(role->GetLogicPos(), Tile(106, 85));
  EXPECT_EQ(monster->GetLogicPos(), Tile(108, 84));
  EXPECT_EQ(Scene::Instance().GetMainRole().GetMoveEndPos(), Tile(108, 88));
  // A picture is placed by fractions of the screen, 0.6 of each side rounded down to a whole
  // pixel, while the effect in the next check is placed by tile.
  EXPECT_EQ(NodeOf(ActorType::Patting)->getPosition(),
            Vec2(std::floor(screen.width * 0.6f), std::floor(screen.height * 0.6f)));
  EXPECT_EQ(NodeOf(ActorType::Effect)->getPosition(), RenderUnit::LogicToWorld(Tile(110, 84)));

  ASSERT_TRUE(RunUntil([&] { return StoryDialog::Instance().IsOpen(); }, 10)) << "after the camera's glide";
  EXPECT_EQ(RenderUnit::WorldToLogic(HandleGameMapHandler().GetViewCenterPoint()), Tile(110, 84));
  Wait(0.1);
  // The script's placeholder has been replaced with the player's name, which is read from the role
  // data because it differs between runs.
  EXPECT_THAT(Texts(), Has(RoleData::Instance().GetRoleName() + "，此路是我开"));
  EXPECT_THAT(Texts(), Has("山贼")) << "a monster born shows its name";
  EXPECT_TRUE(StoryDialog::Instance().IsHeadPicRight());
  Shot("story_dialog");
  TapDialog();
  EXPECT_FALSE(StoryDialog::Instance().IsHeadPicRight()) << "a new speaker moves to the other side";
  Wait(0.1);
  EXPECT_THAT(Texts(), Has("我的刀，正缺一块磨刀石。")) << "the warrior's line";
  TapDialog();

  // Show 8: attacks, and a monster whose values change.
  ASSERT_EQ(story().GetCurShow()->show_id, 8);
  Wait(0.1);
  EXPECT_TRUE(role->IsAtk());
  EXPECT_EQ(clone->IsAtk(), RoleData::Instance().GetRoleBaseProf() == 2) << "a clone attacks for its profession only";
  // These values come from the script's action and not from the fight: the monster keeps them
  // although others are attacking.
  EXPECT_EQ(monster->GetHp(), 250);
  EXPECT_EQ(monster->GetAttr(OBJ_ATTR::ACTOR_MAX_INNER), 10);
  EXPECT_EQ(monster->GetAttr(OBJ_ATTR::ACTOR_INNER), 5);
  EXPECT_EQ(monster->GetDirNumber(), 2);
  EXPECT_THAT(Texts(), Has("受伤的山贼"));

  // Show 9 flies the monster and moves on at once; show 10 takes the camera and the role back.
  ASSERT_TRUE(RunUntil([&] { return story().GetCurShow()->show_id == 10; }, 2));
  // The flight puts the monster on another tile at once. The flyback further down returns it to
  // 108, 84, where show 4 had left it, and not to the tile it was born on.
  EXPECT_EQ(monster->GetLogicPos(), Tile(100, 80));
  ASSERT_TRUE(RunUntil([&] { return story().GetCurShow()->show_id == 12; }, 5)) << "the camera is back";
  EXPECT_EQ(monster->GetLogicPos(), Tile(108, 84)) << "flyback";
  EXPECT_TRUE(RunUntil(
      [&, id = role->GetObjId()] {
        // The object is looked up by id on each poll, because it may leave the scene while the
        // test waits and the pointer taken earlier would then be stale.
        const SceneObj* obj = Scene::Instance().GetObjectByObjId(id);
        return obj && obj->GetLogicPos() == Tile(104, 85);
      },
      3))
      << "moveback, to where its move began";

  ASSERT_TRUE(RunUntil([&] { return story().ShowsOtherMap(); }, 10)) << "shake and create_scene";
  // The story has replaced the map while the role is still in its own scene, so the width no
  // longer matches the one noted at the start.
  EXPECT_NE(HandleRenderUnit().GetLogicWidth(), map_width);
  ASSERT_TRUE(RunUntil([&] { return !story().IsPlaying(); }, 10));
  EXPECT_THAT(ended_, testing::ElementsAre(kTestStory));
  // Exactly one message, although the story had many shows: the server hears of the story and not
  // of its steps.
  EXPECT_EQ(net.Take<CSServerStartPlay>().size(), 1u);
  EXPECT_EQ(GuajiCache.guaji_type, GuajiType::Auto);

  EXPECT_TRUE(HudOpen());
  EXPECT_FALSE(StoryModal::Instance().IsOpen());
  EXPECT_TRUE(story().new_born_list().empty());
  EXPECT_FALSE(story().ShowsOtherMap());
  EXPECT_EQ(HandleRenderUnit().GetLogicWidth(), map_width) << "the real map is back";
  // The shake moves the whole scene, so it has to end at the origin or the world would stay
  // shifted after the story.
  EXPECT_EQ(HandleRenderUnit().GetCoreScene().getPosition(), Vec2());
  // The end curtain outlives the story by 2 s: it is there right after the last show, when the HUD
  // is already open, and gone 2.1 s later.
  EXPECT_TRUE(story().HasEndCurtain());
  Shot("story_end_curtain");
  Wait(2.1);
  EXPECT_FALSE(story().HasEndCurtain());

  PlayTestScript();
  EXPECT_FALSE(story().IsPlaying()) << "a story plays once";
}

TEST_F(Cutscene, APictureShowsTheWholeOrOnlyThePartThatItsLastValuesGive) {
  const Size whole = TextureCache::getInstance().getFrame("res/xui/story/seal.png").size();
  // The picture must be larger than the 30 by 20 part of the second case, or whole and part could
  // not be told apart.
  ASSERT_GT(whole.width, 30);
  ASSERT_GT(whole.height, 20);
  // The last four values are the left and top edge, width and height of the part. A width of 0
  // asks for the whole picture even though a height is given. In the last case the part starts at
  // 10 and is far too wide, so whole.width - 10 remains.
  const std::vector<std::pair<const char*, Size>> kCases = {
      {"born##0.5##0.5##xui/story/seal.png##1", whole},
      {"born##0.5##0.5##xui/story/seal.png##1##10##5##30##20", {30, 20}},
      {"born##0.5##0.5##xui/story/seal.png##1##0##0##0##20", whole},
      // A part that reaches past the edge is cut at it.
      {"born##0.5##0.5##xui/story/seal.png##1##10##0##100000##20", {whole.width - 10, 20}},
  };
  for (const auto& [action, size] : kCases) {
    story().LoadTestStories({ReadStory(std::string(R"({"id": 1, "story_type": 2, "trigger_type": 1, "trigger_param": 5,
        "show_list": [{"show_id": 1, "actor": "1##patting", "action": ")") +
                                       action + R"(", "next_time": -1}]})")});
    story().OnOneTaskDataChange("add", 5);
    Wait(0.2);
    ASSERT_EQ(story().new_born_list().size(), 1u) << action;
    const NodePtr picture = story().new_born_list().begin()->second.node.lock();
    ASSERT_TRUE(picture) << action;
    EXPECT_EQ(picture->getContentSize(), size) << action;
    // Ending the story removes its picture, so the next round again finds exactly one actor in the
    // list.
    story().EndStory();
    Wait(0.2);
  }
}

TEST_F(Cutscene, ActorsAreBornWithTheHitPointsTheScriptGivesOrAtFullHealth) {
  // Actors and actions are both split at "||" and matched by position, and "##" splits the values
  // of one entry. The fourth actor alone gives hit points: its last two values are the maximum,
  // 900, and the current value, 300.
  story().LoadTestStories({ReadStory(R"({"id": 1, "story_type": 2, "trigger_type": 1, "trigger_param": 5,
      "show_list": [{"show_id": 1, "actor": "1##role||2##monster||3##clone_main_role||4##monster",
                     "action": "born##甲##11##104##85||born##乙##3##106##85||born##108##85||born##丙##3##106##87##0##900##300",
                     "next_time": -1}]})")});
  story().OnOneTaskDataChange("add", 5);
  Wait(0.2);
  // Keyed by the actor number of the script, with current hit points first and the maximum second,
  // the reverse of the script's order. Actors without such values start at 100 of 100.
  const std::map<int, std::pair<int64_t, int64_t>> kExpected = {
      {1, {100, 100}}, {2, {100, 100}}, {3, {100, 100}}, {4, {300, 900}}};
  ASSERT_EQ(story().new_born_list().size(), 4u);
  // Counts passes through the list: the first looks up 4 - 0 = 4, the monster with its own hit
  // points, and the last looks up 1.
  int actor = 0;
  for (const auto& [id, born] : story().new_born_list()) {
    const Character* character = Scene::Instance().GetCharacterByObjId(id);
    ASSERT_TRUE(character);
    // Client ids count down, so the list runs from the last born.
    const auto [hp, max_hp] = kExpected.at(4 - actor++);
    EXPECT_EQ(character->GetHp(), hp) << actor;
    EXPECT_EQ(character->GetMaxHp(), max_hp) << actor;
    EXPECT_FALSE(character->IsDead()) << actor;
  }
  story().EndStory();
}

TEST_F(Cutscene, TheSkipLayerKeepsTapsFromTheWorld) {
  // Shows first that such a tap does move the role here, so that the missing step during the story
  // can be put down to the skip layer and not to a blocked tile.
  ASSERT_TRUE(StepsOnTap()) << "a tap on the world steps there";
  PlayTestScript();
  EXPECT_FALSE(StepsOnTap()) << "not while a large story plays";
  EXPECT_TRUE(StoryCtrl::GetIsStoring());
}

// A large story ends only at its last show, by its skip button, by another story or by the console's reset: the role's
// death and a scene change leave it playing, and the skip that follows gives the world back, on the map of the scene
// the role is now in.
TEST_F(Cutscene, ALargeStoryPlaysOnThroughADeathOrASceneChangeUntilItIsSkipped) {
  // What happens to the story before it is skipped. The first entry does nothing and gives the
  // plain case. The scene change has to stay last, because it leaves the role in scene 3 and the
  // entries before it expect the width of the first map.
  const std::vector<std::pair<const char*, std::function<void(Cutscene&)>>> kWays = {
      {"skip", [](Cutscene&) {}},
      {"death",
       [](Cutscene&) { GlobalEventSystem().Fire(ObjectEventType::MAIN_ROLE_DEAD, Scene::Instance().GetMainRole()); }},
      {"scene change", [](Cutscene& t) { t.Gm("@teleport 3"); }},
  };
  // The width of the map of scene 3, where the scene change leads, and of the one the role is in.
  const int map_width = HandleRenderUnit().GetLogicWidth();
  const int scene_id = Scene::Instance().GetSceneId();
  // Starting in scene 3 would make the teleport no change at all, and the two widths could not
  // differ.
  ASSERT_NE(scene_id, 3);
  Gm("@teleport 3");
  Wait(1);
  const int other_width = HandleRenderUnit().GetLogicWidth();
  ASSERT_NE(other_width, map_width);
  // Goes back and checks the width again, so the loop starts on the map that map_width describes.
  Gm("@teleport " + std::to_string(scene_id));
  Wait(1);
  ASSERT_EQ(HandleRenderUnit().GetLogicWidth(), map_width);
  for (const auto& [way, interrupt] : kWays) {
    // The story shows scene 1 while it is interrupted, so the skip has to put back the map of the
    // scene the role is in at that time, not simply the one from before the story.
    story().LoadTestStories({ReadStory(R"({"id": 1, "story_type": 1, "trigger_type": 1, "trigger_param": 5,
        "show_list": [{"show_id": 1, "actor": "1##curtain||2##camera", "action": "born||create_scene##1", "next_time": -1}]})")});
    story().OnOneTaskDataChange("add", 5);
    Wait(0.2);
    ASSERT_TRUE(StoryCtrl::GetIsStoring()) << way;
    interrupt(*this);
    Wait(0.5);
    EXPECT_TRUE(story().IsPlaying()) << way;
    EXPECT_TRUE(StoryModal::Instance().HasSkipButton()) << way;
    Tap("skip_btn");
    Wait(0.5);
    EXPECT_FALSE(story().IsPlaying()) << way;
    EXPECT_TRUE(HudOpen()) << way;
    EXPECT_TRUE(story().new_born_list().empty()) << way;
    EXPECT_FALSE(story().ShowsOtherMap()) << way;
    EXPECT_FALSE(StoryModal::Instance().HasSkipButton()) << way;
    EXPECT_FALSE(StoryDialog::Instance().IsOpen()) << way;
    // Compares the text; comparing the two char pointers would compare addresses.
    const bool moved = std::string_view(way) == "scene change";
    EXPECT_EQ(HandleRenderUnit().GetLogicWidth(), moved ? other_width : map_width) << way << ": the scene's own map";
    EXPECT_TRUE(Scene::Instance().GetMainRole().GetModel().IsVisible()) << way;
    EXPECT_TRUE(StepsOnTap()) << way << ": the controls are back";
  }
}

TEST_F(Cutscene, ADisconnectEndsTheStory) {
  PlayTestScript();
  ASSERT_TRUE(StoryCtrl::GetIsStoring());
  // Taken while the story plays but before it shows another map, so this is still the width of the
  // real one.
  const int map_width = HandleRenderUnit().GetLogicWidth();
  // The script's two dialog lines wait for a tap. Without these taps it would not reach the show
  // that changes the map.
  for (int line = 0; line < 2; ++line) {
    ASSERT_TRUE(RunUntil([&] { return StoryDialog::Instance().IsOpen(); }, 10));
    TapDialog();
  }
  ASSERT_TRUE(RunUntil([&] { return story().ShowsOtherMap(); }, 10)) << "a disconnect while it shows another map";
  // The connection drops at the worst moment, with the HUD hidden, actors in the scene and a
  // foreign map on show, so the checks below cover each thing that must be given back.
  server().DropConnections();
  Wait(1);
  EXPECT_FALSE(story().IsPlaying());
  EXPECT_THAT(ended_, testing::ElementsAre(kTestStory));
  EXPECT_TRUE(HudOpen());
  EXPECT_FALSE(StoryModal::Instance().HasSkipButton());
  EXPECT_FALSE(StoryDialog::Instance().IsOpen());
  EXPECT_TRUE(story().new_born_list().empty());
  EXPECT_EQ(HandleRenderUnit().GetLogicWidth(), map_width) << "the real map is back";
  EXPECT_TRUE(Scene::Instance().GetMainRole().GetModel().IsVisible());
}

TEST_F(Cutscene, TheStoryOfTheDemonLordPlaysOnEnteringItsSceneToItsEndOrIsSkipped) {
  // A copy of the list from the game's own table. Loading it again in each round lets the same
  // stories play a second time, as otherwise a story plays once.
  const std::vector<StoryCfg> stories = story().GetStoryList();
  const int scene_id = Scene::Instance().GetSceneId();
  for (const bool skip : {false, true}) {
    story().LoadTestStories(stories);
    ended_.clear();
    // Switched off first, so the Auto found at the end of the round must have been set by the
    // stories.
    GuajiCtrl::SetGuajiType(GuajiType::None);
    // Entering the scene is the trigger here; no story function is called by hand.
    Gm("@teleport 468");
    ASSERT_TRUE(RunUntil([&] { return StoryCtrl::GetIsStoring(); }, 5)) << skip;
    EXPECT_EQ(story().GetCurStory()->id, 1);
    if (skip) {
      Wait(1);
      Tap("skip_btn");
    } else {
      for (int line = 0; line < 2; ++line) {
        ASSERT_TRUE(RunUntil([&] { return StoryDialog::Instance().IsOpen(); }, 20)) << line;
        Wait(0.1);
        if (line == 0) Shot("story_demon_lord");
        TapDialog();
      }
    }
    ASSERT_TRUE(RunUntil([&] { return !StoryCtrl::GetIsStoring(); }, 20)) << skip;
    EXPECT_TRUE(HudOpen()) << skip;
    EXPECT_FALSE(StoryModal::Instance().IsOpen()) << skip;
    // A small story follows, over the running game, and sets the role fighting.
    ASSERT_TRUE(RunUntil([&] { return ended_.size() == 2; }, 5)) << skip;
    // The second story follows whether the first was played to its end or skipped, so a skip must
    // report its end just as the last show does.
    EXPECT_THAT(ended_, testing::ElementsAre(1, 2)) << skip;
    EXPECT_FALSE(story().IsPlaying());
    EXPECT_TRUE(story().new_born_list().empty());
    EXPECT_EQ(GuajiCache.guaji_type, GuajiType::Auto) << skip;
    // Leaves the scene again, since the next round needs to enter it anew to trigger the story.
    Gm("@teleport " + std::to_string(scene_id));
    Wait(1);
  }
}

TEST_F(Cutscene, TaskChangesAndLevelsStartTheirStoriesOnce) {
  constexpr int kTask = 8888;
  std::vector<StoryCfg> stories;
  // A story for each trigger, its id the trigger's code.
  for (const auto& [code, param] : std::vector<std::pair<int, int>>{{1, kTask}, {2, kTask}, {3, kTask}, {4, 12}}) {
    stories.push_back(ReadStory(Format(R"({"id": %d, "story_type": 2, "trigger_type": %d, "trigger_param": %d,
        "show_list": [{"show_id": 1, "actor": "999##main_role", "action": "donothing", "next_time": 0.2}]})",
                                       code, code, param)));
  }
  story().LoadTestStories(stories);
  // Gives 0 when no story plays, which none of the four ids uses.
  const auto playing = [&] { return story().GetCurStory() ? story().GetCurStory()->id : 0; };
  TaskData& tasks = TaskData::Instance();
  // The task needs a value of 2. Setting 1 is progress without completion, 2 completes it, and 3
  // is still complete but must not start the second story again.
  TaskTarget target{.target_type = 1, .id = 1, .target_value = 2};
  tasks.AddTask(TaskInfo{.task_id = kTask, .title = "试炼", .targets = {target}, .target = target});
  EXPECT_EQ(playing(), 1) << "add";
  // Each story lasts 0.2 s, so this lets the first one end; otherwise the check for 0 after the
  // next step would still find it.
  Wait(0.3);
  tasks.SetCurValue(kTask, 0, 1);
  EXPECT_EQ(playing(), 0) << "not complete yet";
  tasks.SetCurValue(kTask, 0, 2);
  EXPECT_EQ(playing(), 2) << "complete";
  Wait(0.3);
  tasks.SetCurValue(kTask, 0, 3);
  EXPECT_EQ(playing(), 0) << "a story plays once";
  tasks.RemoveTask(kTask, TaskData::FINISH_ONE_TASK);
  EXPECT_EQ(playing(), 3) << "finish";
  // The level goes through the server, so the moment of the start is not known. After half a
  // second the story has come and gone, and the list of ended ones is read instead.
  Gm("@level 12");
  Wait(0.5);
  EXPECT_THAT(ended_, testing::ElementsAre(1, 2, 3, 4)) << "the level's story follows";
}

TEST_F(Cutscene, ASmallStoryGivesTheRealMapBack) {
  const int map_width = HandleRenderUnit().GetLogicWidth();
  story().LoadTestStories({ReadStory(R"({"id": 2, "story_type": 2, "trigger_type": 4, "trigger_param": 3,
      "show_list": [{"show_id": 1, "actor": "1##camera", "action": "create_scene##1", "next_time": 0.5}]})")});
  story().OnRoleLevelChange(3);
  Wait(0.1);
  EXPECT_TRUE(story().IsPlaying());
  EXPECT_FALSE(StoryCtrl::GetIsStoring());
  EXPECT_TRUE(HudOpen()) << "a small story leaves the HUD";
  EXPECT_NE(HandleRenderUnit().GetLogicWidth(), map_width);
  // Together with the 0.1 s above this passes the show's 0.5 s, so the story ends by its own time
  // and has to undo create_scene without a skip or an EndStory.
  Wait(0.5);
  EXPECT_FALSE(story().IsPlaying());
  EXPECT_FALSE(story().ShowsOtherMap());
  EXPECT_EQ(HandleRenderUnit().GetLogicWidth(), map_width);
  EXPECT_FALSE(story().HasEndCurtain()) << "only a large story ends behind a curtain";

  story().LoadTestStories({ReadStory(R"({"id": 3, "story_type": 2, "trigger_type": 4, "trigger_param": 3,
      "show_list": [{"show_id": 1, "actor": "1##camera", "action": "create_scene##424242", "next_time": -1}]})")});
  story().OnRoleLevelChange(3);
  Wait(0.1);
  // An unknown scene does not stop the story: it plays on and holds its show, over the map that
  // was there.
  EXPECT_TRUE(story().IsPlaying());
  EXPECT_FALSE(story().ShowsOtherMap()) << "a scene without a record leaves the map alone";
  EXPECT_EQ(HandleRenderUnit().GetLogicWidth(), map_width);
  story().EndStory();
}

TEST_F(Cutscene, TilesAreNeverTakenForFractionsOfTheScreen) {
  story().LoadTestStories({ReadStory(R"({"id": 3, "story_type": 2, "trigger_type": 7, "trigger_param": 77,
      "show_list": [
        {"show_id": 1, "actor": "5##monster||6##monster", "action": "born##狼##3##108##84||born##狈##4##100##87", "next_time": 0},
        {"show_id": 2, "actor": "5##monster||6##monster", "action": "move##1##2##600||move##110##87##3500", "next_time": -1}]})")});
  // Trigger 7 is the end of another story, so reporting that story 77 ended starts this one
  // without having to play a story 77.
  story().OnStoryEnd(77);
  Wait(0.1);
  ASSERT_EQ(story().new_born_list().size(), 2u);
  std::vector<Character*> actors;
  for (const auto& [id, actor] : story().new_born_list()) actors.push_back(Scene::Instance().GetCharacterByObjId(id));
  ASSERT_TRUE(actors[0] && actors[1]);
  // Client ids count down, so the second entry is the actor born first, monster 5. Its small
  // target 1, 2 could be mistaken for a share of the screen, which is how pictures are placed.
  EXPECT_EQ(actors[1]->GetMoveEndPos(), Tile(1, 2)) << "tile 1, 2 and not a screen's width and height";
  EXPECT_EQ(actors[0]->GetMoveEndPos(), Tile(110, 87));
  // Monster 6 walks from 100, 87 to 110, 87. Ten tiles at 500 ms each take 5 s, more than the 3500
  // ms in the script, so the wait must outlast the slower pace.
  Wait(5.5);
  EXPECT_EQ(actors[0]->GetLogicPos(), Tile(110, 87)) << "3500 ms over 10.5 tiles is paced at 500 ms a tile";
  story().EndStory();
}

TEST_F(Cutscene, ShowsChainWaitAndSkipAsTheirTimesSay) {
  story().LoadTestStories({ReadStory(R"({"id": 4, "story_type": 1, "trigger_type": 6, "trigger_param": 0,
      "show_list": [
        {"show_id": 1, "actor": "999##main_role", "action": "donothing", "next_time": 0, "next_show": 3},
        {"show_id": 2, "actor": "999##main_role", "action": "donothing", "next_time": 0},
        {"show_id": 3, "actor": "1##camera", "action": "donothing", "next_time": 0, "unuseful": 1},
        {"show_id": 4, "actor": "9##monster##1", "action": "dialog##第一句", "next_time": 2},
        {"show_id": 5, "actor": "9##monster##1", "action": "dialog##第二句", "next_time": 2}]})")});
  story().StartOpeningAnimation();
  Wait(0.1);
  // Show 1 lasts 0 s and jumps to 3, so show 2 is left out; show 3 is marked unuseful and is
  // passed over, and the story comes to rest at 4.
  ASSERT_EQ(story().GetCurShow()->show_id, 4) << "0 s chains, next_show jumps, unuseful is passed over";
  Wait(0.9);
  Tap(Vec2(300, 25));
  Wait(0.1);
  EXPECT_EQ(story().GetCurShow()->show_id, 5) << "a tap on the letterbox moves on at once";
  // Show 4 began about 2.5 s before the next check and show 5 about 1.5 s before it. Had the 2 s
  // of show 4 still been running after the tap, they would have ended in between and moved the
  // story past show 5.
  Wait(1.4);
  ASSERT_TRUE(story().GetCurShow());
  EXPECT_EQ(story().GetCurShow()->show_id, 5) << "the tap ended the first line's time";
  Wait(0.7);
  EXPECT_FALSE(story().IsPlaying()) << "the time moves on without a tap";
  EXPECT_TRUE(story().HasEndCurtain());

  story().LoadTestStories({ReadStory(R"({"id": 5, "story_type": 1, "trigger_type": 6, "trigger_param": 0,
      "show_list": [{"show_id": 1, "actor": "999##main_role", "action": "donothing", "next_time": 0}]})")});
  story().StartOpeningAnimation();
  // There is no wait after the start: the single show of 0 s runs through within the call, and the
  // HUD and the curtain must already be in their final state when it returns.
  EXPECT_FALSE(story().IsPlaying()) << "a story of 0 s shows ends inside its start";
  EXPECT_TRUE(HudOpen());
  EXPECT_TRUE(story().HasEndCurtain());

  // A large story within the curtain's 2 s takes it away at once; one started over it ends it first.
  story().LoadTestStories({ReadStory(R"({"id": 6, "story_type": 1, "trigger_type": 1, "trigger_param": 6,
          "show_list": [{"show_id": 1, "actor": "999##main_role", "action": "donothing", "next_time": -1}]})"),
                           ReadStory(R"({"id": 7, "story_type": 1, "trigger_type": 1, "trigger_param": 7,
          "show_list": [{"show_id": 1, "actor": "999##main_role", "action": "donothing", "next_time": -1}]})")});
  // Stories 4 and 5 have ended by now and are in the list; the check below is about 6 alone.
  ended_.clear();
  story().OnOneTaskDataChange("add", 6);
  EXPECT_FALSE(story().HasEndCurtain());
  // Stays -1 if story 6 never reports its end. In the callback, 0 means that no story was current
  // at that moment, and 7 would mean that the second had already begun.
  int ended_before_seven = -1;
  const Handle watch = GlobalEventSystem().Bind(OtherEventType::STORY_END, [&](int id) {
    if (id == 6) ended_before_seven = story().GetCurStory() ? story().GetCurStory()->id : 0;
  });
  story().OnOneTaskDataChange("add", 7);
  EXPECT_EQ(ended_before_seven, 0) << "the first story ends before the second begins";
  EXPECT_EQ(story().GetCurStory()->id, 7);
  // Story 7 is still held by its show, so the list has 6 alone until EndStory is called.
  EXPECT_THAT(ended_, testing::ElementsAre(6));
  story().EndStory();
}

TEST_F(Cutscene, AStoryWhoseFirstShowIsSkippedBeginsWithTheNext) {
  story().LoadTestStories({ReadStory(R"({"id": 8, "story_type": 2, "trigger_type": 6, "trigger_param": 0,
      "show_list": [
        {"show_id": 1, "actor": "9##monster##1", "action": "dialog##不该出现", "next_time": "", "unuseful": 1},
        {"show_id": 2, "actor": "999##main_role", "action": "donothing", "next_time": -1}]})")});
  story().StartOpeningAnimation();
  // Long enough for the line of show 1 to appear if it had been played; the unuseful mark has to
  // count at the very start of a story and not just between shows.
  Wait(0.5);
  ASSERT_TRUE(story().GetCurShow());
  EXPECT_EQ(story().GetCurShow()->show_id, 2);
  EXPECT_FALSE(Shows("不该出现"));
  story().EndStory();
}

TEST_F(Cutscene, ANewSpeakerTakesTheOtherSideAndTheRoleIsNamedWhereverTheLineSaysSo) {
  StoryDialog& dialog = StoryDialog::Instance();
  std::vector<bool> right;
  // Speakers 2, 2, 3, 2 give right, right, left, right: the side changes when the speaker does,
  // and stays when the same one goes on.
  for (const char* head : {"2", "2", "3", "2"}) {
    dialog.Open();
    dialog.DoDialog(head, "main_role_name，main_role_name！", {}, {});
    Wait(0.05);
    right.push_back(dialog.IsHeadPicRight());
  }
  EXPECT_THAT(right, testing::ElementsAre(true, true, false, true));
  const std::string name = RoleData::Instance().GetRoleName();
  // The placeholder stands twice in the line and both places must be replaced, not just the first.
  EXPECT_EQ(dialog.GetContent(), name + "，" + name + "！");
  dialog.ClickHandler();
  EXPECT_FALSE(dialog.IsOpen()) << "a tap closes it, with no story to move on";
}

// A camera that flies and flies back lands on the tile of the point it follows, the role's own.
TEST_F(Cutscene, ACameraFlownBackLandsOnTheRolesTile) {
  story().LoadTestStories({ReadStory(R"({"id": 8, "story_type": 2, "trigger_type": 6, "trigger_param": 0,
      "show_list": [{"show_id": 1, "actor": "1##camera", "action": "fly##20##20", "next_time": ""},
                    {"show_id": 2, "actor": "1##camera", "action": "flyback", "next_time": -1}]})")});
  // Read before the story starts, as the place where the camera has to be once it has flown back.
  const Vec2 role_at = Scene::Instance().GetMainRole().GetRealPos();
  story().StartOpeningAnimation();
  ASSERT_TRUE(story().GetCurShow());
  EXPECT_EQ(story().GetCurShow()->show_id, 2) << "a fly ends the show that waits for it";
  // The position goes to a tile and back, which drops the offset within the tile. The camera
  // returns to the tile's own point, so comparing it with the raw position could fail by part of a
  // tile.
  EXPECT_EQ(HandleGameMapHandler().GetViewCenterPoint(), RenderUnit::LogicToWorld(RenderUnit::WorldToLogic(role_at)));
  story().EndStory();
}

TEST_F(Cutscene, AShakeRunsOnceAtATimeAndEndsTheShowThatWaits) {
  story().LoadTestStories({ReadStory(R"({"id": 6, "story_type": 2, "trigger_type": 6, "trigger_param": 0,
      "show_list": [{"show_id": 1, "actor": "1##camera", "action": "shake##3", "next_time": ""},
                    {"show_id": 2, "actor": "1##camera", "action": "donothing", "next_time": -1}]})")});
  story().StartOpeningAnimation();
  EXPECT_TRUE(story().IsShaking());
  // Asks for a far stronger shake while the first one runs. The scene must stay within the first
  // one's 3 units, which shows that the call was dropped and did not replace it.
  StoryCtrl::ActShake(50);
  Wait(0.05);
  EXPECT_LE(std::abs(HandleRenderUnit().GetCoreScene().getPosition().x), 3) << "the second shake changed nothing";
  ASSERT_TRUE(RunUntil([&] { return !story().IsShaking(); }, 2));
  // The end of the shake sets the scene back to the origin and lets the waiting show go on to the
  // next.
  EXPECT_EQ(HandleRenderUnit().GetCoreScene().getPosition(), Vec2());
  EXPECT_EQ(story().GetCurShow()->show_id, 2);
  story().EndStory();

  // With shakes switched off there is none to wait for.
  SettingData& settings = SettingData::Instance();
  const uint32_t switches = SettingData::GetDataByIndex(HOT_KEY::SYS_SETTING);
  // The flag is added to the switches already set, since the call stores the whole number and the
  // flag alone would clear the others.
  settings.SetDataByIndex(HOT_KEY::SYS_SETTING, switches | FlagBit(SETTING_TYPE::SHIELD_SHAKE));
  story().LoadTestStories({ReadStory(R"({"id": 7, "story_type": 2, "trigger_type": 6, "trigger_param": 0,
      "show_list": [{"show_id": 1, "actor": "1##camera", "action": "shake##3", "next_time": ""},
                    {"show_id": 2, "actor": "1##camera", "action": "donothing", "next_time": -1}]})")});
  story().StartOpeningAnimation();
  EXPECT_FALSE(story().IsShaking());
  ASSERT_TRUE(story().GetCurShow());
  // A show that waits for a shake would hang if none began, so with shakes off it has to end
  // within the start call.
  EXPECT_EQ(story().GetCurShow()->show_id, 2);
  story().EndStory();
}

TEST_F(Cutscene, ObjectsThatArriveDuringALargeStoryHideUntilItsEnd) {
  PlayTestScript();
  Gm("@monster 1");
  Wait(0.3);
  const std::vector<Monster*> monsters = Scene::Instance().GetMonsterList();
  // The script makes a monster of its own, so the one from the server is found as the one whose id
  // is not in the story's list.
  const auto server_monster =
      std::ranges::find_if(monsters, [&](Monster* m) { return !story().new_born_list().contains(m->GetObjId()); });
  ASSERT_NE(server_monster, monsters.end());
  EXPECT_FALSE((*server_monster)->GetModel().IsVisible());
  // Kept as an id, because the pointer might not survive the end of the story; the object is
  // looked up afresh after the skip.
  const ObjId id = (*server_monster)->GetObjId();
  Tap("skip_btn");
  Wait(0.2);
  ASSERT_TRUE(Scene::Instance().GetObjectByObjId(id));
  EXPECT_TRUE(Scene::Instance().GetObjectByObjId(id)->GetModel().IsVisible());
}

}  // namespace
}  // namespace tavo
