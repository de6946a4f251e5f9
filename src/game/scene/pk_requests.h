// The challenges of other players, which wait behind an icon on the HUD and are answered oldest first.
#pragma once

#include "game/common/pending_requests.h"
#include "protocolcommon/protocol/protocol_203_scene.h"

namespace tavo {

class PkRequests {
 public:
  PkRequests();
  ~PkRequests();

  void Add(const PkRequest& request);
  // What a tap on the icon does.
  void AskOldest() { pending_.AskOldest(); }
  size_t Count() const { return pending_.Count(); }

 private:
  void SentPkAnswer(bool accept, const PkRequest& request);

  PendingRequests<PkRequest> pending_;
};

}  // namespace tavo
