// Invitations and requests from other players that wait for an answer: a queue without duplicates, the HUD icon that
// counts them, and the alert that answers the oldest.
//
//   PendingRequests<PkRequest> requests_{{
//       .icon = MAINUI_TIP_TYPE::PLAY_PK_REQ,
//       .key = [](const PkRequest& r) { return r.req_name; },
//       .text = [](const PkRequest& r) { return Format(Language::Common::PkReqAlert, RichTextUtil::Plain(r.req_name));
//       }, .answer = [](const PkRequest& r, bool accept) { Send(CSPkReqAnswer{.answer = accept, .request = r}); },
//   }};
//   requests_.Add(request);  // false for one already waiting
#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/common/hud_tips.h"

namespace tavo {

class Alert;

template <class Request>
struct PendingRequestsOptions {
  MAINUI_TIP_TYPE icon{};
  // Two requests of one key are one: the later is dropped. Without it every request waits.
  std::function<std::string(const Request&)> key;
  // Every request of a key waits and counts, and an answer still settles all of that key.
  bool keep_duplicates = false;
  // The alert's markup; a name from the server goes in through RichTextUtil::Plain.
  std::function<std::string(const Request&)> text;
  // Sends the answer. The request has left the queue unless `keep_accepted`.
  std::function<void(const Request&, bool accept)> answer;
  // An accepted request stays until the caller removes it (when the server confirms).
  bool keep_accepted = false;
  // The icon shows 1 however many wait.
  bool count_as_one = false;
  // The alert closes by itself after that long; closing it answers nothing.
  std::optional<double> alert_seconds;
  // The oldest request leaves the queue as its alert opens, and closing the alert without a button refuses it: each
  // alert answers its request once.
  bool take_on_open = false;
};

// What does not depend on the request's type: the icon and the alert.
class PendingRequestsCore {
 public:
  PendingRequestsCore(MAINUI_TIP_TYPE icon, bool count_as_one, std::optional<double> alert_seconds);
  PendingRequestsCore(const PendingRequestsCore&) = delete;
  PendingRequestsCore& operator=(const PendingRequestsCore&) = delete;
  virtual ~PendingRequestsCore();

  // What a tap on the icon does; by default the alert on the oldest.
  void SetOnTap(std::function<void()> on_tap) { on_tap_ = std::move(on_tap); }
  // The captions of the alert's two buttons in place of the usual ones.
  void SetAlertLabels(std::string ok, std::string cancel) {
    ok_label_ = std::move(ok);
    cancel_label_ = std::move(cancel);
  }
  bool IsAlertOpen() const;
  void CloseAlert();

 protected:
  void RefreshIcon(size_t count);
  void OpenAlert(std::string text, std::function<void()> ok, std::function<void()> cancel,
                 std::function<void()> close = {});
  virtual void AskOldest() = 0;

 private:
  MAINUI_TIP_TYPE icon_;
  bool count_as_one_;
  std::optional<double> alert_seconds_;
  std::function<void()> on_tap_;
  std::string ok_label_, cancel_label_;
  std::unique_ptr<Alert> alert_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // the HUD keeps the icon's tap beyond us
};

template <class Request>
class PendingRequests : public PendingRequestsCore {
 public:
  explicit PendingRequests(PendingRequestsOptions<Request> options)
      : PendingRequestsCore(options.icon, options.count_as_one, options.alert_seconds), options_(std::move(options)) {}

  // False, and nothing changes, for a request whose key already waits.
  bool Add(Request request) {
    if (options_.key && !options_.keep_duplicates && Find(options_.key(request))) return false;
    list_.push_back(std::move(request));
    Refresh();
    return true;
  }
  // The oldest in the alert; with none, the icon goes.
  void AskOldest() override {
    if (list_.empty()) return Refresh();
    const Request request = list_.front();
    if (options_.take_on_open) {
      list_.pop_front();
      const auto settle = [this, request](bool accept) {
        if (options_.answer) options_.answer(request, accept);
        Refresh();
      };
      OpenAlert(
          options_.text ? options_.text(request) : std::string(), [settle] { settle(true); },
          [settle] { settle(false); }, [settle] { settle(false); });
      return Refresh();
    }
    OpenAlert(
        options_.text ? options_.text(request) : std::string(), [this, request] { Answer(request, true); },
        [this, request] { Answer(request, false); });
  }
  // Answers without the alert, as a setting that refuses or accepts everything does.
  void Answer(Request request, bool accept) {
    if (!accept || !options_.keep_accepted) RemoveKey(request);
    if (options_.answer) options_.answer(request, accept);
    Refresh();
  }
  void AnswerAll(bool accept) {
    const std::deque<Request> all = list_;
    for (const Request& request : all) Answer(request, accept);
  }

  template <class Predicate>
  size_t RemoveIf(Predicate predicate) {
    const size_t removed = std::erase_if(list_, predicate);
    if (removed) Refresh();
    return removed;
  }
  // The newest that matches, alone; false when none does.
  template <class Predicate>
  bool RemoveLast(Predicate predicate) {
    const auto found = std::find_if(list_.rbegin(), list_.rend(), predicate);
    if (found == list_.rend()) return false;
    list_.erase(std::next(found).base());
    Refresh();
    return true;
  }
  void Clear() {
    list_.clear();
    Refresh();
  }
  const Request* Find(const std::string& key) const {
    for (const Request& request : list_) {
      if (options_.key && options_.key(request) == key) return &request;
    }
    return nullptr;
  }

  size_t Count() const { return list_.size(); }
  const std::deque<Request>& List() const { return list_; }
  void Refresh() { RefreshIcon(list_.size()); }

 private:
  void RemoveKey(const Request& request) {
    if (!options_.key) {
      if (!list_.empty()) list_.pop_front();
      return;
    }
    const std::string key = options_.key(request);
    std::erase_if(list_, [&](const Request& other) { return options_.key(other) == key; });
  }

  PendingRequestsOptions<Request> options_;
  std::deque<Request> list_;
};

}  // namespace tavo
