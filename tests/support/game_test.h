// The fixture for tests of the whole client. It is the Driver (tools/drive/driver.h), so a test reads like play:
//
//   TEST_F(GameTest, LanternLightsUp) {
//     Tap("btn_upgrade");
//     EXPECT_THAT(Texts(), Has("2级"));
//     Shot("lantern");
//   }
#pragma once

#include <gmock/gmock.h>

#include "tools/drive/driver.h"

namespace tavo {

class DeviceBridge;

// Nothing runs until the test calls Launch or Boot: Boot({.channel = "q01", .platform = Platform::Android}).
class ClientTest : public testing::Test, public Driver {
 protected:
  // Saves the screen as shots/NAME.png beside the test program. Nothing else draws.
  void Shot(const std::string& name);
  // Whether a named node is on the screen, and a named widget takes taps; false for one that is not there.
  bool Visible(std::string_view name) const;
  bool Enabled(std::string_view name) const;
  // Taps the figure of the NPC of that name in the scene, as a player does to talk to it.
  void TapNpc(const std::string& name);

  // Scripts the device's answers and shows the calls made to it.
  static DeviceBridge& device();
};

// The game has started, on Windows and the development channel, and the login screens have been closed: the stage is
// empty. For a role in the game, see playing_test.h.
class GameTest : public ClientTest {
 protected:
  void SetUp() override;
};

// For Texts(). Unlike Shows, a failure prints what was on the screen.
inline auto Has(std::string part) { return testing::Contains(testing::HasSubstr(std::move(part))); }

}  // namespace tavo
