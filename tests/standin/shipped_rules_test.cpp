// What the shipped stand-in rules draw for pictures that players compare with one another.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <tuple>

#include "base/value.h"
#include "config/award.h"
#include "engine/render_device.h"
#include "game/boss/boss_strings.h"
#include "game/deify/deify_data.h"
#include "game/lunhui/lunhui_data.h"
#include "game/role/role_data.h"
#include "host/file_utils.h"
#include "host/files.h"
#include "standin/rule_book.h"
#include "standin/stand_in.h"
#include "tests/support/test_host.h"

namespace tavo {
namespace {

struct Drawn {
  std::string style;
  std::string id;
  std::string outfit;
};

Drawn DrawnFor(const standin::RuleBook& book, std::string_view path) {
  const auto scope = book.Find(path);
  if (!scope) return {};
  const auto text = [&](const char* name) {
    const auto found = scope->find(name);
    return found == scope->end() ? std::string() : found->second.Text();
  };
  return {text("style"), text("id"), text("outfit")};
}

// The team window's large portrait goes by sex alone; it is a portrait like the friend list's, of that sex, and not
// an emoji of another age. Since its name says no profession, it wears no profession's clothes either: a mage is not
// shown as a warrior. It is a young adventurer's bare head, not a townsman's hat and beard, which the NPCs wear.
TEST(ShippedStandIns, TheTeamCardsPortraitIsAPortraitOfTheMembersSex) {
  const standin::RuleBook book({ExecutableFolder() + "/data/standin"});
  for (const int sex : {0, 1}) {
    SCOPED_TRACE(sex);
    const Drawn team = DrawnFor(book, "xui/society/team_head_" + std::to_string(sex));
    const Drawn friends = DrawnFor(book, "xui/head/head_1_" + std::to_string(sex));
    EXPECT_EQ(team.style, "portrait");
    EXPECT_EQ(friends.style, "portrait");
    EXPECT_EQ(team.id, std::to_string(10 + sex)) << "a portrait of that sex";
    EXPECT_EQ(team.outfit, "4") << "in an adventurer's plain tunic";
  }
}

// The rank mark before a name stands for the noble level on a name board and for the VIP grade in a chat line, which
// the head reads as "VIP 4": it carries no word, so that one rank is not called 贵族 in the chat and VIP on the head.
// So does the level mark of the shop pages, which the gift grid puts before a gift's noble level and the rush
// purchase before a row's VIP level ("VIP专享", below it): a 贵族等级 there told a VIP 7 role of 贵族2 that a row of
// VIP 5 was barred to it while its button was live.
TEST(ShippedStandIns, TheRankMarkBeforeANameNamesNoRank) {
  const standin::RuleBook book({ExecutableFolder() + "/data/standin"});
  for (const char* path : {"xui/scene/zs_vip_num_name", "xui/activity_brilliant/act_37_4"}) {
    SCOPED_TRACE(path);
    const auto scope = book.Find(path);
    ASSERT_TRUE(scope);
    const auto text = scope->find("text");
    EXPECT_TRUE(text == scope->end() || text->second.Text().empty());
    EXPECT_EQ(scope->at("emoji").Text(), "👑");
  }
}

// A price in red diamonds shows the red diamond, as the purse under the grid does, and not the blue 钻石.
TEST(ShippedStandIns, TheRedDiamondTilesShowTheRedDiamond) {
  const standin::RuleBook book({ExecutableFolder() + "/data/standin"});
  const auto scope = book.Find("xui/consign/red_diamond_big");
  ASSERT_TRUE(scope);
  EXPECT_EQ(scope->at("emoji").Text(), "♦️");
}

// The opened envelope's tip shows its two words together over 领取: the first says that the envelope can be taken, not
// that it came already, which the second's "tap to take" would gainsay.
TEST(ShippedStandIns, TheRedEnvelopeTipSaysTheEnvelopeCanBeTaken) {
  const standin::RuleBook book({ExecutableFolder() + "/data/standin"});
  const auto had = book.Find("xui/grap_red_envlope/img_had");
  const auto desc = book.Find("xui/grap_red_envlope/img_show_desc1");
  ASSERT_TRUE(had && desc);
  EXPECT_EQ(had->at("text").Text(), "红包已可领取");
  EXPECT_EQ(desc->at("text").Text(), "点击领取放入背包");
}

// The builds of the creature picture, in the order that a model's number picks them by.
std::vector<std::string> CreatureBuilds(std::string_view picture) {
  const std::string_view opening = "kind=\"{pick(id,'";
  const size_t from = picture.find(opening);
  if (from == std::string_view::npos) return {};
  const size_t start = from + opening.size();
  std::istringstream list(std::string(picture.substr(start, picture.find('\'', start) - start)));
  std::vector<std::string> builds;
  for (std::string build; list >> build;) builds.push_back(build);
  return builds;
}

// Each floor of the experience boss shows, in its cell, the boss that the floor's preview draws, each stage of the
// guild boss and each personal boss its own boss on its card, and each world boss's card the boss that its name
// names: the figure of the model of the boss that the table gives, not an emoji.
TEST(ShippedStandIns, TheBossCardsShowTheFigureOfTheirOwnBoss) {
  const standin::RuleBook book({ExecutableFolder() + "/data/standin"});
  const auto read = [](const std::string& file) -> std::optional<Value> {
    const auto text = ReadFile(ExecutableFolder() + "/data/config/server/config/" + file);
    return text ? Value::ParseJson(*text) : std::nullopt;
  };
  const auto monsters = read("monster/StdMonster.json"), floors = read("boss/DiGongExpBossCfg.json"),
             stages = read("guild/GuildBossCfg.json"), personal = read("boss/GameFubenCfg.json"),
             world = read("boss/RareWorldBossCfg.json");
  ASSERT_TRUE(monsters && floors && stages && personal && world);
  const auto picture = ReadFile(ExecutableFolder() + "/data/standin/styles/monster.svg");
  ASSERT_TRUE(picture);
  const std::vector<std::string> builds = CreatureBuilds(*picture);
  ASSERT_FALSE(builds.empty());
  // A picture's build is the one its rule names, else the one of its model's number in the creature picture's list.
  const auto build_of = [&](std::string_view path, int model) {
    const auto scope = book.Find(path);
    const auto kind = scope ? scope->find("kind") : decltype(scope->find("kind")){};
    return scope && kind != scope->end() ? kind->second.Text() : builds[static_cast<size_t>(model) % builds.size()];
  };

  // Each card's picture, by the number that its page gives it, and the boss of its row.
  std::map<std::string, std::vector<std::pair<int, int>>> cards;
  const auto by_order = [&](const char* prefix, const Value& rows, const char* boss) {
    int number = 0;
    for (const Value& row : rows.Items()) cards[prefix].emplace_back(++number, row[boss].AsInt());
  };
  by_order("xui/boss_icon/jingyan_boss_", (*floors)["layers"], "boss_id");
  by_order("xui/painting/boss_img_", (*stages)["levellist"], "bossid");
  for (const Value& row : (*personal)["fubenList"].Items())
    cards["xui/boss_icon/specially_boss_"].emplace_back(row["index"].AsInt(), row["BossId"].AsInt());
  // A world boss's picture is the place, from 1, of the word of the boss's name among the bosses' words.
  for (const Value& kind : world->Items()) {
    for (const Value& entry : kind["bosslist"].Items()) {
      const std::string name = entry["boss"]["name"].AsString();
      const auto& words = Language::Boss::Text_28;
      const auto word =
          std::find_if(words.begin(), words.end(), [&](const char* w) { return name.find(w) != std::string::npos; });
      ASSERT_NE(word, words.end()) << name << " has no boss's word";
      cards["xui/boss_icon/world_boss_"].emplace_back(static_cast<int>(word - words.begin()) + 1,
                                                      entry["boss"]["bossid"].AsInt());
    }
  }
  ASSERT_EQ(cards.size(), 4u);
  // The world boss page greys the cards of the bosses beyond the role's rebirths, so their colours do not tell them
  // apart: 魔尊 and 兽神 are not one ogre in two colours, each card has a build of its own.
  std::map<std::string, int> world_builds;  // build, the card's number
  for (const auto& [number, boss] : cards["xui/boss_icon/world_boss_"]) {
    const std::string path = "xui/boss_icon/world_boss_" + std::to_string(number);
    const auto [first, fresh] =
        world_builds.emplace(build_of(path, (*monsters)[std::to_string(boss)]["modelid"].AsInt()), number);
    EXPECT_TRUE(fresh || first->second == number)
        << path << " is drawn as card " << first->second << ": " << first->first;
  }
  for (const auto& [prefix, rows] : cards) {
    EXPECT_GE(rows.size(), 3u) << prefix;
    for (const auto& [number, boss] : rows) {
      const std::string path = prefix + std::to_string(number);
      const Drawn drawn = DrawnFor(book, path);
      EXPECT_EQ(drawn.style, "monster") << path;
      const int model = (*monsters)[std::to_string(boss)]["modelid"].AsInt();
      EXPECT_EQ(drawn.id, std::to_string(model)) << path << " of boss " << boss;
      // The card's creature is of the build that the boss has where it stands and on the page's preview, and of the
      // colour that its own figure names.
      const std::string figure = "monster_" + std::to_string(model) + "_stand_4";
      EXPECT_EQ(build_of(path, model), build_of(figure, model)) << path << " of boss " << boss;
      const auto own = book.Find(figure), card = book.Find(path);
      if (own && own->contains("color")) {
        ASSERT_TRUE(card && card->contains("color")) << path;
        EXPECT_EQ(card->at("color").Text(), own->at("color").Text()) << path << " of boss " << boss;
      }
    }
  }
}

// The tower's guardians are drawn by the build that their names call for, on the tower page and in the tower: 守塔石灵
// is no boar. A creature's build is the one of its model's number in the creature picture's list.
TEST(ShippedStandIns, TheTowerGuardiansLookLikeTheirNames) {
  const auto picture = ReadFile(ExecutableFolder() + "/data/standin/styles/monster.svg");
  const auto text = ReadFile(ExecutableFolder() + "/data/config/server/config/monster/StdMonster.json");
  ASSERT_TRUE(picture && text);
  const std::vector<std::string> builds = CreatureBuilds(*picture);
  ASSERT_EQ(builds.size(), 7u);
  const auto monsters = Value::ParseJson(*text);
  ASSERT_TRUE(monsters);
  const std::pair<const char*, const char*> guardians[] = {{"守塔石灵", "ogre"},   {"守塔铁卫", "skeleton"},
                                                           {"守塔血蝠", "bat"},    {"守塔骨将", "skeleton"},
                                                           {"守塔蛛母", "spider"}, {"守塔狼魂", "wolf"}};
  for (const auto& [name, build] : guardians) {
    int model = -1;
    for (const Value::Member& row : monsters->Members())
      if (row.value["name"].AsString() == name) model = row.value["modelid"].AsInt();
    ASSERT_GE(model, 0) << name;
    EXPECT_EQ(builds[model % builds.size()], build) << name << " with model " << model;
  }
}

// The first-recharge window shows a tier that gives no outfit by its effect, in a display area about 340 by 420: the
// effect fills it rather than leaving it looking empty.
TEST(ShippedStandIns, TheFirstRechargeTiersEffectsFillTheirDisplay) {
  const standin::RuleBook book({ExecutableFolder() + "/data/standin"});
  const auto text = ReadFile(ExecutableFolder() + "/data/config/server/config/charge/ActivityGiftConfig.json");
  ASSERT_TRUE(text);
  const auto table = Value::ParseJson(*text);
  ASSERT_TRUE(table);
  int effects = 0;
  for (const Value& gift : (*table)["RechargeGift"].Items()) {
    for (const Value& tier : gift["rewardGrade"].Items()) {
      if (tier["effect_type"].AsInt() == 2) continue;
      const std::string path = "effect_ui_" + std::to_string(tier["effect_id"].AsInt());
      SCOPED_TRACE(path);
      const auto scope = book.Find(path);
      ASSERT_TRUE(scope);
      ASSERT_TRUE(scope->contains("w") && scope->contains("h"));
      EXPECT_GE(std::min(scope->at("w").Number(), scope->at("h").Number()), 240);
      ++effects;
    }
  }
  EXPECT_EQ(effects, 2);
}

// Each diamond pet stands on its page's stage, and on its activation card, as its list icon shows it: 月娥仙子 is a
// fairy and no bat. Each is a pet of its own, and drawn as large as the legend pets on theirs; beside the role it flies
// as the same figure, from behind and from the front.
TEST(ShippedStandIns, TheDiamondPetsStageShowsThePetOfItsListIcon) {
  const standin::RuleBook book({ExecutableFolder() + "/data/standin"});
  const auto text = ReadFile(ExecutableFolder() + "/data/config/server/config/pet/DiamondsPetsConfig.json");
  ASSERT_TRUE(text);
  const auto table = Value::ParseJson(*text);
  ASSERT_TRUE(table);
  const auto legend = book.Find("effect_ui_2310");
  ASSERT_TRUE(legend);
  std::set<std::string> seen;
  const auto& levels = (*table)["level"].Items();
  ASSERT_EQ(levels.size(), 5u);
  for (size_t at = 0; at < levels.size(); ++at) {
    const std::string path = "effect_ui_" + std::to_string(levels[at]["effect_ui"].AsInt());
    SCOPED_TRACE(path);
    const auto stage = book.Find(path);
    const auto icon = book.Find("xui/diamond_pet/icon_pet_" + std::to_string(at + 1));
    ASSERT_TRUE(stage && icon);
    ASSERT_TRUE(stage->contains("emoji")) << "a figure of the pet, not a creature of the scene";
    EXPECT_EQ(stage->at("emoji").Text(), icon->at("emoji").Text());
    EXPECT_EQ(stage->at("font").Number(), legend->at("font").Number());
    EXPECT_TRUE(seen.insert(path).second) << "a pet of its own";
    for (const Value& beside : levels[at]["res_cfg"].Items()) {
      const auto figure = book.Find("effect_ui_" + std::to_string(beside.AsInt()));
      ASSERT_TRUE(figure && figure->contains("emoji")) << beside.AsInt();
      EXPECT_EQ(figure->at("emoji").Text(), icon->at("emoji").Text()) << "beside the role, " << beside.AsInt();
    }
  }
}

// The luxury compose page shows in each slot the showcase of the piece that the slot holds (grey while empty): it is
// the piece itself, drawn as its icon is in the lists beside it, so that the open car of the inner method's list is
// no other car in its slot.
TEST(ShippedStandIns, TheLuxurySlotsShowcaseIsThePieceItHolds) {
  const standin::RuleBook book({ExecutableFolder() + "/data/standin", ExecutableFolder() + "/generated/standin"});
  const auto text =
      ReadFile(ExecutableFolder() + "/data/config/server/config/item/itemEnhance/EquipSynthesis/HoweEquipSynthesisCfg.json");
  ASSERT_TRUE(text);
  const auto table = Value::ParseJson(*text);
  ASSERT_TRUE(table);
  std::set<int> slots_compared;
  for (const Value::Member& slot : (*table)[0]["effect_list"].Members()) {
    for (const Value& piece : slot.value.Items()) {
      const int item = piece["item_id"].AsInt();
      const std::string effect = "effect_ui_" + std::to_string(piece["effect_id"].AsInt());
      const auto icon = book.Find("xui/item/" + std::to_string(item));
      if (item == 0 || !icon || !icon->contains("emoji")) continue;
      const auto showcase = book.Find(effect);
      ASSERT_TRUE(showcase && showcase->contains("emoji")) << effect;
      EXPECT_EQ(showcase->at("emoji").Text(), icon->at("emoji").Text()) << "slot " << slot.key << ", piece " << item;
      slots_compared.insert(std::stoi(slot.key));
    }
  }
  EXPECT_TRUE(slots_compared.contains(24) && slots_compared.contains(25) && slots_compared.contains(26))
      << "the gun, the open car and the crown";
  EXPECT_GE(slots_compared.size(), 11u);
}

// The enchant page names the magic kind's tier in pictures: the kind, 附魔, then 第, the kind's numeral and 阶. The
// picture before the numeral is not ten, which read "炎魔附魔十一阶" over a piece not yet enchanted.
TEST(ShippedStandIns, TheEnchantKindsTierReadsAsAnOrdinal) {
  const standin::RuleBook book({ExecutableFolder() + "/data/standin"});
  std::string line;
  for (const char* path : {"xui/cross_expedition/magic_name_1", "xui/cross_expedition/magic_equip_1",
                           "xui/common/num_16_10", "xui/common/num_16_1", "xui/common/num_16_jie"}) {
    const auto scope = book.Find(path);
    ASSERT_TRUE(scope) << path;
    line += scope->at("text").Text();
  }
  EXPECT_EQ(line, "炎魔附魔第一阶");
}

// The reincarnation ladder is named one way everywhere: the page's plaque for a stored grade reads the grade of the
// names that the tips and the boss hall give ("二阶·一重"), its prefix plaque the prefix, and each step that the page
// says opens a feature is named by that ladder too, and lies on it.
TEST(ShippedStandIns, TheReincarnationPlaquesAndOpeningsReadTheOneLadder) {
  const standin::RuleBook book({ExecutableFolder() + "/data/standin"});
  const auto grade_of = [](int stored_grade) {
    const std::string name = LunHuiData::GetStepName(stored_grade * LunHuiData::kLevelsPerGrade);
    return name.substr(0, name.rfind("·"));
  };
  for (int grade = 0; grade < 6; ++grade) {
    const auto plaque = book.Find("xui/lunhui/lunhui_level_" + std::to_string(grade));
    ASSERT_TRUE(plaque) << grade;
    EXPECT_EQ(plaque->at("text").Text(), grade_of(grade)) << grade;
  }
  for (int prefix = 1; prefix <= 2; ++prefix) {
    const auto plaque = book.Find("xui/lunhui/lunhui_level_prefix_" + std::to_string(prefix));
    ASSERT_TRUE(plaque) << prefix;
    EXPECT_EQ(plaque->at("text").Text() + "·" + grade_of(0), grade_of(prefix * 6)) << prefix;
  }
  EXPECT_EQ(LunHuiData::GetStepName(8), "二阶·一重");

  const auto text = ReadFile(ExecutableFolder() + "/data/config/client/client_game_global_cfg.json");
  ASSERT_TRUE(text);
  const auto config = Value::ParseJson(*text);
  ASSERT_TRUE(config);
  const Value& rows = (*config)["open_cond_show"]["lunhui"]["list"];
  ASSERT_GE(rows.Items().size(), 2u);
  // The ladder's top, from the reincarnation table: a step that the page says opens a feature can be reached.
  const auto table = ReadFile(ExecutableFolder() + "/data/config/server/config/lunhui/LunHui.json");
  ASSERT_TRUE(table);
  const auto top = Value::ParseJson(*table);
  ASSERT_TRUE(top);
  const int last_grade = (*top)["MaxLimit"][0].AsInt() - 1, last_level = (*top)["MaxLimit"][1].AsInt();
  for (const Value& row : rows.Items()) {
    const int grade = row["value_list"][0].AsInt(), level = row["value_list"][1].AsInt();
    EXPECT_EQ(row["name"].AsString(), LunHuiData::GetStepName(grade * LunHuiData::kLevelsPerGrade + level))
        << row["str"].AsString();
    EXPECT_TRUE(grade < last_grade || (grade == last_grade && level <= last_level)) << row["name"].AsString();
  }
}

// What the reincarnation, primal spirit and rebirth pages say a step opens is what asks for that step: the bosses of
// the tab that a row links to ask the row's step (of the rebirth circles, the first boss of the list), named as the
// row names it (the primal spirit's steps by the names of its table, as the boss hall names them). The reincarnation
// tab itself opens by level, at 60, as its help says, and the primal spirit's tab too.
TEST(ShippedStandIns, TheGrowthPagesOpeningsAreWhatAsksForTheirSteps) {
  const auto read = [](const std::string& file) -> std::optional<Value> {
    const auto text = ReadFile(ExecutableFolder() + "/data/config/" + file);
    return text ? Value::ParseJson(*text) : std::nullopt;
  };
  const auto client = read("client/client_game_global_cfg.json"), bosses = read("server/config/boss/ModBossConfig.json"),
             spirit = read("server/config/yuanshen/YuanShenCfg.json");
  ASSERT_TRUE(client && bosses && spirit);
  const std::map<std::string, int> kinds = {
      {"NewlyBossView#Drop#GoldBoss", 17},   {"NewlyBossView#Drop#MoyuBoss", 18},
      {"NewlyBossView#Rare#LunHui", 13},     {"NewlyBossView#Rare#YuanShen", 14},
      {"NewlyBossView#Wild#CircleBoss", 2},  {"NewlyBossView#Wild#MijingBoss", 3},
      {"NewlyBossView#Wild#MagicBoss", 4}};
  const auto asked = [&](const std::string& link, const char* key) {
    std::set<int> needs;
    const auto kind = kinds.find(link);
    if (kind == kinds.end()) return needs;
    for (const Value& row : (*bosses)[std::to_string(kind->second)].Items()) needs.insert(row[key].AsInt());
    return needs;
  };
  // The cross-server boss window shows the gold and the devil bosses on pages of the same names, whose bosses ask what
  // the hall's ask: a role that the reincarnation page tells the gold boss is not open yet fights none of them.
  const std::map<std::string, int> cross_copies = {{"NewlyBossView#Drop#GoldBoss", 307},
                                                   {"NewlyBossView#Drop#MoyuBoss", 308}};
  const auto cross = read("server/config/cross/CrossConfig.json");
  ASSERT_TRUE(cross);
  const auto asked_across = [&](const std::string& link) {
    std::set<int> needs;
    const auto copy = cross_copies.find(link);
    if (copy == cross_copies.end()) return needs;
    for (const Value& entry : (*cross)["crossFBConfigList"].Items()) {
      if (entry["FbId"].AsInt() != copy->second) continue;
      for (const Value& row : entry["SceneInfo"].Items()) needs.insert(row["lhlv"].AsInt());
    }
    return needs;
  };
  int rows = 0;
  for (const Value& row : (*client)["open_cond_show"]["lunhui"]["list"].Items()) {
    const int step = row["value_list"][0].AsInt() * LunHuiData::kLevelsPerGrade + row["value_list"][1].AsInt();
    EXPECT_EQ(asked(row["viewLink"].AsString(), "lhlv"), std::set<int>{step}) << row["str"].AsString();
    if (cross_copies.contains(row["viewLink"].AsString())) {
      EXPECT_EQ(asked_across(row["viewLink"].AsString()), std::set<int>{step}) << "the cross-server " << row["str"].AsString();
    }
    ++rows;
  }
  for (const Value& row : (*client)["open_cond_show"]["yuanshen"]["list"].Items()) {
    const int level = row["value_list"][0].AsInt();
    EXPECT_EQ(row["name"].AsString(), (*spirit)["upgrade"][std::to_string(level)]["name"].AsString());
    EXPECT_EQ(asked(row["viewLink"].AsString(), "yslv"), std::set<int>{level}) << row["str"].AsString();
    ++rows;
  }
  // A rebirth circle opens a list of bosses when its first boss asks that circle.
  for (const Value& row : (*client)["open_cond_show"]["circle"]["list"].Items()) {
    const std::set<int> circles = asked(row["viewLink"].AsString(), "circle");
    ASSERT_FALSE(circles.empty()) << row["str"].AsString();
    EXPECT_EQ(*circles.begin(), row["value_list"][0].AsInt()) << row["str"].AsString();
    ++rows;
  }
  EXPECT_GE(rows, 6);
}

// A timed scene's HUD panel shows the scene's own name: the boss table's rows of that scene that give it the stay whose
// end the panel counts down to name it alike, and one of them gives it, or the countdown reads "--:--:--". The server
// has never been merged: a boss of its own stands in none of the merged servers' halls, which only the merged servers'
// pages (kinds 21 and 22) show. Every row that names its scene names it as the scene does, so that the floor that a boss
// page reads from the name (its first number) is the one whose name the map shows on arrival.
TEST(ShippedStandIns, TheTimedScenesAreNamedAlikeByTheSceneAndTheBossTables) {
  const auto read = [](const std::string& file) -> std::optional<Value> {
    const auto text = ReadFile(ExecutableFolder() + "/data/config/" + file);
    return text ? Value::ParseJson(*text) : std::nullopt;
  };
  const auto client = read("client/client_game_global_cfg.json"), bosses = read("server/config/boss/ModBossConfig.json");
  ASSERT_TRUE(client && bosses);
  ASSERT_FALSE((*client)["time_limit_scene_show"].Members().empty());
  for (const Value::Member& timed : (*client)["time_limit_scene_show"].Members()) {
    const auto scene = read("scenes/scene_" + timed.key + ".json");
    ASSERT_TRUE(scene) << timed.key;
    const std::string name = (*scene)["name"].AsString();
    int rows = 0, stays = 0;
    for (const Value::Member& kind : bosses->Members()) {
      for (const Value& row : kind.value.Items()) {
        if (std::to_string(row["SceneId"].AsInt()) != timed.key) continue;
        ++rows;
        if (row["calTimeType"].AsInt() <= 0) continue;
        ++stays;
        if (row["SceneName"].IsString()) {
          EXPECT_EQ(row["SceneName"].AsString(), name) << "boss " << row["BossId"].AsInt();
        }
      }
    }
    EXPECT_GT(rows, 0) << name << " has no bosses";
    EXPECT_GT(stays, 0) << name << " has no timed stay";
  }
  const std::set<std::string> merged_kinds = {"21", "22"};
  int own = 0, named = 0;
  for (const Value::Member& kind : bosses->Members()) {
    for (const Value& row : kind.value.Items()) {
      if (!row["SceneId"].IsNumber()) continue;
      const auto scene = read("scenes/scene_" + std::to_string(row["SceneId"].AsInt()) + ".json");
      ASSERT_TRUE(scene) << "kind " << kind.key << " boss " << row["BossId"].AsInt();
      const std::string name = (*scene)["name"].AsString();
      if (row["SceneName"].IsString()) {
        EXPECT_EQ(row["SceneName"].AsString(), name) << "kind " << kind.key << " boss " << row["BossId"].AsInt();
        ++named;
      }
      if (merged_kinds.contains(kind.key)) continue;
      EXPECT_EQ(name.find("合服"), std::string::npos) << "kind " << kind.key << " boss " << row["BossId"].AsInt();
      ++own;
    }
  }
  EXPECT_GT(own, 20);
  EXPECT_GT(named, 10) << "the VIP, privilege, star-soul, gold, devil and gods' bosses name their scenes";
}

// A timed scene's HUD panel lists what its bosses drop, and the pieces it shows are ones that a fighter of that scene
// can wear: none asks a rebirth circle above the highest that the scene's bosses ask to enter, nor a level far above
// the strongest of its bosses. The dark hall's guards (levels 20 and 45, no circle) drop no 5转 blade nor a 21转 gown.
TEST(ShippedStandIns, ATimedScenesShownDropsFitTheScenesBosses) {
  const auto read = [](const std::string& file) -> std::optional<Value> {
    const auto text = ReadFile(ExecutableFolder() + "/" + file);
    return text ? Value::ParseJson(*text) : std::nullopt;
  };
  constexpr int kLevelMargin = 10;
  constexpr int kLevelCond = 1, kCircleCond = 13;
  const auto client = read("data/config/client/client_game_global_cfg.json");
  const auto bosses = read("data/config/server/config/boss/ModBossConfig.json");
  ASSERT_TRUE(client && bosses);
  int pieces = 0;
  for (const Value::Member& timed : (*client)["time_limit_scene_show"].Members()) {
    int circle = 0, boss_level = 0;
    for (const Value::Member& kind : bosses->Members()) {
      for (const Value& row : kind.value.Items()) {
        if (std::to_string(row["SceneId"].AsInt()) != timed.key) continue;
        if (row["circle"].IsNumber()) circle = std::max(circle, row["circle"].AsInt());
        boss_level = std::max(boss_level, row["bosslv"].AsInt());
      }
    }
    ASSERT_GT(boss_level, 0) << "scene " << timed.key << " has no bosses";
    for (const Value& shown : timed.value.Items()) {
      const int id = shown["item_id"].AsInt();
      const auto item = read("generated/config/client/item_cfg/" + std::to_string(id) + ".json");
      ASSERT_TRUE(item) << "scene " << timed.key << " shows item " << id << ", which has no record";
      for (const Value& cond : (*item)["conds"].Items()) {
        if (cond["cond"].AsInt() == kCircleCond) {
          EXPECT_LE(cond["value"].AsInt(), circle) << "scene " << timed.key << " item " << id << ": circle";
        }
        if (cond["cond"].AsInt() == kLevelCond) {
          EXPECT_LE(cond["value"].AsInt(), boss_level + kLevelMargin) << "scene " << timed.key << " item " << id;
        }
        ++pieces;
      }
    }
  }
  EXPECT_GT(pieces, 10);
}

// The field maps' award list offers pieces that a fighter of the map can wear: none asks a rebirth circle above what
// the map itself or its bosses ask, nor a level far above the map's level or the strongest of its bosses. 落霞谷's kings
// (levels 25 to 45, no circle) award no 5转 blade, and the maps of 100级 to 250级, which ask no circle, no 6转 to 9转 one.
TEST(ShippedStandIns, AFieldMapsAwardsFitTheMapAndItsBosses) {
  const auto read = [](const std::string& file) -> std::optional<Value> {
    const auto text = ReadFile(ExecutableFolder() + "/" + file);
    return text ? Value::ParseJson(*text) : std::nullopt;
  };
  constexpr int kLevelMargin = 10;
  constexpr int kLevelCond = 1, kCircleCond = 13;
  const auto maps = read("data/config/client/cleint_boss_map_info_cfg.json");
  const auto bosses = read("data/config/server/config/boss/ModBossConfig.json");
  ASSERT_TRUE(maps && bosses);
  std::map<std::string, int> scene_ids;
  for (const auto& file : std::filesystem::directory_iterator(ExecutableFolder() + "/data/config/scenes")) {
    const auto scene = read("data/config/scenes/" + file.path().filename().string());
    if (scene && (*scene)["name"].IsString()) scene_ids[(*scene)["name"].AsString()] = (*scene)["id"].AsInt();
  }
  int pieces = 0, with_bosses = 0;
  for (const Value& group : maps->Items()) {
    for (const Value& map : group["InfoList"].Items()) {
      const std::string name = map["name"].AsString();
      int circle = map["level"][0].AsInt(), level = map["level"][1].AsInt();
      if (const auto scene = scene_ids.find(name); scene != scene_ids.end()) {
        int boss_circle = 0, boss_level = 0;
        for (const Value::Member& kind : bosses->Members()) {
          for (const Value& row : kind.value.Items()) {
            if (row["SceneId"].AsInt() != scene->second) continue;
            if (row["circle"].IsNumber()) boss_circle = std::max(boss_circle, row["circle"].AsInt());
            boss_level = std::max(boss_level, row["bosslv"].AsInt());
          }
        }
        if (boss_level > 0) {
          circle = std::min(circle, boss_circle);
          level = std::min(level, boss_level);
          ++with_bosses;
        }
      }
      for (const Value& award : map["awards"].Items()) {
        const int id = award["id"].AsInt();
        const auto item = read("generated/config/client/item_cfg/" + std::to_string(id) + ".json");
        ASSERT_TRUE(item) << name << " awards item " << id << ", which has no record";
        for (const Value& cond : (*item)["conds"].Items()) {
          if (cond["cond"].AsInt() == kCircleCond) {
            EXPECT_LE(cond["value"].AsInt(), circle) << name << " item " << id;
          }
          if (cond["cond"].AsInt() == kLevelCond) {
            EXPECT_LE(cond["value"].AsInt(), level + kLevelMargin) << name << " item " << id;
          }
        }
        ++pieces;
      }
    }
  }
  EXPECT_GE(pieces, 5);
  EXPECT_GE(with_bosses, 1) << "落霞谷's bosses judge its awards";
}

// A boss land's button in the teleport list asks what the first boss of its page asks: the Maya temple's floors ask a
// rebirth circle, so its button says "1转" and not a level that the temple page never asks for, and the field bosses'
// button says the level of the boar king, the first of them.
TEST(ShippedStandIns, ABossLandsTeleportButtonAsksWhatItsFirstBossAsks) {
  const auto read = [](const std::string& file) -> std::optional<Value> {
    const auto text = ReadFile(ExecutableFolder() + "/data/config/server/config/" + file);
    return text ? Value::ParseJson(*text) : std::nullopt;
  };
  const auto teleports = read("npc/ChuanSongYuanCfg.json"), bosses = read("boss/ModBossConfig.json");
  ASSERT_TRUE(teleports && bosses);
  const std::map<std::string, int> kinds = {{"NewlyBossView#Temple#Maya", 6}, {"NewlyBossView#Wild#WildBoss", 1}};
  int buttons = 0;
  for (const Value& area : (*teleports)["mapdata"].Items()) {
    for (const Value& button : area.Items()) {
      const auto kind = kinds.find(button[7].AsString());
      if (kind == kinds.end()) continue;
      const Value& floor = (*bosses)[std::to_string(kind->second)][0];
      const int circle = floor["circle"].AsInt();
      EXPECT_EQ(button[2].AsInt(), circle > 0 ? 1 : floor["level"].AsInt()) << button[4].AsString();
      EXPECT_EQ(button[3].AsInt(), circle) << button[4].AsString();
      EXPECT_EQ(button[5].AsString(), circle > 0 ? std::to_string(circle) + "转"
                                                 : std::to_string(floor["level"].AsInt()) + "级")
          << button[4].AsString();
      ++buttons;
    }
  }
  EXPECT_EQ(buttons, 2);
}

// A window is called by one name wherever it is shown, and no two windows share one: the HUD's icon that opens it
// and its title picture say the name of its view, and the market, whose title picture is 藏宝阁, shares it with no
// activity, which the update notice and the activity list would announce under the market's name.
TEST(ShippedStandIns, AWindowIsCalledByOneNameThatNoOtherWindowShares) {
  const standin::RuleBook book({ExecutableFolder() + "/data/standin"});
  const auto read = [](const std::string& file) -> std::optional<Value> {
    const auto text = ReadFile(ExecutableFolder() + "/data/" + file);
    return text ? Value::ParseJson(*text) : std::nullopt;
  };
  struct Named {
    const char* feature;
    const char* view;
    std::vector<const char*> pictures;  // the stand-ins that show the view's name
  };
  const Named kWindows[] = {
      {"consign", "Consign", {"xui/mainui/icon_consign_img", "xui/word/word_canbaoge"}},
      {"activity_brilliant", "ActCanbaoge", {"xui/mainui/icon_canbaoge_img"}},
      {"activity_brilliant", "ActCanbaogeDuiHuan", {"xui/act_canbaoge/duihuan_title"}},
      {"activity_brilliant", "ActivityBrilliant4#Act97", {}},
  };
  std::map<std::string, std::string> owners;  // name, view
  std::string dice;
  for (const Named& window : kWindows) {
    const auto features = read(std::string("features/") + window.feature + ".json");
    ASSERT_TRUE(features) << window.feature;
    const std::string name = (*features)["views"][window.view]["name"].AsString();
    ASSERT_FALSE(name.empty()) << window.view;
    if (std::string_view(window.view) == "ActCanbaoge") dice = name;
    const auto [owner, added] = owners.emplace(name, window.view);
    EXPECT_TRUE(added) << window.view << " is called " << name << " as " << owner->second << " is";
    for (const char* picture : window.pictures) {
      const auto scope = book.Find(picture);
      ASSERT_TRUE(scope) << picture;
      EXPECT_EQ(scope->at("text").Text(), name) << picture;
    }
  }
  // The dice activity's own record names it as its window does.
  const auto samples = read("config/server/config/activity/ActivitySamples.json");
  ASSERT_TRUE(samples);
  int named = 0;
  for (const Value& act : samples->Items()) {
    if (act["act_id"].AsInt() != 4) continue;
    ++named;
    EXPECT_EQ(act["record"]["act_name"].AsString(), dice);
  }
  EXPECT_EQ(named, 1);
}

// A temple tab's rows are captioned with the tab's own name before their floor: the VIP, privilege and star-soul tabs
// and the words of their rows' captions name one place.
TEST(ShippedStandIns, ATempleTabsRowsAreCaptionedByTheTabsName) {
  const standin::RuleBook book({ExecutableFolder() + "/data/standin"});
  const auto text = ReadFile(ExecutableFolder() + "/data/features/boss.json");
  ASSERT_TRUE(text);
  const std::optional<Value> features = Value::ParseJson(*text);
  ASSERT_TRUE(features);
  const std::pair<int, const char*> kTabs[] = {{7, "Vip"}, {8, "Privilege"}, {9, "Horoscope"}};
  for (const auto& [kind, tab] : kTabs) {
    const auto scope = book.Find("xui/boss/scene_type_name_" + std::to_string(kind));
    ASSERT_TRUE(scope) << tab;
    EXPECT_EQ(scope->at("text").Text(),
              (*features)["views"][std::string("NewlyBossView#Temple#") + tab]["name"].AsString())
        << tab;
  }
}

// The scroll hall's rows are captioned by the picture of their scene: two scenes of one list are never captioned
// alike, as 暗殿秘境 and 神秘禁地 are two places, whose doubling and time differ.
TEST(ShippedStandIns, TheScrollHallsScenesAreCaptionedApart) {
  const standin::RuleBook book({ExecutableFolder() + "/data/standin"});
  const auto text = ReadFile(ExecutableFolder() + "/data/config/server/config/boss/ModBossConfig.json");
  ASSERT_TRUE(text);
  const std::optional<Value> halls = Value::ParseJson(*text);
  ASSERT_TRUE(halls);
  std::map<std::string, int> captions;  // caption, scene
  for (const Value& row : (*halls)["20"].Items()) {
    const int scene = row["SceneId"].AsInt();
    const auto scope = book.Find("xui/boss/scene_type_name_" + std::to_string(scene));
    ASSERT_TRUE(scope) << scene;
    const auto [seen, added] = captions.emplace(scope->at("text").Text(), scene);
    EXPECT_TRUE(added || seen->second == scene) << scene << " and " << seen->second << " share " << seen->first;
  }
  EXPECT_GE(captions.size(), 2u);
}

// Every level tier of the activity tables, a level (value1) at a rebirth circle (value2), is one that a role of that
// circle can reach: the cap of circle c is the level table's entry c, or its last one from the circles beyond it.
TEST(ShippedStandIns, EveryLevelTierIsReachableUnderItsCirclesCap) {
  const auto global = ReadFile(ExecutableFolder() + "/data/config/server/config/misc/GlobalConfig.json");
  ASSERT_TRUE(global);
  const std::optional<Value> config = Value::ParseJson(*global);
  ASSERT_TRUE(config);
  const std::vector<Value>& caps = (*config)["maxLevel"].Items();
  ASSERT_FALSE(caps.empty());
  const auto cap_of = [&caps](int circle) {
    return caps[std::min(static_cast<size_t>(std::max(circle, 0)), caps.size() - 1)].AsInt();
  };
  int tiers = 0;
  std::function<void(const Value&, const std::string&)> look = [&](const Value& node, const std::string& file) {
    if (node.IsObject() && node.Has("value1") && node.Has("value2")) {
      ++tiers;
      const int level = node["value1"].AsInt(), circle = node["value2"].AsInt();
      EXPECT_LE(level, cap_of(circle)) << file << ": " << circle << "转" << level << "级 is beyond the circle's cap";
    }
    for (const Value& item : node.Items()) look(item, file);
    for (const Value::Member& member : node.Members()) look(member.value, file);
  };
  for (const auto& entry :
       std::filesystem::directory_iterator(ExecutableFolder() + "/data/config/server/config/activity")) {
    const auto text = ReadFile(entry.path().string());
    ASSERT_TRUE(text) << entry.path();
    const std::optional<Value> table = Value::ParseJson(*text);
    ASSERT_TRUE(table) << entry.path();
    look(*table, entry.path().filename().string());
  }
  EXPECT_GE(tiers, 4) << "the level contest's tiers are read";
}

// The out-of-print packs' name plates count them in words: "绝版礼包（一）", not "绝版礼包·1", whose lone dot and
// figure read as a format left unfilled.
TEST(ShippedStandIns, TheOutOfPrintPlatesNameTheirPackInWords) {
  const standin::RuleBook book({ExecutableFolder() + "/data/standin"});
  const std::pair<int, const char*> kPlates[] = {{1, "绝版礼包（一）"}, {2, "绝版礼包（二）"}, {9, "绝版礼包（九）"}};
  for (const auto& [pack, text] : kPlates) {
    const auto scope = book.Find("xui/out_of_print/img_out_of_print_" + std::to_string(pack));
    ASSERT_TRUE(scope) << pack;
    EXPECT_EQ(scope->at("text").Text(), text);
  }
}

// An out-of-print pack's pet, which the out-of-print window draws from the pack's effect, is the animal of the baby gift
// page's picture of its gift type: one pack, one animal on both windows.
TEST(ShippedStandIns, AnOutOfPrintPacksPetIsTheAnimalOfItsGiftTypesPicture) {
  const standin::RuleBook book({ExecutableFolder() + "/data/standin"});
  const auto text = ReadFile(ExecutableFolder() + "/data/config/server/config/welfare/JueBanQiangGouConfig.json");
  ASSERT_TRUE(text);
  const auto table = Value::ParseJson(*text);
  ASSERT_TRUE(table);
  const auto& packs = (*table)["JBQGAwards"].Items();
  ASSERT_GE(packs.size(), 3u);
  std::map<std::string, int> type_of_animal;
  for (const Value& pack : packs) {
    const int type = pack["gift_type"].AsInt();
    SCOPED_TRACE(pack["name"].AsString());
    const auto pet = book.Find("effect_ui_" + std::to_string(pack["effect_id"].AsInt()));
    const auto picture = book.Find("xui/out_of_print/img_bb_" + std::to_string(type));
    ASSERT_TRUE(pet && picture);
    ASSERT_TRUE(pet->contains("emoji") && picture->contains("emoji"));
    EXPECT_EQ(pet->at("emoji").Text(), picture->at("emoji").Text());
    const auto [seen, fresh] = type_of_animal.emplace(pet->at("emoji").Text(), type);
    EXPECT_EQ(seen->second, type) << "an animal of one gift type only";
  }
}

// The plate of a child area of the HUD's icons is centred at (190, 158) of its 380 x 186 panel, whose icons take the
// whole panel: the picture frames the panel, and the room above it, where a window over the whole picture stood empty
// over the icons, stays clear.
TEST(ShippedStandIns, TheChildAreasPlateFramesItsPanelAndLeavesTheRoomAboveItClear) {
  const StandIn stand_in({ExecutableFolder() + "/data/standin"});
  const auto picture = stand_in.makePicture("res/xui/painting/mainui_child_bg.png");
  ASSERT_TRUE(picture);
  const Bitmap& bitmap = picture->bitmap;
  // A point of the panel, from its lower-left corner, in the picture's pixels, from its top.
  const auto alpha = [&](int x, int y) {
    return bitmap.at(bitmap.width() / 2 + x - 190, bitmap.height() / 2 + 158 - y).a;
  };
  for (const auto& [x, y] : {std::pair{0, 0}, {380, 0}, {0, 186}, {380, 186}, {190, 93}}) {
    EXPECT_EQ(alpha(x, y), 255) << x << "," << y;
  }
  EXPECT_EQ(alpha(190, 186 + 40), 0) << "clear above the panel";
}

// The trial's current floor is lit by a frame round its card: the card's middle, where its state stamp and extra award
// stand, stays clear, where a glow over the whole card washed out "当前".
TEST(ShippedStandIns, TheTrialsCurrentFloorIsFramedAndItsCardShowsThrough) {
  const StandIn stand_in({ExecutableFolder() + "/data/standin"});
  const auto picture = stand_in.makePicture("res/xui/experiment/trial_1_select.png");
  ASSERT_TRUE(picture);
  const Bitmap& bitmap = picture->bitmap;
  const int w = bitmap.width();
  const int h = bitmap.height();
  int rim = 0;
  for (int x = 0; x < w; ++x) rim = std::max<int>(rim, bitmap.at(x, h / 2).a);
  EXPECT_GE(rim, 200) << "a frame along the sides";
  // The card is 110 x 130 in the 124 x 144 picture: all of it, but for its edge, is clear or at most tinted.
  for (const auto& [x, y] : {std::pair{w / 2, h / 2}, {w / 2, 30}, {w / 2, h - 30}, {20, h / 2}, {w - 20, h / 2}}) {
    EXPECT_LE(bitmap.at(x, y).a, 32) << x << "," << y;
  }
}

// The tower puts the grand prize's stamp at the prize's cell, centred on it: the stamp is a frame the size of the cell
// (68 x 68) with its word in a corner, and the cell's middle, where the prize and its count stand, stays clear, where a
// tag across the middle hid what the prize was.
TEST(ShippedStandIns, TheGrandPrizesStampLeavesThePrizeInSight) {
  const StandIn stand_in({ExecutableFolder() + "/data/standin"});
  const auto picture = stand_in.makePicture("res/xui/common/stamp_18.png");
  ASSERT_TRUE(picture);
  const Bitmap& bitmap = picture->bitmap;
  EXPECT_EQ(bitmap.width(), 68);
  EXPECT_EQ(bitmap.height(), 68);
  for (int y = 24; y < 60; y += 4) {
    for (int x = 10; x < 58; x += 4) EXPECT_LE(bitmap.at(x, y).a, 32) << x << "," << y;
  }
  EXPECT_GE(bitmap.at(34, 65).a, 200) << "a frame along the bottom";
  EXPECT_GE(bitmap.at(14, 9).a, 200) << "the word's ribbon in the top left corner";
}

// A page whose centre is a thing shows the thing: the furnace's relic, the war pet, the guard, the magic treasure, a
// tier's showcase, the king road's level, the holy pattern's beast, the ring spirits, the treasure that names an
// investment. The effects that the tables give for such a place, and those that the pages name for one, are drawn as
// a figure or a picture, never as the sparkle that any other effect gets; two tables that gave one number two meanings
// would draw one of them wrong, and so fail.
// The guard that stands on each guard page is a figure of its own: none is drawn as a role is, which would read as
// the player's role on one page and not on the next.
TEST(ShippedStandIns, NoGuardIsDrawnAsARole) {
  const standin::RuleBook book({ExecutableFolder() + "/data/standin"});
  const auto text = ReadFile(ExecutableFolder() + "/data/config/server/config/item/GuardGodEquipConfig.json");
  ASSERT_TRUE(text);
  const auto table = Value::ParseJson(*text);
  ASSERT_TRUE(table);
  std::set<int> looks;
  for (const Value& effect : (*table)["effect_id"].Items()) {
    const auto scope = book.Find("effect_ui_" + std::to_string(effect.AsInt()));
    ASSERT_TRUE(scope) << effect.AsInt();
    const int id = static_cast<int>(standin::Lookup(*scope, "id").Number());
    // The roles of the three professions, of either sex, as the creation screen draws them.
    for (const int role : {10, 11, 20, 21, 30, 31}) EXPECT_NE(id, role) << "effect " << effect.AsInt();
    looks.insert(id);
  }
  EXPECT_EQ(looks.size(), (*table)["effect_id"].Items().size()) << "two guards look alike";
}

TEST(ShippedStandIns, TheEffectsThatStandForAThingDrawTheThing) {
  const standin::RuleBook book({ExecutableFolder() + "/data/standin"});
  const auto draws_a_thing = [&](int effect) {
    const auto scope = book.Find("effect_ui_" + std::to_string(effect));
    if (!scope) return std::string("no rule");
    const std::string style = scope->at("style").Text();
    static const std::set<std::string> kFigures = {"monster", "human", "hero", "item", "emoji", "icon", "tile", "mark"};
    if (kFigures.contains(style)) return std::string();
    if (style == "fx_word" && scope->contains("emoji") && !scope->at("emoji").Text().empty()) return std::string();
    return style;
  };
  // The tables' fields that name the effect that stands for the row's thing.
  const std::pair<const char*, const char*> kTables[] = {
      {"godfurnace/GodFurnacesAdvCfg.json", "effectId"},
      {"hero/HeroConfig.json", "effect_id"},
      {"hero/HuanHuaConfig/HuanHua1.json", "effect_id"},
      {"hero/HuanHuaConfig/HuanHua2.json", "effect_id"},
      {"hero/HuanHuaConfig/HuanHua3.json", "effect_id"},
      {"item/GuardGodEquipConfig.json", "effect_id"},
      {"vip/KingRoadCfg.json", "effect_id"},
      {"charge/ActivityGiftConfig.json", "effect_id"},
      {"misc/ArtifactConfig.json", "eff_id"},
      {"misc/CuttingUpgradeConfig.json", "effect_id"},
      {"welfare/JueBanQiangGouConfig.json", "effect_id"},
      {"pet/DiamondsPetsConfig.json", "effect_ui"},
      {"item/itemEnhance/EquipSynthesis/ReXueGodEquipSynthesisCfg.json", "effect_id"},
      {"item/itemEnhance/EquipSynthesis/HandedDownEquipSynthesisCfg.json", "effect_id"},
      {"item/itemEnhance/EquipSynthesis/HoweEquipSynthesisCfg.json", "effect_id"},
      {"vip/NobleInvestmentsCfg.json", "effectId"},
  };
  std::function<void(const Value&, std::string_view, std::set<int>&)> collect =
      [&](const Value& value, std::string_view key, std::set<int>& into) {
        for (const Value& item : value.Items()) collect(item, key, into);
        for (const Value::Member& member : value.Members()) {
          if (member.key != key) {
            collect(member.value, key, into);
          } else if (member.value.IsNumber()) {
            into.insert(member.value.AsInt());
          } else {
            for (const Value& id : member.value.Items()) into.insert(id.AsInt());
          }
        }
      };
  for (const auto& [file, key] : kTables) {
    auto text = ReadFile(ExecutableFolder() + "/data/config/server/config/" + file);
    if (!text) text = ReadFile(ExecutableFolder() + "/generated/config/server/config/" + file);
    ASSERT_TRUE(text) << file;
    const auto table = Value::ParseJson(*text);
    ASSERT_TRUE(table) << file;
    std::set<int> effects;
    collect(*table, key, effects);
    EXPECT_FALSE(effects.empty()) << file;
    for (const int effect : effects) {
      if (effect == 0) continue;  // a row without one
      EXPECT_EQ(draws_a_thing(effect), "") << file << ": effect " << effect;
    }
  }
  // The numbers that the pages themselves give: the war pet that its task's activation summons, the cross-server
  // honour page's model, the magic pill, the office's step stars, the day welfare's opened box, the holy pattern
  // window's beasts, the ring spirits of both hands and the molding-soul page's level marks; the middles of the inner
  // force, rebirth, wheel of lives, spirit, steel grain and luxury inner method pages and the lights of the last, the
  // two prayers, the ultimate skill's scroll and the GM activity's prize.
  std::vector<int> named = {1160, 309,  100,  2141, 2162, 2021, 2031, 2051, 2061,
                            2010, 2011, 2012, 2151, 2152, 1133, 1134, 355,  1400};
  for (int effect = 2201; effect <= 2204; ++effect) named.push_back(effect);
  for (int effect = 2071; effect <= 2082; ++effect) named.push_back(effect);
  for (int effect = 2102; effect <= 2108; ++effect) named.push_back(effect);
  for (const int effect : named) EXPECT_EQ(draws_a_thing(effect), "") << "effect " << effect;
  // A row that has no such effect gives 0, which draws nothing at all, not a sparkle.
  EXPECT_EQ(DrawnFor(book, "effect_ui_0").style, "blank");
}

// The spirit of each ring is drawn as the ring of its kind: the 免伤 spirit is not the 护身 ring's mark, nor the 技能
// spirit a scroll beside a swirl.
TEST(ShippedStandIns, ARingsSpiritIsDrawnAsItsRing) {
  const standin::RuleBook book({ExecutableFolder() + "/data/standin"});
  const auto text = ReadFile(ExecutableFolder() + "/data/items/special_rings.json");
  ASSERT_TRUE(text);
  const auto groups = Value::ParseJson(*text);
  ASSERT_TRUE(groups);
  std::vector<std::string> rings;  // the first order's twelve, in the kinds' order
  for (const Value& group : groups->Items()) {
    for (const Value& item : group["items"].Items()) {
      if (item["name"].AsString().starts_with("一阶")) rings.push_back(item["emoji"].AsString());
    }
  }
  ASSERT_EQ(rings.size(), 12u);
  for (int kind = 0; kind < 12; ++kind) {
    const auto scope = book.Find("effect_ui_" + std::to_string(2071 + kind));
    ASSERT_TRUE(scope) << kind;
    EXPECT_EQ(scope->at("emoji").Text(), rings[kind]) << "spirit " << 2071 + kind;
  }
}

// The marks that a page draws grey for a state not reached, the office's step stars and the molding-soul page's level
// marks, are coloured: grey takes their colour away and leaves a dull mark beside the lit ones, where a white sparkle
// drawn grey stayed as bright as a lit one.
TEST(ShippedStandIns, TheMarksThatAPageGreysReadUnlitWhenGrey) {
  const TestHost host;
  const StandIn stand_in(StandIn::PackagedFolders(FileUtils::getInstance()));
  std::vector<int> marks = {2141};
  for (int effect = 2102; effect <= 2108; ++effect) marks.push_back(effect);
  for (const int effect : marks) {
    const std::string name = "effect_ui_" + std::to_string(effect);
    const AnimationData sheet =
        stand_in.makeAnimation("res/effect_ui/" + std::to_string(effect) + ".png", name).value();
    const auto& rect = sheet.frames.front().rect;
    double colour = 0;
    int solid = 0;
    for (int y = rect.y; y < rect.y + rect.height; ++y) {
      for (int x = rect.x; x < rect.x + rect.width; ++x) {
        const Color4B pixel = sheet.bitmap.at(x, y);
        if (pixel.a < 128) continue;
        const int grey = greyLevel(pixel);
        colour += std::abs(pixel.r - grey) + std::abs(pixel.g - grey) + std::abs(pixel.b - grey);
        ++solid;
      }
    }
    ASSERT_GT(solid, 0) << name;
    // A white heart, which grey leaves as it was, brings the mean down to some 70.
    EXPECT_GE(colour / solid, 100) << name << ": grey leaves much of it as it was";
  }
}

// A card's badge names its grade by its item's `showQuality`, 1 to 6, and its stamp its rarity, 1 to 5: the card of
// the top quality, whose name is gold, wears the top badge, where it wore the lowest.
TEST(ShippedStandIns, ACardsBadgeAndStampNameItsQualityAndRarity) {
  const standin::RuleBook book({ExecutableFolder() + "/data/standin"});
  const auto text = [&](const std::string& path) {
    const auto scope = book.Find("xui/card_handlebook/" + path);
    return scope ? scope->at("text").Text() : std::string("no rule");
  };
  const auto cards = ReadFile(ExecutableFolder() + "/data/items/cards.json");
  const auto upgrades = ReadFile(ExecutableFolder() + "/data/config/server/config/item/PokedexUpgradeConfig.json");
  ASSERT_TRUE(cards && upgrades);
  const auto card_items = Value::ParseJson(*cards);
  const auto card_rows = Value::ParseJson(*upgrades);
  ASSERT_TRUE(card_items && card_rows);
  int top_quality = 0, top_rarity = 0;
  for (const Value& group : card_items->Items()) {
    for (const Value& item : group["items"].Items()) top_quality = std::max(top_quality, item["showQuality"].AsInt());
  }
  for (const Value::Member& series : card_rows->Members()) {
    for (const Value::Member& slot : series.value.Members()) {
      top_rarity = std::max(top_rarity, slot.value["activation"][size_t{0}]["rarity"].AsInt());
    }
  }
  EXPECT_EQ(top_quality, 6);
  EXPECT_EQ(top_rarity, 5);
  const std::pair<std::string, const char*> kDrawn[] = {{"card_bk_1", "凡"},
                                                        {"card_bk_4", "精"},
                                                        {"card_bk_" + std::to_string(top_quality), "绝"},
                                                        {"card_rare_1", "N"},
                                                        {"card_rare_" + std::to_string(top_rarity), "UR"}};
  for (const auto& [path, drawn] : kDrawn) EXPECT_EQ(text(path), drawn) << path;
}
// Every item is drawn as the thing that it is: no icon is a bare sparkle, and each card of the handbook shows its own
// beast on its picture rather than one card face for all.
TEST(ShippedStandIns, NoItemIsDrawnAsABareSparkleAndEveryCardHasItsFace) {
  const auto text = ReadFile(ExecutableFolder() + "/generated/standin/item_icons.json");
  ASSERT_TRUE(text);
  const auto rules = Value::ParseJson(*text);
  ASSERT_TRUE(rules && rules->Items().size() > 500);
  std::set<std::string> emojis_of_cards;
  int cards = 0;
  for (const Value& rule : rules->Items()) {
    const std::string path = rule["path"].AsString(), emoji = rule["emoji"].AsString();
    EXPECT_TRUE(emoji != "✨" && emoji != "💫") << path;
    if (path.starts_with("xui/card_img/")) {
      ++cards;
      emojis_of_cards.insert(emoji);
    }
  }
  EXPECT_GE(cards, 15);
  EXPECT_GE(emojis_of_cards.size(), 15u);
  const standin::RuleBook book({ExecutableFolder() + "/data/standin", ExecutableFolder() + "/generated/standin"});
  const auto face = book.Find("xui/card_img/card_6712");
  ASSERT_TRUE(face);
  EXPECT_EQ(face->at("emoji").Text(), "🐅");
  // The luxury inner method's skills, which are no items of the tables, have pictures of their own too.
  for (int skill = 101101; skill <= 101108; ++skill) {
    const auto icon = book.Find("xui/item/" + std::to_string(skill));
    EXPECT_TRUE(icon && icon->at("style").Text() == "item") << skill;
  }
  const auto online = book.Find("xui/mainui/icon_card");
  ASSERT_TRUE(online);
  EXPECT_NE(online->at("emoji").Text(), "🃏") << "the online reward is no card of the handbook";
}

// Items that one page shows side by side are told apart by their pictures, not by the colour of their frames alone:
// the advance box's slots hold the healing pills and potions beside the level pills and the experience pill, the
// compose panel lists the big pill beside its small pill, the special ring's advance asks for its fragments under
// the money bar's diamonds, the wing page asks for its god feathers beside the plume that the wing wears, and the shop
// of hot goods sells every healing potion. Grades of one thing (the level pills, runes, battle runes and star souls, a
// piece beside its fragment, the small and big packs of fragments and pills, the guard pieces of each tier) share the
// emoji and bear their grade's word.
TEST(ShippedStandIns, ItemsShownSideBySideAreDrawnUnlike) {
  const standin::RuleBook book({ExecutableFolder() + "/data/standin", ExecutableFolder() + "/generated/standin"});
  struct Pair {
    int one, other;
    const char* where;
  };
  for (const Pair& pair : {Pair{5937, 6210, "小还丹, 初级等级丹: the advance box"},
                           Pair{5937, 6211, "小还丹, 中级等级丹: the advance box"},
                           Pair{5937, 6212, "小还丹, 高级等级丹: the advance box"},
                           Pair{5938, 351, "金创药, 经验丹: the advance box"},
                           Pair{5937, 5939, "小还丹, 大还丹: the compose panel and the shop"},
                           Pair{7891, 10007, "特戒碎片, 钻石: the special ring's advance"},
                           Pair{6583, 10007, "宝石精华, 钻石: the tower's rewards"},
                           Pair{6583, 351, "宝石精华, 经验丹: rewards"},
                           Pair{7604, 3499, "神格石, 符文精华: the god quality's cost and the bag"},
                           Pair{3170, 6096, "神羽精粹, 赎罪令: the bag"},
                           Pair{7605, 2836, "钢纹石, 符文碎片: the bag"},
                           Pair{7606, 2563, "注魂石, 优秀·攻击战纹: the bag"},
                           Pair{10001, 6210, "经验, 初级等级丹: rewards"},
                           Pair{2836, 6303, "符文碎片, 龙符碎片(小): the bound-gold shop"},
                           Pair{3499, 4102, "符文精华, 精炼石: the treasure hunt's storage"},
                           Pair{3468, 2840, "传世神兵残片, 初级攻击符文: the bag"},
                           Pair{9409, 10007, "一阶耳环, 钻石: the cross equipment under the money bar"},
                           Pair{338, 345, "绑钻礼包, 经验礼包: the gift shops and the charge rewards"},
                           Pair{6520, 6521, "初级星魂石, 中级星魂石: the star souls' advance"},
                           Pair{6520, 6523, "初级星魂石, 特级星魂石: the star souls' decompose"},
                           Pair{6521, 6522, "中级星魂石, 高级星魂石: the star souls' advance"},
                           Pair{6522, 6523, "高级星魂石, 特级星魂石: the star souls' advance"},
                           Pair{7604, 10014, "神格石, 宝石碎片: the bag and the god furnace's costs"},
                           Pair{7604, 6309, "神格石, 宝石碎片(小): the bag"},
                           Pair{5938, 5941, "金创药, 续命散: the shop of hot goods"},
                           Pair{5940, 5943, "回春露, 天香露: the shop of hot goods"},
                           Pair{900, 901, "残破的龙吟剑, 残破的裁决之杖: the weapons to put on and the bag"},
                           Pair{900, 902, "残破的龙吟剑, 残破的屠龙刀: the weapons to put on and the bag"},
                           Pair{901, 902, "残破的裁决之杖, 残破的屠龙刀: the weapons to put on and the bag"},
                           Pair{7863, 7907, "一阶杀阵护肩, 一阶防御戒指: the role page's strip of kill array and rings"},
                           Pair{6210, 6211, "初级等级丹, 中级等级丹: the advance box and the seven-day login"},
                           Pair{6211, 6212, "中级等级丹, 高级等级丹: the advance box and the seven-day login"},
                           Pair{6210, 6212, "初级等级丹, 高级等级丹: the advance box"},
                           Pair{6601, 6613, "白羊·紫辉, 白羊·橙耀: the star souls' synthesis"},
                           Pair{6613, 6625, "白羊·橙耀, 白羊·赤焰: the star souls' synthesis"},
                           Pair{2840, 2848, "初级攻击符文, 高级攻击符文: the rune pages and the bag"},
                           Pair{2563, 2581, "优秀·攻击战纹, 精致·攻击战纹: the battle runes' exchange and decompose"},
                           Pair{2617, 2635, "完美·攻击战纹, 传说·攻击战纹: the battle runes' exchange and decompose"},
                           Pair{7012, 3470, "精钢头盔, 传世头盔残片: the bag"},
                           Pair{6309, 6310, "宝石碎片(小), 宝石碎片(大): the treasure hunt's prizes, the events, the advance box"},
                           Pair{6303, 6304, "龙符碎片(小), 龙符碎片(大): the god furnace's quick buy"},
                           Pair{6306, 6307, "护盾碎片(小), 护盾碎片(大): the god furnace's quick buy and the shops"},
                           Pair{6312, 6313, "魂珠碎片(小), 魂珠碎片(大): the god furnace's quick buy and the shops"},
                           Pair{6315, 6316, "神鼎碎片(小), 神鼎碎片(大): the god furnace's quick buy and the shops"},
                           Pair{6321, 6322, "修为丹(小), 修为丹(大): the experience shop and the charge rewards"},
                           Pair{6324, 6325, "业力丹(小), 业力丹(大): the experience shop and the charge rewards"},
                           Pair{6327, 6328, "元气丹(小), 元气丹(大): the experience shop and the charge rewards"},
                           Pair{8219, 8220, "一阶神靴, 二阶神靴: the guard shop"},
                           Pair{8220, 8221, "二阶神靴, 三阶神靴: the guard shop"},
                           Pair{8213, 8215, "一阶神戒, 三阶神戒: the guard shop"},
                           Pair{8228, 8229, "一阶魔链, 二阶魔链: the guard shop's second tab"},
                           Pair{8249, 8251, "一阶仙链, 三阶仙链: the guard shop's third tab"},
                           Pair{8243, 8244, "一阶仙盔, 二阶仙盔: the guard shop's third tab"},
                           Pair{3477, 5811, "神羽, 翎羽: the wing page's upgrade cost beside its equipment"},
                           Pair{5812, 5816, "羽冠, 神冠: the wing pieces in the bag"},
                           Pair{7892, 7606, "戒灵石, 注魂石: the bag"},
                           Pair{7301, 6441, "青云真气, 洗炼石: the bag"},
                           Pair{1492, 3, "青云幻武, 精钢剑: the bag"},
                           Pair{1484, 7002, "青云战袍, 青铜战衣: the bag and the recycle"},
                           Pair{6791, 678, "战魂令, 副本卷轴: the bag"},
                           Pair{6792, 678, "高级战魂令, 副本卷轴: the bag"},
                           Pair{6791, 6792, "战魂令, 高级战魂令: the war drum's exchange"}}) {
    SCOPED_TRACE(pair.where);
    const auto one = book.Find("xui/item/" + std::to_string(pair.one));
    const auto other = book.Find("xui/item/" + std::to_string(pair.other));
    ASSERT_TRUE(one && other && one->contains("emoji") && other->contains("emoji"));
    // The face is the emoji with the word on it: grades of one thing share the emoji and differ by the word.
    const auto face = [](const auto& rule) {
      return rule->at("emoji").Text() + "|" + (rule->contains("text") ? rule->at("text").Text() : "");
    };
    EXPECT_NE(face(one), face(other));
  }
  // The bag holds the broken relics that the god furnace is fed beside the swords of the steel tiers: the broken
  // sword is a sword too, and its word tells it from the steel sword.
  const auto steel = book.Find("xui/item/3");
  const auto broken = book.Find("xui/item/900");
  ASSERT_TRUE(steel && broken);
  EXPECT_EQ(broken->at("emoji").Text(), steel->at("emoji").Text());
  ASSERT_TRUE(broken->contains("text"));
  EXPECT_EQ(broken->at("text").Text(), "残");
  EXPECT_FALSE(steel->contains("text") && steel->at("text").Text() == "残");
  // The god crown of the wing's god pieces is a crown, as the plume crown of its vice pieces is, not a medal: its
  // word tells the two apart.
  const auto plume_crown = book.Find("xui/item/5812");
  const auto god_crown = book.Find("xui/item/5816");
  ASSERT_TRUE(plume_crown && god_crown);
  EXPECT_EQ(god_crown->at("emoji").Text(), plume_crown->at("emoji").Text());
  ASSERT_TRUE(god_crown->contains("text"));
  EXPECT_EQ(god_crown->at("text").Text(), "神");
  // The cross equipment's slots show their pieces, the earrings among them, under the money bar's diamonds.
  const auto diamonds = book.Find("xui/item/10007");
  for (const std::string slot : {"effect_ui_1243", "xui/equipbg/cross_equip_ta_3"}) {
    const auto earring = book.Find(slot);
    ASSERT_TRUE(earring && diamonds) << slot;
    EXPECT_EQ(earring->at("emoji").Text(), book.Find("xui/item/9409")->at("emoji").Text()) << slot;
    EXPECT_NE(earring->at("emoji").Text(), diamonds->at("emoji").Text()) << slot;
  }
  // The god furnace's pages show the gem that the gem slot raises under the money bar's diamonds.
  const auto gem = book.Find("effect_ui_2362");
  ASSERT_TRUE(gem && diamonds);
  EXPECT_NE(gem->at("emoji").Text(), diamonds->at("emoji").Text());
}

// The word on an item's face (a star soul's grade, a pill's level) lies clear of its emoji, so that it reads the same
// on a cell and on a page that shows the item without one: no colour of the emoji comes into the word's corner.
TEST(ShippedStandIns, TheWordOnAnItemsFaceLiesClearOfItsEmoji) {
  const StandIn stand_in({ExecutableFolder() + "/data/standin", ExecutableFolder() + "/generated/standin"});
  for (const char* path : {"res/xui/item/6601.png", "res/xui/item/6612.png", "res/xui/item/6615.png"}) {
    const auto picture = stand_in.makePicture(path);
    ASSERT_TRUE(picture) << path;
    const Bitmap& bitmap = picture->bitmap;
    ASSERT_EQ(bitmap.width(), 64) << path;
    int word = 0;
    for (int y = 3; y < 22; ++y) {
      for (int x = 3; x < 22; ++x) {
        const Color4B c = bitmap.at(x, y);
        const int high = std::max({c.r, c.g, c.b}), low = std::min({c.r, c.g, c.b});
        EXPECT_FALSE(c.a > 200 && high > 80 && high - low > 0.6 * high) << path << " " << x << "," << y;
        word += c.a > 200 && low > 200;
      }
    }
    EXPECT_GE(word, 12) << path << ": the word is drawn in its corner";
  }
}

// The office plaque of a phase counts up from the first tier, as the rank names under it rise from 伍长: the court's
// grades count down, so a plaque reading 一品 over the lowest rank would name the top one.
TEST(ShippedStandIns, TheOfficePlaquesCountTheTiersUpFromTheFirst) {
  const standin::RuleBook book({ExecutableFolder() + "/data/standin"});
  const auto plaque = [&](int phase) {
    const auto scope = book.Find("xui/level_and_deify/position_" + std::to_string(phase));
    return scope && scope->contains("text") ? scope->at("text").Text() : std::string();
  };
  EXPECT_EQ(plaque(0), "未入仕");
  EXPECT_EQ(plaque(1), "一阶");
  EXPECT_EQ(plaque(2), "二阶");
  EXPECT_EQ(plaque(DeifyData::kLastPhase), "二十二阶");
  for (int phase = 0; phase <= DeifyData::kLastPhase; ++phase)
    EXPECT_EQ(plaque(phase).find("品"), std::string::npos) << phase;
}

// The tripod's reward boxes and the magic treasure's chests are the boxes of one list of tiers: each tier is drawn as
// the same box on both pages.
TEST(ShippedStandIns, TheTripodsBoxesAreTheTreasuresChestsOfTheirTiers) {
  const standin::RuleBook book({ExecutableFolder() + "/data/standin"});
  for (int tier = 1; tier <= 6; ++tier) {
    const auto box = book.Find("xui/shending/box_" + std::to_string(tier));
    const auto chest = book.Find("xui/fabao/chest_" + std::to_string(tier));
    ASSERT_TRUE(box && chest && box->contains("emoji") && chest->contains("emoji")) << tier;
    EXPECT_EQ(box->at("emoji").Text(), chest->at("emoji").Text()) << "tier " << tier;
  }
}

// A piece of one kind is drawn alike in every series that has it: the warm-blood elbow guard as the cross-server
// one, the warm-blood shoulder guard as the cross-server and the kill array's, and the warm-blood page's preview of a
// piece and the sign of its empty cell as its item picture.
TEST(ShippedStandIns, APieceOfOneKindIsDrawnAlikeInEverySeries) {
  const standin::RuleBook book({ExecutableFolder() + "/data/standin", ExecutableFolder() + "/generated/standin"});
  const auto emoji = [&](const std::string& path) {
    const auto rule = book.Find(path);
    return rule && rule->contains("emoji") ? rule->at("emoji").Text() : "no emoji for " + path;
  };
  const std::tuple<const char*, const char*, const char*> kAlike[] = {
      {"xui/item/1051", "xui/item/9401", "护肘"},      {"xui/item/1101", "xui/item/9405", "护肩"},
      {"xui/item/1101", "xui/item/7863", "护肩"},      {"effect_ui_2376", "xui/item/1051", "护肘"},
      {"effect_ui_2377", "xui/item/1101", "护肩"},     {"xui/equipbg/img_12", "xui/item/1051", "护肘"},
      {"xui/equipbg/img_18", "xui/item/1101", "护肩"},
  };
  for (const auto& [one, other, piece] : kAlike)
    EXPECT_EQ(emoji(one), emoji(other)) << piece << ": " << one << " " << other;
  EXPECT_NE(emoji("xui/item/1051"), emoji("xui/item/1101")) << "the two pieces are drawn apart";
}

// Soul stones of one kind share their cut and colour, and the bag and the compose page hold several levels of a kind
// side by side: each shows its level on its face.
TEST(ShippedStandIns, SoulStonesOfOneKindShowTheirLevels) {
  const standin::RuleBook book({ExecutableFolder() + "/data/standin", ExecutableFolder() + "/generated/standin"});
  const auto first = book.Find("xui/item/5001");
  const auto second = book.Find("xui/item/5002");
  ASSERT_TRUE(first && second && first->contains("text") && second->contains("text"));
  EXPECT_EQ(first->at("text").Text(), "1");
  EXPECT_EQ(second->at("text").Text(), "2");
}

// A weapon is drawn as the kind of weapon that its name says, as the mage's staffs, the trial staff and fan and the
// soaring fan are: the broken staff, fan and axe that the bag holds beside the broken swords are no second dagger.
TEST(ShippedStandIns, AWeaponIsDrawnAsTheKindThatItsNameSays) {
  const std::pair<const char*, const char*> kKinds[] = {{"杖", "🪄"}, {"扇", "🎐"}, {"斧", "🪓"}};
  int weapons = 0;
  for (const auto& file : std::filesystem::directory_iterator(ExecutableFolder() + "/data/items")) {
    const auto text = ReadFile(file.path().string());
    ASSERT_TRUE(text) << file.path();
    const auto groups = Value::ParseJson(*text);
    ASSERT_TRUE(groups) << file.path();
    for (const Value& group : groups->Items()) {
      for (const Value& item : group["items"].Items()) {
        const std::string name = item["name"].AsString();
        for (const auto& [word, emoji] : kKinds) {
          if (!name.ends_with(word)) continue;
          ++weapons;
          EXPECT_EQ(item["emoji"].AsString(), emoji) << name;
        }
      }
    }
  }
  EXPECT_GE(weapons, 8);
}

// Each money type wears a look of its own, emoji and word, wherever a money bar or a price shows it: the currencies,
// and the mine's token that its refresh costs beside the currencies of the shop that sells it. One currency listed
// twice, as the gold that a bag holds and the gold that an award pays, is one look.
TEST(ShippedStandIns, NoTwoMoneyTypesShareALook) {
  const std::set<int> kPricedLikeMoney = {6683};
  std::map<std::string, std::string> worn;  // look -> the name of the money that wears it
  int moneys = 0;
  for (const auto& file : std::filesystem::directory_iterator(ExecutableFolder() + "/data/items")) {
    const bool currencies = file.path().filename() == "currencies.json";
    const auto groups = Value::ParseJson(ReadFile(file.path().string()).value_or(""));
    ASSERT_TRUE(groups) << file.path();
    for (const Value& group : groups->Items()) {
      for (const Value& item : group["items"].Items()) {
        if (!currencies && !kPricedLikeMoney.contains(static_cast<int>(item["id"].AsInt()))) continue;
        ++moneys;
        const std::string name = item["name"].AsString();
        const std::string look = item["emoji"].AsString() + "+" + item["icon_text"].AsString();
        const auto [kept, added] = worn.emplace(look, name);
        EXPECT_TRUE(added || kept->second == name) << name << " and " << kept->second << " both wear " << look;
      }
    }
  }
  EXPECT_GE(moneys, 40);
}

// The shared money pictures that prices and the money bar draw wear the look of their money's own item: coins are
// the coin of their cells wherever a price in coins stands, and the picture of bound diamonds is no second coin or
// money bag, so that no two moneys share a look on any page.
TEST(ShippedStandIns, TheMoneyPicturesOfPricesWearTheirMoneysLook) {
  const standin::RuleBook book({ExecutableFolder() + "/data/standin"});
  const auto emoji_of = [&](std::string path) {
    if (path.starts_with("res/")) path.erase(0, 4);
    if (const size_t dot = path.rfind('.'); dot != std::string::npos) path.erase(dot);
    const auto rule = book.Find(path);
    if (!rule || !rule->contains("emoji")) return "no emoji for " + path;
    return rule->at("emoji").Text();
  };
  std::map<std::string, std::string> item_look;  // a currency's name -> the emoji of its cells
  const auto groups = Value::ParseJson(ReadFile(ExecutableFolder() + "/data/items/currencies.json").value_or(""));
  ASSERT_TRUE(groups);
  for (const Value& group : groups->Items()) {
    for (const Value& item : group["items"].Items()) item_look.emplace(item["name"].AsString(), item["emoji"].AsString());
  }
  const std::pair<MoneyType, const char*> kMoneys[] = {{MoneyType::BindCoin, "绑定金币"},
                                                       {MoneyType::Coin, "金币"},
                                                       {MoneyType::BindYuanbao, "绑定钻石"},
                                                       {MoneyType::Yuanbao, "钻石"}};
  std::map<std::string, std::string> worn;  // look -> the money whose picture wears it
  for (const auto& [money, name] : kMoneys) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(item_look.contains(name));
    const std::optional<std::string> picture = RoleData::GetMoneyTypeIcon(money);
    ASSERT_TRUE(picture);
    const std::string look = emoji_of(*picture);
    EXPECT_EQ(look, item_look[name]) << *picture << " and the money's cells";
    EXPECT_TRUE(worn.emplace(look, name).second) << look << " is worn by two moneys";
  }
  for (const auto& [award, name] : {std::pair{tagAwardType::qatBindMoney, "绑定金币"},
                                    std::pair{tagAwardType::qatMoney, "金币"},
                                    std::pair{tagAwardType::qatYuanbao, "钻石"}}) {
    const std::optional<std::string> picture = RoleData::GetMoneyTypeIconByAwardType(award);
    ASSERT_TRUE(picture) << name;
    EXPECT_EQ(emoji_of(*picture), item_look[name]) << *picture;
  }
  // The gold of the money bar, which names a picture of its own.
  EXPECT_EQ(emoji_of("xui/common/glod"), item_look["钻石"]);
  // The boss windows' count and cost of the tokens of a kill, whose cells are of the money 屠魔令.
  const std::optional<int> token = VirtualItemIdOf(tagAwardType::qat_42);
  ASSERT_EQ(token, 10019);
  EXPECT_EQ(emoji_of("xui/boss/img_tip1"), item_look["屠魔令"]);
}

// A sword is a sword in its cells and in the hand of the figure that wears it: the swords of the bag, and the
// handed-down divine weapon, whose cells draw crossed blades and whose page puts it in the hand of the role beside
// them, are no spear there. The tens of a weapon's shape give the figure's kind, 1 a sword (the weapon style).
// So is every weapon that a figure holds by its own shape, as the wardrobe's illusion weapons are: the hand draws
// the kind that the cell shows, and every weapon worn (type 1), whose shape the server puts in the wearer's hand:
// the furnace's broken blade and axe are a blade and an axe in a warrior's hand too.
TEST(ShippedStandIns, ASwordIsDrawnAsASwordInItsCellAndInTheHand) {
  const std::map<std::string, int> kKindOfCell = {{"⚔️", 1}, {"🗡️", 1}, {"🪄", 2}, {"🎐", 3}, {"🔪", 4},
                                                  {"🪓", 5}, {"🔱", 7}, {"🏹", 8}, {"🪃", 9}};
  int swords = 0, held = 0;
  for (const auto& file : std::filesystem::directory_iterator(ExecutableFolder() + "/data/items")) {
    const auto groups = Value::ParseJson(ReadFile(file.path().string()).value_or(""));
    ASSERT_TRUE(groups) << file.path();
    for (const Value& group : groups->Items()) {
      for (const Value& item : group["items"].Items()) {
        const std::string name = item["name"].AsString();
        const std::string emoji = item["emoji"].AsString();
        const bool sword = name.ends_with("剑") || name.ends_with("传世神兵");
        const Value& shape = item["shape"].IsNull() ? group["shared"]["shape"] : item["shape"];
        if (shape.IsNull()) continue;
        const int kind = static_cast<int>(shape.AsInt() % 100 / 10);
        if (sword) {
          ++swords;
          EXPECT_TRUE(emoji == "⚔️" || emoji == "🗡️") << name << " is drawn as " << emoji << " in its cells";
          EXPECT_EQ(kind, 1) << name << " is drawn in the hand as another kind, shape " << shape.AsInt();
        }
        const auto drawn = kKindOfCell.find(emoji);
        if (drawn == kKindOfCell.end()) continue;
        ++held;
        EXPECT_EQ(kind, drawn->second) << name << " is " << emoji << " in its cells and another kind in the hand, shape "
                                       << shape.AsInt();
      }
    }
  }
  EXPECT_GE(swords, 9);
  EXPECT_GE(held, 25) << "the worn weapons, the broken ones of the furnace, the handed-down and illusion weapons";
}

// The wardrobe's pages show a robe in its cells and on the role that wears it: the figure wears the colour of the
// cell, not one that its body's number picks. A cell's colour is the mean of its emoji, in the cell's middle; the
// figure wears it where most of its pixels are near that colour, nearer than to any other robe's cell.
TEST(ShippedStandIns, AFashionRobeIsWornInTheColourOfItsCell) {
  const TestHost host;
  const StandIn stand_in(StandIn::PackagedFolders(FileUtils::getInstance()));
  struct Robe {
    std::string name;
    int shape;
    Color4B cell;
  };
  std::vector<Robe> robes;
  const auto groups = Value::ParseJson(ReadFile(ExecutableFolder() + "/data/items/fashion.json").value_or(""));
  ASSERT_TRUE(groups);
  for (const Value& group : groups->Items()) {
    if (group["shared"]["type"].AsInt() != 120) continue;
    for (const Value& item : group["items"].Items()) {
      const auto cell = stand_in.makePicture("res/xui/item/" + std::to_string(item["id"].AsInt()) + ".png");
      ASSERT_TRUE(cell) << item["name"].AsString();
      const Bitmap& bitmap = cell->bitmap;
      double sum[3] = {}, count = 0;
      for (int y = bitmap.height() / 4; y < bitmap.height() * 3 / 4; ++y) {
        for (int x = bitmap.width() / 4; x < bitmap.width() * 3 / 4; ++x) {
          const Color4B pixel = bitmap.at(x, y);
          if (pixel.a < 200) continue;
          sum[0] += pixel.r, sum[1] += pixel.g, sum[2] += pixel.b, ++count;
        }
      }
      ASSERT_GT(count, 0) << item["name"].AsString();
      const auto mean = [&](int channel) { return static_cast<uint8_t>(sum[channel] / count); };
      robes.push_back({item["name"].AsString(), static_cast<int>(item["shape"].AsInt()),
                       Color4B{mean(0), mean(1), mean(2), 255}});
    }
  }
  ASSERT_EQ(robes.size(), 14u) << "seven suits, a robe and a gown each";
  const auto near = [](Color4B one, Color4B other) {
    const int r = one.r - other.r, g = one.g - other.g, b = one.b - other.b;
    return r * r + g * g + b * b < 60 * 60;
  };
  for (const Robe& robe : robes) {
    SCOPED_TRACE(robe.name);
    const AnimationData sheet = stand_in.makeAnimation("", "role_" + std::to_string(robe.shape) + "_stand_4").value();
    const auto& rect = sheet.frames.front().rect;
    std::map<std::string, int> near_cell;  // the robes whose cells a pixel of the figure is near
    int opaque = 0;
    for (int y = rect.y; y < rect.y + rect.height; ++y) {
      for (int x = rect.x; x < rect.x + rect.width; ++x) {
        const Color4B pixel = sheet.bitmap.at(x, y);
        if (pixel.a < 200) continue;
        ++opaque;
        for (const Robe& other : robes) near_cell[other.name] += near(pixel, other.cell);
      }
    }
    EXPECT_GT(near_cell[robe.name] * 4, opaque) << "a quarter of the figure is in the cell's colour";
    for (const Robe& other : robes) {
      if (other.cell == robe.cell || near(other.cell, robe.cell)) continue;
      EXPECT_GT(near_cell[robe.name], near_cell[other.name]) << "nearer to the cell of " << other.name;
    }
  }
}

// The skill page, the HUD's skill buttons and the skill tips list a profession's skills side by side, beside the
// skills that every profession learns: each wears an emoji of its own there, not the one of another skill in another
// tile colour. Profession 0 is every profession's.
TEST(ShippedStandIns, NoTwoSkillsOfOneProfessionShareALook) {
  const standin::RuleBook book({ExecutableFolder() + "/data/standin"});
  const auto skills = Value::ParseJson(ReadFile(ExecutableFolder() + "/data/skills.json").value_or(""));
  ASSERT_TRUE(skills);
  std::map<int, std::vector<std::pair<std::string, std::string>>> listed;  // profession -> (name, emoji)
  for (const Value& skill : skills->Items()) {
    const auto icon = book.Find("xui/skill/" + std::to_string(skill["icon"].AsInt()));
    ASSERT_TRUE(icon && icon->contains("emoji")) << skill["name"].AsString();
    listed[static_cast<int>(skill["vocation"].AsInt())].emplace_back(skill["name"].AsString(),
                                                                     icon->at("emoji").Text());
  }
  ASSERT_EQ(listed.size(), 4u);
  for (int profession = 1; profession <= 3; ++profession) {
    std::map<std::string, std::string> worn;  // emoji -> the skill that wears it
    for (const int from : {0, profession}) {
      for (const auto& [name, emoji] : listed[from]) {
        const auto [kept, added] = worn.emplace(emoji, name);
        EXPECT_TRUE(added) << name << " and " << kept->second << " both wear " << emoji;
      }
    }
  }
  // Where an emoji fits the name, the skill wears it.
  const std::map<std::string, std::string> kFitting = {
      {"破甲刺", "⚔"}, {"连环斩", "⛓"}, {"金钟护体", "🔔"}, {"玄甲术", "🛡"}, {"冥想", "🧘"}, {"太极破", "☯"},
      {"毒雾", "🌫"}, {"陨星术", "🌠"}, {"召唤灵兽", "🐾"}, {"飞符术", "📜"}, {"剑术精通", "🤺"}};
  for (const auto& [from, skills_of] : listed) {
    for (const auto& [name, emoji] : skills_of) {
      const auto fitting = kFitting.find(name);
      if (fitting != kFitting.end()) {
        EXPECT_EQ(emoji, fitting->second) << name;
      }
    }
  }
}

// The war pet that walks beside the role is the wolf that its page shows, not the pets' skeleton, in the colour of the
// look that its page shows for its level: the world's figures follow the page's looks one for one.
TEST(ShippedStandIns, TheWarPetInTheWorldIsTheWolfOfItsPage) {
  const standin::RuleBook book({ExecutableFolder() + "/data/standin"});
  for (int look = 0; look < 3; ++look) {
    SCOPED_TRACE(look);
    const auto page = book.Find("effect_ui_" + std::to_string(2365 + look));
    const auto world = book.Find("monster_" + std::to_string(205 + look) + "_run_3");
    ASSERT_TRUE(page && world);
    EXPECT_EQ(world->at("kind").Text(), "wolf");
    EXPECT_EQ(world->at("kind").Text(), page->at("kind").Text());
    EXPECT_EQ(world->at("color").Text(), page->at("color").Text());
  }
}

// The altar's bosses do not pass for the boar king: every boar is brown, so a boss of another name is of another
// build. A model's build is the one its own rule names, else the one of its number in the creature picture's list.
TEST(ShippedStandIns, TheAltarsBossesAreNoSecondBoarKing) {
  const standin::RuleBook book({ExecutableFolder() + "/data/standin"});
  const auto picture = ReadFile(ExecutableFolder() + "/data/standin/styles/monster.svg");
  const auto monsters_text = ReadFile(ExecutableFolder() + "/data/config/server/config/monster/StdMonster.json");
  const auto altar_text = ReadFile(ExecutableFolder() + "/data/config/server/config/boss/ChiYouJieZhenCfg.json");
  ASSERT_TRUE(picture && monsters_text && altar_text);
  const std::vector<std::string> builds = CreatureBuilds(*picture);
  ASSERT_FALSE(builds.empty());
  const auto monsters = Value::ParseJson(*monsters_text);
  const auto altar = Value::ParseJson(*altar_text);
  ASSERT_TRUE(monsters && altar);
  const auto build_of = [&](int model) {
    const auto rule = book.Find("monster_" + std::to_string(model) + "_stand_4");
    const auto kind = rule ? rule->find("kind") : decltype(rule->find("kind")){};
    return rule && kind != rule->end() ? kind->second.Text() : builds[static_cast<size_t>(model) % builds.size()];
  };
  const Value boar_king = (*monsters)["101"];
  ASSERT_EQ(boar_king["name"].AsString(), "野猪王");
  ASSERT_EQ(build_of(boar_king["modelid"].AsInt()), "boar");
  for (const Value& boss : (*altar)["BossId"].Items()) {
    const Value row = (*monsters)[std::to_string(boss.AsInt())];
    EXPECT_NE(build_of(row["modelid"].AsInt()), "boar") << row["name"].AsString();
  }
}

// The field bosses look like their names: 赤尾蝎王 of 落霞谷, whom the classic boss page shows beside the boar king, is
// a scorpion with its own picture, not the spider of 万毒蛛后 and 守塔蛛母 in red.
// The VIP window's chapter card and its boss's pop-up show one picture for the boss of every chapter, and the chapters
// name bosses of many figures: the picture is the game's sign of a boss, the face of the BOSS icon, which stands for
// any of them, and neither a weapon nor the figure of one boss that the next chapter's name would contradict.
TEST(ShippedStandIns, TheVipBossPictureIsTheSignOfABossForEveryChapter) {
  const standin::RuleBook book({ExecutableFolder() + "/data/standin"});
  const auto chapters_text = ReadFile(ExecutableFolder() + "/data/config/server/config/vip/VipChapterConfig.json");
  const auto monsters_text = ReadFile(ExecutableFolder() + "/data/config/server/config/monster/StdMonster.json");
  ASSERT_TRUE(chapters_text && monsters_text);
  const auto chapters = Value::ParseJson(*chapters_text);
  const auto monsters = Value::ParseJson(*monsters_text);
  ASSERT_TRUE(chapters && monsters);
  std::set<int> models;
  for (const Value& chapter : (*chapters)["Chapters"].Items()) {
    models.insert((*monsters)[std::to_string(chapter["boss"]["monId"].AsInt())]["modelid"].AsInt());
  }
  EXPECT_GT(models.size(), 1u) << "the chapters' bosses are of one figure";
  const auto emoji_of = [&](std::string_view path) {
    const auto scope = book.Find(path);
    const auto emoji = scope ? scope->find("emoji") : decltype(scope->find("emoji")){};
    return scope && emoji != scope->end() ? emoji->second.Text() : std::string();
  };
  const std::string boss_sign = emoji_of("xui/mainui/icon_boss_img");
  ASSERT_FALSE(boss_sign.empty());
  EXPECT_EQ(DrawnFor(book, "xui/vip/vip_boss_img").style, "emoji");
  EXPECT_EQ(emoji_of("xui/vip/vip_boss_img"), boss_sign);
}

TEST(ShippedStandIns, TheScorpionKingIsAScorpion) {
  const standin::RuleBook book({ExecutableFolder() + "/data/standin"});
  const auto picture = ReadFile(ExecutableFolder() + "/data/standin/styles/monster.svg");
  const auto monsters_text = ReadFile(ExecutableFolder() + "/data/config/server/config/monster/StdMonster.json");
  ASSERT_TRUE(picture && monsters_text);
  const std::vector<std::string> builds = CreatureBuilds(*picture);
  ASSERT_FALSE(builds.empty());
  const auto monsters = Value::ParseJson(*monsters_text);
  ASSERT_TRUE(monsters);
  const auto build_of = [&](const std::string& name) {
    for (const Value::Member& row : monsters->Members()) {
      if (row.value["name"].AsString() != name) continue;
      const int model = row.value["modelid"].AsInt();
      const auto rule = book.Find("monster_" + std::to_string(model) + "_stand_4");
      const auto kind = rule ? rule->find("kind") : decltype(rule->find("kind")){};
      return rule && kind != rule->end() ? kind->second.Text() : builds[static_cast<size_t>(model) % builds.size()];
    }
    ADD_FAILURE() << "no monster " << name;
    return std::string();
  };
  EXPECT_EQ(build_of("赤尾蝎王"), "scorpion");
  EXPECT_EQ(build_of("万毒蛛后"), "spider");
  EXPECT_TRUE(ReadFile(ExecutableFolder() + "/data/standin/styles/monster_scorpion.svg")) << "the build's picture";
}

// The cross boss window lists its bosses beside the home server's that its copies raise: a boss of another name is
// drawn as another figure, by another build or another colour, not the figure of 白骨魔君 under a second name. A model's
// build and colour are the ones its own rule names, else the ones that its number picks in the creature picture.
TEST(ShippedStandIns, TheCrossBossesEachHaveAFigureOfTheirOwn) {
  const standin::RuleBook book({ExecutableFolder() + "/data/standin"});
  const auto picture = ReadFile(ExecutableFolder() + "/data/standin/styles/monster.svg");
  const auto read = [](const std::string& file) -> std::optional<Value> {
    const auto text = ReadFile(ExecutableFolder() + "/data/config/server/config/" + file);
    return text ? Value::ParseJson(*text) : std::nullopt;
  };
  const auto monsters = read("monster/StdMonster.json"), copies = read("cross/CrossConfig.json"),
             merged = read("cross/CombineCsBossCfg.json");
  ASSERT_TRUE(picture && monsters && copies && merged);
  const std::vector<std::string> builds = CreatureBuilds(*picture);
  const std::string_view opening = "color=\"{pick(floor(id/7)+id*3,'";
  const size_t from = picture->find(opening);
  ASSERT_NE(from, std::string::npos);
  std::istringstream list(picture->substr(from + opening.size(), picture->find('\'', from + opening.size()) -
                                                                    from - opening.size()));
  std::vector<std::string> colours;
  for (std::string colour; list >> colour;) colours.push_back(colour);
  ASSERT_EQ(builds.size(), 7u);
  ASSERT_EQ(colours.size(), 8u);
  const auto figure_of = [&](int model) {
    const auto rule = book.Find("monster_" + std::to_string(model) + "_stand_4");
    const auto named = [&](const char* key, const std::string& otherwise) {
      if (!rule) return otherwise;
      const auto found = rule->find(key);
      return found == rule->end() ? otherwise : found->second.Text();
    };
    const size_t id = static_cast<size_t>(model);
    return named("kind", builds[id % builds.size()]) + " " + named("color", colours[(id / 7 + id * 3) % colours.size()]);
  };
  // Every boss id that the cross tables name, found anywhere beneath them.
  std::set<int> bosses;
  const std::function<void(const Value&)> collect = [&](const Value& node) {
    for (const auto& [key, value] : node.Members()) {
      if ((key == "BossId" || key == "bossid") && value.IsNumber()) bosses.insert(value.AsInt());
      collect(value);
    }
    for (const Value& item : node.Items()) collect(item);
  };
  collect(*copies);
  collect(*merged);
  ASSERT_GE(bosses.size(), 10u);
  std::map<std::string, std::string> drawn_as;  // figure, the name of the boss drawn so
  std::set<std::string> names;
  for (const int boss : bosses) {
    const Value row = (*monsters)[std::to_string(boss)];
    const std::string name = row["name"].AsString();
    if (!names.insert(name).second) continue;
    const auto [first, fresh] = drawn_as.emplace(figure_of(row["modelid"].AsInt()), name);
    EXPECT_TRUE(fresh) << name << " is drawn as " << first->second << ": " << first->first;
  }
  // The bosses of bone, 白骨魔君 of the gold boss page and 幽冥骨帝 of the cross bosses, and 血煞魔王 of the demon realm
  // beside them, are not one skeleton in three colours: each has a build of its own.
  const auto build_of = [&](const std::string& name) {
    for (const auto& [id, row] : monsters->Members()) {
      if (row["name"].AsString() == name) {
        const std::string figure = figure_of(row["modelid"].AsInt());
        return figure.substr(0, figure.find(' '));
      }
    }
    ADD_FAILURE() << "no monster " << name;
    return std::string();
  };
  EXPECT_NE(build_of("白骨魔君"), build_of("幽冥骨帝"));
  EXPECT_NE(build_of("血煞魔王"), build_of("白骨魔君"));
  EXPECT_NE(build_of("血煞魔王"), build_of("幽冥骨帝"));
}

// The field bosses of a world map are of the map: none bears the name of a boss of the cross copies, whose window
// counts its own refreshes, and each is of a level between the one that the map's teleport asks and ten above the
// strongest of the map's own monsters. The map's label, its spawn list and the boss hall's rows name the same bosses
// at the same levels.
TEST(ShippedStandIns, TheFieldBossesOfAMapAreOfItsLevelAndNoCrossBoss) {
  const auto read = [](const std::string& file) -> std::optional<Value> {
    const auto text = ReadFile(ExecutableFolder() + "/data/config/server/" + file);
    return text ? Value::ParseJson(*text) : std::nullopt;
  };
  const auto monsters = read("config/monster/StdMonster.json"), copies = read("config/cross/CrossConfig.json"),
             labels = read("config/boss/MapLabels.json"), teleports = read("config/npc/ChuanSongYuanCfg.json"),
             halls = read("config/boss/ModBossConfig.json");
  ASSERT_TRUE(monsters && copies && labels && teleports && halls);
  std::set<std::string> cross_names;
  const std::function<void(const Value&)> collect = [&](const Value& node) {
    for (const auto& [key, value] : node.Members()) {
      if (key == "BossName" && value.IsString()) cross_names.insert(value.AsString());
      collect(value);
    }
    for (const Value& item : node.Items()) collect(item);
  };
  collect(*copies);
  ASSERT_TRUE(cross_names.contains("白骨魔君"));
  std::map<int, int> asked;  // scene, the level that its teleport asks
  for (const Value& group : (*teleports)["mapdata"].Items()) {
    for (const Value& button : group.Items()) {
      if (button[0].AsInt() > 0) asked[button[0].AsInt()] = button[2].AsInt();
    }
  }
  int maps = 0;
  for (const Value& map : labels->Items()) {
    const int scene = map["sceneId"].AsInt();
    SCOPED_TRACE("scene " + std::to_string(scene));
    ++maps;
    ASSERT_TRUE(asked.contains(scene)) << "a map of field bosses is on the teleport list";
    const auto spawns = read("envir/scene/scene" + std::to_string(scene) + ".json");
    ASSERT_TRUE(spawns);
    int strongest = 0;
    std::set<int> spawned_bosses;
    for (const Value& spawn : (*spawns)["monster"].Items()) {
      const Value& row = (*monsters)[std::to_string(spawn["id"].AsInt())];
      if (row["monsterType"].AsInt() == 4)
        spawned_bosses.insert(spawn["id"].AsInt());
      else
        strongest = std::max(strongest, row["level"].AsInt());
    }
    ASSERT_GT(strongest, 0);
    std::set<int> labelled;
    for (const Value& label : map["labels"].Items()) {
      const int boss = label["BossId"].AsInt();
      const Value& row = (*monsters)[std::to_string(boss)];
      const std::string name = row["name"].AsString(), level = std::to_string(row["level"].AsInt());
      labelled.insert(boss);
      EXPECT_FALSE(cross_names.contains(name)) << name << " is a boss of the cross copies";
      EXPECT_GE(row["level"].AsInt(), asked[scene]) << name;
      EXPECT_LE(row["level"].AsInt(), strongest + 10) << name << " above the map's monsters of up to " << strongest;
      EXPECT_EQ(label["name"].AsString(), "{color;ffcc00;" + level + "级}" + name);
    }
    EXPECT_EQ(spawned_bosses, labelled) << "the bosses that the map raises are the ones that it labels";
    std::set<int> listed;
    for (const auto& [kind, rows] : halls->Members()) {
      for (const Value& row : rows.Items()) {
        if (row["SceneId"].AsInt() != scene) continue;
        const int boss = row["BossId"].AsInt();
        listed.insert(boss);
        EXPECT_EQ(row["bosslv"].AsInt(), (*monsters)[std::to_string(boss)]["level"].AsInt()) << boss;
      }
    }
    EXPECT_EQ(listed, labelled) << "the boss hall lists the map's bosses";
  }
  EXPECT_GE(maps, 2);
}

// The wardrobe's rows, the shadow wing list and the resolve grid show the looks of one kind side by side: a look of
// another suit is drawn otherwise, so that the row does not read as five of one item.
TEST(ShippedStandIns, TheLooksOfOneKindAreDrawnApartBySuit) {
  const standin::RuleBook book({ExecutableFolder() + "/data/standin", ExecutableFolder() + "/generated/standin"});
  const std::vector<std::pair<const char*, std::vector<int>>> kinds = {
      {"fashions", {1484, 1496, 1508, 1520, 1532, 1544, 1664}},
      {"gowns", {1488, 1500, 1512, 1524, 1536, 1548, 1665}},
      {"illusion weapons", {1492, 1504, 1516, 1528, 1540, 1552, 1663}},
      {"zhenqi", {7301, 7302, 7303, 7304, 7305}},
      {"shadow wings", {7311, 7312, 7313, 7314, 7315}},
  };
  for (const auto& [kind, items] : kinds) {
    SCOPED_TRACE(kind);
    std::map<std::string, int> drawn;
    for (const int item : items) {
      const auto icon = book.Find("xui/item/" + std::to_string(item));
      ASSERT_TRUE(icon && icon->contains("emoji")) << item;
      const auto [first, fresh] = drawn.emplace(icon->at("emoji").Text(), item);
      EXPECT_TRUE(fresh) << item << " is drawn as " << first->second;
    }
  }
  // A robe and a gown of one suit are one look for either sex.
  EXPECT_EQ(book.Find("xui/item/1484")->at("emoji").Text(), book.Find("xui/item/1488")->at("emoji").Text());
}

}  // namespace
}  // namespace tavo
