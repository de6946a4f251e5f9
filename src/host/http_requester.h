// Requests and downloads with time-outs of their own, for the loader's tasks. Results come at the start of a frame,
// and whatever is in flight is dropped with the object.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "base/handle.h"
#include "host/http_session.h"

namespace tavo {

class HttpRequester {
 public:
  HttpRequester() = default;
  HttpRequester(const HttpRequester&) = delete;
  HttpRequester& operator=(const HttpRequester&) = delete;

  void setCallback(HttpCallback callback) { callback_ = std::move(callback); }
  // A GET, or a POST when there is a body. Answers whether it is under way.
  bool addRequest(std::string url, std::string body, double timeout);

 protected:
  bool add(HttpJob job);
  int64_t bytesInFlight() const;
  int64_t bytesEver() const { return bytes_ever_; }

 private:
  struct Pending {
    Handle transfer;
    int64_t received = 0;
  };

  HttpCallback callback_;
  std::map<int, Pending> pending_;
  int last_id_ = 0;
  int64_t bytes_ever_ = 0;
};

class HttpDownloader : private HttpRequester {
 public:
  using HttpRequester::setCallback;
  // Answers whether the download is under way. A failed one leaves nothing at `path`.
  bool addRequest(std::string url, std::string path, double timeout);

  // Bytes a second, over the last half second or so.
  double getDownloadSpeed();
  // The bytes received by the downloads still in flight.
  int64_t getDownloadSize() const { return bytesInFlight(); }

 private:
  double sample_time_ = -1;
  int64_t sample_bytes_ = 0;
  double speed_ = 0;
};

}  // namespace tavo
