/*
 * Turns the command line into LaunchOptions. Each option writes straight into a local variable
 * while parsing; the platform is read as text and converted at the end.
 */
#include "app/launch_options.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "host/url.h"

namespace tavo {

LaunchOptions ParseCommandLine(int argc, char** argv, const std::string& description) {
  LaunchOptions options;
  std::string platform = "windows";
  CLI::App parser(description);
  parser.add_option("--init-url", options.init_url, "Address of the init query, http:// or https://")
      ->check([](const std::string& url) {
        // A check answers with an empty string to accept a value and with the message to print to
        // refuse it.
        const std::string fault = WebAddressFault(url);
        return fault.empty() ? "" : fmt::format("\"{}\" cannot be the init query's address: {}", url, fault);
      });
  parser.add_option("--data-dir", options.data_dir, "Folder for saved data and updates");
  parser.add_option("--channel", options.channel, "Publishing channel (default: dev)");
  parser.add_option("--platform", platform, "windows (default), mac, android, iphone, ipad or other")
      ->check([](const std::string& name) { return ParsePlatform(name) ? "" : "unknown platform " + name; });
  try {
    parser.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // Asking for help also arrives here as an exception; exit() prints the matching text and
    // returns the process's exit code.
    std::exit(parser.exit(error));
  }
  // Dereferencing relies on the check above having refused unknown names. The check does not run
  // on the default, so that must stay a name ParsePlatform knows.
  options.platform = *ParsePlatform(platform);
  return options;
}

}  // namespace tavo
