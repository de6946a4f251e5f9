/*
 * Writes one GrowthStep to the nodes of a growth page. Create comes first: it keeps the page's
 * address, so the page must outlive the panel's use, and builds the optional parts. Show stores
 * the step before anything else, because IsTop and HaveCount read the stored copy, and does
 * nothing without a page.
 */
#include "game/widgets/growth_panel.h"

#include "base/format.h"
#include "base/text.h"
#include "game/bag/bag_consumes.h"
#include "game/common/color.h"
#include "game/common/common_strings.h"
#include "game/item/base_cell.h"
#include "game/role/role_data.h"
#include "gameui/ui_nodes.h"
#include "gameui/widgets/fight_power_view.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

constexpr char kTypeColor[] = "9c9181";
constexpr char kValueColor[] = "cdced0";
constexpr char kNextColor[] = "1ec449";
constexpr int kAttrFontSize = 20;

}  // namespace

GrowthPanel::GrowthPanel() = default;
// Defined here, where BaseCell and FightPowerView are complete types that unique_ptr can delete.
GrowthPanel::~GrowthPanel() = default;

std::string GrowthPanel::CurrentAttrText(const AttrList& attrs) {
  return RoleData::FormatAttrContent(attrs, {.type_str_color = kTypeColor, .value_str_color = kValueColor});
}

std::string GrowthPanel::NextAttrText(const AttrList& attrs) {
  return RoleData::FormatAttrContent(attrs, {.type_str_color = kTypeColor, .value_str_color = kNextColor});
}

void GrowthPanel::Create(const UiNodes& page, std::function<void()> on_raise, GrowthPanelNames names) {
  page_ = &page;
  names_ = std::move(names);
  // An empty name leaves the part unbuilt, and Show then skips it by its null pointer. The display
  // is centred in its holder: one of 200 by 40 puts it at (100, 20).
  if (!names_.power.empty()) {
    const auto holder = page.Get(names_.power);
    const Size size = holder->getContentSize();
    power_ = std::make_unique<FightPowerView>();
    power_->Create(holder, {size.width / 2, size.height / 2}, {.show_frame = false});
  }
  if (!names_.cost.empty()) cost_cell_ = std::make_unique<BaseCell>(page.Ph(names_.cost), 99);
  page.OnClick(names_.button, std::move(on_raise));
}

// The first test also keeps the division away from a need of 0. The product is taken in long
// double because `have` * 100 could overflow int64_t. Example: 3 of 7 is 42.86, cut to 42.
int GrowthPanel::Percent(int64_t have, int64_t need) {
  if (need <= 0 || have >= need) return 100;
  if (have <= 0) return 0;
  return static_cast<int>(static_cast<long double>(have) * 100 / static_cast<long double>(need));
}

void GrowthPanel::ShowTopNote(UiNodes& page, NodeRef<>& note, bool top, std::string_view button) {
  if (top && !note) {
    // The note is added to the button's parent, not to the button, so that it still shows when the
    // button is hidden.
    const auto place = page.Get(button);
    note = place->getParent()->addChild(
        XUI::CreateText(place->getPosition(), {250, 27}, TextHAlignment::Center, Language::Common::AlreadyTopLv, 22,
                        COLOR3B::RED, TextVAlignment::Center),
        10);
    page.AddName("lbl_top_note", note.get());
  }
  page.SetShown(button, !top);
  note->setVisible(top);
}

int64_t GrowthPanel::HaveCount() const { return step_.cost ? BagConsumes::GetConsumesCount(*step_.cost) : 0; }

void GrowthPanel::Show(const GrowthStep& step) {
  if (!page_) return;
  step_ = step;
  const UiNodes& page = *page_;
  // Without a table both levels may be 0, and 0 >= 0 counts as the top. At level 3 of 10 the page
  // reads "LV.3" and "LV.4"; at 10 the second text is blank.
  const bool top = IsTop();
  if (!names_.level.empty()) page.SetText(names_.level, "LV." + std::to_string(step.level));
  if (!names_.next_level.empty()) page.SetText(names_.next_level, top ? "" : "LV." + std::to_string(step.level + 1));
  page.SetRichText(names_.current_attrs, step.level != 0 ? CurrentAttrText(step.current) : Language::Common::NoActivate,
                   kAttrFontSize, COLOR3B::DULL_GOLD);
  page.SetRichText(names_.next_attrs, top ? Language::Common::AlreadyTopLv : NextAttrText(step.next), kAttrFontSize,
                   COLOR3B::DULL_GOLD);
  if (power_) power_->SetNumber(CommonDataManager::GetAttrSetScore(step.current));

  if (cost_cell_) {
    // Only an item cost fills the cell; a currency cost leaves it empty, as no cost does. A
    // missing count is taken as 1 here.
    if (step.cost && step.cost->IsItem()) {
      const int64_t need = step.cost->count.value_or(1);
      const int64_t have = HaveCount();
      cost_cell_->SetItem(step.cost->id, 1);
      cost_cell_->SetRightBottomText(Format("%d/%d", have, need), have >= need ? COLOR3B::GREEN : COLOR3B::RED);
    } else {
      cost_cell_->ClearData();
      cost_cell_->SetRightBottomText("");
    }
  }
  // The dot follows `can_raise` alone. The count shown above has no say in it, so the model must
  // include the material in its rule.
  page.SetRedDot(names_.button, step.can_raise);
}

}  // namespace tavo
