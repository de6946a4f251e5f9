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
// the head bar, the chat strip, the skills, the joystick. The layers that hold them span the screen and are left out.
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
    // The joystick takes its touches from the layer under it, as a widget would not, and is as large as its pictures.
    if (node.getName() == "joystick") {
      for (const NodePtr& part : node.getChildren()) boxes.push_back(part->getWorldBoundingBox());
      return false;
    }
    if (!node.isTouchEnabled()) return true;
    const Rect box = node.getWorldBoundingBox();
    if (!box.IsEmpty() && box.width * box.height < most) boxes.push_back(box);
    return true;
  });
  return boxes;
}

// The labels placed so far, by the cells of the screen that they cross, so that a crowd costs little more than its
// neighbours.
class Placed {
 public:
  const Rect* FirstCovered(const Rect& box) const {
    const Rect* covered = nullptr;
    ForEachCell(box, [&](std::pair<int, int> cell) {
      const auto found = cells_.find(cell);
      if (found == cells_.end()) return false;
      const auto other = std::ranges::find_if(found->second, [&](const Rect& each) { return Covers(box, each); });
      if (other != found->second.end()) covered = &*other;
      return covered != nullptr;
    });
    return covered;
  }
  void Add(const Rect& box) {
    ForEachCell(box, [&](std::pair<int, int> cell) {
      cells_[cell].push_back(box);
      return false;
    });
  }
  // Lifts the box above the labels placed in front that it would cover. Each lift clears one label and may meet
  // another above it. In a throng the labels further back give up and lie where the last lift left them.
  Rect Stack(Rect box) const {
    for (int lifts = 0; lifts < kMostLifts; ++lifts) {
      const Rect* covered = FirstCovered(box);
      if (!covered) break;
      box.y = covered->Top() + kLabelGap;
    }
    return box;
  }

 private:
  static void ForEachCell(const Rect& box, const auto& visit) {
    const auto cell = [](float at, float size) { return static_cast<int>(std::floor(at / size)); };
    for (int column = cell(box.x, kCell.width); column <= cell(box.Right(), kCell.width); ++column) {
      for (int row = cell(box.y, kCell.height); row <= cell(box.Top(), kCell.height); ++row) {
        if (visit(std::pair(column, row))) return;
      }
    }
  }

  std::map<std::pair<int, int>, std::vector<Rect>> cells_;
};

// A drop's name that a figure's labels would cover steps aside to the nearest place where it covers neither them nor
// another drop's name: up by at most its own height, or to either side by at most half its width, so that it still
// stands over its drop. Where none is free it stays by its drop, under the figure's labels, which are drawn over it.
Rect BesideFigures(const Rect& box, const Placed& figures, const Placed& drops) {
  const Rect* figure = figures.FirstCovered(box);
  if (!figure) return box;
  const Rect up{box.x, figure->Top() + kLabelGap, box.width, box.height};
  const Rect left{figure->x - kLabelGap - box.width, box.y, box.width, box.height};
  const Rect right{figure->Right() + kLabelGap, box.y, box.width, box.height};
  const Rect* best = nullptr;
  float nearest = 0;
  for (const auto& [at, reach] : {std::pair(&up, box.height + kLabelGap), std::pair(&left, box.width / 2 + kLabelGap),
                                  std::pair(&right, box.width / 2 + kLabelGap)}) {
    const float way = std::abs(at->x - box.x) + std::abs(at->y - box.y);
    if (way > reach || (best && way >= nearest) || figures.FirstCovered(*at) || drops.FirstCovered(*at)) continue;
    best = at;
    nearest = way;
  }
  return best ? *best : box;
}

}  // namespace

void StackLabels(const std::vector<SceneObj*>& objs) {
  const Size screen = HandleRenderUnit().GetSize();
  // A label just off the screen may still push one on it.
  const Rect seen{-screen.width / 2, -screen.height / 2, screen.width * 2, screen.height * 2};
  const float camera_scale = HandleRenderUnit().GetCoreScene().getCameraScale();
  std::vector<Label> figures, drops;
  for (SceneObj* obj : objs) {
    if (obj->IsRemoved()) continue;
    DrawObj& model = obj->GetModel();
    const Rect box = model.GetLabelBox();
    if (box.IsEmpty() || !box.Intersects(seen)) {
      model.SetLabelShift({});
      model.SetLabelsShown(true);
      continue;
    }
    (obj->GetType() == SceneObjType::FallItem ? drops : figures).push_back({&model, box, model.GetPos()});
  }
  // Lower on the screen is nearer; the order of figures on one row stays the same from frame to frame.
  for (std::vector<Label>* labels : {&figures, &drops}) {
    std::ranges::sort(*labels, [](const Label& a, const Label& b) {
      return a.foot.y != b.foot.y ? a.foot.y < b.foot.y : a.foot.x < b.foot.x;
    });
  }

  const std::vector<Rect> hud = HudControls(screen);
  const auto place = [&](const Label& label, const Rect& box, Placed& placed) {
    placed.Add(box);
    label.model->SetLabelShift((box.Origin() - label.box.Origin()) / camera_scale);
    // A name that a control of the HUD would cut is not shown at all, rather than in pieces.
    label.model->SetLabelsShown(std::ranges::none_of(hud, [&](const Rect& control) { return Covers(box, control); }));
  };
  // The figures' names and bars are drawn over the drops' names (these lie in the drops' own layer), so each stacks
  // among its own kind: a heap of drops keeps its names beside the drops, and a figure's name stays over the figure.
  Placed placed_figures, placed_drops;
  for (const Label& label : figures) place(label, placed_figures.Stack(label.box), placed_figures);
  for (const Label& label : drops) {
    const Rect stacked = placed_drops.Stack(label.box);
    place(label, BesideFigures(stacked, placed_figures, placed_drops), placed_drops);
  }
}

}  // namespace tavo
