// A set of HTTP transfers that the frame loop drives and that never blocks it. The game uses it through HttpClient,
// HttpRequester and HttpDownloader.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "base/handle.h"

namespace tavo {

struct HttpResult {
  std::string url;
  // The local file of a download or an upload.
  std::string path;
  // 0 when no server answered.
  int status = 0;
  // The reply to a request or an upload.
  std::string body;
  // The bytes received, or sent by an upload; -1 when the transfer failed or the status is not a success.
  int64_t size = -1;

  bool ok() const { return size > 0; }
};

using HttpCallback = std::function<void(const HttpResult&)>;

struct HttpJob {
  std::string url;
  // Sent with POST; without one the job is a GET.
  std::string body = {};
  // Where the reply is stored. The file appears only when it is whole and not empty.
  std::string save_as = {};
  // Seconds for the whole transfer. With 0 it may take as long as it keeps moving.
  double timeout = 0;
  // Told the bytes received so far, as they arrive.
  std::function<void(int64_t)> progress = {};
  // Sent at most once, for a request that moves money: on a connection of its own that is closed after it. On a
  // kept-alive connection that the server had closed unseen, the transport would send the request again by itself.
  bool once = false;
};

class HttpSession {
 public:
  HttpSession();
  ~HttpSession();

  // Dropping the handle drops the transfer. It is empty when the job cannot start: the address is not http or https,
  // or the file cannot be made.
  Handle start(HttpJob job, HttpCallback callback);

  // Moves the transfers on without calling back, and answers whether any is still running.
  bool work();
  // Moves the transfers on and calls back for the finished ones, oldest first.
  void poll();
  void clear();

 private:
  class Transfer;
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace tavo
