/*
 * Shows the player the current foreshow entry, first as a badge on the screen and then as a window
 * with its picture, state and button. The default init, update and delete functions drive the
 * badge: init opens it, update watches the entry's conditions, and delete shows a closing picture
 * and closes the badge. Neither view keeps the entry. Both ask the guide data for the current one
 * at each refresh and tap, and cope with there being none. Badge and window share the same state
 * text and the same way of switching their effect.
 */
#include "game/guide/foreshow.h"

#include "base/format.h"
#include "base/timer_quest.h"
#include "core/render_unit.h"
#include "engine/action.h"
#include "engine/animate_sprite.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_image.h"
#include "engine/widgets/x_layout.h"
#include "engine/widgets/x_text.h"
#include "game/common/color.h"
#include "game/guide/guide_ctrl.h"
#include "game/guide/guide_data.h"
#include "game/guide/guide_strings.h"
#include "gameui/common/common_action.h"
#include "gameui/xui.h"
#include "manager/audio_manager.h"

namespace tavo {
namespace {

constexpr ResPath::Folder kForeshowFolder{"foreshow"};
constexpr float kBadgeSize = 120;
// Behind every other view. The HUD, at -2, stays under it: the badge's place is the left menu's, whose icon would
// hide the badge and take its taps.
constexpr int kBadgeZOrder = -1;
constexpr float kDefaultEffectScale = 0.75f;
// Counted from the start of the picture's entrance to the start of its fade. The entrance takes
// 0.7 of it, so the delay is 4.3 seconds, and with the fade of 0.8 the picture lasts 5.8 seconds.
constexpr double kCompletionSeconds = 5;

// Tests that the guide data exists before asking for its instance. The result is null when there
// is no data or no current entry, and each caller has to test it.
ForeshowObj* Current() { return GuideData::Find() ? GuideData::Instance().PeekCurForeshowObj() : nullptr; }

// Creates the effect once, or switches its animation.
void ShowEffect(std::shared_ptr<AnimateSprite>& effect, int& shown_id, int id, const NodePtr& parent, Vec2 at) {
  // An id of 0 or less leaves the effect as it stands. An unchanged id is passed over further
  // down, so that a refresh doesn't start the running animation anew.
  if (id <= 0) return;
  if (!effect) {
    effect = RenderUnit::CreateEffect(id, parent, {.position = at});
  } else if (shown_id != id) {
    const ResPath::Anim anim = ResPath::GetEffectUiAnimPath(id);
    effect->setAnimate(anim.path, anim.name, COMMON_CONSTS::MAX_LOOPS, FrameTime::Effect);
  }
  shown_id = id;
}

}  // namespace

namespace Foreshow {

std::pair<std::string, Color3B> StateText(const ForeshowObj& entry) {
  // An entry without a rec_condition counts as not yet receivable, here and in the other tests of
  // this kind.
  if (entry.rec_condition && entry.rec_condition()) return {Language::Guide::CanReceive, COLOR3B::GREEN};
  std::string text;
  if (entry.base_view.level) text = Format(Language::Guide::RecLevelLimit, *entry.base_view.level);
  // The login days overwrite the level text: an entry with level 30 and 3 login days shows only
  // the days. With neither set, the text is empty.
  if (entry.base_view.login_days) text = Format(Language::Guide::RecLoginDaysLimit, *entry.base_view.login_days);
  return {text, COLOR3B::YELLOW};
}

void DefaultInit(ForeshowObj& entry) {
  GuideCtrl& guide = GuideCtrl::Instance();
  entry.base_view.has_node = true;
  ForeshowBaseView& badge = guide.GetForeshowBaseView();
  badge.Open();
  badge.FlyIn();
  // Records the starting state, so that DefaultUpdate acts on changes only. An entry that is
  // receivable from the start therefore sets off no flight to the centre.
  entry.base_view.rec_state = entry.rec_condition && entry.rec_condition();
}

void DefaultUpdate(ForeshowObj& entry) {
  GuideData& data = GuideData::Instance();
  if (entry.complete_condition && entry.complete_condition()) {
    // Clearing the current entry may destroy the object that entry refers to. The copy keeps its
    // functions and parameters alive for the del call that follows.
    const auto keep = std::make_shared<ForeshowObj>(entry);
    data.ClearCurForeshowObj();
    return keep->del(*keep);
  }
  ForeshowBaseView& badge = GuideCtrl::Instance().GetForeshowBaseView();
  // With DefaultInit as init, this opens the badge again and records the present state, so the
  // comparison below finds no change.
  if (!badge.IsOpen()) entry.init(entry);
  const bool state = entry.rec_condition && entry.rec_condition();
  // Only a change goes further: for the states false, false, true, true the badge is refreshed
  // once, at the third update. The flight also needs the change to be to true, as well as
  // auto_click and a click_func.
  if (state == entry.base_view.rec_state) return;
  badge.Refresh();
  if (state && entry.base_view.auto_click && entry.click_func) badge.FlyEffectToCentre();
  entry.base_view.rec_state = state;
}

// Ends an entry. The picture is optional, but the badge is closed in either case.
void DefaultDelete(ForeshowObj& entry) {
  if (const std::string& desc = entry.foreshow_view_param.desc_img_path; !desc.empty()) {
    const Size screen = HandleRenderUnit().GetSize();
    auto picture = XUI::CreateImageView(Vec2(screen.width / 2 - 25, 216), ResPath::GetScene("foreshow_" + desc));
    picture->setOpacity(0);
    picture->setScale(4);
    HandleRenderUnit().AddUi(picture, 0);
    // The picture starts clear and four times its size, drops to full size, shakes, waits, fades
    // and removes itself. The shake step holds a plain pointer because the picture owns its
    // running action: a shared one would make the two keep each other alive.
    picture->runAction(Sequence(Spawn(EaseExponentialIn(ScaleTo(0.7, 1)), FadeIn(0.35)), Call([node = picture.get()] {
                                  CommonAction::ShowShakeAction(
                                      std::static_pointer_cast<Node>(node->shared_from_this()));
                                }),
                                Delay(kCompletionSeconds - 0.7), FadeOut(0.8), RemoveSelf()));
  }
  GuideCtrl::CloseForeshowBaseView();
}

}  // namespace Foreshow

// --- The badge.

struct ForeshowBaseView::Ui {
  std::shared_ptr<XLayout> area;
  std::shared_ptr<XImage> backing;
  std::shared_ptr<XText> text;
  std::shared_ptr<AnimateSprite> effect;
};

ForeshowBaseView::ForeshowBaseView() {
  // DefaultInit calls FlyIn straight after Open, and FlyEffectToCentre uses the area straight
  // after it too, so the nodes have to exist by the time Open returns.
  is_async_load_ = false;
  can_penetrate_ = true;
  zorder_ = kBadgeZOrder;
}

void ForeshowBaseView::LoadCallBack() {
  const Size screen = HandleRenderUnit().GetSize();
  const auto root = GetRootNode();
  // The root covers the screen from its lower left corner, so positions inside it are screen
  // positions. FlyIn works out the same home place for the area; the two must change together.
  root->setContentSize(screen);
  root->setAnchorPoint(Vec2(0, 0));
  root->setPosition(Vec2(0, 0));
  ui_->area = XUI::CreateLayout(Vec2(440, screen.height - 60), Size(kBadgeSize, kBadgeSize));
  ui_->area->setAnchorPoint(Vec2(0.5f, 0.5f));
  ui_->area->setTouchEnabled(true);
  ui_->area->setHittedScale(1.05f);
  XUI::AddClickEventListener(ui_->area, [] {
    // The entry is looked up at the tap and not captured, since another one may have become
    // current after the badge was loaded.
    if (ForeshowObj* entry = Current(); entry && entry->click_func) entry->click_func();
  });
  root->addChild(ui_->area);
  AddName("layout_foreshow", ui_->area);
  ui_->backing = XUI::CreateImageView(Vec2(kBadgeSize / 2, -10), ResPath::GetCommon("bg_106"));
  ui_->backing->setScale(0.5f, 0.62f);
  ui_->area->addChild(ui_->backing, 1);
  ui_->text = XUI::CreateText(Vec2(kBadgeSize / 2, -10), Size(kBadgeSize + 80, 26), TextHAlignment::Center, "", 21);
  ui_->area->addChild(ui_->text, 2);
}

void ForeshowBaseView::OpenCallBack() {
  SetLocalZOrder(kBadgeZOrder);
  // The outermost node gets the order as well, if there is one, so that the badge's place holds
  // among the other views' roots.
  if (const auto outermost = GetRealRootNode()) outermost->setLocalZOrder(kBadgeZOrder);
}

void ForeshowBaseView::OnFlush(const FlushParams&) { Refresh(); }

void ForeshowBaseView::Refresh() {
  ForeshowObj* entry = Current();
  // With no current entry left the badge closes itself. The test of the area below covers a call
  // that comes before the nodes are made.
  if (!entry) return Close();
  if (!ui_->area) return;
  const auto [text, color] = Foreshow::StateText(*entry);
  ui_->text->setString(text);
  ui_->text->setColor(color);
  ShowEffect(ui_->effect, effect_id_, entry->base_view.eff_res_id, ui_->area, Vec2(kBadgeSize / 2, kBadgeSize / 2));
  // Set at each refresh and not only at creation, because the next entry reuses the same effect
  // and may bring another scale.
  if (ui_->effect) ui_->effect->setScale(entry->base_view.eff_scale.value_or(kDefaultEffectScale));
  ui_->text->setVisible(entry->base_view.foreshow_text_vis);
  ui_->backing->setVisible(entry->base_view.foreshow_bg_vis);
}

void ForeshowBaseView::FlyIn() {
  Refresh();
  if (!ui_->area) return;
  const Vec2 home(440, HandleRenderUnit().GetHeight() - 60);
  // Stops a slide still under way, so that two moves don't pull at the area together.
  ui_->area->stopAllActions();
  // The slide starts 130 above home. As home is 60 below the screen's top, the centre starts 70
  // above the top, and with half of 120 taken off, the area's lower edge is 10 above it.
  ui_->area->setPosition(home + Vec2(0, 130));
  ui_->area->runAction(MoveTo(2, home));
}

void ForeshowBaseView::FlyEffectToCentre() {
  ForeshowObj* entry = Current();
  if (!entry) return;
  if (!IsOpen()) Open();
  const Size screen = HandleRenderUnit().GetSize();
  // A separate effect makes the flight, starting from the badge's centre, and the badge keeps its
  // own. It hangs on the UI node, so it isn't bound to the badge's layer.
  auto effect = RenderUnit::CreateEffect(
      entry->base_view.eff_res_id, HandleRenderUnit().GetUiNode(),
      {.position = ui_->area->getWorldBoundingBox().Center(), .zorder = COMMON_CONSTS::ZORDER_SYSTEM_EFFECT});
  effect->setScale(kDefaultEffectScale);
  effect->runAction(Sequence(Spawn(MoveTo(2.5, Vec2(screen.width / 2 - 5, screen.height / 2 + 68)), ScaleTo(2.5, 1)),
                             Call([] {
                               // Runs on landing, 2.5 seconds later, so it asks again for the
                               // current entry. The effect then waits 0.5 seconds, fades for 1 and
                               // removes itself.
                               if (ForeshowObj* now = Current(); now && now->click_func) now->click_func();
                             }),
                             Delay(0.5), FadeOut(1), RemoveSelf()));
}

// --- The window.

struct ForeshowView::Ui {
  std::shared_ptr<XImage> desc;
  std::shared_ptr<XText> text;
  std::shared_ptr<XButton> button;
  std::shared_ptr<AnimateSprite> effect;
  NodePtr panel;
};

ForeshowView::ForeshowView() {
  is_modal_ = true;
  is_async_load_ = false;
  zorder_ = COMMON_CONSTS::ZORDER_FB_PANEL;
}

void ForeshowView::LoadCallBack() {
  const auto root = GetRootNode();
  const Size size(560, 520);
  root->setContentSize(size);
  const Vec2 centre = size.Center();
  auto background = XUI::CreateImageViewScale9(centre, size, kForeshowFolder("foreshow_bg"));
  background->setTouchEnabled(true);
  XUI::AddClickEventListener(background, [this] { OnBackground(); });
  root->addChild(background, 0);
  // The picture desc1 only gives the node something to start with; OnFlush loads the entry's own
  // picture or hides the node.
  ui_->desc = XUI::CreateImageView(centre - Vec2(0, 90), kForeshowFolder("desc1"));
  root->addChild(ui_->desc, 1);
  ui_->text = XUI::CreateText(centre - Vec2(0, 142), Size(size.width, 28), TextHAlignment::Center, "", 22);
  root->addChild(ui_->text, 2);
  ui_->button = XUI::CreateButton(centre - Vec2(0, 185), ResPath::GetCommon("btn_103"));
  ui_->button->setTitleText(Language::Guide::LingQu);
  XUI::AddClickEventListener(ui_->button, [this] { OnButton(); });
  root->addChild(ui_->button, 2);
  AddName("btn_foreshow_get", ui_->button);
  ui_->panel = root;
}

void ForeshowView::OpenCallBack() {
  if (AudioManager* audio = AudioManager::Find()) audio->PlayOpenCloseUiEffect();
  // A timer left from an earlier opening is cancelled first, or it could close this one too soon.
  // A new one is set only if the entry can't be received yet; otherwise the window waits for the
  // player.
  auto_close_.Cancel();
  ForeshowObj* entry = Current();
  if (entry && !(entry->rec_condition && entry->rec_condition()))
    auto_close_ = OwnWhileOpen(GlobalTimerQuest().AddDelayTimer([this] { Close(); }, 5));
  // Taps on the button and the background are ignored until the fade of 0.7 seconds ends.
  clickable_ = false;
  GetRootNode()->setOpacity(0);
  GetRootNode()->runAction(Sequence(FadeIn(0.7), Call([this] { clickable_ = true; })));
  Flush();
}

void ForeshowView::CloseCallBack() {
  if (AudioManager* audio = AudioManager::Find()) audio->PlayOpenCloseUiEffect();
}

void ForeshowView::OnFlush(const FlushParams&) {
  ForeshowObj* entry = Current();
  if (!entry) return Close();
  const auto [text, color] = Foreshow::StateText(*entry);
  ui_->text->setString(text);
  ui_->text->setColor(color);
  ui_->button->setEnabled(entry->rec_condition && entry->rec_condition());
  const std::string& desc = entry->foreshow_view_param.desc_img_path;
  ui_->desc->setVisible(!desc.empty());
  if (!desc.empty()) ui_->desc->loadTexture(kForeshowFolder(desc));
  // In the panel of 560 by 520 this is (275, 328). The badge's flight ends at the same offset from
  // the middle of the screen.
  ShowEffect(ui_->effect, effect_id_, entry->base_view.eff_res_id, ui_->panel,
             ui_->panel->getContentSize().Center() + Vec2(-5, 68));
}

void ForeshowView::OnButton() {
  ForeshowObj* entry = Current();
  if (!clickable_ || !entry) return;
  if (entry->foreshow_view_param.btn_func) entry->foreshow_view_param.btn_func(*this);
}

// When the entry can be received, a tap beside the button does the same as the button. Before
// that, it closes the window ahead of the timer.
void ForeshowView::OnBackground() {
  ForeshowObj* entry = Current();
  if (!clickable_ || !entry) return;
  if (entry->rec_condition && entry->rec_condition()) {
    if (entry->foreshow_view_param.btn_func) entry->foreshow_view_param.btn_func(*this);
  } else {
    Close();
  }
}

}  // namespace tavo
