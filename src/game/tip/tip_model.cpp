/*
 * Builds the figures that an item tip displays, which are pictures and sprites hung on nodes.
 * TipModelPanel looks the item up in SpecialTipsCfg and lets the row's modleType choose between
 * the dressed role, one looping animation and a bare stand. WingEquipShow needs no such row: it
 * takes a model id and returns a free node for the caller to place. All the looping sprites made
 * here go through PlayEndlessly.
 */
#include "game/tip/tip_model.h"

#include "base/lookup.h"
#include "config/tip_cfg.h"
#include "core/frame_time.h"
#include "engine/action.h"
#include "game/common/common_consts.h"
#include "game/common/game_vo.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "gameui/xui.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

bool IsWeaponLike(const ItemDataWrapper& item) {
  using enum ItemType;
  return ItemData::GetIsHuanWu(item.item_id) || item.type == itWeapon || item.type == itWarmBloodDivinesword ||
         item.type == itHandedDownWeapon;
}

bool IsDressLike(const ItemDataWrapper& item) {
  using enum ItemType;
  return ItemData::GetIsFashion(item.item_id) || item.type == itDress || item.type == itWarmBloodGodNail ||
         item.type == itHandedDownDress;
}

std::optional<ResPath::Anim> PanelAnim(const SpecialTip& model, int shape) {
  // Types 3 and 4 play the row's modleId as an interface effect. Type 5 prefers the item's own
  // shape and falls back to modleId when the shape is 0. Other types give nothing, so the panel
  // adds no sprite for them.
  if (model.modleType == 3 || model.modleType == 4) return ResPath::GetEffectUiAnimPath(model.modleId);
  if (model.modleType != 5) return std::nullopt;
  return ResPath::GetChibangBigAnimPath(shape != 0 ? shape : model.modleId, SceneObjState::Stand, GameMath::DirDown);
}

}  // namespace

const SpecialTip* FindSpecialTip(int item_id) { return FindIn(Config(SpecialTipsCfg), item_id); }

bool IsEffectShowItem(const ItemConfig& config) { return config.showQualityBg == 9; }

void PlayEndlessly(AnimateSprite& sprite, const ResPath::Anim& anim, float frame_time) {
  sprite.setAnimate(anim.path, anim.name, COMMON_CONSTS::MAX_LOOPS, frame_time);
}

NodePtr WingEquipShow(int model_id, bool is_zhenqi) {
  const NodePtr show = Node::create();
  const auto window = show->addChild(XUI::CreateLayout({-30, -80}, {350, 300}), 10);
  // Clipping hides the parts of the moving landscape that reach outside the 350 by 300 window.
  window->setClippingEnabled(true);

  constexpr Vec2 kStart = {0, 270};
  constexpr float kLap = 1200;
  constexpr float kSpeed = 2 / 0.016f;
  const auto landscape = window->addChild(XUI::CreateImageView({}, ResPath::GetBigPainting("foot_print_scene", true)));
  XUI::Align(landscape, XUI::LEFT_CENTER, kStart);
  landscape->setScale(1.12f);
  // The runner stays in place and the landscape slides left instead. At 2 / 0.016 = 125 units a
  // second, a lap of 1200 takes 9.6 seconds; the move of zero duration then jumps back to the
  // start for the next lap.
  landscape->runAction(RepeatForever(Sequence(MoveBy(kLap / kSpeed, {-kLap, 0}), MoveTo(0, kStart))));

  const auto add_runner = [&](const ResPath::Anim& anim, float frame_time, int zorder) {
    const auto sprite = show->addChild(AnimateSprite::create(), zorder);
    sprite->setPosition({30, -70});
    PlayEndlessly(*sprite, anim, frame_time);
    return sprite;
  };
  const int role_model = static_cast<int>(RoleData::Instance().GetAttr(OBJ_ATTR::ENTITY_MODEL_ID));
  add_runner(ResPath::GetRoleAnimPath(role_model, "run", GameMath::DirRight), FrameTime::Run, 20);
  // The landscape window lies at 10 and the role at 20. A zhenqi effect at 21 therefore covers the
  // role, while a wing at 19 shows behind it.
  if (is_zhenqi) {
    add_runner(ResPath::GetEffectUiAnimPath(model_id), FrameTime::Effect, 21)->setScale(0.5f);
  } else {
    add_runner(ResPath::GetPhantomAnimPath(model_id, "run", GameMath::DirRight), FrameTime::Stand, 19);
  }
  return show;
}

TipModelPanel::TipModelPanel(const NodePtr& parent, Vec2 at, const ItemDataWrapper& item)
    : panel_(parent->addChild(XUI::CreateLayout(at))) {
  panel_->setName("layout_model");
  panel_->addChild(XUI::CreateImageView({0, -220}, ResPath::GetBigPainting("panting_tai_nbg2")), 100);

  const SpecialTip* model = FindSpecialTip(item.item_id);
  // An item without a row keeps the stand's background, which was added before the lookup.
  if (!model) return;
  if (model->modleType == 1 || model->modleType == 2) {
    ShowRole(item);
  } else if (const auto anim = PanelAnim(*model, ItemData::GetItemConfig(item.item_id).shape)) {
    const auto sprite = panel_->addChild(AnimateSprite::create(), 999);
    sprite->setPosition({model->offestX.value_or(0), model->offestY.value_or(0)});
    sprite->setScale(model->scale);
    PlayEndlessly(*sprite, *anim, FrameTime::Effect);
  }
}

// The parent also holds the panel, so dropping the pointer alone would leave the stand on screen.
TipModelPanel::~TipModelPanel() { panel_->removeFromParent(); }

// The display dresses a copy of the role's record.
void TipModelPanel::ShowRole(const ItemDataWrapper& item) {
  role_.emplace(panel_, 999);
  role_->SetPosition({0, 30});
  role_->SetScale(0.8f);
  RoleVo vo = RoleData::Instance().GetRoleVo();
  // Changes only the local copy, so the live role keeps its fabao level.
  vo.attr.Set(RoleField::fabao_level, 0);
  role_->SetRoleVo(vo);
  role_->SetZhenqiResIdAndVis(0, false);

  const int shape = ItemData::GetItemConfig(item.item_id).shape;
  // The two checks are independent, and an item that passes neither leaves the role as its record
  // dresses it.
  if (IsWeaponLike(item)) role_->SetWuQiResId(shape);
  if (IsDressLike(item)) role_->SetRoleResId(shape);
}

}  // namespace tavo
