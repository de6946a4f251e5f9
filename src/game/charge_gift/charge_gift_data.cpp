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
constexpr int kCallOutPlace = 10;

// The icon shows the grade on offer.
std::optional<std::string> GradePicture(const std::string& link) {
  if (link != "ChargeGift") return std::nullopt;
  return ResPath::GetMainUiImg(Format("change_%d", std::max(ChargeGiftData::GetGiftGrade(), 1)));
}

// The second grade is pointed out more loudly.
std::optional<HudIcons::CallOut> GradeCallOut(const std::string& link) {
  if (link != "ChargeGift") return std::nullopt;
  if (ChargeGiftData::GetGiftGrade() == 2) return HudIcons::CallOut{.painting = "guide_bg_4", .effect = 1071};
  return HudIcons::CallOut{.painting = "guide_bg_3", .effect = 99};
}

}  // namespace

ChargeGiftData::ChargeGiftData() {
  Own(HudIcons::Pictures().Add(kPicturePlace, GradePicture));
  Own(HudIcons::CallOuts().Add(kCallOutPlace, GradeCallOut));
}

std::vector<SupremeGiftRow> ChargeGiftData::SetSupremeGiftData() {
  std::vector<SupremeGiftRow> rows;
  for (const GradeGiftRow& row : Config(EveryDayGiftBagConfig).GradeGift) {
    if (row.buylimit) rows.push_back({.show_index = row.show_index, .grade = row.grade});
  }
  std::ranges::stable_sort(rows, {}, &SupremeGiftRow::show_index);
  return rows;
}

}  // namespace tavo
