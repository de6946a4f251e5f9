/*
 * Draws a row of lucky bags, keeps one selected, and shows that bag's rewards, day count,
 * showpiece and claim area. A refresh fetches the bags, fills the grid and picks a bag; that
 * choice and a press on a cell both end in OnSelectCallBack, which stores the index and redraws
 * the detail. The detail and the claim handler fetch the list anew instead of keeping a copy, so
 * both check the index against the current size. Indices run from 0 here, while the configuration
 * lookup and the claim request count bags from 1.
 */
#include "game/activity_brilliant/charge/charge_lucky_bag_page.h"

#include "base/format.h"
#include "base/log.h"
#include "engine/action.h"
#include "game/activity_brilliant/act_query_kit.h"
#include "game/activity_brilliant/activity_brilliant_ctrl.h"
#include "game/activity_brilliant/charge/activity_charge_queries.h"
#include "game/activity_brilliant/charge/charge_page_kit.h"
#include "game/activity_brilliant/charge/charge_pages_strings.h"
#include "game/common/res_path.h"
#include "game/item/base_cell.h"
#include "game/role/role_data.h"
#include "game/widgets/showcase.h"
#include "gameui/widgets/base_grid.h"
#include "gameui/widgets/number_bar.h"
#include "gameui/widgets/progress_bar.h"
#include "gameui/xui.h"
#include "protocolcommon/obj_attr.h"

namespace tavo {
namespace {

constexpr int kTailEffect = 991;
constexpr float kSelectSide = 95;
constexpr float kSelectScale = 1.2f;

// k counts from 1: the bag at grid index 0 is looked up with 1.
const Value& BagConfig(int k) { return ActQuery::At(ActQuery::ConfigOf(ActNum(ACT_ID::LCFD))["ChargeLevels"], k); }

class ChargeFudaiRender : public Render<LuckyBagRow> {
  void CreateChildCallBack() override {
    for (auto [name, bar] : {std::pair{"ph_number1", &reached_}, std::pair{"ph_number2", &needed_}}) {
      if (const Placeholder* spot = FindPh(name)) {
        bar->Create(*spot, ResPath::GetActivityBrilliant("act_2_money_"), NumberBarGravity::Center);
        bar->SetSpace(-8);
        bar->SetScale(0.7f);
      }
    }
    // The blinking dot sits on the bag's corner, over the selection frame that comes later.
    if (auto flag = FindNode("img_remind_flag_1")) flag->setLocalZOrder(1);
  }

  void OnFlush(const LuckyBagRow& bag) override {
    // Extra days are cut off at the target, so 5 charged days on a 3-day bag show 3 and never 5 of
    // 3.
    reached_.SetNumber(std::min(bag.charge_days, bag.payday));
    needed_.SetNumber(bag.payday);
    // Any non-zero sign greys the award, but the picture on the next line needs a sign of exactly
    // 1.
    if (auto award = FindNode("img_award_1")) award->setGrey(bag.sign != 0);
    SetShown("img_charge_reward_1", bag.sign == 1);
    auto flag = FindNode("img_remind_flag_1");
    if (!flag) return;
    // The same cell is flushed again on later refreshes. Without this stop, an endless blink from
    // the last flush would go on running beside the new one.
    flag->stopAllActions();
    const bool blink = bag.charge_days >= bag.payday && bag.sign == 0;
    flag->setVisible(blink);
    if (blink) flag->runAction(RepeatForever(Sequence(FadeIn(0.3), FadeOut(0.8))));
  }

  NodePtr CreateSelectEffect() override {
    auto effect = XImage::create9Sprite(ResPath::GetCommon("fudai_select_effect"));
    if (!effect) {
      Log("BaseRender:CreateSelectEffect fail");
      return nullptr;
    }
    // The frame is stretched to 95 a side and then scaled by 1.2, so it covers 114 a side, centred
    // on the cell.
    effect->setContentSize({kSelectSide, kSelectSide});
    effect->setScale(kSelectScale);
    effect->setPosition(GetView()->getContentSize().width / 2, GetView()->getContentSize().height / 2);
    return effect;
  }

  NumberBar reached_;
  NumberBar needed_;
};

}  // namespace

struct Act_72_View::Ui {
  ChargePageKit::TwoRowCells cells{false};
  BaseGrid<ChargeFudaiRender> grid;
  ProgressBar bar;
  Showcase show;
};

Act_72_View::Act_72_View(ActivityBrilliantView& window, NodePtr panel, int act_id)
    : ActBaseView(window, std::move(panel), act_id), ui_(std::make_unique<Ui>()) {
  LoadView();
}

// Defaulted here and not in the header, because the unique_ptr can delete Ui only where the struct
// is complete.
Act_72_View::~Act_72_View() = default;

// An unclaimed bag counts even if its days are not reached yet: signs 1, 1, 0 give 2. An empty
// list gives 0, which is no valid index, so callers must check for that themselves.
int Act_72_View::GetJumpToPage(const std::vector<LuckyBagRow>& bags) {
  for (size_t k = 0; k < bags.size(); ++k) {
    if (bags[k].sign == 0) return static_cast<int>(k);
  }
  return std::max(static_cast<int>(bags.size()) - 1, 0);
}

int Act_72_View::LastReached(const std::vector<LuckyBagRow>& bags) {
  int last = 0;
  // The scan runs to the end, so an unreached bag does not hide a reached one behind it. Paydays
  // of 1, 3 and 5 with 3 charged days give 2.
  for (size_t k = 0; k < bags.size(); ++k) {
    if (bags[k].charge_days >= bags[k].payday) last = static_cast<int>(k) + 1;
  }
  return last;
}

void Act_72_View::InitView() {
  select_index_ = 0;
  if (auto bar = FindNode<XLoadingBar>("prog9_qh_fd")) {
    ui_->bar.SetView(bar);
    ui_->bar.SetTailEffect(kTailEffect, {.hide_when_idle = true});
    ui_->bar.SetEffectOffsetX(0);
    ui_->bar.SetPercent(0, false);
  }
  // The area takes the press; its button only shows the state.
  if (auto button = FindNode<Widget>("btn_lingqu")) button->setTouchEnabled(false);
  if (auto area = FindNode<Widget>("layout_btn")) {
    XUI::AddClickEventListener(
        area, [this] { OnClickLingquHandler(); }, true);
  }
  if (const Placeholder* spot = FindPh("ph_act_eff")) ui_->show.Create(*spot);
}

void Act_72_View::RefreshView(const Value&) {
  if (!GetActCfg()) return;
  const std::vector<LuckyBagRow> bags = ActChargeQueries::GetFudaiList();
  if (bags.empty()) return;
  // The bar counts bags and not days: 2 reached out of 5 give 40 percent. The return on an empty
  // list above also keeps this from dividing by zero.
  ui_->bar.SetPercent(LastReached(bags) * 100.0 / static_cast<double>(bags.size()));
  // The grid has to wait for the first refresh that has data, since its column count is the number
  // of bags. Later refreshes only replace the data.
  if (!ui_->grid.IsCreated()) {
    const Placeholder* cell = FindPh("ph_charge_fudai_item");
    if (const Placeholder* spot = FindPh("ph_fudai_list"); spot && cell) {
      ui_->grid.Create(*spot, {.cell = cell->record,
                               .cell_count = static_cast<int>(bags.size()),
                               .col = static_cast<int>(bags.size()),
                               .row = 1,
                               .make_clickable = true});
      ui_->grid.SetSelectCallBack([this](ChargeFudaiRender& bag) { OnSelectCallBack(bag.GetIndex()); });
    }
  }
  ui_->grid.SetDataList(bags);
  const int jump = GetJumpToPage(bags);
  ui_->grid.SelectCellByIndex(jump);
  // Called directly so that the detail is redrawn whether or not the grid reports a selection made
  // from code. Each refresh thus moves the selection back to the jump bag, whatever the player had
  // picked.
  OnSelectCallBack(jump);
}

void Act_72_View::OnSelectCallBack(int index) {
  select_index_ = index;
  FlushAward(index);
}

void Act_72_View::FlushAward(int index) {
  const std::vector<LuckyBagRow> bags = ActChargeQueries::GetFudaiList();
  if (index < 0 || index >= std::ssize(bags)) return;
  const LuckyBagRow& bag = bags[static_cast<size_t>(index)];
  const bool reached = bag.charge_days >= bag.payday;
  // Button shown and stamp hidden is the starting state; it undoes what a claimed bag selected
  // earlier left behind. The branches below change only what differs.
  SetShown("btn_lingqu", true);
  SetShown("img_stamp", false);
  if (!reached) {
    // The area stays pressable before the target is met, because a press then leads to the
    // recharge page.
    SetShown("layout_btn", true);
    SetImage("img_bg", ResPath::GetActivityBrilliant("act_72_desc_1"));
  } else if (bag.sign == 1) {
    SetShown("btn_lingqu", false);
    SetShown("layout_btn", false);
    SetShown("img_stamp", true);
  } else {
    SetShown("layout_btn", true);
    SetImage("img_bg", ResPath::GetActivityBrilliant("act_72_desc_2"));
  }
  if (auto button = FindNode<XButton>("btn_lingqu")) button->setEnabled(true);
  // The colour follows the uncapped comparison while the number is capped: 2 days of 3 read 2/3 in
  // red, 5 days of 3 read 3/3 in green.
  SetRichText("rich_charge_day",
              Format(Language::ActivityBrilliant::HasChargeDayFormat, reached ? COLORSTR::GREEN : COLORSTR::RED,
                     std::min(bag.charge_days, bag.payday), bag.payday),
              20);
  if (auto rich = FindNode<XRichText>("rich_charge_day")) rich->setHorizontalAlignment(RichHAlignment::HA_CENTER);

  const int sex = static_cast<int>(RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_SEX));
  std::vector<ItemDataWrapper> items;
  for (const Award& award : bag.awards) {
    // An award with sex -1 goes to everyone; any other value must match the role's. The number of
    // cells can therefore be lower than the number of configured awards.
    if (award.sex != -1 && award.sex != sex) continue;
    items.push_back({.item_id = award.id, .num = award.count, .is_bind = award.bind});
  }
  ui_->cells.Show(FindPh("ph_show_cell"), items);
  ChargePageKit::Showpiece::Of(BagConfig(index + 1)).ShowOn(ui_->show);
}

void Act_72_View::OnClickLingquHandler() {
  const std::vector<LuckyBagRow> bags = ActChargeQueries::GetFudaiList();
  if (select_index_ < 0 || select_index_ >= std::ssize(bags)) return;
  const LuckyBagRow& bag = bags[static_cast<size_t>(select_index_)];
  // The same test as in FlushAward, made on fresh data, so a press acts on the present day count
  // and not on the one last drawn.
  if (bag.charge_days < bag.payday) {
    ChargePageKit::OpenRecharge();
    return ActivityBrilliantCtrl::CloseView(ActId());
  }
  ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::LCFD, select_index_ + 1, 0);
}

}  // namespace tavo
