// The small languages and rules that go with the tables.
#include <gmock/gmock.h>

#include "config/award.h"
#include "config/client_global_cfg.h"
#include "config/compose_cfg.h"
#include "config/consign_cfg.h"
#include "config/random_name.h"
#include "config/story_script.h"
#include "config/tip_cfg.h"
#include "config/ways.h"
#include "tests/support/log_check.h"

namespace tavo {
namespace {

// Text that isn't JSON already fails at value(), so an empty result means that the reader refused
// the row itself.
template <class T>
std::optional<T> Parse(std::string_view json) {
  return ReadTable<T>(Value::ParseJson(json).value(), "test");
}

TEST(Ways, EachMarkIsOneWay) {
  // Six marks go in and four ways come out: the reward mark, the loose x and the unclosed {open
  // leave nothing behind, while {moveto;3} still takes a place in the list.
  const auto ways =
      ParseWays("{reward;0;7;1}{color;edd9b2;活动}x{viewLink;Role#Inner;角色}{moveto;21;镖车}{moveto;3}{open", 1);
  ASSERT_EQ(ways.size(), 4u);
  EXPECT_EQ(std::pair(ways[0].kind, ways[0].mark), std::pair(GetWay::Kind::Text, std::string("{color;edd9b2;活动}")));
  EXPECT_EQ(std::tuple(ways[1].kind, ways[1].target, ways[1].label),
            std::tuple(GetWay::Kind::ViewLink, "Role#Inner", "角色"));
  EXPECT_EQ(std::tuple(ways[2].kind, ways[2].target), std::tuple(GetWay::Kind::MoveTo, "21"));
  EXPECT_EQ(ways[3].label, "") << "a mark that is too short does nothing";
  EXPECT_EQ(ways[3].kind, GetWay::Kind::Text);
}

TEST(TipShowCfg, AnEffectShowTypeIsItsOwnKindAndMayBeLeftOut) {
  // Type 3 stands in no list, so it shows the fallback, ITEM.
  const auto kinds =
      Parse<TipShowCfg>(R"({"equip":[1],"eff_show":[9],"card":[60],"battle_line":[70],"IS_NOT_SHOW_DESC":[]})");
  ASSERT_TRUE(kinds);
  EXPECT_EQ(kinds->KindOf(ItemType{9}), TIP_SHOW_TYPE::EFF_SHOW);
  EXPECT_EQ(kinds->KindOf(ItemType{1}), TIP_SHOW_TYPE::EQUIP);
  EXPECT_EQ(kinds->KindOf(ItemType{60}), TIP_SHOW_TYPE::CARD);
  EXPECT_EQ(kinds->KindOf(ItemType{70}), TIP_SHOW_TYPE::BATTLE_LINE);
  EXPECT_EQ(kinds->KindOf(ItemType{3}), TIP_SHOW_TYPE::ITEM);
  // Without the eff_show key the row still loads, and type 9 then belongs to whichever list names
  // it.
  const auto without = Parse<TipShowCfg>(R"({"equip":[9],"card":[],"battle_line":[],"IS_NOT_SHOW_DESC":[]})");
  ASSERT_TRUE(without);
  EXPECT_EQ(without->KindOf(ItemType{9}), TIP_SHOW_TYPE::EQUIP);
}

TEST(Ways, TheOpenDayFloorIsReadWhole) {
  // The floor is inclusive: 3 opens on day 3. Reading only the first digit of 12 would let days 1
  // and 11 through. An empty floor sets no limit, even on day 0.
  const std::tuple<const char*, int, size_t> cases[] = {{"3", 2, 0},   {"3", 3, 1},   {"12", 1, 0},
                                                        {"12", 11, 0}, {"12", 12, 1}, {"", 0, 1}};
  for (const auto& [floor, day, count] : cases) {
    EXPECT_EQ(ParseWays(Format("{moveto;1;a;openDayMin#%s}", floor), day).size(), count) << floor << " on " << day;
  }
  // Once the condition is met it is cut from the mark, so the text that remains carries only the
  // colour and the label.
  EXPECT_EQ(ParseWays("{color;ffffff;a;openDayMin#2}", 2).at(0).mark, "{color;ffffff;a}");
}

TEST(RedDiamondRate, AnAwardWithoutACountGivesOne) {
  const auto rate = Parse<RedDiamondExchange>(
      R"({"consumes": [{"type": 62, "count": 100}], "awards": [{"type": 15, "id": 0}, {"type": 7, "count": 20}]})");
  ASSERT_TRUE(rate);
  ASSERT_EQ(rate->awards.size(), 2u);
  EXPECT_EQ(rate->awards[0].count, 1);
  EXPECT_EQ(rate->awards[1].count, 20);
}

TEST(ComposeRecipeRow, EachCostKeepsItsBindFlag) {
  // The flags run parallel to the costs by index, so a cost without a bind key must still add its
  // 0, or later flags would slide onto the wrong cost.
  const auto recipe = Parse<ComposeRecipe>(
      R"({"award": [{"id": 5}], "consume": [{"type": 0, "id": 7, "count": 2, "bind": 1}, {"type": 0, "id": 8, "count": 1}]})");
  ASSERT_TRUE(recipe);
  EXPECT_EQ(recipe->consume_bind, (std::vector<int>{1, 0}));
}

TEST(ConsumeRow, AnIdMayDependOnTheSex) {
  // The count is beyond 32 bits, so it must stay 64-bit all the way through. The id list is
  // indexed by sex; sex 2 lies past its end and gets id 1, not a listed id.
  const Consume row = Parse<Consume>(R"({"id": [301, 302], "count": 5000000000})").value();
  EXPECT_EQ(row.ForSex(0).id, 301);
  EXPECT_EQ(row.ForSex(1), (Consume{.id = 302, .count = 5000000000}));
  EXPECT_EQ(row.ForSex(2).id, 1);
  EXPECT_EQ(Parse<Consume>(R"({"id": 9})")->ForSex(1), Consume{.id = 9});
}

TEST(OpenCondShow, FindsTheReachedRowAndTheNext) {
  // Values compare from the first number on: {2, 0} reaches {1, 5} because 2 beats 1, whatever
  // follows, while {1, 4} falls short. Equal values count as reached.
  const OpenCondShow show{.list = {{{1, 5}, "a"}, {{3, 1}, "b"}, {{3, 4}, "c"}}};
  const std::tuple<std::vector<int>, const char*, const char*> cases[] = {
      {{1, 4}, "", "a"}, {{2, 0}, "a", "b"}, {{3, 1}, "b", "c"}, {{4, 0}, "c", ""}};
  for (const auto& [values, current, next] : cases) {
    const auto progress = show.ProgressAt(values);
    EXPECT_EQ(progress.current ? progress.current->name : "", current);
    EXPECT_EQ(progress.next ? progress.next->name : "", next);
  }
}

TEST(RandomName, FallsBackRetriesAndGivesUp) {
  // There is no male first part, so the female ones serve. The four-character one would make a
  // name of six characters and must never come out; the draw is random, hence the twenty rounds.
  const RandomNameParts parts{.female_first = {"一二三", "一二三四"}, .common_middle = {"中"}, .male_last = {"末"}};
  for (int i = 0; i < 20; ++i) EXPECT_EQ(parts.Compose(0), "一二三中末");
  EXPECT_EQ((RandomNameParts{.common_middle = {"中"}}.Compose(0)), "");
}

TEST(StoryScript, PairsActorsWithTheirCommands) {
  // || parts the actors and their actions, && the commands of one actor, and ## the arguments. The
  // empty argument in 2####8 keeps its place, so 8 is argument 3 and argument 2 has no number.
  const StoryShow show{.actor = "3##npc##17||##camera||999##main_role",
                       .action = "born##村长##2####8&&dialog##你好||<prof1>shake##3</prof1><prof2>jump</prof2>",
                       .next_time = "<prof1>2.5</prof1>"};
  const auto cues = show.Cues(1);
  ASSERT_EQ(cues.size(), 3u);
  EXPECT_EQ(std::tuple(cues[0].actor.id, cues[0].actor.type, cues[0].actor.portrait),
            std::tuple(3, ActorType::Npc, "17"));
  const StoryCommand& born = cues[0].commands.at(0);
  EXPECT_EQ(std::tuple(born.verb, born.Text(0), born.Number(2), born.Number(3), born.Number(9)),
            std::tuple(ActorAction::Born, "村长", std::nullopt, 8, std::nullopt));
  EXPECT_EQ(cues[0].commands.at(1).verb, ActorAction::Dialog);
  EXPECT_FALSE(cues[1].actor.id);
  // The third actor has no action part at all and gets no commands. That differs from a part left
  // empty by its profession tags, which for profession 3 yields NextShow.
  EXPECT_TRUE(cues[2].commands.empty());

  EXPECT_EQ(cues[1].commands.at(0).verb, ActorAction::Shake);
  EXPECT_EQ(show.Cues(2)[1].commands.at(0).verb, ActorAction::Unknown);
  EXPECT_EQ(show.Cues(3)[1].commands.at(0).verb, ActorAction::NextShow);
  EXPECT_EQ(show.Duration(1), 2.5);
  EXPECT_FALSE(show.Duration(3));
}

TEST(StoryScript, SkipsUnusedShowsAndRejectsMisnumberedOnes) {
  // The unused first show is skipped yet still counts in the numbering, so the show after 0 is
  // number 2.
  constexpr char kStory[] = R"({"id": 1, "story_type": 1, "trigger_type": 6, "trigger_param": 0, "show_list": [
      {"show_id": 1, "actor": "", "action": "", "unuseful": 1},
      {"show_id": %d, "actor": "", "action": "", "next_time": 0, "next_show": "", "unuseful": ""}]})";
  const StoryCfg story = Parse<StoryCfg>(Format(kStory, 2)).value();
  EXPECT_EQ(story.ShowAfter(0)->Duration(1), 0);
  EXPECT_EQ(story.ShowAfter(2), nullptr);

  ExpectedError error("show_id");
  // The second show sits in place 2 but calls itself 5, and the whole story is refused, not just
  // that show.
  EXPECT_FALSE(Parse<StoryCfg>(Format(kStory, 5)));
}

TEST(StoryScript, ReadsSequencesAndScreenMeasures) {
  // Shake gives no third field, so its time of 1 is a default; the closing # adds no step.
  const auto sequence = StorySequence::Parse("FadeOut;0;60;1;2#Shake;4;6#");
  EXPECT_FALSE(sequence.scale_fade_in);
  EXPECT_EQ(std::tuple(sequence.shake->count, sequence.shake->time, sequence.fade_out->fade_time), std::tuple(6, 1, 2));

  // Small values are shares of the screen and larger ones plain pixels: 0.5 of 1381 is 690.5, cut
  // to 690, whereas 3 stays 3.
  EXPECT_EQ(StoryScreenPosition(0.5, 1381), 690);
  EXPECT_EQ(StoryScreenPosition(-2, 100), -200);
  EXPECT_EQ(StoryScreenPosition(3, 1380), 3);
  EXPECT_EQ(StoryScreenSize(1, 768), 768);
  EXPECT_EQ(StoryScreenSize(2, 768), 2);
}

}  // namespace
}  // namespace tavo
