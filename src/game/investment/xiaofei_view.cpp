// One page for three tier lists of the investment window: today's consumption rewards, the gratitude gifts for the
// total recharge and today's recharge rewards. The open tab decides what it shows and what a button does.
#include <algorithm>

#include "engine/widgets/x_button.h"
#include "engine/widgets/x_rich_text.h"
#include "game/charge_reward/charge_reward_ctrl.h"
#include "game/charge_reward/charge_reward_data.h"
#include "game/common/common_strings.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/investment/investment_ctrl.h"
#include "game/investment/investment_pages.h"
#include "game/investment/investment_strings.h"
#include "game/widgets/cell_list.h"
#include "game/widgets/countdown_label.h"
#include "gameui/widgets/base_render.h"
#include "gameui/widgets/grid_scroll.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

namespace IV = Language::Investment;
using Tab = XiaofeiView::Tab;

constexpr char kXiaofei[] = "Investment#Xiaofei";
constexpr char kOweCharge[] = "Investment#OweCharge";
constexpr char kDailyChange[] = "Investment#DailyChange";

// The recharge road of the day's charge tab: the recharge page, and the investment window goes.
void GoRecharge() {
  ViewDef("ZsVip#Recharge").Open();
  ViewDef("Investment").Close();
}

// A tier of whichever tab is open. Like the rows of the rebate page it asks the page for the tab
// at each flush and press, so the page has to outlive it.
class TierRender : public Render<TierRow> {
 public:
  explicit TierRender(const XiaofeiView& page) : page_(page) {}

 private:
  void CreateChildCallBack() override {
    awards_.Create(Ph("ph_award_list"), {.interval = 10, .center = true});
    OnClick("btn_1", [this] { Press(); });
  }

  void OnFlush(const TierRow& row) override {
    const auto button = Get<XButton>("btn_1");
    // Press leaves the button disabled; this is where it comes back. Without it a row drawn again
    // after a request would keep a dead button.
    button->setEnabled(true);
    SetRichText("rich_1", row.text, 20, Color3B{0xff, 0xd9, 0x27});
    awards_.SetAwards(row.award_list);
    const bool daily = page_.OpenTab() == Tab::DailyChange;
    const bool reached = row.Reached();
    // On the daily tab the button also stands on tiers not reached, as the way to recharge. With
    // 60 of 100 charged it says recharge, at 100 it says take, and once taken the stamp replaces
    // it. On the other tabs the same 60 of 100 shows the label and no button.
    if (daily) {
      SetShown("btn_1", row.sign);
      button->setTitleText(reached ? Language::Common::LingQu : Language::Common::Recharge);
      SetShown("lbl_1", false);
    } else {
      SetShown("btn_1", row.sign && reached);
      button->setTitleText(Language::Common::LingQu);
      SetShown("lbl_1", row.sign && !reached);
    }
    SetShown("stamp_1", !row.sign);
  }
  NodePtr CreateSelectEffect() override { return nullptr; }

  void Press() {
    const auto& row = GetData();
    if (!row) return;
    switch (page_.OpenTab()) {
      case Tab::Xiaofei: InvestmentCtrl::OneGoldRewardReq(2, 1, row->index); break;
      case Tab::OweCharge: InvestmentCtrl::SendGetOwnReward(row->index); break;
      case Tab::DailyChange:
        // The same test as the button's title in OnFlush, so a press does what the title says.
        if (row->sign && row->Reached()) {
          ChargeRewardCtrl::SendGetChargeEveryDayAwardReq(row->index);
        } else {
          // Returns past the disabling below: no request was sent, so no answer would come to
          // enable the button again.
          return GoRecharge();
        }
        break;
    }
    // Until the answer's flush draws the row again.
    Get<XButton>("btn_1")->setEnabled(false);
  }

  const XiaofeiView& page_;
  AwardList awards_;
};

std::vector<TierRow> DailyRows() {
  std::vector<TierRow> rows;
  const ChargeRewardData* data = ChargeRewardData::Find();
  // Without the recharge data the tab shows an empty list.
  if (!data) return rows;
  for (const DailyChargeEntry& entry : data->GetEveryDayChargeGiftIdentificationData()) {
    // Copied into the common row type, so the daily tiers go through the same sort and render as
    // the other two lists.
    rows.push_back({.index = entry.index,
                    .text = entry.text,
                    .award_list = entry.award_list,
                    .cfg_value = entry.cfg_value,
                    .cur_value = entry.cur_value,
                    .sign = entry.sign});
  }
  return rows;
}

}  // namespace

struct XiaofeiView::Ui {
  GridScroll2<TierRender> list;
  CountdownLabel left;
};

XiaofeiView::XiaofeiView() : SubView2(ViewDef(kXiaofei)) {
  config_tab_ = {{"investment_ui_cfg", 7}};
  texture_path_list_ = {ResPath::GetInvestment.Atlas()};
  // With these two further definitions the page answers for three tabs; OpenTab tells them apart
  // by their links.
  AddViewDef(ViewDef(kDailyChange));
  AddViewDef(ViewDef(kOweCharge));
}

XiaofeiView::~XiaofeiView() = default;

XiaofeiView::Tab XiaofeiView::OpenTab() const {
  const ViewNode* open = GetViewDef();
  if (open && open->link == kOweCharge) return Tab::OweCharge;
  if (open && open->link == kDailyChange) return Tab::DailyChange;
  // The consumption tab is also the answer while no tab is open.
  return Tab::Xiaofei;
}

void XiaofeiView::LoadCallBack() {
  // The factory hands the page to each render, which needs it to ask for the open tab.
  ui_->list.Create(Ph("ph_list"), {.row = Ph("ph_item").record},
                   [this] { return std::make_unique<TierRender>(*this); });
  ui_->left.Create(Get<XRichText>("rich_1"), DayLeftOptions());
  SetRichText("rich_2", IV::Text_12, 20);
  // An event may arrive while the page is closed. Skipping it loses nothing, as ShowIndexCallBack
  // flushes whenever a tab is shown. The events of all three lists are taken whichever tab is
  // open.
  const auto flush_open = [this] {
    if (IsOpen()) Flush();
  };
  AddEvent(InvestmentData::Instance(), InvestmentData::XIAOFEI_REWARD, flush_open);
  AddEvent(InvestmentData::Instance(), InvestmentData::OWNGIFT, flush_open);
  if (ChargeRewardData::Find()) {
    AddEvent(ChargeRewardData::Instance(), ChargeRewardData::EverydayDataChangeEvent, flush_open);
  }
}

void XiaofeiView::ShowIndexCallBack(int) {
  const Tab tab = OpenTab();
  const char* painting = tab == Tab::Xiaofei     ? "investment_bg_2"
                         : tab == Tab::OweCharge ? "own_charge_bg"
                                                 : "investment_bg_4";
  SetImageLater("bg_1", ResPath::GetBigPainting(painting, true));
  // Consumption and daily recharge count for the current day and show the time left in it. The
  // gratitude gifts don't end with the day, so they show the fixed text set at loading instead.
  const bool countdown = tab != Tab::OweCharge;
  SetShown("rich_1", countdown);
  SetShown("rich_2", !countdown);
  if (countdown) {
    ui_->left.StartDayEnd();
  } else {
    // The page may come straight from a tab with a countdown, without closing in between, so the
    // label has to be stopped here as well as in CloseCallBack.
    ui_->left.Stop();
  }
  Flush();
}

void XiaofeiView::CloseCallBack() { ui_->left.Stop(); }

void XiaofeiView::OnFlush(const FlushParams&) {
  std::vector<TierRow> rows;
  switch (OpenTab()) {
    case Tab::Xiaofei: rows = InvestmentData::Instance().GetXiaofeiList(); break;
    case Tab::OweCharge:
      // Moves just the TierRow part of each gift; gift_state, money and lq_state are dropped. The
      // render can do without them, since it works from sign, cfg_value and cur_value.
      for (OwnGiftRow& row : InvestmentData::Instance().GetOwnGiftRewardData()) rows.push_back(std::move(row));
      break;
    case Tab::DailyChange: rows = DailyRows(); break;
  }
  // Tiers not yet taken come first, then by index; reached and unreached ones aren't separated.
  // With tier 1 taken, 2 reached and 3 not reached, the order is 2, 3, 1. std::tuple is used
  // because !a.sign is a temporary, which std::tie can't bind.
  std::ranges::stable_sort(rows, [](const TierRow& a, const TierRow& b) {
    return std::tuple(!a.sign, a.index) < std::tuple(!b.sign, b.index);
  });
  ui_->list.SetDataList(rows);
  ui_->list.JumpToTop();
}

}  // namespace tavo
