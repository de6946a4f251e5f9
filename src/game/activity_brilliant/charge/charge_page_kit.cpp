/*
 * Turns gold into money amounts and digit pictures, reads a showpiece from a configuration grade,
 * and lays out reward cells in two rows. The money helpers build on each other: ToMoney divides by
 * the recharge rate, MoneyText writes the result, and MoneyMarks turns that text into pictures. A
 * Showpiece is filled by Of and then handed to a Showcase by ShowOn.
 */
#include "game/activity_brilliant/charge/charge_page_kit.h"

#include <cmath>

#include "base/format.h"
#include "base/saturate.h"
#include "game/activity_brilliant/act_query_kit.h"
#include "game/chongzhi/chongzhi_data.h"
#include "game/common/view_def.h"
#include "game/item/base_cell.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/widgets/showcase.h"
#include "protocolcommon/obj_attr.h"

namespace tavo::ChargePageKit {

double ToMoney(double gold) {
  const double rate = ChongzhiData::GetRechargeRate();
  // A rate of zero or less gives 0 instead of a division by zero. At a rate of 10, 125 gold is
  // 12.5.
  return rate > 0 ? gold / rate : 0;
}

// The format drops trailing zeros: at a rate of 10, 120 gold reads "12" and 125 reads "12.5".
std::string MoneyText(int64_t gold) { return Format("%.14g", ToMoney(static_cast<double>(gold))); }

int64_t WholeMoney(int64_t gold) { return SatCast<int64_t>(std::floor(ToMoney(static_cast<double>(gold)))); }

std::string NumberMarks(const std::string& number, const CommonDataManager::DigitImages& digits) {
  return CommonDataManager::GetImageMarks(CommonDataManager::GetPathList(number, digits), digits);
}

std::string MoneyMarks(int64_t gold, const CommonDataManager::DigitImages& digits) {
  return NumberMarks(MoneyText(gold), digits);
}

int64_t TodayChargeGold() { return OtherData::Find() ? OtherData::Find()->GetDayChargeGoldNum() : 0; }

Placeholder SpotOr(const UiNodes& nodes, std::string_view name, float side) {
  if (const Placeholder* spot = nodes.FindPh(name)) return *spot;
  return {.w = side, .h = side};
}

void OpenRecharge() { ViewDef("ZsVip#Recharge").Open(); }

Showpiece Showpiece::Of(const Value& grade) {
  Showpiece piece;
  // Checked first so that a missing field keeps the struct's default instead of being overwritten.
  if (grade.Has("effect_type")) piece.effect_type = grade["effect_type"].AsInt();
  if (grade.Has("effect_id")) piece.effect_id = grade["effect_id"].AsInt();
  const Value& look = grade["role_model_effect"];
  for (const Value* id : ActQuery::EntriesOf(look["yifu_model"])) piece.yifu_model.push_back(id->AsInt());
  piece.wuqi_model = look["wuqi_model"].AsInt();
  piece.wing_model = look["wing_model"].AsInt();
  return piece;
}

void Showpiece::ShowOn(Showcase& show) const {
  // Only type 1 shows the effect; every other value falls through to the role.
  if (effect_type == 1) return show.ShowEffect(effect_id);
  const int sex = static_cast<int>(RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_SEX));
  show.ShowRole({.body = BySex(yifu_model, sex), .weapon = wuqi_model, .wing = wing_model});
}

std::vector<Vec2> TwoRowSpots(int n, Vec2 centre, float pitch) {
  const float half_row = pitch / 2;
  std::vector<Vec2> spots;
  const auto row = [&](int count, float y) {
    // Dividing by 2.0f keeps the half step that centres an even row. Three cells at pitch 85 about
    // (0, 0) give one at (0, 42.5) and two at (-42.5, -42.5) and (42.5, -42.5).
    for (int k = 0; k < count; ++k) spots.push_back({centre.x + (k - (count - 1) / 2.0f) * pitch, y});
  };
  row(n / 2, centre.y + half_row);
  row(n - n / 2, centre.y - half_row);
  return spots;
}

TwoRowCells::TwoRowCells(bool act_cells, float pitch) : act_cells_(act_cells), pitch_(pitch) {}
// The header only forward-declares BaseCell, so the cells must be destroyed here, where the type
// is complete.
TwoRowCells::~TwoRowCells() = default;

void TwoRowCells::Show(const Placeholder* centre, const std::vector<ItemDataWrapper>& items) {
  if (!centre) return;
  if (items.size() != cells_.size()) {
    cells_.clear();
    for (const Vec2 spot : TwoRowSpots(static_cast<int>(items.size()), centre->Position(), pitch_)) {
      auto& cell = cells_.emplace_back(act_cells_ ? std::make_unique<ActBaseCell>(*centre)
                                                  : std::make_unique<BaseCell>(*centre));
      if (!act_cells_) cell->SetAnchorPoint({0, 0});
      cell->SetPosition(spot);
    }
  }
  // Both lists have the same length by now, so items[k] stays in range; with an unchanged count
  // the old cells just take new data.
  for (size_t k = 0; k < cells_.size(); ++k) cells_[k]->SetData(items[k]);
}

}  // namespace tavo::ChargePageKit
