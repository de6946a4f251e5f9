/*
 * Turns manual moves, planned paths and skill requests into the main role's steps and attacks, and
 * reports them to the server. server_pos_ moves on as soon as a step begins, and paths and steps
 * are reckoned from it, not from where the figure is drawn. TakeUpPath stores a path, DoMoveHelper
 * starts one step, and MoveEnd starts the next; leaving the move state then runs the walk's end
 * function. PerformSkill plays an attack at once and sends its request slightly later. The mode of
 * AutoPlay is mirrored in auto_type_, which drives the mark and the warning against manual moves.
 */
#include "game/scene/main_role.h"

#include <utility>

#include "base/clock.h"
#include "base/log.h"
#include "base/lookup.h"
#include "base/timer_quest.h"
#include "config/skill_cfg.h"
#include "core/game_map_helper.h"
#include "game/common/auto_play.h"
#include "game/common/common_strings.h"
#include "game/common/cutscenes.h"
#include "game/common/events/main_ui_event_type.h"
#include "game/common/events/object_event_type.h"
#include "game/common/events/other_event_type.h"
#include "game/common/global_data.h"
#include "game/common/hud_skills.h"
#include "game/role/role_data.h"
#include "game/scene/draw_obj.h"
#include "game/scene/main_role_displays.h"
#include "game/scene/monster.h"
#include "game/scene/scene.h"
#include "game/scene/scene_hub.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "gameui/xui.h"
#include "manager/audio_manager.h"
#include "manager/config_manager.h"
#include "platform/platform.h"
#include "protocolcommon/protocol/protocol_1.h"
#include "protocolcommon/protocol/protocol_211_fight.h"

namespace tavo {
namespace {

// It starts no step while this many actions wait.
constexpr int kBusyActionCount = 2;
// A manual move that comes this soon after a refused one is obeyed.
constexpr double kInsistSeconds = 5;
// Seconds between the start of an attack's action and its request to the server.
constexpr double kAtkRequestDelay = 0.04;
// Below this level the role still counts as finding its way, but no mark is shown.
constexpr int kFindPathMarkLevel = 50;
// The kind of USER_TOUCH_SKILL_ICON that says an icon is pressed.
constexpr int kSkillIconPressed = 1;

bool Lists(const auto& list, auto value) { return std::ranges::find(list, value) != list.end(); }

// Whether the role may cast the skill now, the shared cool-down included.
bool CanUseSkill(int skill_id) { return HudSkills::Check(skill_id).allowed && HudSkills::GlobalCoolDown() <= NOW_TIME; }

}  // namespace

MainRole::MainRole(std::shared_ptr<MainRoleVo> vo)
    : Role(SceneObjType::MainRole, std::move(vo)),
      server_pos_{GetVo().pos_x, GetVo().pos_y},
      skill_guide_(std::make_unique<SkillGuide>(*this)) {
  Bind(OtherEventType::GUAJI_TYPE_CHANGE, [this] { UpdateAutoState(); });
  Bind(OtherEventType::SETTING_GUAJI_TYPE_SHOW, [this](bool visible) {
    // The mark is made at the first change of the auto state, so this event can come before it
    // exists.
    if (auto_state_part_) auto_state_part_->SetEffectVisible(visible);
  });
  Bind(OtherEventType::USER_TOUCH_SKILL_ICON, [this](int kind, int skill_id) {
    kind == kSkillIconPressed ? skill_guide_->Hold(skill_id) : skill_guide_->Release();
  });
}

MainRole::~MainRole() = default;

void MainRole::OnRemove() {
  // The waiting request holds a pointer to this role and must not fire once the role is gone.
  atk_req_wait_timer_.Cancel();
  auto_state_part_.reset();
  move_end_func_ = nullptr;
}

void MainRole::Update(double now, double elapsed) {
  Role::Update(now, elapsed);
  // Whoever heard of what it did may have changed the map.
  if (IsRemoved()) return;
  UpdateCamera();
  skill_guide_->Update();
  // Storing and comparing in one go makes the event fire once for a changed tile, whether the role
  // walked or jumped there.
  if (const Tile tile = GetLogicPos(); std::exchange(last_logic_pos_, tile) != tile)
    Fire(ObjectEventType::MAIN_ROLE_POS_CHANGE, tile.x, tile.y);
}

void MainRole::UpdateCamera() {
  // The view is touched only when the role's pixel position has changed since the last frame.
  if (std::exchange(last_real_pos_, GetRealPos()) == GetRealPos() || Cutscenes::TakesScreen()) return;
  HandleGameMapHandler().setViewCenterPoint(GetRealPos() + Vec2(0, COMMON_CONSTS::SCENE_CAMERA_OFFSET_Y));
}

// --- Walking

bool MainRole::IsHeld() const { return HasBuffByGroup(BUFF_GROUP::PARALYSIS) || HasBuffByGroup(BUFF_GROUP::VERTIGO); }

bool MainRole::CanDoMove() const { return !IsWait() && !IsAtk() && !IsRealDead() && !IsDead() && !IsHeld(); }

bool MainRole::DoMoveByPos(Tile target, int range, std::function<void()> end_func) {
  GameMap* map = HandleGameMapHandler().GetGameMap();
  if (!map || !CanDoMove() || target == server_pos_ || GetActionCount() >= kBusyActionCount) return false;

  std::vector<Tile> path = map->findPath(server_pos_, target, range);
  // The path begins with the role's own tile, so a single entry means there is nowhere to step.
  if (path.size() <= 1) {
    Log("寻路失败,请检查地图配置是否正确 场景:{} 当前坐标:x-{} y-{} 目的坐标:x-{} y-{}", Scene::Instance().GetSceneId(),
        server_pos_.x, server_pos_.y, target.x, target.y);
    return false;
  }
  // From (5,5), (6,5), (7,5) the tiles (6,5) and (7,5) remain.
  path.erase(path.begin());
  // The followed object and the end function are replaced only now, so a call refused above leaves
  // an earlier walk as it was.
  SetFollowObj(nullptr);
  move_end_func_ = std::move(end_func);
  return TakeUpPath(std::move(path));
}

bool MainRole::DoMoveByDir(int dir, bool force) {
  // A move that is only warned about returns before anything changes, and auto-play goes on.
  if (!force && WarnsOfAutoState()) return false;

  AutoPlay::SetOpting(true);
  SetAutoType(AutoType::None);
  ClearPathInfo();
  SetFollowObj(nullptr);
  move_end_func_ = nullptr;
  AutoPlay::SetMode(GuajiType::None);
  Fire(MainUIEventType::PLAYER_TAKES_OVER);
  // By now auto-play has ended and the old path is gone, even if the role cannot step.
  if (!CanDoMove() || GetActionCount() >= kBusyActionCount) return false;

  AutoPlay::StepByHand();
  const Tile next = server_pos_ + GameMath::DirOffset(dir);
  // A step under way is not broken off: the next tile waits as a path of one, which MoveEnd takes
  // up.
  return IsStepUnderWay() ? TakeUpPath({next}) : DoMoveHelper(next);
}

bool MainRole::WarnsOfAutoState() {
  if (auto_type_ == AutoType::None) return false;
  // A push at 100 s is refused with a warning. One at 104 s falls within the 5 seconds and is
  // obeyed; one at 106 s would be warned about again and start a new wait.
  if (last_click_time_ && NOW_TIME - *last_click_time_ <= kInsistSeconds) {
    last_click_time_.reset();
    return false;
  }
  last_click_time_ = NOW_TIME;
  SysMsgCtrl::ErrorRemind(Language::Common::CancelAutoFindWay);
  return true;
}

// The path must hold at least one tile, since its front is read when the role is free to step.
// True can also mean that the path is merely stored and waits for the current step to end.
bool MainRole::TakeUpPath(std::vector<Tile> path) {
  path_pos_list_ = std::move(path);
  path_pos_index_ = 0;
  return holds_steps_ || IsStepUnderWay() || DoMoveHelper(path_pos_list_.front());
}

bool MainRole::CanStepOn(Tile tile) const {
  const GameMap* map = HandleGameMapHandler().GetGameMap();
  if (!map || !map->getZones().contains(tile) || GameMapHelper::IsBlock(tile)) return false;
  const Scene& scene = Scene::Instance();
  // Other roles block a tile only in scenes that forbid walking through them.
  if (!scene.GetForbidThroughRole()) return true;
  return std::ranges::none_of(scene.GetRoleList(), [tile](const Role* role) { return role->GetLogicPos() == tile; });
}

// Takes a single step in the direction of the tile, which may lie further off. MoveEnd counts a
// path's tile as reached only when server_pos_ equals it, so distant corners are approached step
// by step.
bool MainRole::DoMoveHelper(Tile toward) {
  if (toward == server_pos_ || IsRemoved()) return false;
  const int dir = GameMath::GetDirectionNumber(toward - server_pos_);
  const Tile step = server_pos_ + GameMath::DirOffset(dir);
  if (!CanStepOn(step)) {
    // A standing role that is blocked at least turns to face the way it was sent.
    if (IsStand() && dir != GetDirNumber()) {
      SetDirNumber(dir);
      RefreshAnimation();
    }
    return false;
  }

  if (!IsAtk()) StopAction();
  SetSpecialMoveSpeed(0);
  DoMove(step);
  // The request names the tile being left and the direction, so it must go out before server_pos_
  // changes: a step from (10,10) to (11,10) sends (10,10).
  Send(CSMoveReq{.pos_x = server_pos_.x, .pos_y = server_pos_.y, .dir = dir});
  GlobalData::last_action_time = NOW_TIME;
  server_pos_ = step;
  return true;
}

// Returns false only when another step has begun.
bool MainRole::MoveEnd() {
  UpdateAutoState();
  if (!CanDoMove()) return true;

  // Auto-play either attacks now, or may hand it a new path after a target that has moved.
  holds_steps_ = true;
  const bool attacks = AutoPlay::AfterStep();
  holds_steps_ = false;
  if (attacks) return true;

  // Read afresh at each use, because the path may have been replaced and the index moves on below.
  const auto heading = [this] { return FindAt(path_pos_list_, path_pos_index_); };
  if (heading() && *heading() == server_pos_) ++path_pos_index_;
  return !heading() || !DoMoveHelper(*heading());
}

void MainRole::QuitStateMove(CharacterState next) {
  // Passing from one step to the next is not the end of the walk.
  if (next == CharacterState::Move) return;
  // A walk that the end function asks for begins at once if the role is about to stand.
  holds_steps_ = next != CharacterState::Stand;
  // The function is taken out of its field before it runs. It can then order a new walk with an
  // end function of its own, which would be lost if the field were cleared afterwards.
  if (const auto end_func = std::exchange(move_end_func_, nullptr)) end_func();
  Fire(ObjectEventType::MAIN_ROLE_MOVE_END);
  holds_steps_ = false;
  UpdateAutoState();
}

// The step under way is left to finish, but the rest of the path and the end function are dropped,
// so nothing that waited for the arrival runs.
void MainRole::StopMove() {
  AutoPlay::DropAll();
  SetAutoType(AutoType::None);
  ClearPathInfo();
  move_end_func_ = nullptr;
}

void MainRole::ClearPathInfo() {
  path_pos_list_.clear();
  path_pos_index_ = 0;
}

void MainRole::SetLogicPos(Tile tile) {
  AudioManager::Instance().PlayEffect(AudioEffect::Transmit);
  // Set together with the drawn position; otherwise the next path would start from the tile the
  // role has jumped away from.
  server_pos_ = tile;
  Role::SetLogicPos(tile);
}

void MainRole::SetDirNumber(int dir) {
  if (dir == GetDirNumber()) return;
  Role::SetDirNumber(dir);
  // The guide is redrawn only on a real turn, as an unchanged direction has returned above.
  skill_guide_->Redraw();
}

void MainRole::SetFollowObj(SceneObj* obj, int range) {
  follow_obj_ = obj;
  follow_range_ = range;
}

// --- Attacking

bool MainRole::IsAtkEnd() const {
  // An attack still waiting in the action list counts as well as the one being played.
  return !IsAtk() && !FindBy(GetActionList(), &CharacterAction::state, CharacterState::Atk);
}

bool MainRole::CanDoAtk(int skill_id) const {
  if (!IsAtkEnd()) return false;
  if (!IsHeld()) return true;
  // A paralysed or dizzy role can use only skills whose configuration allows it; a skill without a
  // configuration is refused.
  const auto config = FindSkill(ConfigManager::Instance(), skill_id);
  return config && config->dizzyUse;
}

bool MainRole::IsCanNextAtk() const {
  // The attribute is in milliseconds and counts from the last request sent: with 800, a request at
  // 10.0 s allows the next attack from 10.8 s. Before the first request there is no wait.
  return !last_atk_req_time_ || NOW_TIME >= *last_atk_req_time_ + GetAttr(OBJ_ATTR::CREATURE_ATTACK_SPEED) / 1000.0;
}

bool MainRole::PerformSkill(int skill_id, ObjId target_obj_id, Tile tile, std::optional<int> dir) {
  // An id of 0 or less is the plain attack, which has no skill conditions to pass. Nothing is
  // changed until all tests have passed.
  if (IsRemoved() || !CanDoAtk(skill_id) || (skill_id > 0 && !CanUseSkill(skill_id)) || !IsCanNextAtk()) return false;

  // The turn comes before the action and before the request copies the direction.
  if (dir) SetDirNumber(*dir);
  DoAttack(skill_id, HudSkills::Level(skill_id));
  WarnOfCrossBossCount(target_obj_id);

  // The values are fixed now, so a turn during the delay does not alter what is sent.
  const AtkRequest request{skill_id, target_obj_id, tile, GetDirNumber()};
  atk_req_wait_timer_ = GlobalTimerQuest().AddDelayTimer([this, request] { SentAttackReq(request); }, kAtkRequestDelay);
  GlobalData::last_action_time = NOW_TIME;
  return true;
}

// Only tells the player; the attack goes on whatever the count says.
void MainRole::WarnOfCrossBossCount(ObjId target_obj_id) const {
  if (!IS_ON_CROSSSERVER) return;
  const Scene& scene = Scene::Instance();
  // The cast gives null both for a missing target and for one that is no monster.
  const auto* monster = dynamic_cast<const Monster*>(scene.GetObjectByObjId(target_obj_id));
  if (!monster || monster->GetVo().monster_type != MONSTER_TYPE::BOSS) return;
  // A scene without a count gives no warning.
  if (const auto left = SceneHub::BossFightsLeftIn(scene.GetSceneId()); left && *left <= 0)
    SysMsgCtrl::FloatingTopRightText(Language::Common::CannotAtkBoss);
}

void MainRole::SentAttackReq(const AtkRequest& request) {
  // Stamped when the request is sent, not when the action began, so the attack interval runs from
  // the later moment.
  last_atk_req_time_ = NOW_TIME;
  if (request.skill_id <= 0) return Send(CSNearAttackReq{.obj_id = request.target_obj_id});
  Send(CSUseSkillReq{.skill_id = request.skill_id,
                     .obj_id = request.target_obj_id,
                     .pos_x = request.tile.x,
                     .pos_y = request.tile.y,
                     .dir = request.dir});
}

void MainRole::ServerOnMainRolePerformSkill(int skill_id) {
  if (Lists(SPECIAL_SKILL_LIST, skill_id)) PlaySpecialSkillFlourish();
  Fire(ObjectEventType::MAIN_ROLE_USE_SKILL, skill_id);
}

// --- States

void MainRole::EnterStateStand() {
  Role::EnterStateStand();
  UpdateAutoState();
  // The flag is cleared as it is read, so one wait resumes the errand once.
  if (std::exchange(resumes_errand_, false)) AutoPlay::ResumeErrand();
}

void MainRole::EnterStateMove() {
  Role::EnterStateMove();
  UpdateAutoState();
}

void MainRole::EnterStateDead() {
  Role::EnterStateDead();
  Fire(ObjectEventType::MAIN_ROLE_DEAD, *this);
}

void MainRole::ReAlive() { Fire(ObjectEventType::MAIN_ROLE_REALIVE, *this); }

// It cannot walk before it has left the wait, so the errand is taken up as it comes to stand.
void MainRole::QuitStateWait() { resumes_errand_ = true; }

// --- What it shows

void MainRole::UpdateAutoState() {
  // Auto-fighting wins over path finding when both hold.
  if (AutoPlay::Mode() == GuajiType::Auto) return SetAutoType(AutoType::Guaji);
  SetAutoType(AutoPlay::FindingWay() ? AutoType::FindPath : AutoType::None);
}

void MainRole::SetAutoType(AutoType type) {
  // The removal test comes first, so that a late change does not create the mark again after
  // OnRemove has dropped it. An unchanged type does not restart the mark.
  if (IsRemoved() || std::exchange(auto_type_, type) == type) return;
  if (!auto_state_part_) auto_state_part_ = std::make_unique<AutoStateMark>();

  if (type == AutoType::Guaji) {
    auto_state_part_->Play(ResPath::AutoGuaji, false);
  } else if (type == AutoType::FindPath && GetAttr(OBJ_ATTR::CREATURE_LEVEL) >= kFindPathMarkLevel) {
    // The second argument tells whether the walk belongs to a task.
    auto_state_part_->Play(ResPath::AutoFindPath, AutoPlay::MovingTask() > 0);
  } else {
    auto_state_part_->Play(std::nullopt, false);
  }
}

void MainRole::PlaySelectAreaEffect(const std::string& path) {
  if (!select_area_effect_) {
    select_area_effect_ = XUI::CreateImageView({});
    GetModel().AttachNode(select_area_effect_, {}, GRQ_SHADOW, InnerLayerType::Select);
  }
  select_area_effect_->loadTexture(path);
  select_area_effect_->setVisible(true);
  select_area_effect_->setOpacity(128);
  // An earlier run still in progress would otherwise go on fading and hide the picture in the
  // middle of the new one. The new run lasts one second in all.
  select_area_effect_->stopAllActions();
  select_area_effect_->runAction(Sequence(FadeIn(0.3), FadeOut(0.7), HideSelf()));
}

void MainRole::SetModelColor(uint32_t color) {
  if (!Cutscenes::TakesScreen()) Role::SetModelColor(color);
}

// Reads the colour from the attribute, so a call after a cutscene can apply one that SetModelColor
// dropped meanwhile.
void MainRole::UpdateModelColor() { SetModelColor(static_cast<uint32_t>(GetAttr(OBJ_ATTR::CREATURE_COLOR))); }

void MainRole::AddEffect(int effect_id, int effect_type, uint32_t remain_time) {
  // During a cutscene the effect is neither shown nor recorded.
  if (Cutscenes::TakesScreen()) return;
  Role::AddEffect(effect_id, effect_type, remain_time);
  if (effect_id == 0 || !IsContinuingEffect(effect_type) || remain_time == 0) return;

  auto& effects = GetVo().effect_list;
  // An effect is known by its id and type together. Adding the same pair with 5000 left where 3000
  // was recorded gives one entry with 5000, not two.
  const auto kept = std::ranges::find_if(effects, [&](const EffectInfo& effect) {
    return effect.effect_id == effect_id && effect.effect_type == effect_type;
  });
  (kept != effects.end() ? *kept : effects.emplace_back()) = {effect_type, effect_id, remain_time};
}

// --- Its record

void MainRole::SetName(const std::string& name) {
  RoleData::Instance().SetName(name);
  UpdateNameBoard();
}

void MainRole::SetGuildName(const std::string& guild_name) {
  RoleData::Instance().SetGuildName(guild_name);
  UpdateNameBoard();
}

void MainRole::SetNameColor(uint32_t color, int state) {
  // The player's own record takes the colour only; the state goes on to the base class.
  RoleData::Instance().SetAttr(RoleField::name_color, color);
  Role::SetNameColor(color, state);
}

}  // namespace tavo
