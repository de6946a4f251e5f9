// The magic treasure's screens: its page on the daily activity window, with its level, cost, attributes and four
// books beside the day's activity tasks and point chests; the window that levels one book; and the preview of a
// chest's rewards.
#pragma once

#include <memory>
#include <string>

#include "game/common/common_data_manager.h"
#include "game/common/sub_view.h"

namespace tavo {

class AnimateSprite;

class FabaoView : public SubView {
 public:
  FabaoView();
  ~FabaoView() override;

  // Lines "name：value" in their attributes' colours; without the attributes whose value reads "0" where asked.
  static std::string AttrLines(const AttrList& attrs, bool skip_zero = false);
  // The chest progress bar's position for `points`, 0 to 100 and beyond past the seventh chest.
  static double ChestProgress(int64_t points);
  // The page's upgrade button: false when nothing was sent.
  static bool Upgrade();
  // A click on book `book`, from 1: false when the book window did not open.
  static bool ClickBook(int book);
  // A click on chest `chest`, from 1.
  static void ClickChest(int chest);
  // The task button of the task at position `index`, from 1.
  static void GoToTask(int index);

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams& params) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;
  void FlushBookVisible();
  void FlushCost();
  void FlushEffect();
  void FlushTasks();
  void FlushBooks();
  void FlushAttrs();
  void RemoveEffect();

  Built<Ui> ui_{this};
  std::weak_ptr<AnimateSprite> effect_;  // held by the window frame
  int effect_id_ = 0;
};

class FabaoBookView : public BaseView {
 public:
  FabaoBookView();
  ~FabaoBookView() override;

  // The button: false when nothing was sent.
  static bool Upgrade();

 private:
  struct Ui;

  void LoadCallBack() override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;

  Built<Ui> ui_{this};
};

class FabaoTipsView : public BaseView {
 public:
  FabaoTipsView();
  ~FabaoTipsView() override;

  // The chest, from 1.
  void SetData(int index) { index_ = index; }

 private:
  struct Ui;

  void LoadCallBack() override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;
  void ReleaseCallBack() override { index_ = 1; }

  Built<Ui> ui_{this};
  int index_ = 1;
};

}  // namespace tavo
