/*
 * Draws the two windows of a dead role over a base that holds the killer's name. The one with
 * buttons counts down, then offers its choices, and closes itself from its redraw once the role
 * has hit points. The one without buttons shows a countdown given from outside and leaves closing
 * to others. Each stops its timer on closing and also calls the base, which forgets the killer.
 */
#include "game/fuhuo/fuhuo_view.h"

#include "base/format.h"
#include "base/timer_quest.h"
#include "config/client_global_cfg.h"
#include "engine/widgets/x_scroll_view.h"
#include "game/bag/bag_data.h"
#include "game/fuhuo/fuhuo_ctrl.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "game/scene/scene.h"
#include "game/scene/scene_area.h"
#include "game/shop/shop_data.h"
#include "game/tip/tip_ctrl.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/xui.h"
#include "manager/config_manager.h"
#include "protocolcommon/protocol/protocol_211_fight.h"

namespace tavo {

namespace Language::Fuhuo {
constexpr char FuHuoTips[] = "你被{color;ff2828;%s}击败了";
constexpr char NoKillerTips[] = "你已阵亡";
constexpr char FuhuoName[] = "res/xui/fuhuo/title.png";
constexpr char CountDown[] = "%s秒内可复活...";
constexpr char AutoCountDown[] = "%s秒后自动复活";
constexpr char BuyFuHuo[] = "是否花费%s元宝立即复活？";
}  // namespace Language::Fuhuo

namespace {

constexpr int kWaitSeconds = 3;
constexpr int kStuffFontSize = 22;
constexpr float kRowWidth = 800;
constexpr MoneyType kStuffMoney{3};
// The item whose gold price the revive for gold costs.
constexpr int kGoldReviveItem = 26900;

// Asks for the area the role is in now, so the answer is taken anew on each redraw.
bool MayReviveHere() { return !Scene::Instance().GetCurAreaInfo().attr_t.contains(MapAreaAttribute::aaNotHereRelive); }

int64_t CountInBag(int item_id) { return static_cast<int64_t>(BagData::Instance().GetItemNumInBagById(item_id)); }

}  // namespace

// The record picks the layout within the shared configuration: 1 is the window with buttons, 2 the
// one without.
void FuhuoBaseView::UseLayout(int record) {
  config_tab_ = {{"fuhuo_ui_cfg", record}};
  texture_path_list_ = {"res/xui/fuhuo.png"};
  is_modal_ = true;
}

void FuhuoBaseView::SetKillerName(std::string name) {
  killer_name_ = std::move(name);
  Flush();
}

void FuhuoBaseView::ShowKiller() const {
  using namespace Language::Fuhuo;
  // The name goes into a template with colour markup, so it passes through Plain first. Without a
  // name the text just says that the role has fallen.
  SetRichText("rich_tips", killer_name_.empty() ? NoKillerTips : Format(FuHuoTips, RichTextUtil::Plain(killer_name_)),
              FONTSIZE);
}

// --- With buttons

FuhuoView::FuhuoView() : FuhuoBaseView(ViewDef("Fuhuo")), fuhuo_item_id_(Config(CLIENT_GAME_GLOBAL_CFG).fuhuo_item_id) {
  UseLayout(1);
}

void FuhuoView::LoadCallBack() {
  OnClick("btn_manhuo", [this] { OnGoldFuHuoHandler(); });
  OnClick("btn_fuhuodian", [] { FuhuoCtrl::SendFuhuoReq(REALIVE_TYPE::REALIVE_TYPE_BACK_HOME); });
  // Hit points and the bag both feed OnFlush: the first decides whether the window stays, the
  // second changes the count of revive items.
  for (const OBJ_ATTR half : {OBJ_ATTR::CREATURE_HP_L, OBJ_ATTR::CREATURE_HP_H})
    AddEvent(RoleData::Instance(), RoleData::ATTR_CHANGE(half));
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE);
}

void FuhuoView::ShowIndexCallBack(int) {
  // One more than the wait, because FlushTimer subtracts before it draws. The direct call below
  // turns 4 into 3 and shows it at once; the three ticks then give 2, 1 and 0, and at 0 the
  // buttons appear.
  left_time_ = kWaitSeconds + 1;
  timer_ = GlobalTimerQuest().AddTimesTimer([this] { FlushTimer(); }, 1, kWaitSeconds);
  FlushTimer();
  Flush();
}

void FuhuoView::CloseCallBack() {
  FuhuoBaseView::CloseCallBack();
  timer_.Cancel();
}

void FuhuoView::FlushTimer() {
  const bool is_offered = --left_time_ <= 0;
  SetText("lbl_time", Format(Language::Fuhuo::CountDown, left_time_));
  SetShown("lbl_time", !is_offered);
  SetShown("btn_fuhuodian", is_offered);
  SetShown("btn_manhuo", is_offered);
  // Redraws along with the buttons' appearance, so the spot revive is enabled or not by the area
  // the role lies in now.
  if (is_offered) Flush();
}

void FuhuoView::OnFlush(const FlushParams&) {
  // Comes first: once the role lives, the window closes and nothing else is drawn.
  if (RoleData::Instance().GetHp() > 0) return CloseHelper();
  Get<XButton>("btn_manhuo")->setEnabled(MayReviveHere());
  ShowKiller();
  UpdateFuhuoStuff();
}

void FuhuoView::UpdateFuhuoStuff() {
  const ItemConfig& item = ItemData::GetItemConfig(fuhuo_item_id_);
  // A record with another id means that the item is not configured; the line with its link and
  // count is then left out.
  if (item.id != fuhuo_item_id_) return;
  const auto line = RichTextUtil::ParseRichText(Get<XRichText>("rich_manhuo"), "");
  const auto link = RichTextUtil::CreateLinkText(item.name, kStuffFontSize, COLOR3B::GREEN);
  XUI::AddClickEventListener(link, [this] { TipCtrl::OpenQuickBuyItem(fuhuo_item_id_); });
  XUI::RichTextAddElement(line, link);
  const int64_t count = CountInBag(fuhuo_item_id_);
  // One item is needed, so the count is green from "(1/1)" upwards and red at "(0/1)".
  RichTextUtil::AddText(line, Format("(%d/1)", count), kStuffFontSize, count > 0 ? COLOR3B::GREEN : COLOR3B::RED);
}

// With an item in the bag the request goes out at once, and the count here is left to the bag's
// own update. Without one, the quick tip for a single item opens and no revive is asked for.
void FuhuoView::OnGoldFuHuoHandler() {
  if (CountInBag(fuhuo_item_id_) > 0) return FuhuoCtrl::SendFuhuoReq(REALIVE_TYPE::REALIVE_TYPE_HERE_GOLD);
  TipCtrl::OpenQuickTipItem(false, fuhuo_item_id_, kStuffMoney, 1);
}

// --- Without

FuhuoNoBtnView::FuhuoNoBtnView() { UseLayout(2); }

void FuhuoNoBtnView::LoadCallBack() {
  CreateTopTitle(Language::Fuhuo::FuhuoName, Vec2(435, 432));
  const auto row = Get<XScrollView>("scroll_gongneng_0");
  // The inner width must match the one UpdateArrows computes with, or the right arrow would hide
  // too early or too late.
  row->setInnerContainerSize({kRowWidth, row->getContentSize().height});
  row->addScrollEventListener([this](auto&&...) { UpdateArrows(); });
  // Captures a plain pointer, so the button's handler does not own the row; both belong to this
  // window.
  OnClick("btn_arrow_l", [row = row.get()] { row->jumpToLeft(); });
  OnClick("btn_arrow_r", [row = row.get()] { row->jumpToRight(); });
  // Sets the arrows for the starting position, before any scroll event has come.
  UpdateArrows();
  // The client has no windows for mounts and peris.
  OnClick("btn_equip", [] { ViewDef("Equipment#StrengthMain").Open(); });
  OnClick("btn_appearance", [] { ViewDef("Fashion").Open(); });
  OnClick("btn_card", [] { ViewDef("CardHandlebook#CardView").Open(); });

  const std::optional<StoreRow> price = ShopData::GetItemPriceCfg(kGoldReviveItem, MoneyType::Yuanbao);
  // Without a price row the dialog names 0.
  buy_alert_ = std::make_unique<Alert>(Format(Language::Fuhuo::BuyFuHuo, price ? price->Price().price : 0));
  buy_alert_->SetShowCheckBox(true);
}

void FuhuoNoBtnView::UpdateArrows() const {
  const auto row = Get<XScrollView>("scroll_gongneng_0");
  // The inner container moves left as the row scrolls, so its x is negated. In a view 600 wide, x
  // = -200 means 200 hidden on the left; 200 + 600 reaches 800, so only the left arrow shows. The
  // margin of 1 absorbs rounding at both ends.
  const float hidden_left = -row->getInnerPosition().x;
  SetShown("btn_arrow_l", hidden_left > 1);
  SetShown("btn_arrow_r", hidden_left + row->getContentSize().width < kRowWidth - 1);
}

// Shows the full number at once and then ticks once a second: 5 is drawn, followed by 4 down to 0,
// where the text becomes empty. Reaching 0 does not close the window. A new call replaces the
// timer and starts over.
void FuhuoNoBtnView::SetCountDown(int seconds) {
  left_time_ = seconds;
  const auto tick = [this] {
    --left_time_;
    Flush();
  };
  timer_ = GlobalTimerQuest().AddTimesTimer(tick, 1, seconds);
  Flush();
}

void FuhuoNoBtnView::OnFlush(const FlushParams&) {
  ShowKiller();
  SetText("lbl_tips2", left_time_ > 0 ? Format(Language::Fuhuo::AutoCountDown, left_time_) : "");
}

void FuhuoNoBtnView::CloseCallBack() {
  FuhuoBaseView::CloseCallBack();
  timer_.Cancel();
  // Without this, the next opening would show the seconds left over from the last one.
  left_time_ = 0;
}

}  // namespace tavo
