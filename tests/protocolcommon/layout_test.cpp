// Layouts against bytes written by hand: a round trip through one description would hide a wrong order.
#include <gmock/gmock.h>

#include "protocolcommon/common_reader.h"
#include "protocolcommon/item_record.h"
#include "protocolcommon/protocol/protocol_0_feature.h"
#include "protocolcommon/protocol/protocol_0_login.h"
#include "protocolcommon/protocol/protocol_0_scene.h"
#include "protocolcommon/protocol/protocol_1.h"
#include "protocolcommon/task_record.h"
#include "tests/protocolcommon/hex.h"
#include "tests/support/log_check.h"

namespace tavo {
namespace {

using COMMON_CONSTS::SERVER_TIME_OFFSET;
using testing::ElementsAre;
using enum OBJ_ATTR;

// The time at which every message here is read; remaining times are added to it.
constexpr double kNow = 100;

// Two digits a byte, so Zeros(4 * 6) fills six fields of 32 bits.
std::string Zeros(size_t bytes) { return std::string(2 * bytes, '0'); }

// Checks the length from both sides: a layout that wants more bytes than given fails Ok, and one
// that wants fewer leaves some remaining. The forwarding reference also takes temporaries such as
// CD(end_time).
void ReadExactly(auto&& field, std::string_view hex) {
  const Bytes bytes = Hex(hex);
  WireReader wire(bytes, kNow);
  wire(field);
  EXPECT_TRUE(wire.Ok()) << wire.Error();
  EXPECT_EQ(wire.Remaining(), 0u);
}

template <class Record>
Record Read(std::string_view hex) {
  Record record;
  ReadExactly(record, hex);
  return record;
}

TEST(LayoutTest, Requests) {
  // Numbers go out with the low byte first. The leading length leaves itself out: 14 is two bytes
  // of type and twelve of body.
  EXPECT_EQ(Encode(CSLoginRoleReq{.account_id = 0x01020304, .role_id = 5}, 0),
            Hex("0e000000 0001 04030201 05000000 00000000"));
  // The time handed to Encode closes the message in whole seconds, so 12.9 is sent as 12.
  EXPECT_EQ(Encode(CSMoveReq{.pos_x = 300, .pos_y = 2, .dir = 7}, 12.9), Hex("0c000000 0101 2c01 0200 0700 0c000000"));
  // The object id takes eight bytes in two's complement. The text is preceded by its length in
  // bytes, not characters: one Chinese character counts 3 in UTF-8.
  EXPECT_EQ(Encode(CSNpcTalkReq{.obj_id = -2, .func_name = "买"}, 0),
            Hex("11000000 0005 feffffffffffffff 03000000 e4b9b0"));
  // The text form has the high half first, the wire the low half: 00000001 0000002a is sent as
  // 2a000000 01000000.
  EXPECT_EQ(Encode(CSInnerEquip{.series = ItemSeries::FromString("000000010000002a")}, 0),
            Hex("0a000000 0009 2a000000 01000000"));
  // A request without fields is its type alone, hence the length 2.
  EXPECT_EQ(Encode(CSBookTaskInfoReq{}, 0), Hex("02000000 001b"));
  // The diamond pet's and the task chain's pairs are the game server's.
  EXPECT_EQ(Encode(CSActivationDiamondPetReq{}, 0), Hex("02000000 0016"));
  EXPECT_EQ(Encode(CSExcavateMonsterCorpseReq{.obj_id = 7}, 0), Hex("0a000000 0017 0700000000000000"));
  EXPECT_EQ(Encode(CSTaskGiftSmallReq{.gift_index = 0}, 0), Hex("03000000 0018 00"));
  EXPECT_EQ(Encode(CSTaskGiftBigReq{}, 0), Hex("02000000 0019"));
}

TEST(LayoutTest, Series) {
  EXPECT_EQ(Read<ItemSeries>("2a000000 01000000").ToString(), "000000010000002a");
  // The halves are parsed apart. The unreadable high half becomes 0 and the low half still gives
  // 0x2a, which is 42.
  EXPECT_EQ(ItemSeries::FromString("0000xx010000002a").value, 42u);
  EXPECT_FALSE(ItemSeries::FromString(""));
}

TEST(LayoutTest, CoolDownsEndOnTheGameClock) {
  // The bytes dc050000 are 1500: read as seconds they end at 1600, as milliseconds at 101.5. Zero
  // and -1 pass through without the current time being added.
  const std::tuple<const char*, double, double> cases[] = {
      {"dc050000", kNow + 1500, kNow + 1.5}, {"00000000", 0, 0}, {"ffffffff", -1, -1}};
  for (const auto& [hex, in_seconds, in_milliseconds] : cases) {
    // The 7 is none of the expected results, so a read that leaves the variable alone is noticed.
    double end_time = 7;
    ReadExactly(CD(end_time), hex);
    EXPECT_EQ(end_time, in_seconds);
    ReadExactly(MsCD(end_time), hex);
    EXPECT_EQ(end_time, in_milliseconds);
  }
}

TEST(LayoutTest, AttributeEntriesFollowTheirReadTypes) {
  // Each entry is an index byte and four bytes whose meaning depends on the index. The same
  // ffffffff is 4294967295 for health and -1 for the equipment weight; 0000003f is the float 0.5;
  // 1000 is multiplied by 222 for the battle power; 80000005 loses its top bit before
  // SERVER_TIME_OFFSET is added.
  const auto change = Read<SCMainRoleAttrChange>("05  07 ffffffff  52 ffffffff  50 0000003f  25 e8030000  51 05000080");
  EXPECT_THAT(change.attr_list, ElementsAre(AttrEntry{CREATURE_HP_L, 4294967295}, AttrEntry{ACTOR_EQUIP_WEIGHT, -1},
                                            AttrEntry{ACTOR_HP_PER, 0.5}, AttrEntry{ACTOR_BATTLE_POWER, 222000},
                                            AttrEntry{ACTOR_DIERRFRESHCD, SERVER_TIME_OFFSET + 5}));
}

TEST(LayoutTest, TheMainRoleHasEveryAttributeWhateverItsCountSays) {
  // The count says 2, yet all 145 values follow: one, six zeros, the two health halves and 145 - 9
  // more zeros. A reader that trusted the count would take the third value for the start of the
  // name.
  const auto role = Read<SCCreateMainRole>("0900000000000000 0200  2a000000" + Zeros(4 * 6) + "02000000 01000000" +
                                           Zeros(4 * (145 - 9)) + "01000000 61  00000000  03000000 04000000 01");
  EXPECT_EQ(role.attr.size(), static_cast<size_t>(MAX));
  EXPECT_EQ(role.attr.Get(ENTITY_ID), 42);
  // The halves are 2 and 1, low half first, which makes 1 * 2^32 + 2.
  EXPECT_EQ(role.attr.GetWide(CREATURE_HP_L), 0x100000002);
  EXPECT_EQ(std::tie(role.obj_id, role.all_name, role.create_time, role.primary_server_id, role.first_sign),
            std::tuple(9, "a", 3u, 4, 1));
}

TEST(LayoutTest, SpecialAttributes) {
  // The ee bytes are filler that the layout has to step over; taken for a value they would stand
  // out.
  const AttrSet attr = Read<SCMainRoleSpecialAttrChange>("03 eeeeeeee 01000000 feffffff  00 eeeeeeee  03000000" +
                                                         Zeros(4 * 24) + "04000000" + Zeros(4 * 6) + "05000000")
                           .attr_other_list;
  // Two values come from the first part and 1 + 24 + 1 + 6 + 1 = 33 from the second.
  EXPECT_EQ(attr.size(), 2u + 33);
  EXPECT_EQ(attr.Get(OBJ_ATTR{1003}), 1);
  EXPECT_EQ(attr.Get(OBJ_ATTR{1004}), -2);
  EXPECT_EQ(attr.Get(ACTOR_INNER_REDUCE_DAMAGE_ADD), 3);
  EXPECT_EQ(attr.Get(OBJ_ATTR{1077}), 4);
  EXPECT_EQ(attr.Get(ACTOR_1084), 5);
}

TEST(LayoutTest, WhatAnEnteringObjectCarriesDependsOnItsKind) {
  // The part that all kinds share, placed after the kind byte: object id 11, zy_id 2, the name
  // "x", the position 10 and 20, model 101 and direction 4.
  const std::string head = "0b00000000000000 02000000 01000000 78  0a00 1400 65000000 04";
  const std::string creature =
      "3c00 64000000 00000000 05000000 c8000000 00000000 06000000 f401 2003 08000000 09000000  07000000 06 0000ff00";
  // The end of a creature with nothing on it: no buffs, no effects, owner 12 and a name that is
  // not hidden.
  const std::string bare_tail = "00 00000000 00000000 00 00 0c00000000000000 00";

  const auto boss =
      Read<SCVisibleObjEnter>("01" + head + creature + "04 21000000 01000000 6f ffffffff  02 0d000000 0e000000" +
                              "03  0100 0600 02 05000000 01000000 62 c4090000 0300 04" +       // a ratio
                              "    0200 0500 00 00000000 00000000 0000000001000000 0000 00" +  // 64 bits
                              "    0300 0900 00 00000000 00000000 fbffffff 0000 00" +          // a whole number
                              "01  06 1000 e8030000  0c00000000000000 01");
  EXPECT_EQ(boss.attr, (AttrSet{{ENTITY_X, 10},
                                {ENTITY_Y, 20},
                                {ENTITY_MODEL_ID, 101},
                                {ENTITY_DIR, 4},
                                {CREATURE_LEVEL, 60},
                                {CREATURE_HP_L, 100},
                                {CREATURE_HP_H, 0},
                                {CREATURE_MP, 5},
                                {CREATURE_MAX_HP_L, 200},
                                {CREATURE_MAX_HP_H, 0},
                                {CREATURE_MAX_MP, 6},
                                {CREATURE_MOVE_SPEED, 500},
                                {CREATURE_ATTACK_SPEED, 800},
                                {CREATURE_STATE, 8},
                                {CREATURE_COLOR, 9},
                                {ACTOR_EQUIP_WEIGHT, -1},
                                {ACTOR_WEAPON_APPEARANCE, 13},
                                {ACTOR_WING_APPEARANCE, 14}}));
  EXPECT_EQ(std::tie(boss.obj_id, boss.zy_id, boss.all_name, boss.mabi_race, boss.monster_race, boss.name_color),
            std::tuple(11, 2, "x", 7u, EntityType::Humanoid, 0xff0000u));
  EXPECT_EQ(std::tie(boss.monster_id, boss.ascription, boss.atk_type, boss.owner_obj_id, boss.is_hide_name),
            std::tuple(33, "o", 2, 12, 1));
  // The value has three forms. The ratio is counted in ten-thousandths, so c4090000, or 2500, is
  // 0.25; the second takes eight bytes, and the third is a signed number. Misjudging the width
  // would shift everything behind it.
  const BuffInfo& buff = boss.buff_list.at(0);
  EXPECT_EQ(std::tie(buff.buff_group, buff.buff_time, buff.buff_name, buff.buff_value, buff.buff_cycle, buff.buff_icon),
            std::tuple(2, kNow + 5, "b", 0.25, 3, 4));
  EXPECT_EQ(boss.buff_list.at(1).buff_value, 4294967296);
  EXPECT_EQ(boss.buff_list.at(2).buff_value, -5);
  EXPECT_EQ(boss.effect_list.at(0).effect_id, 16);

  // This monster byte is 01 instead of 04, and the ascription text is then absent. Had the reader
  // expected it, ffffffff would be taken for its length.
  EXPECT_EQ(Read<SCVisibleObjEnter>("01" + head + creature + "01 21000000 ffffffff" + bare_tail).owner_obj_id, 12);
  EXPECT_EQ(Read<SCVisibleObjEnter>("04" + head + creature + "03" + bare_tail).owner_obj_id, 12);  // a pet
  EXPECT_EQ(Read<SCVisibleObjEnter>("09" + head + creature + bare_tail).owner_obj_id, 12);         // a hero
  // The type is a signed byte, so ff is -1. The closing 00 says that no appearance follows; in the
  // next case a 01 stands there and the appearance values come after it.
  EXPECT_EQ(Read<SCVisibleObjEnter>("02" + head + "07000000 ff 02 00").npc_type, -1);
  EXPECT_EQ(Read<SCVisibleObjEnter>("02" + head + "07000000 00 02 01  01 02000000 03000000 04000000")
                .attr.Get(ACTOR_MAGIC_APPEARANCE),
            4);
  // This kind ends with the shared part, which holds four attributes: x, y, model and direction.
  EXPECT_EQ(Read<SCVisibleObjEnter>("03" + head).attr.size(), 4u);
}

TEST(LayoutTest, AnEnteringRole) {
  // Every field holds its own place in the message, counted from 1.
  const auto role = Read<SCVisibleObjEnterRole>(
      "0100000000000000 02000000 01000000 33 04 0500 0600 07000000 08000000 09000000 0a000000 0b000000 0c000000"
      "0d000000 0e000000 0f000000 1000 11 12 1300 14000000 15000000 16000000 17000000 18000000 19000000 1a000000"
      "1b000000 1c000000 1d00 1e00 1f 20000000 21000000 22000000 23000000 24 25000000 26000000 27000000 28000000"
      "29000000 2a000000 2b000000 2c000000 2d000000 2e000000 2f000000 30000000 31000000 32000000 33000000 34"
      "01 06 3500 00000000 36000000 37000000 38000000 39000000 3a000000 3b000000");
  // As the values differ by position, two fields read in the wrong order show up here. The battle
  // power is again multiplied by 222, and the time at place 51 gets the same offset although its
  // top bit is clear.
  const std::pair<OBJ_ATTR, int64_t> expected[] = {{ENTITY_X, 5},
                                                   {CREATURE_MAX_MP, 13},
                                                   {ACTOR_MAX_INNER, 15},
                                                   {ACTOR_PROF, 18},
                                                   {CREATURE_LEVEL, 19},
                                                   {ACTOR_WING_APPEARANCE, 25},
                                                   {ENTITY_DIR, 31},
                                                   {ACTOR_GUILD_ID, 35},
                                                   {ACTOR_CAMP, 36},
                                                   {ACTOR_WARPATH_ID, 41},
                                                   {ACTOR_BATTLE_POWER, 45 * 222},
                                                   {ACTOR_BOSSCRITRATE, 49},
                                                   {ACTOR_DIERRFRESHCD, SERVER_TIME_OFFSET + 51},
                                                   {ACTOR_ESCORT_FLAG, 55},
                                                   {ACTOR_DIAMONDSPETS_APPEARANCE, 59}};
  for (const auto& [index, value] : expected) EXPECT_EQ(role.attr.Get(index), value);
  EXPECT_EQ(role.attr.size(), 52u);
  EXPECT_EQ(std::tie(role.name_color, role.name_color_state, role.effect_list.at(0).effect_id),
            std::tuple(42u, 52, 53));
}

TEST(LayoutTest, SmallMessagesWithRulesOfTheirOwn) {
  // Two words of flags follow the count, and bits are numbered from 1 across them: 80000005 sets
  // 1, 3 and 32, and the lowest bit of the second word is 33.
  EXPECT_THAT(Read<SCAreaAttr>("00000000 02 05000080 01000000").attr_t, ElementsAre(1, 3, 32, 33));
  // The first byte tells whether a text follows: with 00 the message ends after the dialog type,
  // with 01 a length and the text come too.
  EXPECT_EQ(Read<SCNpcTalkAck>("00 0100000000000000 02").dialog_type, 2);
  EXPECT_EQ(Read<SCNpcTalkAck>("01 0100000000000000 02 02000000 6869").talk_str, "hi");
  // The slots are signed 16-bit numbers, so ffff is -1.
  EXPECT_THAT(Read<SCInnerEquipData>("03 0100 0200 ffff").slot_list, ElementsAre(1, 2, -1));

  const LogCapture log;
  // A zero effect id is logged, but reading goes on to the sound id at the end.
  EXPECT_EQ(Read<SCAddEffect>(Zeros(16) + "01 0000 00000000 0900").sound_id, 9);
  EXPECT_TRUE(log.Contains("SCAddEffect.effect_id == 0 !"));
}

TEST(LayoutTest, AnItem) {
  // Only the type byte and the two fashion bytes vary, so any other difference between the two
  // results comes from how the type is treated. Here too ee marks bytes that must not reach the
  // record.
  const auto item = [](const std::string& type, const std::string& fashion) {
    return Read<ItemDataWrapper>(type + "0200 2a000000 01000000 e803 03 ee ee 04000000 05000000 02 eeee eeee" +
                                 fashion + "00000000 0600 01 ee eeee 07 01 ee 08 eeee eeeeeeee ee 09" + Zeros(18) +
                                 "0a");
  };
  ItemDataWrapper expected{.item_id = 1000,
                           .num = 6,
                           .is_bind = 1,
                           .type = ItemType{10},
                           .icon = 2,
                           .quality = 3,
                           .series = {0x10000002a},
                           .durability = 4,
                           .durability_max = 5,
                           .use_time = SERVER_TIME_OFFSET,
                           .deport_id = 7,
                           .hand_pos = 1,
                           .zhuan_level = 8};
  // For type 10 the twenty bytes from 09 to 0a are read past and index_list keeps its default.
  EXPECT_EQ(item("0a", "ee00"), expected);

  // Type 116, or 0x74, takes its level from the second fashion byte and fills index_list from
  // those twenty bytes.
  expected.type = ItemType{116};
  expected.fashion_lv = 2;
  expected.index_list = {9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 10};
  EXPECT_EQ(item("74", "ee02"), expected);
}

TEST(LayoutTest, ATask) {
  // An npc id of 0 ends the npc at once, without name, scene or position. The three zero bytes
  // behind it stand for no targets, no rewards and no time limit.
  const auto bare = Read<TaskInfo>("0100 02 00000000 03 00000000 00 00 00 04000000");
  EXPECT_FALSE(bare.npc || bare.target || bare.time_limit);
  EXPECT_EQ(bare.can_accept_level, 4);

  const auto task = Read<TaskInfo>(
      "0100 02 01000000 74 03  05000000 01000000 6e 06000000 0700 0800"
      "02  01 0b000000 03000000 0a000000 01000000 0100 0100 01000000 61"
      "    02 0c000000 04000000 14000000 02000000 0300 0400 01000000 62"
      "01  01 0200 03000000  01 3c000000  04000000");
  // The single target sums up both entries: 3 + 4 of 10 + 20. Its type, id, place and name are
  // those of the last entry.
  const TaskTarget sum = task.target.value();
  EXPECT_EQ(std::tie(sum.target_type, sum.id, sum.cur_value, sum.target_value, sum.scene_id, sum.x, sum.y, sum.name),
            std::tuple(2, 12, 7, 30, 2, 3, 4, "b"));
  const TaskNpc npc = task.npc.value();
  EXPECT_EQ(std::tie(npc.id, npc.name, npc.scene_id, npc.x, npc.y), std::tuple(5, "n", 6, 7, 8));
  // Targets are numbered from 0 in the order they arrive.
  EXPECT_EQ(task.targets.at(1).target_index, 1);
  EXPECT_EQ(task.reward_list.at(0).count, 3);
  // The 01 before it announces the limit: 3c000000 is 60.
  EXPECT_EQ(task.time_limit, 60);
}

}  // namespace
}  // namespace tavo
