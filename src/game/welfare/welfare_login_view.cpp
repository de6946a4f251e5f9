// The seven-day login page: a card for every login day over a progress track; below, the chosen day's rewards, money
// and effect, the button that takes its login reward and the one for the first recharge of the current day.
#include <algorithm>

#include "base/format.h"
#include "base/lookup.h"
#include "config/welfare_cfg.h"
#include "core/render_unit.h"
#include "engine/animate_sprite.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_image.h"
#include "engine/widgets/x_loading_bar.h"
#include "engine/widgets/x_scroll_view.h"
#include "game/common/events/other_event_type.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/item/item_data.h"
#include "game/welfare/welfare_ctrl.h"
#include "game/welfare/welfare_pages.h"
#include "game/welfare/welfare_strings.h"
#include "game/widgets/cell_list.h"
#include "gameui/widgets/base_render.h"
#include "gameui/widgets/grid_scroll.h"
#include "gameui/widgets/number_bar.h"
#include "gameui/xui.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

namespace WF = Language::Welfare;

// Holds only what the config gives. Flags and selection are read when a card is drawn, so
// redrawing the cards is enough to bring them up to date.
struct DayCard {
  int index = 0;  // the day
  std::string name;
};

// Also serves as the highest valid day, so the ids in the table have to run from 1 without gaps.
int DayCount() { return static_cast<int>(Config(SevenDayAwardCfg).size()); }

class LoginRewardRender : public Render<DayCard> {
 public:
  // The reference has to stay valid for as long as the strip keeps its cards; the page itself
  // creates them in LoadCallBack.
  explicit LoginRewardRender(const WelfareLoginView& page) : page_(page) {}

 private:
  void OnFlush(const DayCard& card) override {
    const LoginRewardData& data = LoginRewardData::Instance();
    // The page, not the strip, decides which card is marked, and the background picture shows it.
    // That is why there is no separate select effect.
    const bool selected = page_.Selected() == card.index;
    SetImage("img_bg", ResPath::GetWelfare(selected ? "reward_bg_select" : "reward_bg"));
    SetImage("img_day", ResPath::GetLoginReward(Format("word_day_%d", card.index)));
    SetText("lbl_itemName", card.name);
    const auto items = LoginRewardData::GetLoginRewardData(card.index);
    SetShown("img_icon", !items.empty());
    // The first item of the day stands for the whole reward; a day without items hides the icon.
    if (!items.empty()) SetImage("img_icon", ResPath::GetItem(ItemData::GetItemConfig(items.front().item_id).icon));
    const int login = data.GetLoginRewardFlag(card.index);
    const int extra = data.GetLoginRechargeFlag(card.index);
    const bool today = card.index == data.GetAddLoginTimes();
    // A login flag of 2 means taken. On the current day the stamp also waits while the recharge
    // reward can be taken: with login 2 and extra 1 there is a red dot and no stamp, with extra 0
    // the stamp appears.
    SetShown("img_stamp", today ? extra != 1 && login == 2 : login == 2);
    SetRedDot("img_bg", login == 1 || extra == 1);
  }
  NodePtr CreateSelectEffect() override { return nullptr; }

  const WelfareLoginView& page_;
};

}  // namespace

struct WelfareLoginView::Ui {
  GridScroll2<LoginRewardRender> cards;
  AwardList rewards;
  AwardList rewards2;
  std::shared_ptr<AnimateSprite> effect;
  std::optional<NumberBar> day_bar;
  std::optional<NumberBar> money_bar;
  Handle charge_watch;
};

WelfareLoginView::WelfareLoginView() : SubView(ViewDef("Welfare#LoginReward")) {
  config_tab_ = {{"welfare_ui_cfg", 4}};
  texture_path_list_ = {ResPath::GetLoginReward.Atlas()};
}

WelfareLoginView::~WelfareLoginView() = default;

void WelfareLoginView::LoadCallBack() {
  const Placeholder& card = Ph("ph_card");
  ui_->cards.Create(Ph("ph_card_list"), {.row = card.record, .line_dis = card.w, .direction = ScrollDir::Horizontal},
                    [this] { return std::make_unique<LoginRewardRender>(*this); });
  ui_->cards.SetSelectCallBack([this](const DayCard& card, int) { Select(card.index); });
  ui_->cards.GetView()->addScrollEventListener([this](XScrollView&, ScrollEventType, float, float) { FlushArrows(); });
  ui_->rewards.Create(Ph("cell_list"), {.interval = 15, .center = true});
  ui_->rewards2.Create(Ph("cell_list2"), {.interval = 15, .center = true});
  // Needs the strip and both reward lists created above, because it fills them and selects a day.
  Refresh();
  // Takes effect only if the refresh could not select a valid day, for instance with an empty
  // table.
  if (getindex_ < 1 || getindex_ > DayCount()) getindex_ = 1;
  // The day is read at the click, so the request follows the latest selection.
  OnClick("btn_get_award", [this] { WelfareCtrl::GetSevenDaysLoadingRewardsReq(getindex_); });
  OnClick("btn_recharge", [this] {
    const LoginRewardData& data = LoginRewardData::Instance();
    // The button has two roles. On the current day with its recharge reward ready it sends the
    // same request as the other button; in every other case it leads to the recharge view.
    if (getindex_ == data.GetAddLoginTimes() && data.GetLoginRechargeFlag(getindex_) == 1) {
      return WelfareCtrl::GetSevenDaysLoadingRewardsReq(getindex_);
    }
    ViewDef("Welfare").Close();
    ViewDef("ZsVip#Recharge").Open();
  });
  // The arrows beside the strip move it by one card, as they point.
  const float step = card.w;
  for (const auto& [arrow, way] : {std::pair{"img_left", 1.f}, std::pair{"img_right", -1.f}}) {
    OnClick(arrow, [this, step, way] {
      const auto view = ui_->cards.GetView();
      // The inner position falls below 0 as the strip moves on, so adding a card's width brings
      // back earlier cards and subtracting one shows later cards.
      view->scrollToPosition(view->getInnerPosition() + Vec2{way * step, 0}, 0.2f, true);
    });
  }
  AddEvent(LoginRewardData::Instance(), LoginRewardData::CHANGE_VIEW_DATA, [this] { Refresh(); });
  ui_->charge_watch =
      GlobalEventSystem().Bind(OtherEventType::TODAY_CHARGE_GOLD_CHANGE, [this](int64_t) { Refresh(); });
}

// This watch hangs on the global event system rather than on the page, so it is dropped
// explicitly; a later event would otherwise call into a released page.
void WelfareLoginView::ReleaseCallBack() { ui_->charge_watch = {}; }

// Everything again, after a change of the seven-day state or of today's charge.
void WelfareLoginView::Refresh() {
  std::vector<DayCard> cards;
  for (const SevenDayRow& row : Config(SevenDayAwardCfg)) cards.push_back({row.id, row.name});
  ui_->cards.SetDataList(cards);
  FlushProgress();
  // Chooses the day afresh on every refresh, so a day that the player had tapped is not kept.
  AutoSelect();
  FlushLabels();
}

void WelfareLoginView::AutoSelect() {
  const LoginRewardData& data = LoginRewardData::Instance();
  int sel = data.GetLoginRewardCanGetIndex();
  // With nothing to take, the page points to the next day, capped at the last. After 3 login days
  // out of 7 it shows day 4; after 7 it stays on day 7.
  if (sel <= 0) sel = std::min(DayCount(), data.GetAddLoginTimes() + 1);
  // The lower bound of 1 matters for an empty table, where the line above gives 0.
  Select(std::max(sel, 1));
  // Day 1 skips the scroll and leaves the strip where it is.
  if (sel - 1 > 0) ui_->cards.SetSelectItemToTop(sel - 1);
}

void WelfareLoginView::Select(int day) {
  // A day outside the table changes nothing: the previous selection and its rewards stay on show.
  if (day < 1 || day > DayCount()) return;
  getindex_ = day;
  const auto items = LoginRewardData::GetLoginRewardData(day);
  ui_->rewards.SetDataList(items);
  ui_->rewards2.SetDataList(items);
  const Placeholder& spot = Ph("ph_effect");
  // One sprite serves all days; later selections only give it another animation.
  if (!ui_->effect) {
    ui_->effect =
        RenderUnit::CreateEffect(std::nullopt, spot.parent.get(), {.position = spot.Position() - Vec2{0, 50}});
  }
  const ResPath::Anim anim = ResPath::GetEffectUiAnimPath(LoginRewardData::GetLoginRewardEffect(day));
  ui_->effect->setAnimate(anim.path, anim.name, COMMON_CONSTS::MAX_LOOPS, FrameTime::Effect);
  if (!ui_->day_bar) {
    ui_->day_bar.emplace();
    ui_->day_bar->Create(Ph("ph_login_day"), ResPath::GetCommon("num_215_"), NumberBarGravity::Center);
    // The shift is relative to the present position, so it belongs in this one-time block.
    // Repeated at each selection, it would lower the number by another 8 every time.
    ui_->day_bar->SetPosition(ui_->day_bar->GetView()->getPosition() - Vec2{0, 8});
    ui_->day_bar->SetSpace(-8);
  }
  if (!ui_->money_bar) {
    ui_->money_bar.emplace();
    ui_->money_bar->Create(Ph("ph_money"), ResPath::GetCommon("num_216_"), NumberBarGravity::Center);
    ui_->money_bar->SetPosition(ui_->money_bar->GetView()->getPosition() - Vec2{0, 8});
    ui_->money_bar->SetSpace(-8);
  }
  ui_->day_bar->SetNumber(day);
  ui_->money_bar->SetNumber(LoginRewardData::Instance().GetLoginRewardMoney(day));
  FlushButtons(day);
  // The cards ask the page which day is selected, so this comes after getindex_ has changed; it
  // moves the mark from the old card to the new one.
  ui_->cards.RefreshItems();
}

void WelfareLoginView::FlushButtons(int day) {
  // An invalid day falls back to the selected one.
  if (day < 1 || day > DayCount()) day = getindex_;
  const LoginRewardData& data = LoginRewardData::Instance();
  const int login = data.GetLoginRewardFlag(day);
  const int extra = data.GetLoginRechargeFlag(day);
  const auto take = Get<XButton>("btn_get_award");
  // Only a reward already taken disables the button; the red dot below tells whether it can be
  // taken now.
  take->setEnabled(login != 2);
  take->setTitleText(login == 2 ? WF::Taken : WF::TakeReward);
  SetRedDot("btn_get_award", login == 1);
  const auto recharge = Get<XButton>("btn_recharge");
  // State 0 stays clickable because the click then leads to recharging, and state 1 because it can
  // take the reward.
  recharge->setEnabled(extra == 0 || extra == 1);
  // The clamp keeps the index within the five titles, whatever flag comes in.
  recharge->setTitleText(WF::RechargeTitles[static_cast<size_t>(std::clamp(extra, 0, 4))]);
  SetRedDot("btn_recharge", extra == 1);
}

void WelfareLoginView::FlushLabels() {
  const LoginRewardData& data = LoginRewardData::Instance();
  const int today = data.GetAddLoginTimes();
  SetText("lbl_days", WF::LoginDays + std::to_string(today));
  // The server's own flag of the current day, which says taken only once it is; unchanged while it sent none.
  if (const SevenDayFlag* pair = data.GetFlagPair(today)) {
    SetText("lbl_reward_get", Format(WF::ExtraReward, pair->recharge == 1 ? 1 : 0));
  }
}

void WelfareLoginView::FlushProgress() {
  const LoginRewardData& data = LoginRewardData::Instance();
  const int days = DayCount();
  int last = 1;
  for (int d = 1; d <= days; ++d) {
    // The last day with a flag other than 0 wins, even if earlier days have 0.
    if (data.GetLoginRewardFlag(d) != 0) last = d;
  }
  // The first day stands at the start of the track, so day 4 of 7 gives 3 * 100 / 7, about 42.9
  // percent. An empty table gives 0 instead of a division by zero.
  Get<XLoadingBar>("prog_130_progress")->setPercent(days > 0 ? (last - 1) * 100.0 / days : 0);
}

void WelfareLoginView::FlushArrows() {
  // The scroll listener calls this on every movement of the strip, so it does nothing unless the
  // page is open and loaded.
  if (!IsOpen() || !IsLoaded()) return;
  const auto view = ui_->cards.GetView();
  const float offset = -view->getInnerPosition().x;
  // The farthest the strip can scroll. With 1400 of cards in a view of 1000 this is 400: an offset
  // of 150 shows both arrows, 400 only the left one.
  const float end = view->getInnerContainerSize().width - view->getContentSize().width;
  // At the left end only the right arrow shows, even when the cards do not scroll.
  SetShown("img_left", offset > 0);
  SetShown("img_right", offset <= 0 || offset < end);
}

}  // namespace tavo
