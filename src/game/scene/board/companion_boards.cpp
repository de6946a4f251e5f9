/*
 * Composes the name lines of pets and heroes from a MonsterVo, putting the owner's name before the
 * creature's own in one shared colour. The hero board also builds its paralysis row on first need,
 * and from then on only updates, shows or hides it.
 */
#include "game/scene/board/companion_boards.h"

#include "base/format.h"
#include "engine/sprite.h"
#include "engine/widgets/x_rich_text.h"
#include "game/common/common_strings.h"
#include "game/common/game_vo.h"
#include "game/common/res_path.h"
#include "game/role/role_data.h"
#include "game/scene/scene_strings.h"
#include "gameui/widgets/number_bar.h"

namespace tavo {
namespace {

constexpr Color3B kCompanionColor = Rgb(0x00c0ff);
constexpr int kHeroNameSize = 18;

}  // namespace

PetNameBoard::PetNameBoard() : second_name_line_(AddLine(24, -1)) {}

PetNameBoard::~PetNameBoard() = default;

void PetNameBoard::SetPet(const MonsterVo& vo) {
  // Without an owner the joining word is left out too, so the creature's name stands alone.
  const std::string owner = vo.owner_name.empty() ? "" : RoleData::SubRoleName(vo.owner_name) + Language::Common::De;
  SetName(owner + vo.name, kCompanionColor);
}

HeroNameBoard::HeroNameBoard() : hero_name_line_(AddLine(18, -1)) {}

HeroNameBoard::~HeroNameBoard() = default;

void HeroNameBoard::SetHero(const MonsterVo& vo) {
  SetName(Format(Language::Scene::HeroSceneName, RoleData::SubRoleName(vo.owner_name), vo.name), kCompanionColor);
  if (!mabi_row_ && vo.mabi_race > 0) CreateMabiRow();
  if (!mabi_row_) return;

  // The rate is in hundredths of a percent and is rounded down: 1250 shows 12, and 50 shows 0 in a
  // row that is still visible.
  const uint32_t percent = vo.mabi_race / 100;
  mabi_row_->setVisible(vo.mabi_race > 0);
  mabi_number_->SetNumber(percent);
  // The sign moves right as the number gets wider: x is 58 for 5, 72 for 12 and 82 for 100.
  percent_sign_->setPosition(percent < 10 ? 58 : percent < 100 ? 72 : 82, 36);
}

void HeroNameBoard::CreateMabiRow() {
  mabi_row_ = GetRootNode()->addChild(Node::create(), 2);
  mabi_row_->addChild(Sprite::create(ResPath::GetScene("zhangchong_mabi_tip")))->setPosition(-20, 36);
  percent_sign_ = mabi_row_->addChild(Sprite::create(ResPath::GetScene("precent_img")));
  mabi_number_ = std::make_unique<NumberBar>();
  mabi_number_->Create({30, 24}, {}, ResPath::GetScene("mb_num_"));
  mabi_row_->addChild(mabi_number_->GetView());
}

void HeroNameBoard::SetHeroName(const std::string& name, Color3B color) {
  hero_name_line_->removeAllElements();
  AddText(*hero_name_line_, name, color, kHeroNameSize);
}

}  // namespace tavo
