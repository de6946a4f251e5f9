// What the loader view shows for each task: its share of the bar and its notes.
#pragma once

#include <memory>

namespace tavo {

class LoaderTask;
class LoaderView;

class LoaderSubView {
 public:
  virtual ~LoaderSubView() = default;

  virtual void Update() = 0;
  // The task is done: fills its share of the bar.
  virtual void Stop() = 0;
};

// Null for a task that shows nothing.
std::unique_ptr<LoaderSubView> CreateLoaderSubView(LoaderView& view, LoaderTask& task);

}  // namespace tavo
