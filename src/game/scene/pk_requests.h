// The challenges of other players, which wait behind an icon on the HUD and are answered oldest first.
#pragma once

#include <deque>
#include <memory>

#include "protocolcommon/protocol/protocol_203_scene.h"

namespace tavo {

class Alert;

class PkRequests {
 public:
  PkRequests();
  ~PkRequests();

  void Add(const PkRequest& request);
  // What a tap on the icon does.
  void AskOldest();
  size_t Count() const { return pk_req_list_.size(); }

 private:
  void SentPkAnswer(bool accept, const PkRequest& request);
  void RefreshInvitation();

  std::deque<PkRequest> pk_req_list_;
  std::unique_ptr<Alert> call_alert_;
};

}  // namespace tavo
