// The native end of the JSON-call bridge: a table of named calls to the device and the channel's SDK.
// It starts with the answers of a desktop computer; a test may replace any entry.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tavo {

class DeviceBridge {
 public:
  struct Call {
    std::string name;
    std::string param;
    std::string key;
  };
  struct Answer {
    std::string name;
    std::string key;
    std::string result;
  };
  using Handler = std::function<std::string(const Call&)>;

  DeviceBridge();

  // A call that has no handler answers "".
  std::string call(const Call& call);

  void setHandler(const std::string& name, Handler handler);
  // The call returns this text.
  void setAnswer(const std::string& name, std::string text);
  // The call's callback gets this text in the next frame.
  void setCallbackAnswer(const std::string& name, std::string result);

  // Queues an answer for the JSON callback. An event that the device sends on its own has the empty key.
  void post(Answer answer) { answers_.push_back(std::move(answer)); }
  std::vector<Answer> takeAnswers();

  // The recent calls of that name, oldest first.
  std::vector<Call> calls(std::string_view name) const;

 private:
  std::map<std::string, Handler> handlers_;
  std::vector<Answer> answers_;
  std::deque<Call> history_;
};

}  // namespace tavo
