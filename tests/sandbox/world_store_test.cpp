// The sandbox's stored world: the stored form of every kind of state, and the database that keeps them.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "base/log.h"
#include "host/temp_dir.h"
#include "protocolcommon/protocol/protocol_201_session.h"
#include "protocolcommon/protocol/protocol_217_guild.h"
#include "protocolcommon/protocol/protocol_219_consign.h"
#include "sandbox/keep.h"
#include "sandbox/world.h"
#include "sandbox/world_store.h"
#include "tests/sandbox/played_role.h"

namespace tavo::sandbox {
namespace {

using testing::HasSubstr;
using namespace std::string_literals;

// Neither enumerator is 0, so a default Colour{} equals neither of them, and a Blue that comes
// back proves that its 7 was really read.
enum class Colour : uint8_t { Red = 1, Blue = 7 };

struct Piece {
  int id = 0;
  std::optional<int64_t> expires;
  bool operator==(const Piece&) const = default;
};

// A field of each type that the features' states hold.
struct Sample {
  int8_t tiny = 0;
  uint64_t wide = 0;
  double fraction = 0;
  bool flag = false;
  Colour colour{};
  std::string text;
  std::optional<std::string> maybe;
  std::vector<Piece> pieces;
  std::vector<bool> bits;
  std::map<std::pair<int, int>, std::string> by_pair;
  std::set<std::string, std::less<>> names;
  std::array<std::map<int, int>, 2> counts;
  std::variant<int, std::string> either;
  std::shared_ptr<const Piece> shared;
  Value table;
  AttrSet attr;
  // Not owned. The stored form names the role by id, and reading asks the finder for it;
  // operator== compares the address, so only the very same Role counts as equal.
  Role* partner = nullptr;
  SCChargeInfoData message;  // a message, whose base is no field

  // Written out because `shared` comes back as a new object and must be compared by what it points
  // to. A field added to Sample is checked here only once it is listed; of the message, one field
  // is compared.
  bool operator==(const Sample& other) const {
    // Two nulls are equal by the first test; both pointers must be set before either is
    // dereferenced.
    const auto same = [](const auto& a, const auto& b) { return a == b || (a && b && *a == *b); };
    return std::tie(tiny, wide, fraction, flag, colour, text, maybe, pieces, bits, by_pair, names, counts, either,
                    table, attr, partner) == std::tie(other.tiny, other.wide, other.fraction, other.flag, other.colour,
                                                      other.text, other.maybe, other.pieces, other.bits, other.by_pair,
                                                      other.names, other.counts, other.either, other.table, other.attr,
                                                      other.partner) &&
           same(shared, other.shared) && message.charge_gold_sum == other.message.charge_gold_sum;
  }
};

// Gives nearly every field a value other than its default, so that a skipped field shows. The text
// holds a zero byte, which the s suffix keeps, and `maybe` is an empty string, not an absent one.
// The partner may be null.
Sample Filled(Role* partner) {
  Sample sample{.tiny = -5,
                .wide = 1ull << 60,
                .fraction = 0.1,
                .flag = true,
                .colour = Colour::Blue,
                .text = "青龙会\0{};"s,
                .maybe = "",
                .pieces = {{1, std::nullopt}, {2, 1'800'000'000}},
                .bits = {true, false, true},
                .by_pair = {{{1, 2}, "a"}, {{-1, 0}, ""}},
                .names = {"s1.青锋", "s1.紫烟"},
                .either = "第二",
                .shared = std::make_shared<const Piece>(Piece{9, 5}),
                .partner = partner};
  // counts[0] stays empty, so the array carries an empty map beside a filled one.
  sample.counts[1] = {{4, 40}};
  sample.table = *Value::ParseTable(R"({1, 2.5, "三", {x = true}, name = "q", [7] = {}})");
  sample.attr.Set(OBJ_ATTR::CREATURE_LEVEL, 50);
  // The value needs more than 32 bits: if only the low half were kept, it would come back as
  // 705,032,704.
  sample.attr.SetWide(OBJ_ATTR::CREATURE_HP_L, 5'000'000'000);
  sample.message.charge_gold_sum = 6480;
  return sample;
}

// The finder that ReadKept calls for a stored role id. The cast is unchecked, so the caller must
// pass a pointer to a vector of Role*. An unknown id gives null.
Role* FindIn(const void* roles, uint32_t id) {
  for (Role* role : *static_cast<const std::vector<Role*>*>(roles)) {
    if (role->id == id) return role;
  }
  return nullptr;
}

TEST(KeptState, EachKindOfFieldComesBackEqualAndARoleByItsId) {
  Role partner(77, "s1.紫烟"), stranger(78, "s1.路人");
  const Sample sample = Filled(&partner);
  const std::string bytes = KeepBytes(sample);

  // The stranger stands first, so a finder that ignored the id would return the wrong role.
  const std::vector<Role*> roles = {&stranger, &partner};
  Sample read;
  ASSERT_TRUE(ReadKept(read, bytes, FindIn, &roles));
  EXPECT_EQ(read, sample);
  EXPECT_EQ(read.partner, &partner);
  EXPECT_EQ(KeepBytes(read), bytes) << "written again, it is the same";

  struct Owning {
    std::unique_ptr<Piece> owned;
  } owning{std::make_unique<Piece>(Piece{3, std::nullopt})}, owned_read;
  // owned_read starts with a null pointer, so reading has to make the Piece itself. No finder is
  // passed, as the struct holds no role.
  ASSERT_TRUE(ReadKept(owned_read, KeepBytes(owning)));
  ASSERT_NE(owned_read.owned, nullptr);
  EXPECT_EQ(*owned_read.owned, *owning.owned);

  const std::vector<Role*> without = {&stranger};
  // `read` still points to the partner from the first reading, so the null below shows that the
  // old pointer was replaced.
  ASSERT_TRUE(ReadKept(read, bytes, FindIn, &without));
  EXPECT_EQ(read.partner, nullptr) << "a role that is gone";
}

TEST(KeptState, BytesThatDoNotReadLeaveTheStateAsItWas) {
  const std::string bytes = KeepBytes(Filled(nullptr));
  // The length starts at byte 19 (1 + 8 + 8 + 1 + 1). Its new bytes, read little-endian, are 2^63
  // - 1. A field added or resized before `text` moves this offset.
  std::string huge_count = bytes;
  // The text's length, which comes after four numbers and a flag, claims more than the bytes hold.
  huge_count.replace(1 + 8 + 8 + 1 + 1, 8, std::string("\xff\xff\xff\xff\xff\xff\xff\x7f", 8));
  // Cut in half, one byte too long, empty, and a length beyond the end: a reader must use up the
  // bytes exactly, so a surplus is refused like a shortage.
  for (const std::string& bad : {bytes.substr(0, bytes.size() / 2), bytes + "x", std::string(), huge_count}) {
    Sample state;
    // The text is set to something other than its default, so that both an overwrite and a reset
    // would show.
    state.text = "as it was";
    EXPECT_FALSE(ReadKept(state, bad)) << bad.size();
    EXPECT_EQ(state.text, "as it was");
    EXPECT_TRUE(state.pieces.empty());
  }
}

struct KeptWorld : PlayedRole {
  KeptWorld() {
    // Some of everything that a player does: a level, a charge and a spending, a guild, a listing and a mail.
    Gm("@bots");
    Gm("@level 50");
    Gm("@charge 1000");
    Gm("@consume 300");
    Ask(CSSubmitJoinGuildReq{.guild_id = 1});
    Gm("@additem 2836");
    // Needs the item added just before, since Stack looks up the piece that is to be listed.
    Ask(CSConsignItemReq{.item_guid = Stack(2836), .item_price = 100});
    Gm("@mail 1 归来的信 - 一路顺风");
  }

  // Every row of the stored world but the clocks.
  static std::map<std::string, std::string> Rows(const GameServer& server) {
    // Each row gets a text key, the role's name alone for its attributes and name plus kind for a
    // state, so comparing two maps shows which row differs. Roles must have distinct names, or one
    // would overwrite another.
    GameServer::Stored stored = server.Store();
    std::map<std::string, std::string> rows;
    for (auto& [kind, bytes] : stored.states) rows["server " + kind] = bytes;
    rows["made roles"] = std::to_string(stored.made_roles);
    for (auto& role : stored.roles) {
      rows[role.name] = KeepBytes(role.attr);
      for (auto& [kind, bytes] : role.states) rows[role.name + " " + kind] = bytes;
    }
    return rows;
  }

  TempDir folder;
  // Declared after `folder`, whose path it uses. The name is appended directly, so that path must
  // end in a separator.
  std::filesystem::path file = folder.path() + "world.db";
};

TEST_F(KeptWorld, EveryKindOfStateComesBackAsItWas) {
  const auto before = Rows(server);
  // Taken before the restore: records[0] is the server's and records[i + 1] that of role i, which
  // relies on Roles() keeping its order.
  std::vector<StateSlots::Record> records = {server.Note()};
  for (Role* each : server.Roles()) records.push_back(each->Note());
  const auto [kinds, kept] = role.KindCount();
  // Keeps the test from passing on a role that holds next to nothing.
  EXPECT_GT(kept, 80u) << "a role that has played holds many kinds of state";
  EXPECT_LE(kept, kinds);

  server.Restore(server.Store());
  EXPECT_EQ(Rows(server), before);
  EXPECT_TRUE(server.ChangedSince(records[0]).empty());
  for (size_t i = 0; i < server.Roles().size(); ++i) {
    for (const std::type_index& type : server.Roles()[i]->ChangedSince(records[i + 1]))
      ADD_FAILURE() << server.Roles()[i]->name << "'s " << type.name() << " came back otherwise";
  }
}

TEST_F(KeptWorld, AServerOnTheFileFindsTheWorldAsItWasLeft) {
  const auto before = Rows(server);
  {
    // The inner scope closes this store before another opens the same file.
    WorldStore store(file);
    ASSERT_TRUE(store.IsOpen());
    GameServer* servers[] = {&server};
    ASSERT_TRUE(store.Save(servers));
  }
  GameServer again({.start_time = kStartTime});
  WorldStore store(file);
  ASSERT_TRUE(store.Load(again));
  EXPECT_EQ(Rows(again), before);
  Role* back = again.FindRole("s1.试玩");
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->Get(OBJ_ATTR::CREATURE_LEVEL), 50);
  EXPECT_EQ(back->State<RoleFacts>().guild_name, "青龙会");
  EXPECT_EQ(GetAccount(again, "tester").roles, std::vector<Role*>{back}) << "the account lists the role again";
  Role* bot = again.FindRole("s1.青锋");
  ASSERT_NE(bot, nullptr) << "the scripted cast is kept with the world";
  EXPECT_EQ(World::Of(again).Find(*bot), nullptr);
  again.RunGm(*back, "@bots");
  EXPECT_NE(World::Of(again).Find(*bot), nullptr) << "and comes into the new world with the first line, once";
  // An equal count shows that @bots took up the loaded cast instead of creating a second one.
  EXPECT_EQ(again.Roles().size(), server.Roles().size());

  Role& newcomer = CreateAccountRole(again, "newcomer", "s1.新来", 1, 0);
  EXPECT_EQ(again.FindRole(newcomer.id), &newcomer) << "a new role takes an id of its own";
  GameServer* servers[] = {&again};
  // Writes the newcomer and whatever @bots changed, so that the next save starts from an unchanged
  // world.
  store.Save(servers);
  const size_t rows = store.Rows();
  EXPECT_TRUE(store.Save(servers));
  EXPECT_EQ(store.Rows(), rows) << "nothing changed, nothing written";
}

TEST_F(KeptWorld, ADamagedFileOrOneOfAnotherVersionIsSetAsideAndAFreshWorldStarts) {
  {
    WorldStore store(file);
    GameServer* servers[] = {&server};
    ASSERT_TRUE(store.Save(servers));
  }
  std::ifstream in(file, std::ios::binary);
  const std::string whole((std::istreambuf_iterator<char>(in)), {});
  ASSERT_GT(whole.size(), 100u);
  std::string other_version = whole;
  // The version is a big-endian number in bytes 60 to 63, so this changes its lowest byte.
  other_version[63] = 9;  // the header's user version, which the store keeps its version in
  std::string damaged = whole;
  // Starts past the 100-byte header, which stays whole, and inverts bytes 100, 107, 114 and so on:
  // the file still looks like a database of the right version, but its content is broken.
  for (size_t at = 100; at < damaged.size(); at += 7) damaged[at] = static_cast<char>(~damaged[at]);

  for (const std::string& content : {std::string("this is no database"), other_version, damaged}) {
    // Emptied for each case, so that the count of set-aside files below is of this case alone.
    std::filesystem::remove_all(folder.path() + "aside");
    std::filesystem::create_directories(folder.path() + "aside");
    const std::filesystem::path bad = folder.path() + "aside/world.db";
    // The temporary stream closes at the end of the statement, so the content is on file before
    // the store opens it.
    std::ofstream(bad, std::ios::binary) << content;
    std::vector<std::string> lines;
    // Added before the store is made, so that a line logged while opening is caught as well as one
    // from Load.
    const Handle sink = AddLogSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });

    WorldStore store(bad);
    GameServer fresh({.start_time = kStartTime});
    ASSERT_TRUE(store.IsOpen());
    EXPECT_FALSE(store.Load(fresh)) << "a fresh world";
    EXPECT_THAT(lines, testing::Contains(HasSubstr("is set aside as"))) << content.size();
    size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path() + "aside"))
      files += entry.path().filename().string().starts_with("world.db.set-aside-");
    EXPECT_EQ(files, 1u) << "the old file is kept beside the new one";
    GameServer* servers[] = {&fresh};
    // The store must be usable after setting the old file aside, not merely open.
    EXPECT_TRUE(store.Save(servers));
  }
}

}  // namespace
}  // namespace tavo::sandbox
