#include "game/scene/label_stack.h"

#include <algorithm>

#include "core/render_unit.h"
#include "game/scene/draw_obj.h"
#include "game/scene/scene_obj.h"

namespace tavo {
namespace {

struct Label {
  DrawObj* model;
  Rect box;
  Vec2 foot;
};

bool Covers(const Rect& a, const Rect& b) {
  const Rect common = a.Intersection(b);
  return common.width > kLabelSlack && common.height > kLabelSlack;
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
      continue;
    }
    labels.push_back({&model, box, model.GetPos()});
  }
  // Lower on the screen is nearer; the order of figures on one row stays the same from frame to frame.
  std::ranges::sort(labels, [](const Label& a, const Label& b) {
    return a.foot.y != b.foot.y ? a.foot.y < b.foot.y : a.foot.x < b.foot.x;
  });

  std::vector<Rect> placed;
  placed.reserve(labels.size());
  for (const Label& label : labels) {
    Rect box = label.box;
    // Each lift clears one label in front and may meet another above it.
    for (size_t tries = 0; tries <= placed.size(); ++tries) {
      const auto covered = std::ranges::find_if(placed, [&](const Rect& other) { return Covers(box, other); });
      if (covered == placed.end()) break;
      box.y = covered->Top() + kLabelGap;
    }
    placed.push_back(box);
    label.model->SetLabelLift((box.y - label.box.y) / camera_scale);
  }
}

}  // namespace tavo
