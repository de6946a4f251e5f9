/*
 * Turns keyboard events into developer actions: movement and skills for the main role, typed key
 * words that start tools, and input for the GM line. OnKeypad receives each key event and passes
 * it to the movement or skill handler, then to the key word buffer, then to the GM line. Update
 * runs from the runner and does the timed part, repeating the movement step while direction keys
 * are held and dropping a key word that was left unfinished. The actions mostly end in a GM
 * command sent as chat, a restart of the client or a tool defined elsewhere in the class.
 */
#include "game/clientcmd/reload_script_manager.h"

#include <iostream>

#include "base/clock.h"
#include "base/direction.h"
#include "base/format.h"
#include "base/log.h"
#include "base/runner.h"
#include "base/timer_quest.h"
#include "base/value.h"
#include "config/client_global_cfg.h"
#include "engine/director.h"
#include "engine/key_code.h"
#include "game/chat/chat_ctrl.h"
#include "game/clientcmd/client_cmd_data.h"
#include "game/clientcmd/client_cmd_strings.h"
#include "game/common/base_view.h"
#include "game/common/events/layer_event_type.h"
#include "game/common/events/main_ui_event_type.h"
#include "game/common/events/object_event_type.h"
#include "game/common/scene_requests.h"
#include "game/common/session_keys.h"
#include "game/common/view_def.h"
#include "game/cross_server/cross_server_ctrl.h"
#include "game/explore/explore_ctrl.h"
#include "game/guaji/guaji_ctrl.h"
#include "game/guaji/guaji_data.h"
#include "game/login/login_ctrl.h"
#include "game/role/role_data.h"
#include "game/scene/main_role.h"
#include "game/scene/scene.h"
#include "game/setting/setting_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "gamenet/game_net.h"
#include "gameui/xui.h"
#include "host/host_adapter.h"
#include "host/user_default.h"
#include "host/util_ex.h"
#include "manager/config_manager.h"
#include "platform/agent_adapter.h"
#include "platform/agent_adapter.h"
#include "platform/platform.h"
#include "platform/settings.h"
#include "protocolcommon/item_record.h"

namespace tavo {
namespace {

using enum KeyCode;
using namespace GameMath;

// An empty line comes back as an empty string; nullopt stands for end of input or a read error,
// and it ends the loop in RunDebugPrompt.
std::optional<std::string> ReadStandardInput() {
  std::string line;
  if (!std::getline(std::cin, line)) return std::nullopt;
  return line;
}

// Hands out a reference to the one shared source, so SetPromptSource can replace it by assignment.
// The function static is set up on first use.
std::function<std::optional<std::string>()>& PromptSource() {
  static std::function<std::optional<std::string>()> source = ReadStandardInput;
  return source;
}

// The keys of a key word: its letters and digits on the main keyboard.
std::vector<KeyCode> WordKeys(std::string_view word) {
  // Relies on key codes equal to the character codes of capitals and digits: 'g' is 103, 103 - 97
  // + 65 = 71, the code of G. Key words can therefore hold only lower-case letters, digits and
  // other characters whose key has the same code.
  std::vector<KeyCode> keys;
  for (const char c : word) keys.push_back(static_cast<KeyCode>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c));
  return keys;
}

// Compares from the front of the buffer, so a stray key before a word prevents the match, while
// extra keys after it do not. An empty key list matches nothing, otherwise it would match every
// buffer.
bool StartsWith(const std::vector<KeyCode>& buffer, const std::vector<KeyCode>& keys) {
  return !keys.empty() && buffer.size() >= keys.size() && std::equal(keys.begin(), keys.end(), buffer.begin());
}

// The direction of the two most recent movement keys.
std::optional<int> CombinedDir(const std::deque<int>& stack) {
  // The front of the stack is the newest key. Holding W and then pressing D gives Right, Up and so
  // DirUpRight. Two opposite keys form no pair and the newer one wins; a third held key has no
  // effect until one of the first two is released.
  if (stack.empty()) return std::nullopt;
  const int first = stack[0];
  if (stack.size() < 2) return first;
  const int second = stack[1];
  const auto pair = [&](int a, int b) { return (first == a && second == b) || (first == b && second == a); };
  if (pair(DirUp, DirLeft)) return DirUpLeft;
  if (pair(DirUp, DirRight)) return DirUpRight;
  if (pair(DirDown, DirLeft)) return DirDownLeft;
  if (pair(DirDown, DirRight)) return DirDownRight;
  return first;
}

// Pairs of item id and count, sent one command per entry by EnterAddItem. An id listed twice, such
// as 2601, is sent twice.
constexpr int kAddItems[][2] = {
    {6534, 2000}, {50, 1},   {149, 1},  {150, 1},  {445, 1},  {446, 1},  {447, 2},  {448, 2},  {449, 1},  {450, 1},
    {500, 1},     {550, 1},  {600, 1},  {650, 1},  {700, 1},  {750, 2},  {800, 2},  {850, 1},  {900, 1},  {950, 1},
    {1000, 1},    {1050, 1}, {1100, 1}, {1150, 1}, {1200, 1}, {1250, 1}, {1300, 1}, {3210, 1}, {3260, 1}, {3310, 1},
    {3360, 1},    {2830, 1}, {2860, 1}, {2890, 1}, {2920, 1}, {2950, 1}, {2980, 1}, {3010, 1}, {3040, 1}, {3070, 1},
    {3100, 1},    {3130, 1}, {3160, 1}, {2351, 1}, {2401, 1}, {2451, 1}, {2501, 1}, {2551, 1}, {2601, 1}, {2601, 1},
    {2651, 1},    {2651, 1}, {2701, 1}, {2751, 1}, {4171, 1}, {4201, 1}, {4231, 1}, {4261, 1}, {4291, 1}, {4321, 1},
    {3841, 1},    {3871, 1}, {3901, 1}, {3931, 1}, {3961, 1}, {1901, 1}, {1951, 1}, {2001, 1}, {2051, 1}, {2101, 1},
    {2151, 1},    {2151, 1}, {2201, 1}, {2201, 1}, {2251, 1}, {2301, 1}, {3991, 1}, {4021, 1}, {4051, 1}, {4081, 1},
    {4111, 1},    {4141, 1}};

}  // namespace

// The returned path always ends in a slash, and callers append file names directly. A setting of
// "/tmp/out" becomes "/tmp/out/"; an empty setting falls back to a folder under the data path.
std::string DesktopPath() {
  std::string path = SETTINGS.desktop_path.empty() ? UtilEx::getDataPath() + "desktop/" : SETTINGS.desktop_path;
  if (!path.ends_with('/')) path += '/';
  return path;
}

ReloadScriptManager::ReloadScriptManager() {
  // A second instance is only logged; its construction goes on.
  if (Find() != this) ErrorLog("[ReloadScriptManager]:Attempt to create singleton twice!");
  if (Director::exists()) Director::getInstance().setDisplayStats(true);
  AddRunObj([this](double now, double elapsed) { Update(now, elapsed); }, kRunnerPriority);
  last_move_time_ = NOW_TIME;
  // The handler gets presses as well as releases and tells them apart by the phase, not by the
  // name of the event.
  Bind(LayerEventType::KEYBOARD_RELEASED, [this](KeyCode key, KeyPhase phase) { OnKeypad(key, phase); });
  Bind(ObjectEventType::OBJ_ATTR_CHANGE,
       [this](SceneObj& obj, OBJ_ATTR attr, double value) { OnObjAttrChange(obj, attr, value); });
  // On the development channel the login does not open the game notice by itself; its button still does.
  if (const AgentAdapter* agent = AgentAdapter::Find(); agent && agent->GetSpid() == "dev") {
    SessionKey::HAS_OPEN_NOTICE.SetFlag(true);
  }
}

ReloadScriptManager::~ReloadScriptManager() {
  // Nodes attached to the scene have to be detached here. gm_rich_ needs no call of its own
  // because it is a child of gm_text_.
  if (gm_text_) gm_text_->removeFromParent();
  ClearAllPoint();
  ClearAllRect();
  if (design_layout_) design_layout_->removeFromParent();
}

// An empty function restores standard input, so the stored source can be called without a check.
void ReloadScriptManager::SetPromptSource(std::function<std::optional<std::string>()> source) {
  PromptSource() = source ? std::move(source) : ReadStandardInput;
}

void ReloadScriptManager::Update(double, double) {
  UpdateMainRoleMove();
  UpdateKey();
}

// True while the key is held: OnKeypad adds a key on its press and takes it out on its release.
bool ReloadScriptManager::IsHodeOnKey(KeyCode key) const {
  return std::find(cache_key_list_.begin(), cache_key_list_.end(), key) != cache_key_list_.end();
}

// Records the held keys first, then runs the direct bindings, then the key words and the GM line.
void ReloadScriptManager::OnKeypad(KeyCode key, KeyPhase phase) {
  const bool pressed = phase == KeyPhase::Pressed;
  if (pressed) {
    cache_key_list_.push_front(key);
  } else if (const auto found = std::find(cache_key_list_.begin(), cache_key_list_.end(), key);
             found != cache_key_list_.end()) {
    // Removes one entry for the key. A release whose press was not recorded changes nothing.
    cache_key_list_.erase(found);
  }

  switch (key) {
    case W: DoKeyMove(key, phase, DirUp); break;
    case S: DoKeyMove(key, phase, DirDown); break;
    case A: DoKeyMove(key, phase, DirLeft); break;
    case D: DoKeyMove(key, phase, DirRight); break;
    case Space:
      if (pressed) DoKeyAttack(0);
      break;
    case F5:
      if (pressed) SendGm("@rsf");
      break;
    default:
      // Digits 0 to 7 map straight to slots 0 to 7, so Space and the 0 key use the same slot.
      if (pressed && key >= Digit0 && key <= Digit7) DoKeyAttack(static_cast<int>(key) - static_cast<int>(Digit0));
      break;
  }
  DoKey(key, phase);
  DoGmKey(key, phase);
}

// --- Movement and skills.

void ReloadScriptManager::DoKeyMove(KeyCode, KeyPhase phase, int dir) {
  // Without GuajiCtrl neither presses nor releases reach the direction stack.
  if (!GuajiCtrl::Find()) return;
  if (phase == KeyPhase::Pressed) {
    // The newest direction goes to the front, where CombinedDir looks first.
    dir_stack_.push_front(dir);
    GuajiCtrl::SetPlayerOptState(true);
    return;
  }
  if (const auto found = std::find(dir_stack_.begin(), dir_stack_.end(), dir); found != dir_stack_.end()) {
    dir_stack_.erase(found);
  }
  // The player's control state is given up only when the last direction key is released, so
  // changing from one key to another does not interrupt it.
  if (dir_stack_.empty()) GuajiCtrl::SetPlayerOptState(false);
}

void ReloadScriptManager::UpdateMainRoleMove() {
  // Limits movement to one step per kMoveStep, however often Update runs. The epsilon lets a frame
  // through that falls short of the step by a rounding error only.
  if (NOW_TIME - last_move_time_ + kTimeEpsilon < kMoveStep) return;
  last_move_time_ = NOW_TIME;
  const std::optional<int> dir = CombinedDir(dir_stack_);
  if (!dir) return;
  // The role may not exist yet during loading, so the scene is asked before GetMainRole is used.
  if (Scene* scene = Scene::Find(); scene && scene->IsCreateMainRole()) scene->GetMainRole().DoMoveByDir(*dir);
}

// Fires the same event with the skill id of the slot. An empty slot, an id of 0 and a slot that
// holds an item do nothing, and neither does a press while the main view is closed.
void ReloadScriptManager::DoKeyAttack(int slot) {
  if (!ViewDef("MainUi").IsOpen()) return;
  const std::optional<SkillBarEntry> entry = SettingData::GetOneShowSkill(HOT_KEY::SkillBar(slot));
  if (!entry || entry->id == 0 || entry->IsItem()) return;
  Fire(MainUIEventType::USE_SKILL_BUTTON, entry->id);
}

// --- Key words.

void ReloadScriptManager::DoKey(KeyCode key, KeyPhase phase) {
  if (phase == KeyPhase::Pressed) {
    key_buffer_.push_back(key);
    key_down_ = true;
  } else {
    key_down_ = false;
    if (OnKey(key_buffer_)) key_buffer_.clear();
  }
  last_key_time_ = NOW_TIME;
}

void ReloadScriptManager::UpdateKey() {
  // The buffer is dropped only when the last event was a release and the pause has passed, so a
  // key held for long does not lose the word being typed.
  if (!key_down_ && NOW_TIME - last_key_time_ > kKeyWordPause + kTimeEpsilon) key_buffer_.clear();
}

// Returns true when the buffer is used up and DoKey should clear it, false when more keys may
// still complete a word.
bool ReloadScriptManager::OnKey(const std::vector<KeyCode>& buffer) {
  if (buffer.empty()) return false;
  if (buffer[0] == Alt) {
    // Alt+F is consumed without an action of its own, as is Alt+W+W below.
    if (StartsWith(buffer, {Alt, F})) return true;
    if (StartsWith(buffer, {Alt, G})) {
      CreateTestStoryRealCfg();
      return true;
    }
    return StartsWith(buffer, {Alt, W, W});
  }
  if (buffer[0] == Ctrl) {
    if (StartsWith(buffer, {Ctrl, V})) PasteClipboard();
    // Every buffer that starts with Ctrl is consumed, so the letter of another Ctrl combination
    // does not become the start of a key word.
    return true;
  }
  if (buffer[0] == Delete) {
    SetNodeVisible();
    return true;
  }
  // Each word starts its action once the released keys match. No word may begin another: a new
  // word "r" would fire on its own release before "r1" or "rs" could be finished.
  const std::vector<std::pair<std::string_view, std::function<void()>>> words = {
      {"gm", [this] { StartGm(); }},
      {"exit", [] { HostAdapter::getInstance().endGame(); }},
      {"srole",
       [] {
         // Both flags are set before ReStart; the word "lgn" also restarts but sets neither.
         SessionKey::IS_RECONNECT_ING.SetFlag(true);
         SessionKey::IS_RESELECTROLE.SetFlag(true);
         ReStart();
       }},
      {"cs", [] { SceneRequests::SendQuicklyTransportReqByNpcId(Config(CLIENT_GAME_GLOBAL_CFG).chuansong_npc_id); }},
      {"boss", [this] { AutoKillBoss(); }},
      {"parse", [this] { ParseStoryRealCfg(); }},
      {"r1", [this] { ParseItemByitemIdFile(); }},
      {"r2", [this] { ParseBossByBossNameFile(); }},
      {"lgn", [] { ReStart(); }},
      {"rs", [this] { QuickRestart(); }},
      {"dsn", [this] { ChangeDesignState(); }},
      {"ap", [this] { AddPoint(); }},
      {"cap", [this] { ClearAllPoint(); }},
      {"ar", [this] { AddRect(); }},
      {"car", [this] { ClearAllRect(); }},
      {"qv", [this] { OpenQuickView(); }},
      {"qs", [this] { SetViewMarkData(); }},
      {"cmd",
       [] {
         ViewNode& console = ViewDef("ClientCmd");
         // The panel itself is asked too: one closed past the view tree leaves its node marked open.
         if (console.IsOpen() && console.view_obj && console.view_obj->IsOpen()) {
           console.Close();
         } else {
           console.Open();
         }
       }},
      {"gjl", [this] { AddPower(); }},
      {"ts", [this] { EnterDebug(); }},
      {"open", [] { ExploreCtrl::OpenItemShow({.item_id = 1, .num = 999, .is_bind = 1}, 3, false); }},
      {"zb", [this] { EnterAddItem(); }},
      {"debug", [this] { RunDebugPrompt(); }},
      {"ui", [this] { OpenUiPath(); }},
      {"update", [] { SendGm("@func gm_updateSvr"); }},
  };
  for (const auto& [word, action] : words) {
    if (StartsWith(buffer, WordKeys(word))) {
      action();
      return true;
    }
  }
  return false;
}

// Holds the calling thread while it waits for a line, so the client stands still until "cont" is
// entered or the source runs dry. Each other line goes to ClientCmdData.
void ReloadScriptManager::RunDebugPrompt() {
  Log("{}", Language::ClientCmd::DebugPrompt);
  while (const std::optional<std::string> line = PromptSource()()) {
    if (*line == "cont") break;
    ClientCmdData::Cmd(*line);
  }
}

// --- Developer actions.

void ReloadScriptManager::SendGm(const std::string& line) {
  ChatCtrl::SendChannelChat(CHANNEL_TYPE::PRIVATE, line);
  Log("{}", line);
}

void ReloadScriptManager::EnterDebug() {
  if (!ts_) {
    XUI::SetClickDebounce(false);
    SetTraceEnabled(true);
    SetPrintedLogLevel(LogLevel::Trace);
    ts_ = true;
    return SysMsgCtrl::ErrorRemind(Language::ClientCmd::DebugOn, true);
  }
  SetTraceEnabled(false);
  SetPrintedLogLevel(LogLevel::Info);
  SysMsgCtrl::ErrorRemind(Language::ClientCmd::DebugOff, true);
}

// The two attribute numbers depend on the profession: 1 gives 16 and 15, 2 gives 18 and 17, 3
// gives 20 and 19. The hint shows the second command only.
void ReloadScriptManager::AddPower() {
  const int64_t prof = RoleData::Find() ? RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_PROF) : 0;
  SendGm(Format("@intpro %d %s", 16 + 2 * (prof - 1), "2140000000"));
  const std::string second = Format("@intpro %d %s", 15 + 2 * (prof - 1), "2140000000");
  SendGm(second);
  SysMsgCtrl::ErrorRemind(second, true);
}

void ReloadScriptManager::EnterAddItem() {
  for (const char* line : {"@addmoney 1 100000000", "@paymoney 100000000", "@circle 50 2000",
                           "@func gm_setPrivilege 1 1", "@func gm_setPrivilege 1 2", "@func gm_setPrivilege 1 3"}) {
    SendGm(line);
  }
  // The items follow after the fixed commands above, in table order.
  for (const auto& [id, count] : kAddItems) SendGm(Format("@additem %s %s", id, count));
}

void ReloadScriptManager::PlayRecord() { Log("[ReloadScriptManager] PlayRecord"); }

void ReloadScriptManager::QuickRestart() {
  // On a cross server only the request to leave is sent; nothing is stored and the client does not
  // restart here.
  if (IS_ON_CROSSSERVER) return CrossServerCtrl::SentQuitCrossServerReq();
  Scene* scene = Scene::Find();
  // Scene id 0 counts as not being in a scene. In that case, or without LoginCtrl, the restart
  // happens with no state kept for a quick reconnect.
  if (LoginCtrl::Find() && scene && scene->GetSceneId() != 0) {
    SessionKey::GUA_JI_TYPE.Set(static_cast<int64_t>(GuajiCache.guaji_type));
    SessionKey::SCENE_ID.Set(scene->GetSceneId());
    SessionKey::IS_RECONNECT_ING.SetFlag(true);
    SessionKey::QUICK_RECONNECT.SetFlag(true);
    if (GameNet* net = GameNet::Find()) net->DisconnectGameServer(DisconnectReason::Normal);
  }
  ReStart();
}

// Stores the channel, updates the server list file and restarts. An empty spid means "dev". It
// throws when the list cannot be read as a JSON object or cannot be written, and then no restart
// is scheduled.
void ReloadScriptManager::SetClientEnvironment(std::string spid) {
  if (spid.empty()) spid = "dev";
  UserDefault::getInstance().setStringForKey("spid", spid);
  constexpr char kName[] = "win_local_server_list.json";
  const std::string target = UtilEx::getDataPath() + kName;
  std::optional<std::string> text = UtilEx::readText(target);
  // The copy in the data path wins; the plain name is the fallback as long as no such copy can be
  // read. Writes go to the data path only.
  if (!text) text = UtilEx::readText(kName);
  std::optional<Value> list = text ? Value::ParseJson(*text) : std::nullopt;
  if (!list || !list->IsObject()) throw std::runtime_error(fmt::format("cannot read the server list {}", kName));
  // Only "loc" turns the local list on, and any other channel turns it off again. The rest of the
  // list is written back as it was read.
  list->Set("use_local_server_list", Value(spid == "loc"));
  if (!UtilEx::writeText(target, list->ToJson())) throw std::runtime_error("cannot write " + target);
  SysMsgCtrl::ErrorRemind(
      spid == "loc" ? std::string(Language::ClientCmd::LocalEnv) : Format(Language::ClientCmd::OuterEnv, spid), true);
  // The restart comes from a timer, so this call returns and the hint is raised before it.
  AddDelayTimer([] { ReStart(); }, 1);
}

}  // namespace tavo
