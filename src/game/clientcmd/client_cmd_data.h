// The developer console: named commands reached from the chat input ("/cmd ...") and the driver, the guard that frees
// unused textures when the texture cache grows past a limit chosen from the device's memory, and the back key. On
// Windows builds it also owns the desktop developer tool.
//
//   ClientCmdData::Cmd("mem on");
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/singleton.h"
#include "engine/node.h"
#include "game/common/base_data.h"

namespace tavo {

class ClientCmdView;
class ReloadScriptManager;
class XLayout;
class XText;
enum class KeyCode;
enum class KeyPhase;

class ClientCmdData : public BaseData, public Singleton<ClientCmdData> {
 public:
  // The connection handle (always 0 here) and the argument text.
  using CmdFunc = std::function<void(int handle, const std::string& args)>;

  static constexpr int kRunnerPriority = 4;
  static constexpr double kCheckMemSeconds = 2;
  static constexpr double kMemInfoSeconds = 1;

  ClientCmdData();
  ~ClientCmdData();

  // The guard's limit in bytes for a device that reports that much memory (0 or less: not reported).
  static int64_t MemClearValueFor(int64_t device_bytes);

  void RegCmdFunc(const std::string& name, const std::string& help, CmdFunc callback);
  // The help registered with a command, "__" before it; null for a word that names none.
  const std::string* Help(const std::string& name) const;
  // Runs one console line; does nothing while there is no console.
  static void Cmd(std::string_view line);
  // Frees the animations, atlases and textures that nothing shows.
  static void ClearMemory();

  bool IsMemoryLack() const { return is_memory_lack_; }
  bool IsMemInfoOpen() const { return mem_info_is_open_; }
  bool IsGcTimerOn() const { return static_cast<bool>(gc_timer_); }
  bool IsChatTimerOn() const { return static_cast<bool>(chat_timer_); }

  ClientCmdView& GetView() const { return *view_; }
  // Null except on Windows builds.
  ReloadScriptManager* GetTool() const { return reload_script_manager_.get(); }

  void Update(double now, double elapsed);
  void OnKeypad(KeyCode key, KeyPhase phase);
  void EnterBackground();
  void OnLoadingSceneEnter(int scene_id);

  // Developer operations that no command calls.
  // Loads the records of the item ids listed in the writable folder's "guaji_items.txt".
  static void GetAllItemConfig();
  // Writes "guaji_items_list.txt" beside it: one row per circle and level of the listed items.
  static void CollectFileInfo();

  // The allocator's figures, in KB: what the heap holds in use.
  static int64_t HeapKb();

 private:
  struct MemInfo {
    std::shared_ptr<XLayout> layout;
    std::shared_ptr<XText> text_ui, text_uss, text_pss, text_rss;
  };

  void RegisterCommands();
  void RunCmd(const std::string& line);
  void FlushMemInfo();
  void RemoveMemInfo();

  // The commands that do something.
  void CmdDisconnect();
  void CmdGm(const std::string& args);
  void CmdPos(const std::string& args);
  void CmdEffect(const std::string& args);
  void CmdGc(const std::string& args);
  void CmdMem(const std::string& args);
  void CmdRoleCount();
  void CmdAddChat(const std::string& args);
  void CmdCamera(const std::string& args);
  void CmdError(const std::string& args);
  void CmdGuide(const std::string& args);
  void CmdExec();

  std::unique_ptr<ReloadScriptManager> reload_script_manager_;
  std::unique_ptr<ClientCmdView> view_;
  std::map<std::string, CmdFunc> cmd_func_list_;
  std::map<std::string, std::string> help_list_;
  int64_t mem_clear_value_ = 0;
  double last_check_mem_time_ = 0;
  bool is_memory_lack_ = false;
  bool mem_info_is_open_ = false;
  double last_mem_info_time_ = 0;
  MemInfo memory_info_;
  Handle gc_timer_;
  int64_t last_mem_count_ = 0;
  Handle chat_timer_;
  int exec_depth_ = 0;
};

// The scene's nodes, the scene itself as 1.
size_t CountSceneNodes();

}  // namespace tavo
