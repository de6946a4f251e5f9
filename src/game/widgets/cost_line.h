// What a growth or exchange page shows of a cost and of the role's standing: held/needed, green when enough; the tip
// that sells the missing item or says where to get it; and the lines of level, circle, wing and open day.
//
//   const CostState state = CheckCost(row.consumes[0]);
//   ui_->cost.SetCost(row.consumes[0]);           // a CostCell: the item with "3/5" at its lower right
//   rich->setString(HeldNeeded(state, CostForm::Rich));
//   if (PayOrShowWays(row.consumes)) Send(request);
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>

#include "base/geometry.h"
#include "config/award.h"
#include "config/equip_compose_cfg.h"

namespace tavo {

class BaseCell;
struct Placeholder;

struct CostState {
  int64_t held = 0;
  int64_t needed = 0;
  bool counted = true;  // a row without a count can never be paid, as BagConsumes has it
  bool Enough() const { return counted && held >= needed; }
};
// An item's bag count or a currency's amount against the row's count.
CostState CheckCost(const Consume& cost);

enum class CostForm {
  Slash,    // "3/5"
  Parens,   // "(3/5)"
  Rich,     // "{color;1eff00;3}/5": the held part coloured
  RichAll,  // "{color;1eff00;3/5}"
};
std::string HeldNeeded(CostState state, CostForm form = CostForm::Slash);
Color3B CostColor(CostState state);
const char* CostColorStr(CostState state);

// True when every cost is covered. Otherwise the tip of the first short one opens: its quick buy when the shop sells
// it, and the ways to get it when not; the caller sends nothing.
bool PayOrShowWays(std::span<const Consume> costs);

// An item cost in a cell, with held/needed at its lower right.
class CostCell {
 public:
  CostCell();
  explicit CostCell(const Placeholder& spot, std::optional<int> zorder = {});
  ~CostCell();

  // None empties the cell. A currency cost shows the currency's item.
  void SetCost(const std::optional<Consume>& cost);
  // Again from the bag, after a change.
  void Refresh();
  CostState State() const { return state_; }
  bool Enough() const { return cost_ && state_.Enough(); }
  BaseCell& Cell() { return *cell_; }

 private:
  std::unique_ptr<BaseCell> cell_;
  std::optional<Consume> cost_;
  CostState state_;
};

// What a page, a floor or a recipe asks of the role; 0 asks nothing. `wing` is a wing level. The role's side is a
// ComposeRole: ComposeRole::Current() for the main role now.
struct Requirement {
  int level = 0;
  int circle = 0;
  int wing = 0;
  int open_day = 0;
};
enum class RequirementKind { None, Level, Circle, Wing, OpenDay };

// The first unmet requirement, in the order level, circle, wing, open day.
RequirementKind FirstUnmet(const Requirement& need, const ComposeRole& role);
// "人物等级不足" and the like; empty for None.
const char* ShortText(RequirementKind kind);
// One line a requirement above 0, green when met and red when not; `unmet_only` lists only those that fail.
std::string RequirementLines(const Requirement& need, const ComposeRole& role, bool unmet_only = false);
// "开服第3天2转60级开放": every requirement above 0, met or not.
std::string OpensText(const Requirement& need);

}  // namespace tavo
