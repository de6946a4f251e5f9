// The fixture for tests of features: the client is in the game with a new role.
//
//   TEST_F(PlayingTest, LanternOpensAtLevel80) {
//     Gm("@level 80");
//     role().State<SCLanternInfo>().level = 3;
//     ...
//   }
#pragma once

#include "protocolcommon/item_record.h"
#include "sandbox/sandbox.h"
#include "tests/support/game_test.h"

namespace tavo {

struct PlayOptions {
  LaunchOptions launch;
  std::string account = "tester";
  std::string name = "s1.云游";
  int prof = 1;
  int sex = 0;
  // Below its level the main task runs by itself, which walks the role off; only tests of that ask for it.
  bool auto_task = false;
  // Changes the role on the sandbox before it logs in.
  std::function<void(sandbox::Role&)> prepare;
};

// Nothing runs until the test calls Play: ASSERT_TRUE(Play({.prof = 2})).
class LoginTest : public ClientTest {
 protected:
  // Logs in over real sockets by the road of a reconnect, which needs no screen but the loading screen, and runs
  // until that has closed.
  bool Play(const PlayOptions& options = {});
  // Its first half: makes the role and launches, with the reconnect pending. No frame has run yet.
  void LaunchIntoReconnect(const PlayOptions& options = {});
  // Its second half, also for after a restart.
  bool RunUntilPlaying();
  // Closes the program and opens it again on the same data folder and sandbox, as a player does, and goes back into
  // the game with the same role.
  bool Reopen();

  // Closes the pop-up that offers a new item and forgets the pieces that it would offer next.
  static void DismissItemOffers();

  // The sandbox's side.
  sandbox::GameServer& server() { return sandbox().game(); }
  sandbox::Role& role() { return *role_; }

  // Puts a new stack into the role's bag on the sandbox and runs until the client has it. The answer is the
  // sandbox's record of the stack.
  ItemDataWrapper Give(int item_id, int64_t num = 1, int bind = 0);

  // Whether the role stands in a scene of the cross server, or of its home server, with the loading done.
  static bool OnTheCrossServer();
  static bool AtHome();
  // Leaves the cross server by its exit button and the prompt's 确定, and runs until the role stands at home (false
  // if it does not within 30 seconds).
  bool LeaveTheCrossServer();

  // The escort window's normal start, out of the escort's hours, and its confirmation, once the window is opening:
  // false unless an escort runs.
  bool StartsAnEscort();

  // Two taps on the target closer together than the driver's, then half a second.
  void DoubleTap(const std::string& target);
  // Two taps on the target a quarter of a second apart while the sandbox reads nothing, then a second of its answers.
  void TapTwiceWhileTheServerIsSlow(const std::string& target);
  // Opens the bag and taps the cell of the first stack of the item, which opens its tip; fails the test when the bag
  // holds none.
  void TapInTheBag(int item_id);

  // Sets each of the role's attacks on the sandbox: 0 for a role that strikes for next to nothing, a million for the
  // hours of growth that a quick kill asks for.
  void SetAttack(int64_t value);

  // Goes to the NPC of this scene, three tiles from it, and taps it; the client then walks there and asks for its
  // page.
  void TapNpc(int npc_id);
  using ClientTest::TapNpc;

  // Sends the notification from the sandbox, and runs until the client has answered it.
  template <NotificationMessage Message>
  void Push(const Message& message) {
    role().Send(message);
    Wait(0.1);
  }

 private:
  // Launches with the reconnect to the role pending.
  void LaunchRole();

  sandbox::Role* role_ = nullptr;
  std::string account_;
  LaunchOptions launch_;
  bool auto_task_ = false;
};

// A level-1 warrior, on Windows and the development channel.
class PlayingTest : public LoginTest {
 protected:
  void SetUp() override { ASSERT_TRUE(Play(Options())); }
  // How a fixture starts, such as on a screen of another shape.
  virtual PlayOptions Options() const { return {}; }
};

}  // namespace tavo
