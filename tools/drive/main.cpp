#include <atomic>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <string_view>
#include <vector>

#include "app/application.h"
#include "base/log.h"
#include "tools/drive/commands.h"
#include "tools/drive/driver.h"

int main(int argc, char** argv) {
  using namespace tavo;
  // The driver's calendar is the game's home one, as in the tests, wherever it runs: its day starts at 10:00 there.
  setenv("TZ", "CST-8", 1);
  tzset();
  // --window, which only the driver takes, shows the game in a real window.
  std::vector<char*> args(argv, argv + argc);
  const bool windowed = std::erase_if(args, [](const char* arg) { return std::string_view(arg) == "--window"; }) > 0;
  const LaunchOptions options = ParseCommandLine(
      static_cast<int>(args.size()), args.data(),
      "The tavo client, driven by commands from standard input; --window shows it in a real window:\n" + CommandHelp());

  std::atomic<bool> failed = false;
  const Handle watch = AddLogSink([&](LogLevel level, std::string_view) {
    if (level == LogLevel::Error) failed = true;
  });
  {
    Driver driver;
    if (windowed) driver.UseWindow();
    // After a failed start the commands still run, so that the screen can be looked at.
    driver.Boot(options);
    for (std::string line; !driver.app().HasEnded() && std::getline(std::cin, line);) {
      RunCommand(driver, line, std::cout);
    }
  }
  return failed ? 1 : 0;
}
