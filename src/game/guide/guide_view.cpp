/*
 * Lays a full-screen layer over the game with a rectangular hole at the guided target, and reports
 * the taps that end inside the hole. Open builds the nodes the first time and after that only
 * adapts them to the next step. SetCenterRect then moves everything to the target and records it
 * in hole_rect_, which the arrow, the effect and the tap test all read. Close lets go of every
 * node, so the next Open builds them afresh.
 */
#include "game/guide/guide_view.h"

#include "base/clock.h"
#include "core/node_cleaner.h"
#include "core/render_unit.h"
#include "engine/action.h"
#include "engine/animate_sprite.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_layout.h"
#include "engine/widgets/x_text.h"
#include "game/common/color.h"
#include "game/common/common_consts.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

// In seconds, the time after an accepted tap during which further taps are ignored.
constexpr double kClickGap = 0.5;
constexpr int kMaskOpacity = 150;
constexpr int kDefaultEffect = 1;

// All offsets are relative to the arrow's tip, which PlaceArrow puts on an edge of the hole.
struct ArrowLook {
  float rotation;
  Vec2 frame_anchor;
  Vec2 frame_position;
  Vec2 bob;
};

// The text frame and the bobbing lie on the side away from the hole. For "up" the tip touches the
// hole's bottom edge, the frame hangs 35 below it and the arrow dips 10 further down. Any other
// name gets the unturned pointer at the hole's left edge.
ArrowLook LookOf(const std::string& arrow) {
  if (arrow == "up") return {-90, {0.5f, 1}, {0, -35}, {0, -10}};
  if (arrow == "down") return {90, {0.5f, 0}, {0, 35}, {0, 10}};
  if (arrow == "left") return {180, {0, 0.5f}, {35, 0}, {10, 0}};
  return {0, {1, 0.5f}, {-35, 0}, {-10, 0}};
}

// The panel has no size until SetCenterRect gives it one.
std::shared_ptr<XLayout> MaskPanel(const NodePtr& root) {
  auto panel = XUI::CreateLayout(Vec2(), Size());
  panel->setAnchorPoint(Vec2(0, 0));
  panel->setBackGroundColor(Color3B{0, 0, 0});
  panel->setBackGroundColorOpacity(kMaskOpacity);
  // A modal step keeps taps from everything but its target.
  panel->setTouchEnabled(true);
  root->addChild(panel, 0);
  return panel;
}

}  // namespace

GuideView::~GuideView() { Close(); }

void GuideView::Open(const GuideStep& step) {
  is_modal_ = step.is_modal;
  if (!IsOpen()) {
    const auto root = XUI::CreateLayout(Vec2(), HandleRenderUnit().GetSize());
    root->setAnchorPoint(Vec2(0, 0));
    root->setPosition(Vec2(0, 0));
    root_node_ = root;
    HandleRenderUnit().AddUi(root_node_, COMMON_CONSTS::ZORDER_GUIDE, COMMON_CONSTS::ZORDER_GUIDE);
    layout_left_ = MaskPanel(root_node_);
    layout_right_ = MaskPanel(root_node_);
    layout_top_ = MaskPanel(root_node_);
    layout_bottom_ = MaskPanel(root_node_);
    layout_center_ = XUI::CreateLayout(Vec2(), Size());
    layout_center_->setAnchorPoint(Vec2(0, 0));
    layout_center_->setTouchEnabled(true);
    // The hole listens without swallowing, otherwise the tap would stop here and the guided button
    // below would not react.
    layout_center_->setSwallowTouches(false);
    layout_center_->addTouchEventListener([this](Widget&, XuiTouchEventType phase, const Touch& touch) {
      OnHoleTouch(static_cast<int>(phase), touch.getLocation());
    });
    root_node_->addChild(layout_center_, 0);
    remind_img_ = XUI::CreateImageView(Vec2(), ResPath::GetCommon("common_exterior_effect"));
    // A raw pointer is enough, because the image owns the action that uses it. A shared pointer
    // here would make the image keep itself alive.
    remind_img_->runAction(RepeatForever(Sequence(Call([img = remind_img_.get()] {
                                                    // Each round ends with the ring at half size and
                                                    // faded out, so both are reset before the next. A
                                                    // round lasts 0.7 seconds: 0.4 for the shrinking,
                                                    // with the fade inside it, and 0.3 of pause.
                                                    img->setScale(1);
                                                    img->setOpacity(255);
                                                  }),
                                                  Spawn(ScaleTo(0.4, 0.5f), FadeOut(0.3)), Delay(0.3))));
    root_node_->addChild(remind_img_, 999);
  }
  for (const auto& panel : {layout_left_, layout_right_, layout_top_, layout_bottom_}) {
    panel->setVisible(is_modal_);
    // New panels start out catching touches, so a target reported missing before the overlay
    // opened has to be applied here.
    panel->setTouchEnabled(target_present_);
  }

  if (!step.arrow) {
    if (arrow_root_) arrow_root_->setVisible(false);
    // Forgetting the direction sends a later step with the same arrow through DrawArrow, which
    // makes it visible again.
    arrow_.clear();
  } else if (*step.arrow != arrow_) {
    // A step that keeps the direction skips this, so the arrow goes on bobbing without a jump.
    arrow_ = *step.arrow;
    DrawArrow();
  }
  // There is no frame until some step has asked for an arrow.
  if (arrow_frame_) {
    arrow_frame_->setVisible(!step.arrow_text.empty());
    arrow_frame_->setTitleText(step.arrow_text);
  }

  if (step.effect) {
    // An effect id of 0 selects the default one.
    const int id = step.effect->id != 0 ? step.effect->id : kDefaultEffect;
    const float frame_time = static_cast<float>(step.frame_interval.value_or(FrameTime::Effect));
    const int loops = step.loops.value_or(COMMON_CONSTS::MAX_LOOPS);
    if (!effect_) {
      effect_ = RenderUnit::CreateEffect(id, root_node_,
                                         {.position = hole_rect_.Center() + Vec2(step.effect->x, step.effect->y),
                                          .zorder = 100,
                                          .frame_time = frame_time,
                                          .loops = loops});
    } else if (id != effect_id_) {
      const ResPath::Anim anim = ResPath::GetEffectUiAnimPath(id);
      effect_->setAnimate(anim.path, anim.name, loops, frame_time);
    }
    effect_id_ = id;
    effect_->setVisible(true);
  } else if (effect_) {
    // Hidden, not removed, so that a later step can reuse it.
    effect_->setVisible(false);
  }
}

// Uses two nested nodes: the outer one is placed at the hole, and the inner one bobs around the
// outer one's origin. PlaceArrow can therefore move the arrow without disturbing its animation.
void GuideView::DrawArrow() {
  if (!arrow_root_) {
    arrow_root_ = Node::create();
    arrow_node_ = Node::create();
    arrow_root_->addChild(arrow_node_);
    arrow_frame_ = XUI::CreateButton(Vec2(), ResPath::GetGuide("arrow_frame"));
    arrow_frame_->setTouchEnabled(false);
    arrow_frame_->setTitleFontSize(25);
    arrow_frame_->setTitleColor(COLOR3B::G_Y);
    arrow_frame_->getTitleLabel()->enableOutline(Color4B{0, 0, 0, 100}, 1.5f);
    arrow_node_->addChild(arrow_frame_);
    arrow_point_ = XUI::CreateImageView(Vec2(), ResPath::GetGuide("arrow_point"));
    // The anchor is the middle of the image's right edge, so every rotation turns the pointer
    // about its tip.
    arrow_point_->setAnchorPoint(Vec2(1, 0.5f));
    arrow_node_->addChild(arrow_point_);
    root_node_->addChild(arrow_root_, 1);
  }
  const ArrowLook look = LookOf(arrow_);
  arrow_point_->setRotation(look.rotation);
  arrow_frame_->setAnchorPoint(look.frame_anchor);
  arrow_frame_->setPosition(look.frame_position);
  arrow_root_->setVisible(true);
  // The old bobbing must stop and its offset be cleared first, or two endless movements would pull
  // at the same node.
  arrow_node_->stopAllActions();
  arrow_node_->setPosition(Vec2());
  arrow_node_->runAction(RepeatForever(Sequence(MoveTo(0.5, look.bob), MoveTo(0.5, Vec2()))));
  PlaceArrow();
}

// For a hole at (100, 200) of 80 by 40, "up" goes to (140, 200), "down" to (140, 240), "left" to
// (180, 220) and the default to (100, 220).
void GuideView::PlaceArrow() {
  if (!arrow_root_) return;
  const Rect& r = hole_rect_;
  if (arrow_ == "up") return arrow_root_->setPosition(Vec2(r.x + r.width / 2, r.y));
  if (arrow_ == "down") return arrow_root_->setPosition(Vec2(r.x + r.width / 2, r.Top()));
  if (arrow_ == "left") return arrow_root_->setPosition(Vec2(r.Right(), r.y + r.height / 2));
  arrow_root_->setPosition(Vec2(r.x, r.y + r.height / 2));
}

void GuideView::SetCenterRect(float x, float y, float w, float h) {
  if (!IsOpen()) return;
  const Size screen = HandleRenderUnit().GetSize();
  hole_rect_ = Rect(x, y, w, h);
  const auto place = [](const std::shared_ptr<XLayout>& node, Vec2 at, Size size) {
    node->setPosition(at);
    // A target reaching past the screen edge would give a panel a negative size. A hole starting
    // at x = -20, for instance, leaves the left panel with width 0.
    node->setContentSize(Size(std::max(size.width, 0.0f), std::max(size.height, 0.0f)));
  };
  // The left and right panels take the full height, the top and bottom ones just the hole's width,
  // so that no two overlap and darken a strip twice. On a 1000 by 600 screen with an 80 by 40 hole
  // at (100, 200), the left panel is 100 wide, the right 820, the top 360 high and the bottom 200.
  place(layout_left_, Vec2(0, 0), Size(x, screen.height));
  place(layout_right_, Vec2(x + w, 0), Size(screen.width - (x + w), screen.height));
  place(layout_top_, Vec2(x, y + h), Size(w, screen.height - (y + h)));
  place(layout_bottom_, Vec2(x, 0), Size(w, y));
  place(layout_center_, Vec2(x, y), Size(w, h));
  remind_img_->setVisible(true);
  remind_img_->setPosition(hole_rect_.Center());
  PlaceArrow();
  if (effect_) effect_->setPosition(Vec2(x + w / 2 + 50, y + h / 2 - 20));
}

void GuideView::OnHoleTouch(int phase, Vec2 location) {
  switch (static_cast<TouchPhase>(phase)) {
    case TouchPhase::Began: touch_begin_ = location; return;
    case TouchPhase::Moved:
      if (reports_.on_touch) reports_.on_touch();
      return;
    case TouchPhase::Ended: {
      touch_end_ = location;
      const Rect& r = hole_rect_;
      // A touch that began in the hole but was released outside it is not a click. The edges count
      // as inside.
      if (location.x < r.x || location.x > r.Right() || location.y < r.y || location.y > r.Top()) return;
      // After a click at 10.0 seconds, taps up to and including 10.5 are dropped. Close does not
      // reset this time, so the gap also holds across a reopened overlay.
      if (next_click_time_ && *next_click_time_ >= Status::NowTime) return;
      // Set before the report, so the gap is already in force if the report changes the step.
      next_click_time_ = Status::NowTime + kClickGap;
      if (reports_.on_click) reports_.on_click();
      return;
    }
    case TouchPhase::Canceled: return;
  }
}

void GuideView::Close() {
  if (!root_node_) return;
  if (NodeCleaner* cleaner = NodeCleaner::Find()) {
    cleaner->AddNode(root_node_);
  } else {
    root_node_->removeFromParent();
  }
  root_node_ = nullptr;
  // Must go together with the arrow nodes. If the old direction were kept, the next Open with the
  // same arrow would skip DrawArrow and show none.
  arrow_.clear();
  layout_left_ = layout_right_ = layout_top_ = layout_bottom_ = layout_center_ = nullptr;
  arrow_root_ = arrow_node_ = arrow_point_ = nullptr;
  arrow_frame_ = nullptr;
  remind_img_ = nullptr;
  effect_ = nullptr;
  effect_id_ = 0;
}

void GuideView::SetTargetPresent(bool present) {
  // Remembered even while closed, and applied by the next Open.
  target_present_ = present;
  if (!IsOpen()) return;
  for (const auto& panel : {layout_left_, layout_right_, layout_top_, layout_bottom_}) panel->setTouchEnabled(present);
}

// The left panel can speak for all four, because they are shown, hidden and switched together.
bool GuideView::MasksCatchTaps() const { return MasksShown() && layout_left_->isTouchEnabled(); }

std::optional<std::pair<Vec2, float>> GuideView::ArrowPlace() const {
  if (!ArrowShown()) return std::nullopt;
  return std::pair(arrow_root_->getPosition(), arrow_point_->getRotation());
}

bool GuideView::MasksShown() const { return layout_left_ && layout_left_->isVisible(); }
bool GuideView::ArrowShown() const { return arrow_root_ && arrow_root_->isVisible(); }
bool GuideView::ArrowFrameShown() const { return ArrowShown() && arrow_frame_->isVisible(); }
// A hidden effect counts as none, although its node and id are kept.
std::optional<int> GuideView::EffectId() const {
  return effect_ && effect_->isVisible() ? std::optional(effect_id_) : std::nullopt;
}

}  // namespace tavo
