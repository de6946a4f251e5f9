/*
 * Runs the sandbox as a console server: the command line fills the options, the sandbox is built
 * from them, its URL is printed, and one loop drives Update until a signal arrives.
 */
#include <CLI/CLI.hpp>
#include <chrono>
#include <csignal>

#include "base/log.h"
#include "sandbox/sandbox.h"

namespace {

// The handler only sets this flag; the loop tests it between updates, so main returns normally and
// the sandbox is destroyed.
volatile std::sig_atomic_t stop_requested = 0;

}  // namespace

int main(int argc, char** argv) {
  tavo::sandbox::SandboxOptions options{.web_port = 8380, .game_port = 8381, .cross_port = 8382};
  CLI::App parser(
      "A local server for the tavo client. It keeps its world in a file, and a player finds it as they left it.");
  std::string state = tavo::sandbox::DefaultWorldFile().string();
  bool in_memory = false;
  parser.add_option("--web-port", options.web_port, "0 takes any free port")->capture_default_str();
  parser.add_option("--game-port", options.game_port, "0 takes any free port")->capture_default_str();
  parser.add_option("--cross-port", options.cross_port, "the cross server's; 0 takes any free port")
      ->capture_default_str();
  parser.add_option("--state", state, "the file that keeps the world")->capture_default_str();
  parser.add_flag("--fresh", options.fresh_world, "sets the world in the file aside and starts a new one");
  parser.add_flag("--memory", in_memory, "keeps the world in memory alone: it ends with the sandbox");
  CLI11_PARSE(parser, argc, argv);
  // With --memory, a path given by --state is ignored.
  if (!in_memory) options.world_file = state;

  for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { stop_requested = 1; });
  tavo::sandbox::Sandbox sandbox(options);
  if (!sandbox.IsListening()) return 1;
  // The one line on standard output: a script waits for it and hands it to the client.
  fmt::print("{}\n", sandbox.InitUrl());
  // Output to a pipe is buffered: without the flush the waiting script could see nothing while the
  // loop runs.
  std::fflush(stdout);

  using namespace std::chrono;
  for (auto last = steady_clock::now(); !stop_requested; std::this_thread::sleep_for(10ms)) {
    const auto now = steady_clock::now();
    // Passes real elapsed seconds, about 0.01 after a 10 ms sleep, so a slow pass is made up in
    // the next.
    sandbox.Update(duration<double>(now - last).count());
    last = now;
  }
  return 0;
}
