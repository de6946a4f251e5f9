// The last loader task: it builds the modules over several frames, then its update is the game's frame.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "base/handle.h"
#include "platform/loader_task.h"

namespace tavo {

// Builds one module, which lives as long as the pointer.
using ModuleFactory = std::shared_ptr<void> (*)();

class PlayerTask : public LoaderTask {
 public:
  enum State { STATE_START, STATE_INIT, STATE_UPDATE, STATE_INIT_FAILD };

  PlayerTask(std::span<const ModuleFactory> core_modules, std::span<const ModuleFactory> game_modules);
  ~PlayerTask() override;

  std::string_view Name() const override { return TaskName::Player; }
  void Start() override;
  void Update(double dt) override;
  // Deletes the modules, the last built first.
  void Stop() override;

  void EnterBackground() override;
  void EnterForeground() override;
  void NetStateChanged(int state) override;

  State state() const { return state_; }
  // Modules and shared atlases.
  size_t load_total() const;
  size_t load_done() const { return modules_.size() + atlases_answered_; }

 private:
  void Build();
  void RequestAtlases();
  void CompleteStart();
  void DeleteModules();

  std::vector<ModuleFactory> factories_;
  size_t core_count_;
  std::vector<std::shared_ptr<void>> modules_;
  std::vector<Handle> atlas_loads_;
  size_t atlases_answered_ = 0;
  State state_ = STATE_START;
};

}  // namespace tavo
