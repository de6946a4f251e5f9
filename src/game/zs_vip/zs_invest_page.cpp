// The noble investment page: a card for each investment open to the role, bought for money and then paying out day by
// day.
#include "base/format.h"
#include "core/render_unit.h"
#include "engine/animate_sprite.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_list_view.h"
#include "engine/widgets/x_rich_text.h"
#include "game/chongzhi/chongzhi_ctrl.h"
#include "game/common/common_consts.h"
#include "game/common/common_data_manager.h"
#include "game/common/common_strings.h"
#include "game/common/res_path.h"
#include "game/widgets/cell_list.h"
#include "game/zs_vip/zs_vip_ctrl.h"
#include "game/zs_vip/zs_vip_strings.h"
#include "game/zs_vip/zs_vip_views.h"
#include "gameui/widgets/base_render.h"
#include "gameui/widgets/list_view.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

// Shows the investments as a horizontal strip of cards and turns a press on a card into a purchase
// or a claim. The page passes the model's list to the cards, and each card looks up its own
// purchase and claim state by the investment's index. That state is read afresh at every flush and
// again at every press, so the cards keep no copy of it; INVEST_CHANGE is the event the page
// listens to.
constexpr float kScrollStep = 1015;
constexpr int kSmallEffect = 526;
// With more cards than this the arrows are shown after a scroll.
constexpr int kCardsInView = 3;
const CommonDataManager::DigitImages kRatioDigits{.prefix = "vip_num5_", .folder = "zs_vip", .space = -5};
const CommonDataManager::DigitImages kDayDigits{.prefix = "vip_num2_", .folder = "zs_vip", .space = -2};

class InvestItem : public Render<NobleInvest> {
  void CreateChildCallBack() override {
    awards_.Create(Ph("ph_awards"), {.center = true});
    const Placeholder& spot = Ph("ph_effect");
    // The effect exists from the start but without an animation, so OnFlush can use it without a
    // null check and choose the animation by row.
    effect_ = RenderUnit::CreateEffect(std::nullopt, spot.parent.get(), {.position = spot.Position(), .zorder = 5});
    OnClick("btn_buy", [this] { Press(); });
  }

  // Needs invest.cfg_data to point at a row, as it is dereferenced without a check.
  void OnFlush(const NobleInvest& invest) override {
    const NobleInvestmentRow& row = *invest.cfg_data;
    SetImage("img_name", ResPath::GetZsVip("zsvip_inv_name_" + std::to_string(row.inv_name)));
    // Each figure's digits stand as close as its number bar sets them.
    const auto ratio = Get<XRichText>("rich_ratio");
    CommonDataManager::SetUiLabelAtlasImage(std::to_string(row.ratio), *ratio, kRatioDigits);
    XUI::RichTextSetRight(ratio);
    const auto days = Get<XRichText>("rich_days");
    CommonDataManager::SetUiLabelAtlasImage(std::to_string(row.awardDayCount), *days, kDayDigits);
    XUI::RichTextSetRight(days);
    awards_.SetDataList(ItemData::InitItemListByCfg(row.daysAwards));

    const auto info = ZsVipData::GetInvestInfo(invest.index);
    // No info for the index counts as not bought, and a claim counts only for a bought investment.
    // The button thus shows the price, then the offer to take today's payment, then the disabled
    // taken title.
    const bool bought = info && info->buy_tag == 1;
    const bool taken = bought && info->day_tag == 1;
    const auto button = Get<XButton>("btn_buy");
    button->setTitleText(!bought ? Format(Language::Common::RechargeYuan, row.rmb)
                         : taken ? std::string(Language::ZsVip::InvestTaken)
                                 : std::string(Language::ZsVip::InvestTake));
    button->setEnabled(!taken);

    effect_->setVisible(row.effectId > 0);
    // The animation is set only when the effect differs from the one playing, so a flush after a
    // claim does not restart it. The scale is set in the same step and must be, because a reused
    // card may still have the small one.
    if (row.effectId > 0 && row.effectId != effect_id_) {
      effect_id_ = row.effectId;
      const ResPath::Anim anim = ResPath::GetEffectUiAnimPath(row.effectId);
      effect_->setAnimate(anim.path, anim.name, COMMON_CONSTS::MAX_LOOPS, FrameTime::Effect);
      effect_->setScale(row.effectId == kSmallEffect ? 0.4f : 1);
    }

    // Just the first mail award is drawn; without one the count is 0 and a fixed picture stands in
    // for the award type's.
    const Award* mail = row.mail.awards.empty() ? nullptr : &row.mail.awards.front();
    SetRichText("rich_mail", ZsVipImage("invest_text1") + ZsVipDigits(mail ? mail->count : 0, "vip_num3_") +
                                 ZsVipImage("invest_text_" + std::to_string(mail ? static_cast<int>(mail->type) : 15)));
    XUI::RichTextSetCenter(Get<XRichText>("rich_mail"));
  }

  // The state as it is at the press: a bought investment takes today's payment, any other is bought.
  void Press() const {
    if (!GetData()) return;
    const NobleInvest invest = *GetData();
    const auto info = ZsVipData::GetInvestInfo(invest.index);
    if (info && info->buy_tag == 1) return ZsVipCtrl::SendZsVipGetInvestReq(invest.index);
    ChongzhiCtrl::BuyZsVipInvest(invest.cfg_data->rmb, invest.index);
  }

  NodePtr CreateSelectEffect() override { return nullptr; }

  AwardList awards_;
  std::shared_ptr<AnimateSprite> effect_;
  int effect_id_ = 0;
};

}  // namespace

struct ZsInvestView::Ui {
  ListView<InvestItem> list;
};

ZsInvestView::ZsInvestView() : SubView(ViewDef("ZsVip#Invest")) {
  texture_path_list_ = {ResPath::GetZsVip.Atlas()};
  config_tab_ = {{"zs_vip_ui_cfg", 6}};
}

void ZsInvestView::LoadCallBack() {
  ui_->list.Create(Ph("ph_list"), {.row = Ph("ph_item").record, .direction = ScrollDir::Horizontal, .interval = -15});
  OnClick("btn_left", [this] { Scroll(kScrollStep); });
  OnClick("btn_right", [this] { Scroll(-kScrollStep); });
  AddEvent(ZsVipData::Instance(), ZsVipData::INVEST_CHANGE);
  Flush();
}

// Moves the strip by moving its inner container, so the signs look reversed: the left arrow adds
// to x and brings in cards from the left. From x = 0 the right arrow asks for -1015. The move
// starts from the present position, so a press during a scroll counts from where the strip is
// then.
void ZsInvestView::Scroll(float by) {
  const auto view = ui_->list.GetView();
  const Vec2 at = view->getInnerContainer()->getPosition();
  view->scrollToPosition({at.x + by, at.y}, 0.2f, true);
  const bool many = std::ssize(ui_->list.GetDataList()) > kCardsInView;
  SetShown("btn_left", many);
  SetShown("btn_right", many);
}

void ZsInvestView::OnFlush(const FlushParams&) {
  // The list is filled before it is centred, since the centring depends on how many cards there
  // are.
  ui_->list.SetDataList(ZsVipData::GetNobleInvestList());
  // Fewer cards than the strip holds stand in its middle, not against its left end.
  ui_->list.SetCenter();
}

}  // namespace tavo
