// The sandbox's HTTP server on the loopback address: a table of paths and their handlers.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "base/value.h"

namespace httplib {
class Server;
}

namespace tavo::sandbox {

struct WebRequest {
  std::string method;
  std::string path;
  std::map<std::string, std::string> query;  // Decoded.
  std::string body;
  std::string target;  // The path and the query as they came, still encoded.

  // Empty when absent.
  std::string Param(const std::string& name) const;
};

struct WebReply {
  WebReply(const Value& json) : body(json.ToJson()) {}
  WebReply(int status, std::string body) : status(status), body(std::move(body)) {}

  int status = 200;
  std::string body;
};

class WebServer {
 public:
  using Handler = std::function<WebReply(const WebRequest&)>;

  // Port 0 takes any free one. Handlers run on the server's threads, one at a time, with `state_mutex` held.
  WebServer(int port, std::mutex& state_mutex);
  ~WebServer();

  // 0 when the server could not listen.
  int Port() const { return port_; }
  std::string Url(std::string_view path) const;

  // Adds or replaces a route for GET and POST. A path that ends with "/" also takes everything below it.
  void Route(const std::string& path, Handler handler);
  // The recent requests for a path, oldest first.
  std::vector<WebRequest> Requests(std::string_view path) const;

 private:
  WebReply Serve(const WebRequest& request);

  std::mutex& mutex_;
  std::map<std::string, Handler> routes_;
  std::vector<WebRequest> history_;
  std::unique_ptr<httplib::Server> server_;
  int port_ = 0;
  std::thread thread_;
};

}  // namespace tavo::sandbox
