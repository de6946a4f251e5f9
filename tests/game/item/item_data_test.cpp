/*
 * Checks the item model: finding, sharing and replacing records, sorting types into kinds,
 * building names, scoring attributes, comparing with worn pieces and turning award rows into
 * items. Most tests use a fixture that adds made-up records through items, while the static
 * ItemData calls answer from whichever object is the current instance. Scores and use limits also
 * read the role, so its attributes are set before the calls that need them. Two tests build their
 * own services over JSON held in memory and so need no shipped record.
 */
#include <gmock/gmock.h>

#include "base/table_reader.h"
#include "base/value.h"
#include "game/common/color.h"
#include "game/common/common_strings.h"
#include "tests/support/game_test.h"
#include "tests/support/item_models.h"
#include "tests/support/log_check.h"

namespace tavo {
namespace {

using testing::ElementsAre;
using enum GAME_ATTRIBUTE_TYPE;
using enum ItemType;
using enum UseCondition;

struct ItemModel : testing::Test, ItemModels {
  // Adds a record without naming an id, so each call yields a new one.
  int Make(ItemConfig record) { return items.AddVirtualItemConfig(std::move(record)); }
};

TEST_F(ItemModel, ARecordIsSharedForTheRunAndAnUnknownIdGivesTheDefault) {
  const ItemConfig& sword = ItemData::GetItemConfig(1);
  // The address must be the same after the frames have run, so callers may hold on to a reference
  // to a record.
  Frame(125);
  EXPECT_EQ(&ItemData::GetItemConfig(1), &sword);
  EXPECT_EQ(sword.name, "木剑");
  // Zero, negative and unused ids alike give a record equal to the default one, so callers get no
  // failure to check for.
  for (int id : {0, -5, 99, 9999, 10000}) EXPECT_EQ(ItemData::GetItemConfig(id), ItemConfig{}) << id;
}

TEST(ItemFiles, AMalformedRecordIsReportedAndAMissingTextIsEmpty) {
  // Record 1 has a string where type needs a number. Record 2 is well formed, but only its desc
  // key i2 has a text; its name key n2 has none.
  const std::map<std::string, std::string> files = {
      {"config/client/item_cfg/1.json", R"({"id": 1, "type": "sword"})"},
      {"config/client/item_cfg/2.json", R"({"id": 2, "type": 1, "name": "n2", "desc": "i2", "color": 0, "icon": 2})"},
      {"config/client/item_lang.json", R"({"i2": "text"})"},
  };
  CoreServices core;
  // An absent file is answered with nullopt, not with empty text.
  ConfigManager config(
      [&](const std::string& file) { return files.contains(file) ? std::optional(files.at(file)) : std::nullopt; });
  ItemData items;
  // Declared before the read that fails, so that it is in place when the error is reported.
  ExpectedError error("item_cfg/1");
  EXPECT_EQ(ItemData::GetItemConfig(1), ItemConfig{});
  EXPECT_EQ(ItemData::GetItemName(2), "");
  // The missing name does not spoil the record: its other text is still looked up.
  EXPECT_EQ(ItemData::GetItemConfig(2).desc, "text");
}

TEST_F(ItemModel, ASecondModelIsReportedAndAnswersFromItsOwnStore) {
  const int first = Make({.name = "a"});
  const ExpectedError twice("[ItemData] Attemp to create a singleton twice !");
  {
    // The newer object takes over as the instance as soon as it is built, so static calls no
    // longer see the records of the first.
    ItemData second;
    EXPECT_EQ(&ItemData::Instance(), &second);
    EXPECT_EQ(ItemData::GetItemConfig(first), ItemConfig{}) << "the new object starts with an empty store";
    EXPECT_EQ(second.AddVirtualItemConfig({}), 1000001) << "and its own counter";
  }
  // The first object is not put back when the second ends. After this point the test has no
  // current instance, although items still exists.
  EXPECT_EQ(ItemData::Find(), nullptr) << "its end clears the instance";
}

TEST_F(ItemModel, ClientMadeRecordsGetNewIdsOrReplaceTheirOwn) {
  EXPECT_EQ(Make({.name = "a"}), 1000001);
  const ItemConfig& held = ItemData::GetItemConfig(1000001);
  // Naming an id overwrites that record in place, so the reference taken before shows the new
  // name. The counter does not move: the next new record gets 1000002.
  EXPECT_EQ(items.AddVirtualItemConfig({.name = "b"}, 1000001), 1000001);
  EXPECT_EQ(Make({}), 1000002);
  EXPECT_EQ(std::tuple(held.id, held.item_id, held.name), std::tuple(1000001, 1000001, "b"));
}

// Tests both sides of the borders between kinds, such as 1300 and 1301, where an off-by-one in a
// range would show.
TEST_F(ItemModel, KindsEndWhereTheirFamiliesDo) {
  EXPECT_TRUE(ItemData::IsReXueEquip(1300));
  EXPECT_FALSE(ItemData::IsReXueEquip(1301));
  EXPECT_TRUE(ItemData::IsBaseEquipType(itWarmBloodOfficialSeal));
  EXPECT_FALSE(ItemData::IsBaseEquipType(itSubmachineGun));
  // An unknown id is no equipment, even though the type of the default record passes
  // GetIsEquipType further down. The check by id therefore has to turn unknown ids away itself.
  EXPECT_FALSE(ItemData::GetIsEquip(99) || ItemData::GetIsEquip(Make({.type = it_42})));
  EXPECT_TRUE(ItemData::IsWingEquipGod(Make({.type = itWingEquip, .stype = 5})));
  EXPECT_FALSE(ItemData::IsWingEquipVic(Make({.type = itWingEquip})));
  EXPECT_TRUE(ItemData::IsGodEquip(14) && !ItemData::IsGodEquip(100));
  for (ItemType type : {itUndefinedType, itWeapon, itFunctionItem, itHpPot}) EXPECT_FALSE(ItemData::IsCompose(type));
  using ById = bool (*)(int);
  // The casts pick the overload that takes an id, so that all these checks fit in one list and can
  // be asked about the same unknown id.
  for (ById kind :
       {ById{&ItemData::GetIsFuwen}, ById{&ItemData::IsHeart}, ById{&ItemData::IsHoly}, ById{&ItemData::GetIsShenyu},
        ById{&ItemData::GetIsBagComspoe}, ById{&ItemData::IsGodFurnaceEquip}, ById{&ItemData::IsGodEquip}})
    EXPECT_FALSE(kind(99));
  EXPECT_TRUE(ItemData::GetIsEquipType(ItemData::GetItemConfig(99).type));
  EXPECT_TRUE(ItemData::GetIsCanRecycle(1) && !ItemData::GetIsCanRecycle(2093) && !ItemData::GetIsCanRecycle(5937));
}

TEST_F(ItemModel, TheMarketFilesATypeUnderItsFirstCategory) {
  EXPECT_EQ(ItemData::GetConsignmentTypeName(itHelmet), "装备");
  EXPECT_EQ(ItemData::GetConsignmentTypeName(itFunctionItem), Language::Common::Stuff);
  // A type that no category lists gives an empty name.
  EXPECT_EQ(ItemData::GetConsignmentTypeName(itGlove), "");
}

// Fixes the exact markup strings. An unknown id still gives a well-formed tag with colour 000000
// and no name.
TEST_F(ItemModel, NamesComeInTheItemsColour) {
  EXPECT_EQ(ItemData::GetItemNameRich(1), "{color;00ff00;木剑}");
  EXPECT_EQ(ItemData::GetItemNameRich(99), "{color;000000;}");
  // Added text takes the item's colour unless one is passed. Passing a size changes the tag to
  // colorandsize for both parts.
  EXPECT_EQ(ItemData::GetItemNameAddTextRich(1, "x2"), "{color;00ff00;木剑}{color;00ff00;x2}");
  EXPECT_EQ(ItemData::GetItemNameAddTextRich(1, "x2", 18, COLOR3B::RED),
            "{colorandsize;00ff00;18;木剑}{colorandsize;ff2828;18;x2}");
  EXPECT_EQ(ItemData::GetItemTitleRich(Make({.name = "n", .title = "t"}), {}, "aaaaaa"), "{color;aaaaaa;t}");
  // The first number is how many pictures to draw and the second the total. The rest is filled up
  // only when the flag is set: 1 of 2 gives one a and one b. A negative count draws nothing.
  EXPECT_EQ(ItemData::GetRichNumPatterm(1, 3, "a"), "{image;a;}");
  EXPECT_EQ(ItemData::GetRichNumPatterm(1, 2, "a", true, "b"), "{image;a;}{image;b;}");
  EXPECT_EQ(ItemData::GetRichNumPatterm(-1, 2, "a", true), "");
  EXPECT_EQ(ItemData::GetItemTypeName(itWeapon), "武器");
  EXPECT_EQ(ItemData::GetItemTypeName(itMine), "材料");
  EXPECT_EQ(ItemData::GetItemTypeName(itUndefinedType), "");
  EXPECT_EQ(ItemData::GetEquipTypeName(GameEnum::EQUIP_TYPE_TOUKUI), "头盔");
  EXPECT_EQ(ItemData::GetEquipTypeName(GameEnum::EQUIP_TYPE_HUTUI), "护腿");
  EXPECT_EQ(ItemData::GetEquipTypeName(GameEnum::EQUIP_TYPE_JIEZHI), "戒指");
  EXPECT_EQ(ItemData::GetEquipTypeName(0), "");
  // One past the last equip type must give an empty name, as 0 does.
  EXPECT_EQ(ItemData::GetEquipTypeName(GameEnum::EQUIP_TYPE_JIEZHI + 1), "");
}

TEST_F(ItemModel, BasePlusRaisesTheScoredAndTheShownListDifferently) {
  const GAME_ATTRIBUTE_TYPE other{214};
  // The record lists an attribute outside the usual ones first, so that the two results can differ
  // in order as well as in value.
  const ItemConfig record = {.staitcAttrs = {{other, 100}, {PHYSICAL_ATTACK_MIN_ADD, 15}, {MAX_HP_ADD, 0.5}},
                             .basePlus = 10};
  // With basePlus 10, 15 becomes 16.5 and is cut to 16, 0.5 becomes 0.55 and keeps its fraction,
  // and attribute 214 stays at 100 and moves to the end.
  EXPECT_THAT(ItemData::GetStaitcAttrs(record),
              ElementsAre(TypedAttr{PHYSICAL_ATTACK_MIN_ADD, 16}, TypedAttr{MAX_HP_ADD, 0.55}, TypedAttr{other, 100}));
  // This list keeps the record's order and raises attribute 214 to 110, but leaves the fraction
  // 0.5 as it was.
  EXPECT_THAT(ItemData::GetRealAttrs(record),
              ElementsAre(TypedAttr{other, 110}, TypedAttr{PHYSICAL_ATTACK_MIN_ADD, 16}, TypedAttr{MAX_HP_ADD, 0.5}));
}

TEST_F(ItemModel, AnInstanceAddsItsSpecialAttributesAndKeepsItsScore) {
  // The score depends on the profession's weights, so the role gets one first.
  role.SetAttr(OBJ_ATTR::ACTOR_PROF, 1);
  ItemDataWrapper sword = Stack(1, 1);
  const int64_t plain = ItemData::GetItemScoreByData(sword);
  EXPECT_GT(plain, 0);

  sword.index_list = {1, 2, 3, 0, 1, 1, 9, 1, 1, 1, 1, 1};
  EXPECT_THAT(ItemData::GetJipingAttrs(sword), ElementsAre(TypedAttr{PHYSICAL_DEFENCE_MAX_ADD, 240}));
  // Special attributes count only when the second argument asks for them; the plain score stays
  // equal to that of the bare sword.
  EXPECT_EQ(ItemData::GetItemScoreByData(sword), plain);
  EXPECT_GT(ItemData::GetItemScoreByData(sword, true), plain);
  // Nothing worn means that a piece with a score is an improvement, but record 1301, which scores
  // 0, is not.
  EXPECT_TRUE(ItemData::CompareWithWorn(sword, nullptr));
  EXPECT_FALSE(ItemData::CompareWithWorn(Stack(2, 1301), nullptr));
}

// The features that dress star souls, wing equipment and the war pet stand in as one map of worn pieces.
TEST_F(ItemModel, AnOfferedPieceBeatsOnlyAWornOneThatScoresLess) {
  role.SetAttr(OBJ_ATTR::ACTOR_PROF, 1);
  // Pieces differ in type and in a single attack value, so that value alone decides which scores
  // higher.
  const auto piece = [&](uint64_t series, ItemType type, double attack) {
    return Stack(series, Make({.type = type, .stype = 3, .staitcAttrs = {{PHYSICAL_ATTACK_MAX_ADD, attack}}}));
  };
  std::map<WornKind, ItemRef> worn;
  // Notes each question put to the features, so that the arguments can be checked as well as the
  // answers.
  std::vector<std::tuple<WornKind, ItemType, int>> asked;
  // The handles keep the features registered; dropping them further down takes the features away.
  std::vector<Handle> features;
  for (WornKind kind : {WornKind::StarSoul, WornKind::WingEquip, WornKind::WarPetEquip}) {
    // kind is captured by value because the loop variable is gone when the callback runs. A kind
    // missing from worn yields an empty reference.
    features.push_back(ItemData::WornPieces().Add(kind, [&, kind](ItemType type, int stype) {
      asked.emplace_back(kind, type, stype);
      return worn[kind];
    }));
  }

  const ItemDataWrapper soul = piece(1, itStarSoul, 100);
  const ItemDataWrapper wing = piece(2, itWingEquip, 100);
  const ItemDataWrapper pet = piece(3, itHeroEquipMin, 100);
  // Star souls serve as the worn piece for all three kinds, since the comparison goes by score
  // here.
  const auto lower = std::make_shared<const ItemDataWrapper>(piece(4, itStarSoul, 50));
  const auto equal = std::make_shared<const ItemDataWrapper>(piece(5, itStarSoul, 100));
  const auto empty = std::make_shared<const ItemDataWrapper>();
  // Asks all three comparisons at once, so each state of worn is tried on each of them.
  const auto all = [&] {
    return std::tuple(ItemData::GetXinghunTip(3, soul, itStarSoul), ItemData::GetWingEquipTip(3, wing, itWingEquip),
                      ItemData::GetZhanjiangTip(pet, itHeroEquipMin));
  };
  // An equal score is not better. No piece and a piece without an item both count as an empty
  // slot, which the offered piece beats.
  for (const auto& [name, worn_piece, better] :
       {std::tuple{"lower", lower, true}, {"equal", equal, false}, {"none", ItemRef(), true}, {"empty", empty, true}}) {
    worn = {{WornKind::StarSoul, worn_piece}, {WornKind::WingEquip, worn_piece}, {WornKind::WarPetEquip, worn_piece}};
    const auto [star_soul, wing_equip, war_pet] = all();
    for (const WornComparison& answer : {star_soul, wing_equip, war_pet}) {
      EXPECT_EQ(answer.better, better) << name;
      EXPECT_EQ(answer.hand_pos, EQUIP_HAND_POS::LEFT) << name;
    }
    // The worn piece comes along only with a favourable answer, so callers must not expect it
    // after a refusal.
    EXPECT_EQ(wing_equip.worn, better ? worn_piece : nullptr) << name << ": the worn piece, or false alone";
    EXPECT_EQ(war_pet.worn, better ? worn_piece : nullptr) << name;
    EXPECT_EQ(star_soul.worn, nullptr) << name << ": a star soul answers the slot of its type";
    EXPECT_EQ(star_soul.slot, EquipSlot::None) << name << ": a star soul's type has no slot of equipment";
  }
  EXPECT_THAT(asked, testing::Contains(std::tuple(WornKind::StarSoul, itStarSoul, 3)));
  EXPECT_THAT(asked, testing::Contains(std::tuple(WornKind::WingEquip, itWingEquip, 3)));
  // The war pet is asked with stype 0 although the piece has 3; the other two pass the piece's own
  // stype.
  EXPECT_THAT(asked, testing::Contains(std::tuple(WornKind::WarPetEquip, itHeroEquipMin, 0)));

  worn[WornKind::StarSoul] = lower;
  EXPECT_EQ(ItemData::GetXinghunTip(3, soul, itWeapon).slot, EquipSlot::itWeaponPos) << "the slot of the type given";
  // Has to come last, because it unregisters the features the checks above rely on. The answers
  // must then be favourable, even though a worn star soul was set just before.
  features.clear();
  const auto [star_soul, wing_equip, war_pet] = all();
  EXPECT_TRUE(star_soul && wing_equip && war_pet) << "a feature that is absent wears nothing";
  EXPECT_FALSE(ItemData::GetWingEquipTip(3, Stack(6, 1301), itWingEquip)) << "a piece of score 0 beats no empty slot";
}

// A table of the test's own: the lowest quality's percent is the base of the rises.
TEST(EquipPercents, ComeFromTheirRowsAndARiseNeedsABaseAboveZero) {
  // Each table gets fresh services, so nothing cached from the one before can answer. They stay
  // alive until check returns. Other files, and a null json, are answered as missing.
  const auto with = [](const char* json, auto check) {
    CoreServices core;
    ConfigManager config([&](const std::string& file) -> std::optional<std::string> {
      if (file == kEquipConfig.Key() + ".json" && json) return json;
      return std::nullopt;
    });
    check();
  };
  using Percents = std::tuple<std::optional<int>, std::optional<int>, std::optional<int>>;
  const auto percents = [](int number) {
    return Percents(ItemData::GetEquipQualityPercent(number), ItemData::GetEquipQualityAddPercent(number),
                    ItemData::GetEquipStrengthPercent(number));
  };
  // Quality 2 is the lowest row, so 80 is the base. 100 is a rise of 25 percent; 70 is -12.5 and
  // gives -13, 170 is 112.5 and gives 112, so results are rounded down. Strength needs a row of
  // its own: 3 and 4 lie between the rows and get nothing.
  with(R"({"up_quality": [{"quality": 2, "attr_percent": 80}, {"quality": 3, "attr_percent": 100},
                          {"quality": 4, "attr_percent": 70}, {"quality": 5, "attr_percent": 170}],
           "strength_base": [{"strength_level": 2, "add_percent": 5}, {"strength_level": 5, "add_percent": 30}]})",
       [&] {
         for (const auto& [number, expected] : {std::pair{2, Percents(80, 0, 5)},
                                                {3, Percents(100, 25, std::nullopt)},
                                                {4, Percents(70, -13, std::nullopt)},
                                                {5, Percents(170, 112, 30)},
                                                {1, Percents()},
                                                {0, Percents()}}) {
           EXPECT_EQ(percents(number), expected) << number;
         }
       });
  // Here the lowest row holds 0, which would mean dividing by zero. The rise is left empty, even
  // for the row itself, while the plain percents still answer.
  with(R"({"up_quality": [{"quality": 1, "attr_percent": 0}, {"quality": 2, "attr_percent": 50}]})", [&] {
    EXPECT_EQ(percents(2), Percents(50, std::nullopt, std::nullopt)) << "no rise over a base of 0";
    EXPECT_EQ(percents(1), Percents(0, std::nullopt, std::nullopt));
  });
  with(nullptr, [&] {
    // Without the table the error is reported and all three percents are empty.
    const ExpectedError missing("EquipConfig");
    EXPECT_EQ(percents(2), Percents());
  });
}

TEST_F(ItemModel, AProfessionConditionChoosesTheWeights) {
  role.SetAttr(OBJ_ATTR::ACTOR_PROF, 1);
  const AttrList attrs = {{MAGIC_ATTACK_MAX_ADD, 1000}};
  // Job 0 sets no profession, so the role's own, 1, supplies the weights; job 2 overrides it.
  for (const auto& [job, scored_as] : {std::pair{0, 1}, {2, 2}}) {
    EXPECT_EQ(ItemData::GetItemScore({.staitcAttrs = attrs, .conds = {{ucJob, job}}}),
              CommonDataManager::GetAttrSetScore(attrs, scored_as));
  }
  // Makes sure the two professions weigh this attribute differently, for otherwise the loop above
  // would pass whichever weights were used.
  EXPECT_NE(CommonDataManager::GetAttrSetScore(attrs, 1), CommonDataManager::GetAttrSetScore(attrs, 2));
}

TEST_F(ItemModel, AwardRowsBecomeItemsForThisRole) {
  // Rows as a table file gives them, where a key may be absent.
  const auto row = [](std::string_view json) { return *ReadTable<Award>(*Value::ParseJson(json), "test"); };
  const Award potion = row(R"({"type": 0, "id": 352, "count": 9, "bind": 1})");
  const ItemDataWrapper shown = {.item_id = 352, .num = 9, .is_bind = 1};
  // Both conversions agree on a plain row; they part over job and sex, which only the first
  // copies, as the next rows show.
  EXPECT_EQ(ItemData::InitItemDataByCfg(potion), shown);
  EXPECT_EQ(ItemData::FormatItemData(potion), shown);
  const auto for_one = ItemData::InitItemDataByCfg(row(R"({"id": 352, "count": 1, "job": 0, "sex": 0})"));
  EXPECT_EQ(for_one->job, 0) << "the filtered conversion copies the row's job and sex";
  EXPECT_EQ(for_one->sex, 0);
  EXPECT_FALSE(ItemData::FormatItemData(row(R"({"id": 352, "count": 1, "job": 0, "sex": 0})")).job.has_value());
  // A row without a type but with an item_id is a stand-in under that id, even beside an id; with type 0 it is not.
  EXPECT_EQ(ItemData::FormatItemData(row(R"({"id": 352, "item_id": 493, "count": 2})")),
            (ItemDataWrapper{.item_id = 493, .num = 2, .is_virtual = true}));
  EXPECT_EQ(ItemData::FormatItemData(row(R"({"type": 0, "id": 352, "item_id": 493, "count": 2})")),
            (ItemDataWrapper{.item_id = 352, .num = 2}));
  EXPECT_EQ(ItemData::FormatItemData(row(R"({"id": 352, "count": 2})")), (ItemDataWrapper{.item_id = 352, .num = 2}));
  // A count of 0 passed by the caller replaces the row's 9 and is not taken as missing.
  EXPECT_EQ(ItemData::InitItemDataByCfg(potion, 0)->num, 0);

  // The role is male and has no profession yet, which counts as the first.
  const Award rows[] = {
      {.id = 1, .job = 1}, {.id = 2, .job = 2}, {.id = 3, .sex = 1}, {.type = tagAwardType{200}}, {.id = 4, .sex = 0}};
  // Rows for job 2 and sex 1 do not fit the role, and award type 200 has no item, so two of five
  // remain. Their open fields show the defaults of an award: sex -1 and job 0, which let anyone
  // through.
  EXPECT_THAT(ItemData::InitItemListByCfg(rows), ElementsAre(ItemDataWrapper{.item_id = 1, .job = 1, .sex = -1},
                                                             ItemDataWrapper{.item_id = 4, .job = 0, .sex = 0}));
  // The sex 1 row that the list left out converts once the caller asks for any sex.
  EXPECT_TRUE(ItemData::InitItemDataByCfg(rows[2], {}, ItemData::kAnySex));
  // The unfiltered conversion always returns an item, here an empty one for the unknown type.
  EXPECT_EQ(ItemData::FormatItemData(rows[3]), ItemDataWrapper{});

  const auto gold = ItemData::InitItemDataByCfg(Award{.type = tagAwardType::qatYuanbao, .count = 100});
  EXPECT_TRUE(gold->is_virtual);
  EXPECT_EQ(ItemData::GetItemName(gold->item_id), "钻石");
  EXPECT_EQ(ItemData::FormatItemData(row(R"({"count": 2, "bind": 1, "item_id": 493})")),
            (ItemDataWrapper{.item_id = 493, .num = 2, .is_virtual = true}));
}

TEST_F(ItemModel, EveryCurrencyHasARecord) {
  for (int number = 1; number < 100; ++number) {
    const tagAwardType type{number};
    // A type with an id must lead to a named record, and a type without one must have no attribute
    // name either. This catches a currency added on one side only.
    const std::optional<int> id = ItemData::GetVirtualItemId(type);
    EXPECT_TRUE(id ? !ItemData::GetItemName(*id).empty() : !RewardRypeAttrName(type)) << number;
  }
  // The loop counts through the enum up to and including RedDiamond, so it relies on the values
  // having no gaps.
  for (int number = 0; number <= int(MoneyType::RedDiamond); ++number) {
    EXPECT_NE(ItemData::GetItemName(MoneyTypeDef(MoneyType{number})), "") << number;
  }
}

TEST_F(ItemModel, ConditionsAndUseLimits) {
  // Two level conditions on one record show that the lookups differ: GetItemLimit answers 50,
  // GetItemLevel 40.
  const int id = Make({.conds = {{ucLevel, 50}, {ucLevel, 40}, {ucMinCircle, 1}}});
  EXPECT_EQ(ItemData::GetItemLimit(id, ucLevel), 50);
  EXPECT_EQ(ItemData::GetItemLimit(id, ucJob), std::nullopt);
  EXPECT_EQ(ItemData::GetItemLevel(id).level, 40);
  // One unmet condition is enough to limit the use, be it level 49 or circle 0. Reaching the exact
  // values, 50 and 1, lifts the limit.
  for (const auto& [level, circle, limited] : {std::tuple{49, 1, true}, {50, 0, true}, {50, 1, false}}) {
    role.SetAttr(OBJ_ATTR::CREATURE_LEVEL, level);
    role.SetAttr(OBJ_ATTR::ACTOR_CIRCLE, circle);
    EXPECT_EQ(ItemData::CheckItemIsLimitUseByIdAndPlayTip(id), limited);
  }
  // The stored number is the uses left, so 0 and below mean used up.
  for (const auto& [rest, used_up] : {std::pair{0, true}, {-1, true}, {1, false}}) {
    items.SetItemUseLimit(id, rest);
    EXPECT_EQ(items.GetItemUseLimit(id), used_up) << rest;
  }
  EXPECT_FALSE(items.GetItemUseLimit(id + 1)) << "never reported";
  EXPECT_FALSE(items.CheckItemIsOverdue({.item_id = id, .use_time = 1})) << "not a timed item";
  EXPECT_TRUE(ItemData::GetIsCanRecycle(99)) << "type 0 without flags";
  // Fly type 5 is known but has an empty view name, which is not the same as 0 and 9, for which
  // there is no answer at all.
  EXPECT_EQ(ItemData::GetViewNameByFlyType(5), "");
  EXPECT_EQ(ItemData::GetViewNameByFlyType(8), "Wing");
  EXPECT_FALSE(ItemData::GetViewNameByFlyType(0) || ItemData::GetViewNameByFlyType(9));
}

// Uses the GameTest fixture instead of ItemModel, and checks one record by both its name and its
// icon path.
TEST_F(GameTest, TheClientFindsGeneratedItemRecordsAndTheirIcons) {
  EXPECT_EQ(ItemData::GetItemName(6094), "回城石");
  EXPECT_EQ(ItemData::GetItemIconPath(6094), "res/xui/item/6094.png");
}

}  // namespace
}  // namespace tavo
