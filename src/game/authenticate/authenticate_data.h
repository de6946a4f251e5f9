// The appraised lines of the base slots.
#pragma once

#include "base/singleton.h"
#include "game/common/base_data.h"
#include "game/common/color.h"
#include "game/common/common_data_manager.h"
#include "protocolcommon/item_record.h"

namespace tavo {

class AuthenticateData : public BaseData, public Singleton<AuthenticateData> {
 public:
  // Adds what it shows to the item tip.
  AuthenticateData();

  // TODO(game/authenticate): the appraisal score of all the worn pieces.
  static int64_t GetTotalScore() { return 0; }

  // TODO(game/authenticate): the lines of that equipment index.
  static std::vector<AppraisalLine> GetattrList(int /*equip_index*/) { return {}; }

  // TODO(game/authenticate): what a line gives; nothing when its tier has no record.
  static std::optional<AttrList> GetLineAttrs(const AppraisalLine&) { return std::nullopt; }
  static int GetOneAttrStar(const AppraisalLine& line) {
    return line.attr_type == 0 ? 0 : (line.jd_type - 1) * 15 + line.attr_index;
  }
  static Color3B GetAttrColor(int tier, int star) {
    using namespace COLOR3B;
    if (tier == 1) return star <= 2 ? WHITE : star <= 5 ? GREEN : star <= 9 ? BLUE : star <= 14 ? PURPLE : ORANGE;
    if (tier == 4 || tier == 5) return GOLD;
    return tier == 2 ? ORANGE : tier == 3 ? RED : GREEN;
  }
};

}  // namespace tavo
