/*
 * Checks RoleData, the model that reads and writes the main role's record in GameVoManager and
 * announces changes as events. The first fixture builds the services around the model by hand; its
 * tests either write through the model and listen, or fill the record directly and read derived
 * values back. The chime test runs on GameTest instead and counts the effects played. The last
 * suite compares formatted texts with the item models in place.
 */
#include <gmock/gmock.h>

#include "config/role_cfg.h"
#include "engine/audio_engine.h"
#include "game/common/game_vo_manager.h"
#include "game/role/role_data.h"
#include "manager/config_manager.h"
#include "tests/support/core_services.h"
#include "tests/support/game_test.h"
#include "tests/support/item_models.h"
#include "tests/support/log_check.h"
#include "tests/support/test_host.h"

namespace tavo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum OBJ_ATTR;
using enum GAME_ATTRIBUTE_TYPE;

class RoleDataTest : public testing::Test, public Listener {
 protected:
  // Each event as "who old>new", with a "*" when it was delayed.
  void Record(const char* who, const Event<const AttrChange&>& event) {
    // The lambda keeps the pointer, not a copy of the text, so the name must outlive the listener;
    // the tests pass literals. Numbers are written whole, so a fraction loses what follows its
    // point.
    AddEvent(role, event, [this, who](const AttrChange& change) {
      heard.push_back(Format("%s %d>%d%s", who, change.old_value, change.value, change.is_delay ? "*" : ""));
    });
  }

  TestHost host;
  CoreServices core;
  ConfigManager config;
  GameVoManager vos;
  RoleData role;
  // Refers into the record that vos owns, so vos must be declared above it. Tests use it to fill
  // the record without going through SetAttr.
  AttrSet& attr = vos.GetMainRoleVo().attr;
  std::vector<std::string> heard;
};

TEST_F(RoleDataTest, AnnouncesOnlyRealChangesToAllThenToThatAttribute) {
  Record("one", RoleData::ATTR_CHANGE(ACTOR_1077));
  Record("all", RoleData::ROLE_ATTR_CHANGE);
  EXPECT_FALSE(role.FindAttr(ACTOR_1077));
  // An attribute that was never set counts as 0, so writing 0 is no change and the first event is
  // 0>5.
  role.SetAttr(ACTOR_1077, 0);
  role.SetAttr(ACTOR_1077, 5);
  role.SetAttr(ACTOR_GOLD, 4000000000);
  // 0 to 0.25 is a real change and is announced; it reads "0>0" because Record writes whole
  // numbers.
  role.SetAttr(ACTOR_HP_PER, 0.25);
  // The general event comes before the attribute's own, although "one" was registered first.
  EXPECT_THAT(heard, ElementsAre("all 0>5", "one 0>5", "all 0>4000000000", "all 0>0"));
}

TEST_F(RoleDataTest, NamedFieldsAreStoredInTheRecordAndAnnounced) {
  Record("name", RoleData::ATTR_CHANGE(RoleField::name));
  role.SetName("s1.Tom");
  role.SetName("s1.Tom");
  // The listener follows the name alone, so a new colour adds nothing to the count.
  role.SetAttr(RoleField::name_color, 0xff0000);
  EXPECT_EQ(heard.size(), 1u);
  EXPECT_EQ(vos.GetMainRoleVo().name, "s1.Tom");
  EXPECT_EQ(vos.GetMainRoleVo().name_color, 0xff0000u);
}

// The show starts at 0 s and again at 3 s, so it ends at 7 s: nothing is heard at 6.9 s, and the
// changes arrive by 7.1 s. A merged event runs from the value before the first change to the last
// value, so coins give 10>30. Gold goes from 0 to 9 and back to 0, which is no change in the end
// and gives no event.
TEST_F(RoleDataTest, DelayedShowMergesChangesUntilFourSecondsAfterItsLastStart) {
  attr.Set(ACTOR_COIN, 10);
  Record("all", RoleData::ROLE_ATTR_CHANGE);
  role.SetDelayShowAttr(true);
  role.SetAttr(ACTOR_COIN, 20);
  role.SetAttr(ACTOR_GOLD, 9);
  core.Wait(3);
  role.SetDelayShowAttr(true);
  role.SetAttr(ACTOR_COIN, 30);
  role.SetAttr(ACTOR_GOLD, 0);
  core.Wait(3.9);
  // Only the announcement waits; the stored value is new at once.
  EXPECT_EQ(role.GetAttr(ACTOR_COIN), 30);
  EXPECT_THAT(heard, IsEmpty());
  core.Wait(0.2);
  EXPECT_THAT(heard, ElementsAre("all 10>30*"));

  role.SetDelayShowAttr(true);
  role.SetAttr(ACTOR_COIN, 31);
  // Ending the show by hand announces the held changes immediately, and they still count as
  // delayed.
  role.SetDelayShowAttr(false);
  EXPECT_EQ(heard.back(), "all 30>31*");

  // Without its timer a delayed show holds its changes until it is ended by hand.
  role.SetDelayShowAttr(true);
  role.SetAttr(ACTOR_COIN, 32);
  role.CancelDelayAttrTimer();
  core.Wait(5);
  EXPECT_EQ(heard.back(), "all 30>31*");
  role.SetDelayShowAttr(false);
  EXPECT_EQ(heard.back(), "all 31>32*");
}

TEST_F(RoleDataTest, ASecondModelIsReportedAndTakesOver) {
  EXPECT_EQ(&RoleData::Instance(), &role);
  // Must stand before the second model, whose construction logs this error.
  const ExpectedError twice("[RoleData] Attemp to create a singleton twice !");
  RoleData again;
  EXPECT_EQ(&RoleData::Instance(), &again);
  EXPECT_EQ(&again.GetRoleVo(), &role.GetRoleVo()) << "both read the one record";
}

TEST_F(RoleDataTest, DerivesValuesFromPackedAttributes) {
  EXPECT_EQ(role.GetHp(), 0);
  // The stored number is not returned as it is: 50 comes out as 1.
  EXPECT_EQ(RoleData::GetHp({{CREATURE_HP_L, 50}}), 1);
  // This needs 61 bits and is odd, while a double keeps 53, so a trip through a double would alter
  // it. The low 32 bits also have their top bit set, which a signed low half would turn negative.
  constexpr int64_t kBeyondDoubles = (int64_t{1} << 60) + 0xfffffff1;
  attr.SetWide(ACTOR_EXP_L, kBeyondDoubles);
  EXPECT_EQ(role.GetExp(), kBeyondDoubles);

  // Profession 23 splits into base 3 and a tens digit of 2. The hex digits 2 and 3 of 0x2300 are
  // read as the decimal number 23, where the byte 0x23 would be 35. The mask 64 has a single bit
  // set, so only one of the two guild checks below holds.
  attr.Merge(
      {{ACTOR_PROF, 23}, {PROP_ACTOR_CHLLFBCOUNT, 0x2300}, {CREATURE_ATTACK_SPEED, 650}, {ACTOR_SOCIAL_MASK, 64}});
  EXPECT_EQ(role.GetRoleBaseProf(), 3);
  EXPECT_EQ(RoleData::GetRoleBaseProf(23), std::pair(3, 2));
  EXPECT_EQ(RoleData::GetRoleBaseProf(0), std::pair(0, 0)) << "0 is a profession given, not the role's";
  EXPECT_EQ(RoleData::GetCampColorByType(2), 2);
  EXPECT_TRUE(RoleData::RoleInfoIsOk());
  EXPECT_EQ(role.GetLunhuiTotalLevel(), 23);
  EXPECT_DOUBLE_EQ(role.GetAtkSpeed(), 0.75);
  EXPECT_TRUE(role.IsSocialMask(SOCIAL_MASK_DEF::GUILD_LEADER));
  EXPECT_FALSE(role.IsSocialMask(SOCIAL_MASK_DEF::GUILD_COMMON));

  // Both buffs share group 7, and the lookup returns the first in the list.
  vos.GetMainRoleVo().buff_list = {{.buff_id = 1, .buff_group = 7}, {.buff_id = 2, .buff_group = 7}};
  EXPECT_EQ(RoleData::GetBuffGroup(7)->buff_id, 1);
  EXPECT_FALSE(RoleData::HasBuffGroup(8));
  EXPECT_EQ(RoleData::GetRoleExpCfgByLv(3)->level, 3);
  EXPECT_EQ(RoleData::GetRoleExpCfgByLv(0), nullptr);
}

TEST_F(RoleDataTest, MoneyAndRevivalPrices) {
  attr.Merge({{ACTOR_GOLD, 30}, {ACTOR_BIND_GOLD, 12}});
  EXPECT_EQ(role.GetMainMoneyByType(tagAwardType::qat_7), 12);
  EXPECT_FALSE(role.GetMainMoneyByType(tagAwardType::qatEquipment));
  EXPECT_EQ(role.GetManMoneyByType(MoneyType::Yuanbao), 30);
  // 30 gold and 12 bound gold make exactly 42, which is enough. The next check leaves the bound
  // gold out, so 31 is too much.
  EXPECT_TRUE(role.GetIsEnoughAllGold(42));
  EXPECT_FALSE(role.GetIsEnoughUseGold(31));
  EXPECT_EQ(RoleData::GetMoneyTypeIcon(MoneyType::Coin), "res/xui/common/coin.png");
  EXPECT_FALSE(RoleData::GetMoneyTypeIcon(MoneyType::Honour));
  // A price in coins shows the coin of the money bar, not the picture of bound diamonds.
  EXPECT_EQ(RoleData::GetMoneyTypeIconByAwardType(tagAwardType::qatMoney), RoleData::GetMoneyTypeIcon(MoneyType::Coin));
  EXPECT_EQ(RoleData::GetMoneyTypeIconByAwardType(tagAwardType::qatBindMoney),
            RoleData::GetMoneyTypeIcon(MoneyType::BindCoin));

  // An explicit 0 costs nothing, and is not the same as leaving the argument out: then the day's
  // revivals set the price, 10 at first and 20 after four.
  EXPECT_EQ(role.GetRevivalCoin(0), 0);
  EXPECT_EQ(role.GetRevivalCoin(), 10);
  role.SetDayRevivalTimes(4);
  EXPECT_EQ(role.GetRevivalCoin(), 20);
}

TEST_F(RoleDataTest, RowsPairRangesAndHideOtherProfessions) {
  // The maximum stands before the minimum with another attribute between them, so pairing must not
  // rely on the order or on neighbours.
  const AttrList attack{{PHYSICAL_ATTACK_MAX_ADD, 20}, {MAX_HP_ADD, 7}, {PHYSICAL_ATTACK_MIN_ADD, 10}};
  attr.Set(ACTOR_PROF, 1);
  EXPECT_EQ(RoleData::FormatAttrContent(attack), "生命上限：7\n物理攻击：10-20");
  EXPECT_EQ(RoleData::FormatAttrContent({{PHYSICAL_ATTACK_MIN_ADD, 0}, {PHYSICAL_ATTACK_MAX_ADD, 0}}), "物理攻击：0-0")
      << "a range of nothing is a range too";
  EXPECT_EQ(RoleData::FormatAttrContent({{PHYSICAL_ATTACK_MIN_ADD, 0}, {PHYSICAL_ATTACK_MAX_ADD, 5}}), "物理攻击：0-5");
  EXPECT_EQ(RoleData::FormatRoleAttrStr(attack).at(1).value_r, 20);
  EXPECT_EQ(RoleData::FormatRoleAttrStr(attack, false).size(), 3u);
  // The minimum is marked 3 while the role's profession is 1, so it is dropped. The maximum, left
  // without its partner, is shown under its own name.
  EXPECT_EQ(RoleData::FormatAttrContent({{PHYSICAL_ATTACK_MAX_ADD, 20}, {PHYSICAL_ATTACK_MIN_ADD, 10, 3}}),
            "最大物理攻击：20");
  EXPECT_EQ(
      RoleData::FormatAttrContent({{MAGIC_DEFENCE_MIN_POWER, 0.1}, {MAGIC_DEFENCE_MAX_POWER, 0.2}, {MAX_HP_ADD, 1}},
                                  {.type_str_color = "ffffff"}, ","),
      "{color;ffffff;魔法防御加成}：10%-20%,{color;ffffff;生命上限}：1");

  attr.Set(ACTOR_PROF, 2);
  // Profession 2 hides both halves of physical attack. A third argument of 0 brings the pair back,
  // and the uncombined form lists all three entries.
  EXPECT_EQ(RoleData::FormatAttrContent(attack), "生命上限：7");
  EXPECT_EQ(RoleData::FormatRoleAttrStr(attack, true, 0).size(), 2u);
  EXPECT_EQ(RoleData::FormatRoleAttrStrNotCombination(attack).size(), 3u);
  attr.Set(ACTOR_PROF, 12);
  EXPECT_EQ(RoleData::FormatRoleAttrStr(attack).size(), 2u) << "the ignore set goes by the full profession";

  const auto rows = RoleData::FormatRoleAttrStr({{GAME_ATTRIBUTE_TYPE{83}, 1}, {GAME_ATTRIBUTE_TYPE{82}, 1}});
  EXPECT_EQ(rows.at(0).value_color, "ff2828");
  EXPECT_FALSE(rows.at(1).type_color);
}

using RoleDataInGame = GameTest;

TEST_F(RoleDataInGame, OnlyARiseInCoinsChimes) {
  // The cases build on each other: 90 is a fall only because the case before left 100.
  const std::tuple<OBJ_ATTR, int, unsigned> cases[] = {
      {ACTOR_COIN, 100, 1}, {ACTOR_COIN, 90, 0}, {ACTOR_GOLD, 5, 0}, {ACTOR_BIND_COIN, 1, 1}};
  for (const auto& [key, value, sounds] : cases) {
    Wait(1);
    const unsigned before = AudioEngine::getInstance().getPlayedEffectCount();
    RoleData::Instance().SetAttr(key, value);
    EXPECT_EQ(AudioEngine::getInstance().getPlayedEffectCount() - before, sounds) << value;
  }
}

struct RoleTexts : testing::Test, ItemModels {};

TEST_F(RoleTexts, ValuesAreWrittenByTheirKind) {
  // A fraction is multiplied by 100 for its percentage, while type 186 counts hundredths of a
  // percent, so 1234 gives 12.34%. For type 59 the 3 above the low byte of 0x3ff is shown.
  const std::tuple<int, double, const char*> cases[] = {
      {126, 0.043, "4.3%"}, {186, 1234, "12.34%"}, {56, 3, "3秒"}, {59, 0x3ff, "+3"}, {9, 12.5, "12.5"}};
  for (const auto& [code, value, text] : cases)
    EXPECT_EQ(RoleData::FormatValueStr(GAME_ATTRIBUTE_TYPE{code}, value), text);
  EXPECT_EQ(RoleData::FormatObjAttrValueStr(ACTOR_CRITRATE, 1250), "12.50%");
  EXPECT_EQ(RoleData::FormatObjAttrValueStr(CREATURE_MP, 1250), "1250");
  // A packed level holds the circle in its thousands: 3045 is level 45 with 3.
  EXPECT_EQ(RoleData::GetLevelString(3045), RoleData::GetLevelString(45, 3));
}

TEST_F(RoleTexts, TheServerPrefixIsDropped) {
  // A prefix needs a digit after the "s" and something behind the digits, so "s.Tom" and "s1" stay
  // whole, while "s123" is dropped entirely.
  const std::pair<const char*, const char*> cases[] = {
      {"s12.Tom", "Tom"},   {"Tom", "Tom"}, {"s.Tom", "s.Tom"}, {"s1", "s1"}, {"s123", ""},
      {"s1小明", "s1小明"}, {"", ""}};
  for (const auto& [name, bare] : cases) EXPECT_EQ(RoleData::SubRoleName(name), bare);
}

}  // namespace
}  // namespace tavo
