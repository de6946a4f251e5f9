// The loader task that loads the channel and runs the start-up steps, a slice of them each frame.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/loader_task.h"

namespace tavo {

class LoadScript : public LoaderTask {
 public:
  using Steps = std::vector<std::function<void()>>;

  // `prepare` runs when the task starts. Yielding nothing ends the start-up.
  explicit LoadScript(std::function<std::optional<Steps>()> prepare) : prepare_(std::move(prepare)) {}

  std::string_view Name() const override { return TaskName::LoadScript; }
  void Start() override;
  void Update(double dt) override;
  void Stop() override;

  size_t load_total() const { return steps_ ? steps_->size() : 0; }
  size_t load_done() const { return load_done_; }

 private:
  std::function<std::optional<Steps>()> prepare_;
  std::optional<Steps> steps_;
  size_t load_done_ = 0;
};

}  // namespace tavo
