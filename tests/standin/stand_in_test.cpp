#include "standin/stand_in.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "base/text.h"
#include "base/value.h"
#include "engine/text/font.h"
#include "host/file_utils.h"
#include "host/files.h"
#include "tests/support/log_check.h"
#include "tests/support/test_host.h"

namespace tavo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kBlue{0, 0, 255, 255};

class StandInTest : public testing::Test {
 protected:
  StandInTest() {
    folder_.Write("base.json", R"([{"path": "placeholder", "style": "box", "size": [3, 3]}])");
    folder_.Write("styles/box.svg",
                  R"(<svg w="10" h="{w}" color="#ff0000"><rect width="{w}" height="{h}" fill="{color}"/></svg>)");
  }

  const StandIn& With(std::string_view rules) {
    folder_.Write("rules.json", rules);
    return stand_in_.emplace(std::vector{folder_.path()});
  }

  int WidthOf(const std::string& path) const { return stand_in_->makePicture(path)->bitmap.width(); }

  TempDir folder_;
  std::optional<StandIn> stand_in_;
};

TEST_F(StandInTest, TheRuleThatSpellsAPathMostCloselyWins) {
  With(R"({"tables": {"sizes": {"": "5", "_wide": "50"}}, "rules": [
    {"path": "a/*", "style": "box", "w": 11},
    {"path": "a/{:#}", "style": "box", "w": 12},
    {"path": "a/{n:10-19}", "style": "box", "w": "{n * 2 + 1}"},
    {"path": "a/{:14,x}", "style": "box", "w": 14},
    {"path": "a/15", "style": "box", "w": 15},
    {"path": "b/btn{w:@sizes}", "style": "box"}]})");
  const std::pair<const char*, int> cases[] = {
      {"res/a/word.png", 11},    {"res/a/20.png", 12},     {"res/a/19.png", 39}, {"res/a/14.png", 14},
      {"res/a/x.jpg", 14},       {"res/a/15.png", 15},     {"res/b/btn.png", 5}, {"res/b/btn_wide.png", 50},
      {"res/b/btn_tall.png", 3}, {"res/a/deeper/1.png", 3}};
  for (const auto& [path, width] : cases) EXPECT_EQ(WidthOf(path), width) << path;
}

TEST_F(StandInTest, APathWithoutARuleGetsThePlaceholderAndOneLogLine) {
  const StandIn& stand_in = With("[]");
  const LogCapture log;
  EXPECT_FALSE(stand_in.hasPicture("res/odd.png"));
  EXPECT_EQ(WidthOf("res/odd.png"), 3);
  EXPECT_EQ(WidthOf("res/odd.png"), 3);
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(stand_in.makeAnimation("res/fx/1.png", "fx_1")->frames.size(), 1u);
  EXPECT_THAT(stand_in.unruled(), ElementsAre("fx_1", "res/odd.png"));
}

TEST_F(StandInTest, AFaultyStyleIsLoggedByPathAndReplaced) {
  const char* const styles[] = {
      R"(<svg w="9" h="9"><rect></svg>)",
      R"(<svg w="9" h="{1 +}"/>)",
      R"(<svg w="9" h="{unknown}"/>)",
      R"(<svg w="9" h="99999"/>)",
      R"(<svg w="9" h="9"><rect fill="red"/></svg>)",
      R"(<svg w="9" h="9"><include style="bad"/></svg>)",
      R"(<svg w="9" h="9"><solid points="0 0 0 1" fill="#ffffff"/></svg>)",
      R"(<svg w="9" h="9"><figure x="0" y="0"><solid points="0 0" fill="#ffffff"/></figure></svg>)"};
  for (const char* style : styles) {
    folder_.Write("styles/bad.svg", style);
    With(R"([{"path": "a", "style": "bad"}])");
    const ExpectedError error("res/a.png");
    EXPECT_EQ(WidthOf("res/a.png"), 3) << style;
  }
}

TEST_F(StandInTest, ABadFileOrRuleCostsOnlyItself) {
  folder_.Write("broken.json", "[{");
  folder_.Write("first.json", R"([{"path": "c", "style": "box", "w": 7}])");
  const ExpectedError file_error("broken.json");
  const ExpectedError rule_error("rules.json");
  const ExpectedError twice_error("ruled already in first.json");
  With(R"([{"path": "a{", "style": "box"}, {"style": "box"}, {"path": "b", "style": "box"},
           {"path": "c", "style": "box", "w": 8}, {"path": "b", "style": "box", "w": 9}])");
  EXPECT_EQ(rule_error.count(), 4);
  EXPECT_EQ(twice_error.count(), 1);
  EXPECT_EQ(WidthOf("res/b.png"), 10);
  EXPECT_EQ(WidthOf("res/c.png"), 7);
}

TEST_F(StandInTest, ExpressionsFollowThePrecedenceOfC) {
  const std::pair<const char*, int> cases[] = {
      {"2 + 3 * 4 - 6 / 2", 11},         {"-1 % 5", 4},           {"1 > 2 || 2 < 3 && !0 ? 7 : 8", 7},
      {"'a' == 'b' ? 1 : 0 ? 2 : 3", 3}, {"pick(4, '5 6 7')", 6}, {"key(0.75, '0 10 30')", 20},
      {"width('战1', 10)", 16}};
  for (const auto& [expression, value] : cases) {
    With(fmt::format(R"([{{"path": "a", "style": "box", "w": "{{{}}}"}}])", expression));
    EXPECT_EQ(WidthOf("res/a.png"), value) << expression;
  }
}

TEST_F(StandInTest, FramesAreTrimmedAndKeepTheirPivot) {
  folder_.Write(
      "styles/mover.svg",
      R"(<svg w="40" h="40" frames="2" oy="30"><rect x="{p * 20}" y="10" width="5" height="8" fill="#0000ff"/></svg>)");
  const AnimationData sheet = With(R"([{"path": "fx", "style": "mover"}])").makeAnimation("", "fx").value();
  ASSERT_EQ(sheet.frames.size(), 2u);
  EXPECT_EQ(sheet.frames[0].pivot, Vec2(20, 20));
  EXPECT_EQ(sheet.frames[1].pivot, Vec2(0, 20));
  const PixelRect second = sheet.frames[1].rect;
  EXPECT_EQ(std::pair(second.width, second.height), std::pair(5, 8));
  EXPECT_EQ(sheet.bitmap.at(second.x, second.y), kBlue);
}

TEST_F(StandInTest, AFigureTurnsClockwiseFromUpAndHidesWhatIsBehindIt) {
  folder_.Write("styles/nosed.svg", R"(<svg w="60" h="60"><figure x="30" y="30" yaw="{dir * 45}">
      <solid points="0 14 0 4" fill="#ff0000" flat="1"/><solid points="0 0 0 11" fill="#0000ff" flat="1"/></figure></svg>)");
  const StandIn& stand_in = With(R"([{"path": "{dir:0-7}", "style": "nosed"}])");
  EXPECT_EQ(stand_in.makePicture("0.png")->bitmap.at(30, 24), kBlue);
  EXPECT_EQ(stand_in.makePicture("2.png")->bitmap.at(44, 30), kRed);
  EXPECT_EQ(stand_in.makePicture("4.png")->bitmap.at(30, 36), kRed);
  EXPECT_EQ(stand_in.makePicture("6.png")->bitmap.at(16, 30), kRed);
}

// A path that the pattern fits: each hole is filled with its first choice.
std::string ExampleOf(std::string pattern, const Value& tables) {
  pattern = ReplaceAll(pattern, "*", "1");
  for (size_t open; (open = pattern.find('{')) != std::string::npos;) {
    const size_t length = pattern.find('}', open) - open;
    const auto hole = Split(pattern.substr(open + 1, length - 1), ":");
    std::string choice = hole.size() < 2 ? "1" : Split(Split(hole[1], ",")[0], "-")[0];
    if (choice == "#") choice = "1";
    if (choice.starts_with('@')) choice = tables[choice.substr(1)].Members().at(0).key;
    pattern.replace(open, length + 1, choice);
  }
  return pattern;
}

bool HasInk(const Bitmap& bitmap) {
  return std::ranges::any_of(bitmap.pixels(), [](Color4B pixel) { return pixel.a > 0; });
}

TEST(StandInContentTest, EveryRuleOfTheGameMakesSomething) {
  const TestHost host;
  const FileUtils& files = FileUtils::getInstance();
  std::vector<Value> rules;
  Value tables;
  for (const std::string& name : files.listFiles("standin/")) {
    if (!name.ends_with(".json")) continue;
    const Value file = Value::ParseJson(ReadFile(files.fullPathForFilename(name)).value()).value();
    std::ranges::copy((file.IsArray() ? file : file["rules"]).Items(), std::back_inserter(rules));
    for (const auto& [key, table] : file["tables"].Members()) tables.Set(key, table);
  }
  ASSERT_THAT(rules, testing::Not(IsEmpty()));

  const StandIn stand_in(StandIn::PackagedFolders(files));
  for (const Value& rule : rules) {
    const std::string key = ExampleOf(rule["path"].AsString(), tables);
    if (rule.Has("notes")) {
      EXPECT_TRUE(stand_in.makeFile("res/" + key + ".mp3").value().starts_with("RIFF")) << key;
    } else {
      EXPECT_EQ(HasInk(stand_in.makePicture("res/" + key + ".png").value().bitmap), rule["style"] != Value("blank"))
          << key;
    }
  }
  EXPECT_THAT(stand_in.unruled(), IsEmpty());
}

TEST(StandInContentTest, EveryFigureHasEveryAction) {
  const TestHost host;
  const StandIn stand_in(StandIn::PackagedFolders(FileUtils::getInstance()));
  for (const char* figure :
       {"role_10", "role_21", "wuqi_30", "monster_1", "monster_2", "monster_3", "monster_5", "monster_105"}) {
    std::vector<std::string> looks;
    for (const char* action : {"stand", "run", "atk1", "dead"}) {
      const AnimationData sheet = stand_in.makeAnimation("", fmt::format("{}_{}_3", figure, action)).value();
      EXPECT_GE(sheet.frames.size(), 4u);
      const std::string look = sheet.bitmap.encodePng();
      EXPECT_EQ(std::ranges::count(looks, look), 0) << figure << " " << action;
      looks.push_back(look);
    }
  }
}

// The monster table's 野猪 (model 4) and 灰狼 (model 1) share a four-legged build; the boar is told from the wolf at a
// glance by its brown coat, whatever colour its number would give a wolf.
TEST(StandInContentTest, ABoarIsBrownAndAWolfIsNot) {
  const TestHost host;
  const StandIn stand_in(StandIn::PackagedFolders(FileUtils::getInstance()));
  const auto coat = [&](const char* figure) {
    const Bitmap bitmap = stand_in.makeAnimation("", fmt::format("{}_stand_3", figure)).value().bitmap;
    double red = 0, blue = 0;
    for (const Color4B pixel : bitmap.pixels()) {
      if (pixel.a == 0) continue;
      red += pixel.r;
      blue += pixel.b;
    }
    return red / std::max(blue, 1.0);
  };
  for (const char* boar : {"monster_4", "monster_11", "monster_102"}) EXPECT_GT(coat(boar), 1.3) << boar;
  EXPECT_LT(coat("monster_1"), 1.3) << "the grey wolf";
}

// A bat seen from three quarters spreads both wings: the far one reaches from its body at least half as far as the
// near one, as a boss card shows it.
TEST(StandInContentTest, ABatSeenAslantShowsBothWings) {
  const TestHost host;
  const StandIn stand_in(StandIn::PackagedFolders(FileUtils::getInstance()));
  for (const char* bat : {"monster_103_stand_3", "monster_103_stand_1", "monster_5_stand_5"}) {
    const AnimationData sheet = stand_in.makeAnimation("", bat).value();
    const AnimationData::Frame& frame = sheet.frames.front();
    int left = 0, right = 0;
    for (int y = frame.rect.y; y < frame.rect.y + frame.rect.height; ++y) {
      for (int x = frame.rect.x; x < frame.rect.x + frame.rect.width; ++x) {
        if (sheet.bitmap.at(x, y).a < 128) continue;
        const int reach = x - frame.rect.x - static_cast<int>(frame.pivot.x);
        left = std::max(left, -reach);
        right = std::max(right, reach);
      }
    }
    EXPECT_GE(std::min(left, right) * 2, std::max(left, right))
        << bat << ": " << left << " left, " << right << " right";
  }
}

// A title is known by its word: no two titles of the list draw the same.
TEST(StandInContentTest, EveryTitleDrawsAWordOfItsOwn) {
  const TestHost host;
  const FileUtils& files = FileUtils::getInstance();
  const Value config =
      Value::ParseJson(ReadFile(files.fullPathForFilename("config/client/client_game_global_cfg.json")).value())
          .value();
  const StandIn stand_in(StandIn::PackagedFolders(files));
  std::map<std::string, std::string> titles;
  for (const auto& [title_id, title] : config["title_client_config"].Members()) {
    const std::string effect = "effect_ui_" + std::to_string(title["effect_id"].AsInt());
    const auto [same, fresh] = titles.emplace(stand_in.makeAnimation("", effect).value().bitmap.encodePng(), title_id);
    EXPECT_TRUE(fresh) << "title " << title_id << " draws as title " << same->second;
  }
  EXPECT_GT(titles.size(), 50u);
}

// The UI effects that pages play once and wait for: the result of a growth request, a draw, a die, a skill. Each
// flashes and fades out, so that its end reads as one, and it has frames to play before the page goes on.
TEST(StandInContentTest, EffectsThatPlayOnceFadeOut) {
  const TestHost host;
  const StandIn stand_in(StandIn::PackagedFolders(FileUtils::getInstance()));
  const auto ink = [](const AnimationData& sheet, const AnimationData::Frame& frame) {
    double sum = 0;
    for (int y = frame.rect.y; y < frame.rect.y + frame.rect.height; ++y) {
      for (int x = frame.rect.x; x < frame.rect.x + frame.rect.width; ++x) sum += sheet.bitmap.at(x, y).a;
    }
    return sum;
  };
  for (int id : {114, 202, 204, 205, 207, 208,  209,  210,  211,  212,  213, 214,
                 215, 216, 217, 218, 399, 1082, 1136, 1137, 1166, 1188, 1189}) {
    const std::string name = fmt::format("effect_ui_{}", id);
    const AnimationData sheet = stand_in.makeAnimation("res/effect_ui/" + std::to_string(id) + ".png", name).value();
    ASSERT_GE(sheet.frames.size(), 4u) << name;
    double brightest = 0;
    for (const auto& frame : sheet.frames) brightest = std::max(brightest, ink(sheet, frame));
    EXPECT_LT(ink(sheet, sheet.frames.back()), brightest / 2) << name << " does not fade out";
  }
}

// A bar is its fill laid over a track: the track is dark along its middle, so that an empty or half bar reads as one.
TEST(StandInContentTest, ABarsTrackIsEmptyUnderItsFill) {
  const TestHost host;
  const StandIn stand_in(StandIn::PackagedFolders(FileUtils::getInstance()));
  const auto middle = [&stand_in](const std::string& path) {
    const Bitmap bitmap = stand_in.makePicture("res/xui/" + path + ".png").value().bitmap;
    const Color4B pixel = bitmap.at(bitmap.width() / 2, bitmap.height() / 2);
    return (pixel.r + pixel.g + pixel.b) / 3;
  };
  EXPECT_LT(middle("common/prog_118"), 60) << "the track under the role window's bars";
  EXPECT_GT(middle("role/ng_loading"), 120) << "the inner value's fill";
}

// The HUD's head plates, the role's own and the target's, are solid, so that no name or bar of the world shows
// through the names and bars on them.
TEST(StandInContentTest, TheHeadPlatesHideTheWorldBehindThem) {
  const TestHost host;
  const StandIn stand_in(StandIn::PackagedFolders(FileUtils::getInstance()));
  for (const char* path : {"mainui/head_plate", "mainui/otherrole_head_bg", "mainui/monster_hp_bg"}) {
    const Bitmap bitmap = stand_in.makePicture(fmt::format("res/xui/{}.png", path)).value().bitmap;
    EXPECT_EQ(bitmap.at(bitmap.width() / 2, bitmap.height() / 2).a, 255) << path;
  }
}

// The draws' pictures read as what they are: a wheel's pointer reaches from its hub, where the page turns it, up
// towards the prizes, and the pavilion's die shows its face as pips, in the pattern of that face.
TEST(StandInContentTest, AWheelsPointerReachesOutAndADieShowsPips) {
  const TestHost host;
  const StandIn stand_in(StandIn::PackagedFolders(FileUtils::getInstance()));
  for (const auto& [path, hub] : {std::pair{"combind/zhuanpan_arrow", 0.34},
                                  {"activity_brilliant/act_54_point", 0.367},
                                  {"activity_brilliant/act_57_point", 0.367}}) {
    const Bitmap bitmap = stand_in.makePicture(fmt::format("res/xui/{}.png", path)).value().bitmap;
    const int x = bitmap.width() / 2;
    EXPECT_GT(bitmap.at(x, static_cast<int>(bitmap.height() * (1 - hub))).a, 200) << path << " at its hub";
    EXPECT_GT(bitmap.at(x, bitmap.height() / 5).a, 200) << path << " near its top";
  }
  for (int face = 1; face <= 6; ++face) {
    const Bitmap die = stand_in.makePicture(fmt::format("res/xui/zhenbaoge/{}.png", face)).value().bitmap;
    const auto pip = [&die](double x, double y) {
      const Color4B pixel = die.at(static_cast<int>(die.width() * x), static_cast<int>(die.height() * y));
      return pixel.g < 100;
    };
    // The nine places a pip may stand, row by row from the top: each face has its own pattern, six apart from four.
    constexpr const char* kFaces[] = {"....o....", "o.......o", "o...o...o", "o.o...o.o", "o.o.o.o.o", "o.oo.oo.o"};
    std::string shown;
    for (const double y : {0.27, 0.5, 0.73}) {
      for (const double x : {0.27, 0.5, 0.73}) shown += pip(x, y) ? 'o' : '.';
    }
    EXPECT_EQ(shown, kFaces[face - 1]) << "face " << face;
  }
}

// The recharge and red-diamond tiers lead their price with the digit set's plus, which reads as a price sign there:
// "¥10", not a gain of "+10".
TEST(StandInContentTest, ATiersPriceLeadsWithAPriceSign) {
  const TestHost host;
  const StandIn stand_in(StandIn::PackagedFolders(FileUtils::getInstance()));
  const auto drawn = [&stand_in](const std::string& name) {
    return stand_in.makePicture("res/xui/common/" + name + ".png").value().bitmap.encodePng();
  };
  EXPECT_NE(drawn("num_20_plus"), drawn("num_20_add"));
}

// A number drawn as one picture a character stands as close as the same number in text, so that "150" does not read
// as "1 5 0": each picture is no wider than its character's advance and a narrow outline, less the clear room that
// some sets keep about each digit and the spacing of their numbers takes back (the noble window's, laid 8 closer).
TEST(StandInContentTest, ANumberInDigitPicturesStandsAsCloseAsItsText) {
  const TestHost host;
  const StandIn stand_in(StandIn::PackagedFolders(FileUtils::getInstance()));
  struct Set {
    const char* name;
    int font;
    int spacing = 0;
  };
  const Set sets[] = {{"activity_brilliant/act_3_num_", 28},
                      {"investment/welfare_rotary_num_", 26},
                      {"bag/num_1_", 24},
                      {"common/num_10_", 22},
                      {"zs_vip/vip_num_", 34, -8}};
  for (const auto& [set, font, spacing] : sets) {
    for (const std::string number : {"150", "1.8", "20%"}) {
      SCOPED_TRACE(std::string(set) + " " + number);
      int strip = 0, text = 0;
      for (const char c : number) {
        const std::string name = c == '.' ? "point" : c == '%' ? "per" : std::string(1, c);
        strip += stand_in.makePicture("res/xui/" + std::string(set) + name + ".png").value().bitmap.width();
        text += getGlyphAdvance(static_cast<char32_t>(c), font);
      }
      EXPECT_LE(strip + spacing * static_cast<int>(number.size()), text * 13 / 10) << "each picture less its room";
      EXPECT_GE(strip, text);
    }
  }
}

// The sets that their bars lay with a negative spacing, at that spacing: no digit lies on the next one's letter, only
// their outlines may touch.
TEST(StandInContentTest, DigitsSetWithOverlapDoNotCoverEachOther) {
  const TestHost host;
  const StandIn stand_in(StandIn::PackagedFolders(FileUtils::getInstance()));
  const std::pair<const char*, int> sets[] = {{"charge/num_20_", -5},
                                              {"grap_red_envlope/num_119_", -5},
                                              {"activity_brilliant/act_15_num_", -5},
                                              {"activity_brilliant/act_11_num_", -8},
                                              {"activity_brilliant/act_2_money_", -8},
                                              {"scene/zdl_y_", -8},
                                              {"charge/charge_num", -5},
                                              {"common/num_4_", -10},
                                              {"common/num_2_", -8},
                                              {"common/num_215_", -8},
                                              {"common/num_100_", -5},
                                              {"common/num_118_", -10},
                                              {"mainui/num_10_", -2},
                                              {"common/num_20_", -3},
                                              {"act_limit_charge/num_act_75_", -7},
                                              {"common/num_116_", -5},
                                              {"mainui/num_17_", -3}};
  for (const auto& [set, space] : sets) {
    SCOPED_TRACE(set);
    const Bitmap zero = stand_in.makePicture("res/xui/" + std::string(set) + "0.png").value().bitmap;
    int left = zero.width(), right = 0;
    for (int y = 0; y < zero.height(); ++y) {
      for (int x = 0; x < zero.width(); ++x) {
        if (zero.at(x, y).a == 0) continue;
        left = std::min(left, x);
        right = std::max(right, x + 1);
      }
    }
    EXPECT_GE(zero.width() + space, right - left - 2) << "the stride against the ink of a 0";
  }
}

}  // namespace
}  // namespace tavo
