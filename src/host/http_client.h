// HTTP requests, downloads and uploads for the game. Callbacks come from Update, never from the call that started the
// transfer. Dropping a handle cancels its transfer; an empty handle means that it could not start.
#pragma once

#include <string>
#include <string_view>

#include "base/handle.h"
#include "host/http_session.h"

namespace tavo {

class HttpClient {
 public:
  static HttpClient& Instance();

  // A GET.
  Handle Request(std::string url, HttpCallback callback);
  // A GET whose reply nobody waits for.
  void Request(std::string url);
  // A GET that moves money or files something (a payment, an order, a claim, a complaint): it goes out once or not at
  // all, and is never sent again behind the caller's back. A failure is the caller's to report; nothing retries it.
  Handle RequestOnce(std::string url, HttpCallback callback);
  // A failed download leaves whatever was at `path` as it was.
  Handle Download(std::string url, std::string path, HttpCallback callback);
  // A POST of the file's bytes.
  Handle Upload(std::string url, std::string path, HttpCallback callback);

  // Percent-encodes one query value.
  static std::string UrlEncode(std::string_view text);

  void Update() { session_.poll(); }
  // Drops all work in flight.
  void Stop() { session_.clear(); }

  HttpSession& session() { return session_; }

 private:
  HttpSession session_;
};

}  // namespace tavo
