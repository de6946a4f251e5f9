// The choice among the awards of a choose item, and how many choose items to spend on it. TipCtrl opens both.
#pragma once

#include <vector>

#include "game/common/base_view.h"
#include "gameui/widgets/base_render.h"

namespace tavo {

// One award slot of a choose item, for one profession column.
struct ChooseEntry {
  int id = 0;   // The choose item.
  int vid = 0;  // The award's item.
  std::string name;
  int64_t count = 0;
  int index = 0;  // The slot, from 1, as the server counts them.
  int pro = 0;    // The column, from 1.
};

// What the number tip is given.
struct ChooseNumData {
  int parent_id = 0;  // The choose item.
  int pro = 0;
  int index = 0;
  int item_id = 0;  // The award's item.
  int64_t num = 0;  // The choose items held.
};

class SelectItemRender : public Render<ChooseEntry> {
 public:
  // Shows the check mark only on the slot of that index.
  void OnSelectOne(int index);

 protected:
  void CreateChildCallBack() override;
  void OnFlush(const ChooseEntry& entry) override;
  NodePtr CreateSelectEffect() override { return nullptr; }
  using Render::OnClick;

 private:
  struct Ui;
  std::shared_ptr<Ui> ui_;
};

class SelectItemTip : public BaseView {
 public:
  SelectItemTip();
  ~SelectItemTip() override;

  // Shows the awards of this choose item.
  void SetItem(int item_id);
  // One entry a slot, in the order of the slots.
  static std::vector<ChooseEntry> GetAwardCfg(int item_id, int pro);

 private:
  struct Ui;

  void LoadCallBack() override;
  void OnFlush(const FlushParams& params) override;
  void CloseCallBack() override;
  void Select(const ChooseEntry& entry);
  void MarkSelected(int index);
  void OnOk();

  int item_id_ = 0;
  std::optional<ChooseEntry> selected_;
  Built<Ui> ui_{this};
};

class SelectItemNumTip : public BaseView {
 public:
  static constexpr int64_t kMaxNum = 255;

  SelectItemNumTip();
  ~SelectItemNumTip() override;

  void SetData(const ChooseNumData& data);

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams& params) override;
  void CloseCallBack() override;
  void OnSliderChange(double percent);
  void Step(int64_t by);
  void ShowCount();

  ChooseNumData data_;
  int64_t max_num_ = 1;
  int64_t select_num_ = 1;
  Built<Ui> ui_{this};
};

}  // namespace tavo
