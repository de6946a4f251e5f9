// The infinite resources' page: one card per tier, activated once by a purchase and then taken a few times a day.
#include "base/format.h"
#include "config/investment_cfg.h"
#include "engine/widgets/x_button.h"
#include "game/chongzhi/chongzhi_ctrl.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/investment/investment_ctrl.h"
#include "game/investment/investment_pages.h"
#include "game/investment/investment_strings.h"
#include "gameui/widgets/base_render.h"
#include "gameui/widgets/list_view.h"
#include "manager/config_manager.h"
#include "platform/platform.h"

namespace tavo {
namespace {

namespace IV = Language::Investment;

bool OnPhoneOrTablet() {
  return PLATFORM == Platform::Android || PLATFORM == Platform::IPhone || PLATFORM == Platform::IPad;
}

}  // namespace

// The price that the tier's purchase pays: the second of `rmb` on phones and tablets, the first elsewhere.
double InfinitePaidPrice(const InfiniteTier& tier) {
  const size_t at = OnPhoneOrTablet() ? 1 : 0;
  return at < tier.rmb.size() ? tier.rmb[at] : 0;
}

namespace {

class ResourcesRender : public Render<InfiniteTier> {
  void CreateChildCallBack() override {
    OnClick("btn_lq", [this] {
      const auto& tier = GetData();
      if (!tier) return;
      const int i = GetIndex() + 1;
      if (InvestmentData::Instance().IsInfiniteBought(i)) return InvestmentCtrl::InfiniteReceive(i);
      // A tier without a price asks for 0, which the payment road refuses with its own message.
      ChongzhiCtrl::BuySupremeGift2(InfinitePaidPrice(*tier), i);
    });
  }

  void OnFlush(const InfiniteTier& tier) override {
    const int i = GetIndex() + 1;
    const InvestmentData& data = InvestmentData::Instance();
    SetImageLater("img_bg", ResPath::GetBigPainting(Format("infinite_%d", i), true));
    SetImage("img_word", ResPath::GetCharge(Format("word_%d", i)));
    SetText("tesc_text", InvestmentData::GetInfinteTesc(i));
    const auto button = Get<XButton>("btn_lq");
    if (data.GetCanReceive(i)) {
      button->setEnabled(true);
      // The button shows the price that is paid here, which on phones is the second one.
      button->setTitleText(data.IsInfiniteBought(i)
                               ? std::string(IV::InfiniteTake)
                               : Format(IV::InfiniteActivate, static_cast<int>(InfinitePaidPrice(tier))));
      SetText("text_surplus", Format(IV::InfiniteLeft, data.GetCanReceiveNum(i)));
    } else {
      button->setTitleText(IV::InfiniteDone);
      button->setEnabled(false);
      SetText("text_surplus", "");
    }
  }
  NodePtr CreateSelectEffect() override { return nullptr; }
};

}  // namespace

struct InfiniteView::Ui {
  ListView<ResourcesRender> cards;
};

InfiniteView::InfiniteView() : SubView(ViewDef("Investment#Infinite")) {
  config_tab_ = {{.file = "investment_ui_cfg", .key = 9, .zorder = 99}};
  texture_path_list_ = {ResPath::GetCharge.Atlas()};
}

InfiniteView::~InfiniteView() = default;

void InfiniteView::LoadCallBack() {
  ui_->cards.Create(Ph("ph_list"), {.row = Ph("ph_item").record, .direction = ScrollDir::Horizontal});
  AddEvent(InvestmentData::Instance(), InvestmentData::INFINITE, [this] {
    if (IsOpen()) Flush();
  });
}

void InfiniteView::OnFlush(const FlushParams&) {
  ui_->cards.SetDataList(InvestmentData::GetInfinteCfg());
}

}  // namespace tavo
