// The process: the window and the host, which last, and one run of the client after another.
#pragma once

#include <functional>
#include <memory>

#include "app/launch_options.h"

namespace tavo {

class Client;
class Director;
class Host;
enum class WindowEvent;

class Application {
 public:
  // Null, with a log line, when no window can be opened. The client starts in the first frame.
  static std::unique_ptr<Application> Create(const LaunchOptions& options, bool headless);
  ~Application();

  // Runs and draws frames in real time until the game ends.
  void Run();
  // One frame, not drawn. A restart that was asked for happens at its end.
  void Frame(double dt);
  // Takes the window's events and draws the last frame.
  void Draw();
  bool HasEnded() const;

  void OnWindowEvent(WindowEvent event);
  // Runs game code. An error that leaves it goes to the client's hook, and the game goes on.
  void Protected(std::string_view where, const std::function<void()>& work);

 private:
  Application(const LaunchOptions& options, bool headless, std::unique_ptr<Director> director);

  void StartClient();
  void StopClient();

  Platform platform_;
  double farewell_seconds_;  // How long the last reports may hold up a restart or the end.
  std::unique_ptr<Director> director_;
  std::unique_ptr<Host> host_;
  std::unique_ptr<Client> client_;
};

}  // namespace tavo
