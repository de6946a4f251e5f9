/*
 * Shows the gratitude gifts as a pop-up list, one row a tier. InvestmentData supplies the rows
 * and, separately, the awards of each gift, which a row looks up by its index. A press sends a
 * request and changes nothing on screen; the list is filled again when one of the subscribed
 * events arrives. The tiers keep the order of the data here, while XiaofeiView sorts the same
 * rows.
 */
#include "game/investment/own_charge_view.h"

#include <algorithm>

#include "base/format.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_rich_text.h"
#include "engine/widgets/x_scroll_view.h"
#include "game/charge_reward/charge_reward_data.h"
#include "game/chongzhi/chongzhi_data.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/investment/investment_ctrl.h"
#include "game/investment/investment_strings.h"
#include "game/item/base_cell.h"
#include "gameui/widgets/base_render.h"
#include "gameui/widgets/grid_scroll.h"
#include "gameui/widgets/number_bar.h"
#include "gameui/xui.h"
#include "manager/audio_manager.h"

namespace tavo {
namespace {

namespace IV = Language::Investment;

constexpr float kStripWidth = 502;
constexpr float kCellGap = 8;

void PlayOpenClose() {
  if (AudioManager* audio = AudioManager::Find()) audio->PlayOpenCloseUiEffect();
}

// A tier with its own pool of award cells, which is kept and reused when the render gets another
// row.
class OwnChargeRender : public Render<OwnGiftRow> {
  void CreateChildCallBack() override {
    number_.Create(Ph("ph_money_num"), ResPath::GetCharge("charge_num"), NumberBarGravity::Center);
    // Moved relative to where Create has put it, so this has to follow Create and run once;
    // repeated, it would sink by 14 each time.
    number_.SetPosition(number_.GetView()->getPosition() - Vec2{0, 14});
    number_.SetSpace(-5);
    number_.SetScale(0.8f);
    XUI::RichTextSetCenter(Get<XRichText>("rich_need_money"));
    OnClick("btn_rew", [this] {
      if (const auto& row = GetData()) InvestmentCtrl::SendGetOwnReward(row->index);
    });
    OnClick("btn_charge", [] {
      ViewDef("ZsVip#Recharge").Open();
      ViewDef("Investment").Close();
    });
  }

  void OnFlush(const OwnGiftRow& row) override {
    // The tier's own total, in money units, as the tier's big number.
    const double rate = ChongzhiData::GetRechargeRate();
    // Divides the gold total by the recharge rate: 1000 gold at a rate of 10 shows 100, and a
    // fraction is cut off. With a rate of 0 or below, the gold total itself is shown, which avoids
    // the division.
    number_.SetNumber(rate > 0 ? static_cast<int64_t>(static_cast<double>(row.cfg_value) / rate) : row.cfg_value);
    SetRichText("rich_need_money", Format(IV::NeedMoney, row.money), 18, Color3B{0xe9, 0xda, 0xa6});
    // money is 0 or less once the tier is reached, so the hint and the recharge button go
    // together, and the text set above with such a value isn't seen.
    SetShown("rich_need_money", row.money > 0);
    SetShown("btn_charge", row.money > 0);
    SetShown("img_stamp", row.gift_state == 1);
    // It stands beside the recharge button before the tier is reached too: the server decides.
    SetShown("btn_rew", row.gift_state != 1);
    // lq_state 1 means reached and not taken, which is narrower than the button's own condition.
    SetShown("img_lq_remind", row.lq_state == 1);
    FillCells(row.index);
  }
  NodePtr CreateSelectEffect() override { return nullptr; }

  void FillCells(int index) {
    const auto gifts = InvestmentData::GetOwnGiftRewardReward();
    // The index counts from 1. One without an entry in the gift list returns before any cell is
    // touched.
    if (index < 1 || index > std::ssize(gifts)) return;
    // A reference into the local copy, so gifts has to stay alive until the cells are filled.
    const auto& items = gifts[static_cast<size_t>(index - 1)];
    const auto scroll = Get<XScrollView>("scroll_gift_cell");
    // The pool only grows. After a gift of 5 awards, one of 3 adds no cell and hides the last two
    // below.
    while (cells_.size() < items.size()) {
      auto& cell = cells_.emplace_back(std::make_unique<BaseCell>());
      cell->SetCellBg(ResPath::GetCommon("cell_110"));
      // The anchor is the middle of the bottom edge, which is why the positions below add w / 2.
      cell->SetAnchorPoint({0.5f, 0});
      scroll->getInnerContainer()->addChild(cell->GetView());
    }
    const int n = static_cast<int>(items.size());
    const float w = BaseCell::SIZE;
    // Up to six cells the container keeps the strip's width and the cells are centred in it. From
    // seven on it is as wide as the cells with their gaps, so left becomes 0 and the strip
    // scrolls.
    const float width = n <= 6 ? kStripWidth : n * w + (n - 1) * kCellGap;
    scroll->setInnerContainerSize({width, 90});
    // n cells have n - 1 gaps: three cells use 3w + 16. The max keeps an empty gift from counting
    // a gap of -1.
    const float used = n * w + std::max(n - 1, 0) * kCellGap;
    const float left = (width - used) / 2;
    for (size_t k = 0; k < cells_.size(); ++k) {
      BaseCell& cell = *cells_[k];
      cell.SetVisible(k < items.size());
      if (k >= items.size()) continue;
      cell.SetData(items[k].item);
      cell.SetPosition({left + static_cast<float>(k) * (w + kCellGap) + w / 2, 0});
    }
  }

  NumberBar number_;
  std::vector<std::unique_ptr<BaseCell>> cells_;
};

}  // namespace

struct OwnChargeView::Ui {
  GridScroll<OwnChargeRender> list;
};

OwnChargeView::OwnChargeView() : BaseView(ViewDef("OwnCharge")) {
  config_tab_ = {{"charge_day_cfg", 1}};
  texture_path_list_ = {ResPath::GetCharge.Atlas()};
  SetModal(true);
  SetIsAnyClickClose(true);
}

OwnChargeView::~OwnChargeView() = default;

void OwnChargeView::LoadCallBack() {
  ui_->list.Create(Ph("ph_list"), {.row = Ph("ph_item").record});
  SetImageLater("img_cz_bg", ResPath::GetBigPainting("own_charge_bg"));
  const auto refill = [this] { Flush(); };
  AddEvent(InvestmentData::Instance(), InvestmentData::OWNGIFT, refill);
  // Subscribed only if the recharge data exists when the view loads.
  if (ChargeRewardData::Find())
    AddEvent(ChargeRewardData::Instance(), ChargeRewardData::EverydayDataChangeEvent, refill);
}

void OwnChargeView::OpenCallBack() { PlayOpenClose(); }
void OwnChargeView::CloseCallBack() { PlayOpenClose(); }

void OwnChargeView::OnFlush(const FlushParams&) {
  ui_->list.SetDataList(InvestmentData::Instance().GetOwnGiftRewardData());
  ui_->list.JumpToTop();
}

}  // namespace tavo
