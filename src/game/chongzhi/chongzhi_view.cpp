// The recharge page and the free recharge window.
#include <cmath>

#include "base/format.h"
#include "base/random.h"
#include "base/timer_quest.h"
#include "core/render_unit.h"
#include "engine/action.h"
#include "engine/animate_sprite.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_image.h"
#include "engine/widgets/x_layout.h"
#include "engine/widgets/x_loading_bar.h"
#include "engine/widgets/x_rich_text.h"
#include "engine/widgets/x_text.h"
#include "game/bag/bag_consumes.h"
#include "game/chongzhi/chongzhi_ctrl.h"
#include "game/chongzhi/chongzhi_strings.h"
#include "game/chongzhi/chongzhi_views.h"
#include "game/common/color.h"
#include "game/common/common_data_manager.h"
#include "game/common/common_strings.h"
#include "game/common/game_math.h"
#include "game/common/res_path.h"
#include "game/guide/guide_ctrl.h"
#include "game/role/role_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/tip/tip_ctrl.h"
#include "game/vip/vip_data.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/widgets/grid_scroll.h"
#include "gameui/widgets/number_bar.h"
#include "gameui/widgets/progress_bar.h"
#include "gameui/xui.h"
#include "host/user_default.h"

namespace tavo {
namespace {

constexpr char kGuideKey[] = "free_recharge_guide";
constexpr int kGuideEffect = 2164;
constexpr int kGlowEffect = 2166;
constexpr int kPricesALine = 3;
constexpr int kCountInSteps = 4;
// Added to the round's length: for these last seconds of the countdown the button is disabled and
// the result is already shown, which leaves time for a late total to come in before the player can
// claim.
constexpr int kLockSeconds = 3;
constexpr double kCoinFlight = 0.5;
constexpr int kCoinScatter = 50;

// Leaving the title out keeps the text that the button has now.
void SetButton(const std::shared_ptr<XButton>& button, bool enabled, std::optional<std::string> title = {}) {
  button->setEnabled(enabled);
  if (title) button->setTitleText(std::move(*title));
}

// One tier of the price list; the page pays its price as gold when it is tapped.
class ChongzhiItemRender : public Render<PriceRow> {
  void CreateChildCallBack() override {
    price_.Create(Ph("ph_money"), ResPath::GetCommon("num_20_"), NumberBarGravity::Center);
    price_.SetHasPlus(true);
    ratio_.Create(Ph("ph_ratio"), ResPath::GetCommon("num_14_"), NumberBarGravity::Center);
    for (const char* label : {"lbl_gold_num", "lbl_double_times"}) Get<XText>(label)->enableOutline();
  }

  void OnFlush(const PriceRow& row) override {
    SetText("lbl_zs_num", Format(Language::ChongZhi::ZsTips, ChongzhiData::GetZsNumByGoldNum(row.gold)));
    SetText("lbl_gold_num", Format("%s%s", row.gold, Language::Common::Diamond));
    price_.SetNumber(static_cast<int64_t>(row.money));
    const ChongzhiData* data = ChongzhiData::Find();
    // No data object, a rebate that is off and a tier without a configured rebate all end as
    // nullopt, so the count and the multiple are hidden together.
    const std::optional<TierRebate> rebate =
        data && data->GetIsOpenDouble() == 1 ? ChongzhiData::GetMaxTimes(row.gold) : std::nullopt;
    // With 3 rebates allowed and 1 used the row shows 剩余2次; with 3 used it shows none.
    const bool rebates_left = rebate && row.show_double < rebate->max_times;
    SetText("lbl_double_times",
            rebates_left ? Format(Language::ChongZhi::RebateTimes, rebate->max_times - row.show_double) : "");
    SetShown("img_ratio", rebates_left);
    ratio_.GetView()->setVisible(rebates_left);
    // An extra of 1 gives the list "2", "bi": the multiple is the extra plus the tier's own gold.
    if (rebates_left) ratio_.SetNumberList({std::to_string(rebate->extra + 1), "bi"});
  }

  // A row selected before it is built is built for it.
  NodePtr CreateSelectEffect() override {
    CreateChild();
    const auto bg = Get("img_bg");
    const auto mark =
        XUI::CreateImageViewScale9(bg->getPosition(), bg->getContentSize(), ResPath::GetCommon("img9_109"));
    mark->setName("img_select");
    // The mark takes the position of the background, so it must have the same parent to lie
    // exactly over it.
    bg->getParent()->addChild(mark, 50);
    return mark;
  }

  NumberBar price_;
  NumberBar ratio_;
};

}  // namespace

// --- ChongzhiView

struct ChongzhiView::Ui {
  GridScroll<ChongzhiItemRender> prices;
  std::shared_ptr<AnimateSprite> guide;
};

ChongzhiView::ChongzhiView() : SubView(ViewDef("ZsVip#Recharge")) {
  config_tab_ = {{"zs_vip_ui_cfg", 3}};
  texture_path_list_ = {ResPath::GetZsVip.Atlas()};
}

ChongzhiView::~ChongzhiView() = default;

void ChongzhiView::LoadCallBack() {
  SetRichText("rich_2", Language::ChongZhi::Text_1, 20, COLOR3B::WHITE);
  OnClick("btn_1", [this] { OnFreeRecharge(); });
  OnClick("btn_2", [] { ViewDef("ZsVip#Privilege").Open(); });
  // The noble red packets, which no window of theirs hosts.
  OnClick("btn_3", [] { ViewDef("ZsVipRedpacker").Open(); });
  BindRedDot("btn_3", "ZsVipRedpacker");
  // The difference is passed on, so spending gold arrives as a negative gain.
  AddEvent(RoleData::Instance(), RoleData::ATTR_CHANGE(OBJ_ATTR::ACTOR_GOLD),
           [this](const AttrChange& change) { OnGoldChange(change.value - change.old_value); });
  // The balances at the page's foot follow the top bar's, whatever spends or pays them while the page is open.
  for (const tagAwardType money : {tagAwardType::qatYuanbao, tagAwardType::qatMoney}) {
    // A currency without a role attribute gets no listener; its balance is then refreshed by a
    // flush.
    if (const std::optional<OBJ_ATTR> attr = RewardRypeAttrName(money))
      AddEvent(RoleData::Instance(), RoleData::ATTR_CHANGE(*attr), [this](const AttrChange&) { ShowBalances(); });
  }
  // The amount won is ignored here: the page flushes to show the free recharges left.
  AddEvent(ChongzhiData::Instance(), ChongzhiData::FREE_RECHARGE_CHANGE, [this](double) {
    if (IsOpen() && IsLoaded()) Flush();
  });
}

// The operator's price list is asked for at each opening, while the rebates used are asked for
// only when the double rebate is on, since the rows show them in that state alone.
void ChongzhiView::OpenCallBack() {
  ChongzhiCtrl::Instance().ReqRechargeConfig();
  if (ChongzhiData::Instance().GetIsOpenDouble() == 1) ChongzhiCtrl::Instance().SendDoubleInfo();
}

// Lifts the forced stop of guide tasks when the page closes; without a guide controller there is
// nothing to lift.
void ChongzhiView::CloseCallBack() {
  if (GuideCtrl* guide = GuideCtrl::Find()) guide->SetForceStopTask(false);
}

void ChongzhiView::ShowIndexCallBack(int) {
  UpdateGuideEffect();
  Flush();
}

// The effect shows at the first show on a device, and goes at the next one or at the free recharge button.
void ChongzhiView::UpdateGuideEffect() {
  // An effect still held means that this is a later show of the same page: it is taken off and no
  // new one is made. After that the stored key answers for every further show.
  if (ui_->guide) {
    ui_->guide->removeFromParent();
    ui_->guide = nullptr;
    return;
  }
  if (UserDefault::getInstance().getStringForKey(kGuideKey) == "1") return;
  const auto button = Get("btn_1");
  ui_->guide = RenderUnit::CreateEffect(kGuideEffect, Get("layout_chongzhi"),
                                        {.position = button->getPosition() + Vec2{60, -20}, .zorder = 200});
  ui_->guide->setName("guide_effect");
  // Stored as soon as the effect is made and not when the button is tapped, so a player who leaves
  // without tapping does not get it again.
  UserDefault::getInstance().setStringForKey(kGuideKey, "1");
}

void ChongzhiView::OnFlush(const FlushParams&) {
  ChongzhiData& data = ChongzhiData::Instance();
  // The grid is built at the first flush and kept; later flushes only hand it new rows, and the
  // select callback is set once.
  if (!ui_->prices.IsCreated()) {
    ui_->prices.Create(
        Ph("ph_items_list"),
        {.row = Ph("ph_item_info_panel").record, .line_count = kPricesALine, .line_dis = Ph("ph_item_info_panel").h});
    // The grid selects the row first, then the row pays.
    ui_->prices.SetSelectCallBack([](ChongzhiItemRender& item) {
      // The row's price in money goes to the controller, not its gold. A row without data starts
      // no payment.
      if (item.GetData()) ChongzhiCtrl::Recharge(item.GetData()->money);
    });
  }
  // Asked for again at each flush, because the active list can change from the packaged one to the
  // operator's, and its used rebates change with each answer of the server.
  ui_->prices.SetDataList(data.GetRechargeCfg());
  ui_->prices.JumpToTop();
  SetShown("lbl_no_price", data.GetRechargeCfg().empty());

  const int left = data.FreeRechargesLeft();
  SetRichText("rich_1",
              Format(Language::ChongZhi::FreeLine, left > 0 ? COLORSTR::GREEN : COLORSTR::RED, left,
                     ChongzhiData::FreeRechargeAllowance()),
              20);
  ShowBalances();
}

void ChongzhiView::ShowBalances() {
  // The attribute listeners call this directly and not through Flush, so it checks for itself that
  // the widgets exist.
  if (!IsLoaded()) return;
  SetText("lbl_yb_num", GameMath::GetStringShowMoneynum(BagConsumes::GetConsumesCount(0, tagAwardType::qatYuanbao)));
  SetText("lbl_coin_num", GameMath::GetStringShowMoneynum(BagConsumes::GetConsumesCount(0, tagAwardType::qatMoney)));
}

// The guide effect goes first, even when no free recharge is left, since the tap has shown that
// the player found the button. The game window opens only from the alert's confirmation.
void ChongzhiView::OnFreeRecharge() {
  if (ui_->guide) {
    ui_->guide->removeFromParent();
    ui_->guide = nullptr;
  }
  if (ChongzhiData::Instance().FreeRechargesLeft() <= 0) {
    return SysMsgCtrl::FloatingTopRightText(Language::ChongZhi::NoTimesLeft);
  }
  TipCtrl::OpenAlert(Format(Language::ChongZhi::Text_4, ChongzhiData::FreeRechargeSeconds()),
                     [] { ViewDef("FreeRecharge").Open(); });
}

// Runs for each change of gold, spending included. The flush shows what is known now; the request
// after it brings the rebates used, as a gain may be a recharge that used one up.
void ChongzhiView::OnGoldChange(int64_t gained) {
  Flush();
  if (ChongzhiData::Instance().AsksDoubleInfoAfterGain(gained)) ChongzhiCtrl::Instance().SendDoubleInfo();
}

// --- FreeRechargeView

struct FreeRechargeView::Ui {
  NumberBar vip_level;
  ProgressBar vip_bar;
  std::shared_ptr<AnimateSprite> glow;
  // The coins that were sent flying. They are children of the root node too, so clearing this list
  // alone would leave them on the screen.
  std::vector<NodePtr> coins;
};

FreeRechargeView::FreeRechargeView() : BaseView(ViewDef("FreeRecharge")) {
  config_tab_ = {{"zs_vip_ui_cfg", 13}};
  texture_path_list_ = {ResPath::GetZsVip.Atlas()};
  SetModal(true);
  // The player taps fast during a round, and a tap beside the button must not close the window.
  SetIsAnyClickClose(false);
  SetBgOpacity(150);
}

FreeRechargeView::~FreeRechargeView() = default;

void FreeRechargeView::LoadCallBack() {
  ui_->vip_level.Create(Ph("ph_vip_lv"), ResPath::GetZsVip("vip_num_"), NumberBarGravity::Center);
  ui_->vip_bar.SetView(Get<XLoadingBar>("prog_bg"));
  ui_->vip_bar.SetPercent(0, false);
  // The points stand on the bar: an outline keeps them readable over its gold fill.
  Get<XText>("lbl_vip_prog")->enableOutline();
  SetShown("img_1", false);
  SetButton(Get<XButton>("btn_1"), false);
  XUI::AddClickEventListener(
      Get<XButton>("btn_1"),
      [this] {
        // One button has two jobs, and timer_ decides between them: while the countdown runs a tap
        // is reported to the server with 2, and once Tick has dropped the timer the same button
        // closes the window. StartCountdown reports the start of the round with 1.
        if (timer_) return ChongzhiCtrl::SendFreeRecharge(2);
        ViewDef("FreeRecharge").Close();
      },
      false, 0.1);
  AddEvent(ChongzhiData::Instance(), ChongzhiData::FREE_RECHARGE_CHANGE, [this](double change) {
    if (IsOpen() && IsLoaded()) OnMoneyChange(change);
  });
}

// Puts back everything that an earlier round left behind, then plays the count-in; the countdown
// starts from the last step of its action sequence. The button stays disabled until then, so no
// tap is sent before the round has begun.
void FreeRechargeView::ShowIndexCallBack(int) {
  FlushVip();
  SetButton(Get<XButton>("btn_1"), false);
  SetShown("rich_2", false);
  ShowGlow(false);
  sum_money_ = 0;
  timer_ = {};
  // Four steps of a second each: the picture grows in from far and fades in.
  const auto count_in = Get<XImage>("img_1");
  // A count-in that is still running would go on beside the new one and start a second countdown.
  count_in->stopAllActions();
  count_in->setVisible(true);
  std::vector<Action> steps;
  for (int step = 1; step <= kCountInSteps; ++step) {
    // The step is captured by value, since the call runs long after the loop has ended.
    steps.push_back(Call([count_in, step] {
      count_in->loadTexture(ResPath::GetZsVip(Format("free_recharge_%d", step)));
      count_in->setOpacity(97);
      count_in->setScale(8);
    }));
    // The three actions run together and the longest decides the length: the picture is in place
    // after 0.4 seconds, and the Delay of 1 stretches the step to a full second.
    steps.push_back(Spawn(ScaleTo(0.4, 1), FadeIn(0.4), Delay(1)));
  }
  steps.push_back(Call([this] {
    // The window may have been closed by the time the sequence ends.
    if (IsOpen() && IsLoaded()) StartCountdown();
  }));
  count_in->runAction(Sequence(std::move(steps)));
}

// The server is told of the start first, so that the taps which the enabled button then sends
// belong to a started round.
void FreeRechargeView::StartCountdown() {
  ChongzhiCtrl::SendFreeRecharge(1);
  SetButton(Get<XButton>("btn_1"), true, Language::ChongZhi::FreeRecharge);
  // A round of 10 seconds makes 13 ticks, and the text starts at 10 because the lock is taken off
  // what is shown.
  left_time_ = ChongzhiData::FreeRechargeSeconds() + kLockSeconds;
  timer_ = GlobalTimerQuest().AddTimesTimer([this] { Tick(); }, 1, left_time_);
  SetRichText("rich_1", Format(Language::ChongZhi::Text_3, left_time_ - kLockSeconds), 20, COLOR3B::GREEN);
  SetShown("rich_1", true);
  SetShown("img_1", false);
}

// One call a second. For a round of 10 the count falls from 13: ticks 12 to 4 show 9 to 1 seconds
// left, ticks 3 to 1 lock the button and show the result, and tick 0 drops the timer and enables
// the button for closing.
void FreeRechargeView::Tick() {
  if (!IsOpen() || !IsLoaded()) {
    timer_ = {};
    return;
  }
  --left_time_;
  if (left_time_ > kLockSeconds) {
    SetRichText("rich_1", Format(Language::ChongZhi::Text_3, left_time_ - kLockSeconds), 20, COLOR3B::GREEN);
    SetShown("rich_1", true);
  } else if (left_time_ > 0) {
    // Done again at each locked second: coins of answers that arrive late are removed, and the
    // flush puts the new number of seconds in the button's title.
    SetButton(Get<XButton>("btn_1"), false);
    SetShown("rich_1", false);
    RemoveCoins();
    Flush();
  }
  if (left_time_ <= 0) {
    // From here on a tap closes the window, and a total that comes in late is flushed by
    // OnMoneyChange.
    timer_ = {};
    SetButton(Get<XButton>("btn_1"), true, Language::ChongZhi::ClaimRecharge);
  }
}

// The sign tells two messages apart: a positive change is the win of one tap and flies in as coins
// while the timer runs, a negative one is the total of the round, so -250 sets sum_money_ to 250.
// A change of 0 does nothing.
void FreeRechargeView::OnMoneyChange(double change) {
  if (timer_ && change > 0) return FlyCoins(static_cast<int64_t>(change));
  if (change < 0) {
    sum_money_ = static_cast<int64_t>(-change);
    // While the timer runs, the ticks of the lock flush the total; afterwards nothing else would
    // show it.
    if (!timer_) Flush();
  }
}

void FreeRechargeView::OnFlush(const FlushParams&) {
  FlushVip();
  // 0 stands for no total received yet, so the total in the record fills in; a later negative
  // change overwrites it. Without a record the text shows 0.
  if (sum_money_ == 0) {
    const auto& record = ChongzhiData::Instance().GetFreeRecharge();
    sum_money_ = record ? record->total_money : 0;
  }
  SetRichText("rich_2", Format(Language::ChongZhi::Text_2, sum_money_), 42, COLOR3B::GOLD);
  SetShown("rich_2", true);
  std::string title = Language::ChongZhi::ClaimRecharge;
  // The seconds are shown only during the lock; at 0 the title is the bare claim text.
  if (left_time_ > 0) title += Format(Language::ChongZhi::SecondsLeft, left_time_);
  Get<XButton>("btn_1")->setTitleText(title);
  ShowGlow(true);
}

// Each part of the split becomes one coin with its own number, so a win of 3 sends three coins of
// 1 and a win of 12 sends five that add up to 12. They start near the numbered placeholders and
// land at random points of the scope.
void FreeRechargeView::FlyCoins(int64_t amount) {
  const Placeholder* scope = FindPh("ph_scope");
  // The placeholder's position is taken as its center: at x 300 with a width of 200 the area
  // starts at 200. Without the placeholder the coins land in a small square at the origin.
  const Rect area =
      scope ? Rect{scope->x - scope->w / 2, scope->y - scope->h / 2, scope->w, scope->h} : Rect{0, 0, 10, 10};
  const std::vector<int64_t> parts = SplitFreeRechargeCoins(amount, [] { return Random::Real(); });
  for (size_t i = 0; i < parts.size(); ++i) {
    // The placeholders are numbered from 1, the parts from 0.
    const Placeholder* start = FindPh(Format("ph_%d", i + 1));
    const Vec2 from = start ? start->Position() : Vec2{};
    const auto coin = XUI::CreateLayout(
        from + Vec2{static_cast<float>(Random::Int(0, kCoinScatter)), static_cast<float>(Random::Int(0, kCoinScatter))},
        {120, 40});
    coin->addChild(XUI::CreateImageView({20, 20}, ResPath::GetZsVip("free_recharge_icon")));
    const auto digits = std::make_shared<XRichText>();
    CommonDataManager::SetUiLabelAtlasImage(
        std::to_string(parts[i]), *digits,
        {.prefix = "num_20_", .folder = "zs_vip", .lead = ResPath::GetZsVip("num_20_plus")});
    digits->setPosition({42, 30});
    coin->addChild(digits);
    GetRootNode()->addChild(coin, 300);
    coin->runAction(MoveTo(kCoinFlight, {area.x + static_cast<float>(Random::Int(0, static_cast<int>(area.width))),
                                         area.y + static_cast<float>(Random::Int(0, static_cast<int>(area.height)))}));
    ui_->coins.push_back(coin);
  }
}

void FreeRechargeView::RemoveCoins() {
  // The list is emptied afterwards, so the repeated calls of the lock do not remove a coin twice.
  for (const NodePtr& coin : ui_->coins) coin->removeFromParent();
  ui_->coins.clear();
}

// Grades above 15 are a second series, numbered from 1 with their own icon.
void FreeRechargeView::FlushVip() {
  const VipProgress vip = VipData::GetVipProgress();
  // The grade arrives already renumbered for its series: grade 16 shows as 1 with the second icon.
  ui_->vip_level.SetNumber(vip.shown_grade);
  SetImage("img_vip_icon", ResPath::GetZsVip(vip.second_series ? "zsvip_vipIcon2" : "zsvip_vipIcon"));
  SetText("lbl_vip_prog", Format("%s/%s", vip.points, vip.need));
  ui_->vip_bar.SetPercent(vip.Percent(), false);
}

// The effect is made at the first call, which ShowIndexCallBack makes with false, so it starts
// hidden. Later calls set its endless animation again before they show or hide it.
void FreeRechargeView::ShowGlow(bool shown) {
  if (!ui_->glow) {
    ui_->glow = RenderUnit::CreateEffect(kGlowEffect, GetRootNode(), {.position = Get("layout_1")->getPosition()});
  } else {
    const ResPath::Anim anim = ResPath::GetEffectUiAnimPath(kGlowEffect);
    ui_->glow->setAnimate(anim.path, anim.name, COMMON_CONSTS::MAX_LOOPS, FrameTime::Effect);
  }
  ui_->glow->setVisible(shown);
}

void FreeRechargeView::CloseCallBack() {
  RemoveCoins();
  timer_ = {};
  // Without this the count-in could reach its last step after the window is closed or reopened.
  // The nodes are looked up with a check, so a window that lacks them closes all the same.
  if (const auto count_in = FindNode("img_1")) count_in->stopAllActions();
  if (const auto button = FindNode<XButton>("btn_1")) button->setEnabled(false);
}

void FreeRechargeView::ReleaseCallBack() {
  timer_ = {};
  // Puts LeftTime back to 0 once the window is released.
  left_time_ = 0;
}

}  // namespace tavo
