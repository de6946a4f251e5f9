// The investment plan's page: what the plan costs, and its four lists of milestone rewards.
#include <algorithm>

#include "base/format.h"
#include "config/investment_cfg.h"
#include "engine/widgets/x_rich_text.h"
#include "game/common/color.h"
#include "game/common/common_strings.h"
#include "game/common/game_math.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/investment/investment_ctrl.h"
#include "game/investment/investment_pages.h"
#include "game/investment/investment_strings.h"
#include "game/widgets/cell_list.h"
#include "gameui/widgets/base_render.h"
#include "gameui/widgets/grid_scroll.h"
#include "gameui/widgets/tabbar.h"
#include "gameui/xui.h"
#include "manager/config_manager.h"
#include "platform/platform.h"

namespace tavo {
namespace {

namespace IV = Language::Investment;

// Wraps a picture's path in the rich texts' image mark, so that pictures and words can be joined
// in one string.
std::string Image(const std::string& path) { return Format("{image;%s}", path); }

// A number as the common atlas's digit pictures of set 11.
std::string Digits(int64_t number) {
  // The number is taken apart as decimal text, so 128 gives the marks of num_11_1, num_11_2 and
  // num_11_8 in reading order, and 0 still gives one picture.
  std::string marks;
  for (const char digit : std::to_string(number)) marks += Image(ResPath::GetCommon(std::string("num_11_") + digit));
  return marks;
}

// One milestone of the plan. While the plan is active, exactly one of three things shows: the
// button for a reward that can be taken, the label for one not yet reached, or the stamp for one
// already taken.
class InvestItemRender : public Render<InvestRow> {
  void CreateChildCallBack() override {
    awards_.Create(Ph("ph_award_list"), {.center = true});
    XUI::RichTextSetCenter(Get<XRichText>("rich_1"));
    XUI::RichTextSetCenter(Get<XRichText>("rich_2"));
    OnClick("btn_1", [this] {
      // The row is read at the click, not when the handler is set, so the request names the row
      // shown at that moment. Its type is the request kind and its index counts from 1 within the
      // group.
      if (const auto& row = GetData()) InvestmentCtrl::RequestInvestmentInfo(row->type, row->index);
    });
  }

  void OnFlush(const InvestRow& row) override {
    const auto* patterns = &IV::Text_7;
    // Kinds 2 to 5 become positions 0 to 3, so a boss row of kind 5 reads pattern 3. The clamp
    // keeps any other kind inside the four patterns.
    const size_t pattern = static_cast<size_t>(std::clamp(row.type - 2, 0, 3));
    // The patterns stand in the order login, VIP, battle power, boss kills, as the request kinds 2 to 5.
    SetRichText("rich_1", Format((*patterns)[pattern], GameMath::GetStringShowMoneynum(row.cfg_value)), 20);
    // The count is capped at the goal: 12 of 10 reads as 10 of 10. The colour comes from Reached,
    // not from the shortened texts.
    SetRichText("rich_2",
                Format(IV::Progress, GameMath::GetStringShowMoneynum(std::min(row.cfg_value, row.cur_value)),
                       GameMath::GetStringShowMoneynum(row.cfg_value)),
                20, row.Reached() ? COLOR3B::GREEN : COLOR3B::RED);
    awards_.SetAwards(row.award);
    const bool active = InvestmentData::Instance().IsActive();
    // Here sign means that the reward is still to be taken, the reverse of a set bit in the
    // server's word.
    SetShown("btn_1", active && row.sign && row.Reached());
    SetShown("lbl_1", !active || (row.sign && !row.Reached()));
    // A row of a plan not yet bought is out of reach whatever its count, as the label says.
    SetText("lbl_1", active ? IV::NotReached : Language::Common::NoActivate);
    SetShown("stamp_1", !row.sign);
  }
  NodePtr CreateSelectEffect() override { return nullptr; }

  AwardList awards_;
};

}  // namespace

// Tabs count from 0 and the plan's groups from 1, so group g stands at tab g - 1 throughout this
// page.
struct InvestmentChildView::Ui {
  Tabbar groups;
  GridScroll2<InvestItemRender> list;
};

InvestmentChildView::InvestmentChildView() : SubView(ViewDef("Investment#Investment")) {
  config_tab_ = {{"investment_ui_cfg", 2}};
  texture_path_list_ = {ResPath::GetInvestment.Atlas()};
}

// Defined after Ui, because destroying the page's Ui needs its full type.
InvestmentChildView::~InvestmentChildView() = default;

void InvestmentChildView::LoadCallBack() {
  std::vector<std::string> names(IV::Text_6.begin(), IV::Text_6.end());
  ui_->groups.CreateWithNameList(Ph("ph_tabbar"), names,
                                 [this](int position) {
                                   // Position 2 selects group 3. The flush then sorts and fills
                                   // the list for the new group.
                                   select_index_ = position + 1;
                                   Flush();
                                 },
                                 {.path = ResPath::GetCommon("toggle_124"), .font_size = 25, .space_interval = 10});
  ui_->list.Create(Ph("layout_investment"), {.row = Ph("ph_item").record});
  // Without the table the page still opens, showing a price and a day count of 0. The day count is
  // the number of login rewards.
  const auto table = FindConfig(InvestmentCfg);
  const int64_t price = table ? table->investmentYB : 0;
  const int64_t days = table ? std::ssize(table->awards) : 0;
  SetRichText("rich_1",
              Image(ResPath::GetInvestment("investment_2")) + Digits(price) + Image(ResPath::GetCommon("num_11_10")) +
                  Image(ResPath::GetInvestment("investment_3")),
              20);
  XUI::RichTextSetRight(Get<XRichText>("rich_2"));
  SetRichText("rich_2",
              Image(ResPath::GetInvestment("investment_4")) + Digits(days) + Image(ResPath::GetCommon("num_11_11")),
              20);
  SetRichText("rich_3", IV::Text_12, 20);
  OnClick("btn_1", [] {
    // On a cross server the button does nothing.
    if (!IS_ON_CROSSSERVER) ViewDef("ZsVip#Recharge").Open();
  });
  AddEvent(InvestmentData::Instance(), InvestmentData::RewardChange);
}

void InvestmentChildView::ShowIndexCallBack(int) {
  // A newly shown page starts at the first group. If that group is finished, the flush below moves
  // the choice on before the list is filled.
  select_index_ = 1;
  Flush();
}

// The order matters: tabs are hidden first, then the selection is corrected, and then the list is
// read for the corrected selection.
void InvestmentChildView::OnFlush(const FlushParams&) {
  const InvestmentData& data = InvestmentData::Instance();
  const bool active = data.IsActive();
  for (int g = 1; g <= 4; ++g) {
    // Before the first plan message the rewards count as taken, so without the HasPlanInfo test
    // nothing here would tell an unknown group from a finished one.
    const bool finished = data.HasPlanInfo() && data.GetReceiveSign(g);
    ui_->groups.SetToggleVisible(g - 1, !finished);
    const auto rows = data.GetInvestmentData(g);
    // The dot asks of one group what GetInvestmentRemind asks of the whole plan: an active plan
    // with a reward that is reached and not taken.
    const bool dot =
        active && !finished && std::ranges::any_of(rows, [](const InvestRow& r) { return r.sign && r.Reached(); });
    ui_->groups.SetRemindByIndex(g - 1, dot);
  }
  // A finished group has no visible tab, so the choice goes to the lowest unfinished one: with
  // groups 1 and 2 finished and 1 selected, it becomes 3. When all four are finished it stays as
  // it is.
  if (data.HasPlanInfo() && data.GetReceiveSign(select_index_)) {
    for (int g = 1; g <= 4; ++g) {
      if (!data.GetReceiveSign(g)) {
        select_index_ = g;
        break;
      }
    }
  }
  ui_->groups.ChangeToIndex(select_index_ - 1);
  auto rows = data.GetInvestmentData(select_index_);
  // False sorts before true, so rewards ready to take come first, then those not yet reached, then
  // the taken ones, by index among equals. With row 1 taken, row 2 ready and row 3 out of reach,
  // the order is 2, 3, 1.
  std::ranges::stable_sort(rows, [](const InvestRow& a, const InvestRow& b) {
    return std::tuple(!a.sign, !a.Reached(), a.index) < std::tuple(!b.sign, !b.Reached(), b.index);
  });
  ui_->list.SetDataList(rows);
  ui_->list.JumpToTop();
  SetShown("lbl_active", active);
  SetShown("btn_1", !active);
}

}  // namespace tavo
