/*
 * Turns costs and requirements into the numbers, colours and texts that a page shows. CheckCost
 * takes a snapshot of the bag as a CostState, and the formatting functions read only that
 * snapshot, so a state kept across a bag change is out of date until it is taken again. CostCell
 * keeps one such snapshot and renews it in Refresh. The requirement functions work on the
 * Requirement and ComposeRole passed in, and a field of 0 or less asks nothing.
 */
#include "game/widgets/cost_line.h"

#include "base/format.h"
#include "game/bag/bag_data.h"
#include "game/common/color.h"
#include "game/common/common_strings.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "game/widgets/widgets_strings.h"

namespace tavo {

// A missing count gives needed 0 with `counted` false. Without that flag, 0 held against 0 needed
// would pass as enough; with it the cost reads "0/0" in red.
CostState CheckCost(const Consume& cost) {
  return {.held = static_cast<int64_t>(BagConsumes::GetConsumesCount(cost)),
          .needed = cost.count.value_or(0),
          .counted = cost.count.has_value()};
}

Color3B CostColor(CostState state) { return state.Enough() ? COLOR3B::GREEN : COLOR3B::RED; }
const char* CostColorStr(CostState state) { return state.Enough() ? COLORSTR::GREEN : COLORSTR::RED; }

// The held count is not capped, so 7 held of 5 reads "7/5". The two rich forms carry their colour
// as markup; for the plain ones the caller sets CostColor itself, as CostCell does.
std::string HeldNeeded(CostState state, CostForm form) {
  switch (form) {
    case CostForm::Slash: return Format("%d/%d", state.held, state.needed);
    case CostForm::Parens: return Format("(%d/%d)", state.held, state.needed);
    case CostForm::Rich: return Format("{color;%s;%d}/%d", CostColorStr(state), state.held, state.needed);
    case CostForm::RichAll: return Format("{color;%s;%d/%d}", CostColorStr(state), state.held, state.needed);
  }
  return {};
}

// An empty list counts as not payable, so the caller sends nothing. A short cost opens a tip, so
// this belongs to a tap and not to a redraw.
bool PayOrShowWays(std::span<const Consume> costs) {
  if (costs.empty()) return false;
  return static_cast<bool>(BagConsumes::CheckConsumesCount2(costs, true));
}

CostCell::CostCell() : cell_(std::make_unique<BaseCell>()) {}
CostCell::CostCell(const Placeholder& spot, std::optional<int> zorder)
    : cell_(std::make_unique<BaseCell>(spot, zorder)) {}
// Defined here because the header only declares BaseCell, and unique_ptr needs the full type to
// delete it.
CostCell::~CostCell() = default;

void CostCell::SetCost(const std::optional<Consume>& cost) {
  cost_ = cost;
  Refresh();
}

void CostCell::Refresh() {
  if (!cost_) {
    // The default state is 0 of 0 and counted, which is enough by its own rule. That is why
    // CostCell::Enough also asks for a cost.
    state_ = {};
    cell_->ClearData();
    cell_->SetRightBottomText("");
    return;
  }
  state_ = CheckCost(*cost_);
  cell_->SetData(ItemData::InitItemDataByCfg(*cost_, 1));
  cell_->SetRightBottomText(HeldNeeded(state_), CostColor(state_));
}

// Only one kind is reported: with level 60 and circle 2 needed, a role of level 55 and circle 1
// gets Level, and Circle comes up only once level 60 is reached.
RequirementKind FirstUnmet(const Requirement& need, const ComposeRole& role) {
  if (need.level > 0 && role.level < need.level) return RequirementKind::Level;
  if (need.circle > 0 && role.circle < need.circle) return RequirementKind::Circle;
  if (need.wing > 0 && role.wing < need.wing) return RequirementKind::Wing;
  if (need.open_day > 0 && role.open_days < need.open_day) return RequirementKind::OpenDay;
  return RequirementKind::None;
}

const char* ShortText(RequirementKind kind) {
  switch (kind) {
    case RequirementKind::None: return "";
    case RequirementKind::Level: return Language::Widgets::LevelShort;
    case RequirementKind::Circle: return Language::Widgets::CircleShort;
    case RequirementKind::Wing: return Language::Widgets::WingShort;
    case RequirementKind::OpenDay: return Language::Widgets::OpenDayShort;
  }
  return "";
}

std::string RequirementLines(const Requirement& need, const ComposeRole& role, bool unmet_only) {
  std::string lines;
  // `write` runs only for a line that is kept. No separator is added here, so any line break has
  // to come from the Language formats. For level 60 and circle 2, a role with 70 and 1 gets a
  // green line and a red one, or just the red one with `unmet_only`.
  const auto line = [&](int needed, int held, auto&& write) {
    if (needed <= 0 || (unmet_only && held >= needed)) return;
    lines += write(held >= needed ? COLORSTR::GREEN : COLORSTR::RED);
  };
  line(need.level, role.level,
       [&](const char* color) { return Format(Language::Widgets::NeedLevel, color, need.level); });
  line(need.circle, role.circle,
       [&](const char* color) { return Format(Language::Widgets::NeedCircle, color, need.circle); });
  line(need.wing, role.wing, [&](const char* color) {
    const auto [stage, star] = WingStageAndStar(need.wing);
    return star > 0 ? Format(Language::Widgets::NeedWingStar, color, stage, star)
                    : Format(Language::Widgets::NeedWing, color, stage);
  });
  line(need.open_day, role.open_days,
       [&](const char* color) { return Format(Language::Widgets::NeedOpenDay, color, need.open_day); });
  return lines;
}

std::string OpensText(const Requirement& need) {
  std::string text;
  if (need.open_day > 0) text += Format(Language::Widgets::OpenDay, need.open_day);
  if (need.circle > 0) text += std::to_string(need.circle) + Language::Common::Zhuan;
  if (need.level > 0) text += std::to_string(need.level) + Language::Common::Ji;
  // The suffix follows only when something was written, so a requirement of all zeros gives an
  // empty string.
  return text.empty() ? text : text + Language::Common::Opens;
}

}  // namespace tavo
