/*
 * Starts the client as a process of its own against a sandbox built here, and times it from the
 * spawn to a line in its log. The client's stderr comes through a pipe that is read until that
 * line appears, and then the client is killed.
 */
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

#include "bench/figure.h"
#include "host/files.h"
#include "host/temp_dir.h"
#include "sandbox/sandbox.h"

namespace tavo::bench {
namespace {

// Runs the real client, with a new data folder, until its log says that the login screen has been drawn.
double StartSeconds(const std::string& init_url) {
  const TempDir data_dir;
  std::vector<std::string> words = {ExecutableFolder() + "/tavo", "--init-url", init_url, "--data-dir",
                                    data_dir.path()};
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  // posix_spawn needs a null at the end; the other pointers lead into `words`, which must stay
  // unchanged until then.
  argv.push_back(nullptr);

  int log_pipe[2];
  if (pipe(log_pipe) != 0) throw std::runtime_error("no pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, log_pipe[1], STDERR_FILENO);

  const double start = Clock::HighPrecision();
  pid_t client = 0;
  if (posix_spawn(&client, argv[0], &actions, nullptr, argv.data(), environ) != 0)
    throw std::runtime_error("no client");
  // With this copy of the write end open, read would never report the end of a client that died.
  close(log_pipe[1]);
  // The text is gathered whole, since a read may end in the middle of the message.
  for (std::string log; !Contains(log, "the login screen is shown");) {
    char chunk[512];
    const ssize_t size = read(log_pipe[0], chunk, sizeof chunk);
    if (size <= 0) throw std::runtime_error("the client ended:\n" + log);
    log.append(chunk, size);
  }
  const double seconds = Clock::HighPrecision() - start;

  kill(client, SIGKILL);
  waitpid(client, nullptr, 0);
  close(log_pipe[0]);
  posix_spawn_file_actions_destroy(&actions);
  return seconds;
}

FIGURE(start_ms, "ms") {
  const sandbox::Sandbox sandbox;
  double best = StartSeconds(sandbox.InitUrl());
  // The fastest of five starts counts, all against one sandbox.
  for (int i = 0; i < 4; ++i) best = std::min(best, StartSeconds(sandbox.InitUrl()));
  return 1000 * best;
}

}  // namespace
}  // namespace tavo::bench
