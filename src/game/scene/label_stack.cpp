#include "game/scene/label_stack.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "core/render_unit.h"
#include "engine/widgets/x_text.h"
#include "game/scene/draw_obj.h"
#include "game/scene/scene_obj.h"

namespace tavo {
namespace {

// Placed labels are looked up by cells of the screen of this size.
constexpr Size kCell{100, 40};
constexpr int kMostLifts = 6;

struct Label {
  DrawObj* model;
  Rect box;
  Vec2 foot;
};

bool Covers(const Rect& a, const Rect& b) {
  const Rect common = a.Intersection(b);
  return common.width > kLabelSlack && common.height > kLabelSlack;
}

// A line that an icon of the HUD carries below or beside itself, such as a count under its caption, reads as part of
// it, and names drawn in the world under it would run into its words.
bool IsHungOnAControl(const XText& line) {
  const Node* parent = line.getParent();
  return parent && parent->isTouchEnabled() && !line.getString().empty();
}

// The HUD's controls, which the player's finger takes: its icons with their captions, the map corner, the tracker,
// the head bar, the chat strip, the skills. The layers that hold them span the screen and are left out.
std::vector<Rect> HudControls(Size screen) {
  std::vector<Rect> boxes;
  NodePtr hud;
  for (const NodePtr& layer : HandleRenderUnit().GetUiNode()->getChildren()) {
    if (layer->getName() == "MainUi") hud = layer;
  }
  if (!hud || !hud->isVisible()) return boxes;
  const float most = screen.width * screen.height / 4;
  hud->walk([&](Node& node) {
    if (!node.isVisible() || node.getOpacity() == 0) return false;
    if (const auto* line = dynamic_cast<const XText*>(&node); line && IsHungOnAControl(*line)) {
      boxes.push_back(node.getNodeToWorldTransform().apply(line->getTextRect()));
      return false;
    }
    if (!node.isTouchEnabled()) return true;
    const Rect box = node.getWorldBoundingBox();
    if (!box.IsEmpty() && box.width * box.height < most) boxes.push_back(box);
    return true;
  });
  return boxes;
}

}  // namespace

void StackLabels(const std::vector<SceneObj*>& objs) {
  const Size screen = HandleRenderUnit().GetSize();
  // A label just off the screen may still push one on it.
  const Rect seen{-screen.width / 2, -screen.height / 2, screen.width * 2, screen.height * 2};
  const float camera_scale = HandleRenderUnit().GetCoreScene().getCameraScale();
  std::vector<Label> labels;
  for (SceneObj* obj : objs) {
    if (obj->IsRemoved()) continue;
    DrawObj& model = obj->GetModel();
    const Rect box = model.GetLabelBox();
    if (box.IsEmpty() || !box.Intersects(seen)) {
      model.SetLabelLift(0);
      model.SetLabelsShown(true);
      continue;
    }
    labels.push_back({&model, box, model.GetPos()});
  }
  // Lower on the screen is nearer; the order of figures on one row stays the same from frame to frame.
  std::ranges::sort(labels, [](const Label& a, const Label& b) {
    return a.foot.y != b.foot.y ? a.foot.y < b.foot.y : a.foot.x < b.foot.x;
  });

  const std::vector<Rect> hud = HudControls(screen);
  // The labels placed so far, by the cells of the screen that they cross, so that a crowd costs little more than
  // its neighbours.
  std::map<std::pair<int, int>, std::vector<Rect>> placed;
  const auto for_each_cell = [](const Rect& box, const auto& visit) {
    const auto cell = [](float at, float size) { return static_cast<int>(std::floor(at / size)); };
    for (int column = cell(box.x, kCell.width); column <= cell(box.Right(), kCell.width); ++column) {
      for (int row = cell(box.y, kCell.height); row <= cell(box.Top(), kCell.height); ++row) {
        if (visit(std::pair(column, row))) return;
      }
    }
  };
  const auto first_covered = [&](const Rect& box) {
    const Rect* covered = nullptr;
    for_each_cell(box, [&](std::pair<int, int> cell) {
      const auto found = placed.find(cell);
      if (found == placed.end()) return false;
      const auto other = std::ranges::find_if(found->second, [&](const Rect& each) { return Covers(box, each); });
      if (other != found->second.end()) covered = &*other;
      return covered != nullptr;
    });
    return covered;
  };
  for (const Label& label : labels) {
    Rect box = label.box;
    // Each lift clears one label in front and may meet another above it. In a throng the labels further back give
    // up and lie where the last lift left them.
    for (int lifts = 0; lifts < kMostLifts; ++lifts) {
      const Rect* covered = first_covered(box);
      if (!covered) break;
      box.y = covered->Top() + kLabelGap;
    }
    for_each_cell(box, [&](std::pair<int, int> cell) {
      placed[cell].push_back(box);
      return false;
    });
    label.model->SetLabelLift((box.y - label.box.y) / camera_scale);
    // A name that a control of the HUD would cut is not shown at all, rather than in pieces.
    label.model->SetLabelsShown(std::ranges::none_of(hud, [&](const Rect& control) { return Covers(box, control); }));
  }
}

}  // namespace tavo
