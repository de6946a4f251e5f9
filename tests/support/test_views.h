// Views with layouts of their own, for testing the view framework.
#pragma once

#include "game/common/sub_view.h"
#include "game/common/xui_base_view.h"
#include "tests/support/game_test.h"

namespace tavo {

// Writes its callbacks into a journal, and runs `hook` after each.
template <class Base>
class Probe : public Base {
 public:
  template <class... Args>
  explicit Probe(std::vector<LayoutEntry> layouts, Args&... args) : Base(args...) {
    this->config_tab_ = std::move(layouts);
  }

  using Base::AddEvent;
  using Base::is_async_load_;
  using Base::texture_path_list_;
  using Base::view_cache_time_;
  void Frame(std::vector<std::string_view> pages) { this->UseCommonFrame("res/xui/common/part_101.png", pages); }

  std::string TakeJournal() { return std::exchange(journal_, ""); }

  std::function<void(const std::string&)> hook;
  FlushParams flushed;

 private:
  void Note(const std::string& what) {
    journal_ += journal_.empty() ? what : " " + what;
    if (const auto run = hook) run(what);
  }
  void OpenCallBack() override { Note("open"); }
  void LoadCallBack() override { Note("load"); }
  void LoadIndexCallBack(int index) override { Note("built" + std::to_string(index)); }
  void ShowIndexCallBack(int index) override { Note("show" + std::to_string(index)); }
  void CloseCallBack() override { Note("close"); }
  void ReleaseCallBack() override { Note("release"); }
  void OnFlush(const FlushParams& params) override {
    flushed = params;
    Note("flush" + std::to_string(params.index));
  }

  std::string journal_;
};

// Has the layout file "probe": record 1 is a panel with a close button, 2 and 3 show "甲页" and "乙页", and 4 has 75
// nodes.
class ViewTest : public GameTest {
 protected:
  void SetUp() override;

  static void WriteLayout(const std::string& name, const std::string& json);
  // As a file of data/features/.
  static void Declare(std::string_view json);
  static void SetLevel(int level);
};

}  // namespace tavo
