// One page for the daily rebate and the luxury gifts: both reward the number of days on which the role recharged,
// one row a day count, with a showcase of their best rewards above.
#include <algorithm>

#include "base/format.h"
#include "config/investment_cfg.h"
#include "engine/widgets/x_rich_text.h"
#include "game/common/color.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/investment/investment_ctrl.h"
#include "game/investment/investment_pages.h"
#include "game/investment/investment_strings.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "game/widgets/cell_list.h"
#include "gameui/widgets/base_render.h"
#include "gameui/widgets/grid_scroll.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

namespace IV = Language::Investment;

constexpr char kRebate[] = "Investment#Everyrebate";
// These links do double duty: the constructor registers the page's two tabs with them, and
// IsLuxuryTab compares the open tab's link with this one. Both uses have to name the same string,
// or the luxury tab would be drawn as the rebate.
constexpr char kLuxury[] = "Investment#LuxuryGifts";

// A row of either tab. The tab is not stored in the row: the render asks the page for it at each
// flush and each press, so the same render can serve both lists. It keeps a reference to the page,
// which therefore has to outlive it.
class EveryRebateRender : public Render<RebateRow> {
 public:
  explicit EveryRebateRender(const InvestmentRebateView& page) : page_(page) {}

 private:
  void CreateChildCallBack() override {
    awards_.Create(Ph("ph_award_list"), {.interval = 15});
    OnClick("btn_1", [this] {
      // The row is read at the press, not captured when the button is made, because the render may
      // have been given another row since then.
      const auto& row = GetData();
      if (!row) return;
      if (!page_.IsLuxuryTab()) return InvestmentCtrl::Instance().SendGetRebateEveryDayReward(row->index);
      InvestmentCtrl::SendLuxuryGifts(2, row->index);
    });
  }

  void OnFlush(const RebateRow& row) override {
    const int need = row.need_charge_day;
    // Capped so that progress never passes its goal: with 9 days charged, the 7-day row reads
    // (7/7), not (9/7).
    const int have = std::min(row.charge_day, need);
    SetRichText(
        "rich_1",
        Format(IV::Rebate, COLORSTR::GREEN, need, row.btn_state == 1 ? COLORSTR::RED : COLORSTR::GREEN, have, need), 18,
        Color3B{0xff, 0xd9, 0x27});
    awards_.SetDataList(row.award_list);
    // btn_state picks one of three: the button at 0, the label at 1, the stamp at 2. The label's
    // text below is set in every state but is seen at 1 alone.
    SetShown("btn_1", row.btn_state == 0);
    SetShown("lbl_1", row.btn_state == 1);
    // The days can be met while the role is still below the level that the rebate asks for: the label says so.
    const auto table = page_.IsLuxuryTab() ? nullptr : FindConfig(EveryDayBackCfg);
    // The luxury tab passes a null table and so never counts as too low. On the rebate tab, with 3
    // days needed, 3 charged, role level 50 and needLevel 60, the label reads "60级可领" instead of
    // "未达成".
    const bool too_low = table && row.charge_day >= need && RoleData::Instance().GetLevel() < table->needLevel;
    SetText("lbl_1", too_low ? Format(IV::LevelToTake, table->needLevel) : IV::NotReached);
    SetShown("stamp_1", row.btn_state == 2);
  }
  NodePtr CreateSelectEffect() override { return nullptr; }

  const InvestmentRebateView& page_;
  AwardList awards_;
};

// The luxury gifts' rows: the first `taken` gifts are taken whatever bits the server set, then those up to the
// days charged can be taken.
std::vector<RebateRow> LuxuryRows() {
  std::vector<RebateRow> rows;
  const auto table = FindConfig(EveryDayPayGiftCfg);
  // Without the table the list is simply empty.
  if (!table) return rows;
  const InvestmentData& data = InvestmentData::Instance();
  const int pay_day = data.GetLuxuryGiftsPayDay();
  const int taken = data.GetLuxuryGiftsCurIndex();
  for (int i = 1; i <= std::ssize(table->AwardList); ++i) {
    // Gift i needs i days, so the index serves as need_charge_day too. With 6 gifts, 2 taken and 4
    // days charged, gifts 1 and 2 get state 2, gifts 3 and 4 state 0, and gifts 5 and 6 state 1.
    // The test for taken comes first, since a taken gift is normally within the days charged as
    // well.
    rows.push_back({.index = i,
                    .need_charge_day = i,
                    .charge_day = pay_day,
                    .btn_state = i <= taken     ? 2
                                 : i <= pay_day ? 0
                                                : 1,
                    .award_list = ItemData::InitItemListByCfg(table->AwardList[static_cast<size_t>(i - 1)].awards)});
  }
  // The numbers of btn_state are also the sort order: what can be taken, then what is not reached,
  // then what is taken. The example above comes out as 3, 4, 5, 6, 1, 2.
  std::ranges::stable_sort(rows, [](const RebateRow& a, const RebateRow& b) {
    return std::tie(a.btn_state, a.index) < std::tie(b.btn_state, b.index);
  });
  return rows;
}

}  // namespace

struct InvestmentRebateView::Ui {
  CellList<ActBaseCell> showcase;
  GridScroll2<EveryRebateRender> list;
};

InvestmentRebateView::InvestmentRebateView() : SubView2(ViewDef(kRebate)) {
  config_tab_ = {{"investment_ui_cfg", 4}};
  texture_path_list_ = {ResPath::GetInvestment.Atlas()};
  // The second definition makes this one page answer for both tabs; which of them is open is read
  // from GetViewDef.
  AddViewDef(ViewDef(kLuxury));
}

InvestmentRebateView::~InvestmentRebateView() = default;

bool InvestmentRebateView::IsLuxuryTab() const {
  const ViewNode* open = GetViewDef();
  // With no tab open this is false, so the page falls back to the rebate.
  return open && open->link == kLuxury;
}

void InvestmentRebateView::LoadCallBack() {
  ui_->showcase.Create(Ph("ph_show_list"), {.interval = 54, .center = true});
  const Placeholder& item = Ph("ph_item");
  ui_->list.Create(Ph("ph_list"), {.row = item.record, .line_dis = item.h + 4},
                   [this] { return std::make_unique<EveryRebateRender>(*this); });
  // InvestmentData declares no separate event for the luxury gifts; this is the one subscription
  // of the page, whichever tab is open.
  AddEvent(InvestmentData::Instance(), InvestmentData::Everyrebate);
}

void InvestmentRebateView::ShowIndexCallBack(int) {
  // The rule text depends on the tab alone, so it is set when a tab is shown and not again with
  // each change of the data.
  SetRichText("rich_1", IsLuxuryTab() ? IV::Text_11 : IV::Text_10, 20, COLOR3B::WHITE);
  Flush();
}

void InvestmentRebateView::OnFlush(const FlushParams&) {
  std::vector<RebateRow> rows;
  std::vector<ItemDataWrapper> show;
  if (IsLuxuryTab()) {
    SetImageLater("img_top", ResPath::GetBigPainting("investment_bg_3", true));
    rows = LuxuryRows();
    if (const auto table = FindConfig(EveryDayPayGiftCfg)) show = ItemData::InitItemListByCfg(table->ShowItem);
  } else {
    rows = InvestmentData::Instance().GetRebateEveryDayDataList();
    if (const auto table = FindConfig(EveryDayBackCfg)) show = ItemData::InitItemListByCfg(table->ShowItem);
  }
  // Both lists are handed over on every flush, even when empty, so that a missing table doesn't
  // leave the other tab's rewards on show.
  ui_->showcase.SetDataList(show);
  ui_->list.SetDataList(rows);
  // Each flush gives up the scroll position: in the luxury list a gift just taken has moved to the
  // end, and the top holds the next one to take.
  ui_->list.JumpToTop();
}

}  // namespace tavo
