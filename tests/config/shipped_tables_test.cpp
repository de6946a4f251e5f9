#include <map>
#include <set>

#include <gmock/gmock.h>

#include "base/lookup.h"
#include "config/audio_cfg.h"
#include "config/bag_config.h"
#include "config/boss_cfg.h"
#include "config/card_handlebook_cfg.h"
#include "config/client_global_cfg.h"
#include "config/compose_cfg.h"
#include "config/equip_slots.h"
#include "config/god_equip_cfg.h"
#include "config/helper_cfg.h"
#include "config/hero_cfg.h"
#include "config/item_config.h"
#include "config/item_display_cfg.h"
#include "config/level_cfg.h"
#include "config/monster_cfg.h"
#include "config/npc_service_cfg.h"
#include "config/operator_cfg.h"
#include "config/quick_buy_cfg.h"
#include "config/random_name.h"
#include "config/role_cfg.h"
#include "config/scene_config.h"
#include "config/special_ring_cfg.h"
#include "config/story_script.h"
#include "config/suit_cfg.h"
#include "config/table_cache.h"
#include "config/title_cfg.h"
#include "config/unused_tables.h"
#include "host/files.h"
#include "protocolcommon/wire_consts.h"
#include "tests/support/known_tables.h"

namespace tavo {
namespace {

using testing::ElementsAre;

const KnownTables kAutoTables{
    kAudioAuto,    kHelperAuto,           kAgentAdaptAuto, kUpdateNoticeAuto,       kShowNewsAuto,
    kRechargeAuto, kRechargeAppStoreAuto, kRedDiamondAuto, kRedDiamondAppStoreAuto, kRandNameAuto,
    kStoryAuto,    kRoleExpAuto};
const KnownTables kClientTables{CLIENT_GAME_GLOBAL_CFG, kFunctionGuideTable, kEquipYindaoCfg,    ClientQuickyBuylistCfg,
                                kComposePageCfg,        kSuitMembersCfg,     kHeadTitleDesc,     ClientQieGeSkillCfg,
                                kDropEffectCfg,         kSceneShowCfg,       kBattleFuwenAllCfg, kDreamTable};
const KnownTables kServerTables{EquipValuation, GodCastingPlusConfig, MoldingSoulSuitAttrCfg, kHeadTitleTable};
const KnownTables kSceneTables{Config_scenelist, kSceneTable, kServerSceneTable};
const KnownTables kItemTables{
    ItemConfigTable(1),  ItemConfigTable(10000), Lang::Item,   kSpecialAttrTables,     BagConfig,
    UseCountItemsConfig, kSynthesisViews,        UserDepotCfg, BaseEquipMeltingConfig, ItemSynthesisConfig,
    ItemConvertExpCfg,   EquipDecomposeConfig,   kEquipConfig};
const KnownTables kNpcServices{BingHuoZhanShenCfg, HongNiangCfg,    KuangBaoZhiChengCfg,
                               MiaoShouHuiChunCfg, WingEquipMapCfg, XiuXianGuaJiCfg};
const KnownTables kUnusedTables{kEmptyAuto,
                                kFunctionGuideAuto,
                                kMonsterAuto,
                                CLientPreviewFashionCfg,
                                kDragonSoulPreviewCfg,
                                kFireVisionPreviewCfg,
                                kChuanshiSkillCfg,
                                kFireGodPowerCfg,
                                kHeartSuitPlusCfg,
                                ClientFunOpenShowUiCfg,
                                CLIENT_ACTION_CFG,
                                CleintBossMapInfoCfg,
                                PetActiveCfg,
                                kFirstChargeGiftReward,
                                Lang::MailTitle,
                                Lang::SceneName,
                                Lang::Store};

class ShippedTables : public testing::Test {
 protected:
  TableCache tables{TableCache::PackageReader(ExecutableFolder())};
};

TEST_F(ShippedTables, EveryListedSceneHasARecordAndPictures) {
  const auto& list = tables.Keep(Config_scenelist);
  EXPECT_GE(list.size(), 113u);
  for (const auto& [id, entry] : list) {
    EXPECT_EQ(tables.Get(kSceneTable, id)->id, id);
    EXPECT_TRUE(entry.res_id) << id;
  }
  const std::tuple<int, const char*, int, int, int> cases[] = {{722, "(合服)专属BOSS20", 2304, 1792, 20},
                                                               {668, "众神BOSS2层3线(合服)", 6784, 4992, 2},
                                                               {435, "魔域BOSS12层(跨服)", 4032, 2496, 12},
                                                               {499, "重生BOSS(跨服)", 5120, 2816, 0},
                                                               {999, "通天秘境(秘25)", 7680, 5662, 25}};
  for (const auto& [id, name, width, height, floor] : cases) {
    const auto scene = tables.Get(kSceneTable, id);
    EXPECT_EQ(std::tuple(scene->name, scene->width, scene->height, scene->Floor()),
              std::tuple(name, width, height, floor));
  }
}

TEST_F(ShippedTables, TheGlobalConstantsAgreeWithTheWireAndWithThemselves) {
  const auto& cfg = tables.Keep(CLIENT_GAME_GLOBAL_CFG);
  EXPECT_EQ(cfg.power_rate, kPowerRate);
  EXPECT_TRUE(cfg.IsTeleportStone(6095));
  EXPECT_EQ(cfg.RecycleRank(ItemType::itWarmBloodGodNail), 10);
  EXPECT_EQ(cfg.RecycleRank(ItemType::itRune), 99);

  std::set<ItemType> filed;
  for (const auto& [tab, types] : cfg.bag_type_list) {
    for (ItemType type : types) EXPECT_TRUE(filed.insert(type).second) << static_cast<int>(type) << " is in two tabs";
  }
  // A row's index names its flags among the saved settings, which have room for only so many.
  const auto check_rows = [](const auto& groups, int most) {
    std::set<int> taken;
    for (const auto& group : groups) {
      for (const auto& row : group.list) EXPECT_TRUE(taken.insert(row.index).second && row.index <= most) << row.name;
    }
  };
  check_rows(cfg.item_pickup_show, 341);
  check_rows(cfg.item_recycle_show, 239);
}

TEST_F(ShippedTables, ThePriceListFollowsThePlatformAndTheSwitch) {
  const std::tuple<bool, int, size_t> cases[] = {
      {false, 0, 13}, {true, 0, 6}, {false, 2, 6}, {true, 1, 13}, {true, 9, 6}};
  for (const auto& [is_ios, enforced, count] : cases) {
    const auto& points = tables.Keep(RechargePriceTable(is_ios, enforced)).recharge_list;
    EXPECT_EQ(points.size(), count);
    for (const PricePoint& point : points) EXPECT_EQ(point.gold, point.money * 200);
  }
  EXPECT_EQ(tables.Keep(RedDiamondPriceTable(true)).recharge_list.back().gold, 648 * 2000);
}

TEST_F(ShippedTables, CuttingSkillValuesFollowTheirRules) {
  const std::tuple<int, int, const char*, const char*> cases[] = {
      {1, 2, "一定", "1"},         {1, 4, "一定", "2"},   {1, 5, "一定", "3"},
      {1, 9, "一定", "7"},         {1, 20, "一定", "8"},  {2, 12, "59.00%", "38.00%"},
      {4, 10, "55.00%", "32.00%"}, {5, 20, "62.00%", ""}, {9, 20, "60.00%", ""}};
  for (const auto& [type, level, value1, value2] : cases) {
    const auto& values = tables.Keep(ClientQieGeSkillCfg).at(type).at(level);
    EXPECT_EQ(values.value1, value1);
    EXPECT_EQ(values.value2.value_or(""), value2);
  }
}

TEST_F(ShippedTables, DropsAndPreviews) {
  EXPECT_EQ(tables.Keep(kDropEffectCfg).CleintItemEffectCfg.at(6), 1010);
  EXPECT_TRUE(tables.Keep(kSceneShowCfg).FliesToPortrait(283, 1470));
  EXPECT_FALSE(tables.Keep(kSceneShowCfg).FliesToPortrait(280, 1470));

  const auto& patterns = tables.Keep(kBattleFuwenAllCfg);
  ASSERT_EQ(patterns.size(), 33u);
  EXPECT_EQ(patterns[18], patterns[3]);

  const auto& stages = tables.Keep(kDreamTable);
  EXPECT_EQ(DreamItems(stages, 2, 0).at(0).item_id, 1710);
  EXPECT_EQ(DreamItems(stages, 0, 0), stages[0].circles[0]) << "no stage holds the day";
  EXPECT_EQ(DreamItems(stages, 3, 40), stages[1].circles[3]) << "the end day is excluded, and the circle capped";
}

// The boss hall sends a role only to bosses it can stand up to: a row that a role may challenge by its level alone (one
// that asks no rebirth circle, VIP grade, card or growth stage) asks at least the boss's level less ten. A boss above
// the level that a role reaches without a rebirth counts as that level. Each row names the level of the monster that
// stands for it, and asks a level that a role can reach: one above that of a role without a rebirth goes with a
// rebirth circle.
TEST_F(ShippedTables, TheBossHallAsksALevelNearItsBosses) {
  const int cap = tables.Keep(GlobalConfig).maxLevel.at(0);
  const auto& monsters = tables.Keep(StdMonster);
  const auto reachable = [&](const BossCondition& row, int boss_id, int boss_level, const std::string& name) {
    if (boss_level <= 0) return;
    const MonsterConfig* monster = FindIn(monsters, boss_id);
    ASSERT_TRUE(monster) << name;
    EXPECT_EQ(boss_level, monster->level) << name << " stands as " << monster->name;
    if (row.circle == 0) {
      EXPECT_LE(row.level, cap) << name << " of level " << boss_level;
    }
  };
  const auto by_level_alone = [](const BossCondition& c) {
    return c.circle == 0 && c.viplv == 0 && c.zslv == 0 && c.swinglv == 0 && c.lhlv == 0 && c.fslv == 0 &&
           c.daypay == 0 && c.power == 0 && c.cardlv == 0 && c.herolv == 0 && c.officelv == 0 && c.yslv == 0 &&
           c.gztzgrade == 0 && c.appraisalScroe == 0;
  };
  int checked = 0;
  const auto check = [&](const BossCondition& row, int boss_level, const std::string& name) {
    if (boss_level <= 0 || !by_level_alone(row)) return;
    ++checked;
    EXPECT_GE(row.level, std::min(boss_level, cap) - 10) << name << " of level " << boss_level;
  };
  for (const auto& [kind, rows] : tables.Keep(ModBossConfig)) {
    for (const FieldBossConfig& row : rows) {
      const std::string name = row.BossName + " of kind " + std::to_string(kind);
      check(row, row.bosslv, name);
      reachable(row, row.BossId, row.bosslv, name);
    }
  }
  for (const PersonalBossFuben& row : tables.Keep(GameFubenCfg).fubenList) {
    check(row, row.bosslv, row.fubenName);
    reachable(row, row.BossId, row.bosslv, row.fubenName);
  }
  EXPECT_GE(checked, 15);
}

// A boss that several field lists hold behind a rebirth circle asks the same circle in each, so that no page offers it
// at a circle that another page says is too low, nor to a role of a level alone: 蛮荒兽神, whom every other list holds
// behind 3转, is not offered in a high-drop hall at 60级. A row that holds it behind a stage of reincarnation, a
// scroll that calls it, a growth of the rare tabs or a day's charge asks its own price instead.
TEST_F(ShippedTables, AFieldBossAsksOneCircleOnEveryList) {
  std::map<std::pair<int, std::string>, std::set<int>> circles;
  for (const auto& [kind, rows] : tables.Keep(ModBossConfig)) {
    for (const FieldBossConfig& row : rows) {
      if (row.circle > 0) circles[{row.BossId, row.BossName}].insert(row.circle);
    }
  }
  EXPECT_TRUE(circles.contains({108, "蛮荒兽神"})) << "a boss that two lists hold behind a circle";
  for (const auto& [boss, asked] : circles)
    EXPECT_EQ(asked.size(), 1u) << boss.second << " asks " << testing::PrintToString(asked);
  int uncircled = 0;
  for (const auto& [kind, rows] : tables.Keep(ModBossConfig)) {
    for (const FieldBossConfig& row : rows) {
      if (row.circle > 0 || !circles.contains({row.BossId, row.BossName})) continue;
      if (row.lhlv > 0 || row.smjztype > 0 || row.swinglv > 0 || row.officelv > 0 || row.yslv > 0 || row.daypay > 0)
        continue;
      ++uncircled;
      ADD_FAILURE() << row.BossName << " of kind " << kind << " in scene " << row.SceneId << " asks level " << row.level
                    << " and no circle, where other lists ask "
                    << testing::PrintToString(circles.at({row.BossId, row.BossName}));
    }
  }
  EXPECT_EQ(uncircled, 0);
}

// What a row asks of a role to go to its scene, every kind of requirement.
std::vector<int64_t> EntryOf(const BossCondition& c) {
  return {c.level,   c.circle, c.viplv,  c.zslv,     c.swinglv, c.lhlv,      c.fslv,          c.daypay,
          c.power,   c.cardlv, c.herolv, c.officelv, c.yslv,    c.gztzgrade, c.appraisalScroe};
}

// A boss hall's floors rise: each scene of a list of floors asks a higher rebirth circle than the floor below it, so
// that the gods' bosses' third floor does not open at 3转 beneath a second that asks 5转.
TEST_F(ShippedTables, TheFloorsOfABossHallRise) {
  int floors = 0;
  for (const int kind : {19, 21}) {
    const std::vector<FieldBossConfig>* rows = FindIn(tables.Keep(ModBossConfig), kind);
    ASSERT_TRUE(rows && !rows->empty()) << kind;
    std::vector<int> scenes;  // in the order that the page lists them
    std::map<int, int> circle;
    for (const FieldBossConfig& row : *rows) {
      if (circle.try_emplace(row.SceneId, row.circle).second) scenes.push_back(row.SceneId);
    }
    for (size_t i = 1; i < scenes.size(); ++i) {
      ++floors;
      EXPECT_GT(circle[scenes[i]], circle[scenes[i - 1]])
          << "floor " << i + 1 << " of kind " << kind << " (scene " << scenes[i] << ")";
    }
  }
  EXPECT_GE(floors, 3);
}

// A scene asks one entry of a role whatever list shows it: every list that holds a scene asks there what the others
// ask, so that no page opens a hall to a role whom another page shows it closed to in red (众神秘境 asked 2转 of the
// rebirth bosses' list, 二阶·一重轮回 of the gold bosses' and 4转 of the gods' floors).
TEST_F(ShippedTables, AScenesEntryIsOneOnEveryList) {
  std::map<int, std::map<int, std::set<std::vector<int64_t>>>> asked;  // scene, kind: the entries
  for (const auto& [kind, rows] : tables.Keep(ModBossConfig)) {
    for (const FieldBossConfig& row : rows) {
      if (row.SceneId > 0) asked[row.SceneId][kind].insert(EntryOf(row));
    }
  }
  int shared = 0;
  for (const auto& [scene, kinds] : asked) {
    if (kinds.size() < 2) continue;
    ++shared;
    for (const auto& [kind, entries] : kinds)
      EXPECT_EQ(entries, kinds.begin()->second)
          << "scene " << scene << ": kind " << kind << " against kind " << kinds.begin()->first;
  }
  EXPECT_GE(shared, 2) << "scenes that two lists show";
}

// A boss hall's row names its boss as the world's name plate does, the monster's own name: the gold boss page does not
// call 黄金魔君 the 白骨魔君 whom the role meets in 青竹林 and the cross copies list.
TEST_F(ShippedTables, EveryBossHallRowNamesItsBossAsTheWorldDoes) {
  const auto& monsters = tables.Keep(StdMonster);
  int named = 0;
  for (const auto& [kind, rows] : tables.Keep(ModBossConfig)) {
    for (const FieldBossConfig& row : rows) {
      const MonsterConfig* monster = FindIn(monsters, row.BossId);
      if (row.BossName.empty() || !monster) continue;
      ++named;
      EXPECT_EQ(row.BossName, monster->name) << "boss " << row.BossId << " of kind " << kind;
    }
  }
  EXPECT_GE(named, 20);
}

// The floors of the merged servers' gods' bosses, in the order that their page lists them, go to the scenes of their
// names, one floor after another from the first, and every line of a floor is a scene of that floor. This server's own
// gods' bosses stand in its high-drop halls, which their rows name as the scene table does.
TEST_F(ShippedTables, TheGodsBossFloorsGoToTheirOwnScenes) {
  const std::vector<FieldBossConfig>* own = FindIn(tables.Keep(ModBossConfig), 19);
  ASSERT_TRUE(own && !own->empty());
  for (const FieldBossConfig& row : *own) {
    const auto scene = tables.Get(kSceneTable, row.SceneId);
    ASSERT_TRUE(scene) << row.SceneId;
    EXPECT_EQ(row.SceneName, scene->name);
  }
  const auto& lines = tables.Keep(CLIENT_GAME_GLOBAL_CFG).boss_line_cfg;
  const std::vector<FieldBossConfig>* rows = FindIn(tables.Keep(ModBossConfig), 21);
  ASSERT_TRUE(rows && !rows->empty());
  int last_floor = 0;
  for (const FieldBossConfig& row : *rows) {
    SCOPED_TRACE(row.SceneName);
    const auto scene = tables.Get(kSceneTable, row.SceneId);
    ASSERT_TRUE(scene);
    EXPECT_TRUE(scene->name.starts_with(row.SceneName)) << scene->name;
    EXPECT_EQ(scene->Floor(), last_floor + 1);
    last_floor = scene->Floor();
    if (const std::vector<int>* floor_lines = FindIn(lines, row.SceneId)) {
      for (const int line : *floor_lines) EXPECT_EQ(tables.Get(kSceneTable, line)->Floor(), scene->Floor()) << line;
    }
  }
}

TEST_F(ShippedTables, TimedNewsApplyByServerDayThenByWeekday) {
  ShowNewsAuto news = tables.Keep(kShowNewsAuto);
  ASSERT_EQ(news.GetCfgBySeverOpenday(3).size(), 2u);
  EXPECT_EQ(news.GetCfgBySeverOpenday(3).at(0)->times.at(1), 9 * 3600 + 30 * 60);
  EXPECT_EQ(news.GetCfgBySeverOpenday(3).at(1)->times.back(), 24 * 3600);
  EXPECT_TRUE(news.GetCfgBySeverOpenday(8).empty());
  EXPECT_TRUE(news.GetCfgByWeeks(0).empty());

  const auto sunday = Value::ParseJson(
      R"({"show_id": 3, "content": "", "open_day": 0, "close_day": 0, "week_day": 0, "time1": "1:00", "time3": "2:00"})");
  news.show_cfg.insert(news.show_cfg.begin(), ReadTable<TimedNews>(*sunday, "test").value());
  EXPECT_EQ(news.GetCfgBySeverOpenday(7).size(), 2u);
  EXPECT_TRUE(news.GetCfgByWeeks(1).empty());
  ASSERT_EQ(news.GetCfgByWeeks(0).size(), 1u);
  EXPECT_THAT(news.GetCfgByWeeks(0).at(0)->times, ElementsAre(3600));

  // A weekday row whose close day reaches the server's day is a row of that day as well.
  news.show_cfg.front().close_day = 7;
  EXPECT_EQ(news.GetCfgBySeverOpenday(7).size(), 3u);
  EXPECT_EQ(news.GetCfgBySeverOpenday(7).at(0)->show_id, 3);
  EXPECT_EQ(news.GetCfgBySeverOpenday(8).size(), 0u);
}

TEST_F(ShippedTables, TimedNewsSkipTimesThatAreNotNumbersAndKeepTheRow) {
  // A row without content still loads; its times walk on past a bad one up to the first number missing.
  const auto row = Value::ParseJson(R"({"show_id": 4, "open_day": 1, "close_day": 2, "week_day": 0,
      "time1": "9", "time2": "早上:30", "time3": "7:xx", "time4": "10:", "time5": "25:75", "time7": "1:00"})");
  const std::optional<TimedNews> news = ReadTable<TimedNews>(*row, "test");
  ASSERT_TRUE(news);
  EXPECT_EQ(news->content, "");
  EXPECT_THAT(news->times, ElementsAre(9 * 3600, 10 * 3600, 25 * 3600 + 75 * 60));
}

TEST_F(ShippedTables, StoriesUseOnlyKnownActorsAndVerbs) {
  // The test script, story 9999, uses every verb, and every kind of actor but the main role and the camera is born.
  std::set<ActorAction> verbs;
  std::set<ActorType> born;
  for (const StoryCfg& story : tables.Keep(kStoryAuto).story_list) {
    for (const StoryShow& show : story.show_list) {
      for (int prof : {1, 2, 3}) {
        for (const StoryCue& cue : show.Cues(prof)) {
          EXPECT_NE(cue.actor.type, ActorType::Unknown) << show.actor;
          EXPECT_FALSE(cue.commands.empty()) << show.action;
          EXPECT_FALSE(FindBy(cue.commands, &StoryCommand::verb, ActorAction::Unknown)) << show.action;
          if (story.id != 9999) continue;
          for (const StoryCommand& command : cue.commands) {
            verbs.insert(command.verb);
            if (command.verb == ActorAction::Born) born.insert(cue.actor.type);
          }
        }
      }
    }
  }
  EXPECT_EQ(verbs.size(), static_cast<size_t>(ActorAction::DoNothing)) << "every verb but an unknown one";
  EXPECT_EQ(born.size(), static_cast<size_t>(ActorType::Effect) - 2) << "every kind that can be born";
}

TEST_F(ShippedTables, BothSexesGetRandomNames) {
  const RandomNameParts& parts = tables.Keep(kRandNameAuto).random_name[0];
  for (int i = 0; i < 20; ++i) {
    EXPECT_GE(parts.Compose(0).size(), 6u);
    EXPECT_THAT(parts.female_first, testing::Contains(parts.Compose(1)));
  }
}

// A card's rarity letter is one grade below its quality in every series: the first series is no grade above the rest.
TEST_F(ShippedTables, EveryCardsRarityFollowsItsQuality) {
  int cards = 0;
  for (const auto& [series, slots] : tables.Keep(PokedexUpgradeConfig)) {
    for (const auto& [slot, card] : slots) {
      ASSERT_FALSE(card.activation.empty());
      const auto record = tables.Get(ItemConfigTable(card.activation[0].id), card.activation[0].id);
      ASSERT_TRUE(record && record->showQuality) << card.activation[0].id;
      EXPECT_EQ(card.activation[0].rarity, std::clamp(*record->showQuality - 1, 1, 5))
          << "series " << series << " slot " << slot << " " << record->name;
      ++cards;
    }
  }
  EXPECT_GE(cards, 15);
}

// The god casting of a piece casts what the piece is for: the sword and the rings attack, the dress and the boots life
// and defence.
TEST_F(ShippedTables, TheGodCastingOfAPieceCastsWhatThePieceIsFor) {
  const auto attacks = [&](int equip_slot) {
    const auto rows = tables.Get(GodCastingSlot, equip_slot);
    if (!rows || rows->empty()) return std::optional<bool>();
    return std::optional(std::ranges::any_of(rows->front().attrs, [](const TypedAttr& attr) {
      return attr.type == GAME_ATTRIBUTE_TYPE::PHYSICAL_ATTACK_MAX_ADD;
    }));
  };
  using namespace EquipSlot;
  const std::pair<int, bool> cases[] = {
      {itWeaponPos, true},        {itDressPos, false},  {itNecklacePos, true},
      {itLeftRingPos, true},      {itShoesPos, false},  {itHandedDownWeaponPos, true},
      {itLeftBraceletPos, false}, {itGirdlePos, false}, {itWarmBloodDivineswordPos, true}};
  for (const auto& [slot, strikes] : cases) EXPECT_EQ(attacks(slot), strikes) << "slot " << slot;
}

// The steel grain and the mastery of a piece give what its god-casting does, attack to a piece that strikes and
// defence to one that guards: the handed-down blade's grain is not 物理防御. A ring's spirit gives what the ring's name
// says: 防御 and 生命 guard, 神力 and 麻痹 strike.
TEST_F(ShippedTables, TheGrainMasteryAndSpiritOfAPieceGiveWhatThePieceIsFor) {
  const auto attack = [](const std::vector<TypedAttr>& attrs) {
    return std::ranges::any_of(attrs, [](const TypedAttr& attr) {
      return attr.type == GAME_ATTRIBUTE_TYPE::PHYSICAL_ATTACK_MAX_ADD;
    });
  };
  const auto casts_attack = [&](int equip_slot) {
    const auto rows = tables.Get(GodCastingSlot, equip_slot);
    return rows && !rows->empty() && attack(rows->front().attrs);
  };
  using namespace EquipSlot;
  const std::pair<int, int> grains[] = {{1, itWarmBloodDivineswordPos}, {3, itWarmBloodElbowPadsPos},
                                        {9, itKillArrayShaPos},         {10, itKillArrayMostPos},
                                        {13, itHandedDownWeaponPos},    {14, itHandedDownDressPos},
                                        {16, itHandedDownNecklacePos},  {22, itHandedDownShoesPos}};
  std::set<bool> seen;
  for (const auto& [grain, equip_slot] : grains) {
    const auto rows = tables.Get(BloodSteelTexSlot, grain);
    ASSERT_TRUE(rows && !rows->empty()) << "steel grain " << grain;
    EXPECT_EQ(attack(rows->front().attrs), casts_attack(equip_slot)) << "steel grain " << grain;
    seen.insert(casts_attack(equip_slot));
  }
  EXPECT_EQ(seen.size(), 2u) << "pieces that strike and pieces that guard";
  const auto& master = tables.Keep(DominateSlotCfg);
  for (int slot = 1; slot <= 4; ++slot) {
    const std::vector<DominateLevel>* levels = FindIn(master, slot);
    ASSERT_TRUE(levels && !levels->empty()) << "master slot " << slot;
    EXPECT_EQ(attack(levels->front().attrs), casts_attack(itKillArrayShaPos + slot - 1)) << "master slot " << slot;
  }
  const SpecialRingSlot& spirits = tables.Keep(SpecialRingSlotCfg);
  for (const auto& [type, strikes] : {std::pair(1, true), {2, true}, {7, false}, {8, false}}) {
    const SpiritTypeLevels* levels = FindIn(spirits.levelattrs, type);
    ASSERT_TRUE(levels && !levels->levels.empty()) << "ring type " << type;
    EXPECT_EQ(attack(levels->levels.begin()->second.attrs), strikes) << "ring type " << type;
  }
}

// Every signet level of the war pet's slots asks for stones, more at each level: no level costs nothing.
TEST_F(ShippedTables, EveryWarPetSignetLevelAsksForMoreStonesThanTheLast) {
  const HeroConfigTable& hero = tables.Keep(HeroConfig);
  ASSERT_FALSE(hero.slotlvcfg.empty());
  for (size_t slot = 0; slot < hero.slotlvcfg.size(); ++slot) {
    int64_t last = 0;
    for (size_t level = 0; level < hero.slotlvcfg[slot].upcfg.size(); ++level) {
      const std::vector<Consume>& consume = hero.slotlvcfg[slot].upcfg[level].consume;
      ASSERT_FALSE(consume.empty()) << "slot " << slot + 1 << " level " << level + 1;
      const int64_t count = consume.front().count.value_or(0);
      EXPECT_GT(count, last) << "slot " << slot + 1 << " level " << level + 1;
      last = count;
    }
  }
}

}  // namespace
}  // namespace tavo
