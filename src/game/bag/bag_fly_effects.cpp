// What flies over the HUD: the icons of gained items into the bag button, and the sparkles of a used item.
#include <cmath>

#include "base/format.h"
#include "base/random.h"
#include "core/render_unit.h"
#include "engine/action.h"
#include "game/bag/bag_ctrl.h"
#include "game/common/res_path.h"
#include "game/common/view.h"
#include "game/common/view_manager.h"
#include "game/item/item_data.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

constexpr size_t kMostQueued = 12;
constexpr double kFlyInStep = 0.06;
constexpr double kFlyInSeconds = 0.8;
constexpr float kPieceSize = 100;
constexpr int kCopiesPerPiece = 3;
constexpr int kPieceLoops = 10;
constexpr double kPieceDelay = 0.08;
constexpr float kSwing = 200;
constexpr Vec2 kTargetOffset = {45, 45};

// A node that a full window hides with the HUD is no target: what flies to it would cross the window towards nothing.
NodePtr HudNode(std::string_view name) {
  NodePtr node = ViewManager::Instance().GetUiNode("MainUi", name).node;
  return node && node->isShown() ? node : nullptr;
}

// A node's own space starts at its lower-left corner, whatever its anchor.
Vec2 LowerLeftInWorld(const Node& node) { return node.convertToWorldSpace({0, 0}); }

}  // namespace

void BagCtrl::PlayAnimationOnGetItem(int item_id) {
  animation_item_queue_.push_back(item_id);
  // Keeps the newest 12: a thirteenth gain pushes out the oldest icon that has not started.
  if (animation_item_queue_.size() > kMostQueued) animation_item_queue_.pop_front();
}

void BagCtrl::Update(double now) {
  // Starts at most one icon every 0.06 seconds, so a full queue of 12 leaves over roughly 0.7
  // seconds instead of in one pile.
  if (now - prve_play_animation_time_ < kFlyInStep) return;
  prve_play_animation_time_ = now;
  if (animation_item_queue_.empty()) return;
  const int item_id = animation_item_queue_.front();
  animation_item_queue_.pop_front();
  StartFlyItem(item_id);
}

void BagCtrl::StartFlyItem(int item_id) {
  const int icon = ItemData::GetItemConfig(item_id).icon;
  const NodePtr target = HudNode("btn_Bag");
  // The item has already left the queue, so without an icon or a visible bag button it is skipped,
  // not tried again.
  if (icon <= 0 || !target) return;
  RenderUnit& stage = HandleRenderUnit();
  const auto image = XUI::CreateImageView({stage.GetWidth() / 2, stage.GetHeight() / 2}, ResPath::GetItem(icon));
  image->setAnchorPoint(XUI::LEFT_BOTTOM);
  image->setName("fly_item");
  stage.AddUi(image, COMMON_CONSTS::ZORDER_SYSTEM_EFFECT);
  image->runAction(Sequence(MoveToNode(kFlyInSeconds, target), RemoveSelf()));
}

void BagCtrl::StartFlyEff(std::string_view node_name, std::optional<Vec2> from, int effect_id, int count,
                          std::function<void()> on_end) {
  // One flight at a time: a request made during another is dropped, and its `on_end` is not
  // called.
  if (is_flying_eff_) return;
  const NodePtr target = HudNode(node_name);
  if (!target) return;
  // Raised only once a target is found, since the last piece is what lowers it again. For the same
  // reason `count` has to be at least 1.
  is_flying_eff_ = true;
  RenderUnit& stage = HandleRenderUnit();
  const Vec2 start = from.value_or(Vec2(stage.GetWidth() / 2, stage.GetHeight() / 2));
  const Vec2 end = LowerLeftInWorld(*target) + kTargetOffset;
  const Vec2 span = start - end;
  // The angle is measured from the y axis, which puts the two control points on opposite sides of
  // the straight line, 200 away from its thirds, and bends the path into an S. From (400, 300) to
  // (100, 300) the span is (300, 0) and the swing (0, 200), so the controls are (300, 100) and
  // (200, 500).
  const float angle = std::atan2(span.x, span.y);
  const Vec2 swing = {kSwing * std::cos(angle), kSwing * std::sin(angle)};
  const Vec2 control1 = {start.x - span.x / 3 + swing.x, start.y - span.y / 3 - swing.y};
  const Vec2 control2 = {start.x - 2 * span.x / 3 - swing.x, start.y - 2 * span.y / 3 + swing.y};
  const std::weak_ptr<const void> alive = alive_;
  for (int piece = 1; piece <= count; ++piece) {
    const std::string name = Format("fly_eff_%d", piece);
    const auto holder = XUI::CreateLayout(start, {kPieceSize, kPieceSize});
    holder->setName(name);
    stage.AddUi(holder, COMMON_CONSTS::ZORDER_SYSTEM_EFFECT);
    for (int copy = 0; copy < kCopiesPerPiece; ++copy) {
      const Vec2 at = {static_cast<float>(Random::Int(1, 100)), static_cast<float>(Random::Int(1, 100))};
      RenderUnit::CreateEffect(effect_id, holder, {.position = at, .loops = kPieceLoops});
    }
    // Later pieces wait longer but fly faster: piece 1 lands after 0.08 + 0.98 = 1.06 seconds,
    // piece 10 after 0.8 + 0.8 = 1.6. The last one started is thus also the last to land. The time
    // stays above zero only for counts below 50.
    const double seconds = 1.0 - piece / 50.0;
    const bool last = piece == count;
    holder->runAction(
        Sequence(Delay(piece * kPieceDelay),
                 Spawn(BezierToNode(seconds, control1, control2, target, kTargetOffset), ScaleTo(seconds, 0)),
                 Call([this, alive, last, on_end] {
                   // The action belongs to the stage and may outlive the controller, so this test
                   // must come before any member is touched.
                   if (alive.expired()) return;
                   // Lowered before `on_end`, so that the callback of the last piece can start the
                   // next flight. The callback runs once for every piece, not once per flight.
                   if (last) is_flying_eff_ = false;
                   if (on_end) on_end();
                 }),
                 RemoveSelf()));
  }
}

}  // namespace tavo
