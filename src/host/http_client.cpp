/*
 * Turns the game's calls into jobs for one session, which moves the bytes and calls back from its
 * poll. The GET requests carry a time limit; downloads and uploads have none and may go on as long
 * as bytes flow. An upload wraps its callback to correct the result first.
 */
#include "host/http_client.h"

#include <curl/curl.h>

#include <memory>

#include "host/host.h"
#include "host/util_ex.h"

namespace tavo {
namespace {

constexpr double kRequestTimeout = 15;

}  // namespace

HttpClient& HttpClient::Instance() { return Host::Instance().httpClient(); }

Handle HttpClient::Request(std::string url, HttpCallback callback) {
  return session_.start({.url = std::move(url), .timeout = kRequestTimeout}, std::move(callback));
}

Handle HttpClient::RequestOnce(std::string url, HttpCallback callback) {
  return session_.start({.url = std::move(url), .timeout = kRequestTimeout, .once = true}, std::move(callback));
}

void HttpClient::Request(std::string url) { Request(std::move(url), nullptr).Detach(); }

Handle HttpClient::Download(std::string url, std::string path, HttpCallback callback) {
  if (path.empty()) return {};
  return session_.start({.url = std::move(url), .save_as = std::move(path)}, std::move(callback));
}

Handle HttpClient::Upload(std::string url, std::string path, HttpCallback callback) {
  // A file that is empty or cannot be read starts nothing: without a body the job would go out as
  // a GET.
  std::string content = UtilEx::readText(path).value_or("");
  if (content.empty()) return {};
  auto report = [path = std::move(path), sent = std::ssize(content),
                 callback = std::move(callback)](HttpResult result) {
    result.path = path;
    // The session counts the reply: 3000 bytes sent and 12 received arrive as 12 and become 3000.
    // A failure keeps its -1.
    if (result.size >= 0) result.size = sent;
    if (callback) callback(result);
  };
  return session_.start({.url = std::move(url), .body = std::move(content)}, std::move(report));
}

std::string HttpClient::UrlEncode(std::string_view text) {
  // curl takes a length of 0 as a request to measure the text itself, and a view need not end in a
  // zero.
  if (text.empty()) return "";
  const std::unique_ptr<char, decltype(&curl_free)> encoded(
      curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
  return encoded ? encoded.get() : "";
}

}  // namespace tavo
