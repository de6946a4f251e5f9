/*
 * Checks item records and the equipment slot maps against expected values. The record tests read
 * through one fixture, which fetches a record by id and flattens its attributes to text; three of
 * them go on from a record's icon to a picture in a rule book read from folders beside the
 * executable. The catalogue tests combine exact sample rows, tallies over a fixed set of ids and a
 * formula per family, so changing one family's numbers can mean changing several tests. The slot
 * tests use neither the fixture nor the records.
 */
#include <map>
#include <set>
#include <vector>

#include <gmock/gmock.h>

#include "base/text.h"
#include "config/equip_slots.h"
#include "host/files.h"
#include "standin/rule_book.h"
#include "tests/support/item_models.h"

namespace tavo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using enum ItemType;
using enum UseCondition;

struct ItemRecords : testing::Test, ItemModels {
  static const ItemConfig& Record(int id) { return ItemData::GetItemConfig(id); }

  // Writes the attributes as "type:value" pairs in the order the record stores them, so a
  // comparison also fails on a reordered list. Item 1 gives "9:100 11:499", and a record without
  // attributes gives the empty string. Spaces stand between entries and not after the last, which
  // the substring checks below depend on.
  static std::string Attrs(int id) {
    std::vector<std::string> entries;
    for (const TypedAttr& attr : Record(id).staitcAttrs) entries.push_back(Format("%d:%s", int(attr.type), attr.value));
    return Join(entries, " ");
  }
};

// The god spirit window's strip shows the items 1 to 7 side by side: the novice weapons, the swords and then the
// mage's staffs of the same three metals, each with a name and a picture of its own kind; no cell is an unknown box.
TEST_F(ItemRecords, TheGodSpiritStripHoldsTheNoviceWeaponsEachWithItsPicture) {
  const standin::RuleBook book({ExecutableFolder() + "/data/standin", ExecutableFolder() + "/generated/standin"});
  const char* names[] = {"木剑", "青铜剑", "精钢剑", "玄铁剑", "青铜法杖", "精钢法杖", "玄铁法杖"};
  for (int id = 1; id <= 7; ++id) {
    SCOPED_TRACE(id);
    const ItemConfig& record = Record(id);
    EXPECT_EQ(record.name, names[id - 1]);
    EXPECT_EQ(record.type, itWeapon);
    const auto icon = book.Find("xui/item/" + std::to_string(record.icon));
    ASSERT_TRUE(icon && icon->contains("emoji"));
    // Ids 1 to 4 are the swords and 5 to 7 the staffs, the same split as in the names array.
    EXPECT_EQ(icon->at("emoji").Text(), id <= 4 ? "🗡️" : "🪄");
    if (id >= 2) {
      // The order restarts with the staffs: ids 2, 3, 4 give 2, 3, 4, and ids 5, 6, 7 give 2, 3, 4
      // again. Item 1 is the wooden sword below the three metals and is left out.
      EXPECT_EQ(record.orderType, (id - 2) % 3 + 2) << "the metals' ladder";
    }
  }
  // The 7 in this key is an icon number, not an item id. Item 10 carries icon 7, while item 7 was
  // looked up above through its own record's icon.
  EXPECT_EQ(book.Find("xui/item/7")->at("emoji").Text(), "⚔️") << "the weapons of the circles keep their picture";
}

// The treasure pavilion's board and the sky tower's floors offer these goods side by side, the bound diamonds' gift
// and the lucky bag among them, and the board's cells of points hold the pavilion's two points: each has a picture of
// its own, and the points look like none of the goods that the wheels beside the pavilion give, the snow lotus and
// the heavenly book's token.
TEST_F(ItemRecords, TheGoodsOfTheActivityBoardsLookApart) {
  const standin::RuleBook book({ExecutableFolder() + "/data/standin", ExecutableFolder() + "/generated/standin"});
  // Maps a picture to the first item that showed it, so that a failure can name both items of a
  // clash.
  std::map<std::string, int> seen;
  for (const int id : {338, 522, 345, 352, 5937, 5938, 6094, 3989, 3990, 5957, 6600}) {
    const auto icon = book.Find("xui/item/" + std::to_string(Record(id).icon));
    ASSERT_TRUE(icon && icon->contains("emoji")) << id;
    // The insertion fails when the picture is already there, and the iterator then points at the
    // earlier item.
    const auto [first, fresh] = seen.emplace(icon->at("emoji").Text(), id);
    EXPECT_TRUE(fresh) << "items " << first->second << " and " << id << " look alike";
  }
}

// Items that a player meets beside each other or counts against each other: the star-soul bag's stones beside the
// essence that their decompose yields; the dungeon scroll that a map takes beside the heavenly book's token that the
// altar takes and the essence that raises a title. Each has a picture of its own, and of the stars (a plain star and
// a glowing one read as one picture) at most one is drawn as a star.
TEST_F(ItemRecords, ItemsMetTogetherLookApart) {
  const standin::RuleBook book({ExecutableFolder() + "/data/standin", ExecutableFolder() + "/generated/standin"});
  const std::set<std::string> stars = {"⭐", "🌟", "✨", "🌠"};
  // The map and the star list start afresh for each group, so items of different groups may share
  // a picture.
  for (const std::vector<int>& group : {std::vector<int>{6520, 6521, 6523, 5867}, std::vector<int>{678, 6600, 7344}}) {
    std::map<std::string, int> seen;
    std::vector<int> drawn_as_stars;
    for (const int id : group) {
      const auto icon = book.Find("xui/item/" + std::to_string(Record(id).icon));
      ASSERT_TRUE(icon && icon->contains("emoji")) << id;
      const std::string emoji = icon->at("emoji").Text();
      const auto [first, fresh] = seen.emplace(emoji, id);
      EXPECT_TRUE(fresh) << "items " << first->second << " and " << id << " look alike";
      // Two different star characters pass the uniqueness check above, so they are gathered here
      // and limited after the group is done.
      if (stars.contains(emoji)) drawn_as_stars.push_back(id);
    }
    EXPECT_LE(drawn_as_stars.size(), 1U) << "items " << testing::PrintToString(drawn_as_stars) << " are all stars";
  }
}

// Pins icon, price and the full attribute text of chosen ids, mostly at the ends of a family and
// at steps inside it. A change to the numbers behind a family shows up here as an exact
// difference.
TEST_F(ItemRecords, SampleRowsHoldTheirValues) {
  struct Sample {
    int id, icon, price;
    const char* attrs;
  };
  // The row for 1301 is meant to be bare: icon 0, price 0 and no attributes at all.
  const Sample samples[] = {
      {1, 1, 1250, "9:100 11:499"},
      {14, 8, 95000, "9:3075 11:15375"},
      {100, 54, 1725000, "9:3564 11:17818 21:5875 23:29374"},
      {147, 69, 56250000, "9:19599 11:97997 21:32312 23:161558"},
      {1054, 1051, 7500000, "9:15360 11:19200 21:11088 23:13860 5:278381 129:28560 97:35280 126:0.043 214:85000"},
      {1001, 1001, 5000000, "9:7888 11:9860 21:6788 23:8485 5:119601 30:0.02 194:5608 99:6928 214:50000 234:0.01"},
      {1050, 1006, 827500000,
       "9:820896 11:1026120 21:706453 23:883067 5:12446715 30:0.4 194:583615 99:720934 214:7400000 234:0.15"},
      {1051, 1051, 2500000, "9:3712 11:4640 21:2680 23:3350 5:67275 129:6902 97:8526 126:0.02 214:20000"},
      {1100, 1056, 413750000,
       "9:386304 11:482880 21:278863 23:348579 5:7001277 129:718284 97:887292 126:0.4 214:2960000"},
      {1101, 1101, 2500000, "9:5336 11:6670 21:3930 23:4913 5:67275 194:4406 99:4948 92:0.02 214:20000"},
      {1150, 1106, 413750000,
       "9:555312 11:694140 21:408999 23:511249 5:7001277 194:458554 99:514953 92:0.4 214:2960000"},
      {1151, 1151, 2500000, "9:4733 11:5916 21:4466 23:5583 5:67275 194:4406 99:4948 141:0.02 214:20000"},
      {1200, 1156, 413750000,
       "9:492538 11:615672 21:464772 23:580965 5:7001277 194:458554 99:514953 141:0.4 214:2960000"},
      {1201, 1201, 2500000, "9:6032 11:7540 5:224251 129:4437 194:1602 97:6699 186:200 214:20000"},
      {1250, 1206, 413750000, "9:627744 11:784680 5:23337590 129:461754 194:166747 97:697158 186:4000 214:2960000"},
      {1251, 1251, 2500000, "9:7795 11:9744 5:67275 129:4437 94:0.02 97:6090 99:2969 214:20000"},
      {1300, 1256, 413750000, "9:811238 11:1014048 5:7001277 129:461754 94:0.4 97:633780 99:308972 214:2960000"},
      {1301, 0, 0, ""},
      {1351, 1351, 937500, "9:450 11:2250 5:33330 236:80 237:14726 215:4480 225:165 230:0.012"},
      {1354, 1351, 5625000, "9:1890 11:9450 5:139986 236:320 237:61850 215:18760 225:413 230:0.03"},
      {1362, 1353, 39062500, "9:7020 11:35100 5:519948 236:960 237:229730 215:68880 225:1100 230:0.078"},
      {1370, 1354, 117187500, "9:14130 11:70650 5:1046562 236:1600 237:462404 215:137480 225:1100 230:0.12"},
      {1380, 1356, 293750000, "9:25650 11:128250 5:1899810 236:2400 237:839396 215:247800 225:1100 230:0.12"},
      {1400, 1356, 928125000, "9:57780 11:288900 5:4279572 236:2400 237:1890851 215:553280 225:1100 230:0.12"},
      {1401, 1401, 937500, "9:360 11:1800 21:408 23:2040 237:8400 238:5854 239:32 215:2560 225:165 230:0.01"},
      {1404, 1401, 5625000, "9:1512 11:7560 21:1714 23:8568 237:35280 238:24588 239:128 215:10720 225:413 230:0.025"},
      {1412, 1403, 39062500,
       "9:5616 11:28080 21:6365 23:31824 237:131040 238:91327 239:384 215:39360 225:1100 230:0.065"},
      {1420, 1404, 117187500,
       "9:11304 11:56520 21:12811 23:64056 237:263760 238:183824 239:640 215:78560 225:1100 230:0.1"},
      {1430, 1406, 293750000,
       "9:20520 11:102600 21:23256 23:116280 237:478800 238:333694 239:960 215:141600 225:1100 230:0.1"},
      {1450, 1406, 928125000,
       "9:46224 11:231120 21:52387 23:261936 237:1078560 238:751689 239:960 215:316160 225:1100 230:0.1"},
      {1451, 1451, 375000, "9:660 11:1650 21:561 23:1403 238:4112 239:16 215:4320 225:90 230:0.006"},
      {1454, 1451, 2250000, "9:2772 11:6930 21:2356 23:5891 238:17272 239:64 215:18090 225:225 230:0.015"},
      {1462, 1453, 15625000, "9:10296 11:25740 21:8752 23:21879 238:64152 239:192 215:66420 225:600 230:0.039"},
      {1470, 1454, 46875000, "9:20724 11:51810 21:17616 23:44039 238:129127 239:320 215:132570 225:600 230:0.06"},
      {1474, 1455, 70625000, "9:26928 11:67320 21:22889 23:57222 238:167783 239:384 215:171720 225:600 230:0.06"},
  };
  for (const Sample& sample : samples) {
    SCOPED_TRACE(sample.id);
    EXPECT_EQ(Record(sample.id).icon, sample.icon);
    EXPECT_EQ(Record(sample.id).recommend_price, sample.price);
    EXPECT_EQ(Attrs(sample.id), sample.attrs);
  }
}

// Attribute 126 runs from 0.02 at item 1051 to 0.35 at 1095; in even steps that is 0.33 / 44 =
// 0.0075 each. Item 1052 then falls on 0.0275 and is expected as 0.028, and item 1074 falls on
// 0.1925 and is expected as 0.193. Caps show where a value stops growing: attribute 230 is already
// 0.12 at item 1369 and still 0.12 at item 1400 in the samples above.
TEST_F(ItemRecords, HalvesRoundUpAndCapsHold) {
  // A trailing space marks the end of the number, so "126:0.35 " cannot match a longer value such
  // as 0.355. Entries without it are the last of their record, where no space follows.
  const std::pair<int, const char*> cases[] = {
      {1052, "126:0.028 "},       {1074, "126:0.193 "},  {1095, "126:0.35 "}, {1096, "126:0.36 "},
      {1002, "234:0.018"},        {1016, "234:0.14"},    {1017, "234:0.15"},  {1010, "194:65363 99:80742 "},
      {1352, "237:29453 "},       {1360, "237:182606 "}, {1361, "225:990 "},  {1369, "230:0.12"},
      {1455, "21:3030 23:7574 "},
  };
  for (const auto& [id, entry] : cases) EXPECT_THAT(Attrs(id), HasSubstr(entry)) << id;
}

// Walks the catalogue once, checking rules that hold for every visited record and counting the
// rest, then compares the counts. Adding, removing or recolouring a piece must be matched in the
// tallies.
TEST_F(ItemRecords, TheCatalogueHasItsFamiliesAndRules) {
  std::map<int, int> by_type, by_color, by_broadcast;
  std::set<int> icons, shapes;
  for (int id = 1; id <= 1474; ++id) {
    // Leaves 1, 10 to 14, 100 to 147 and 1000 to 1474. That is 1 + 5 + 48 + 475 = 529 records, the
    // sum that the type, colour and broadcast tallies each reach.
    if (id != 1 && (id < 10 || id > 14) && (id < 100 || id > 147) && id < 1000) continue;
    SCOPED_TRACE(id);
    const ItemConfig& record = Record(id);
    ++by_type[int(record.type)];
    ++by_color[record.color];
    ++by_broadcast[record.dropBroadcast];
    icons.insert(record.icon);
    shapes.insert(record.shape);
    EXPECT_EQ(std::tuple(record.item_id, record.dup, record.dura, record.dealPrice), std::tuple(id, 1, 50000, 10));
    EXPECT_EQ(record.showQualityBg, record.showQuality);
    // Both sides are booleans, so this fails for a missing effect as well as for an unexpected
    // one. The next check ties effectId to the same condition.
    EXPECT_EQ(record.tip_effect_id.has_value(), id >= 1000 && record.type != itWarmBloodOfficialSeal);
    EXPECT_EQ(record.effectId != 0, record.tip_effect_id.has_value());
    EXPECT_EQ(record.HasFlag("isTriggerScript"), id == 11 || id == 13 || id == 100);
    // The last digit of a shape is the gender the piece asks for, and 0 also stands for no gender
    // condition. Item 1007 has shape 21111 and gender 1; item 123 has shape 1610 and gender 0.
    EXPECT_EQ(record.shape % 10, record.Condition(ucGender).value_or(0));
    EXPECT_FALSE(record.name.empty() || record.desc.empty());
  }
  using Counts = std::map<int, int>;
  // The keys are the numeric values of ItemType, so renumbering the enum breaks this even when no
  // record changes.
  EXPECT_EQ(by_type, (Counts{{1, 6},
                             {2, 48},
                             {10, 51},
                             {11, 50},
                             {12, 50},
                             {13, 50},
                             {14, 50},
                             {15, 50},
                             {16, 50},
                             {27, 50},
                             {28, 50},
                             {29, 24}}));
  EXPECT_EQ(by_color, (Counts{{0x00FF00, 1}, {0xDE00FF, 9}, {0xFF8A00, 51}, {0xFF0000, 51}, {0xFFFF00, 417}}));
  EXPECT_EQ(by_broadcast, (Counts{{-1, 525}, {0, 1}, {5, 1}, {7, 2}}));
  // A zero counts as a value of its own in both sets: item 1301 has icon 0 and item 1474 has shape
  // 0.
  EXPECT_EQ(icons.size(), 76u);
  EXPECT_EQ(shapes.size(), 29u);
}

TEST_F(ItemRecords, TierAndGenderGiveTheIdentityOfAPiece) {
  // The numbers below read in this order: suit type, suit id, order, icon, shape, sell-buy type.
  // The order is optional and is dereferenced here, so use this only for ids that have one.
  const auto identity = [](int id) {
    const ItemConfig& record = Record(id);
    return std::vector{record.suitType, record.suitId, *record.orderType,
                       record.icon,     record.shape,  record.sellBuyType};
  };
  EXPECT_THAT(identity(1), ElementsAre(1, 0, 1, 1, 110, 1));
  EXPECT_THAT(identity(10), ElementsAre(1, 5, 10, 7, 710, 1));
  EXPECT_THAT(identity(123), ElementsAre(1, 32, 37, 61, 1610, 1));
  EXPECT_THAT(identity(1000), ElementsAre(3, 50, 50, 956, 21510, 3));
  EXPECT_THAT(identity(1007), ElementsAre(3, 7, 7, 1002, 21111, 3));
  EXPECT_THAT(identity(1474), ElementsAre(6, 24, 24, 1455, 0, 4));
  // ElementsAre compares by position, so gender has to come before the circle. Item 109 asks for
  // circle (109 - 59) / 2 = 25.
  EXPECT_THAT(Record(109).conds, ElementsAre(ItemCondition{ucGender, 0}, ItemCondition{ucMinCircle, 25}));
  EXPECT_THAT(Record(1000).conds, ElementsAre(ItemCondition{ucLevel, 1}, ItemCondition{ucGender, 0}));
  EXPECT_THAT(Record(1351).conds, ElementsAre(ItemCondition{ucMinCircle, 2}));
  EXPECT_THAT(Record(1400).conds, ElementsAre(ItemCondition{ucMinCircle, 6}));
  // Item 1000 is a second piece of tier 50: it has the attributes of 1050 but asks for gender 0
  // instead of 1.
  EXPECT_EQ(Attrs(1000), Attrs(1050));
}

// Every piece of the catalogue: the suit it counts for, its tier and order, and who may wear it.
TEST_F(ItemRecords, EveryPieceHasTheSuitTierOrderAndConditionsOfItsFamily) {
  struct Expected {
    int suit_type, tier, order;
    std::vector<ItemCondition> conds;
  };
  // Works out the expected values from the id alone. The branches test upper bounds in rising
  // order, so they must keep that order, and an id outside the loop's filter would fall into a
  // neighbouring family's formula: 2 would get tier -3.
  const auto expected = [](int id) -> Expected {
    if (id == 1) return {1, 0, 1, {{ucLevel, 1}}};
    if (id <= 14) return {1, id - 5, id, {{ucMinCircle, id - 5}}};
    if (id <= 147) {
      // Integer division pairs an odd id with the even one after it: 101 and 102 both give tier
      // 21, for gender 0 and 1. The ends have no partner, 100 giving tier 20 and 147 tier 44.
      const int tier = (id - 59) / 2;
      return {1, tier, tier + 5, {{ucGender, id % 2 == 1 ? 0 : 1}, {ucMinCircle, tier}}};
    }
    // Must come before the next branch, which would give this id tier 0 and gender 1.
    if (id == 1000) return {3, 50, 50, {{ucLevel, 1}, {ucGender, 0}}};
    if (id <= 1050) return {3, id - 1000, id - 1000, {{ucLevel, 1}, {ucGender, 1}}};
    // Six blocks of fifty ids share one formula, the remainder restarting the tier: 1100 gives 49
    // + 1 = 50 and 1101 gives 1.
    if (id <= 1350) return {4, (id - 1051) % 50 + 1, (id - 1051) % 50 + 1, {{ucLevel, 1}}};
    // The luxury pieces: from the second circle, one more every ten tiers.
    if (id <= 1450) return {5, (id - 1351) % 50 + 1, (id - 1351) % 50 + 1, {{ucMinCircle, 2 + (id - 1351) % 50 / 10}}};
    // This family has a single block of 24 ids, so no remainder is needed. Item 1460 still asks
    // for circle 2, 1461 for 3, and 1474 for 2 + 23 / 10 = 4.
    return {6, id - 1450, id - 1450, {{ucMinCircle, 2 + (id - 1451) / 10}}};
  };
  for (int id = 1; id <= 1474; ++id) {
    // The same ids as in the tally test; the two filters have to change together.
    if (id != 1 && (id < 10 || id > 14) && (id < 100 || id > 147) && id < 1000) continue;
    SCOPED_TRACE(id);
    const ItemConfig& record = Record(id);
    const Expected want = expected(id);
    EXPECT_EQ(std::tuple(record.suitType, record.suitId, record.orderType),
              std::tuple(want.suit_type, want.tier, std::optional(want.order)));
    EXPECT_EQ(record.conds, want.conds);
    // Depends on the numeric order of ItemType: types up to itDress give 1, later ones up to
    // itWarmBloodOfficialSeal give 3, and those beyond give 4.
    EXPECT_EQ(record.sellBuyType, record.type <= itDress ? 1 : record.type <= itWarmBloodOfficialSeal ? 3 : 4);
  }
}

TEST(EquipSlots, TypesSlotsAndIndexesMapBothWays) {
  using Model = EquipSlotModel;
  // The last slot is included. Types worn on both hands need the hand as well as the type to lead
  // back to their slot, which is why both are passed.
  for (int slot = 0; slot <= EquipSlot::itMaxEquipPos; ++slot) {
    EXPECT_EQ(Model::GetEquipSlotByType(Model::GetTypeByEquipSlot(slot), Model::GetEquipHandPos(slot)), slot);
    // The hand is 1 for the second slot of a pair and 0 elsewhere. Slot 5, for one, is the second
    // bracelet, next to slot 4.
    EXPECT_EQ(Model::GetEquipHandPos(slot), slot == 5 || slot == 7 || slot == 15 || slot == 17);
  }
  EXPECT_EQ(Model::GetTypeByEquipSlot(39), itWarmBloodKneecap);
  EXPECT_EQ(Model::GetTypeByEquipSlot(40), itWarmBloodPendant);
  // Slots outside the range give the undefined type and hand 0 instead of failing.
  EXPECT_EQ(Model::GetTypeByEquipSlot(43), itUndefinedType);
  EXPECT_EQ(Model::GetTypeByEquipSlot(-1), itUndefinedType);
  EXPECT_EQ(Model::GetEquipHandPos(-1), 0);
  EXPECT_EQ(Model::GetEquipSlotByType(itBracelet), 4);
  EXPECT_EQ(Model::GetEquipSlotByType(itBracelet, 1), 5);
  // A type paired with a hand it does not have gives -1, as does the undefined type.
  for (const auto& [type, hand] : {std::pair{itWeapon, 1}, {itGlove, 0}, {itRing, 2}, {itUndefinedType, 0}}) {
    EXPECT_EQ(Model::GetEquipSlotByType(type, hand), -1);
  }
  // Indexes are a numbering apart from slots, and their default hand differs: leaving the hand out
  // gives the ring's index 8, while hand 0 gives 7. For the bracelet's slot above, leaving it out
  // gives the first of the pair.
  EXPECT_EQ(Model::GetEquipIndexByType(itRing), 8);
  EXPECT_EQ(Model::GetEquipIndexByType(itRing, 0), 7);
  EXPECT_EQ(Model::GetEquipIndexByType(itWarmBloodDivinesword), -1);
  EXPECT_EQ(Model::GetEquipTypeByIndex(13), itShield);
  EXPECT_EQ(Model::GetEquipTypeByIndex(18), itSpecialRing);
  EXPECT_EQ(Model::GetEquipIndexByType(itElbowPads), EquipIndex::CrossEquipElbowPads);
  // The index numbering has gaps, even between valid entries: 13 is the shield, yet 12 and 14 map
  // to nothing.
  for (const int index : {0, 11, 12, 14, 19, 36, 40, 100}) EXPECT_EQ(Model::GetEquipTypeByIndex(index), itUndefinedType);
}

}  // namespace
}  // namespace tavo
