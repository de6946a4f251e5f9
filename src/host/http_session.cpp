/*
 * Runs HTTP transfers on one curl multi handle, without threads of its own. Starting a job builds
 * a transfer, adds it to curl and files it under a rising number; the returned handle takes it out
 * again. Work lets curl move bytes and only marks what has finished, while poll also takes the
 * finished ones out and calls back. Curl keeps pointers into a transfer, so each one stays at a
 * fixed address on the heap until it is destroyed.
 */
#include "host/http_session.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "base/log.h"
#include "host/files.h"
#include "host/saved_object.h"

namespace tavo {
namespace {

// Holds for replies kept in memory; a download to a file has no such limit.
constexpr size_t kMaxReplySize = 16 << 20;
// Serves both as the limit for connecting and as the time a transfer may stand still.
constexpr long kStallSeconds = 15;
constexpr long kMaxRedirects = 5;
constexpr long kConnectionsPerHost = 8;

bool IsWebAddress(const std::string& url) {
  return curl_strnequal(url.c_str(), "http://", 7) || curl_strnequal(url.c_str(), "https://", 8);
}

// Callers build whole addresses, some with blanks or Chinese text left in them.
std::string EscapeStrayBytes(std::string_view url) {
  std::string escaped;
  for (const char c : url) {
    const auto byte = static_cast<unsigned char>(c);
    // The percent sign is not in the list, so what is already encoded stays as it is: "a b%20c"
    // becomes "a%20b%20c". Each byte of a Chinese character is escaped by itself.
    const bool stray = byte <= ' ' || byte >= 0x7f || std::string_view("\"<>\\^`{|}").find(c) != url.npos;
    escaped += stray ? fmt::format("%{:02X}", byte) : std::string(1, c);
  }
  return escaped;
}

// A proxy set in the environment cannot reach this machine's own servers.
std::string HostsWithoutProxy() {
  const char* listed = std::getenv("no_proxy");
  if (!listed) listed = std::getenv("NO_PROXY");
  // A lone "*" turns the proxy off for all hosts, and it works only when it is the whole list.
  if (listed && std::string_view(listed) == "*") return listed;
  return fmt::format("localhost,127.0.0.1,::1,{}", listed ? listed : "");
}

}  // namespace

// One transfer with all that curl needs while it runs: the body it sends, the header list and the
// file it fills. It goes from start through finish to deliver, or is destroyed at any point on the
// way.
class HttpSession::Transfer {
 public:
  Transfer(CURLM* multi, HttpJob job, HttpCallback callback)
      : multi_(multi), job_(std::move(job)), callback_(std::move(callback)) {
    result_.url = job_.url;
    result_.path = job_.save_as;
  }

  ~Transfer() {
    if (ticket_) ticket_->Cancel();
    // The easy handle leaves the multi handle before its cleanup, and the headers are freed last
    // because the easy handle refers to them.
    curl_multi_remove_handle(multi_, easy_);
    curl_easy_cleanup(easy_);
    curl_slist_free_all(headers_);
  }

  bool start() {
    if (!easy_ || !IsWebAddress(job_.url)) return false;
    if (!job_.save_as.empty()) {
      // A folder in the place of a download (a cached photo, say) would fail it at every try.
      std::error_code error;
      if (std::filesystem::is_directory(std::filesystem::symlink_status(job_.save_as, error))) SetAside(job_.save_as);
      // Opened before anything is sent, so a path that cannot be written costs no request.
      if (!file_.emplace(job_.save_as).isOpen()) return false;
    }

    curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
    // Curl copies text options such as this one, so the temporary string may end with the line.
    curl_easy_setopt(easy_, CURLOPT_URL, EscapeStrayBytes(job_.url).c_str());
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy_, CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
    // Makes a status of 400 or more an error, so the server's error page is not taken for the
    // content.
    curl_easy_setopt(easy_, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    // Without this, dropping a transfer waits for its name lookup to end.
    curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);
    // Curl wants milliseconds: 15 seconds become 15000. A timeout of 0 sets no limit and leaves
    // only the stall limits below.
    curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, static_cast<long>(job_.timeout * 1000));
    curl_easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT, kStallSeconds);
    // Fewer than 1 byte a second for the whole stall time ends the transfer, even when the job has
    // no timeout.
    curl_easy_setopt(easy_, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy_, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Transfer::OnData);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    if (job_.once) {
      curl_easy_setopt(easy_, CURLOPT_FRESH_CONNECT, 1L);
      curl_easy_setopt(easy_, CURLOPT_FORBID_REUSE, 1L);
    }
    if (!job_.body.empty()) {
      // The bare "Expect:" removes that header; curl would otherwise announce a large body and
      // wait for the server's go-ahead.
      headers_ = curl_slist_append(curl_slist_append(nullptr, "Content-Type: application/octet-stream"), "Expect:");
      curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
      curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(job_.body.size()));
      // Curl does not copy this body, so job_.body must stay unchanged for as long as the transfer
      // lives.
      curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, job_.body.data());
      // Without this, curl would follow a 301 or 302 with a GET and lose the body.
      curl_easy_setopt(easy_, CURLOPT_POSTREDIR, static_cast<long>(CURL_REDIR_POST_301 | CURL_REDIR_POST_302));
    }
    return curl_multi_add_handle(multi_, easy_) == CURLM_OK;
  }

  // Only notes the outcome. The callback waits for deliver, so work can run without calling the
  // game.
  void finish(CURLcode code) {
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    result_.status = static_cast<int>(status);
    code_ = code;
  }

  void setTicket(std::shared_ptr<Ticket> ticket) { ticket_ = std::move(ticket); }
  bool isFinished() const { return code_.has_value(); }

  void deliver() {
    // A status such as 304 is no error to curl, but 304 / 100 is 3, so it fails here. A download
    // must also have brought at least one byte, and is committed only after all other checks have
    // passed.
    if (code_ == CURLE_OK && result_.status / 100 == 2 && (!file_ || (received_ > 0 && file_->commit()))) {
      result_.size = received_;
    } else {
      result_.body.clear();
      // The query may carry a token.
      Log("http failed: {} (status {}, {})", job_.url.substr(0, job_.url.find('?')), result_.status,
          curl_easy_strerror(*code_));
    }
    file_.reset();
    // The transfer is over before its callback runs, so a handle dropped in there has nothing left
    // to stop.
    ticket_->Cancel();
    if (callback_) callback_(result_);
  }

 private:
  static size_t OnData(char* bytes, size_t, size_t count, void* self) {
    // Any count other than the one given makes curl abort the transfer with a write error.
    return static_cast<Transfer*>(self)->take({bytes, count}) ? count : 0;
  }

  bool take(std::string_view bytes) {
    received_ += std::ssize(bytes);
    // Runs inside curl_multi_perform, where curl allows no handle to be removed, so a progress
    // function must not drop transfers.
    if (job_.progress) job_.progress(received_);
    return file_ ? file_->append(bytes) : result_.body.append(bytes).size() <= kMaxReplySize;
  }

  CURLM* multi_;
  CURL* easy_ = curl_easy_init();
  curl_slist* headers_ = nullptr;
  HttpJob job_;
  HttpCallback callback_;
  std::shared_ptr<Ticket> ticket_;
  std::optional<StagedFile> file_;
  int64_t received_ = 0;
  std::optional<CURLcode> code_;
  HttpResult result_;
};

struct HttpSession::State {
  // Declared before the transfers and so destroyed after them, since each transfer still needs it
  // in its destructor.
  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{nullptr, curl_multi_cleanup};
  std::map<uint64_t, std::unique_ptr<Transfer>> transfers;
  uint64_t last_id = 0;
};

HttpSession::HttpSession() : state_(std::make_unique<State>()) {
  // A static, so curl's global setup runs once however many sessions are made.
  [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
  state_->multi.reset(curl_multi_init());
  curl_multi_setopt(state_->multi.get(), CURLMOPT_MAX_HOST_CONNECTIONS, kConnectionsPerHost);
}

HttpSession::~HttpSession() { clear(); }

Handle HttpSession::start(HttpJob job, HttpCallback callback) {
  auto transfer = std::make_unique<Transfer>(state_->multi.get(), std::move(job), std::move(callback));
  // On failure the transfer is destroyed here along with its callback, which is never called; the
  // empty handle is the only sign.
  if (!transfer->start()) return {};
  const uint64_t id = ++state_->last_id;
  // A transfer leaves the map before it dies, as its callback may own the handles of others.
  Handle handle = OnCancel([this, id] { state_->transfers.extract(id); });
  transfer->setTicket(handle.ticket());
  state_->transfers.emplace(id, std::move(transfer));
  return handle;
}

bool HttpSession::work() {
  if (state_->transfers.empty()) return false;
  int running = 0;
  curl_multi_perform(state_->multi.get(), &running);
  int queued = 0;
  while (const CURLMsg* message = curl_multi_info_read(state_->multi.get(), &queued)) {
    Transfer* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    transfer->finish(message->data.result);
  }
  return running > 0;
}

void HttpSession::poll() {
  work();
  // The numbers are gathered first, because callbacks may start or drop transfers and so change
  // the map. What a callback starts waits for a later poll.
  std::vector<uint64_t> finished;
  for (const auto& [id, transfer] : state_->transfers) {
    if (transfer->isFinished()) finished.push_back(id);
  }
  for (const uint64_t id : finished) {
    // An earlier callback may have cancelled it.
    if (const auto node = state_->transfers.extract(id)) node.mapped()->deliver();
  }
}

// Destroying a callback may drop further handles and shorten the map, so each round takes the
// first entry afresh.
void HttpSession::clear() {
  while (!state_->transfers.empty()) state_->transfers.extract(state_->transfers.begin());
}

}  // namespace tavo
