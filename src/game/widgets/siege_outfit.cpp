/*
 * Dresses a figure and a title either in the configured reward for the main role's sex or in the
 * role's own look. Create must run first; until then the Show methods do nothing. ShowReward and
 * ShowOwn then lift the weapon layer onto the window frame, where it no longer follows the figure.
 * The owner therefore has to call FollowFrame to keep it in step with the window, and the
 * destructor takes it down.
 */
#include "game/widgets/siege_outfit.h"

#include "base/lookup.h"
#include "config/wang_cheng_zheng_ba_cfg.h"
#include "core/figure_types.h"
#include "engine/animate_sprite.h"
#include "game/common/view_manager.h"
#include "game/role/role_data.h"
#include "game/scene/board/title.h"
#include "game/scene/role_display.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

constexpr float kFigureScale = 0.8f;
constexpr float kLiftedScale = 0.8f;
constexpr char kLiftedName[] = "siege_weapon";

}  // namespace

std::optional<SiegeOutfitRow> SiegeOutfitOf(int sex) {
  const auto table = FindConfig(VdlAward);
  const std::vector<int>* row = table ? FindAt(table->Clothes, sex) : nullptr;
  if (!row) return std::nullopt;
  // Rows hold weapon, body and title in that order. A short row reads as 0 for what it lacks, so
  // {5, 8} gives title 0.
  const auto at = [&](size_t position) { return position < row->size() ? (*row)[position] : 0; };
  return SiegeOutfitRow{.weapon = at(0), .body = at(1), .title_id = at(2)};
}

SiegeOutfit::SiegeOutfit() = default;

SiegeOutfit::~SiegeOutfit() { DropWeapon(); }

void SiegeOutfit::Create(const Placeholder& figure, const Placeholder& title) {
  display_ = std::make_unique<RoleDisplay>(figure.parent.get(), 5, RoleDisplayOptions{.has_nameboard = false});
  display_->SetPosition(figure.Position());
  display_->SetScale(kFigureScale);
  title_ = std::make_unique<Title>();
  title.Add(title_->GetView(), 6);
}

void SiegeOutfit::ShowReward() {
  if (!display_) return;
  const int sex = static_cast<int>(RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_SEX));
  if (const std::optional<SiegeOutfitRow> row = SiegeOutfitOf(sex)) ShowRow(*row);
  LiftWeapon();
}

void SiegeOutfit::ShowRow(const SiegeOutfitRow& row) {
  // Create makes the title together with the figure, so this one check covers both.
  if (!display_) return;
  // Starts from blank data instead of the main role's, so nothing the role wears mixes with the
  // reward.
  RoleVo vo;
  vo.attr.Set(OBJ_ATTR::ENTITY_MODEL_ID, row.body);
  vo.attr.Set(OBJ_ATTR::ACTOR_WEAPON_APPEARANCE, row.weapon);
  vo.attr.Set(OBJ_ATTR::ACTOR_WING_APPEARANCE, 0);
  vo.attr.Set(OBJ_ATTR::ACTOR_FOOT_APPEARANCE, 0);
  display_->SetRoleVo(vo);
  title_->SetTitleId(row.title_id);
}

void SiegeOutfit::ShowOwn(int title_id) {
  if (!display_) return;
  display_->SetRoleVo(RoleData::Instance().GetRoleVo());
  title_->SetTitleId(title_id);
  LiftWeapon();
}

std::shared_ptr<AnimateSprite> SiegeOutfit::Lifted() const {
  auto lifted = lifted_.lock();
  // A sprite that is still alive but has been taken off its parent does not count as lifted.
  return lifted && lifted->getParent() ? lifted : nullptr;
}

// Once lifted, the layer stays where it was put: later moves and scaling of the figure no longer reach it.
void SiegeOutfit::LiftWeapon() {
  const bool held = Lifted() != nullptr;
  const std::shared_ptr<AnimateSprite> layer = display_->GetLayer(InnerLayerType::WuqiUp);
  if (held && !layer) return lifted_.reset();
  if (held || !layer) return;
  WindowFrame* frame = ViewManager::Instance().frame();
  // Checked before the layer is lent, so without a frame the weapon stays on the figure.
  if (!frame) return;
  const std::shared_ptr<AnimateSprite> weapon = display_->LendLayer(InnerLayerType::WuqiUp);
  frame->Lift(weapon);
  weapon->setName(kLiftedName);
  weapon->setScale(kLiftedScale);
  lifted_ = weapon;
}

void SiegeOutfit::FollowFrame(const BaseView* window) {
  const std::shared_ptr<AnimateSprite> lifted = Lifted();
  if (!lifted) return;
  const WindowFrame* frame = ViewManager::Instance().frame();
  // Shown only while the given window is the frame's top view; a null window hides it.
  lifted->setVisible(window && frame && frame->GetTopView() == window);
}

void SiegeOutfit::DropWeapon() {
  if (const auto lifted = lifted_.lock()) lifted->removeFromParent();
  lifted_.reset();
}

}  // namespace tavo
