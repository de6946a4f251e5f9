// A returning player: the sandbox keeps its world in a file, so that one who closes both programs, or whose sandbox
// was killed, finds the role as they left it in the login's role list, with its level, money, guild, listing and mail.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "host/files.h"
#include "host/temp_dir.h"
#include "protocolcommon/protocol/protocol_201_session.h"
#include "protocolcommon/protocol/protocol_217_guild.h"
#include "protocolcommon/protocol/protocol_219_consign.h"
#include "sandbox/accounts.h"
#include "sandbox/inventory.h"
#include "sandbox/sandbox.h"
#include "tests/support/game_test.h"

namespace tavo {
namespace {

using sandbox::GameServer;

// A tavo-sandbox of its own, in another process, on any free ports.
class SandboxProcess {
 public:
  explicit SandboxProcess(const std::string& world_file) {
    int out[2];
    if (pipe(out) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(out[1], STDOUT_FILENO);
      close(out[0]);
      const std::string program = ExecutableFolder() + "/tavo-sandbox";
      execl(program.c_str(), program.c_str(), "--web-port", "0", "--game-port", "0", "--cross-port", "0", "--state",
            world_file.c_str(), nullptr);
      _exit(127);
    }
    close(out[1]);
    // Its one line on standard output is the address, once it listens.
    char c = 0;
    while (read(out[0], &c, 1) == 1 && c != '\n') init_url_ += c;
    close(out[0]);
  }
  ~SandboxProcess() { Kill(); }

  const std::string& InitUrl() const { return init_url_; }
  // As the machine would end it: nothing is written on the way out.
  void Kill() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = 0;
  }

 private:
  pid_t pid_ = 0;
  std::string init_url_;
};

class JourneyReturning : public ClientTest {
 protected:
  sandbox::Role* Own() {
    const auto& roles = sandbox::GetAccount(sandbox().game(), "tom").roles;
    return roles.empty() ? nullptr : roles.front();
  }
  // Everything that a returning player should find, as the server holds it.
  void ExpectTheWorldAsLeft(GameServer& game) {
    const auto& roles = sandbox::GetAccount(game, "tom").roles;
    ASSERT_EQ(roles.size(), 1u) << "the account's one role, and no new one";
    const sandbox::Role& role = *roles.front();
    EXPECT_EQ(role.Get(OBJ_ATTR::CREATURE_LEVEL), 50);
    EXPECT_EQ(role.Get(OBJ_ATTR::ACTOR_GOLD), 100 + 1000 - 300) << "a new role's 100, charged 1000 and spent 300";
    EXPECT_EQ(const_cast<sandbox::Role&>(role).State<sandbox::RoleFacts>().guild_name, "青龙会");
  }
  void Play() {
    Gm("@level 50");
    Gm("@charge 1000");
    Gm("@consume 300");
    Gm("@bots");
    Send(CSSubmitJoinGuildReq{.guild_id = 1});
    Gm("@mail 1 归来的信 - 一路顺风");
    Wait(0.5);
  }

  sandbox::Sandbox& Restart() { return StartSandbox({.world_file = file}); }

  TempDir folder;
  std::string file = folder.path() + "world.db";
};

// Every row of the server's stored world but its clocks.
std::map<std::string, std::string> Rows(const GameServer& server) {
  GameServer::Stored stored = server.Store();
  std::map<std::string, std::string> rows = stored.states;
  for (auto& role : stored.roles) {
    rows[role.name] = sandbox::KeepBytes(role.attr);
    for (auto& [kind, bytes] : role.states) rows[role.name + " " + kind] = bytes;
  }
  return rows;
}

TEST_F(JourneyReturning, ClosingBothProgramsKeepsTheRoleItsMoneyGuildListingAndMail) {
  Restart();
  ASSERT_TRUE(Boot());
  ASSERT_TRUE(Login("tom"));
  Play();
  sandbox::Role* own = Own();
  ASSERT_NE(own, nullptr);
  Gm("@additem 2836");
  const auto stacks = sandbox::BagStacks(*own);
  const auto shard = std::ranges::find(stacks, 2836, [](const auto& stack) { return stack.second.item_id; });
  ASSERT_NE(shard, stacks.end());
  Send(CSConsignItemReq{.item_guid = shard->first, .item_price = 100});
  Wait(0.5);
  const auto before = Rows(sandbox().game());

  GameServer& game = Restart().game();
  EXPECT_EQ(Rows(game), before) << "every state of every role and of the server";
  ExpectTheWorldAsLeft(game);

  ASSERT_TRUE(Boot());
  ASSERT_TRUE(Login("tom"));
  EXPECT_EQ(DescribeRole()["level"].AsInt(), 50) << "the role of the role list, not a new one";
  Shot("returning_player");
}

TEST_F(JourneyReturning, AKilledSandboxLeavesTheWorldOfItsLastWrite) {
  {
    SandboxProcess process(file);
    ASSERT_FALSE(process.InitUrl().empty());
    ASSERT_TRUE(Boot({.init_url = process.InitUrl()}));
    ASSERT_TRUE(Login("tom"));
    Play();
    // It writes once a second, and this waits in real time for a server in another process.
    Wait(1.5);
    process.Kill();
  }
  ExpectTheWorldAsLeft(Restart().game());
  ASSERT_TRUE(Boot());
  ASSERT_TRUE(Login("tom"));
  EXPECT_EQ(DescribeRole()["level"].AsInt(), 50);
}

}  // namespace
}  // namespace tavo
