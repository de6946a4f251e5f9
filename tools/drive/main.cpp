#include <atomic>
#include <iostream>

#include "app/application.h"
#include "base/log.h"
#include "tools/drive/commands.h"
#include "tools/drive/driver.h"

int main(int argc, char** argv) {
  using namespace tavo;
  const LaunchOptions options = ParseCommandLine(
      argc, argv, "The tavo client without a display. It reads commands from standard input:\n" + CommandHelp());

  std::atomic<bool> failed = false;
  const Handle watch = AddLogSink([&](LogLevel level, std::string_view) {
    if (level == LogLevel::Error) failed = true;
  });
  {
    Driver driver;
    // After a failed start the commands still run, so that the screen can be looked at.
    driver.Boot(options);
    for (std::string line; !driver.app().HasEnded() && std::getline(std::cin, line);) {
      RunCommand(driver, line, std::cout);
    }
  }
  return failed ? 1 : 0;
}
