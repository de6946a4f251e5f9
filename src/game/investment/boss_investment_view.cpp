// The boss investment's page: the offer, bought once for money, and one reward per boss type after enough kills.
#include <algorithm>

#include "base/format.h"
#include "config/investment_cfg.h"
#include "engine/widgets/x_button.h"
#include "game/chongzhi/chongzhi_ctrl.h"
#include "game/common/color.h"
#include "game/common/common_strings.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/investment/investment_ctrl.h"
#include "game/investment/investment_pages.h"
#include "game/investment/investment_strings.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/widgets/cell_list.h"
#include "gameui/widgets/base_render.h"
#include "gameui/widgets/grid_scroll.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

namespace IV = Language::Investment;

// Joins a configured boss type with the server's record of it, both as copies, so a row does not
// depend on the state it was built from.
struct BossRow {
  BossInvestmentTable::Boss cfg;
  BossInvestmentEntry data;  // no kills and not taken for a type the server has not listed
};

// Without a configured need a row asks for 999 kills.
int64_t Need(const BossRow& row) { return row.cfg.count.value_or(999); }

// A row has three faces: too few kills shows the way to the bosses, enough kills shows the claim,
// and a taken reward replaces the button with the stamp.
class BossItemRender : public Render<BossRow> {
  void CreateChildCallBack() override {
    awards_.Create(Ph("ph_award_list"), {.center = true});
    OnClick("btn_1", [this] {
      const auto& row = GetData();
      if (!row) return;
      // The purchase is checked before the kills. The button's text follows the kills alone, so
      // without the purchase a row that offers its reward still answers with BuyFirst.
      if (InvestmentData::GetBossInvestmentTag() != 1) return SysMsgCtrl::FloatingTopRightText(IV::BuyFirst);
      if (row->data.count >= Need(*row)) return InvestmentCtrl::BossInvestment(row->cfg.typeid_);
      ViewDef("NewlyBossView").Open();
    });
  }

  void OnFlush(const BossRow& row) override {
    awards_.SetAwards(row.cfg.awards);
    const int64_t need = Need(row);
    const bool enough = row.data.count >= need;
    // With 4 kills of 10 the count is red and the button leads to the bosses; at 10 it turns green
    // and the button claims. The handler above uses the same comparison, so text and action agree.
    SetRichText(
        "rich_1",
        Format(IV::BossKills, row.cfg.minlv, need, enough ? COLORSTR::GREEN : COLORSTR::RED, row.data.count, need), 20);
    SetText("btn_1", enough ? Language::Common::LingQuJiangLi : IV::GotoKill);
    SetShown("btn_1", row.data.tag != 1);
    SetShown("img_stamp", row.data.tag == 1);
  }
  NodePtr CreateSelectEffect() override { return nullptr; }

  AwardList awards_;
};

// Wraps a picture's path in the rich text's image mark, so that pictures can be joined like words
// into one line.
std::string Image(const std::string& path) { return Format("{image;%s}", path); }

}  // namespace

struct BossInvestmentView::Ui {
  GridScroll2<BossItemRender> list;
};

BossInvestmentView::BossInvestmentView() : SubView(ViewDef("Investment#BossInvestment")) {
  config_tab_ = {{"investment_ui_cfg", 10}};
  texture_path_list_ = {ResPath::GetInvestment.Atlas()};
}

BossInvestmentView::~BossInvestmentView() = default;

void BossInvestmentView::LoadCallBack() {
  const Placeholder& item = Ph("ph_item");
  // Lines stand one item height plus 2 apart, which leaves a narrow gap between rows.
  ui_->list.Create(Ph("ph_list"), {.row = item.record, .line_dis = item.h + 2});
  SetRichText("rich_1", Format(IV::ActivityForever, COLORSTR::GREEN), 20);
  const auto table = FindConfig(BossInvestmentCfg);
  // A missing table and a table without a price both give 0.
  const auto price = table && table->rmb ? *table->rmb : 0.0;
  std::string marks = Image(ResPath::GetInvestment("boss_investment_1"));
  // Spells the price in digit pictures between a leading and a closing picture: 1, 2 and 8 become
  // three pictures in that order. Characters that are not digits have no picture here and are
  // passed over.
  for (const char digit : Format("%s", price)) {
    if (digit >= '0' && digit <= '9') {
      marks += Image(ResPath::GetInvestment(std::string("boss_investment_num_") + digit));
    }
  }
  SetRichText("rich_2", marks + Image(ResPath::GetInvestment("boss_investment_2")), 20);
  SetText("btn_1", Format(IV::BuyFor, price));
  // Every buy button of the layout, btn_1, btn_2, ... up to the first gap. Without a price nothing is paid: the
  // payment road refuses an amount of 0.
  for (int n = 1; FindNode(Format("btn_%d", n)); ++n) {
    OnClick(Format("btn_%d", n), [price] { ChongzhiCtrl::BuyBossInvestment(price); });
  }
  AddEvent(InvestmentData::Instance(), InvestmentData::BOSS_INVESTMENT);
}

void BossInvestmentView::OnFlush(const FlushParams&) {
  const BossInvestmentState& state = InvestmentData::Instance().GetBossInvestment();
  std::vector<BossRow> rows;
  if (const auto table = FindConfig(BossInvestmentCfg)) {
    // The rows come from the table, not from the server's list, so a boss without a record still
    // gets a row, and a record without a configured boss gets none.
    for (const auto& boss : table->bosslist) {
      const auto entry = state.list.find(boss.typeid_);
      rows.push_back({boss, entry != state.list.end() ? entry->second : BossInvestmentEntry{}});
    }
  }
  // Rewards not yet taken come first, then lower types before higher ones. If type 3 is taken and
  // 5 and 7 are not, the order is 5, 7, 3.
  std::ranges::stable_sort(rows, [](const BossRow& a, const BossRow& b) {
    return std::tie(a.data.tag, a.cfg.typeid_) < std::tie(b.data.tag, b.cfg.typeid_);
  });
  ui_->list.SetDataList(rows);
  // A claim moves its row down the list, so the view returns to the rows still open.
  ui_->list.JumpToTop();
  // The offer is bought once: after that the label takes the button's place.
  SetShown("btn_1", state.tag != 1);
  SetShown("lbl_1", state.tag == 1);
}

}  // namespace tavo
