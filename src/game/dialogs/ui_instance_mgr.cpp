// The shared dialogs, and what stands over the scene. ui_pieces.cpp has the rest of the class.
#include "game/dialogs/ui_instance_mgr.h"

#include "base/clock.h"
#include "base/count_down.h"
#include "base/log.h"
#include "base/lookup.h"
#include "config/scene_rules_cfg.h"
#include "core/render_unit.h"
#include "game/dialogs/buy_tip.h"
#include "game/dialogs/custom_menu.h"
#include "game/dialogs/dialog_strings.h"
#include "gameui/view/gather_bar.h"
#include "gameui/xui.h"
#include "manager/config_manager.h"
#include "platform/platform.h"

namespace tavo {
namespace {

std::shared_ptr<XLayout> AddPanel(Vec2 at, Size size = {}) {
  constexpr int kZOrder = COMMON_CONSTS::ZORDER_FB_PANEL;
  return HandleRenderUnit().AddUi(XUI::CreateLayout(at, size), kZOrder, kZOrder);
}

// The last tick of a span that is no whole number of seconds must read 0 too.
int SecondsLeft(double elapsed, double total) {
  // For a total of 5.5 the readings are 6 at the start, 5 after one second and 1 after five. At
  // 5.5 the formula below would still give ceil(5.5 - 5) = 1, hence the early return. The epsilon
  // lets a tick that comes a hair before a whole second count as that second.
  if (elapsed + kTimeEpsilon >= total) return 0;
  return static_cast<int>(std::ceil(total - std::floor(elapsed + kTimeEpsilon)));
}

}  // namespace

// The four selling dialogs exist from the start; the custom menu and the reward bar are made at
// their first opening.
UiInstanceMgr::UiInstanceMgr()
    : quick_buy_view_(std::make_unique<QuickBuy>()),
      quick_buy_tip_(std::make_unique<QuickTips>()),
      buy_tip_view_(std::make_unique<BuyTip>()),
      buy_tip_new_(std::make_unique<NewBuyTip>()) {}

UiInstanceMgr::~UiInstanceMgr() {
  custom_menu_.reset();
  quick_buy_view_.reset();
  buy_tip_new_.reset();
  buy_tip_view_.reset();
  quick_buy_tip_.reset();
  reward_bar_.reset();
  while (!coutdown_view_list_.empty()) DelOneCountDownView(std::shared_ptr(coutdown_view_list_.back()));
}

// --- Dialogs

void UiInstanceMgr::OpenCustomMenu(std::vector<MenuItem> items, MenuTarget target, std::optional<Vec2> position,
                                   std::function<void()> close_callback) {
  // The replacement precedes the check for an empty list, so on a cross server the menu opens even
  // when no entries were passed.
  if (IS_ON_CROSSSERVER) items = {MenuIndex::Browse, MenuIndex::InviteToTeam, MenuIndex::ApplyToTeam};
  if (items.empty()) return;
  if (!custom_menu_) custom_menu_ = std::make_unique<CustomMenu>();
  custom_menu_->GetViewDef()->Open();
  custom_menu_->SetPosition(position);
  custom_menu_->SetParam(std::move(target), std::move(items));
  custom_menu_->BindCloseCallBack(std::move(close_callback));
}

void UiInstanceMgr::OpenRewardBar(double seconds, std::function<void(bool)> callback, int zorder) {
  // One bar serves every caller, so each opening replaces the time, callback and z-order of the
  // one before.
  if (!reward_bar_) reward_bar_ = std::make_unique<RewardBar>();
  reward_bar_->SetLocalZOrder(zorder);
  reward_bar_->Open();
  reward_bar_->SetGatherTime(seconds);
  reward_bar_->SetShowCallback(std::move(callback));
}

void UiInstanceMgr::CloseRewardBar() {
  if (reward_bar_) reward_bar_->Close();
}

// --- Over the scene

std::shared_ptr<CountdownView> UiInstanceMgr::CreateOneCountdownView(double seconds, CountdownOptions options) {
  // The pointer is copied, because the reference that emplace_back returns would not survive the
  // list growing or this entry being erased.
  const auto view = coutdown_view_list_.emplace_back(std::make_shared<CountdownView>());
  view->digits = options.digits;
  view->layout = AddPanel(options.position, options.content_size);
  view->layout->setAnchorPoint(options.anchor_point);
  for (const NodePtr& node : options.nodes) view->layout->addChild(node, -1);
  const auto number = options.num_node ? options.num_node : CommonDataManager::CreateLabelAtlasImage("0");
  view->layout->addChild(number, 99);
  // An untimed view keeps the number node as it was given, or "0" on a new one, and has no
  // countdown.
  if (seconds <= 0) return view;

  const auto tick = [this, view, number, on_tick = std::move(options.on_tick)](double elapsed, double total) {
    // The caller's function runs before the check for the end, so it also hears the final tick, on
    // which the view is deleted.
    notify(on_tick, elapsed, total);
    const int left = SecondsLeft(elapsed, total);
    if (left <= 0) return DelOneCountDownView(view);
    CommonDataManager::SetUiLabelAtlasImage(std::to_string(left), *number, view->digits);
  };
  view->count_down = CountDown::Instance().AddCountDown(seconds, 1, tick);
  // Shows the starting number at once. The handle is stored first, so that a deletion from within
  // this call has a countdown to cancel.
  tick(0, seconds);
  return view;
}

void UiInstanceMgr::DelOneCountDownView(const std::shared_ptr<CountdownView>& view) {
  if (!view) return;
  view->layout.reset();
  view->count_down.Cancel();
  // The erase compares entries with `view` while it shifts them, so `view` must not refer to an
  // element of the list itself; the destructor passes a copy.
  std::erase(coutdown_view_list_, view);
}

void TimeLeaveView::SetLayoutVisible(bool visible) {
  // The layout is held weakly, so a call after it has gone does nothing.
  if (content_layout_) content_layout_->setVisible(visible);
}

void TimeLeaveView::StopTimeDowner() {
  // The reference is emptied before the node is removed, so a second stop finds nothing to do.
  if (const NodePtr layout = std::exchange(content_layout_, {}).lock()) layout->removeFromParent();
}

std::shared_ptr<TimeLeaveView> UiInstanceMgr::AddTimeLeaveView(double seconds, TimeLeaveTick on_tick,
                                                               std::string_view name) {
  // Time is checked first, so a span that is already over returns null without logging the missing
  // callback.
  if (seconds <= 0) return nullptr;
  if (!on_tick) {
    ErrorLog("need params(func): @count_down_callback");
    return nullptr;
  }
  const Size screen = HandleRenderUnit().GetSize();
  const auto layout = AddPanel({screen.width - 100, screen.height - 85});
  layout->addChild(XUI::CreateImageView({-600, -80}, ResPath::GetScene("fb_bg_101")), -2);
  layout->addChild(XUI::CreateImageView({-600, -80}, ResPath::GetScene(name)), -1);
  const auto number = layout->addChild(XUI::CreateRichText({-640, -80}), 99);
  XUI::RichTextSetCenter(number);
  number->setVerticalAlignment(RichVAlignment::VA_CENTER);

  // The view refers to the layout only weakly. The layout holds the countdown and the countdown's
  // callback holds the view, so a strong reference here would close a ring that keeps all three
  // alive.
  const auto view = std::make_shared<TimeLeaveView>(layout);
  const auto tick = [view, number, on_tick = std::move(on_tick)](double elapsed, double total) {
    const int left = SecondsLeft(elapsed, total);
    // Unlike the countdown view's callback, this one is not called on the final tick; the layout
    // just goes.
    if (left <= 0) return view->StopTimeDowner();
    CommonDataManager::SetUiLabelAtlasImage(std::to_string(left), *number, CommonDataManager::kSceneDigits);
    on_tick(elapsed, total, *view);
  };
  layout->hold(CountDown::Instance().AddCountDown(seconds, 1, tick));
  tick(0, seconds);
  return view;
}

void UiInstanceMgr::ShowEffectAnim(int effect_id, float scale) {
  // One sprite is kept and reused, so a new effect takes the place of one still playing. It is
  // centred only when it is made.
  if (!effect_anim_) {
    effect_anim_ = HandleRenderUnit().AddUi(AnimateSprite::create(), COMMON_CONSTS::MAX_VIEW_ZORDER, 0);
    effect_anim_->setPosition(HandleRenderUnit().GetSize().Center());
  }
  const ResPath::Anim anim = ResPath::GetEffectAnimPath(effect_id);
  effect_anim_->setAnimate(anim.path, anim.name, 1, 0.15, false);
  effect_anim_->setScale(scale);
}

}  // namespace tavo
