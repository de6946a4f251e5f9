// The chest tip of the sign-in page, which shows nothing until a chest is chosen.
#include "base/format.h"
#include "game/welfare/welfare_ctrl.h"
#include "game/welfare/welfare_data.h"
#include "game/welfare/welfare_strings.h"
#include "tests/gallery/gallery.h"

namespace tavo {

GALLERY(AddSignRewardTips) {
  const auto chests = WelfareData::GetAccumulatedDaysAward();
  ASSERT_FALSE(chests.empty());
  WelfareCtrl::Instance().SetDataWefare(
      {.desc = Format(Language::Welfare::ChestTips, chests[0].days), .item_data = chests[0].reward, .item_index = 1});
}

}  // namespace tavo
