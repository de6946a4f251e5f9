// Holds back a second copy of a request that spends money or claims an award while the first one's answer is
// pending, so that a double tap buys or claims once. A copy is held for at least `min_hold` seconds and for at most
// `max_hold`; in between, the answer lets it go. A payment, which has no answer, holds for one time alike.
//
//   if (!guard.Admit(key, NOW_TIME)) return;  // the same request is still waiting
//   ... later, when an answer comes: guard.Answered([&](int tag) { return tag == kStore; });
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tavo {

class RepeatGuard {
 public:
  RepeatGuard(double min_hold, double max_hold) : min_hold_(min_hold), max_hold_(max_hold) {}

  // Whether a request with this key may go at `now`. When it may, it is pending from then on, with `tag` to tell its
  // answers by.
  bool Admit(std::string_view key, double now, int tag = 0);
  // The pending requests whose tag `answered` accepts have had their answer.
  void Answered(const std::function<bool(int tag)>& answered);
  // The request with this key will not go after all, as a payment turned down: the next one may go at once.
  void Release(std::string_view key);
  void Clear() { pending_.clear(); }

 private:
  struct Pending {
    std::string key;
    double at;
    int tag;
    bool answered = false;
  };

  const double min_hold_;
  const double max_hold_;
  std::vector<Pending> pending_;
};

}  // namespace tavo
