/*
 * Shows the escort window and turns its buttons into requests. The window is filled from the
 * parameters of the OnOpenView flush; later flushes redraw only the token count or the result of a
 * quality refresh. Both ways end in ShowQuality and SetFreeTimes, with awards and prices taken
 * from EscortData. Starting an escort passes through up to two confirmations, depending on the
 * activity being open and on the insurance tick, which lives only as long as the loaded window.
 */
#include "game/escort/escort_view.h"

#include <algorithm>

#include "base/format.h"
#include "game/activity/activity_data.h"
#include "game/bag/bag_data.h"
#include "game/common/res_path.h"
#include "game/escort/escort_ctrl.h"
#include "game/escort/escort_strings.h"
#include "game/item/base_cell.h"
#include "game/tip/tip_ctrl.h"
#include "gameui/view/alert.h"
#include "gameui/view/desc_tip.h"
#include "gameui/widgets/grid_scroll.h"
#include "gameui/xui.h"
#include "manager/audio_manager.h"

namespace tavo {
namespace {

// The window's parameters, by position.
namespace Enum {
// These positions are the contract with whoever flushes OnOpenView: the parameter values must come
// in this order.
inline constexpr size_t Quality = 0;
inline constexpr size_t RefreTimes = 1;
inline constexpr size_t EscortTimes = 2;
inline constexpr size_t IsDouble = 3;
}  // namespace Enum

std::string CarName(int quality) { return "img_car_" + std::to_string(quality); }

// A quality that is no number, or none of the four, is the first.
int ValidQuality(const Value& quality) {
  // Both 3 and the text "3" give quality 3, while 0, 7 or a word gives 1. The result can therefore
  // be used directly in CarName.
  const bool numeric = quality.IsNumber() || (quality.IsString() && ToInt(quality.AsString()));
  const int value = numeric ? quality.AsInt() : 1;
  return value >= 1 && value <= EscortData::kQualities ? value : 1;
}

}  // namespace

struct EscortView::Ui {
  GridScroll<ActBaseCell> awards;
  NodePtr highlight;
};

EscortView::EscortView() : BaseView(ViewDef("Escort")) {
  UseCommonFrame(ResPath::GetWord("word_escort"));
  config_tab_.push_back({"escort_ui_cfg", 1});
  texture_path_list_ = {"res/xui/escort.png"};
  SetModal(true);
  SetBackRenderTexture(true);
}

EscortView::~EscortView() = default;

void EscortView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void EscortView::CloseCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void EscortView::LoadCallBack() {
  insure_ticked_ = false;
  OnClick("btn_common", [this] { OnStart(); });
  OnClick("btn_re", [] { EscortCtrl::RefreEscortCarReq(0, 0); });
  OnClick("btn_help", [] { DescTip::Instance().SetContent(Language::Escort::DetailContent); });
  OnClick("btn_select", [this] { OnSelectInsure(); });
  OnClick("btn_up", [this] { OpenConfirmInsureEscDlg(); });
  OnClick("btn_onekey", [this] { OpenOnekeyTopDlg(); });
  OnClick("btn_buy", [] { BuyToken(); });
  // Both dialogs are made at each load and dropped in ReleaseCallBack. The price in the second
  // one's text is fixed at this moment.
  confirm_dlg_ =
      std::make_unique<Alert>(Language::Escort::ConfirmDlgContent[0], [] { EscortCtrl::StartEscortingReq(1); });
  onekey_top_dlg_ =
      std::make_unique<Alert>(Format(Language::Escort::ConfirmDlgContent[2], EscortData::GetEscortCfg().onekeyConsume),
                              [] { EscortCtrl::RefreEscortCarReq(1, 0); });
  const Placeholder& spot = Ph("ph_award_1");
  ui_->awards.Create(spot, {.line_dis = BaseCell::SIZE + 2, .direction = ScrollDir::Horizontal, .zorder = 99});
  // The grid starts empty; the awards arrive with the first flush that carries a quality.
  ui_->awards.SetDataList({});
  // Only the tick box chooses insurance: the layout's insured button stays hidden.
  SetShown("btn_up", false);
  SetShown("btn_img", false);
  // A bag change redraws the token count alone and leaves quality, awards and times as they are.
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [this](const BagNotice&) { Flush(0, "escort_token"); });
}

void EscortView::OnFlush(const FlushParams& params) {
  for (const auto& [key, value] : params.by_key) {
    // ShowIndexCallBack sends this key on showing the window; it carries nothing to draw.
    if (key == "all") continue;
    if (key == "OnOpenView") {
      FillWindow(value);
    } else if (key == "escort_token") {
      FlushToken();
    } else {
      // Every remaining key lands here, such as the controller's refre_quality. The flushed value
      // is ignored, as the result is read from EscortData.
      FlushRefreshResult();
    }
  }
}

void EscortView::ReleaseCallBack() {
  confirm_dlg_.reset();
  onekey_top_dlg_.reset();
  insure_ticked_ = false;
  // Without this reset, ShowQuality would take the same quality as already shown after a reload
  // and leave the new widgets without highlight and graying.
  shown_quality_.reset();
}

void EscortView::FillWindow(const Value& params) {
  const int quality = ValidQuality(params[Enum::Quality]);
  const auto awards = EscortData::GetAwardsCfg();
  const auto found = awards.find(quality);
  // A quality without awards has no entry in the map, so an empty list replaces the awards of the
  // quality shown before.
  ui_->awards.SetDataList(found != awards.end() ? found->second : std::vector<ItemDataWrapper>{});
  ShowQuality(quality);
  SetFreeTimes(params[Enum::RefreTimes].AsInt());
  // The default of -1 lies outside the two states and gives a blank label, so an absent state is
  // not mistaken for the ordinary time.
  const int is_double = params[Enum::IsDouble].AsInt(-1);
  const auto& states = Language::Escort::IsDoubleTime;
  SetText("lbl_state", is_double >= 0 && is_double < std::ssize(states) ? states[is_double] : "");
  SetText("lbl_escort_times", Format(Language::Escort::Times, params[Enum::EscortTimes].AsInt()));
  FlushToken();
}

void EscortView::FlushToken() {
  const auto& token = EscortData::GetEscortCfg().tYBL;
  // When the row names no token, the count shown is 0.
  const double held = token ? BagData::Instance().GetItemNumInBagById(token->id) : 0;
  SetText("lbl_consume", Format(Language::Escort::RefreCost, static_cast<int64_t>(held)));
}

void EscortView::FlushRefreshResult() {
  // A reference into EscortData, so the clamping of times below changes the stored result too.
  EscortRefreData& result = EscortData::Instance().GetRefreQualityData();
  const int quality = ValidQuality(result.quality);
  ShowQuality(quality);
  const auto awards = EscortData::GetAwardsCfg();
  const auto found = awards.find(quality);
  ui_->awards.SetDataList(found != awards.end() ? found->second : std::vector<ItemDataWrapper>{});
  const int most = EscortData::GetEscortCfg().maxRefresh;
  // With a maximum of 5, a reported 7 is stored back as 5.
  result.times = std::min(result.times, most);
  SetFreeTimes(result.times);
}

void EscortView::SetFreeTimes(int used) {
  const int most = EscortData::GetEscortCfg().maxRefresh;
  // Turns refreshes used into refreshes left: with a maximum of 5, 2 used shows 3, and 5 or more
  // used shows 0.
  SetText("lbl_free_times", Format(Language::Escort::Times, std::max(0, most - std::min(used, most))));
}

void EscortView::ShowQuality(int quality) {
  if (shown_quality_ == quality) return;
  shown_quality_ = quality;
  const NodePtr car = Get(CarName(quality));
  // The highlight is created once, in the size of the first car shown, and from then on only
  // moved. If its creation fails, the graying below still marks the choice.
  if (!ui_->highlight) {
    ui_->highlight = XUI::CreateImageViewScale9({}, car->getContentSize(), ResPath::GetCommon("img9_109"));
    if (ui_->highlight) Get("layout_escort")->addChild(ui_->highlight, 50);
  }
  if (ui_->highlight) ui_->highlight->setPosition(car->getPosition());
  // Each car is set anew, so for quality 3 the cars 1, 2 and 4 turn gray and car 3 regains its
  // color.
  for (int each = 1; each <= EscortData::kQualities; ++each) Get(CarName(each))->setGrey(each != quality);
}

void EscortView::OnSelectInsure() {
  insure_ticked_ = !insure_ticked_;
  SetShown("btn_img", insure_ticked_);
}

void EscortView::OpenConfirmInsureEscDlg() {
  // The dialog exists only between load and release, yet the controller's second confirmation can
  // call this as well, hence the test.
  if (confirm_dlg_) confirm_dlg_->Open();
}

void EscortView::OpenOnekeyTopDlg() {
  if (onekey_top_dlg_) onekey_top_dlg_->Open();
}

void EscortView::BuyToken() {
  // Does nothing when the escort row has no token.
  if (const auto& token = EscortData::GetEscortCfg().tYBL) TipCtrl::OpenQuickBuyItem(token->id);
}

// While the activity is open, a ticked insurance asks for the insurance confirmation and an
// unticked one starts at once. Outside its time, the ticked case asks about the time first and the
// insurance second, and the unticked case asks about the time only.
void EscortView::OnStart() {
  EscortCtrl& ctrl = EscortCtrl::Instance();
  const bool open = ActivityData::IsSomeActOpenNow(DAILY_ACTIVITY_TYPE::YA_SONG);
  if (open) return insure_ticked_ ? OpenConfirmInsureEscDlg() : EscortCtrl::StartEscortingReq(0);
  if (insure_ticked_) return ctrl.NotDoubleEscConfDlg2().Open();
  // Once its box shows a tick, this one is not asked again, however it was closed.
  if (ctrl.NotDoubleEscConfDlg1().GetIsNolongerTips()) return EscortCtrl::StartEscortingReq(0);
  ctrl.NotDoubleEscConfDlg1().Open();
}

}  // namespace tavo
