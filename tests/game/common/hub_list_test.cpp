#include "game/common/hub_list.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace tavo {
namespace {

using Names = HubList<int, std::string()>;

std::string Walk(const Names& list) {
  std::string seen;
  list.ForEach([&seen](int key, const auto& name) {
    seen += std::to_string(key) + name() + " ";
    return false;
  });
  return seen;
}

// Entries stand by key, those of one key as they came, and last only while their handles do.
TEST(HubList, OrdersByKeyAndForgetsWhatIsDropped) {
  Names list;
  Handle b = list.Add(20, [] { return "b"; });
  Handle a = list.Add(10, [] { return "a"; });
  Handle c = list.Add(20, [] { return "c"; });
  EXPECT_EQ(Walk(list), "10a 20b 20c ");
  ASSERT_NE(list.Find(20), nullptr);
  EXPECT_EQ((*list.Find(20))(), "b");

  b.Cancel();
  EXPECT_EQ(Walk(list), "10a 20c ");
  EXPECT_EQ((*list.Find(20))(), "c");
  { Handle gone = std::move(a); }
  EXPECT_EQ(Walk(list), "20c ");
  EXPECT_EQ(list.Find(10), nullptr);
}

// The walk stops at the first entry that answers true, and an entry may drop another while it runs.
TEST(HubList, StopsAtTheFirstAnswerAndSurvivesChangesOnTheWay) {
  HubList<int, bool()> list;
  Handle later;
  int calls = 0;
  Handle first = list.Add(1, [&] {
    ++calls;
    later.Cancel();
    return false;
  });
  later = list.Add(2, [&] { return ++calls, true; });
  Handle last = list.Add(3, [&] { return ++calls, true; });
  list.ForEach([](int, const auto& entry) { return entry(); });
  EXPECT_EQ(calls, 2) << "the dropped entry is skipped and the third answers";
}

// The first entry that gives an answer wins, with the arguments handed to each; none while no entry answers.
TEST(HubList, GivesTheFirstAnswer) {
  HubList<int, std::optional<std::string>(int)> list;
  EXPECT_EQ(list.FirstAnswer(1), std::nullopt);
  Handle quiet = list.Add(10, [](int) { return std::optional<std::string>(); });
  Handle odd = list.Add(20, [](int n) { return n % 2 ? std::optional<std::string>("odd") : std::nullopt; });
  Handle any = list.Add(30, [](int n) { return std::optional<std::string>(std::to_string(n)); });
  EXPECT_EQ(list.FirstAnswer(3), "odd");
  EXPECT_EQ(list.FirstAnswer(4), "4");
  any.Cancel();
  EXPECT_EQ(list.FirstAnswer(4), std::nullopt);
}

// What one module supplies: the latest supplier answers, an empty member and no supplier give the default, and a
// dropped supplier hands back to the one before.
TEST(Supplied, TheLatestSupplierAnswersUntilItGoes) {
  struct Answers {
    std::function<int(int)> twice;
    std::function<void(int)> told;
  };
  Supplied<Answers> supplied;
  EXPECT_EQ(supplied.Ask(&Answers::twice, -1, 4), -1);
  supplied.Tell(&Answers::told, 1);  // No one hears it.

  int heard = 0;
  Handle first = supplied.Supply({.twice = [](int n) { return 2 * n; }, .told = [&heard](int n) { heard = n; }});
  EXPECT_EQ(supplied.Ask(&Answers::twice, -1, 4), 8);
  supplied.Tell(&Answers::told, 5);
  EXPECT_EQ(heard, 5);

  Handle second = supplied.Supply({.twice = {}, .told = {}});
  EXPECT_EQ(supplied.Ask(&Answers::twice, -1, 4), -1) << "the latest answers, and it leaves this member empty";
  supplied.Tell(&Answers::told, 7);
  EXPECT_EQ(heard, 5);

  second.Cancel();
  EXPECT_EQ(supplied.Ask(&Answers::twice, -1, 3), 6) << "the one before answers again";
}

}  // namespace
}  // namespace tavo
