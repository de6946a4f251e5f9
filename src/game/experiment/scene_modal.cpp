/*
 * Plays a scripted duel between the main role and another player's recorded figure over a scene
 * whose other objects are hidden. Showing the view sets up both sides, and timers then lead it
 * through countdown, fight and end pause; the skip button jumps straight to that pause. Comparing
 * two fighting powers picks the winner, while the bars and flying numbers only illustrate it.
 * SetData has to come before the view is shown, because the second side is built from the record
 * it stores. OnEndRob brings the scene back, so whatever is newly hidden on entry needs its
 * counterpart there.
 */
#include "game/experiment/scene_modal.h"

#include <algorithm>

#include "base/direction.h"
#include "base/timer_quest.h"
#include "core/figure_types.h"
#include "core/frame_time.h"
#include "core/game_map_helper.h"
#include "core/render_unit.h"
#include "engine/action.h"
#include "engine/animate_sprite.h"
#include "game/common/common_consts.h"
#include "game/common/events/object_event_type.h"
#include "game/common/res_path.h"
#include "game/common/view_manager.h"
#include "game/experiment/experiment_strings.h"
#include "game/guide/guide_ctrl.h"
#include "game/role/role_data.h"
#include "game/scene/character.h"
#include "game/scene/draw_obj.h"
#include "game/scene/fight_text.h"
#include "game/scene/logic/dig_ore_logic.h"
#include "game/scene/main_role.h"
#include "game/scene/role.h"
#include "game/scene/scene.h"
#include "game/scene/scene_shield.h"
#include "gameui/board/hp_mp_board.h"
#include "gameui/board/name_board.h"
#include "gameui/widgets/progress_bar.h"
#include "gameui/xui.h"
#include "protocolcommon/protocol/protocol_224_mining.h"

namespace tavo {
namespace {

// The map tile on which the camera centres and around which the damage numbers are placed.
constexpr Tile kDuelTile{42, 54};
// Seconds between the outcome appearing and the scene being restored.
constexpr double kEndPause = 1.2;
constexpr int kBarOrder = 999;  // over the rest of a side's panel

// Stopping the old action and resetting the scale keeps an interrupted pulse from leaving the node
// enlarged. A full pulse takes 0.4 seconds, well inside the one-second step of the countdown.
void Pulse(const NodePtr& node) {
  node->stopAllActions();
  node->setScale(1);
  node->runAction(Sequence(ScaleTo(0.2, 1.2f), ScaleTo(0.2, 1)));
}

}  // namespace

struct SceneModal::Ui {
  ProgressBar bar_1, bar_2;
  // Empty until CreateRole fills them on the first show.
  std::unique_ptr<Model> role_1, role_2;
};

// The death plays once and every other action loops. The weapon gets the same action, direction
// and loop count as the body, which keeps the two sprites in step; a weapon id of 0 means bare
// hands and hides the sprite.
void SceneModal::Model::PlayAct(std::string_view action) const {
  const bool dead = action == SceneObjState::Dead;
  const int loops = dead ? 1 : COMMON_CONSTS::MAX_LOOPS;
  const ResPath::Anim anim = ResPath::GetRoleAnimPath(cloth, action, dir);
  body->setAnimate(anim.path, anim.name, loops, FrameTime::Effect);
  if (weapon_id == 0) {
    weapon->setVisible(false);
    return;
  }
  weapon->setVisible(true);
  const ResPath::Anim arm = ResPath::GetWuqiAnimPath(weapon_id, action, dir);
  weapon->setAnimate(arm.path, arm.name, loops, FrameTime::Effect);
}

void SceneModal::Model::SetPosition(Vec2 at) const {
  body->setPosition(at);
  weapon->setPosition(at);
}

SceneModal::SceneModal() {
  // A newer show takes over from the first, which has been reported.
  if (Find() != this) TakeInstance();
  texture_path_list_ = {ResPath::GetExperiment.Atlas()};
  config_tab_ = {{"scene_obj_ui", 2}};
  zorder_ = COMMON_CONSTS::ZORDER_GUIDE;
  not_action_ = true;
}

SceneModal::~SceneModal() = default;

// Can be asked at any time: without a view the answer is false.
bool SceneModal::IsInPkNow() {
  const SceneModal* modal = Find();
  return modal && modal->is_in_pk_;
}

// Keeps a copy of the record, valid for one show, since OnEndRob clears it again. The slot serves
// to look up the opponent's name.
void SceneModal::SetData(const DigDuelRecord& role_info, int slot) {
  role_info_ = role_info;
  slot_ = slot;
  has_data_ = true;
}

// A tie goes to the main role, and without a record the opponent counts as power 0. The result
// text, the emptied bar and the falling figure all follow this one answer.
bool SceneModal::MainRoleWins() const {
  const double other = has_data_ ? role_info_.power : 0;
  return other <= static_cast<double>(RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_BATTLE_POWER));
}

void SceneModal::LoadCallBack() {
  // The whole screen, from its lower left corner, so that only the show's own controls take touches; the show
  // stands in its middle.
  const Size screen = HandleRenderUnit().GetSize();
  const auto root = GetRootNode();
  // Read before the root is resized, because the shift needs the layout's own size. A layout 960
  // wide on a screen 1280 wide moves its show by (1280 - 960) / 2 = 160.
  const Size own = root->getContentSize();
  root->setAnchorPoint({0, 0});
  root->setPosition({0, 0});
  root->setContentSize(screen);
  if (const NodePtr show = FindNode("layout_dig_pk")) {
    show->setPosition(show->getPosition() + Vec2((screen.width - own.width) / 2, (screen.height - own.height) / 2));
  }
  OnClick("skip_btn", [this] { OnPkPlayEnd(); });
}

// Both callbacks write to nodes of this layout, so they must stop when it is released.
void SceneModal::ReleaseCallBack() {
  DeleteDownTimer();
  DeleteFightTimer();
}

Vec2 SceneModal::DuelPoint() const { return RenderUnit::LogicToWorld(kDuelTile); }

// Runs whenever the view is shown. The listener for new objects is bound before the existing ones
// are hidden, the main role is halted before it disappears, and the countdown starts only once
// both sides stand ready.
void SceneModal::OnEnterRob() {
  is_in_pk_ = true;
  ticks_ = 0;
  // The result text is chosen now but stays hidden until OnPkPlayEnd reveals it.
  SetShown("layout_rob_tip", false);
  SetText("lbl_rob_tip", MainRoleWins() ? Language::Experiment::RobTip3 : Language::Experiment::RobTip4);
  obj_create_ =
      GlobalEventSystem().Bind(ObjectEventType::OBJ_CREATE, [this](SceneObj& obj) { OnObjCreate(obj.GetObjId()); });
  GuideCtrl::CloseForeshowBaseView();
  MainRole& main_role = Scene::Instance().GetMainRole();
  main_role.StopMove();
  main_role.ClearAction();
  ViewManager::Instance().CloseAllView();
  ViewDef("MainUi").Close();
  SetOtherSceneObjsVisible(false);
  HandleGameMapHandler().setViewCenterPoint(DuelPoint());
  InitRoleState();
  StartCountdown();
}

// Side 1 comes from the live role data and faces right; side 2 comes from the stored record and
// faces left. The record's name is taken from the ore slot and stays empty if that slot is not
// found.
void SceneModal::InitRoleState() {
  const RoleData& role = RoleData::Instance();
  side_1_ = {.power = static_cast<double>(role.GetAttr(OBJ_ATTR::ACTOR_BATTLE_POWER)),
             .cloth = static_cast<int>(role.GetAttr(OBJ_ATTR::ENTITY_MODEL_ID)),
             .weapon = static_cast<int>(role.GetAttr(OBJ_ATTR::ACTOR_WEAPON_APPEARANCE)),
             .sex = static_cast<int>(role.GetAttr(OBJ_ATTR::ACTOR_SEX)),
             .hp = role.GetHp(),
             .dir = GameMath::DirRight,
             .name = role.GetRoleName()};
  const DigOreShowVo* slot = ExperimentData::Instance().GetDigSlotInfoByIndex(slot_);
  side_2_ = {.power = role_info_.power,
             .cloth = role_info_.cloth,
             .weapon = role_info_.weapon,
             .sex = role_info_.sex,
             .hp = role_info_.HP,
             .dir = GameMath::DirLeft,
             .name = slot ? slot->role_name : std::string()};
  SetImage("img_head1", ResPath::GetRoleHead("small_1_" + std::to_string(side_1_.sex)));
  SetImage("img_head2", ResPath::GetRoleHead("small_1_" + std::to_string(side_2_.sex)));
  SetText("lbl_rob1_name", side_1_.name);
  SetText("lbl_rob2_name", side_2_.name);
  // The bars are bound and ordered on the first show only; later shows just refill them.
  if (!ui_->bar_1.IsBound()) {
    ui_->bar_1.SetView(Get<XLoadingBar>("prog_hp1"));
    ui_->bar_2.SetView(Get<XLoadingBar>("prog_hp2"));
    // Mirrored, so that the second bar drains in the opposite direction to the first.
    ui_->bar_2.GetView()->setScaleX(-1);
    ui_->bar_1.GetView()->setLocalZOrder(kBarOrder);
    ui_->bar_2.GetView()->setLocalZOrder(kBarOrder);
  }
  ui_->bar_1.SetPercent(100);
  ui_->bar_2.SetPercent(100);
  // The left figure's weapon (11) lies over its body (10), the right figure's (9) behind it.
  CreateRole(ui_->role_1, side_1_, "ph_action", 10, 11);
  CreateRole(ui_->role_2, side_2_, "ph_action2", 10, 9);
  ui_->role_1->PlayAct(SceneObjState::Stand);
  ui_->role_2->PlayAct(SceneObjState::Stand);
}

// Sprites, their order and their place are set once, when the model is made. Cloth, weapon and
// direction are renewed on every show and become visible with the next PlayAct.
void SceneModal::CreateRole(std::unique_ptr<Model>& model, const Side& side, const std::string& spot, int body_z,
                            int weapon_z) {
  if (!model) {
    model = std::make_unique<Model>();
    const NodePtr layer = Get("layer_dig_pk_show");
    for (auto* sprite : {&model->body, &model->weapon}) {
      *sprite = layer->addChild(AnimateSprite::create(), sprite == &model->body ? body_z : weapon_z);
      (*sprite)->setScale(1.3f);
    }
    model->SetPosition(Ph(spot).Position());
  }
  model->cloth = side.cloth;
  model->weapon_id = side.weapon;
  model->dir = side.dir;
}

// Image 3 appears at once, the first two ticks show 2 and 1, and the third starts the fight, 3
// seconds in all.
void SceneModal::StartCountdown() {
  stage_ = Stage::Countdown;
  count_ = 3;
  SetShown("layout_downtime", true);
  SetImage("img_time", ResPath::GetExperiment("num_3"));
  Pulse(Get("img_time"));
  down_timer_ = GlobalTimerQuest().AddRunQuest(
      [this] {
        --count_;
        if (count_ > 0) {
          SetImage("img_time", ResPath::GetExperiment("num_" + std::to_string(count_)));
          Pulse(Get("img_time"));
          return;
        }
        DeleteDownTimer();
        SetShown("layout_downtime", false);
        OnPkPlay();
      },
      1);
}

void SceneModal::OnPkPlay() {
  stage_ = Stage::Fight;
  ui_->role_1->PlayAct("atk1");
  ui_->role_2->PlayAct("atk1");
  // Percentages of a full bar, not the sides' real hit points.
  hp_1_ = hp_2_ = 100;
  fight_timer_ = GlobalTimerQuest().AddRunQuest([this] { FitghtUpdate(); }, 7 * FrameTime::Effect);
}

// Each tick a side loses 10 minus 4 times its share of the total power. Powers 3000 and 1000 give
// shares 0.75 and 0.25, so losses of 7 and 9: the second side is empty after 12 ticks (108), with
// the first still at 16. Equal sides lose 8 each and both run out on tick 13.
void SceneModal::FitghtUpdate() {
  ++ticks_;
  const double total = side_1_.power + side_2_.power;
  // Two powers of nothing fight as equals.
  const double a = total > 0 ? side_1_.power / total : 0.5;
  const double b = total > 0 ? side_2_.power / total : 0.5;
  // Drawn before this tick's loss is taken, so the first tick still shows full bars.
  ui_->bar_1.SetPercent(std::max(hp_1_, 0.0), false);
  ui_->bar_2.SetPercent(std::max(hp_2_, 0.0), false);
  hp_1_ -= 10 - 4 * a;
  hp_2_ -= 10 - 4 * b;
  const Vec2 at = DuelPoint();
  // These numbers come from the real hit points and do not feed the bars: 10000 points with a
  // share of 0.75 show 10000 * 13 / 100 = 1300.
  FightTextMgr::OnChangeHp({at.x - 200, at.y + 30},
                           static_cast<int64_t>(static_cast<double>(side_1_.hp) * (4 * a + 10) / 100), 0, true);
  FightTextMgr::OnChangeHp({at.x, at.y + 30},
                           static_cast<int64_t>(static_cast<double>(side_2_.hp) * (4 * b + 10) / 100), 0, false);
  if (hp_1_ <= 0 || hp_2_ <= 0) {
    DeleteFightTimer();
    OnPkPlayEnd();
  }
}

void SceneModal::OnPkPlayEnd() {
  // A press during the end pause changes nothing: the show ends once.
  if (stage_ == Stage::EndPause || stage_ == Stage::Closed) return;
  // A skip can arrive during the countdown or the fight, so both timers are dropped, whichever is
  // running.
  DeleteDownTimer();
  DeleteFightTimer();
  stage_ = Stage::EndPause;
  SetShown("layout_rob_tip", true);
  SetShown("layout_downtime", false);
  // The loser's bar is forced to empty, because a skipped fight may have left it anywhere; the
  // winner's stays as it is.
  const bool main_wins = MainRoleWins();
  (main_wins ? ui_->bar_2 : ui_->bar_1).SetPercent(0, false);
  if (ui_->role_1 && ui_->role_2) {
    (main_wins ? ui_->role_2 : ui_->role_1)->PlayAct(SceneObjState::Dead);
    (main_wins ? ui_->role_1 : ui_->role_2)->PlayAct(SceneObjState::Stand);
  }
  end_timer_ = GlobalTimerQuest().AddDelayTimer([this] { OnEndRob(); }, kEndPause);
}

// Clears the record, shows the scene and main interface again, stops hiding newly created objects
// and closes the view before the closing request is sent.
void SceneModal::OnEndRob() {
  stage_ = Stage::Closed;
  is_in_pk_ = false;
  has_data_ = false;
  role_info_ = {};
  hp_1_ = hp_2_ = 100;
  SetOtherSceneObjsVisible(true);
  ViewDef("MainUi").Open();
  obj_create_ = {};
  Close();
  HandleGameMapHandler().ResetViewCenterPoint();
  ExperimentCtrl::SendExperimentOptReq(7);
}

void SceneModal::SetOtherSceneObjsVisible(bool visible) {
  Scene& scene = Scene::Instance();
  for (SceneObj* obj : scene.GetObjList()) {
    // The main role is switched separately below, after the health bars.
    if (obj->IsMainRole()) continue;
    obj->GetModel().SetVisible(visible);
    if (NameBoard* board = obj->GetNameBoard()) board->SetVisible(visible);
    if (!visible) continue;
    // Follows the blanket switch, so the state it sets is the one that stands.
    if (auto* show = dynamic_cast<DigOreShow*>(obj)) show->UpdateShow();
  }
  // The health bars stand apart from the models and go with them.
  if (!visible) {
    for (SceneObj* obj : scene.GetObjList()) {
      auto* character = dynamic_cast<Character*>(obj);
      HpMpBoard* board = character ? character->GetHpBoard() : nullptr;
      // Only bars visible at this moment are noted, so one that was already hidden stays hidden
      // after the restore.
      if (!board || !board->GetRootNode()->isVisible()) continue;
      board->SetVisible(false);
      hidden_hp_boards_.push_back(obj->GetObjId());
    }
  } else {
    // Ids are kept instead of pointers, because an object may leave the scene during the show; one
    // that is gone is skipped. The exchange also empties the list for the next show.
    for (const ObjId id : std::exchange(hidden_hp_boards_, {})) {
      auto* character = scene.FindObj<Character>(id);
      if (HpMpBoard* board = character ? character->GetHpBoard() : nullptr) board->SetVisible(true);
    }
  }
  MainRole& main_role = scene.GetMainRole();
  main_role.GetModel().SetVisible(visible);
  if (NameBoard* board = main_role.GetNameBoard()) board->SetVisible(visible);
  if (!visible) return;
  // Comes after everything was made visible, so that the shield's rules for single roles have the
  // last word.
  for (Role* role : scene.GetRoleList()) scene.Shield().RefreshPingBiRoleOne(*role);
}

// Hides an object that enters during the show. The work waits for a zero-delay timer and finds the
// object again by its id, as it may have left by then.
void SceneModal::OnObjCreate(ObjId obj_id) {
  GlobalTimerQuest()
      .AddDelayTimer(
          [this, obj_id] {
            SceneObj* obj = Scene::Instance().FindObj<SceneObj>(obj_id);
            if (!obj) return;
            obj->GetModel().SetVisible(false);
            auto* character = dynamic_cast<Character*>(obj);
            HpMpBoard* board = character ? character->GetHpBoard() : nullptr;
            if (!board || !board->GetRootNode()->isVisible()) return;
            board->SetVisible(false);
            hidden_hp_boards_.push_back(obj_id);
          },
          0)
      .Detach();
}

}  // namespace tavo
