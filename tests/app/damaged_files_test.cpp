// Every file that the client writes, damaged as a player's machine will sooner or later damage it: the game still
// comes to the world, says what it found, and keeps what the other files and the rest of the file hold.
#include <filesystem>
#include <fstream>

#include "game/bag/bag_data.h"
#include "host/host_adapter.h"
#include "host/temp_dir.h"
#include "host/user_default.h"
#include "platform/platform.h"
#include "platform/platform_adapter.h"
#include "tests/support/log_check.h"
#include "tests/support/playing_test.h"

namespace tavo {
namespace {

// NameOf uses these values as indexes into its table of names, so the order must be the same in
// both.
enum class Damage { Empty, Cut, RandomBytes, Folder, Absurd };

struct Case {
  std::string file;
  Damage damage;
  std::string logged;  // a part of the line that says what was found; empty where nothing is wrong
};

// GoogleTest finds this by its argument's type and uses it to print the parameter when a test
// fails.
void PrintTo(const Case& c, std::ostream* out) { *out << c.file << " " << static_cast<int>(c.damage); }

// GoogleTest takes only letters, digits and underscores in a test's name, and no name twice.
// "data_cache.json" with Empty becomes "data_cache_json_Empty".
std::string NameOf(const testing::TestParamInfo<Case>& info) {
  constexpr const char* kDamages[] = {"Empty", "Cut", "RandomBytes", "Folder", "Absurd"};
  std::string name = info.param.file + "_" + kDamages[static_cast<int>(info.param.damage)];
  // The cast is needed because isalnum is undefined for negative values, which a plain char can
  // have.
  std::ranges::replace_if(
      name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
  return name;
}

// A key for the table below, not a file name: the real path depends on the role and comes from
// BagData.
constexpr char kBagFile[] = "grid order";

// What each file holds before it is damaged, and the absurd values that are put beside that.
const std::map<std::string, std::pair<std::string, std::string>> kFiles = {
    {"data_cache.json",
     {R"({"KEPT":"yes","HAS_OPEN_NOTICE":"true","LOGIN_TIMES":"3"})",
      R"({"KEPT":"yes","HAS_OPEN_NOTICE":"true","LOGIN_TIMES":"-99999999999999999999999","PRVE_ACCOUNT_NAME":"dev_x",)"
      R"("IS_RECONNECT_ING":"true","CROSS_SERVER_INFO":"900##cross_server##127.0.0.1##99999"})"}},
    {"user_default.json",
     {R"({"kept":"yes","MAINUI_SCALE_VAL":"0.8"})",
      R"({"kept":"yes","MAINUI_SCALE_VAL":"-3","device_id":")" + std::string(5000, 'd') + R"("})"}},
    {"sharedata.txt", {R"({"kept":"yes"})", R"({"kept":"yes","testerlast_login_server":"99999999999999999999"})"}},
    // Read on phones only.
    {"config.txt",
     {R"({"config_url":"http://127.0.0.1:9/config","report_url":"http://127.0.0.1:9/report"})",
      R"({"init_url":"127.0.0.1:9/init-query.php","config_url":"ftp://127.0.0.1:9/config","report_url":"a b"})"}},
    {kBagFile, {"0000000000000001;1;0;3;0;", "0000000000000001;1;99999999;3;-4;"}},
};

// Gives the same bytes for the same arguments, which the test relies on when it calls this again
// to compare the file set aside.
std::string Damaged(const std::string& good, const std::string& absurd, Damage damage) {
  switch (damage) {
    case Damage::Empty: return "";
    // Half of the JSON files lacks the closing brace. The bag's 25 characters are cut to 12,
    // inside its first field.
    case Damage::Cut: return good.substr(0, good.size() / 2);
    case Damage::RandomBytes: {
      std::string bytes;
      uint32_t state = 12345;
      // Unsigned arithmetic wraps on overflow, so the fixed start value gives the same 64 bytes on
      // any machine.
      for (int i = 0; i < 64; ++i) bytes += static_cast<char>((state = state * 1103515245 + 12345) >> 16);
      return bytes;
    }
    case Damage::Folder: return "";
    case Damage::Absurd: return absurd;
  }
  return "";
}

class DamagedFiles : public LoginTest, public testing::WithParamInterface<Case> {
 protected:
  // The method hides the enum of the same name inside this class. Damage::Folder still works,
  // because a name before :: is looked up among types and namespaces only.
  void Damage(const std::string& path) {
    const auto& [good, absurd] = kFiles.at(GetParam().file);
    // Whatever is there has to go first: a stream cannot replace a folder, nor can a folder be
    // made over a file.
    std::filesystem::remove_all(path);
    if (GetParam().damage == Damage::Folder) {
      std::filesystem::create_directories(path);
      // With a file inside, the folder cannot be deleted by a plain remove.
      std::ofstream(path + "/inside") << "a file in the folder";
      return;
    }
    // Binary mode keeps the random bytes as they are, with no line ends translated.
    std::ofstream(path, std::ios::binary) << Damaged(good, absurd, GetParam().damage);
  }

  TempDir dir_;
};

TEST_P(DamagedFiles, TheGameComesToTheWorldAndKeepsTheRest) {
  const Case& c = GetParam();
  const bool bag = c.file == kBagFile;
  // The other files are written whole, so that the checks at the end can tell whether one damaged
  // file cost the player another.
  for (const auto& [file, contents] : kFiles) {
    if (file != kBagFile) dir_.Write(file, contents.first);
  }
  if (!bag) Damage(dir_.path() + c.file);
  // Must stand before the launch, since the files are read during the start.
  const LogCapture log;
  const LaunchOptions launch = {.data_dir = dir_.path(),
                                .platform = c.file == "config.txt" ? Platform::Android : Platform::Windows};
  Launch(launch);
  if (bag) {
    // The file is named by the role, which a first login makes.
    ASSERT_TRUE(Login("tester"));
    // The damage is done after the first login, and the second launch then has to read it.
    Damage(BagData::GetBagIndexFilePath());
    Launch(launch);
  }
  ASSERT_TRUE(Login("tester"));
  Wait(1);

  if (!c.logged.empty()) {
    EXPECT_TRUE(log.Contains(c.logged)) << c.logged;
  }
  // Absurd values still sit in a well-formed file, so its other entries must survive.
  const bool lost = c.damage != Damage::Absurd;
  if (!bag && lost) {
    // What was there is set aside, not destroyed.
    const std::string aside = dir_.path() + c.file + ".bad";
    EXPECT_TRUE(std::filesystem::exists(aside));
    // A folder has no content to compare; that it was moved aside is enough.
    if (c.damage != Damage::Folder) {
      EXPECT_EQ(dir_.Read(c.file + ".bad"), Damaged(kFiles.at(c.file).first, "", c.damage));
    }
  }
  // An entry may be missing only from the damaged file itself. For the bag no file compared below
  // matches, so all three entries must be there.
  const auto kept = [&](const std::string& file) { return !(file == c.file && lost); };
  EXPECT_EQ(HostAdapter::getInstance().getDataCache("KEPT"), kept("data_cache.json") ? "yes" : "");
  EXPECT_EQ(UserDefault::getInstance().getStringForKey("kept"), kept("user_default.json") ? "yes" : "");
  EXPECT_EQ(PlatformAdapter::GetShareValueByKey("kept").AsString(), kept("sharedata.txt") ? "yes" : "");
}

// Four files with four kinds of damage give 16 cases; the absurd values and the bag add 9 more,
// each with its own message.
std::vector<Case> Cases() {
  const std::string aside = "is unreadable and was set aside as";
  std::vector<Case> cases;
  for (const char* file : {"data_cache.json", "user_default.json", "sharedata.txt", "config.txt"}) {
    for (const Damage damage : {Damage::Empty, Damage::Cut, Damage::RandomBytes, Damage::Folder}) {
      cases.push_back({file, damage, aside});
    }
  }
  cases.push_back({"data_cache.json", Damage::Absurd, "cannot connect to server 900 (127.0.0.1:99999)"});
  cases.push_back({"user_default.json", Damage::Absurd, "the kept HUD scale -3 is not"});
  cases.push_back({"config.txt", Damage::Absurd, "config.txt: the kept init_url \"127.0.0.1:9/init-query.php\""});
  // The number is too large for 64 bits, and the log must still show it as it was written.
  cases.push_back({"sharedata.txt", Damage::Absurd, "the last server kept, 99999999999999999999, is not in the list"});
  // An empty order file counts as nothing wrong, so no message is looked for.
  cases.push_back({kBagFile, Damage::Empty, ""});
  cases.push_back({kBagFile, Damage::Cut, "the grid order file is damaged at field 1"});
  cases.push_back({kBagFile, Damage::RandomBytes, "the grid order file is damaged at field 1"});
  cases.push_back({kBagFile, Damage::Folder, "cannot be read"});
  cases.push_back({kBagFile, Damage::Absurd, "which is skipped"});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryFile, DamagedFiles, testing::ValuesIn(Cases()), NameOf);

}  // namespace
}  // namespace tavo
