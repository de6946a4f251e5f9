/*
 * Turns a monster's record into its scale, boards, selection ring and drawing, with its race,
 * entity type and grade choosing the branch. RefreshAnimation is the centre of the drawing: it
 * brings the halo up to date, then draws a corpse, a humanoid or an ordinary creature. Whether a
 * dead monster stays visible hangs on CanExcavate, which the drawing and the boards both consult.
 * The boards also depend on the name mode and on selection, so showing, clicking and deselecting
 * must agree on which kinds keep theirs.
 */
#include "game/scene/monster.h"
#include "game/scene/scene_hub.h"

#include <utility>

#include "base/lookup.h"
#include "config/daily_activity_cfg.h"
#include "config/monster_cfg.h"
#include "game/common/color.h"
#include "game/scene/board/companion_boards.h"
#include "game/scene/draw_obj.h"
#include "game/scene/main_role.h"
#include "game/scene/scene.h"
#include "manager/config_manager.h"
#include "protocolcommon/role_enums.h"

namespace tavo {
namespace {

// An empty row for an id that has none.
const MonsterConfig& MonsterRow(int monster_id) {
  // Static, so that the reference returned for an unknown id stays valid after the call.
  static const MonsterConfig kEmpty;
  const MonsterConfig* row = FindIn(Config(StdMonster), monster_id);
  return row ? *row : kEmpty;
}

constexpr float kHumanoidScale = 1.3f;
// The puff in which a corpse vanishes.
constexpr int kDeathEffect = 137;

struct Halo {
  int boss_type;
  int effect_id;
  int engaged_effect_id;  // Once the player has hit the boss.
};
constexpr std::array kHalos{Halo{17, 206, 207}, Halo{18, 204, 205}};

// The activities are read from number 1 up to the first number missing.
bool IsCartId(int monster_id) {
  const auto& activities = Config(StdActivityCfg);
  // With activities 1, 2 and 4, a cart listed only under 4 is not found.
  for (int index = 1;; ++index) {
    const auto activity = activities.find(index);
    if (activity == activities.end()) return false;
    if (FindBy(activity->second.tBiaoche, &DailyActivityConfig::Cart::id, monster_id)) return true;
  }
}

}  // namespace

// The base class is built first and holds the record by the time the id is read; the parameter
// itself has been moved from. Whether it is a cart is kept, since finding out scans the
// activities.
Monster::Monster(std::shared_ptr<MonsterVo> vo)
    : Character(SceneObjType::Monster, std::move(vo)), is_biaoche_(IsCartId(GetMonsterId())) {
  height_ = IsHumanoid() ? COMMON_CONSTS::ROLE_HEIGHT : COMMON_CONSTS::MONSTER_HEIGHT;
  CreateHalo();
}

void Monster::LoadInfoFromVo() {
  Character::LoadInfoFromVo();
  SetMoveSpeed(GetAttr(OBJ_ATTR::CREATURE_MOVE_SPEED));
  // This must come before the humanoid test: a clone of a role counts as humanoid too and would
  // otherwise be drawn at 1.3 instead of 1.
  if (IsFenShen() || Is(EntityType::PetSaparation)) {
    SetScale(1, true);
  } else if (IsHumanoid()) {
    SetScale(kHumanoidScale, true);
  } else if (const auto scale = MonsterRow(GetMonsterId()).modelScale) {
    SetScale(*scale, true);
  }
}

bool Monster::IsMainRoles() const { return GetOwnerObjId() == Scene::Instance().GetMainRole().GetObjId(); }

// Searches the boss lists of types 17 and 18 in that order, and a missing list is passed over. The
// answer is the type in the boss's own row, which CreateHalo then looks up in kHalos again.
std::optional<int> Monster::GetBossType() const {
  for (const Halo& halo : kHalos) {
    const auto* bosses = FindIn(Config(ModBossConfig), halo.boss_type);
    if (const auto* boss = bosses ? FindBy(*bosses, &FieldBossConfig::BossId, GetMonsterId()) : nullptr)
      return boss->type;
  }
  return std::nullopt;
}

// --- Fighting

bool Monster::DoAttack(int skill_id, int skill_level, int sound_id) {
  Character::DoAttack(skill_id, skill_level, sound_id);
  if (IsHumanoid()) QueueWait(ATK_WAIT_TIME);
  return true;
}

int64_t Monster::GetMaxShieldVal() const { return MonsterRow(GetMonsterId()).wAbsDefTms; }

bool Monster::CanExcavate() const { return !is_excavation_forbidden_ && MonsterRow(GetMonsterId()).bDeathDig; }

// DrawCorpse reads this flag through CanExcavate, so a corpse that was kept until now becomes the
// puff when it is next drawn. Nothing in this class clears the flag again.
void Monster::ForbidExcavation() { SetPartSwitch(is_excavation_forbidden_, true); }

// --- Boards

Color3B Monster::GetNameColor() const {
  const uint32_t color = GetVo().name_color;
  // Anything above 24 bits is not a plain RGB value: 0xff0000 gives red, while 0xffffffff gives
  // white.
  return color > 0xffffff ? COLOR3B::WHITE : UInt2C3b(color);
}

// Can be called repeatedly, as an existing name board is kept. An ordinary monster gets none here
// unless the name mode is on; OnClick makes one when it is needed.
void Monster::CreateBoard() {
  if (!GetNameBoard() && GetVo().is_hide_name == 0) {
    if (IsHero() || IsFenShen()) {
      auto board = std::make_unique<HeroNameBoard>();
      board->SetHero(GetVo());
      SetNameBoard(std::move(board));
    } else if (IsPet() || IsBiaoche()) {
      auto board = std::make_unique<PetNameBoard>();
      board->SetPet(GetVo());
      SetNameBoard(std::move(board));
    } else if (is_show_name_ || IsHumanoid() || IsBoss()) {
      CreatePlainBoard();
    }
  }
  SetHpBoardVisible(GetNameBoard() != nullptr);
}

void Monster::CreatePlainBoard() {
  auto board = std::make_unique<NameBoard>();
  board->SetNameType(GetMonsterId(), GetNameColor());
  SetNameBoard(std::move(board));
}

void Monster::SetBoardsVisible(bool visible) {
  if (NameBoard* board = GetNameBoard()) board->SetVisible(visible);
  SetHpBoardVisible(visible);
}

void Monster::SetName(const std::string& name) {
  GetVo().name = name;
  SetNameLayer("", GetNameColor());
}

void Monster::SetNameLayer(const std::string& suffix, Color3B color) {
  if (NameBoard* board = GetNameBoard()) board->SetName(GetVo().name + suffix, color);
}

void Monster::SetNameLayerShow(bool show) {
  // Stored even for a vanished corpse, because CreateBoard and CancelSelect read it later.
  is_show_name_ = show;
  if (HasVanished()) return;
  if (show) CreateBoard();
  // A record that hides its name has no board even after CreateBoard.
  if (!GetNameBoard()) return;
  if (show || IsFenShen()) {
    // A selected monster keeps its boards when the mode ends; CancelSelect hides them afterwards,
    // as the mode is off by then.
    SetBoardsVisible(true);
  } else if (!IsSelect() && !IsHumanoid() && !IsPet() && !IsBiaoche() && !IsBoss() && !IsHero()) {
    SetBoardsVisible(false);
  }
}

void Monster::OnClick() {
  Character::OnClick();
  ShowSelectRing(GetModel(), (IsPet() || IsHero()) && IsMainRoles() ? ResPath::SelectBlue : ResPath::SelectRed);
  // CreateBoard already serves humanoids, pets and carts without a click, and a vanished corpse
  // must not get its boards back.
  if (IsHumanoid() || IsPet() || IsBiaoche() || HasVanished()) return;
  if (!GetNameBoard() && GetVo().is_hide_name == 0) CreatePlainBoard();
  SetBoardsVisible(true);
}

void Monster::CancelSelect() {
  Character::CancelSelect();
  if (GetNameBoard() && !IsHumanoid() && !IsBoss() && !IsHero() && !is_show_name_) SetBoardsVisible(false);
}

// --- Drawing

GameMath::ResDirection Monster::GetResDirNumAndFlipFlag() const {
  GameMath::ResDirection facing = Character::GetResDirNumAndFlipFlag();
  // An ordinary monster has no diagonal drawings.
  const bool is_diagonal = facing.dir == GameMath::DirUpRight || facing.dir == GameMath::DirDownRight;
  // Only the direction is replaced. The flip stays, so a mirrored diagonal becomes a mirrored side
  // view.
  if (is_diagonal && !IsHumanoid() && !IsBiaoche() && !IsPet()) facing.dir = GameMath::DirRight;
  return facing;
}

void Monster::CreateHalo() {
  const std::optional<int> type = GetBossType();
  const Halo* halo = type ? FindBy(kHalos, &Halo::boss_type, *type) : nullptr;
  if (!halo) return;
  guangzhao_effect_ = RenderUnit::CreateAnimSprite(ResPath::GetEffectAnimPath(halo->effect_id));
  GetModel().AttachNode(guangzhao_effect_, {}, GRQ_SHADOW, InnerLayerType::BiaocheCircle);
  engaged_effect_id_ = halo->engaged_effect_id;
}

void Monster::UpdateHalo() {
  if (!guangzhao_effect_) return;
  // The member is emptied before the node is removed, so later refreshes stop at the check above.
  if (IsDead()) return std::exchange(guangzhao_effect_, nullptr)->removeFromParent();
  if (!engaged_effect_id_ || Scene::Instance().GetMonsterHitByMe() != GetObjId()) return;
  // Taking the id out makes the change happen once. A boss of type 17 goes from effect 206 to 207;
  // with the id left in place, each refresh would start 207 afresh.
  const ResPath::Anim anim = ResPath::GetEffectAnimPath(*std::exchange(engaged_effect_id_, std::nullopt));
  guangzhao_effect_->setAnimate(anim.path, anim.name, 1, FrameTime::Effect, true);
}

void Monster::RefreshAnimation() {
  if (GetActionName().empty()) return;
  // Comes before the branches, since each of them ends the method and a dead boss must still lose
  // its halo.
  UpdateHalo();
  // Death is tested before the kind, so a dead humanoid also ends as a corpse or a puff.
  if (IsDead()) return DrawCorpse();
  if (IsHumanoid()) return DrawHumanoid();
  DrawCreature();
}

void Monster::DrawCreature() {
  const auto [dir, flip] = GetResDirNumAndFlipFlag();
  LayerAnim request = TimedAnim(ResPath::GetMonsterAnimPath, PartId(OBJ_ATTR::ENTITY_MODEL_ID), dir);
  request.flip = flip;
  GetModel().ChangeLayerResFrameAnim(GRQ_SCENE_OBJ, InnerLayerType::Main, request);
}

void Monster::DrawCorpse() {
  // Returns before the clearing below, which leaves the shadow and boards of an excavatable corpse
  // alone.
  if (CanExcavate()) return SceneHub::DrawCorpse(*this);

  LayerAnim puff = TimedAnim();
  puff.anim = ResPath::GetEffectUiAnimPath(kDeathEffect);
  puff.frame_time = FrameTime::Effect;
  puff.hold_last_frame = false;
  // A corpse that was kept for excavation vanishes later than it fell.
  if (is_excavation_forbidden_) puff.begin_time.reset();
  // The puff takes the body's own layer and so replaces it. Weapon and wings lie on layers of
  // their own and would hang in the air if they were not cleared.
  GetModel().ChangeLayerResFrameAnim(GRQ_SCENE_OBJ, InnerLayerType::Main, puff);
  wuqi_.Clear(GetModel());
  chibang_.Clear(GetModel());
  SetShadowVisible(false);
  SetBoardsVisible(false);
}

void Monster::DrawHumanoid() {
  DrawObj& model = GetModel();
  // The role drawings take the direction as it is, without the folding and flip of DrawCreature.
  // Only the layer of the wings is chosen by the folded direction.
  const int dir = GetDirNumber();
  const int body =
      is_pingbi_cloth_ ? GetPlainBodyResId(PartId(OBJ_ATTR::ACTOR_SEX)) : PartId(OBJ_ATTR::ENTITY_MODEL_ID);
  model.ChangeLayerResFrameAnim(GRQ_SCENE_OBJ, InnerLayerType::Main, TimedAnim(ResPath::GetRoleAnimPath, body, dir));

  // Hiding the clothes hides the weapon too, while the wings have their own switch. Without a
  // weapon the part is cleared, or the one drawn before would stay.
  if (const int weapon = PartId(OBJ_ATTR::ACTOR_WEAPON_APPEARANCE); weapon != 0 && !is_pingbi_cloth_) {
    wuqi_.Draw(model, GetWuqiLayer(GameEnum::ROLE_PROF_1, GetStateName(), dir),
               TimedAnim(ResPath::GetWuqiAnimPath, weapon, dir));
  } else {
    wuqi_.Clear(model);
  }

  if (const int wings = PartId(OBJ_ATTR::ACTOR_WING_APPEARANCE); wings != 0 && !is_pingbi_chibang_) {
    LayerAnim request = TimedAnim(ResPath::GetChibangAnimPath, wings, dir);
    request.position = Vec2(0, -10);
    request.scale = 1.3f;
    chibang_.Draw(model, GetChibangLayer(GetResDirNumAndFlipFlag().dir), request);
  } else {
    chibang_.Clear(model);
  }
}

}  // namespace tavo
