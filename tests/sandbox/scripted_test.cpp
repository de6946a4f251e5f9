#include "sandbox/scripted.h"

#include <gmock/gmock.h>

#include <map>

#include "config/equip_slots.h"
#include "config/level_cfg.h"
#include "config/role_cfg.h"
#include "engine/map/zone_grid.h"
#include "protocolcommon/protocol/protocol_202_chat.h"
#include "protocolcommon/protocol/protocol_203_scene.h"
#include "protocolcommon/protocol/protocol_216_team.h"
#include "protocolcommon/protocol/protocol_217_guild.h"
#include "protocolcommon/protocol/protocol_36_explore.h"
#include "protocolcommon/protocol/protocol_7_browse.h"
#include "sandbox/inventory.h"
#include "sandbox/star_souls.h"
#include "sandbox/world.h"
#include "tests/sandbox/played_role.h"
#include "tests/support/log_check.h"

namespace tavo::sandbox {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

constexpr char kOffline[] = "对方不在线";

struct ScriptedTest : PlayedRole {
  ScriptedTest() { Gm("@bots"); }
};

TEST_F(ScriptedTest, TheCastHasNamesProfessionsLevelsPlacesAndSomeAreOffline) {
  Role* const online = server.FindRole("s1.紫烟");
  Role* const offline = server.FindRole("s1.玄机");
  ASSERT_TRUE(online && offline);
  EXPECT_TRUE(IsScripted(*online) && IsOnline(*online));
  EXPECT_TRUE(IsScripted(*offline) && !IsOnline(*offline));
  EXPECT_FALSE(IsScripted(role));
  EXPECT_TRUE(IsOnline(role));
  EXPECT_EQ(online->Get(OBJ_ATTR::ACTOR_PROF), 2);
  EXPECT_EQ(online->Get(OBJ_ATTR::CREATURE_LEVEL), 65);
  EXPECT_EQ(offline->Get(OBJ_ATTR::ACTOR_CIRCLE), 2);

  // No member stands above the level cap of its circle, nor past the level table.
  const std::vector<int>& caps = server.Tables().Keep(GlobalConfig).maxLevel;
  const int64_t last_level = std::ssize(server.Tables().Keep(kRoleExpAuto).exp_config);
  ASSERT_FALSE(caps.empty());
  int cast = 0;
  for (Role* member : server.Roles()) {
    if (!IsScripted(*member)) continue;
    ++cast;
    const int64_t circle = member->Get(OBJ_ATTR::ACTOR_CIRCLE);
    const int64_t level = member->Get(OBJ_ATTR::CREATURE_LEVEL);
    ASSERT_GE(circle, 0) << member->name;
    ASSERT_LT(circle, std::ssize(caps)) << member->name;
    EXPECT_LE(level, caps[static_cast<size_t>(circle)]) << member->name << " at " << circle << "转" << level << "级";
    EXPECT_LE(level, last_level) << member->name;
  }
  EXPECT_EQ(cast, 4);

  client.Send(CSOutlineRoleEquipListReq{.role_name = "s1.紫烟"});
  const std::vector<SCOutlineRoleEquipList> records = OfType<SCOutlineRoleEquipList>(Step());
  ASSERT_EQ(records.size(), 1u);
  ASSERT_TRUE(records[0].vo);
  EXPECT_EQ(records[0].vo->name, "s1.紫烟");
  EXPECT_THAT(records[0].vo->equip_list, testing::Not(IsEmpty()));
}

// A player of the server to look at is dressed once in the kit that a looked-at player wears, and stays who the rest of
// the server knows: the same role, look, profession and level, and still one of the cast.
TEST_F(ScriptedTest, LookingAtAMemberDressesItOnceAndKeepsItsRecord) {
  Role* const member = server.FindRole("s1.紫烟");
  ASSERT_TRUE(member);
  const size_t worn_before = WornEquipment(*member).size();
  const int64_t body = member->Get(OBJ_ATTR::ENTITY_MODEL_ID);
  const int64_t weapon = member->Get(OBJ_ATTR::ACTOR_WEAPON_APPEARANCE);
  Gm("@otherrole s1.紫烟");
  EXPECT_EQ(member->Get(OBJ_ATTR::ENTITY_MODEL_ID), body) << "the look that the rankings draw stays";
  EXPECT_EQ(member->Get(OBJ_ATTR::ACTOR_WEAPON_APPEARANCE), weapon);
  const size_t worn = WornEquipment(*member).size();
  EXPECT_GT(worn, worn_before);
  Gm("@otherrole s1.紫烟");
  EXPECT_EQ(WornEquipment(*member).size(), worn) << "a second look dresses nothing more";
  EXPECT_EQ(server.FindRole("s1.紫烟"), member);
  EXPECT_TRUE(IsScripted(*member));
  EXPECT_EQ(member->Get(OBJ_ATTR::ACTOR_PROF), 2);
  EXPECT_EQ(member->Get(OBJ_ATTR::CREATURE_LEVEL), 65);
  EXPECT_EQ(World::PlaceOf(*member).tile, (World::PlaceOf(role).tile + Tile{2, 0})) << "beside the one who asks";
}

// A looked-at player is dressed in what its level and circle let it wear: no player of the cast, nor a new one, wears a
// piece that asks more, such as the luxury pieces of the second circle on one of none, nor a star soul that asks more,
// as the red ones of the first circle do, though a soul sits on every star seat. Each wears a weapon of its
// profession, a warrior a sword, a mage a staff and a taoist a fan, as it comes into the world and once dressed to be
// looked at, and holds the weapon that it wears; a role that takes its weapon off holds none. Every piece it wears has
// an icon of its own, so that no cell of its pages shows the bare item picture.
TEST_F(ScriptedTest, ALookedAtPlayerWearsNoPieceAboveItsLevelOrCircle) {
  // The tens digit of a weapon's model, by profession: a sword, a staff, a fan.
  const std::map<int64_t, int> kWeaponKind = {{1, 1}, {2, 2}, {3, 3}};
  const auto holds_what_it_wears = [&](Role& player, const std::string& when) {
    const auto& worn = WornEquipment(player);
    const auto weapon = worn.find(EquipSlot::itWeaponPos);
    ASSERT_NE(weapon, worn.end()) << player.name << " wears no weapon " << when;
    const ItemConfig& config = GetItemConfig(server, weapon->second.item_id);
    EXPECT_EQ(player.Get(OBJ_ATTR::ACTOR_WEAPON_APPEARANCE), config.shape)
        << player.name << " holds another weapon than its " << config.name << " " << when;
    EXPECT_EQ(config.shape / 10 % 10, kWeaponKind.at(player.Get(OBJ_ATTR::ACTOR_PROF)))
        << player.name << " of profession " << player.Get(OBJ_ATTR::ACTOR_PROF) << " wears " << config.name << " "
        << when;
  };
  Gm("@bots");
  for (const char* name : {"s1.玄机", "s1.青锋", "s1.紫烟", "s1.小白"})
    holds_what_it_wears(*server.FindRole(name), "in the world");
  for (const char* name : {"s1.玄机", "s1.青锋", "s1.紫烟", "s1.小白", "s1.星河"}) {
    Gm(std::string("@otherrole ") + name);
    Role* const player = server.FindRole(name);
    ASSERT_TRUE(player) << name;
    const auto worn = WornEquipment(*player);
    EXPECT_THAT(worn, testing::Not(IsEmpty())) << name;
    for (const auto& [slot, piece] : worn) {
      EXPECT_TRUE(MeetsConditions(*player, GetItemConfig(server, piece.item_id)))
          << name << " at circle " << player->Get(OBJ_ATTR::ACTOR_CIRCLE) << ", level "
          << player->Get(OBJ_ATTR::CREATURE_LEVEL) << " wears " << piece.item_id;
      EXPECT_NE(GetItemConfig(server, piece.item_id).icon, 0) << name << " wears " << piece.item_id << " in slot " << slot;
    }
    const auto& souls = WornStarSouls(*player);
    EXPECT_EQ(souls.size(), 12u) << name << " leaves a star seat empty";
    for (const auto& [seat, soul] : souls) {
      EXPECT_TRUE(MeetsConditions(*player, GetItemConfig(server, soul.item_id)))
          << name << " at circle " << player->Get(OBJ_ATTR::ACTOR_CIRCLE) << " wears the star soul " << soul.item_id;
    }
    holds_what_it_wears(*player, "to be looked at");
  }
  Gm("@unwear 1");
  EXPECT_FALSE(WornEquipment(role).contains(EquipSlot::itWeaponPos));
  EXPECT_EQ(role.Get(OBJ_ATTR::ACTOR_WEAPON_APPEARANCE), 0) << "no weapon in hand";
}

TEST_F(ScriptedTest, ABotWhispersSpeaksAndChallengesThePlayerWhoAsks) {
  EXPECT_THAT(OfType<SCPrivateChat>(Gm("@bot s1.紫烟 whisper 你好 朋友")),
              ElementsAre(AllOf(Field(&SCPrivateChat::name, "s1.紫烟"), Field(&SCPrivateChat::content, "你好 朋友"))));
  EXPECT_THAT(OfType<SCChannelChatAck>(Gm("@bot s1.青锋 say 组队吗")),
              ElementsAre(AllOf(Field(&SCChannelChatAck::channel_type, CHANNEL_TYPE::WORLD),
                                Field(&SCChannelChatAck::content, "组队吗"))));
  EXPECT_THAT(OfType<SCChannelChatAck>(Gm("@bot s1.青锋 speaker 出售装备")),
              ElementsAre(AllOf(Field(&SCChannelChatAck::channel_type, CHANNEL_TYPE::SPEAKER),
                                Field(&SCChannelChatAck::name, "s1.青锋"), Field(&SCChannelChatAck::content, "出售装备"))))
      << "a speaker line of a player of the server";
  const std::vector<SCPlayerPkReq> challenges = OfType<SCPlayerPkReq>(Gm("@bot s1.青锋 pk"));
  ASSERT_EQ(challenges.size(), 1u);
  EXPECT_EQ(challenges[0].request.req_name, "s1.青锋");
  EXPECT_EQ(challenges[0].request.scene_id, 2);
  EXPECT_FALSE(challenges[0].request.scene_name.empty());
  const Place& place = World::PlaceOf(*server.FindRole("s1.青锋"));
  EXPECT_EQ(challenges[0].request.x, place.tile.x);
  EXPECT_EQ(challenges[0].request.y, place.tile.y);
}

// A team or guild line reaches the role only once it shares the team or guild; a near line, only in the bot's scene.
TEST_F(ScriptedTest, ABotSpeaksOnTheTeamGuildAndNearChannelsToThoseWhoShareThem) {
  const auto heard = [&](const char* line) { return OfType<SCChannelChatAck>(Gm(line)); };
  const auto on = [](CHANNEL_TYPE channel, const char* name, const char* text) {
    return ElementsAre(AllOf(Field(&SCChannelChatAck::channel_type, channel), Field(&SCChannelChatAck::name, name),
                             Field(&SCChannelChatAck::content, text)));
  };
  EXPECT_THAT(Tips(Gm("@bot s1.紫烟 sayteam 跟紧我")), ElementsAre("s1.紫烟没有队伍"));
  EXPECT_THAT(heard("@bot s1.青锋 sayguild 集合"), IsEmpty()) << "the role is in no guild";
  Ask(CSInviteJoinTeam{.role_name = "s1.紫烟"});
  Ask(CSSubmitJoinGuildReq{.guild_id = 1});
  EXPECT_THAT(heard("@bot s1.紫烟 sayteam 跟紧我"), on(CHANNEL_TYPE::TEAM, "s1.紫烟", "跟紧我"));
  EXPECT_THAT(heard("@bot s1.青锋 sayguild 集合"), on(CHANNEL_TYPE::GUILD, "s1.青锋", "集合"));
  EXPECT_THAT(heard("@bot s1.紫烟 sayguild 集合"), IsEmpty()) << "her guild is another";
  Gm("@teleport 95");
  EXPECT_THAT(heard("@bot s1.青锋 saynear 好快"), IsEmpty()) << "the role is elsewhere";
  Gm("@teleport 2");
  EXPECT_THAT(heard("@bot s1.青锋 saynear 好快"), on(CHANNEL_TYPE::NEAR, "s1.青锋", "好快"));
}

// A played role's team or guild line reaches the members of its team or guild, itself too, and no other player.
TEST_F(ScriptedTest, APlayersTeamAndGuildLinesReachTheirMembersAlone) {
  Role& stranger = CreateAccountRole(server, "stranger", "s1.路人", 1, 0);
  RawClient stranger_client{server.Port()};
  Step();
  server.Enter(*server.Sessions().back(), stranger);
  Step();
  stranger_client.Receive();
  struct Heard {
    size_t by_speaker, by_stranger;
  };
  const auto say = [&](CHANNEL_TYPE channel) {
    client.Send(CSChatReq{.channel_type = channel, .content = "集合"});
    const size_t by_speaker = OfType<SCChannelChatAck>(Step()).size();
    return Heard{by_speaker, OfType<SCChannelChatAck>(stranger_client.Receive()).size()};
  };
  const auto is = [](size_t by_speaker, size_t by_stranger) {
    return AllOf(Field(&Heard::by_speaker, by_speaker), Field(&Heard::by_stranger, by_stranger));
  };
  EXPECT_THAT(say(CHANNEL_TYPE::TEAM), is(0, 0)) << "in no team";
  EXPECT_THAT(say(CHANNEL_TYPE::GUILD), is(0, 0)) << "in no guild";
  Ask(CSInviteJoinTeam{.role_name = "s1.紫烟"});
  Ask(CSSubmitJoinGuildReq{.guild_id = 1});
  stranger_client.Receive();
  EXPECT_THAT(say(CHANNEL_TYPE::TEAM), is(1, 0));
  EXPECT_THAT(say(CHANNEL_TYPE::GUILD), is(1, 0));
  EXPECT_THAT(say(CHANNEL_TYPE::WORLD), is(1, 1));
}

TEST_F(ScriptedTest, AnOfflineBotRefusesAsTheServerWouldUntilItComesOnline) {
  std::vector<Bytes> got = Gm("@bot s1.玄机 whisper 在吗");
  EXPECT_THAT(OfType<SCPrivateChat>(got), IsEmpty());
  EXPECT_THAT(Tips(got), ElementsAre(kOffline));
  client.Send(CSPrivateChatReq{.target_name = "s1.玄机", .content = "在吗"});
  EXPECT_THAT(Tips(Step()), ElementsAre(kOffline));

  Gm("@bot s1.玄机 online");
  EXPECT_THAT(OfType<SCPrivateChat>(Gm("@bot s1.玄机 whisper 来了")), testing::SizeIs(1));
  client.Send(CSPrivateChatReq{.target_name = "s1.玄机", .content = "好"});
  EXPECT_THAT(Tips(Step()), IsEmpty());

  Gm("@bot s1.玄机 offline");
  EXPECT_THAT(Tips(Gm("@bot s1.玄机 pk")), ElementsAre(kOffline));
}

TEST_F(ScriptedTest, FeaturesAddActionsAndWhatNoBotCanDoIsOnlyLogged) {
  std::vector<std::string> done;
  AddBotAction(server, "wave HAND", [&](Role& bot, Role& player, const GmArgs& args) {
    done.push_back(bot.name + ">" + player.name + ":" + args.Text(0));
  });
  Gm("@bot s1.小白 wave left");
  EXPECT_THAT(done, ElementsAre("s1.小白>s1.试玩:left"));

  for (const char* line : {"@bot s1.小白 fly", "@bot s1.无名 say hi", "@bot s1.试玩 say hi", "@bot"}) {
    LogCapture log;
    EXPECT_THAT(Gm(line), IsEmpty()) << line;
    EXPECT_TRUE(log.Contains("[sandbox]")) << line;
  }
  LogCapture log;
  Gm("@bot s1.小白 jump");
  EXPECT_TRUE(log.Contains("wave HAND")) << "lists what it can do";
}


// The cast stands in the town on open ground, the offline member too once it comes, each on a tile of its own and far
// enough from the others that two name boards (a name and a guild line, some 150 pixels wide) never overlap.
// The server's hunt records grow with its time: the treasure hunt's and the extreme hunt's pages, opened at one
// moment in either order and as often, show one history of the others' draws.
TEST_F(ScriptedTest, TheOthersHuntAsTimePassesAndNotAsTheHuntWindowsOpen) {
  const auto records = [&] {
    std::vector<std::string> rows;
    for (const SCXunBaoRecord& got : AskFor<SCXunBaoRecord>(CSFirstPageDataReq{})) {
      for (const WorldRecordEntry& row : got.record_list) rows.push_back(row.role_name + "#" + std::to_string(row.item_id));
    }
    return rows;
  };
  const auto drawn = [&] {
    const auto got = AskFor<SCWorldRewardData>(CSWorldInfoReq{});
    return got.empty() ? -1 : got[0].xb_time;
  };
  const std::vector<std::string> first = records();
  ASSERT_FALSE(first.empty()) << "they hunted before the window first opened";
  EXPECT_EQ(drawn(), static_cast<int>(first.size())) << "the stage of a new server counts the draws of the records";
  EXPECT_EQ(records(), first) << "opened again at the same moment";
  EXPECT_EQ(drawn(), static_cast<int>(first.size()));
  Step(4 * 60);
  EXPECT_EQ(records(), first) << "within the while of a draw";
  Step(6 * 60);  // ten minutes from the first look: two draws
  const std::vector<std::string> later = records();
  ASSERT_EQ(later.size(), first.size() + 2);
  EXPECT_TRUE(std::equal(first.begin(), first.end(), later.begin())) << "the history grows at its end";
  EXPECT_EQ(drawn(), static_cast<int>(later.size()));
}

TEST_F(ScriptedTest, TheCastStandsApartOnOpenGroundOfTheTown) {
  constexpr int kNameBoardWidth = 160;
  Gm("@bot s1.玄机 online");
  const ZoneGrid* const town = World::Of(server).Zones(kTownSceneId);
  ASSERT_TRUE(town);
  std::vector<std::pair<std::string, Tile>> stands;
  for (const char* name : {"s1.玄机", "s1.青锋", "s1.紫烟", "s1.小白"}) {
    Role* const member = server.FindRole(name);
    ASSERT_TRUE(member) << name;
    const Entity* const shown = World::Of(server).Find(*member);
    ASSERT_TRUE(shown) << name << " is not in the world";
    EXPECT_EQ(shown->place.map.scene_id, kTownSceneId) << name;
    EXPECT_TRUE(town->isOpen(shown->place.tile)) << name;
    EXPECT_EQ(shown->place.tile, World::PlaceOf(*member).tile) << name;
    stands.emplace_back(name, shown->place.tile);
  }
  for (size_t i = 0; i < stands.size(); ++i) {
    for (size_t j = i + 1; j < stands.size(); ++j) {
      const Tile a = stands[i].second, b = stands[j].second;
      EXPECT_GE(std::abs(a.x - b.x) * SCENE_TILE_WIDTH, kNameBoardWidth)
          << stands[i].first << " at " << a.x << "," << a.y << " and " << stands[j].first << " at " << b.x << ","
          << b.y;
    }
  }
}

}  // namespace
}  // namespace tavo::sandbox
