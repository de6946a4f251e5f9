// The appraised lines of the base slots.
#pragma once

#include "protocolcommon/item_record.h"

namespace tavo {

class AuthenticateData {
 public:
  // TODO(game/authenticate): the lines of that equipment index.
  static std::vector<AppraisalLine> GetattrList(int /*equip_index*/) { return {}; }
};

}  // namespace tavo
