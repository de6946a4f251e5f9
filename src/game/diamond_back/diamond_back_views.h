// The diamond recycling window, its boss first-kill and one-equipment page, and the suit, one-forever and record
// pages that a window may mount.
#pragma once

#include <array>

#include "game/common/base_view.h"
#include "game/common/sub_view.h"

namespace tavo {

// The page index of each tab position, from 1: tab 1 is the boss first kills, tab 2 the one-equipment places.
inline constexpr std::array<int, 5> kDiamondPageIndexes{4, 1, 2, 3, 5};

// Both tabs: the boss first kills and the one-equipment places, each with the names of those who took a place.
class BossKillInfoView : public SubView2 {
 public:
  BossKillInfoView();

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;

  Built<Ui> ui_{this};
};

// Suits handed back whole for diamonds.
class SuitLimitBackView : public SubView {
 public:
  explicit SuitLimitBackView(ViewNode& view_def);

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;

  Built<Ui> ui_{this};
};

// Single items handed back for diamonds, with the time left of the day.
class OneForeverBackView : public SubView {
 public:
  explicit OneForeverBackView(ViewNode& view_def);

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;
  void CloseCallBack() override;

  Built<Ui> ui_{this};
};

// Who handed back what, and when.
class BackRecordView : public SubView {
 public:
  explicit BackRecordView(ViewNode& view_def);

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;

  Built<Ui> ui_{this};
};

class DiamondView : public BaseView {
 public:
  DiamondView();
  ~DiamondView() override;

  // The page index of the tab shown: 1 before the first refresh.
  int CurrentIndex() const { return current_index_; }
  // The description tip of a page index, with the developer's note where a content is missing.
  static std::pair<std::string, std::string> TipOf(int page_index);

 private:
  void LoadCallBack() override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;

  BossKillInfoView page_;
  int current_index_ = 1;
};

}  // namespace tavo
