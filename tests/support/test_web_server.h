// A real HTTP server on a free loopback port. It answers 404 until told otherwise, and remembers what it was asked.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tavo {

class TestWebServer {
 public:
  struct Request {
    std::string method;
    std::string target;  // The path and the query, as sent.
    std::string path;
    std::map<std::string, std::string> params;  // Decoded.
    std::string body;
  };
  struct Reply {
    std::string body;
    int status = 200;
    std::string location = {};
    // The connection ends when half of the body is sent.
    bool cut_off = false;
    // Nothing is sent until the server is destroyed.
    bool stall = false;
  };
  // Runs on one of the server's threads, one call at a time.
  using Handler = std::function<Reply(const Request&)>;

  TestWebServer();
  ~TestWebServer();

  int port() const;
  std::string Url(const std::string& path = "/") const;

  void Serve(const std::string& path, std::string body);
  void Route(const std::string& path, Handler handler);

  std::vector<Request> Requests() const;
  // The targets of the requests whose path begins with `prefix`, in order of arrival.
  std::vector<std::string> Targets(const std::string& prefix = "") const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace tavo
