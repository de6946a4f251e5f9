// The driver as a player: the way through the login screens, and GM lines.
#include "agent/agent_strings.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/widgets/x_edit_box.h"
#include "game/common/game_vo_manager.h"
#include "game/common/view_def.h"
#include "game/login/login_ctrl.h"
#include "game/login/login_view.h"
#include "game/scene/main_role.h"
#include "game/scene/scene.h"
#include "gamenet/game_net.h"
#include "platform/global_config.h"
#include "platform/platform.h"
#include "protocolcommon/protocol/protocol_202_chat.h"
#include "tools/drive/driver.h"

namespace tavo {

bool Driver::HasRole() {
  return GAME_START_COMPLETE && GameNet::Instance().IsGameServerConnected() && LoginCtrl::Instance().HasRoleEntered() &&
         !LoginCtrl::GetIsReConnectIng();
}

void Driver::Retype(std::string_view edit_box, std::string_view text) {
  Tap(edit_box);
  if (const auto box = std::dynamic_pointer_cast<XEditBox>(Find(edit_box))) box->setText("");
  Type(text);
  Key(KeyCode::Enter);
}

bool Driver::Login(const std::string& name) {
  if (!RunUntilStarted()) return false;
  Wait(0.5);
  if (ViewDef("PrivacyPolicy").IsOpen()) Tap("PrivacyPolicy/btn_1");
  if (ViewDef("Notice").IsOpen()) Tap("Notice/btn_close_notice");

  // The development channel asks for an account; another has logged one in by itself, or asks for a tap on its login
  // button. The agreement comes first wherever the screen shows its box.
  RunUntil([this] { return Find("edit_idinput_1") || Find("layout_enter_game") || Find("layout_btn_login"); }, 5);
  if (!Find("layout_enter_game") && Find("img_agreement_box") && !Find("hook")) Tap("img_agreement_box");
  if (Find("edit_idinput_1")) {
    // Enter, which ends the typing, logs in as the button does.
    Retype("edit_idinput_1", name);
    if (!RunUntil([this] { return Find("layout_enter_game") != nullptr; }, 1) && Find("layout_btn_login"))
      Tap("layout_btn_login");
  } else if (!Find("layout_enter_game") && Find("layout_btn_login")) {
    Tap("layout_btn_login");
  }
  RunUntil([this] { return Find("layout_enter_game") != nullptr; }, 5);
  Tap("layout_enter_game");

  RunUntil([this] { return HasRole() || Find("layout_begin_btn"); }, 5);
  // The name is the new role's too: Enter, which ends the typing, creates it as the button does. The creation screen
  // refuses one that breaks the role-name rule (at most six characters) with a hint that is gone before the wait below
  // ends: keep what the key brought up. The role choice, and a name that the box had to cut, wait for the button.
  std::vector<std::string> shown;
  if (Find("edit_name")) {
    Retype("edit_name", name);
    shown = Texts();
    RunUntil(HasRole, 1);
  }
  if (!HasRole() && Find("layout_begin_btn")) {
    Tap("layout_begin_btn");
    Wait(0.25);
    shown = Texts();
  }

  if (!RunUntil(HasRole, 10)) {
    ErrorLog("cannot log in; the screen shows: {}", Join(shown.empty() ? Texts() : shown, " | "));
    return false;
  }
  RunUntil([] { return !LoginCtrl::Instance().GetLoginView().IsOpen(); }, 5);
  return true;
}

void Driver::Gm(std::string_view line) {
  if (!HasRole()) return ErrorLog("cannot send a GM line: no role is in the game");
  if (line.starts_with('@')) line.remove_prefix(1);
  if (!KnowsGmWord(line.substr(0, line.find(' ')))) return;
  Send(CSChatReq{.content = "@" + std::string(line)});
  Wait(0.25);
}

bool Driver::ConfirmPayment() {
  if (!RunUntil([this] { return Find(Language::Agent::PayPageOk) != nullptr; }, 2)) return false;
  Tap(Language::Agent::PayPageOk);
  return true;
}

Value Driver::DescribeRole() {
  if (!HasRole()) return {};
  const MainRoleVo& role = GameVoManager::Instance().GetMainRoleVo();
  const Scene& scene = Scene::Instance();
  const Tile tile = scene.GetMainRole().GetLogicPos();
  return Value::Object({{"name", role.name},
                        {"level", role.attr.Get(OBJ_ATTR::CREATURE_LEVEL)},
                        {"x", tile.x},
                        {"y", tile.y},
                        {"scene", scene.GetSceneId()}});
}

Value Driver::DescribeObjects() {
  // In the order of SceneObjType.
  static constexpr const char* kKinds[] = {"Unknown",   "MainRole",  "Role",       "Monster",   "DiamondPet",
                                           "Npc",       "FallItem",  "SpecialObj", "EffectObj", "Decoration",
                                           "DirOreObj", "GatherObj", "FireObj"};
  Value objects = Value::Array();
  if (!Scene::Find()) return objects;
  std::vector<SceneObj*> list = Scene::Instance().GetObjList();
  std::ranges::sort(list, {}, &SceneObj::GetObjId);
  for (const SceneObj* obj : list) {
    objects.Push(Value::Object({{"id", obj->GetObjId()},
                                {"kind", kKinds[static_cast<int>(obj->GetType())]},
                                {"name", obj->GetName()},
                                {"x", obj->GetLogicPos().x},
                                {"y", obj->GetLogicPos().y}}));
  }
  return objects;
}

}  // namespace tavo
