/*
 * Runs an httplib server on its own thread and answers GET and POST requests from a table of
 * handlers keyed by path. One mutex guards the routes, the recorded requests and the closing flag,
 * since the test's thread and the server's threads share them. The constructor returns once the
 * server is running; the destructor wakes stalled replies before it joins the thread.
 */
#include "tests/support/test_web_server.h"

#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace tavo {

struct TestWebServer::Impl {
  Reply Handle(const httplib::Request& in) {
    std::unique_lock lock(mutex);
    requests.push_back({in.method, in.target, in.path, {in.params.begin(), in.params.end()}, in.body});
    const auto route = routes.find(in.path);
    // The handler runs with the mutex held, so it must not call Route, Serve, Requests or Targets
    // of this server: they would lock it again.
    const Reply reply = route == routes.end() ? Reply{"not found", 404} : route->second(requests.back());
    // Waiting releases the mutex, so other requests are answered while this one stalls.
    if (reply.stall) closing_changed.wait(lock, [this] { return closing; });
    return reply;
  }

  void Answer(const httplib::Request& in, httplib::Response& out) {
    const Reply reply = Handle(in);
    out.status = reply.status;
    if (!reply.location.empty()) out.set_header("Location", reply.location);
    if (!reply.cut_off) return out.set_content(reply.body, "text/plain");
    // The header promises the full size, half is written, and false ends the connection: of a
    // 10-byte body the client gets 5.
    out.set_content_provider(reply.body.size(), "text/plain", [body = reply.body](size_t, size_t, auto& sink) {
      sink.write(body.data(), body.size() / 2);
      return false;
    });
  }

  httplib::Server server;
  socket_t listener = -1;
  int port = 0;
  std::thread thread;
  std::mutex mutex;
  std::condition_variable closing_changed;
  bool closing = false;
  std::map<std::string, Handler> routes;
  std::vector<Request> requests;
};

TestWebServer::TestWebServer() : impl_(std::make_unique<Impl>()) {
  const auto answer = [this](const httplib::Request& in, httplib::Response& out) { impl_->Answer(in, out); };
  httplib::Server& server = impl_->server;
  server.Get(".*", answer).Post(".*", answer);
  // An idle connection would hold a thread, and the destructor with it, for seconds.
  server.set_keep_alive_max_count(1).set_tcp_nodelay(true);
  // Catches the listening socket during the bind, for the call to listen below.
  server.set_socket_options([this](socket_t socket) { impl_->listener = socket; });
  impl_->port = server.bind_to_any_port("127.0.0.1");
  // The library's backlog of five would make a burst of connects wait a second for their retry.
  listen(impl_->listener, SOMAXCONN);
  impl_->thread = std::thread([&server] { server.listen_after_bind(); });
  // Stopping has no effect before the server runs.
  while (!server.is_running()) std::this_thread::yield();
}

TestWebServer::~TestWebServer() {
  {
    // Without the mutex, a reply between its check of the flag and its wait could miss the
    // notification.
    const std::lock_guard lock(impl_->mutex);
    impl_->closing = true;
  }
  impl_->closing_changed.notify_all();
  impl_->server.stop();
  impl_->thread.join();
}

int TestWebServer::port() const { return impl_->port; }

std::string TestWebServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port()) + path;
}

void TestWebServer::Serve(const std::string& path, std::string body) {
  Route(path, [body = std::move(body)](const Request&) { return Reply{body}; });
}

void TestWebServer::Route(const std::string& path, Handler handler) {
  const std::lock_guard lock(impl_->mutex);
  impl_->routes[path] = std::move(handler);
}

std::vector<TestWebServer::Request> TestWebServer::Requests() const {
  const std::lock_guard lock(impl_->mutex);
  return impl_->requests;
}

std::vector<std::string> TestWebServer::Targets(const std::string& prefix) const {
  std::vector<std::string> targets;
  for (const Request& request : Requests()) {
    if (request.path.starts_with(prefix)) targets.push_back(request.target);
  }
  return targets;
}

}  // namespace tavo
