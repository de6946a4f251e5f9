/*
 * Shows the grades as a strip of cards whose button either claims a return reward or buys the
 * grade. A card's state line is a running countdown or the fixed text from StateText, and both
 * write to the same widget, so OnFlush has to stop one before using the other. Claiming comes
 * before buying in the caption and at the press alike. Drawing uses the card's row, while a press
 * fetches the grade anew.
 */
#include "game/activity_brilliant/shop/grade_ladder_page.h"

#include "base/format.h"
#include "base/saturate.h"
#include "base/time_util.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_rich_text.h"
#include "game/activity_brilliant/activity_brilliant_ctrl.h"
#include "game/activity_brilliant/activity_brilliant_strings.h"
#include "game/activity_brilliant/charge/activity_charge_queries.h"
#include "game/activity_brilliant/shop/act_direct_offers.h"
#include "game/chongzhi/chongzhi_ctrl.h"
#include "game/common/color.h"
#include "game/common/common_strings.h"
#include "game/common/res_path.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/time/time_ctrl.h"
#include "game/widgets/countdown_label.h"
#include "gameui/widgets/grid_scroll.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

namespace Text = Language::ActivityBrilliant;

constexpr float kGradeGap = 20;
constexpr float kAwardRow = BaseCell::SIZE;

// The return reward's line: its item's icon and count.
std::string ReturnText(const std::optional<Award>& award) {
  // Without an award the line is still drawn, with item 0 and a count of 0.
  const int item_id = award ? AwardIconItem(*award) : 0;
  return Format(Text::ReturnAward, ResPath::GetItem(ItemData::GetItemConfig(item_id).icon), COLORSTR::GREEN,
                award ? award->count : 0);
}

class GradeRender : public Render<LadderGrade> {
  void CreateChildCallBack() override {
    if (const Placeholder* spot = FindPh("ph_award_list")) {
      awards_.Create(*spot, {.row = BaseCell::Layout(), .line_count = 2, .line_dis = kAwardRow},
                     [] { return std::make_unique<ActBaseCell>(); });
    }
    // The pattern is formatted twice: this call puts in the colour and the wording and turns %%s
    // into %s, which is left for the countdown to fill with the time.
    countdown_.Create(Get("rich_3"), {.pattern = Format("{color;%s;%%s%s}", COLORSTR::GREEN, Text::ExpiresIn)});
    OnClick("btn_1", [this] { OnBtn(); });
  }

  void OnFlush(const LadderGrade& grade) override {
    if (awards_.IsCreated()) awards_.SetDataList(ActDirectOffers::AwardItems(grade.awards));
    SetRichText("rich_1", grade.name, 20, COLOR3B::YELLOW);
    SetRichText("rich_2", ReturnText(grade.ret_award));
    // A countdown still running from the card's former grade would write over the text set below.
    countdown_.Stop();
    // Only the current grade counts down, and not if it is also the top one. That one goes to
    // StateText, which returns an empty line for a current grade.
    if (grade.IsCurrent() && grade.indx != grade.top) {
      countdown_.Start(static_cast<double>(TimeUtil::NowDayTimeEnd(SatCast<int64_t>(TimeCtrl::GetServerTime()))));
    } else {
      SetRichText("rich_3", Act_104_View::StateText(grade));
    }
    for (const char* name : {"rich_1", "rich_2", "rich_3"}) {
      if (auto rich = FindNode<XRichText>(name)) XUI::RichTextSetCenter(rich);
    }
    if (auto button = FindNode<XButton>("btn_1")) {
      // A grade that can be neither claimed nor bought still shows its price, on a disabled
      // button.
      button->setTitleText(grade.CanClaim() ? std::string(Language::Common::LingQu)
                                            : Format(Text::BuyForYuan, grade.rmb));
      button->setEnabled(grade.CanClaim() || grade.CanBuy());
    }
    SetRedDot("btn_1", grade.CanClaim());
  }

  NodePtr CreateSelectEffect() override { return nullptr; }

  // The state is read again at the press: a claim of the return reward, else the purchase of the grade on sale.
  void OnBtn() {
    const auto& shown = GetData();
    if (!shown) return;
    // The card supplies just the index. If the grade has become claimable since it was drawn, the
    // press claims it and starts no payment.
    const std::optional<LadderGrade> grade = ActDirectOffers::LadderGradeOf(shown->indx);
    if (!grade) return;
    if (grade->CanClaim()) {
      // The claim names the grade by its price, not by its index.
      return ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::ACT_104, static_cast<int>(grade->rmb), 0);
    }
    // A grade already bought starts no second payment.
    if (grade->CanBuy()) {
      ChongzhiCtrl::ActivityCharge(static_cast<double>(grade->rmb),
                                   ActDirectOffers::RechargeType(ActNum(ACT_ID::ACT_104)));
    }
  }

  GridScroll<ActBaseCell> awards_;
  CountdownLabel countdown_;
};

}  // namespace

struct Act_104_View::Ui {
  GridScroll<GradeRender> strip;
};

Act_104_View::Act_104_View(ActivityBrilliantView& window, NodePtr panel, int act_id)
    : ActBaseView(window, std::move(panel), act_id), ui_(std::make_unique<Ui>()) {
  LoadView();
}

Act_104_View::~Act_104_View() = default;

// With grade 3 current, grade 2 reads as bought if its bought value is 1 and as expired otherwise,
// grade 3 gives an empty string, and grade 4 names the grade that unlocks it.
std::string Act_104_View::StateText(const LadderGrade& grade) {
  if (grade.indx < grade.current) {
    return grade.bought == 1 ? Format(Text::GradeBought, COLORSTR::GREEN) : Format(Text::GradeExpired, COLORSTR::RED);
  }
  // A grade is unlocked by buying the one before it: the third by the second, whatever is on sale now.
  if (grade.indx > grade.current) {
    // Without a previous name a general wording in red stands in for it; a given name is used with
    // whatever markup it carries.
    const std::string name =
        grade.previous_name.empty() ? Format("{color;%s;%s}", COLORSTR::RED, Text::PreviousGrade) : grade.previous_name;
    return Format(Text::GradeUnlock, COLORSTR::RED, name, COLORSTR::RED);
  }
  return {};
}

void Act_104_View::InitView() {
  const Placeholder* row = FindPh("ph_item");
  if (const Placeholder* spot = FindPh("ph_list"); spot && row) {
    ui_->strip.Create(*spot, {.row = row->record, .line_dis = row->w + kGradeGap, .direction = ScrollDir::Horizontal});
  }
}

void Act_104_View::RefreshView(const Value&) {
  if (!ui_->strip.IsCreated()) return;
  ui_->strip.SetDataList(ActDirectOffers::LadderGrades());
  // Done after the rows are set, as the width to centre depends on how many cards there are.
  ui_->strip.SetCenter();
}

}  // namespace tavo
