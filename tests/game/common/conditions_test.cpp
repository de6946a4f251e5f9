/*
 * Checks how conditions and reminders follow the role's level, and that names in the sources and
 * the feature files refer to something that exists. The GateTest cases declare small tables, move
 * the level and let time pass, because conditions and recounts come after a delay. The other cases
 * read the loaded tables and the files on disk, which they find from the path of the running
 * program.
 */
#include <filesystem>
#include <regex>
#include <set>

#include "base/clock.h"
#include "base/random.h"
#include "base/text.h"
#include "game/common/events/login_event_type.h"
#include "game/common/feature_tables.h"
#include "game/common/game_cond_mgr.h"
#include "game/common/remind_manager.h"
#include "host/util_ex.h"
#include "tests/support/log_check.h"
#include "tests/support/test_views.h"

namespace tavo {
namespace {

using testing::ElementsAre;

class GateTest : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    // Teens comes true at level 13 although this test registers no check for NobodyChecksThis, so
    // such an entry does not hold a condition back. Forced holds at level 12 in spite of its
    // RoleLevel, as ForceValue decides alone.
    Declare(R"({
      "conditions": {
        "Teens": {"RoleLevelRange": [13, 19], "NobodyChecksThis": 1, "HaveGuild": false, "PlatId": ["dev"]},
        "Elsewhere": {"PlatId": ["q01"]}, "Forced": {"ForceValue": true, "RoleLevel": 99}},
      "reminders": {"A": {"groups": ["G"]}, "B": {"groups": ["G"]}, "Limited": {"cond_def": "Teens"}}})");
    // One below the range of Teens, so every test starts with it false and level 13 turns it true.
    SetLevel(12);
    GlobalEventSystem().Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
    // Lets the checks started by the event finish, so that they do not mix with what a test
    // causes.
    Wait(2);
  }

  // Notes "name=value" for the names that this test declares.
  template <class T>
  Handle Listen(const Event<std::string, T>& event) {
    return GlobalEventSystem().Bind(event, [this](const std::string& name, T value) {
      // Other names are dropped so that they cannot disturb the expected lists. to_string writes a
      // bool as 0 or 1 and a count as its digits.
      if (name.size() == 1 || name == "Teens") heard_.push_back(name + "=" + std::to_string(value));
    });
  }

  std::vector<std::string> heard_;
};

TEST_F(GateTest, ConditionsFollowTheRoleAfterADelayAndAnnounceChanges) {
  GameCondMgr& conditions = GameCondMgr::Instance();
  const Handle listening = Listen(OtherEventType::GAME_COND_CHANGE);
  EXPECT_FALSE(conditions.GetValue("Elsewhere") || conditions.GetValue("Unknown"));
  EXPECT_TRUE(conditions.GetValue("Forced"));

  // Both ends of the range, 13 and 19, belong to it, and 20 is the first level outside.
  for (const auto& [level, holds] : {std::pair(13, true), {19, true}, {20, false}}) {
    const bool before = conditions.GetValue("Teens");
    SetLevel(level);
    // The level has changed, but the condition keeps its old value until the delay is over.
    EXPECT_EQ(conditions.GetValue("Teens"), before);
    Wait(0.8);
    EXPECT_EQ(conditions.GetValue("Teens"), holds) << level;
  }
  // Three level changes give two announcements, since going from 13 to 19 leaves the value true.
  EXPECT_THAT(heard_, ElementsAre("Teens=1", "Teens=0"));

  // A check needs a type to answer for.
  const ExpectedError nameless("remind check event id need a value, not nil");
  EXPECT_FALSE(conditions.ResgisterCheckFunc("", [](const Value&) { return false; }));
}

TEST_F(GateTest, RemindersAnnounceOnlyCrossingZero) {
  RemindManager& reminders = RemindManager::Instance();
  // Declared before the handles, so it outlives the checks that read it.
  std::map<std::string, int> counts;
  HandleSet handles;
  for (const char* name : {"A", "B"})
    handles.Add(reminders.RegisterCheckRemind(name, [&, name] { return counts[name]; }));
  handles.Add(Listen(OtherEventType::REMIND_CAHANGE));
  handles.Add(Listen(OtherEventType::REMINDGROUP_CAHANGE));

  for (const auto& [name, count] : {std::pair("A", 1), {"A", 5}, {"B", 2}, {"A", 0}, {"B", 0}, {"A", 3}}) {
    counts[name] = count;
    reminders.DoRemind(name);
  }
  // The group adds up its members. A going from 1 to 5 is silent, B=2 finds G already above zero,
  // and A=0 leaves G at 2, so G reaches zero only with B.
  EXPECT_THAT(heard_, ElementsAre("A=1", "G=1", "B=2", "A=0", "B=0", "G=0", "A=3", "G=3"));
  EXPECT_EQ(reminders.GetRemindGroup("G"), 3);
  SetLevel(RemindLimitAll);
  // At the limit itself both still read 0 although A's last count was 3; one level more is needed.
  EXPECT_EQ(reminders.GetRemind("A") + reminders.GetRemindGroup("G"), 0);

  // A dot that the level rule hid shows once the role outgrows it.
  bool lit = true;
  // Watch reports the present state at once, which is why lit is already false on the next line.
  handles.Add(reminders.Watch("A", [&](bool shown) { lit = shown; }));
  EXPECT_FALSE(lit);
  SetLevel(RemindLimitAll + 1);
  reminders.CheckRemindGroupList();
  EXPECT_TRUE(lit);
}

TEST_F(GateTest, ALimitedReminderIsCountedOnceWhenItsConditionComesTrue) {
  RemindManager& reminders = RemindManager::Instance();
  int checks = 0;
  // Returns the number of runs, so the stored count of 1 at the end comes from the single run.
  const Handle check = reminders.RegisterCheckRemind("Limited", [&] { return ++checks; });
  reminders.DoRemind("Limited");
  EXPECT_EQ(checks, 0);

  // Nothing but the condition's change asks for the recount.
  SetLevel(13);
  // Stops as soon as the condition turns, so that the short wait below is measured from that
  // moment and ends before the recount.
  RunUntil([] { return GameCondMgr::Instance().GetValue("Teens"); });
  Wait(0.05);
  EXPECT_EQ(checks, 0) << "the recount waits for its delay";
  Wait(1);
  EXPECT_EQ(checks, 1);
  EXPECT_EQ(reminders.GetRemind("Limited"), 1);
}

TEST_F(GateTest, DelayedRecountsComeOnceForAnyNumberOfAsks) {
  RemindManager& reminders = RemindManager::Instance();
  const double start = NOW_TIME;
  std::vector<double> checked;
  const Handle check = reminders.RegisterCheckRemind("A", [&] {
    checked.push_back(NOW_TIME - start);
    // A check may ask for its own next count, as one that waits for something to expire does.
    if (checked.size() == 1) RecountRemind("A", 30);
    return 0;
  });
  // The later asks for 0.1 and for the default delay change nothing: no check has run at 0.45 and
  // one has at 0.55.
  RecountRemind("A", 0.5);
  RecountRemind("A", 0.1);
  RecountRemind("A");
  Wait(0.45);
  EXPECT_THAT(checked, testing::IsEmpty()) << "the first ask sets the time";
  Wait(0.1);
  ASSERT_EQ(checked.size(), 1u);
  Wait(29.5);
  EXPECT_EQ(checked.size(), 1u);
  Wait(0.6);
  ASSERT_EQ(checked.size(), 2u);
  // The second delay runs from the first check: 0.5 + 30.
  EXPECT_NEAR(checked[1], 30.5, 0.1);

  // A delay of 0 still goes through the queue and is served by the next frame.
  RecountRemind("A", 0);
  Frame();
  EXPECT_EQ(checked.size(), 3u);
}

// A level rise recounts conditions and reminders after delays of their own, so a condition or reminder more or less
// moves none of the chances that fights, drops and the scripted players draw later.
TEST_F(GateTest, RecountDelaysLeaveTheSharedChancesAlone) {
  const auto next_chances = [] {
    std::vector<int> chances;
    // Eight draws from a million values, so a sequence shifted by even one extra draw would not
    // match by chance.
    for (int i = 0; i < 8; ++i) chances.push_back(Random::Int(1, 1'000'000));
    return chances;
  };
  Random::Seed(17);
  const std::vector<int> untouched = next_chances();

  Random::Seed(17);
  // The three calls ask for delays in different ways, and none may draw from the generator that
  // was just seeded.
  SetLevel(14);
  GameCondMgr::Instance().DelayCheck("Teens");
  RemindManager::Instance().DoRemindDelayTime("A");
  EXPECT_EQ(next_chances(), untouched);
}

// The view tree and the conditions are data, so the compiler cannot check these names.
TEST_F(GameTest, EveryLinkAndConditionThatCodeNamesExists) {
  // Group 1 is a link given to ViewDef, or to FindViewDef, whose name ends the same way; group 2
  // is a condition name. The code below tells them apart by whether group 1 matched.
  const std::regex literal(R"re(ViewDef\("([^"]+)"\)|"(CondId\d+)")re");
  // The data entry beside the program may be a symbolic link. canonical follows it, and src is
  // taken as the neighbour of the real folder.
  const auto sources =
      std::filesystem::canonical(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "data").parent_path() /
      "src";
  int names = 0;
  for (const auto& file : std::filesystem::recursive_directory_iterator(sources)) {
    if (!file.is_regular_file()) continue;
    for (const std::string& line : Split(UtilEx::readText(file.path().string()).value_or(""), "\n")) {
      // The plain text search spares most lines the slower regex. Matching goes line by line, so a
      // name is seen only if it stands on the same line as its call.
      if (Trim(line).starts_with("//") || (!Contains(line, "ViewDef(") && !Contains(line, "CondId"))) continue;
      for (std::sregex_iterator match(line.begin(), line.end(), literal), end; match != end; ++match, ++names) {
        const bool exists = (*match)[1].matched ? FindViewDef(match->str(1)) != nullptr
                                                : FeatureTables::Instance().conditions().contains(match->str(2));
        EXPECT_TRUE(exists) << file.path() << " names " << match->str() << ", which is not in data/features/";
      }
    }
  }
  // Without this the test would pass if the search found no sources or the pattern stopped
  // matching.
  EXPECT_GT(names, 0);
}

void ExpectSoundReferences(const ViewNode& node) {
  // The traces nest with the recursion, so a failure shows the links from the root down to the
  // node.
  SCOPED_TRACE(node.link);
  for (const std::string& condition : {node.v_open_cond, node.v_show_cond}) {
    EXPECT_TRUE(condition.empty() || FeatureTables::Instance().conditions().contains(condition)) << condition;
  }
  // The default child has to be found from this node, while a fallback may stand anywhere in the
  // tree.
  EXPECT_TRUE(node.default_child.empty() || node.Child(node.default_child));
  EXPECT_TRUE(node.fallback.empty() || FindViewDef(node.fallback));
  for (const auto& offset : node.offsets) EXPECT_TRUE(FindViewDef(offset.with));
  for (const auto& relation : node.relations) EXPECT_TRUE(FindViewDef(relation.view));
  EXPECT_TRUE(node.is_defined || !node.HasView()) << "a view stands on a node that no feature defines";
  for (const ViewNode* child : node.child_group) ExpectSoundReferences(*child);
}

TEST_F(GameTest, FeatureFilesReferToWhatExists) {
  FeatureTables& tables = FeatureTables::Instance();
  for (const ViewNode* root : tables.roots()) ExpectSoundReferences(*root);
  for (const auto& [name, reminder] : tables.reminders()) {
    EXPECT_TRUE(reminder.cond_def.empty() || tables.conditions().contains(reminder.cond_def)) << name;
  }
  // A window that has been written leaves the list of those to come, once.
  const auto later = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "data/features/later_views.txt";
  std::set<std::string> seen;
  // A file that cannot be read counts as an empty list.
  for (const std::string& line : Split(UtilEx::readText(later.string()).value_or(""), "\n")) {
    const std::string link(Trim(line));
    if (link.empty() || link.starts_with("//")) continue;
    EXPECT_TRUE(seen.insert(link).second) << link << " is listed twice";
    EXPECT_FALSE(FindViewDef(link)->is_defined) << link << " is a written window";
  }
}

}  // namespace
}  // namespace tavo
