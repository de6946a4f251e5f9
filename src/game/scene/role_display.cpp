/*
 * Shows a role in a window from a copy of its record and a set of appearance ids, which may differ
 * from those in the record. The setters change this state and then call Show, which lays out all
 * the layers anew from the state, the options and the player's settings. Titles stand apart from
 * this: SetTitleList builds them, and Show does not touch them.
 */
#include "game/scene/role_display.h"

#include <utility>

#include "base/lookup.h"
#include "game/common/sys_settings.h"
#include "game/scene/board/role_name_board.h"
#include "game/scene/board/title.h"

namespace tavo {
namespace {

// Gives nothing for an action it does not know, and the caller then keeps its present speed.
std::optional<float> FrameTimeOf(std::string_view action) {
  static constexpr std::pair<std::string_view, float> kTimes[] = {
      {SceneObjState::Stand, FrameTime::RoleStand},
      {SceneObjState::Move, FrameTime::Move},
      {SceneObjState::Dead, FrameTime::Dead},
  };
  // Attack actions are matched by how their name begins, so any name that starts with Atk gets the
  // attack speed without an entry in the table.
  if (action.starts_with(SceneObjState::Atk)) return FrameTime::Atk;
  return ValueOf(kTimes, action);
}

int Attr(const RoleVo& vo, OBJ_ATTR key) { return static_cast<int>(vo.attr.Get(key)); }

// The path is an argument, so it is built even when the part is not shown; only the result is
// dropped.
std::optional<ResPath::Anim> If(bool shown, ResPath::Anim anim) {
  return shown ? std::optional(std::move(anim)) : std::nullopt;
}

}  // namespace

RoleDisplay::RoleDisplay(const NodePtr& parent, int zorder, const RoleDisplayOptions& options)
    : FigureDisplay(parent, zorder, FrameTime::RoleStand), options_(options) {}

// Defined here, where RoleNameBoard is a full type that its unique_ptr can delete.
RoleDisplay::~RoleDisplay() = default;

void RoleDisplay::SetRoleVo(const RoleVo& vo) {
  using enum OBJ_ATTR;
  // Must come before PrivewReset, which redraws at once. The shapes carry no aura, so a direct
  // call of PrivewReset keeps the aura set earlier.
  zhenqi_res_id_ = Attr(vo, ACTOR_GENUINEQI_APPEARANCE);
  PrivewReset(vo, {Attr(vo, ENTITY_MODEL_ID), Attr(vo, ACTOR_WEAPON_APPEARANCE), Attr(vo, ACTOR_WING_APPEARANCE),
                   Attr(vo, ACTOR_THANOSGLOVE_APPEARANCE)});
}

void RoleDisplay::PrivewReset(const RoleVo& vo, const RoleShapes& shapes) {
  role_vo_ = vo;
  shapes_ = shapes;
  Show();
}

void RoleDisplay::Change(int& res_id, int id) {
  // The exchange stores the new id and returns the old one, so setting the same id again costs no
  // redraw.
  if (std::exchange(res_id, id) != id) Show();
}

void RoleDisplay::SetZhenqiResIdAndVis(int id, bool visible) {
  // An aura that is hidden and stays hidden ignores the id: after (5, true), a call with (7,
  // false) hides it and keeps 5, and (9, false) then returns here.
  if (visible == has_zhenqi_ && (!visible || id == zhenqi_res_id_)) return;
  has_zhenqi_ = visible;
  if (visible) zhenqi_res_id_ = id;
  Show();
}

void RoleDisplay::SetDirectionAction(int dir, std::string_view action) {
  dir_number_ = dir;
  action_name_ = action;
  delay_per_unit_ = FrameTimeOf(action).value_or(delay_per_unit_);
  Show();
}

void RoleDisplay::SetTitleList(const std::vector<int>& title_ids) {
  if (!title_list_layout_) {
    // The height is settled on the first call only, so the record should be set before the titles
    // if the guild is to count.
    const bool in_guild = role_vo_ && role_vo_->attr.Get(OBJ_ATTR::ACTOR_GUILD_ID) > 0;
    title_list_layout_ = GetRootNode()->addChild(Node::create(), InnerLayerType::Title);
    title_list_layout_->setPositionY(in_guild ? 238 : 213);
  }
  title_list_layout_->removeAllChildren();
  for (int i = 0; i < std::ssize(title_ids); ++i) {
    Title title;
    title.SetTitleId(title_ids[i]);
    // Three titles stand at 0, 50 and 100.
    title.SetPosition(Vec2(0, 50 * i));
    title_list_layout_->addChild(title.GetView());
  }
}

void RoleDisplay::SetRoleDisplayFlipX(bool flip) {
  for (const auto& sprite : GetLayers()) sprite->setFlippedX(flip);
}

void RoleDisplay::Show() {
  using namespace ResPath;
  const auto [dir, faces_left] = GameMath::GetResDirNumAndFlipFlag(dir_number_);
  // Either reason mirrors the figure once; is_flip_x does not turn a figure that already faces
  // left back again.
  const bool mirror = faces_left || options_.is_flip_x;
  const int sex = role_vo_ ? Attr(*role_vo_, OBJ_ATTR::ACTOR_SEX) : 0;
  // The names bind by position and must follow the order of RoleShapes' fields. All six are
  // needed, though the last two are not drawn.
  const auto [body, weapon, wings, glove, douli, mount] = shapes_;
  // Glove and aura also obey the player's shield settings; body, weapon and wings depend only on
  // their ids and the options.
  const bool has_glove = glove != 0 && options_.has_hand && !SysSettings::IsSet(SETTING_TYPE::SHIELD_HANDS);
  const bool has_aura = zhenqi_res_id_ != 0 && has_zhenqi_ && !SysSettings::IsSet(SETTING_TYPE::SHIELD_ZHENQI);

  ShowNameBoard();
  ChangeLayerResFrameAnim(InnerLayerType::Main, If(body != 0, GetRoleBigAnimPath(body, action_name_, dir)),
                          {mirror, Vec2(10, -20), 1});
  ChangeLayerResFrameAnim(InnerLayerType::WuqiUp,
                          If(weapon != 0 && options_.has_wuqi, GetWuqiBigAnimPath(weapon, action_name_, dir, sex)),
                          {mirror, Vec2(11, -18) + options_.wuqi_offset, 1});
  ChangeWings(dir, If(wings != 0 && options_.has_chibang, GetChibangBigAnimPath(wings, action_name_, dir)),
              {mirror, Vec2(15, 3), 1});
  ChangeLayerResFrameAnim(InnerLayerType::HandUp, If(has_glove, GetHandBigAnimPath(glove, action_name_, dir)),
                          {mirror, Vec2(0, -5), 1});
  ChangeLayerResFrameAnim(InnerLayerType::ZhenQi, If(has_aura, GetEffectUiAnimPath(zhenqi_res_id_)),
                          {mirror, Vec2(0, -200), 1.5f, FrameTime::Effect});
}

void RoleDisplay::ShowNameBoard() {
  if (!options_.has_nameboard || !role_vo_) return;
  // Made once, on the first redraw that has a record, and refilled on later ones.
  if (!name_board_) {
    name_board_ = std::make_unique<RoleNameBoard>();
    GetRootNode()->addChild(name_board_->GetRootNode(), InnerLayerType::Name)->setPosition(0, 178);
  }
  name_board_->SetRole(*role_vo_);
}

}  // namespace tavo
