// What the client is started with.
#pragma once

#include <string>

#include "base/geometry.h"
#include "platform/platform.h"

namespace tavo {

// A text that is left empty keeps the setting's value.
struct LaunchOptions {
  std::string init_url;
  std::string data_dir;
  std::string channel;
  Platform platform = Platform::Windows;
  Size frame_size = {1380, 768};
};

// Ends the process after printing the help or what is wrong with the arguments.
LaunchOptions ParseCommandLine(int argc, char** argv, const std::string& description);

}  // namespace tavo
