/*
 * Draws a role's figure layer by layer from the ids in its record, and keeps its boards, sounds
 * and attack pauses in step with that record. SetAttr is the hub: it stores a value, then redraws
 * the figure, the name board or just the titles, depending on which attribute changed. The name
 * setters write the record first and rebuild the board from it, and UpdateNameBoard goes on to the
 * titles. RefreshAnimation reads the ids and the hide switches afresh on each run, so it either
 * draws or clears a part.
 */
#include "game/scene/role.h"

#include "base/clock.h"
#include "base/lookup.h"
#include "config/diamond_pet_cfg.h"
#include "game/common/global_data.h"
#include "game/common/sys_settings.h"
#include "game/scene/board/role_name_board.h"
#include "game/scene/board/title_board.h"
#include "game/scene/draw_obj.h"
#include "game/scene/scene_effects.h"
#include "manager/audio_manager.h"
#include "manager/config_manager.h"
#include "protocolcommon/role_enums.h"

namespace tavo {
namespace {

// Goes into both the offset at which the title node is attached and the offset of the list inside
// it, so a change here counts in both places.
constexpr float kTitleLift = 15;
// Keeps a role on guard until its next attack arrives.
constexpr double kWaitMargin = 0.12;
// Seconds per frame of the phantom wings and the pet.
constexpr float kCompanionFrameTime = 0.13f;

}  // namespace

Role::Role(std::shared_ptr<RoleVo> vo) : Role(SceneObjType::Role, std::move(vo)) {}

Role::Role(SceneObjType type, std::shared_ptr<RoleVo> vo) : Character(type, std::move(vo)) {
  // Set on the field directly, since no title layer exists yet and a subclass's SetHeight could
  // not be reached from this constructor.
  height_ = COMMON_CONSTS::ROLE_HEIGHT;
}

// Defined here because the header only declares RoleTitleBoard, and its unique_ptr needs the full
// type to delete it.
Role::~Role() = default;

void Role::LoadInfoFromVo() {
  Character::LoadInfoFromVo();
  SetMoveSpeed(GetAttr(OBJ_ATTR::CREATURE_MOVE_SPEED));
}

// --- Name and titles

void Role::CreateBoard() {
  title_layer_ = std::make_unique<RoleTitleBoard>();
  GetModel().AttachNode(title_layer_->GetRootNode(), Vec2(0, kTitleLift), GRQ_SCENE_OBJ, InnerLayerType::Title);
  // A role without a name gets titles and an HP board only; role_board_ then stays null and
  // UpdateNameBoard refreshes just the titles.
  if (!GetVo().name.empty()) {
    auto board = std::make_unique<RoleNameBoard>();
    // The plain pointer must be taken before the move, which hands the board's ownership to the
    // base class.
    role_board_ = board.get();
    SetNameBoard(std::move(board));
    UpdateNameBoard();
  }
  SetHpBoardVisible(true);
}

void Role::UpdateNameBoard() {
  // role_board_ does not own the board. Comparing it with the current name board keeps it from
  // being used once another board has taken its place.
  if (role_board_ && role_board_ == GetNameBoard()) role_board_->SetRole(GetVo(), GetLogicPos());
  UpdateTitle();
}

void Role::UpdateTitle() {
  if (!title_layer_) return;
  title_layer_->CreateTitleEffect(GetVo());
  title_layer_->SetTitleListOffsetY(GetFixedHeight() + kTitleLift);
  // Applies the stored wish again, because the titles have just been rebuilt and the figure may
  // have been shown or hidden since.
  SetTitleLayerVisible(title_vis_);
}

void Role::SetHeight(float height) {
  Character::SetHeight(height);
  if (title_layer_) title_layer_->SetTitleListOffsetY(GetFixedHeight() + kTitleLift);
}

void Role::SetNameLayerSimple(bool simple) {
  if (role_board_ && role_board_ == GetNameBoard()) role_board_->SetIsSimple(simple);
  UpdateTitle();
}

void Role::SetTitleLayerVisible(bool visible) {
  // The wish is stored apart from the result: titles asked for on a hidden figure stay hidden, and
  // the next UpdateTitle after it is shown brings them out.
  title_vis_ = visible;
  if (title_layer_) title_layer_->SetTitleVisible(visible && GetModel().IsVisible());
}

// --- Its record

void Role::SetAttr(OBJ_ATTR index, double value) {
  using enum OBJ_ATTR;
  // Has to be worked out before the new value is stored. Going from 9 to 10 plays the effect; 10
  // to 10, or a drop, does not.
  const bool levels_up = index == CREATURE_LEVEL && GetAttr(index) < value;
  Character::SetAttr(index, value);
  if (levels_up) PlayLevelUp();

  // Looks redraw the figure; what the name board shows rebuilds that and the titles with it; the
  // last group needs the titles alone. Any other attribute is only stored.
  switch (index) {
    case ENTITY_MODEL_ID:
    case ACTOR_WEAPON_APPEARANCE:
    case ACTOR_WINGEQUIP_APPEARANCE:
    case ACTOR_WING_APPEARANCE:
    case ACTOR_THANOSGLOVE_APPEARANCE:
    case ACTOR_DIAMONDSPETS_APPEARANCE:
    case ACTOR_FOOT_APPEARANCE:
    case ACTOR_GENUINEQI_APPEARANCE: return RefreshAnimation();
    case ACTOR_VIP_GRADE:
    case ACTOR_CUTTING_LEVEL:
    case CREATURE_STATE:
    case ACTOR_WARPATH_ID: return UpdateNameBoard();
    case ACTOR_CURRENT_HEAD_TITLE:
    case ACTOR_ESCORT_FLAG:
    case ACTOR_SOCIAL_MASK: return UpdateTitle();
    default: return;
  }
}

void Role::SetName(const std::string& name) {
  GetVo().name = name;
  UpdateNameBoard();
}

void Role::SetGuildName(const std::string& guild_name) {
  GetVo().guild_name = guild_name;
  UpdateNameBoard();
}

void Role::SetPartnerName(const std::string& partner_name) {
  GetVo().partner_name = partner_name;
  UpdateNameBoard();
}

void Role::SetNameColor(uint32_t color, int state) {
  GetVo().name_color = color;
  GetVo().name_color_state = state;
  UpdateNameBoard();
}

void Role::PlayLevelUp() {
  AudioManager::Instance().PlayEffect(AudioEffect::UpLevel);
  // With its begin time it does not play again when a hidden role is shown.
  GetModel().ChangeLayerResFrameAnim(GRQ_SCENE_OBJ, InnerLayerType::UpLevel,
                                     {.anim = ResPath::GetEffectUiAnimPath(ResPath::UpLevel),
                                      .frame_time = FrameTime::Effect,
                                      .loops = 1,
                                      .begin_time = NOW_TIME});
}

// --- What it does

void Role::OnLogicPosChange() {
  // The board is given the tile as well, so while positions are shown it has to be refilled at
  // every step.
  if (GlobalData::is_show_role_pos) UpdateNameBoard();

  const int footprint = GetFootPrintEffectResId();
  if (footprint == 0) return;
  // The first step only starts the clock. If it comes at 10.0, nothing is printed; a next step at
  // 10.3 leaves a print and sets the following one to 10.3 plus the gap. Prints therefore fall on
  // steps, never between them.
  if (!next_create_footprint_time_) {
    next_create_footprint_time_ = NOW_TIME;
  } else if (*next_create_footprint_time_ <= NOW_TIME) {
    SceneEffects::CreateFootPrint(*this, footprint);
    next_create_footprint_time_ = NOW_TIME + COMMON_CONSTS::FOOTPRINT_CREATE_GAP_TIME;
  }
}

bool Role::DoAttack(int skill_id, int skill_level, int sound_id) {
  Character::DoAttack(skill_id, skill_level, sound_id);
  last_atk_time_ = NOW_TIME;

  // A wait given for the skill is taken as it is; otherwise the attack speed, in milliseconds,
  // gets the margin. At a speed of 1000 that is 1.12 seconds, and since the attack itself accounts
  // for 0.6, a pause of 0.52 is queued.
  const double seconds = AfterAtkWaitSeconds(skill_id, skill_level)
                             .value_or(GetAttr(OBJ_ATTR::CREATURE_ATTACK_SPEED) / 1000.0 + kWaitMargin);
  QueueWait(seconds - ATTACK_PALY_TIME);
  return true;
}

Character::AtkAction Role::GetAtkAction(int act, int sound_id) const {
  // Skill 0 ignores the sound passed in and goes by whether the record has a weapon, even one that
  // is hidden with the clothes. Other skills keep their own sound.
  if (GetCurrentAction().attack.skill_id == 0) sound_id = GetWuQiResId() != 0 ? AudioEffect::AtkWuqi : AudioEffect::Atk;
  return Character::GetAtkAction(act, sound_id);
}

void Role::EnterStateDead() {
  const bool is_male = GetAttr(OBJ_ATTR::ACTOR_SEX) == GameEnum::MALE;
  AudioManager::Instance().PlayEffect(is_male ? AudioEffect::DeadMale : AudioEffect::DeadFemale);
  Character::EnterStateDead();
}

void Role::OnClick() {
  Character::OnClick();
  ShowSelectRing(GetModel(), ResPath::SelectRed);
}

// --- Drawing

void Role::RefreshAnimation() {
  const std::string_view action = GetActionName();
  // With no action there is no animation to choose, so the layers stay as they are.
  if (action.empty()) return;
  DrawObj& model = GetModel();
  // These four have a drawing for each facing, and are never mirrored.
  const int dir = action == SceneObjState::Dead ? int{GameMath::DirUp} : GetDirNumber();
  // Shared by weapon, wings and glove. A part that is missing or hidden must be cleared, or its
  // last drawing would stay on the figure.
  const auto draw = [&](FigurePart& part, int layer, const ResPath::ModelFolder& folder, int res_id, bool hidden) {
    if (res_id == 0 || hidden) return part.Clear(model);
    part.Draw(model, layer, TimedAnim(folder, res_id, dir));
  };

  // Unlike the other parts, the body is not cleared when its id is 0; the Main layer is left
  // alone.
  if (const int body = GetRoleResId(); body != 0) {
    // Hiding the clothes swaps in a plain body chosen by sex, and the same switch takes the weapon
    // away below.
    const int res_id = is_pingbi_cloth_ ? GetPlainBodyResId(PartId(OBJ_ATTR::ACTOR_SEX)) : body;
    model.ChangeLayerResFrameAnim(GRQ_SCENE_OBJ, InnerLayerType::Main,
                                  TimedAnim(ResPath::GetRoleAnimPath, res_id, dir));
  }
  // The layer follows the real facing even for a dead role, whose drawing is fixed to DirUp.
  draw(wuqi_, GetWuqiLayer(PartId(OBJ_ATTR::ACTOR_PROF), action, GetDirNumber()), ResPath::GetWuqiAnimPath,
       GetWuQiResId(), is_pingbi_cloth_);
  draw(chibang_, GetChibangLayer(GetResDirNumAndFlipFlag().dir), ResPath::GetChibangAnimPath, GetChiBangResId(),
       is_pingbi_chibang_);
  draw(hand_, InnerLayerType::HandUp, ResPath::GetHandAnimPath, GetHandResId(), is_pingbi_hand_);

  DrawAuraAndPhantom();
  DrawDiamondPet();
  UpdateHutiBuffLayerId();
}

void Role::DrawAuraAndPhantom() {
  // The aura is a single effect with no variants for action or facing, so it takes only the timing
  // of the common request and sets its own path and speed.
  if (const int aura = GetZhenQiResId(); aura != 0 && !is_pingbi_zhenqi_) {
    LayerAnim request = TimedAnim();
    request.anim = ResPath::GetEffectUiAnimPath(aura);
    request.frame_time = FrameTime::Effect;
    zhenqi_.Draw(GetModel(), InnerLayerType::ZhenQi, request);
  } else {
    zhenqi_.Clear(GetModel());
  }

  // Phantom wings spread only on the run.
  const bool runs = GetActionName() == SceneObjState::Run;
  // Any other action clears the wings, so they vanish on the first redraw after the run ends.
  // Unlike the body they are mirrored, hence the reduced direction and the flip.
  if (const int phantom = GetPhantomResId(); phantom != 0 && !is_pingbi_phantom_ && runs) {
    const auto [dir, flip] = GetResDirNumAndFlipFlag();
    LayerAnim request = TimedAnim(ResPath::GetPhantomAnimPath, phantom, dir);
    request.flip = flip;
    request.frame_time = kCompanionFrameTime;
    phantom_.Draw(GetModel(), IsBackView(dir) ? InnerLayerType::PhantomUp : InnerLayerType::PhantomDown, request);
  } else {
    phantom_.Clear(GetModel());
  }
}

void Role::DrawDiamondPet() {
  // Appearances count from 1 and rows from 0: appearance 3 reads row 2, and 0 asks for -1, which
  // is no row.
  const auto* row = FindAt(Config(DiamondsPetsConfig).level, GetAttr(OBJ_ATTR::ACTOR_DIAMONDSPETS_APPEARANCE) - 1);
  // Without a row, or with the setting on, an empty request under id 0 is drawn in place of the
  // pet.
  if (!row || SysSettings::IsSet(SETTING_TYPE::DIAMOND_PET)) return pet_figure_.Draw(GetModel(), 0, {});

  const GameMath::ResDirection facing = GetResDirNumAndFlipFlag();
  LayerAnim request = TimedAnim();
  request.flip = IsPetFlipped(facing);
  request.frame_time = kCompanionFrameTime;
  request.position = Vec2(100, 140);
  // The row holds two drawings: entry 0 for the back view, entry 1 for the rest.
  pet_figure_.Draw(GetModel(), row->res_cfg[IsBackView(facing.dir) ? 0 : 1], request);
}

}  // namespace tavo
