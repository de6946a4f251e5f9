/*
 * Shows one offered item in a small pop-up that slides in, counts down and then uses or wears the
 * item by itself unless the player acts first. SetData stores the item and opens the view,
 * ShowIndexCallBack starts the slide and the countdown, and OnFlush fills in the item. The button
 * and the countdown meet in OnClickEquip, which picks the request by the kind of item and then
 * closes. Close reports at once, slides out and reports again at the end, while CloseNow does
 * neither.
 */
#include "game/guide/key_equip_view.h"

#include <algorithm>
#include <cmath>

#include "base/clock.h"
#include "base/count_down.h"
#include "base/format.h"
#include "base/timer_quest.h"
#include "config/client_global_cfg.h"
#include "config/item_config.h"
#include "core/render_unit.h"
#include "engine/action.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_image.h"
#include "engine/widgets/x_layout.h"
#include "engine/widgets/x_text.h"
#include "game/bag/bag_ctrl.h"
#include "game/battle_fuwen/battle_fuwen_data.h"
#include "game/common/color.h"
#include "game/common/common_consts.h"
#include "game/common/node_name.h"
#include "game/common/res_path.h"
#include "game/common/tip_def.h"
#include "game/common/view_manager.h"
#include "game/common/wear_offers.h"
#include "game/guide/guide_ctrl.h"
#include "game/guide/guide_strings.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "game/special_ring/special_ring_ctrl.h"
#include "game/wing/wing_ctrl.h"
#include "gameui/widgets/number_bar.h"
#include "gameui/xui.h"
#include "manager/config_manager.h"
#include "platform/platform.h"
#include "protocolcommon/buff_record.h"

namespace tavo {
namespace {

// The rest and leave positions while the task tracker's list shows.
constexpr float kAboveTaskBar = 85;
// The pop-up stands on the HUD's chat bar, which is this tall.
constexpr float kChatBarHeight = 80;

// Must name the same types as the check behind GuideCtrl::ItemOrFashionUse. A type listed only
// here would be sent there and end up as an ordinary use request.
bool IsAppearance(ItemType type) {
  return type == ItemType::itFashion || type == ItemType::itWuHuan || type == ItemType::itGenuineQi;
}

}  // namespace

struct KeyEquipView::Ui {
  std::shared_ptr<XImage> background;
  std::unique_ptr<BaseCell> cell;
  std::shared_ptr<XText> name;
  std::shared_ptr<XImage> up_mark;
  std::shared_ptr<XImage> score_word;
  std::unique_ptr<NumberBar> score;
  std::shared_ptr<XButton> action;
  std::shared_ptr<XText> countdown;
};

KeyEquipView::KeyEquipView(CloseReport on_close, ClosedReport on_closed)
    : on_close_(std::move(on_close)), on_closed_(std::move(on_closed)) {
  zorder_ = COMMON_CONSTS::ZORDER_BETTER_EQUIP;
  is_async_load_ = false;
  can_penetrate_ = true;
  not_action_ = true;
  const float w = HandleRenderUnit().GetSize().width;
  const float chat = kChatBarHeight;
  // On a screen 1280 wide the pop-up starts at (663, 10), rises to rest at (663, 110) and leaves
  // towards (863, 110).
  start_ = {w / 2 + 23, chat - 70};
  rest_ = {w / 2 + 23, chat + 30};
  leave_ = {w / 2 + 223, chat + 30};
  // Read once at construction. Without the table the set stays empty, and IsUseOffer depends on
  // the clean-up rule alone.
  if (const auto global = FindConfig(CLIENT_GAME_GLOBAL_CFG)) xuelian_ = global->xuelian_items;
}

KeyEquipView::~KeyEquipView() = default;

// A task bar that does not exist counts as hidden.
bool KeyEquipView::TaskBarShown() {
  const UiNodeAnswer bar = ViewManager::Instance().GetUiNode("MainUi", NodeName::MainuiTaskBar);
  return bar.node && bar.node->isShown();
}

// With the list showing, a rest height of 110 becomes 195. The bar is asked again for the leave
// position, so a list that opened or closed during the wait is taken into account.
Vec2 KeyEquipView::RestPosition() const { return rest_ + Vec2(0, TaskBarShown() ? kAboveTaskBar : 0); }
Vec2 KeyEquipView::LeavePosition() const { return leave_ + Vec2(0, TaskBarShown() ? kAboveTaskBar : 0); }

// Decides the button text, the countdown text and whether a score shows, and also which request
// OnClickEquip sends, so that what is announced is what happens.
bool KeyEquipView::IsUseOffer() const {
  return equip_data_ && (xuelian_.contains(equip_data_->item_id) || ItemData::CanCleanUpAutoUse(*equip_data_));
}

// A stack of 20 gives 20 if its config asks for batch use, otherwise 1. The cell shows this number
// and OnClickEquip sends the same one for a use offer.
int64_t KeyEquipView::ShownCount() const {
  if (!equip_data_) return 0;
  return ItemData::GetItemConfig(equip_data_->item_id).batchStatus == BatchStatus::OpenViewAndBatchUse
             ? equip_data_->num
             : 1;
}

void KeyEquipView::LoadCallBack() {
  const Size size(Width, Height);
  const auto root = GetRootNode();
  root->setContentSize(size);
  root->setAnchorPoint(Vec2(0, 0));
  ui_->background = XUI::CreateImageViewScale9(size.Center(), size, ResPath::GetPainting("img_tips_bg"));
  ui_->background->setTouchEnabled(true);
  root->addChild(ui_->background, 0);
  AddName("img_tips_bg", ui_->background);
  root->addChild(XUI::CreateText({Width / 2, Height - 32}, {Width - 80, 30}, TextHAlignment::Center,
                                 Language::Guide::NewItemTitle, 22, COLOR3B::GOLD, TextVAlignment::Center),
                 1);
  auto close = XUI::CreateButton({Width - 28, Height - 30}, ResPath::GetCommon("btn_99"));
  XUI::AddClickEventListener(close, [this] { OnBtnClose(); });
  root->addChild(close, 2);
  AddName("btn_close_window", close);

  ui_->cell = std::make_unique<BaseCell>();
  // Taking off half a cell puts the cell's middle at the given point, as its view is placed by the
  // lower-left corner.
  ui_->cell->GetView()->setPosition(Vec2(Width / 2, 228) - Vec2(BaseCell::SIZE, BaseCell::SIZE) / 2);
  root->addChild(ui_->cell->GetView(), 1);
  AddName("key_equip_cell", ui_->cell->GetView());
  ui_->up_mark = XUI::CreateImageView({Width / 2 + 56, 250}, ResPath::GetCommon("num_3_up"));
  root->addChild(ui_->up_mark, 2);
  ui_->name = XUI::CreateText({Width / 2, 168}, {Width - 30, 28}, TextHAlignment::Center, "", 20, COLOR3B::WHITE,
                              TextVAlignment::Center);
  root->addChild(ui_->name, 1);
  AddName("lbl_item_name", ui_->name);
  ui_->score_word = XUI::CreateImageView({100, 132}, ResPath::GetCommon("part_101"));
  root->addChild(ui_->score_word, 1);
  AddName("img_score", ui_->score_word);
  ui_->score = std::make_unique<NumberBar>();
  ui_->score->Create({138, 120}, {120, 26}, ResPath::GetCommon("num_20_"));
  root->addChild(ui_->score->GetView(), 1);

  // Not "btn_106", which also draws the corner close button's cross: under it the title "穿戴" is covered by the cross.
  ui_->action = XUI::CreateButton({Width / 2, 72}, ResPath::GetCommon("btn_103"));
  ui_->action->setTitleFontSize(22);
  XUI::AddClickEventListener(ui_->action, [this] { OnClickEquip(); });
  root->addChild(ui_->action, 2);
  AddName("btn_key_equip", ui_->action);
  ui_->countdown = XUI::CreateText({Width / 2, 26}, {200, 24}, TextHAlignment::Center, "", 18, COLOR3B::GREEN,
                                   TextVAlignment::Center);
  root->addChild(ui_->countdown, 1);
  AddName("lbl_auto_equip", ui_->countdown);
  // The skip label, which drops the waiting equipment as well, exists on Windows alone.
  if (PLATFORM == Platform::Windows) {
    auto skip = XUI::CreateText({Width - 42, 26}, {70, 24}, TextHAlignment::Center, Language::Guide::Skip, 18,
                                COLOR3B::OLIVE, TextVAlignment::Center);
    XUI::AddClickEventListener(skip, [this] { OnClickSkip(); });
    root->addChild(skip, 2);
    AddName("lbl_skip", skip);
  }
}

void KeyEquipView::ShowIndexCallBack(int) {
  const auto root = GetRootNode();
  // A root used for an earlier offer may still carry that offer's leaving slide, position and
  // opacity, so all of them are reset before the new slide.
  closing_ = false;
  root->stopAllActions();
  root->setPosition(start_);
  root->setContentSize({Width, Height});
  root->setOpacity(0);
  // The cell takes no events while it moves, and the last step of the slide turns them on again.
  ui_->cell->SetEventEnabled(false);
  root->runAction(Sequence(Spawn(MoveTo(SlideSeconds, RestPosition()), FadeIn(SlideSeconds)),
                           Call([this] { ui_->cell->SetEventEnabled(true); })));
  // The handle is kept so that Close and CloseNow can cancel the wait. Otherwise the item could be
  // used after the player had dismissed it.
  countdown_ = OwnWhileOpen(CountDown::Instance().AddCountDown(AutoSeconds, 1, [this](double elapsed, double total) {
    // The last second keeps its 1 while the pop-up equips and slides away.
    if (elapsed >= total) return OnAutoEquip();
    ShowCountdown(total - elapsed);
  }));
  // The text starts a tenth of a second into the wait, so that it reads 2 until the first tick.
  ShowCountdown(AutoSeconds - 0.1);
  Flush();
}

// The whole seconds left, rounded down; the action comes at the tick that would read 0.
void KeyEquipView::ShowCountdown(double left) {
  // Two seconds left may arrive as a hair less than 2, which would round down to 1 without the
  // small addition. The lower bound keeps the text from going negative.
  const int seconds = std::max(0, static_cast<int>(std::floor(left + kTimeEpsilon)));
  ui_->countdown->setString(Format(IsUseOffer() ? Language::Guide::AutoUse : Language::Guide::AutoEquip, seconds));
}

void KeyEquipView::OnFlush(const FlushParams&) {
  if (!equip_data_) return;
  const ItemConfig& config = ItemData::GetItemConfig(equip_data_->item_id);
  // Works on a copy, because the count shown may be 1 while the stored item keeps its full stack.
  ItemDataWrapper shown = *equip_data_;
  shown.num = ShownCount();
  ui_->cell->SetData(shown);
  ui_->name->setString(config.name);
  ui_->name->setColor(UInt2C3b(config.color));
  const bool use = IsUseOffer();
  // The upward mark and the score describe a better piece of equipment and mean nothing for an
  // item to use.
  ui_->up_mark->setVisible(!use);
  ui_->score_word->setVisible(!use);
  ui_->score->GetView()->setVisible(!use);
  if (!use) ui_->score->SetNumber(ItemData::GetItemScoreByData(*equip_data_));
  ui_->action->setTitleText(use ? Language::Guide::UseButton : Language::Guide::EquipButton);
}

void KeyEquipView::SetData(const ItemDataWrapper& item) {
  // An offer still on screen is dropped at once and without reports, so that opening again runs
  // the slide and the countdown from the start.
  if (IsOpen()) CloseNow();
  equip_data_ = item;
  Open();
  Flush();
}

// Neither callback runs here, so the caller has to bring the guide's own state up to date, as
// SkipItemOffers and DropItemOffers do.
void KeyEquipView::CloseNow() {
  countdown_.Cancel();
  // Also discards the final step of a leaving slide, which would otherwise close the view later,
  // perhaps with the next item in it.
  if (const auto root = GetRootNode()) root->stopAllActions();
  closing_ = false;
  BaseView::Close();
}

// An id says that the item was declined, and no id that it was acted on.
void KeyEquipView::Close(std::optional<int> item_id) {
  // Reported before the check below, so the report goes out even when the view is closed or
  // already sliding away.
  if (on_close_) on_close_(item_id);
  if (!IsOpen() || closing_) return;
  closing_ = true;
  countdown_.Cancel();
  ui_->cell->SetEventEnabled(false);
  const auto root = GetRootNode();
  root->stopAllActions();
  // The second report comes last, when the view is fully closed and closing_ is down, so its
  // receiver can open the next offer straight away.
  root->runAction(Sequence(Spawn(MoveTo(SlideSeconds, LeavePosition()), FadeOut(SlideSeconds)), Call([this] {
                             closing_ = false;
                             BaseView::Close();
                             if (on_closed_) on_closed_();
                           })));
}

void KeyEquipView::OnAutoEquip() {
  if (!equip_data_) return;
  // The buff may have started since the offer was made. The item is then not spent, and the pop-up
  // closes as if it had been declined.
  if (IsUseOffer() && xuelian_.contains(equip_data_->item_id) && RoleData::HasBuffGroup(BUFF_GROUP::BLOOD_RETURNING))
    return Close(equip_data_->item_id);
  OnClickEquip();
}

void KeyEquipView::OnClickEquip() {
  if (!equip_data_ || !GuideCtrl::HasRecord(equip_data_->item_id)) return;
  const ItemDataWrapper& item = *equip_data_;
  const ItemConfig& config = ItemData::GetItemConfig(item.item_id);
  const ItemType type = config.type;
  // Use comes before the checks by type, so a usable item is used even if its type also has a way
  // of being worn.
  if (IsUseOffer()) {
    BagCtrl::Instance().SendUseItem(item.series, 0, static_cast<int>(ShownCount()));
  } else if (type == ItemType::itWingEquip) {
    WingCtrl::SendEquipmentShenyu(item.series);
  } else if (item.type == ItemType::itSpecialRing) {
    SpecialRingCtrl::SendSpecialPutOn(item.series);
  } else if (IsAppearance(type)) {
    GuideCtrl::ItemOrFashionUse(item);
  } else if (type == ItemType::itBattlePattern) {
    // The position is worked out again at this moment. If the item no longer fits anywhere,
    // nothing is sent, but the pop-up still closes.
    if (const std::optional<int> position = BattleFuwenData::CheckIsWearable(item))
      BattleFuwenData::SendCloth(item, *position);
  } else {
    WearOffers::PutOn(item, config);
  }
  // Passing no id keeps other queued stacks of the same item on offer.
  Close(std::nullopt);
}

void KeyEquipView::OnBtnClose() {
  // During an automatic task the close button acts as if the time had run out, so the item is
  // taken and not declined.
  if (GuideCtrl::IsAutoTask()) return OnAutoEquip();
  Close(equip_data_ ? std::optional(equip_data_->item_id) : std::nullopt);
}

void KeyEquipView::OnClickSkip() {
  // The id is noted before closing and passed on directly, since CloseNow reports nothing.
  const std::optional<int> item_id = equip_data_ ? std::optional(equip_data_->item_id) : std::nullopt;
  CloseNow();
  if (GuideCtrl* guide = GuideCtrl::Find()) guide->SkipItemOffers(item_id);
}

void KeyEquipView::ReleaseCallBack() {
  // The countdown's callback works on this view's widgets, so it must not tick once they are
  // released.
  countdown_.Cancel();
  closing_ = false;
}

}  // namespace tavo
