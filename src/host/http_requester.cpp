/*
 * Keeps the handles of its transfers by number, so that they die with the object, and counts their
 * bytes as they arrive. The session's progress calls feed the counters, and the download speed is
 * worked out from them whenever it is asked for.
 */
#include "host/http_requester.h"

#include <utility>

#include "base/clock.h"
#include "host/host.h"

namespace tavo {

bool HttpRequester::addRequest(std::string url, std::string body, double timeout) {
  return add({.url = std::move(url), .body = std::move(body), .timeout = timeout});
}

bool HttpRequester::add(HttpJob job) {
  const int id = ++last_id_;
  job.progress = [this, id](int64_t received) {
    // Progress reports totals, so only the growth is added: reports of 1000 and then 2500 add 1000
    // and 1500.
    bytes_ever_ += received - std::exchange(pending_[id].received, received);
  };
  Handle transfer = Host::Instance().httpSession().start(std::move(job), [this, id](const HttpResult& result) {
    pending_.erase(id);
    // A copy, because the callback may destroy this object.
    if (const auto callback = callback_) callback(result);
  });
  if (!transfer) return false;
  pending_[id].transfer = std::move(transfer);
  return true;
}

int64_t HttpRequester::bytesInFlight() const {
  int64_t bytes = 0;
  for (const auto& [id, pending] : pending_) bytes += pending.received;
  return bytes;
}

bool HttpDownloader::addRequest(std::string url, std::string path, double timeout) {
  return add({.url = std::move(url), .save_as = std::move(path), .timeout = timeout});
}

double HttpDownloader::getDownloadSpeed() {
  constexpr double kSampleSeconds = 0.5;
  const double now = Clock::HighPrecision();
  if (sample_time_ < 0) sample_time_ = now;
  // A sample is at least half a second long: 300000 bytes in 0.6 seconds give 500000. Calls in
  // between get the last speed, which is 0 at first.
  if (now - sample_time_ >= kSampleSeconds) {
    speed_ = static_cast<double>(bytesEver() - sample_bytes_) / (now - sample_time_);
    sample_time_ = now;
    sample_bytes_ = bytesEver();
  }
  return speed_;
}

}  // namespace tavo
