// The donation rankings: what the role and the server have given, by donation type.
#pragma once

namespace tavo {

struct DonationRecord {
  int mine_count = 0;  // The role's own donations.
  int mine_rank = 0;   // 0 when the role is not ranked.
};

class DonationData {
 public:
  // TODO(game/donation): the record of that donation type, from the server's rankings; empty until then.
  static DonationRecord GetData(int /*type*/) { return {}; }
};

}  // namespace tavo
