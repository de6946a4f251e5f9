// The small windows that the task line opens at fixed moments: the war pet's activation, a new function's guide, the
// castle-city dungeon's guide and its result, and the notice of trial equipment. Each is flushed with the record of
// the task configuration that opened it ("param1"), or with what the guild or equipment feature sends.
#pragma once

#include "base/handle.h"
#include "base/value.h"
#include "game/common/base_view.h"

namespace tavo {

// Each is flushed as it opens, often before its layout is built; showing it delivers the record that waits.

class TaskActiveZhanChongView : public BaseView {
 public:
  static constexpr double kSeconds = 3;

  TaskActiveZhanChongView();
  ~TaskActiveZhanChongView() override;

 private:
  struct Ui;
  void LoadCallBack() override;
  void ReleaseCallBack() override { timer_.Cancel(); }
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams& params) override;

  Handle timer_;
  Built<Ui> ui_{this};
};

class TaskActiveOtheriew : public BaseView {
 public:
  TaskActiveOtheriew();

 private:
  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams& params) override;
  // Opens the function it names and flies its icon to the HUD; nothing before a record has come.
  void Go();

  std::optional<Value> record_;
};

class TaskKelvorView : public BaseView {
 public:
  static constexpr int kCount = 3;

  TaskKelvorView();

 private:
  void LoadCallBack() override;
  void ReleaseCallBack() override { timer_.Cancel(); }
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams& params) override;
  void Step();

  std::optional<Value> record_;
  int count_ = 0;
  Handle timer_;
};

class KelvorResultView : public BaseView {
 public:
  KelvorResultView();

 private:
  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams& params) override;
  void ShowTexts(const std::string& guild, const std::string& leader, const std::string& vice, const char* vice_color);
};

class TaskTiYanEquipGuide : public BaseView {
 public:
  TaskTiYanEquipGuide();

  std::optional<int> GetIndex() const { return index_; }

 private:
  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams& params) override;

  std::optional<int> index_;
};

}  // namespace tavo
