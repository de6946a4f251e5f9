#include <gmock/gmock.h>

#include "host/util_ex.h"
#include "tests/game/bag/bag_model.h"
#include "tests/support/log_check.h"

namespace tavo {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::Pair;
using enum BagData::BagType;

constexpr int kPotion = 5937;
constexpr int kMaterial = 3499;
constexpr int kWeapon = 10;

struct BagOrder : testing::Test, BagModel {
  BagOrder() { vos.GetMainRoleVo().role_id = 255; }

  void Relogin(std::vector<ItemDataWrapper> stacks) {
    bag.Clear();
    Fill(std::move(stacks));
  }
  void WriteFile(std::string_view text) { ASSERT_TRUE(UtilEx::writeText(BagData::GetBagIndexFilePath(), text)); }
  static std::string Series(uint64_t series) { return ItemSeries{series}.ToString(); }
  const std::string one_record_ = Series(1) + ";1;5;";
};

TEST_F(BagOrder, ALayoutSurvivesTheNextLogin) {
  EXPECT_THAT(BagData::GetBagIndexFilePath(), EndsWith("/ff.tmp"));
  const std::vector stacks = {Stack(1, kWeapon), Stack(2, kPotion), Stack(3, kMaterial), Stack(4, kWeapon),
                              Stack(5, kPotion)};
  Fill(stacks);
  bag.GetBagChangeList(all);
  ASSERT_THAT(Cells(all), ElementsAre(1, 2, 3, 4, 5));
  bag.SortAllBagList();
  const std::vector<uint64_t> tidied_all = Cells(all);
  const std::vector<uint64_t> tidied_prop = Cells(prop);
  BagData::SaveBagIndexList();

  const std::string text = UtilEx::readText(BagData::GetBagIndexFilePath()).value_or("");
  EXPECT_EQ(bag.ReadBagIndexText(text).size(), 5u);
  EXPECT_THAT(bag.ReadBagIndexText(text).at({2}), ElementsAre(Pair(1, testing::_), Pair(3, testing::_)));

  // The server sends the stacks in another order; the cells are those of the tidy.
  Relogin({stacks.rbegin(), stacks.rend()});
  EXPECT_EQ(Cells(all), tidied_all);
  EXPECT_EQ(Cells(prop), tidied_prop);
  EXPECT_THAT(Cells(equip), ElementsAre(1, 4));
}

TEST_F(BagOrder, NewStacksMoveIntoTheGapsOfGoneOnesWhenThePageIsBuilt) {
  // Cells 1 and 4 were left by stacks that are gone; 7 and 8 are new.
  WriteFile(Series(10) + ";1;0;" + Series(12) + ";1;2;" + Series(13) + ";1;3;" + Series(15) + ";1;5;" + Series(16) +
            ";1;6;");
  Fill({Stack(10, kPotion), Stack(12, kPotion), Stack(13, kPotion), Stack(15, kPotion), Stack(16, kPotion),
        Stack(7, kPotion), Stack(8, kPotion)});
  EXPECT_THAT(Cells(all), ElementsAre(10, 0, 12, 13, 0, 15, 16, 7, 8));
  EXPECT_THAT(bag.GetBagIndexList(), testing::SizeIs(5));

  bag.ResetBagItemIndex();
  EXPECT_THAT(Cells(all), ElementsAre(10, 8, 12, 13, 7, 15, 16));
  EXPECT_THAT(bag.GetBagIndexList(), IsEmpty());
}

TEST_F(BagOrder, ADamagedFileCostsAtMostTheOrder) {
  const std::string one = Series(1), digits = "0000000000000012";
  struct Case {
    std::string text;
    std::map<int, int> first, second;  // The cells read for series 1 and for series 0x12.
    bool logged = true;
  };
  const Case cases[] = {
      // An all-digit series after a record of one pair is a record of its own.
      {one + ";1;4;" + digits + ";1;0;3;2;", {{1, 4}}, {{1, 0}, {3, 2}}, false},
      // Negative, fractional and absurd cells are skipped, the rest of the record is read.
      {one + ";1;-1;3;2;" + digits + ";1;2.5;", {{3, 2}}, {}},
      {one + ";1;99999999;" + digits + ";1;1e300;3;1;", {}, {{3, 1}}},
      // A field out of place ends the reading; what came before stays.
      {one + ";1;4;junk;" + digits + ";1;0;", {{1, 4}}, {}},
      {one + ";1;", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const LogCapture logs;
    const BagData::BagIndexList list = BagData::ReadBagIndexText(c.text);
    const auto cells = [&](uint64_t series) {
      const auto found = list.find({series});
      return found == list.end() ? std::map<int, int>{} : found->second;
    };
    EXPECT_EQ(cells(1), c.first);
    EXPECT_EQ(cells(0x12), c.second);
    EXPECT_EQ(!logs.lines().empty(), c.logged);
  }

  // Every stack is still in the bag and in a cell of its own, whatever the file says.
  WriteFile(one + ";1;0;" + Series(2) + ";1;0;" + Series(3) + ";1;7;nonsense");
  Fill({Stack(1, kPotion), Stack(2, kPotion), Stack(3, kPotion), Stack(4, kPotion)});
  EXPECT_THAT(Cells(all), ElementsAre(1, 0, 0, 0, 0, 0, 0, 3, 2, 4));
  bag.ResetBagItemIndex();
  EXPECT_THAT(Cells(all), ElementsAre(1, 4, 0, 0, 0, 0, 0, 3, 2));
}

// A file can only be as long as the bag is wide: a longer one is not the bag's and is not read, nor held in memory.
TEST_F(BagOrder, AFileOfMoreRecordsThanTheBagHasCellsIsRefused) {
  const int cells = BagData::GetBagCellCount();
  std::string records;
  for (int series = 1; series <= cells + 1; ++series) records += Series(series) + ";1;0;";
  {
    const LogCapture logs;
    EXPECT_THAT(BagData::ReadBagIndexText(records), IsEmpty());
    EXPECT_TRUE(logs.Contains("more records than the bag's"));
  }
  const std::string full = records.substr(0, records.size() - Series(1).size() - 5);
  EXPECT_EQ(BagData::ReadBagIndexText(full).size(), static_cast<size_t>(cells));

  // A file far longer than any record list is not even read.
  WriteFile(one_record_ + std::string(static_cast<size_t>(cells) * 100, ';'));
  const LogCapture logs;
  Fill({Stack(1, kPotion), Stack(2, kPotion)});
  EXPECT_TRUE(logs.Contains("longer than the bag's cells can need"));
  EXPECT_THAT(Cells(all), ElementsAre(1, 2));
}

}  // namespace
}  // namespace tavo
