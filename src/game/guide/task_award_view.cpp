#include "game/guide/task_award_view.h"

#include "game/item/base_cell.h"
#include "gameui/widgets/grid_scroll.h"
#include "manager/audio_manager.h"

namespace tavo {
namespace {

// Only a list whose first entry names its item is shown.
std::optional<std::vector<ItemDataWrapper>> Rewards(const Value& show) {
  if (!show.IsArray() || show.Items().empty() || !show[0]["item_id"].IsNumber()) return {};
  std::vector<ItemDataWrapper> items;
  for (const Value& entry : show.Items()) {
    items.push_back(ItemDataWrapper{
        .item_id = entry["item_id"].AsInt(), .num = entry["num"].AsInt64(1), .is_bind = entry["is_bind"].AsInt()});
  }
  return items;
}

constexpr float kCellGap = 16;

// A reward is shown and not tapped.
class TaskAwardCell : public BaseCell {
 public:
  TaskAwardCell() { SetIsShowTips(false); }
};

}  // namespace

struct TaskAwardView::Ui {
  GridScroll<TaskAwardCell> cell_list;
};

TaskAwardView::TaskAwardView() {
  is_any_click_close_ = true;
  is_modal_ = true;
  background_opacity_ = 150;
  config_tab_ = {{"task_award_ui_cfg", 1, {0}}};
}

TaskAwardView::~TaskAwardView() = default;

void TaskAwardView::LoadCallBack() {
  // A cell of its own size, so that its grade badge stands on its corner; the cells stand a little apart.
  const Placeholder& cell = Ph("ph_award_cell");
  ui_->cell_list.Create(Ph("ph_award_list"),
                        {.row = cell.record, .line_dis = cell.w + kCellGap, .direction = ScrollDir::Horizontal});
  OnClick("btn_1", [this] { Close(); });
}

void TaskAwardView::OpenCallBack() {
  if (AudioManager* audio = AudioManager::Find()) audio->PlayOpenCloseUiEffect();
}

void TaskAwardView::CloseCallBack() {
  if (AudioManager* audio = AudioManager::Find()) audio->PlayOpenCloseUiEffect();
}

void TaskAwardView::ShowIndexCallBack(int) { Flush(); }

void TaskAwardView::OnFlush(const FlushParams&) {
  const auto rewards = Rewards(TaskAwardShow);
  if (!rewards) return;
  ui_->cell_list.SetDataList(*rewards);
  ui_->cell_list.SetCenter();
}

}  // namespace tavo
