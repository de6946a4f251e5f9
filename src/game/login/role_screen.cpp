/*
 * Builds the parts that the role screens have in common and leaves the two button answers to the
 * derived screen. LoadCallBack creates one model sprite, which ShowModel then reuses for each sex
 * and profession, so the screen must be loaded before a model is shown. The begin button and Enter
 * both lead to OnClickBegin. RefusesNewRole may open the shared alert, and while that is open
 * DialogStands keeps Enter from starting the same action again.
 */
#include "game/login/role_screen.h"

#include "core/render_unit.h"
#include "engine/key_code.h"
#include "game/common/events/layer_event_type.h"
#include "game/common/game_vo_manager.h"
#include "game/login/login_backdrop.h"
#include "game/login/login_ctrl.h"
#include "game/login/login_strings.h"
#include "game/login/login_view.h"
#include "gameui/view/alert.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

// By sex (0 male, 1 female) and then profession (1 to 3).
constexpr int ROLE_MODEL_SHOW_EFFECT[2][3] = {{101, 103, 105}, {102, 104, 106}};

struct ModelPlace {
  Vec2 offset;  // from the screen's centre
  float scale = 1;
  float frame_time = 0.18f;  // seconds a frame
};

constexpr ModelPlace ROLE_MODEL_POS_SCALE_CFG[2][3] = {
    {{{-45, 80}, 1, 0.1f}, {{20, 50}, 1.3f, 0.1f}, {{0, 65}, 1.3f, 0.1f}},
    {{{-35, 75}, 1, 0.1f}, {{20, 100}, 1.45f, 0.1f}, {{75, 65}, 1.35f, 0.1f}},
};

}  // namespace

struct RoleScreen::Shared {
  NodeRef<AnimateSprite> model;
  Alert limit_alert{Language::Login::CreateRoleLimitTip};
};

RoleScreen::RoleScreen() {
  zorder_ = COMMON_CONSTS::ZORDER_LOGIN;
  texture_path_list_ = {"res/xui/role_create.png"};
  not_action_ = true;
}

void RoleScreen::LoadCallBack() {
  const auto root = GetRootNode();
  AddBackdrop(*root, ResPath::GetBigPainting("select_role_bg", true));
  shared_->model = RenderUnit::CreateEffect(std::nullopt, root, {.zorder = 0});
  OnClick(
      "layout_return_btn", [this] { OnClickReturn(); }, true);
  XUI::AddClickEventListener(
      Get<Widget>("layout_begin_btn"), [this] { OnClickBegin(); }, true, 1);
  // A key that an edit box takes never comes here: the box's own Enter is the screen's to bind.
  Bind(LayerEventType::KEYBOARD_RELEASED, [this](KeyCode key, KeyPhase phase) {
    // Only the press phase counts, so one stroke of the key does not begin twice.
    if (key != KeyCode::Enter || phase != KeyPhase::Pressed || !IsOpen() || DialogStands()) return;
    if (const auto screen = GetRootNode(); screen && screen->isVisible()) OnClickBegin();
  });
}

bool RoleScreen::DialogStands() const { return shared_->limit_alert.IsOpen(); }

void RoleScreen::ShowOverLogin(bool shown) {
  LoginView& login_view = LoginCtrl::Instance().GetLoginView();
  login_view.SetChooseServerVisible(!shown);
  login_view.CloseServerPanel();
  // Before loading there is no root to show or hide, but the login view is still switched.
  if (const auto root = GetRootNode()) root->setVisible(shown);
}

void RoleScreen::ShowModel(int sex, int prof) {
  // Stopping comes before the range check, so that the model shown before does not play on for a
  // role that has none.
  shared_->model->setStop();
  // A role of another sex or profession than the tables know has no model to show.
  if (sex < 0 || sex > 1 || prof < 1 || prof > 3) return;
  // Professions count from 1 and the table from 0: sex 1 with profession 2 reads [1][1], which
  // gives effect 104 at scale 1.45, moved by (20, 100) from the centre.
  const ModelPlace& place = ROLE_MODEL_POS_SCALE_CFG[sex][prof - 1];
  const ResPath::Anim anim = ResPath::GetEffectUiAnimPath(ROLE_MODEL_SHOW_EFFECT[sex][prof - 1]);
  shared_->model->setAnimate(anim.path, anim.name, COMMON_CONSTS::MAX_LOOPS, place.frame_time);
  shared_->model->setPosition(GetRootNode()->getContentCenter() + place.offset);
  shared_->model->setScale(place.scale);
}

bool RoleScreen::RefusesNewRole(bool limited) {
  const UserVo& user = GameVoManager::Instance().GetUserVo();
  // A highest role exactly at the limit level is enough: with a limit of 80, level 80 passes and
  // 79 is refused.
  if (!limited || user.GetRoleCmpMaxLevel() >= user.create_role_limit_level) return false;
  Alert& alert = shared_->limit_alert;
  alert.SetLocalZOrder(COMMON_CONSTS::ZORDER_MAX);
  alert.SetIsAnyClickClose(false);
  alert.Open();
  return true;
}

}  // namespace tavo
