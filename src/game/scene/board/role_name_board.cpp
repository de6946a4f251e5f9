/*
 * Writes the lines over a role from the texts that the scene's logic returns, and turns a ring of
 * effects beside the name. SetRole fills the name first, because the ring's centre is worked out
 * from its width, then the other lines, and then stacks them by which names the record has. The
 * ring is moved by a Runner callback held in rolling_.
 */
#include "game/scene/board/role_name_board.h"

#include <fmt/format.h>

#include "base/runner.h"
#include "engine/widgets/x_rich_text.h"
#include "game/common/game_vo.h"
#include "game/common/global_data.h"
#include "game/scene/logic/base_scene_logic.h"
#include "game/scene/scene.h"
#include "game/scene/scene_hub.h"

namespace tavo {
namespace {

constexpr int kRollPriority = 10;
constexpr double kRollRadius = 18;
constexpr double kRollDegreesPerFrame = 2;

}  // namespace

RoleNameBoard::RoleNameBoard()
    : partner_line_(AddLine(shift_y, -2)),
      guild_line_(AddLine(2 * shift_y, -1)),
      office_line_(AddLine(3 * shift_y, 2)) {}

void RoleNameBoard::SetRole(const RoleVo& vo, std::optional<Tile> tile) {
  role_vo_ = &vo;
  const Scene* scene = Scene::Find();
  // With no scene there is no logic to ask, so only the plain name is set.
  if (!scene) return SetName(vo.name);
  const BaseSceneLogic& logic = scene->GetSceneLogic();

  RoleNameLine name = logic.GetRoleNameBoardText(vo);
  if (GlobalData::is_show_role_pos && tile) {
    name.entries.push_back(BoardText{fmt::format("({}, {})", tile->x, tile->y), COLOR3B::WHITE});
  }
  SetNameList(name.entries);
  SetRollEffect(name.roll_effects);

  SetPartnerNameList(is_simple_ ? BoardLine() : logic.GetPartnerNameBoardText(vo));
  SetGuildNameList(is_simple_ ? BoardLine() : logic.GetGuildNameBoardText(vo));
  // SetRole only ever empties this line; its text comes in through SetOfficeName.
  if (is_simple_) SetOfficeName({});
  CheckNameBoardsPosY(vo);
}

void RoleNameBoard::SetIsSimple(bool is_simple) {
  if (is_simple == is_simple_) return;
  is_simple_ = is_simple;
  if (role_vo_) SetRole(*role_vo_);
}

void RoleNameBoard::FillLine(XRichText& line, const BoardLine& entries) const {
  line.removeAllElements();
  // Camp colouring overrides the colour of every text in the line with the record's own. Before
  // the first SetRole there is no record, and the texts keep their colours.
  const bool in_camp_color = role_vo_ && SceneHub::NamesInCampColours();
  for (const BoardEntry& entry : entries) {
    if (const auto* text = std::get_if<BoardText>(&entry)) {
      AddText(line, text->text, in_camp_color ? UInt2C3b(role_vo_->name_color) : text->color);
    }
  }
}

void RoleNameBoard::CheckNameBoardsPosY(const RoleVo& vo) {
  // Lines close up over missing names. With a partner and a guild, the guild is at 60 and the
  // office at 90; with a guild alone, 30 and 60; with neither, the office is at 30.
  const float guild_y = vo.partner_name.empty() ? shift_y : 2 * shift_y;
  guild_line_->setPositionY(guild_y);
  office_line_->setPositionY(vo.guild_name.empty() ? guild_y : guild_y + shift_y);
}

void RoleNameBoard::SetRollEffect(const std::vector<BoardEffect>& effects) {
  if (effects.size() < 2) return ClearRollEffect();
  SetRollCenter();

  bool changed = std::erase_if(roll_effect_t_, [&](const Roller& roller) {
    const bool is_gone = std::ranges::count(effects, roller.key, &BoardEffect::key) == 0;
    if (is_gone) roller.node->removeFromParent();
    return is_gone;
  });
  for (const BoardEffect& effect : effects) {
    if (effect.key.empty() || std::ranges::count(roll_effect_t_, effect.key, &Roller::key) > 0) continue;
    roll_effect_t_.push_back({effect.key, GetRootNode()->addChild(CreateEffect(effect), -1)});
    changed = true;
  }
  if (roll_effect_t_.empty()) return ClearRollEffect();
  if (!changed) return;

  for (size_t i = 1; i < roll_effect_t_.size(); ++i) {
    // The first effect keeps its angle and the rest are spread evenly from it: three effects with
    // the first at 30 stand at 30, 150 and 270.
    roll_effect_t_[i].angle = roll_effect_t_[0].angle + 360.0 * i / roll_effect_t_.size();
  }
  rolling_ = Runner::Instance().AddRunObj([this](double, double) { Roll(); }, kRollPriority);
}

void RoleNameBoard::ClearRollEffect() {
  for (const Roller& roller : roll_effect_t_) roller.node->removeFromParent();
  roll_effect_t_.clear();
  rolling_.Cancel();
}

void RoleNameBoard::SetRollCenter() {
  const float width = NameLine().getInnerContainerSize().width;
  // A width of 100 puts the centre at -85. While the name has no width yet, the last centre stays.
  if (width > 0) roll_center_ = {-width / 2 - 35, 2};
}

void RoleNameBoard::Roll() {
  for (Roller& roller : roll_effect_t_) {
    // The step is per call, whatever time has passed, so a full circle takes 180 calls.
    roller.angle = std::fmod(roller.angle + kRollDegreesPerFrame, 360);
    const double radians = roller.angle * 3.14 / 180;
    roller.node->setPosition(roll_center_ + Vec2(std::sin(radians), -std::cos(radians)) * kRollRadius);
  }
}

}  // namespace tavo
