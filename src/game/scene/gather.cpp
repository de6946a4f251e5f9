/*
 * Shows something that can be gathered, with special treatment for a bonfire. Loading finds the
 * configuration that supplies name, picture and scale; the animation step then attaches the
 * picture and its effects, and takes from it the size used for taps and the name board. A lit fire
 * is later found again by its layer, so its size can follow the current value.
 */
#include "game/scene/gather.h"

#include <numbers>

#include "base/log.h"
#include "base/lookup.h"
#include "base/text.h"
#include "config/scenery_cfg.h"
#include "engine/particle_system_common.h"
#include "engine/sprite.h"
#include "game/scene/draw_obj.h"
#include "game/scene/board/gather_name_board.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

constexpr int kSparkleParticles = 10017;
constexpr int kChestResId = 28;
constexpr int kChestEffect = 3167;
constexpr int kFireEffect = 3166;
constexpr int kRingEffect = 3156;
constexpr int kRingCount = 12;
constexpr int kLitFireValue = 3000;

const BonfireConfig& Bonfire() { return Config(kBonfireTable).other_cfg[0]; }

NodePtr CreateSceneEffect(int effect_id, float scale) {
  const NodePtr effect = RenderUnit::CreateAnimSprite(ResPath::GetEffectAnimPath(effect_id));
  effect->setScale(scale);
  return effect;
}

}  // namespace

// The configuration may be missing, and then nothing counts as a bonfire.
bool Gather::IsBonfire() const { return config_ && GetVo().gather_id == Bonfire().gathar_id; }

std::string Gather::GetName() const {
  return IsBonfire() ? "【" + GetVo().param2 + "】·" + GetVo().name : GetVo().name;
}

void Gather::LoadInfoFromVo() {
  SceneObj::LoadInfoFromVo();
  const int id = GetVo().gather_id;
  config_ = FindIn(Config(kGatherTable).gather_list, id);
  // Name, picture and scale keep their earlier values in this case, and the drawing code below has
  // to cope with a null configuration.
  if (!config_) return Log("gather_config not find, gather_id:{}", id);

  SetName(config_->show_name);
  if (!config_->resid.value) ErrorLog("Gather res_id == nil gather_id:{}", id);
  // A missing picture id is logged and replaced by 1; a fractional one loses its fraction, so 28.7
  // becomes 28.
  res_id_ = static_cast<int>(Truncate(config_->resid.value.value_or(1)));
  scale_ = config_->scale;
}

void Gather::InitAnimation() {
  const auto sprite = Sprite::create(ResPath::GetGather(res_id_));
  if (!sprite->getSpriteFrame()) {
    return Log("Gather create sprite error gather_id:{} res_id:{}", GetVo().gather_id, res_id_);
  }
  DrawObj& model = GetModel();
  // It stands on its tile, where it is also tapped.
  sprite->setAnchorPoint(0.5f, 0);
  sprite->setScale(scale_);
  model.AttachNode(sprite, Vec2(), GRQ_SCENE_OBJ, InnerLayerType::Main, true);
  // Transparent rather than left out: its size still gives the tap area and the height.
  if (config_ && config_->visual == 0) sprite->setOpacity(0);
  if (config_ && config_->shine == 1) {
    if (const auto sparkle = ParticleSystemCommon::create(ResPath::GetParticleSystemPath(kSparkleParticles))) {
      sparkle->setScale(scale_);
      model.AttachNode(sparkle, Vec2(0, 20), GRQ_SCENE_OBJ, InnerLayerType::Main + 1);
    }
  }
  if (IsBonfire() && GetVo().param >= kLitFireValue) LightBonfire();

  // A scale of 0 or less counts as 1 here, so the tap area does not vanish. A picture of 100 by 80
  // at scale 0.5 gives a half width of 25 and a height of 40.
  const Size size = sprite->getContentSize() * (scale_ > 0 ? scale_ : 1);
  width_half_ = size.width / 2;
  SetHeight(size.height);
  if (res_id_ == kChestResId) {
    model.AttachNode(CreateSceneEffect(kChestEffect, 1.5f), Vec2(1, 28), GRQ_SCENE_OBJ, InnerLayerType::Main);
  }
  RefreshAnimation();
}

// The ring marks how far the bonfire's rewards reach.
void Gather::LightBonfire() {
  GetModel().AttachNode(CreateSceneEffect(kFireEffect, 1), Vec2(0, 50), GRQ_SCENE_OBJ, InnerLayerType::Buff, true);
  const double radius = Bonfire().timereward_range * 20;
  for (int i = 0; i < kRingCount; ++i) {
    const double angle = 2 * std::numbers::pi * i / kRingCount;
    // The circle is flattened to four fifths of its height and raised by 110. With a range of 5
    // the radius is 100: the first effect stands at (0, 190), the fourth at (100, 110). Each has a
    // layer of its own.
    GetModel().AttachNode(CreateSceneEffect(kRingEffect, 0.7f),
                          Vec2(radius * std::sin(angle), 0.8 * radius * std::cos(angle) + 110), GRQ_SCENE_OBJ,
                          InnerLayerType::Buff + 1 + i);
  }
}

void Gather::RefreshAnimation() {
  const NodePtr fire = IsBonfire() ? GetModel().GetLayerNode(GRQ_SCENE_OBJ, InnerLayerType::Buff) : nullptr;
  // Each 700 above 3000 adds a tenth, rounded to whole tenths: 3000 gives 1, 3350 gives 1.1 and
  // 10000 gives 2. This only resizes a fire that is there and never lights one.
  if (fire) fire->setScale(1 + std::round((static_cast<float>(GetVo().param) - kLitFireValue) / 700) / 10);
}

void Gather::SetHeight(float height) {
  // The first height creates the board, so the name must be loaded by then. An empty name gets
  // none, and an existing board is kept.
  if (!GetNameBoard() && !GetName().empty()) {
    auto board = std::make_unique<GatherNameBoard>();
    board->SetName(GetName());
    board->SetGather(GetVo());
    SetNameBoard(std::move(board));
  }
  SceneObj::SetHeight(height);
}

bool Gather::IsClick(Vec2 world_point) const {
  // The area rises from the feet, as the picture does, and reaches half its width to either side.
  return Rect(-width_half_, 0, 2 * width_half_, height_).Contains(world_point - GetRealPos());
}

void Gather::OnClick() {
  GetModel().ChangeLayerResFrameAnim(GRQ_SCENE_OBJ, InnerLayerType::Select,
                                     {.anim = ResPath::GetEffectAnimPath(ResPath::SelectBlue)});
}

}  // namespace tavo
