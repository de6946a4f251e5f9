// A bare HTTP endpoint on a free loopback port that counts the requests it reads. It answers the first request on
// each connection and keeps the connection alive; the next one on it it reads and closes without a word, as an
// operator's server does when it drops an idle kept-alive connection. With `answer_once` it answers only the first
// request of all, and reads and closes on every later one.
#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tavo {

class SilentServer {
 public:
  explicit SilentServer(bool answer_once, std::string body = "ok");
  ~SilentServer();
  SilentServer(const SilentServer&) = delete;

  int port() const { return port_; }
  std::string Url(const std::string& path) const;
  // The requests read whose target holds `part`, answered or not.
  int Count(const std::string& part) const;

 private:
  void Run();

  const bool answer_once_;
  const std::string body_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_ = false;
  mutable std::mutex mutex_;
  std::vector<std::string> targets_;
  std::thread thread_;
};

}  // namespace tavo
