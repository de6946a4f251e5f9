/*
 * Serves HTTP from a thread of its own and answers from a table of routes. The constructor binds
 * the port first and starts the thread only when that worked. Serve holds the shared state mutex
 * while a handler runs, and Route and Requests lock the same mutex, so a handler must not call
 * either of them.
 */
#include "sandbox/web_server.h"

#include <httplib.h>

#include "base/log.h"

namespace tavo::sandbox {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr size_t kHistorySize = 256;

}  // namespace

std::string WebRequest::Param(const std::string& name) const {
  const auto found = query.find(name);
  return found == query.end() ? "" : found->second;
}

WebServer::WebServer(int port, std::mutex& state_mutex)
    : mutex_(state_mutex), server_(std::make_unique<httplib::Server>()) {
  const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
    const WebReply reply = Serve(
        {request.method, request.path, {request.params.begin(), request.params.end()}, request.body, request.target});
    response.status = reply.status;
    response.set_content(reply.body, "application/json");
  };
  server_->Get(".*", serve).Post(".*", serve);
  server_->new_task_queue = [] { return new httplib::ThreadPool(2); };
  // A connection that is kept open would hold up the end of the server.
  server_->set_keep_alive_max_count(1).set_tcp_nodelay(true).set_payload_max_length(8 << 20);
  // By default a second server could share the port, and take half of the requests.
  server_->set_socket_options([](socket_t socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  });

  // bind_to_any_port returns -1 on failure, which max turns into the 0 that stands for not
  // listening.
  port_ = port == 0                                ? std::max(0, server_->bind_to_any_port(kLoopback))
          : server_->bind_to_port(kLoopback, port) ? port
                                                   : 0;
  if (port_ == 0) {
    Log("sandbox: the web server cannot listen on port {}", port);
    return;
  }
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // It can only be stopped once it runs.
  while (!server_->is_running()) std::this_thread::yield();
}

// Joining waits for requests that are still running, and these wait for the state mutex, so the
// caller must not hold it here. After a failed bind there is no thread to join.
WebServer::~WebServer() {
  server_->stop();
  if (thread_.joinable()) thread_.join();
}

std::string WebServer::Url(std::string_view path) const {
  return fmt::format("http://{}:{}{}", kLoopback, port_, path);
}

void WebServer::Route(const std::string& path, Handler handler) {
  const std::lock_guard lock(mutex_);
  routes_[path] = std::move(handler);
}

std::vector<WebRequest> WebServer::Requests(std::string_view path) const {
  const std::lock_guard lock(mutex_);
  std::vector<WebRequest> requests;
  std::ranges::copy_if(history_, std::back_inserter(requests), [&](const auto& past) { return past.path == path; });
  return requests;
}

// The request is recorded before a route is sought, so Requests also lists those that found none.
WebReply WebServer::Serve(const WebRequest& request) {
  const std::lock_guard lock(mutex_);
  // The oldest entry makes room first: request 257 pushes out request 1.
  if (history_.size() == kHistorySize) history_.erase(history_.begin());
  history_.push_back(request);

  // Backwards, so that the longest path wins.
  for (auto route = routes_.rbegin(); route != routes_.rend(); ++route) {
    // A path sorts before any longer one that begins with it, so "/a/b/" is tried before "/a/".
    const auto& [path, handler] = *route;
    if (path.ends_with('/') ? request.path.starts_with(path) : request.path == path) return handler(request);
  }
  Log("sandbox: no route for {}", request.path);
  return {404, ""};
}

}  // namespace tavo::sandbox
