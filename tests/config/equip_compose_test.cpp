#include "config/equip_compose_cfg.h"

#include <gmock/gmock.h>

namespace tavo {
namespace {

// The gates of the compose tables: the wing pieces and star souls withhold a row short of any bound, the warm-blood
// and handed-down ones only one short of all three, the battle pet's gear never.
TEST(EquipComposeTest, GatesByLevelCircleOpenDayAndSex) {
  const EquipComposeRow row{.serverday = 3, .level = 60, .circle = 1, .sex = 1};
  struct Case {
    ComposeRole role;
    bool every_bound;
    bool all_short;
    bool with_sex;
  };
  const Case cases[] = {
      {{.level = 60, .circle = 1, .open_days = 3, .sex = 1}, true, true, true},
      {{.level = 59, .circle = 1, .open_days = 3, .sex = 1}, false, true, false},
      {{.level = 60, .circle = 0, .open_days = 2, .sex = 1}, false, true, false},
      {{.level = 10, .circle = 0, .open_days = 1, .sex = 1}, false, false, false},
      {{.level = 60, .circle = 1, .open_days = 3, .sex = 0}, true, true, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(row.Open(c.role, ComposeGate::EveryBound), c.every_bound) << c.role.level << " " << c.role.open_days;
    EXPECT_EQ(row.Open(c.role, ComposeGate::AllShort), c.all_short) << c.role.level << " " << c.role.open_days;
    EXPECT_EQ(row.Open(c.role, ComposeGate::EveryBound, true), c.with_sex) << c.role.sex;
    EXPECT_TRUE(row.Open(c.role, ComposeGate::None));
  }
  EXPECT_TRUE((EquipComposeRow{.sex = -1}.ForSex(0))) << "-1 is either";
}

// The kill-array advance reads a bound that the row leaves out as 1, and one that it names as it stands, 0 included.
TEST(EquipComposeTest, TheAdvanceCountsALeftOutBoundAsOne) {
  const auto row = [](const char* json) {
    return ReadTable<EquipComposeRow>(Value::ParseJson(json).value(), "test").value();
  };
  const ComposeRole fresh{.level = 1, .circle = 0, .open_days = 1};
  EXPECT_FALSE(row("{}").AdvanceOpen(fresh)) << "a left-out circle asks for the first";
  EXPECT_TRUE(row(R"({"circle": 0})").AdvanceOpen(fresh));
  EXPECT_TRUE(row(R"({"circle": 0, "level": 0, "serverday": 0})").AdvanceOpen({.circle = 0}));
  EXPECT_FALSE(row(R"({"circle": 0})").AdvanceOpen({.circle = 0, .open_days = 1})) << "level 0 is below 1";
  EXPECT_FALSE(row(R"({"circle": 0, "serverday": 2})").AdvanceOpen(fresh));
}

TEST(EquipComposeTest, TheProductBySexAndTheTableLookups) {
  const EquipComposeRow by_sex{.itemId = {{101, 102}}};
  EXPECT_EQ(by_sex.Product(0), 101);
  EXPECT_EQ(by_sex.Product(1), 102);
  EXPECT_EQ((EquipComposeRow{.itemId = {{101}}}.Product(1)), 101) << "one product for both";
  EXPECT_EQ(EquipComposeRow{}.Product(0), 0);
  EXPECT_EQ((EquipComposeRow{.itemId = {{}}}.Product(0)), 0);

  EquipComposeCfg table;
  table.list[10][0] = {.consume = {{.id = 7, .count = 2}}, .itemId = {{101, 102}}};
  table.list[10][101] = {.consume = {{.id = 8, .count = 1}, {.type = tagAwardType::qatMoney, .id = 9}}};
  table.effect_list[10] = {{.item_id = 101, .effect_id = 2134}};
  EXPECT_TRUE(table.Find(10, 0));
  EXPECT_TRUE(table.Find(10, 101));
  EXPECT_FALSE(table.Find(10, 102)) << "the top of the chain";
  EXPECT_FALSE(table.Find(11, 0));
  EXPECT_THAT(table.ConsumeIds(), testing::ElementsAre(7, 8, 9));
  EXPECT_EQ(table.EffectOf(10, 101), 2134);
  EXPECT_FALSE(table.EffectOf(10, 102));
}

}  // namespace
}  // namespace tavo
