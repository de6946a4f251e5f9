/*
 * Runs the cycle of deal, turn and reset for the card page. BrandGroup owns the cards and their
 * animations and sends no request itself; ActFlipCardView decides when the group moves and talks
 * to the server. A tapped card does not turn by itself: SendTurn sends the request, and on a later
 * refresh OpenBrand turns the cards that have an item in ActDrawState. SendTurn also holds the
 * bag, and the turn-end callback of the card lets it go. group_ stays null when the layout lacks
 * its placeholders, so the methods that use it test it first.
 */
#include "game/activity_brilliant/draw/act_flip_card_view.h"

#include <cmath>
#include <numbers>

#include "base/clock.h"
#include "base/format.h"
#include "base/time_util.h"
#include "engine/action.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_image.h"
#include "engine/widgets/x_rich_text.h"
#include "game/activity_brilliant/act_draw_state.h"
#include "game/activity_brilliant/activity_brilliant_ctrl.h"
#include "game/activity_brilliant/activity_brilliant_views.h"
#include "game/activity_brilliant/draw/board_page_kit.h"
#include "game/activity_brilliant/draw/board_pages_strings.h"
#include "game/bag/bag_data.h"
#include "game/common/color.h"
#include "game/common/common_consts.h"
#include "game/common/res_path.h"
#include "game/time/time_ctrl.h"
#include "game/widgets/widgets_strings.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/view/alert.h"
#include "gameui/widgets/list_view.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

namespace Text = Language::ActivityBrilliant;

constexpr int kShakeEffect = 451;
constexpr double kTapGuard = 0.5;
// Same length as BrandRender::kMoveSeconds. PackUpBrand calls done after this time and the page's
// done hides the cards, so a shorter value would cut their flight off.
constexpr double kGrowSeconds = 0.6;
constexpr size_t kMostRecords = 1000;

// One guard per handler, shared by every page: a tap within 0.5 s of the last one accepted is dropped.
bool Accept(double& last) {
  // A dropped tap does not move the guard: of taps at 10.0, 10.3 and 10.6 the second is dropped,
  // and the third passes because it is measured from 10.0.
  if (last > 0 && Status::NowTime - last < kTapGuard) return false;
  last = Status::NowTime;
  return true;
}
// Zero marks a handler that has accepted no tap yet; Accept lets the first one through whatever
// the clock says.
double start_tap = 0;
double reset_tap = 0;
double card_tap = 0;

void HoldBag(bool hold) {
  if (BagData* bag = BagData::Find()) bag->SetDaley(hold);
}

// A copy, empty when there is no state or no list yet, so callers can go by its size alone.
std::vector<BrandCard> CardList() {
  const ActDrawState* state = ActDrawState::Find();
  return state && state->GetBrandDataList() ? *state->GetBrandDataList() : std::vector<BrandCard>{};
}

int Opened() {
  const ActDrawState* state = ActDrawState::Find();
  return state ? state->HaveBrandNum() : 0;
}

}  // namespace

// --- The card group

BrandGroup::BrandGroup(const NodePtr& parent, Vec2 at, Size size, const LayoutPtr& card, int zorder)
    : layout_(XUI::CreateLayout(at, size)), middle_{size.width / 2, size.height / 2} {
  parent->addChild(layout_, zorder);
  // The index is read back as the card's position in OnClickBrand: 0 is the deck, 1 to 3 are the
  // cards.
  const auto make = [&](int index) {
    auto render = std::make_unique<ActBrandRender>();
    render->SetIsUseStepCalc(false);
    render->SetUiConfig(card, true);
    render->SetIndex(index);
    render->SetAnchorPoint({0.5f, 0.5f});
    render->SetPosition(middle_);
    return render;
  };
  start_ = make(0);
  start_->SetIsStartBrand();
  start_->SetVisible(false);
  layout_->addChild(start_->GetView(), 200);
  for (int i = 1; i <= kCards; ++i) {
    auto render = make(i);
    // All cards leave from the same point, the middle, where the deck lies, and return to it when
    // packed up.
    render->SetMoveStartPos(middle_.x, middle_.y);
    const Vec2 to = DealtPosition(middle_, i);
    render->SetMoveEndPos(to.x, to.y);
    // The prize is announced when its card has turned.
    render->SetTurnEndCallback([] { HoldBag(false); });
    // The card lives on the heap, so this pointer still holds after the unique_ptr moves into
    // cards_. on_card_ is looked up at the tap, which lets SetClickEvent come after construction.
    ActBrandRender* raw = render.get();
    render->AddClickEventListener([this, raw] {
      if (on_card_) on_card_(*raw);
    });
    render->SetVisible(false);
    layout_->addChild(render->GetView(), 99);
    cards_.push_back(std::move(render));
  }
  times_ = XUI::CreateRichText({middle_.x, middle_.y - 130}, {250, 28});
  times_->setAnchorPoint({0.5f, 0.5f});
  XUI::RichTextSetCenter(times_);
  layout_->addChild(times_, 300);
  hint_ = XUI::CreateImageView({size.width / 2, size.height / 2 - 20}, ResPath::GetActivityBrilliant("bg_200"));
  hint_->addChild(XUI::CreateImageView({165, 50}, ResPath::GetActivityBrilliant("word_click_brand")));
  hint_->setVisible(false);
  layout_->addChild(hint_, 1);
  reset_ = XUI::CreateButton({size.width / 2, size.height / 2 - 170}, ResPath::GetCommon("btn_118"));
  reset_->setTitleText(Language::ActivityBrilliant::ResetBrand);
  reset_->setTitleFontSize(20);
  reset_->setVisible(false);
  layout_->addChild(reset_, 10);
}

BrandGroup::~BrandGroup() { Clear(); }

// The cards stand 120 degrees apart, with radii of 288 across and 160 up. Card 1 at 90 degrees is
// 160 above the middle; card 2 at 210 is about 249 to the left and 80 below; card 3 at 330 mirrors
// it on the right.
Vec2 BrandGroup::DealtPosition(Vec2 middle, int i) {
  const double degrees = std::fmod(90.0 + 120.0 * (i - 1), 360.0);
  const double a = degrees * std::numbers::pi / 180;
  return {static_cast<float>(middle.x + 160 * std::cos(a) * 1.8), static_cast<float>(middle.y + 160 * std::sin(a))};
}

// Positions count from 1. Null for 0, which is the deck's index, for anything past the last card,
// and for every position after Clear.
BrandRender* BrandGroup::GetBrand(int position) {
  return position >= 1 && position <= std::ssize(cards_) ? cards_[static_cast<size_t>(position - 1)].get() : nullptr;
}

void BrandGroup::ShowStartBrand() {
  start_->SetVisible(true);
  for (auto& card : cards_) {
    // A move still running would go on shifting the card after it is put back in the middle.
    card->GetView()->stopAllActions();
    card->SetPosition(middle_);
    card->SetVisible(false);
  }
  hint_->setVisible(false);
}

// A card that is already on a move refuses, and the group stops there: the deck stays as it is and
// done is not called.
void BrandGroup::DealBrand(bool animate, std::function<void()> done) {
  for (auto& card : cards_) {
    card->SetVisible(true);
    if (!card->DealBrand(animate)) return;
  }
  start_->SetVisible(false);
  // Drops a shrink left from a pack-up, which would otherwise hide the hint at its end and run
  // that pack-up's done.
  hint_->stopAllActions();
  hint_->setVisible(true);
  if (!animate) {
    hint_->setScale(1);
    if (done) done();
    return;
  }
  hint_->setScale(0);
  hint_->runAction(Sequence(EaseBackOut(ScaleTo(kGrowSeconds, 1)), Call([done = std::move(done)] {
                              if (done) done();
                            })));
}

// As with the deal, a refusing card ends the call before the button or the hint changes, and done
// is dropped.
void BrandGroup::PackUpBrand(bool animate, std::function<void()> done) {
  for (auto& card : cards_) {
    card->SetVisible(true);
    if (!card->PackUp(animate)) return;
  }
  reset_->setVisible(false);
  hint_->stopAllActions();
  if (!animate) {
    hint_->setVisible(false);
    if (done) done();
    return;
  }
  // done hangs on the hint's action, not on the cards; stopping the hint's actions therefore also
  // cancels done.
  hint_->runAction(Sequence(EaseExponentialOut(ScaleTo(kGrowSeconds, 0)), Call([this, done = std::move(done)] {
                              hint_->setVisible(false);
                              if (done) done();
                            })));
}

void BrandGroup::ReadyAllBrands(const std::vector<BrandCard>& list) {
  for (size_t i = 0; i < cards_.size(); ++i) {
    if (i < list.size()) {
      cards_[i]->ReadyBrand(list[i]);
    } else {
      // An empty row, not a missing one: ReadyBrand without a row would turn the card down but
      // leave it the prize of the last deal.
      cards_[i]->ReadyBrand(BrandCard{});
    }
  }
}

void BrandGroup::FlushAllBrands() {
  for (auto& card : cards_) card->Flush();
}

void BrandGroup::TurnOneBrand(int position, const BrandCard& row) {
  if (BrandRender* card = GetBrand(position)) card->TurnToOpen(row);
}

void BrandGroup::TurnCloseAllBrand(const std::vector<BrandCard>& list) {
  for (size_t i = 0; i < cards_.size(); ++i) {
    // Cards beyond the end of the list turn back without a new row.
    cards_[i]->TurnToClose(i < list.size() ? std::optional(list[i]) : std::nullopt);
  }
}

// Takes the views off the layout while the cards still exist. The deck is not touched.
void BrandGroup::Clear() {
  for (auto& card : cards_) card->GetView()->removeFromParent();
  cards_.clear();
}

// --- The page

struct ActFlipCardView::Ui {
  ListView<BrandRecordRender> records;
};

ActFlipCardView::ActFlipCardView(ActivityBrilliantView& window, NodePtr panel, int act_id)
    : ActBaseView(window, std::move(panel), act_id), ui_(std::make_unique<Ui>()) {
  // InitView works on ui_, so ui_ has to exist before the view is loaded.
  LoadView();
}

ActFlipCardView::~ActFlipCardView() = default;

// The state keeps the records oldest first. Reversing comes before the cut so that the cut takes
// the oldest: of 1200 kept, the newest 1000 remain.
std::vector<BrandRecord> ActFlipCardView::ShownRecords() {
  const ActDrawState* state = ActDrawState::Find();
  if (!state || !state->GetTurnRecordList()) return {};
  const std::vector<BrandRecord>& kept = *state->GetTurnRecordList();
  std::vector<BrandRecord> rows(kept.rbegin(), kept.rend());
  if (rows.size() > kMostRecords) rows.resize(kMostRecords);
  return rows;
}

void ActFlipCardView::InitView() {
  const NodePtr root = FindNode("layout_flip_cards");
  if (!root) return;
  if (const Placeholder* spot = FindPh("ph_record_list")) {
    ui_->records.Create(*spot, {.interval = 7, .bounce = true, .zorder = 99});
    ui_->records.SetEmptyText(Language::Widgets::NoRecord);
    // New rows come in at the top, so each refresh scrolls back there to show them.
    ui_->records.AddListEventListener([this](XuiListEventType type, int) {
      if (type == XuiListEventType::Refresh) ui_->records.JumpToTop();
    });
  }
  const Placeholder* area = FindPh("ph_brand_area");
  const Placeholder* card = FindPh("ph_brand_render");
  // The record list is already set up at this point and works without the cards.
  if (!area || !card) return;
  group_ = std::make_unique<BrandGroup>(root, area->Position(), area->Extent(), card->record, 99);
  group_->SetClickEvent([this](BrandRender& tapped) { OnClickBrand(tapped); });
  XUI::AddClickEventListener(
      group_->GetStartBrand().GetView(), [this] { OnClickStartBrand(); }, true, 0);
  XUI::AddClickEventListener(
      group_->ResetButton(), [this] { OnClickResetBrand(); }, true, 0);
}

void ActFlipCardView::AddActCommonClickEventListener() {
  OnTipClick("btn_tips", [this] { Window().OnClickActTipHandler(); });
}

// Dealing is an animation alone; no request goes out until a card is tapped.
void ActFlipCardView::OnClickStartBrand() {
  if (!group_ || !Accept(start_tap)) return;
  if (ActDrawState::GetBrandTimes() > 0) group_->DealBrand(true);
}

void ActFlipCardView::OnClickResetBrand() {
  if (!group_ || !Accept(reset_tap)) return;
  // The deal ends in the callback, after the cards have flown back, because ResetBrand gives them
  // new faces. If a card is still moving, PackUpBrand refuses and the deal goes on unchanged.
  group_->PackUpBrand(true, [this] {
    ResetBrand();
    group_->ShowStartBrand();
    FlushBrand();
  });
}

void ActFlipCardView::OnClickBrand(BrandRender& card) {
  // The guard comes first and is shared by the three cards, so a second card tapped within 0.5 s
  // of the first is dropped, and a tap on an open card counts as accepted too.
  if (!Accept(card_tap) || !card.CanTurnOpen()) return;
  const ActDrawState* state = ActDrawState::Find();
  // No state or no known price counts as 0, and the turn is then sent without asking.
  const int64_t gold = state ? state->GetCurTurnBrandNeedGold().value_or(0) : 0;
  const int position = card.GetIndex();
  if (gold <= 0) return SendTurn(position);
  if (!alert_) alert_ = std::make_unique<Alert>();
  alert_->SetLableString(Format(Text::OpenBrandAlertFormat, gold));
  // The alert is kept and reused, so its handler is replaced each time to carry the position of
  // the latest tap.
  alert_->SetOkFunc([this, position] { SendTurn(position); });
  alert_->Open();
}

// The bag keeps its notices until the card has turned; a turn that is refused lets go by the bag's own limit.
void ActFlipCardView::SendTurn(int position) {
  // The hold is set before the request, so that it is in place when the prize arrives.
  HoldBag(true);
  ActivityBrilliantCtrl::SentTurnBrandReq(position);
}

void ActFlipCardView::ResetBrand() {
  ActivityBrilliantCtrl::EndCurBrand();
  ActivityBrilliantCtrl::ActivityReq(3, ACT_ID::XYFP);
  // The list is read after EndCurBrand, so the cards take what the state holds once the deal has
  // ended.
  if (group_) group_->ReadyAllBrands(CardList());
}

void ActFlipCardView::ShowIndexView() {
  ActivityBrilliantCtrl::SendTurnRecordReq();
  if (!group_) return;
  // With no card opened the page starts afresh with the deck. Otherwise the deal is restored
  // without animation.
  if (Opened() <= 0) {
    ResetBrand();
    group_->ShowStartBrand();
    FlushBrand();
    return;
  }
  // A card still turning from a showing a moment ago keeps its turn.
  for (int i = 1; i <= BrandGroup::kCards; ++i) {
    if (BrandRender* card = group_->GetBrand(i); card && card->IsTurning()) return;
  }
  // Placing the cards also turns them face down, so it must come before OpenBrand, which turns up
  // those already won.
  group_->DealBrand(false);
  OpenBrand();
}

// Leaving the page ends the current deal.
void ActFlipCardView::SwitchIndexView() { ActivityBrilliantCtrl::EndCurBrand(); }

// The parameters are not read: everything shown comes from ActDrawState, which must be up to date
// before the refresh.
void ActFlipCardView::RefreshView(const Value&) {
  if (group_) group_->FlushAllBrands();
  FlushBrand();
  FlushRecord();
  OpenBrand();
}

// An item id above 0 marks a card the server has turned. With ids 0, 27, 0 card 2 alone turns; a
// list shorter than three leaves the remaining cards as they are.
void ActFlipCardView::OpenBrand() {
  if (!group_) return;
  const std::vector<BrandCard> list = CardList();
  for (int i = 1; i <= BrandGroup::kCards; ++i) {
    if (i > std::ssize(list)) break;
    const BrandCard& row = list[static_cast<size_t>(i - 1)];
    if (row.item_data.item_id > 0) group_->TurnOneBrand(i, row);
  }
}

// The deck shakes exactly while deals are left, the same test that OnClickStartBrand makes.
void ActFlipCardView::FlushBrand() {
  if (!group_) return;
  const int n = ActDrawState::GetBrandTimes();
  BrandRender& deck = group_->GetStartBrand();
  if (n > 0) {
    deck.SetEffect(kShakeEffect);
    deck.RunShakeAction();
  } else {
    deck.SetEffect(0);
    deck.StopShakeAction();
  }
  RichTextUtil::ParseRichText(group_->TimesText(),
                              Format(Text::BrandTimesFormat, n > 0 ? COLORSTR::GREEN : COLORSTR::RED, n), 20);
  XUI::RichTextSetCenter(group_->TimesText());
  // The reset needs at least one opened card; a deal with all cards face down cannot be gathered.
  group_->ResetButton()->setVisible(Opened() > 0);
}

void ActFlipCardView::FlushRecord() {
  if (ui_->records.IsCreated()) ui_->records.SetDataList(ShownRecords());
}

void ActFlipCardView::OnFlushTopView(int64_t beg_time, int64_t end_time, const std::vector<std::string>& desc) {
  SetRichText("rich_act_open_time", BoardPageKit::TimeWindowText(beg_time, end_time), 22, COLOR3B::GREEN);
  SetRichText("rich_act_desc", desc.empty() ? "" : desc[0]);
  // The first text is on the page itself, so the tip button appears when there is more than that
  // one.
  SetShown("btn_tips", desc.size() > 1);
}

bool ActFlipCardView::UpdateSpareTime(int64_t end_time) {
  SetRichText("rich_act_left_time",
              TimeUtil::FormatSecond2Str(static_cast<double>(end_time) - TimeCtrl::GetServerTime()), 22,
              COLOR3B::GREEN);
  return true;
}

}  // namespace tavo
