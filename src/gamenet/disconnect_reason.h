// Why the game-server connection ended. Login decides what follows from it.
#pragma once

namespace tavo {

enum class DisconnectReason {
  Normal,       // Also silence, a lost network and the server's ordinary notices.
  SilentLogin,  // Login dropped the connection itself and wants no reaction.
  MultiLogin,   // The account logged in elsewhere.
  BeDel,        // The role was deleted.
  CrossLogin,
  Kickout,
};

// The reason as logs and reports spell it.
constexpr const char* ToString(DisconnectReason reason) {
  constexpr const char* kTexts[] = {"normal", "silent_login", "multi_login", "be_delete", "crosslogin", "kickout"};
  return kTexts[static_cast<int>(reason)];
}

}  // namespace tavo
