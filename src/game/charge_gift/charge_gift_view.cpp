/*
 * Shows one gift grade at a time, with its price, its awards and a single button that either buys
 * or claims. LoadCallBack builds the widgets and subscribes to the data's change event, which then
 * closes the window or flushes it. OnFlush and OnButton each ask GetGiftGrade afresh instead of
 * sharing a stored grade. Both compare purchases with the limit, a missing limit counting as 1,
 * and these two tests must stay alike, or the button would do something other than its caption
 * says.
 */
#include "game/charge_gift/charge_gift_view.h"

#include "base/format.h"
#include "config/charge_gift_cfg.h"
#include "core/render_unit.h"
#include "engine/animate_sprite.h"
#include "game/charge_gift/charge_gift_ctrl.h"
#include "game/chongzhi/chongzhi_ctrl.h"
#include "game/common/res_path.h"
#include "game/item/base_cell.h"
#include "game/widgets/cell_list.h"
#include "gameui/widgets/grid_scroll.h"
#include "gameui/widgets/number_bar.h"
#include "manager/audio_manager.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

constexpr int kCellsALine = 4;
constexpr float kCellGap = 10;
constexpr float kEffectFrame = 0.17f;
constexpr float kPriceGap = 6;  // between the price's digits and its words
const CommonDataManager::DigitImages kSpecialMarks{.prefix = "img_out_of_print_2", .folder = "out_of_print"};

void PlayOpenClose() {
  if (AudioManager* audio = AudioManager::Find()) audio->PlayOpenCloseUiEffect();
}

// An award with the corner mark of its `special`; no selection and no tap of its own.
struct GiftAward {
  // Kept beside the item because the mark comes from the config award's special, which OnFlush
  // reads while building the list.
  ItemDataWrapper item;
  std::string mark;
};

class GiftCell : public Render<GiftAward> {
 public:
  GiftCell() {
    GetView()->addChild(cell_.GetView());
    cell_.SetIsShowTips(false);
    SetContentSize({BaseCell::SIZE, BaseCell::SIZE});
  }

 private:
  void OnFlush(const GiftAward& award) override {
    cell_.SetData(award.item);
    SetAwardMark(cell_, award.mark);
  }
  NodePtr CreateSelectEffect() override { return nullptr; }
  ActBaseCell cell_;
};

}  // namespace

struct ChargeGiftView::Ui {
  std::shared_ptr<AnimateSprite> effect;
  NumberBar price;
  NumberBar buy_price;
  GridScroll<GiftCell> awards;
  float caption_x = 0;  // the caption's place beside the price
};

ChargeGiftView::ChargeGiftView() : BaseView(ViewDef("ChargeGift")) {
  config_tab_ = {{"charge_gift_ui_cfg", 1}};
  texture_path_list_ = {ResPath::GetOutOfPrint.Atlas(), ResPath::ChargeBigGift.Atlas(), ResPath::GetCharge.Atlas()};
  SetModal(true);
  SetBackRenderTexture(true);
}

ChargeGiftView::~ChargeGiftView() = default;

void ChargeGiftView::LoadCallBack() {
  const Placeholder& spot = Ph("ph_eff");
  ui_->effect = RenderUnit::CreateEffect(std::nullopt, spot.parent.get(), {.position = spot.Position(), .zorder = 20});
  ui_->price.Create(Ph("ph_cz_num"), ResPath::GetCommon("num_4_"), NumberBarGravity::Center);
  ui_->price.SetSpace(-7);
  ui_->buy_price.Create(Ph("ph_buy_num"), ResPath::GetCommon("num_100_"), NumberBarGravity::Center);
  ui_->awards.Create(Ph("ph_cell_list"), {.line_count = kCellsALine, .line_dis = BaseCell::SIZE + kCellGap});
  // Must be read before the first flush, since OnFlush moves img_btn to the middle for a claim and
  // needs this value to put it back.
  ui_->caption_x = Get("img_btn")->getPositionX();
  OnClick("layout_btn_1", [this] { OnButton(); });
  AddEvent(ChargeGiftData::Instance(), ChargeGiftData::DAILY_GIFT_BAG_DATA_CHANGE, [this] {
    const auto& rows = Config(EveryDayGiftBagConfig).GradeGift;
    const auto last = rows.empty() ? std::nullopt : ChargeGiftData::GetDailyGiftBagData(static_cast<int>(rows.size()));
    // The last grade alone decides on closing: with a limit of 1, its first claim shuts the
    // window, and any other change just redraws it. The empty check above protects rows.back().
    if (last && last->get_num >= rows.back().buylimit.value_or(1)) return CloseHelper();
    Flush();
  });
}

void ChargeGiftView::OpenCallBack() { PlayOpenClose(); }
void ChargeGiftView::CloseCallBack() { PlayOpenClose(); }

void ChargeGiftView::OnFlush(const FlushParams&) {
  const auto& rows = Config(EveryDayGiftBagConfig).GradeGift;
  const int grade = ChargeGiftData::GetGiftGrade();
  // Without config rows the grade is 0, and the widgets stay as they were.
  if (grade < 1 || grade > std::ssize(rows)) return;
  const GradeGiftRow& row = rows[static_cast<size_t>(grade - 1)];
  const auto state = ChargeGiftData::GetDailyGiftBagData(grade);
  const int bought = state ? state->buy_num.value_or(0) : 0;
  // With a limit of 1, no purchase gives the price and the buy caption, and one purchase gives the
  // claim caption.
  const bool to_buy = bought < row.buylimit.value_or(1);

  SetImage("img_btn", to_buy ? ResPath::GetCharge("img_fuhao") : ResPath::ChargeBigGift("img_get"));
  ui_->buy_price.GetView()->setVisible(to_buy);
  // Without the price beside it, the claim caption stands in the middle of the button.
  Get("img_btn")->setPositionX(to_buy ? ui_->caption_x : Get("layout_btn_1")->getContentSize().width / 2);
  // The pictures go by the grade's position, so a further config row needs its own img_name,
  // img_title and charge_desc images.
  SetImage("img_name", ResPath::ChargeBigGift(Format("img_name_%d", grade)));
  SetImage("img_title", ResPath::ChargeBigGift(Format("img_title_%d", grade)));
  SetImageLater("img_desc", ResPath::GetBigPainting(Format("charge_desc_%d", grade), false));
  // The digit bars get a whole number, any fraction being cut off; OnButton passes the price on
  // uncut.
  const auto price = static_cast<int64_t>(ChargeGiftData::Price(row));
  ui_->price.SetNumber(price);
  // Comes after SetNumber so that the words are placed by the new digits, not the previous
  // grade's.
  PlaceBesideDigits(ui_->price, FindNode("lbl_need"), FindNode("lbl_unit"), kPriceGap);
  ui_->buy_price.SetNumber(price);

  ui_->effect->setVisible(row.effect_id > 0);
  if (row.effect_id > 0) {
    const ResPath::Anim anim = ResPath::GetEffectUiAnimPath(row.effect_id);
    ui_->effect->setAnimate(anim.path, anim.name, COMMON_CONSTS::MAX_LOOPS, kEffectFrame);
    const Placeholder& spot = Ph("ph_eff");
    // Grade 2 stands 60 further left, so a placeholder at x 300 gives 240. Counting from the
    // placeholder rather than the current position keeps repeated flushes from adding up the
    // shift.
    ui_->effect->setPosition({spot.x - (grade == 2 ? 60.f : 0.f), spot.y});
  } else {
    ui_->effect->setStop();
  }

  std::vector<GiftAward> awards;
  for (const Award& award : row.awards) {
    // An award that yields no item is left out, so the grid can hold fewer cells than the row has
    // awards.
    if (auto item = ItemData::InitItemDataByCfg(award))
      awards.push_back({*item, AwardMarkPath(award.special, kSpecialMarks)});
  }
  ui_->awards.SetDataList(std::move(awards));
}

// Grade 1 is the ring gift and grade 2 the glove gift; a bought grade is claimed.
void ChargeGiftView::OnButton() {
  const auto& rows = Config(EveryDayGiftBagConfig).GradeGift;
  const int grade = ChargeGiftData::GetGiftGrade();
  if (grade < 1 || grade > std::ssize(rows)) return;
  const GradeGiftRow& row = rows[static_cast<size_t>(grade - 1)];
  const auto state = ChargeGiftData::GetDailyGiftBagData(grade);
  // Missing counts read as 0 purchases and so lead to buying.
  if (row.buylimit.value_or(1) > (state ? state->buy_num.value_or(0) : 0)) {
    const double price = ChargeGiftData::Price(row);
    if (grade == 1) ChongzhiCtrl::BuyRingGift(price);
    if (grade == 2) ChongzhiCtrl::BuyHandGift(price);
    return;
  }
  // Nothing is redrawn here: the window follows when changed counts arrive and the data's event
  // fires.
  ChargeGiftCtrl::RequestChargeGiftReq(grade);
}

}  // namespace tavo
