/*
 * Draws two mirrored door halves, a lock and a button inside one clipped view, and slides them
 * apart when the door opens. The first showing builds the nodes and closes the door; opening ends
 * by hiding the view, and the nodes stay for the next showing. Showing it again does not move the
 * doors back, which takes CloseTheDoor. Release returns everything but the button's callback to
 * the unbuilt state.
 */
#include "gameui/widgets/door_modal.h"

#include <utility>

#include "game/common/res_path.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

constexpr float kWidth = 1141;
constexpr float kHeight = 649;
constexpr Vec2 kCentre = {617, 343};
constexpr float kButtonY = 25;
constexpr char kClickToActivate[] = "点击激活";

}  // namespace

void DoorModal::SetVis(bool show, const NodePtr& parent, const std::string& text_path) {
  if (show == std::exchange(is_show_, show)) return;
  // The parent matters only for this first build; later calls may leave it out.
  if (show && !view_ && parent) Build(*parent);
  view_->setVisible(show);
  if (!text_path.empty()) SetBntTextPath(text_path);
}

void DoorModal::Build(Node& parent) {
  view_ = parent.addChild(XUI::CreateLayout(kCentre, {kWidth, kHeight}), 800);
  view_->setName("door_modal");
  // Cuts the doors off at the view's edges, so that they vanish there instead of sliding across
  // the window around it.
  view_->setClippingEnabled(true);

  // The large doors load in the background.
  const auto add = [this](const std::string& path, int zorder, bool takes_touches, bool large = false) {
    const auto image =
        view_->addChild(large ? XUI::CreateImageViewLater({}, path) : XUI::CreateImageView({}, path), zorder);
    image->setTouchEnabled(takes_touches);
    image->setIsHittedScale(false);
    return image;
  };
  left_door_ = add(ResPath::GetBigPainting("door"), 10, true, true);
  right_door_ = add(ResPath::GetBigPainting("door"), 10, true, true);
  // Both halves use the same picture; this one is flipped.
  right_door_->setScaleX(-1);
  lock_door_ = add(ResPath::GetBigPainting("door_look"), 20, true, true);
  act_btn_ = add(ResPath::GetCommon("door_btn"), 20, true);
  act_btn_->setName("act_btn");
  // The callback is looked up at the click, so it may be bound or replaced after the build.
  XUI::AddClickEventListener(
      act_btn_.get(), [this] { notify(click_act_btn_func_); }, true);
  // Lies over the button and takes no touches, so a tap on the words reaches the button.
  act_btn_text_ = add(ResPath::GetCommon("door_word_def"), 21, false);
  // The images were made without a position; this places them and sets the state to CLOSED.
  CloseTheDoor();
}

void DoorModal::CloseTheDoor() {
  if (!view_) return;
  door_state_ = STATE::CLOSED;
  const auto put_back = [](const NodeRef<XImage>& image, Vec2 position) {
    // Also drops the lock's pending final call, so a door closed halfway through opening does not
    // hide itself later.
    image->stopAllActions();
    image->setPosition(position);
  };
  put_back(left_door_, {kWidth / 4, kHeight / 2});
  put_back(right_door_, {kWidth * 3 / 4, kHeight / 2});
  put_back(lock_door_, {kWidth / 2, kHeight / 2});
  put_back(act_btn_, {kWidth / 2, kButtonY});
  put_back(act_btn_text_, {kWidth / 2, kButtonY});
}

void DoorModal::OpenTheDoor() {
  // Moves add up, so a second opening must not start beside the first.
  if (!view_ || door_state_ == STATE::OPENING) return;
  door_state_ = STATE::OPENING;
  // The left half's centre goes from 285.25 to -570.5, and the right half's from 855.75 to 1711.5.
  left_door_->runAction(MoveTo(0.8, {-kWidth / 2, kHeight / 2}));
  right_door_->runAction(MoveTo(0.8, {kWidth * 1.5, kHeight / 2}));
  // The lock waits for the halves and finishes last, 0.8 + 0.6 s, so the end of the opening hangs
  // on its sequence. Hiding through SetVis keeps is_show_ in step, and a later SetVis(true) takes
  // effect.
  lock_door_->runAction(Sequence(Delay(0.8), MoveTo(0.6, {kWidth / 2, kHeight * 1.5}), Call([this] {
                                   door_state_ = STATE::OPENED;
                                   SetVis(false);
                                 })));
  const Action sink = MoveTo(0.5, {kWidth / 2, -25});
  act_btn_->runAction(sink);
  act_btn_text_->runAction(sink);
}

void DoorModal::FlushArrowGuide(Vec2 offset) {
  if (!view_ || guide_arrow_) return;
  guide_arrow_ = view_->addChild(Node::create(), 999);
  // Read once, from where the button is now; the arrow does not follow it afterwards.
  guide_arrow_->setPosition(act_btn_->getPosition() + Vec2(0, act_btn_->getContentSize().height) + offset);
  // The bobbing runs on an inner node because its moves go to fixed points, (0, 10) and (0, 0),
  // which would pull the outer node away from the button.
  const NodePtr bobbing = guide_arrow_->addChild(Node::create());
  bobbing->runAction(RepeatForever(Sequence(MoveTo(0.5, {0, 10}), MoveTo(0.5, {0, 0}))));

  const auto frame = bobbing->addChild(XUI::CreateButton({0, 35}, ResPath::GetGuide("arrow_frame")));
  frame->setAnchorPoint(XUI::CENTER_BOTTOM);
  frame->setTouchEnabled(false);
  frame->setTitleText(kClickToActivate);
  frame->setTitleFontSize(25);
  frame->setTitleColor(COLOR3B::G_Y);
  frame->getTitleLabel()->enableOutline({0, 0, 0, 100}, 1.5f);

  const auto point = bobbing->addChild(XUI::CreateImageView({}, ResPath::GetGuide("arrow_point")));
  point->setAnchorPoint(XUI::RIGHT_CENTER);
  point->setRotation(90);
}

void DoorModal::Release() {
  guide_arrow_.reset();
  for (auto* image : {&left_door_, &right_door_, &lock_door_, &act_btn_, &act_btn_text_}) image->reset();
  view_.reset();
  door_state_ = STATE::NOT_CREATED;
  // With this and the empty view, the next SetVis(true, parent) builds afresh.
  is_show_ = false;
}

}  // namespace tavo
