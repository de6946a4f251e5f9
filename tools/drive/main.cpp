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

namespace {
bool windowed = false;
}  // namespace

#if defined(__SANITIZE_ADDRESS__)
// In a real window the desktop's libraries (its message bus, the display's driver) keep blocks until the program ends,
// and a report of them would end every windowed run in failure; the leak check stays on where no window is shown.
extern "C" int __lsan_is_turned_off() { return windowed ? 1 : 0; }
#endif

int main(int argc, char** argv) {
  using namespace tavo;
  // The driver's calendar is the game's home one, as in the tests, wherever it runs: its day starts at 10:00 there.
  setenv("TZ", "CST-8", 1);
  tzset();
  // --window, which only the driver takes, shows the game in a real window.
  std::vector<char*> args(argv, argv + argc);
  windowed = std::erase_if(args, [](const char* arg) { return std::string_view(arg) == "--window"; }) > 0;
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
