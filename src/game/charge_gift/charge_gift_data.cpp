#include "game/charge_gift/charge_gift_data.h"

#include <algorithm>

#include "base/format.h"
#include "config/charge_gift_cfg.h"
#include "game/common/hud_icons.h"
#include "game/common/res_path.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

constexpr int kPicturePlace = 10;

// The icon shows the grade on offer.
std::optional<std::string> GradePicture(const std::string& link) {
  if (link != "ChargeGift") return std::nullopt;
  return ResPath::GetMainUiImg(Format("change_%d", std::max(ChargeGiftData::GetGiftGrade(), 1)));
}

}  // namespace

ChargeGiftData::ChargeGiftData() { Own(HudIcons::Pictures().Add(kPicturePlace, GradePicture)); }

std::vector<SupremeGiftRow> ChargeGiftData::SetSupremeGiftData() {
  std::vector<SupremeGiftRow> rows;
  for (const GradeGiftRow& row : Config(EveryDayGiftBagConfig).GradeGift) {
    if (row.buylimit) rows.push_back({.show_index = row.show_index, .grade = row.grade});
  }
  std::ranges::stable_sort(rows, {}, &SupremeGiftRow::show_index);
  return rows;
}

}  // namespace tavo
