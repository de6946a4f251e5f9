/*
 * Lists gift offers as a horizontal strip of cards and starts a payment when a card's button is
 * pressed. Rows come from ActDirectOffers::ShelfOffers on each refresh; every card draws itself in
 * OnFlush and later buys from the offer it holds. The strip exists only if the layout has both
 * placeholders, which RefreshView checks before filling it.
 */
#include "game/activity_brilliant/shop/gift_shelf_page.h"

#include "base/format.h"
#include "engine/widgets/x_rich_text.h"
#include "game/activity_brilliant/act_id.h"
#include "game/activity_brilliant/activity_brilliant_strings.h"
#include "game/activity_brilliant/shop/act_direct_offers.h"
#include "game/chongzhi/chongzhi_ctrl.h"
#include "game/common/color.h"
#include "game/common/common_data_manager.h"
#include "game/common/res_path.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "gameui/widgets/grid_scroll.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

namespace Text = Language::ActivityBrilliant;

constexpr float kOfferGap = 5;
// The award grid scrolls sideways, so its line distance is the step between columns: one cell plus
// a gap of 10.
constexpr float kAwardColumn = BaseCell::SIZE + 10;
constexpr ResPath::Folder kOutOfPrint{"out_of_print"};
const CommonDataManager::DigitImages kPriceDigits{.prefix = "num_3_", .folder = "out_of_print"};

class OfferRender : public Render<ShelfOffer> {
  // Sets up what outlives a single offer, the award grid and the click handler; OnFlush then only
  // changes contents.
  void CreateChildCallBack() override {
    if (const Placeholder* spot = FindPh("ph_award_list")) {
      awards_.Create(
          *spot,
          {.row = BaseCell::Layout(), .line_count = 2, .line_dis = kAwardColumn, .direction = ScrollDir::Horizontal},
          [] { return std::make_unique<ActBaseCell>(); });
    }
    OnClick("layout_btn", [this] { OnBtn(); });
  }

  void OnFlush(const ShelfOffer& offer) override {
    if (awards_.IsCreated()) {
      awards_.SetDataList(ActDirectOffers::AwardItems(offer.awards));
      awards_.SetCenter();
    }
    // The button title is made of pictures: the digits of the price, then the buying picture.
    std::vector<std::string> title = CommonDataManager::GetPathList(std::to_string(offer.rmb), kPriceDigits);
    title.push_back(kOutOfPrint("limit_img_buy"));
    if (auto rich = FindNode<XRichText>("rich_btn_title")) {
      XUI::RichTextFlushImage(rich, title);
      XUI::RichTextSetCenter(rich);
    }
    SetRichText("rich_3", offer.name, 20, COLOR3B::YELLOW);
    SetRichText("rich_2", Format(Text::FormerPriceYuan, offer.srcrmb), 22);
    // Clamped so that the text cannot show a negative number; at 0 it turns red.
    const int left = std::max(offer.left, 0);
    SetRichText("rich_1", Format(Text::PurchasesLeft, left > 0 ? COLORSTR::GREEN : COLORSTR::RED, left), 20,
                COLOR3B::WHITE);
    for (const char* name : {"rich_1", "rich_2", "rich_3"}) {
      if (auto rich = FindNode<XRichText>(name)) XUI::RichTextSetCenter(rich);
    }
    // The former price is struck through where it stands once centred.
    if (auto rich = FindNode<XRichText>("rich_2")) XUI::RichAddDelLine(rich);
    // Grey is only a look and does not stop presses, which is why OnBtn tests the purchases left
    // itself.
    if (NodePtr button = FindNode("layout_btn")) button->setGrey(left <= 0);
  }

  NodePtr CreateSelectEffect() override { return nullptr; }

  // An offer whose purchases are used up starts no payment.
  void OnBtn() {
    const auto& offer = GetData();
    if (!offer || offer->left <= 0) return;
    // Nothing on the card changes here; the count left is redrawn when new data arrives.
    ChongzhiCtrl::ActivityCharge(static_cast<double>(offer->rmb),
                                 ActDirectOffers::RechargeType(ActNum(ACT_ID::ACT_103)));
  }

  GridScroll<ActBaseCell> awards_;
};

}  // namespace

struct Act_103_View::Ui {
  GridScroll<OfferRender> strip;
};

Act_103_View::Act_103_View(ActivityBrilliantView& window, NodePtr panel, int act_id)
    : ActBaseView(window, std::move(panel), act_id), ui_(std::make_unique<Ui>()) {
  LoadView();
}

Act_103_View::~Act_103_View() = default;

void Act_103_View::InitView() {
  const Placeholder* row = FindPh("ph_item");
  if (const Placeholder* spot = FindPh("ph_list"); spot && row) {
    // Cards scroll sideways, so the step is the card's width plus the gap: a width of 200 gives
    // 205.
    ui_->strip.Create(*spot, {.row = row->record, .line_dis = row->w + kOfferGap, .direction = ScrollDir::Horizontal});
  }
}

void Act_103_View::RefreshView(const Value&) {
  if (ui_->strip.IsCreated()) ui_->strip.SetDataList(ActDirectOffers::ShelfOffers());
}

}  // namespace tavo
