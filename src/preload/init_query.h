// The first loader task: asks the operator for the parameters, the server list and the versions.
#pragma once

#include <optional>
#include <string>

#include "host/http_requester.h"
#include "platform/loader_task.h"

namespace tavo {

class Value;

class InitQuery : public LoaderTask {
 public:
  // The try that reaches this count is not sent: the series has failed.
  static constexpr int MAX_RETRY = 8;

  std::string_view Name() const override { return TaskName::InitQuery; }
  void Start() override;
  void Update(double dt) override;
  void Stop() override;
  // Begins a new series of tries.
  void NetStateChanged(int state) override;

  int retry_count() const { return retry_count_; }
  // -1 until the device has reported a change.
  int net_state() const { return net_state_; }

 private:
  bool UseLocalServerList();
  void Try();
  void ScheduleRetry();
  void OnReply(const std::string& body);
  void HandleReply(const Value& reply);
  void ChooseNextTask(const std::string& descriptor);
  void Finish(std::string_view next_task);

  int net_state_ = -1;
  int retry_count_ = 0;
  double retry_time_ = 0;  // 0 while no try is due.
  double start_time_ = 0;
  bool query_flag_ = false;  // A request is in flight.
  std::optional<HttpRequester> requester_;
};

}  // namespace tavo
