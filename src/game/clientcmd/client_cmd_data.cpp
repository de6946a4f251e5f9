/*
 * Runs the text commands of the developer console and keeps texture memory in bounds. The
 * constructor fills one map of callbacks and one of help texts by command name, then adds a
 * console runner whose lines go through Cmd to RunCmd, which calls the callback with the remaining
 * words joined as one string. Apart from the commands, Update runs with the frame loop: it
 * refreshes the memory panel while that is on, and clears unused resources when the texture cache
 * reaches a threshold chosen from the device's memory. Repeating commands hold their timers in
 * members, so a second "on" starts no second timer.
 */
#include "game/clientcmd/client_cmd_data.h"

#include <malloc.h>

#include <cmath>
#include <stdexcept>

#include "base/clock.h"
#include "base/format.h"
#include "base/log.h"
#include "base/random.h"
#include "base/runner.h"
#include "base/text.h"
#include "base/timer_quest.h"
#include "core/game_map_helper.h"
#include "core/particle.h"
#include "core/render_unit.h"
#include "engine/director.h"
#include "engine/game_scene.h"
#include "engine/key_code.h"
#include "engine/texture_cache.h"
#include "engine/widgets/x_layout.h"
#include "engine/widgets/x_text.h"
#include "game/chat/chat_ctrl.h"
#include "game/clientcmd/client_cmd_strings.h"
#include "game/clientcmd/client_cmd_view.h"
#include "game/clientcmd/reload_script_manager.h"
#include "game/common/dev_console.h"
#include "game/common/events/app_event_type.h"
#include "game/common/events/layer_event_type.h"
#include "game/common/events/scene_event_type.h"
#include "game/common/global_data.h"
#include "game/common/view_def.h"
#include "game/guide/guide_ctrl.h"
#include "game/item/item_data.h"
#include "game/scene/draw_obj.h"
#include "game/scene/main_role.h"
#include "game/scene/role.h"
#include "game/scene/scene.h"
#include "game/scene/scene_camera.h"
#include "gamenet/game_net.h"
#include "gameui/xui.h"
#include "host/host_adapter.h"
#include "host/resource_mgr.h"
#include "host/util_ex.h"
#include "platform/platform.h"
#include "platform/platform_adapter.h"

namespace tavo {
namespace {

constexpr int64_t kSixGiB = 6442450944;
constexpr double kTimerSeconds = 0.1;

// Counts the node itself and everything below it, so a node without children gives 1.
size_t CountNodes(const Node& node) {
  size_t count = 1;
  for (const auto& child : node.getChildren()) count += CountNodes(*child);
  return count;
}

// The flowers and the test effect of the "effect" command: a short fall of petals across the screen.
void ShowParticleEffect(const std::string& name, const std::string& picture) {
  // Petals of an earlier call under the same name are stopped first, so repeating the command does
  // not pile them up.
  ParticleEffectSys::Instance().StopEffect(name);
  const Size screen = HandleRenderUnit().GetSize();
  constexpr int kPetals = 24;
  for (int i = 0; i < kPetals; ++i) {
    auto particle = std::make_shared<Particle>();
    particle->SetParticleName(name);
    particle->SetTexture(picture);
    particle->SetScale(static_cast<float>(Random::Real(0.6, 1.2)));
    particle->SetRotation(static_cast<float>(Random::Real(0, 360)));
    particle->SetMoveType(Particle::MoveType::sinx_line, Particle::Sway{.param1 = 1, .param2 = 40});
    // The speed is negative because the petals start above the top edge and have to fall.
    particle->SetMoveSpeed(-static_cast<float>(Random::Real(2, 4)));
    // The upper end equals the highest start position, screen height plus 200, so each petal
    // begins inside its band; the lower end lets it sink below the edge before the band ends.
    particle->SetMoveBand(-60, screen.height + 200);
    HandleRenderUnit().GetCoreScene().addChildToRenderGroup(particle->GetSprite(), GRQ_UI_UP);
    particle->Emited(
        {static_cast<float>(Random::Real(0, screen.width)), screen.height + static_cast<float>(Random::Real(0, 200))});
    particle->StartMove();
  }
}

}  // namespace

size_t CountSceneNodes() { return CountNodes(HandleRenderUnit().GetCoreScene()); }

// The texture bytes at which Update starts to clear: 512 MiB when the device reports no positive
// size, 640 MiB up to and including 6 GiB, and 768 MiB above that.
int64_t ClientCmdData::MemClearValueFor(int64_t device_bytes) {
  if (device_bytes <= 0) return 536870912;
  return device_bytes <= kSixGiB ? 671088640 : 805306368;
}

int64_t ClientCmdData::HeapKb() {
  const struct mallinfo2 info = mallinfo2();
  // uordblks counts the bytes in use in the allocator's arenas, while large blocks mapped on their
  // own are counted in hblkhd; without the second, big buffers would be left out.
  return static_cast<int64_t>((info.uordblks + info.hblkhd) / 1024);
}

ClientCmdData::ClientCmdData() {
  // Only the object that Find returns registers commands, events and the update; another one stays
  // empty and does not answer lines twice.
  if (Find() != this) return;
  // Made on Windows alone, so it is null elsewhere and its users have to check.
  if (PLATFORM == Platform::Windows) reload_script_manager_ = std::make_unique<ReloadScriptManager>();
  view_ = std::make_unique<ClientCmdView>();
  RegisterCommands();
  // The runner calls the static Cmd, which looks the object up for each line instead of holding a
  // pointer to it.
  Own(DevConsole::Runners().Add(0, [](std::string_view line) { Cmd(line); }));
  // Set before Update is added below, because Update compares the texture bytes with it.
  mem_clear_value_ = MemClearValueFor(PlatformAdapter::GetDeviceMemSize());
  Bind(LayerEventType::KEYBOARD_RELEASED, [this](KeyCode key, KeyPhase phase) { OnKeypad(key, phase); });
  Bind(SceneEventType::SCENE_LOADING_STATE_ENTER, [this](int scene_id, int, int) { OnLoadingSceneEnter(scene_id); });
  Bind(AppEventType::ENTER_BACKGROUND, [this] { EnterBackground(); });
  AddRunObj([this](double now, double elapsed) { Update(now, elapsed); }, kRunnerPriority);
}

ClientCmdData::~ClientCmdData() {
  // The panel hangs in the core scene and not in this object, so it would stay on the screen if it
  // were not taken off here.
  RemoveMemInfo();
  view_.reset();
  reload_script_manager_.reset();
}

// A name that is registered again replaces both the callback and the help text of the earlier one.
void ClientCmdData::RegCmdFunc(const std::string& name, const std::string& help, CmdFunc callback) {
  cmd_func_list_[name] = std::move(callback);
  help_list_[name] = "__" + help;
}

void ClientCmdData::RegisterCommands() {
  // Fits a function without arguments to the callback type; the number and the argument text are
  // dropped.
  const auto none = [](auto method) { return [method](int, const std::string&) { method(); }; };
  RegCmdFunc("open", "open cmd view", none([] { ViewDef("ClientCmd").Open(); }));
  RegCmdFunc("disconnect", "disconnect game server", none([this] { CmdDisconnect(); }));
  RegCmdFunc("/gm", "gm command format \"/gm [type:text]\"", [this](int, const std::string& a) { CmdGm(a); });
  RegCmdFunc("pos", "show role pos [on/off]", [this](int, const std::string& a) { CmdPos(a); });
  RegCmdFunc("effect", "flower", [this](int, const std::string& a) { CmdEffect(a); });
  RegCmdFunc("nodecount", "show all node count", none([] { Log("all_node_count:{}", CountSceneNodes()); }));
  RegCmdFunc("refcount", "show reference count", none([] { Log("all_ref_count:{}", Node::getLiveCount()); }));
  RegCmdFunc("acce", "Accelerometer [on/off]",
             [](int, const std::string& a) { HandleRenderUnit().SetAccelerometerEnabled(a == "on"); });
  RegCmdFunc("gc", "heap memory of the allocator [count/collect/step]",
             [this](int, const std::string& a) { CmdGc(a); });
  RegCmdFunc("zoome", "zoome", none([] {}));
  RegCmdFunc("wifi", "wifi state",
             none([] { Log("wifi is {}", HostAdapter::getInstance().isWifiOpen() ? "open" : "close"); }));
  RegCmdFunc("mem", "memory [on/off/cls/clsf]", [this](int, const std::string& a) { CmdMem(a); });
  RegCmdFunc("stop", "stop game", none([] { HostAdapter::getInstance().endGame(); }));
  RegCmdFunc("rolecount", "print role count", none([this] { CmdRoleCount(); }));
  RegCmdFunc("funopen", "force funopen", none([] {}));
  RegCmdFunc("funclose", "force funclose", none([] {}));
  RegCmdFunc("addchat", "add chat msg [count]", [this](int, const std::string& a) { CmdAddChat(a); });
  RegCmdFunc("gmauto", "gmauto", none([] {
               if (GuideCtrl* guide = GuideCtrl::Find()) guide->SetGmAuto();
             }));
  RegCmdFunc("actedit", "actedit", none([] {}));
  RegCmdFunc("fly", "fly", none([] {}));
  RegCmdFunc("camera", "camera", [this](int, const std::string& a) { CmdCamera(a); });
  RegCmdFunc("test", "test", none([] {}));
  RegCmdFunc("error", "error test", [this](int, const std::string& a) { CmdError(a); });
  RegCmdFunc("guide", "guide test", [this](int, const std::string& a) { CmdGuide(a); });
  RegCmdFunc("exec", "run the console lines of the desktop file client_cmd_script.txt", none([this] { CmdExec(); }));
}

// Does nothing while no object exists, so a line may arrive at any time.
void ClientCmdData::Cmd(std::string_view line) {
  if (ClientCmdData* self = Find()) self->RunCmd(std::string(line));
}

// Takes the first word as the name and joins the rest with single spaces: "mem  on" runs mem with
// "on". Runs of spaces inside the arguments therefore shrink to one. Unknown names and blank lines
// are ignored without a message.
void ClientCmdData::RunCmd(const std::string& line) {
  std::vector<std::string> words = Split(line, " ");
  // Two spaces in a row split into an empty word, which would otherwise shift the arguments.
  std::erase_if(words, [](const std::string& word) { return word.empty(); });
  if (words.empty()) return;
  const std::string& word = words[0];
  // These two words are handled before the map is searched, so a command registered under either
  // name would not be reached.
  if (word == "texture") return Log("{}", TextureCache::getInstance().getDescription());
  if (word == "fps") {
    // Anything but "on", no argument included, turns the display off.
    if (Director::exists()) Director::getInstance().setDisplayStats(words.size() > 1 && words[1] == "on");
    return;
  }
  const auto found = cmd_func_list_.find(word);
  if (found == cmd_func_list_.end()) return;
  const std::string args = Join(std::span(words).subspan(1), " ");
  const CmdFunc callback = found->second;  // a command may register or replace commands
  callback(0, args);
}

// Null for an unknown name. The pointer leads into help_list_, which keeps ownership, and the text
// carries the "__" that RegCmdFunc puts in front.
const std::string* ClientCmdData::Help(const std::string& name) const {
  const auto found = help_list_.find(name);
  return found == help_list_.end() ? nullptr : &found->second;
}

// Textures go last, so that those let go by the animations and resources before them can already
// count as unused.
void ClientCmdData::ClearMemory() {
  TextureCache& cache = TextureCache::getInstance();
  cache.removeUnusedAnimations();
  ResourceMgr::getInstance().clearUnused(false);
  cache.removeUnusedTextures();
}

void ClientCmdData::Update(double now, double) {
  // The small tolerance lets a frame count as due when rounding leaves it a hair early. The time
  // is set to now and not to the due time, so after a long pause the panel is refreshed once
  // instead of catching up.
  if (mem_info_is_open_ && last_mem_info_time_ + kMemInfoSeconds <= now + kTimeEpsilon) {
    last_mem_info_time_ = now;
    FlushMemInfo();
  }
  if (last_check_mem_time_ + kCheckMemSeconds <= now + kTimeEpsilon) {
    last_check_mem_time_ = now;
    // Only the bytes of the texture cache count here, not the heap that the gc command prints;
    // reaching the threshold exactly is enough.
    is_memory_lack_ = static_cast<int64_t>(TextureCache::getInstance().getTotalBytes()) >= mem_clear_value_;
    if (is_memory_lack_) ClearMemory();
  }
}

// Only the release of the Back key acts: on phones it opens the exit dialog, on Windows it clears
// the configs held by the reload manager, and on other platforms it does nothing.
void ClientCmdData::OnKeypad(KeyCode key, KeyPhase phase) {
  if (key != KeyCode::Back) return;
  if (IS_IOS_OR_ANDROID) {
    if (phase == KeyPhase::Released) PlatformAdapter::OpenExitDialog();
    return;
  }
  if (phase == KeyPhase::Released && reload_script_manager_) reload_script_manager_->ClearConfig();
}

// Clears whatever the threshold says, since an app in the background should hold little memory.
void ClientCmdData::EnterBackground() { ClearMemory(); }

// The view needs no check: the constructor makes it before it binds this event.
void ClientCmdData::OnLoadingSceneEnter(int scene_id) { view_->OnChangeScene(scene_id); }

// --- The memory panel.

void ClientCmdData::FlushMemInfo() {
  // The panel is built at the first refresh and used again until RemoveMemInfo drops it; after
  // that the next refresh builds a new one.
  if (!memory_info_.layout) {
    const Size screen = HandleRenderUnit().GetSize();
    memory_info_.layout = XUI::CreateLayout({screen.width - 80, 30}, {160, 60});
    HandleRenderUnit().GetCoreScene().addChildToRenderGroup(memory_info_.layout, GRQ_UI_UP);
    // Adds one line at the given height and returns it; the four lines stand 20 apart, from 70 at
    // the top to 10.
    const auto text = [&](float y) {
      auto node =
          XUI::CreateText({60, y}, {160, 20}, TextHAlignment::Left, "", 18, std::nullopt, TextVAlignment::Center);
      memory_info_.layout->addChild(node);
      return node;
    };
    memory_info_.text_ui = text(70);
    memory_info_.text_uss = text(50);
    memory_info_.text_pss = text(30);
    memory_info_.text_rss = text(10);
  }
  // Whole megabytes, rounded down: 1.9 MB shows as 1.
  const auto mb = static_cast<int64_t>(TextureCache::getInstance().getTotalBytes() / 1024 / 1024);
  memory_info_.text_ui->setString(Format(Language::ClientCmd::MemUi, mb));
  const MemStatus status = PlatformAdapter::GetMemStatus();
  memory_info_.text_uss->setString(Format(Language::ClientCmd::MemUss, status.uss));
  memory_info_.text_pss->setString(Format(Language::ClientCmd::MemPss, status.pss));
  memory_info_.text_rss->setString(Format(Language::ClientCmd::MemRss, status.rss));
}

void ClientCmdData::RemoveMemInfo() {
  if (memory_info_.layout) memory_info_.layout->removeFromParent();
  // The text pointers are dropped along with the layout, because FlushMemInfo tests the layout
  // alone to decide whether to build all of them.
  memory_info_ = {};
}

// --- The commands.

void ClientCmdData::CmdDisconnect() {
  if (GameNet* net = GameNet::Find()) net->DisconnectGameServer();
}

// The text goes out as a message on the world channel; nothing is parsed on this side.
void ClientCmdData::CmdGm(const std::string& args) { ChatCtrl::SendChannelChat(CHANNEL_TYPE::WORLD, args); }

void ClientCmdData::CmdPos(const std::string& args) {
  // Anything but "on" turns it off. The flag is set even without a scene; with one, the name
  // boards are rebuilt at once, the main role's by a call of its own.
  GlobalData::is_show_role_pos = args == "on";
  Scene* scene = Scene::Find();
  if (!scene) return;
  for (Role* role : scene->GetRoleList()) role->UpdateNameBoard();
  scene->GetMainRole().UpdateNameBoard();
}

void ClientCmdData::CmdEffect(const std::string& args) {
  // The whole argument has to match one of the names below; any other text is only logged.
  Log("ShowParticleEffect------{}", args);
  if (args == "test") return ShowParticleEffect("testeffect", "res/xui/clientcmd/test_effect.png");
  if (args == "Effect_Red_Flower") return ShowParticleEffect(args, "res/xui/clientcmd/red_flower.png");
  if (args == "Effect_Blue_Flower") return ShowParticleEffect(args, "res/xui/clientcmd/blue_flower.png");
}

void ClientCmdData::CmdGc(const std::string& args) {
  if (args == "count") return Log("{}KB", HeapKb());
  if (args == "collect" || args == "step") {
    // Gives free heap pages back to the system. HeapKb counts memory in use, so its number does
    // not fall through this call.
    malloc_trim(0);
    return;
  }
  if (args == "on") {
    // A second "on" keeps the running timer and the last count that it compares with.
    if (gc_timer_) return;
    last_mem_count_ = HeapKb();
    gc_timer_ = TimerQuest::Instance().AddRunQuest(
        [this] {
          const int64_t now = HeapKb();
          // A fall since the last sample is marked: 5200 and then 5100 prints 5100KB followed by
          // the bar.
          Log("{}KB{}", now, now < last_mem_count_ ? "============" : "");
          last_mem_count_ = now;
        },
        kTimerSeconds);
    return;
  }
  if (args == "off") gc_timer_.Cancel();
}

void ClientCmdData::CmdMem(const std::string& args) {
  if (args == "on") {
    // Only the flag is set; Update builds the panel when its next refresh is due.
    mem_info_is_open_ = true;
  } else if (args == "off") {
    mem_info_is_open_ = false;
    RemoveMemInfo();
  } else if (args == "cls") {
    ClearMemory();
  } else if (args == "log") {
    // Free memory is given back first, then the heap, node, reference and texture figures are
    // logged together.
    malloc_trim(0);
    Log("{}KB", HeapKb());
    Log("all_node_count:{}", CountSceneNodes());
    Log("all_ref_count:{}", Node::getLiveCount());
    Log("texture mem:{}KB", TextureCache::getInstance().getTotalBytes() / 1024);
  }
}

void ClientCmdData::CmdRoleCount() {
  int total = 0, shown = 0;
  if (Scene* scene = Scene::Find()) {
    for (Role* role : scene->GetRoleList()) {
      ++total;
      // Counts the roles whose model is visible, so the second number is at most the first;
      // without a scene both are 0.
      if (role->GetModel().IsVisible()) ++shown;
    }
  }
  Log("========role total_count:{} show_count:{}", total, shown);
}

void ClientCmdData::CmdAddChat(const std::string& args) {
  if (args == "on") {
    if (chat_timer_) return;
    chat_timer_ = TimerQuest::Instance().AddRunQuest(
        [] {
          std::string text = std::string(Language::ClientCmd::FillerChat1) + Language::ClientCmd::FillerChat2;
          // About half of the messages get the third part, so the chat is filled with lines of two
          // lengths.
          if (Random::Int(0, 1) == 1) text += Language::ClientCmd::FillerChat3;
          ChatCtrl::AddSystemMsg(text);
        },
        kTimerSeconds);
    return;
  }
  if (args == "off") chat_timer_.Cancel();
}

void ClientCmdData::CmdCamera(const std::string& args) {
  Log("Camera-scale：{}", args);
  // Text that is no number, an empty argument included, sets the scale to 1.
  const std::optional<double> scale = ToNumber(args);
  if (Scene* scene = Scene::Find()) scene->Camera().SetSceneCameraScaleTo(scale.value_or(1), 1);
}

void ClientCmdData::CmdError(const std::string& args) {
  // With c the command only logs figures; any other argument, or none, throws, and RunCmd does not
  // catch it.
  if (args == "c" || args == "C") {
    Log("[ClientCmd] test dump: {} nodes, {} KB of heap", Node::getLiveCount(), HeapKb());
    return;
  }
  throw std::runtime_error("console error test");
}

void ClientCmdData::CmdGuide(const std::string& args) {
  // An argument that is no whole number starts no guide.
  const std::optional<int> id = ToInt(args);
  if (!id) return;
  if (GuideCtrl* guide = GuideCtrl::Find()) guide->StartGuide(*id);
}

// Feeds each line of the script to RunCmd as if it had been typed, so a line may be any command,
// exec itself included. Blank lines and lines that begin with # are passed over.
void ClientCmdData::CmdExec() {
  const std::string path = DesktopPath() + "client_cmd_script.txt";
  const auto text = UtilEx::readText(path);
  if (!text) return Log("[ClientCmd] exec: {} not found", path);
  // A script that runs itself again would never end.
  constexpr int kMaxDepth = 4;
  // The depth counts the scripts now running: a script that calls exec runs nested four times, and
  // the fifth call is refused with a log line.
  if (exec_depth_ >= kMaxDepth) return Log("[ClientCmd] exec: {} runs itself", path);
  ++exec_depth_;
  for (const std::string& line : Split(*text, "\n")) {
    const std::string_view trimmed = Trim(line);
    if (!trimmed.empty() && !trimmed.starts_with('#')) RunCmd(std::string(trimmed));
  }
  --exec_depth_;
}

// --- Developer operations.

namespace {

// A missing file gives an empty list, and lines that are no number are skipped. Order and
// duplicates are kept, as CollectFileInfo counts the repeats.
std::vector<int> ReadItemIds() {
  std::vector<int> ids;
  const auto text = UtilEx::readText(UtilEx::getDataPath() + "guaji_items.txt");
  if (!text) return ids;
  for (const std::string& line : Split(*text, "\n")) {
    if (const auto id = ToInt(Trim(line))) ids.push_back(*id);
  }
  return ids;
}

}  // namespace

void ClientCmdData::GetAllItemConfig() {
  for (const int id : ReadItemIds()) ItemData::GetItemConfig(id);
}

void ClientCmdData::CollectFileInfo() {
  // The key's order sorts the list by circle, then level, then name. The id is no part of it, so
  // different ids that agree in all three share one row.
  std::map<std::tuple<int, int, std::string>, int> rows;
  for (const int id : ReadItemIds()) {
    const auto [level, circle] = ItemData::GetItemLevel(id);
    ++rows[{circle, level, ItemData::GetItemName(id)}];
  }
  std::vector<std::string> lines;
  for (const auto& [key, count] : rows) {
    // A key of circle 2, level 80 that was met three times becomes 2转80级, the name and X3, parted
    // by tabs.
    lines.push_back(Format("%d转%d级\t%s\tX%d", std::get<0>(key), std::get<1>(key), std::get<2>(key), count));
  }
  UtilEx::writeText(UtilEx::getDataPath() + "guaji_items_list.txt", Join(lines, "\r\n"));
}

}  // namespace tavo
