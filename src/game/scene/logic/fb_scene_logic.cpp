#include "game/scene/logic/fb_scene_logic.h"

#include "core/render_unit.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

// It hangs from `top`, and after a second slides up out of the screen, or down to `bottom` where it is lowered.
void AddDoor(Node& layer, const char* picture, Vec2 top, std::optional<Vec2> bottom, double seconds) {
  const auto door = layer.addChild(XUI::CreateImageView(top, ResPath::GetBigPainting(picture)), 10);
  door->setName(picture);
  door->setAnchorPoint(XUI::CENTER_TOP);
  door->setTouchEnabled(true);
  // Raised until its lower edge has passed the top, whatever the door's height: a door taller than half the screen
  // would otherwise stay over the HUD's head bar until the doors are hidden.
  const Vec2 end = bottom ? *bottom : Vec2(top.x, HandleRenderUnit().GetSize().height + door->getContentSize().height);
  door->runAction(Sequence(Delay(1), MoveTo(seconds, end)));
}

}  // namespace

BaseFbLogic::~BaseFbLogic() {
  if (doors_) doors_->removeFromParent();
}

void BaseFbLogic::Enter(int old_scene_type, int new_scene_type) {
  BaseSceneLogic::Enter(old_scene_type, new_scene_type);
  if (doors_) return;
  const auto [width, height] = HandleRenderUnit().GetSize();
  const Vec2 center = {width / 2, height / 2};
  doors_ = HandleRenderUnit().AddUi(Node::create(), COMMON_CONSTS::ZORDER_ONFUBEN, COMMON_CONSTS::ZORDER_ONFUBEN);
  AddDoor(*doors_, "door_left_img3", {center.x, height}, std::nullopt, 1);
  AddDoor(*doors_, "door_right_img3", center, Vec2(center.x, -center.y), 2);
  RenderUnit::PlayEffectOnce(390, doors_, {center + Vec2(0, -15), 999});
  RenderUnit::PlayEffectOnce(391, doors_, {center + Vec2(-12, 24), 999, FrameTime::Effect * 2});
  doors_->runAction(Sequence(Delay(3), HideSelf()));
}

}  // namespace tavo
