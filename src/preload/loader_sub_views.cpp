/*
 * Turns the progress of the start-up tasks into bar segments and notes on the loader view.
 * CreateLoaderSubView picks a sub-view by the task's type, and its constructor claims a weight on
 * the bar and sets the first note. LoaderView then calls Update, which polls the task and pushes
 * positions and notes, and Stop, which fills the share. Data flows from task to view, except that
 * the update sub-view hands the player's answer about mobile data back to its task.
 */
#include "preload/loader_sub_views.h"

#include <utility>

#include "base/clock.h"
#include "base/format.h"
#include "engine/widgets/x_text.h"
#include "platform/platform_adapter.h"
#include "preload/init_query.h"
#include "preload/load_script.h"
#include "preload/loader_view.h"
#include "preload/player_task.h"
#include "preload/update_task.h"

namespace tavo {
namespace {

constexpr const char* kFetchingConfig = "获取配置 ... ";

// A total that is still 0 counts as no progress, which also avoids a division by zero.
double Fraction(double done, double total) { return total > 0 ? done / total : 0; }

// Owns the segment of the bar that has its task's name.
template <class Task>
class TaskSubView : public LoaderSubView {
 public:
  void Stop() override { SetPosition(1); }

 protected:
  // A weight of 0 leaves no segment under the task's name, and the view then ignores each
  // SetPosition for it.
  TaskSubView(LoaderView& view, Task& task, double weight, const char* note) : view_(view), task_(task) {
    view.SetProgWeight(task.Name(), weight);
    view.SetNote(note);
  }

  void SetPosition(double position) { view_.SetProgPosition(task_.Name(), position); }

  LoaderView& view_;
  Task& task_;
};

class InitQuerySubView : public TaskSubView<InitQuery> {
 public:
  // The weight equals the retry limit, so each retry moves the bar by 1 of its 100 units.
  InitQuerySubView(LoaderView& view, InitQuery& task)
      : TaskSubView(view, task, InitQuery::MAX_RETRY, kFetchingConfig) {}

  void Update() override {
    const int count = task_.retry_count();
    SetPosition(Fraction(count, InitQuery::MAX_RETRY));
    if (count >= InitQuery::MAX_RETRY) return view_.SetNote("连接失败，请检查网络是否正常 ");

    // Two separate statements, so that both old values are replaced: joined by || in one
    // condition, the second exchange would be skipped whenever the first is true.
    const bool count_changed = std::exchange(count_, count) != count;
    const bool net_changed = std::exchange(net_state_, task_.net_state()) != task_.net_state();
    if (net_changed && net_state_ < NET_STATE_MOBILE) {
      view_.SetNote("网络未连接，请开启网络 ");
    } else if (count_changed || net_changed) {
      view_.SetNote(count > 1 ? Format("获取配置[%d/%d] ... ", count, InitQuery::MAX_RETRY) : kFetchingConfig);
    }
  }

 private:
  int count_ = task_.retry_count();
  int net_state_ = task_.net_state();
};

class AssetUpdateSubView : public TaskSubView<UpdateTask> {
 public:
  // The totals are read once, here: 50 units for the download and 10 for the move, or none for a
  // part with nothing to do.
  AssetUpdateSubView(LoaderView& view, UpdateTask& task)
      : TaskSubView(view, task, task.progress().size_total > 0 ? 50 : 0, kFetchingConfig) {
    view.SetProgWeight(kMoveSegment, task.progress().file_total > 0 ? 10 : 0);
    row_->setContentWH(768, 48);
    row_->setAnchorPoint(0.5f, 0.5f);
    row_->setPosition(view.root().getContentCenter().x, 170);
    row_->setVisible(false);
    view.root().addChild(row_);
  }
  // The row hangs under the view's root, which outlives this sub-view, so it has to be taken out
  // explicitly.
  ~AssetUpdateSubView() override { row_->removeFromParent(); }

  void Update() override {
    const UpdateTask::Progress& progress = task_.progress();
    const Situation situation{progress.state, progress.net_state, progress.wifi_flag};
    // seen_ starts empty, so the first update always gets through. Later the notes change only
    // with the situation, and ShowNetwork runs second so that its note replaces the state's.
    if (std::exchange(seen_, situation) != situation) {
      ShowState(progress.state);
      ShowNetwork(progress);
    }

    ShowSpeed(progress.speed);
    // With 30 MB in finished files and 5 MB in flight out of 70 MB, the row reads 35.0MB / 70.0MB
    // and 50.0%, and a weight of 50 gives 25 units of the bar.
    const double received = progress.size_done + progress.size_pend;
    size_->setString(Format("%.1fMB / %.1fMB", received / kMegabyte, progress.size_total / kMegabyte));
    if (progress.state == UpdateTask::STATE_FETCH_FILE) {
      const double fraction = Fraction(received, progress.size_total);
      percent_->setString(Format("%.1f%%", fraction * 100));
      SetPosition(fraction);
    } else if (progress.state == UpdateTask::STATE_MOVE) {
      view_.SetProgPosition(kMoveSegment, Fraction(progress.file_moved, progress.file_total));
    }
  }

  // The base fills only the segment named after the task; the move has one of its own.
  void Stop() override {
    SetPosition(1);
    view_.SetProgPosition(kMoveSegment, 1);
  }

 private:
  using WifiFlag = UpdateTask::WifiFlag;
  using Situation = std::tuple<UpdateTask::State, int, WifiFlag>;

  static constexpr const char* kMoveSegment = "asset_update_move";
  static constexpr double kMegabyte = 1e6;

  // A caption that ends at `x`, and the value that follows it.
  std::shared_ptr<XText> AddItem(const char* caption, float x, float value_width) {
    const auto label = row_->addChild(LoaderView::CreateText(caption, {200, 36}));
    label->setHorizontalAlignment(TextHAlignment::Right);
    label->setAnchorPoint(1, 0.5f);
    label->setPosition(x, 2);
    auto value = row_->addChild(LoaderView::CreateText("", {value_width, 36}));
    value->setHorizontalAlignment(TextHAlignment::Left);
    value->setAnchorPoint(0, 0.5f);
    value->setPosition(x + 5, 2);
    return value;
  }

  // A state without an entry, such as STATE_FETCH_LIST, keeps the note already shown.
  void ShowState(UpdateTask::State state) {
    static constexpr std::pair<UpdateTask::State, const char*> kNotes[] = {
        {UpdateTask::STATE_FETCH_INFO, kFetchingConfig},
        {UpdateTask::STATE_FETCH_FILE, "正在下载资源 ... "},
        {UpdateTask::STATE_MOVE, "正在拷贝资源 ... "},
        {UpdateTask::STATE_ERROR, "更新失败，请检查网络是否正常 "},
        {UpdateTask::STATE_FATAL, "文件错误，请重新安装游戏 "},
    };
    row_->setVisible(state == UpdateTask::STATE_FETCH_FILE);
    for (const auto& [noted, note] : kNotes) {
      if (noted == state) view_.SetNote(note);
    }
  }

  // Being offline outranks every state. Mobile data matters only during the download, and after
  // Agreed the note from ShowState stays.
  void ShowNetwork(const UpdateTask::Progress& progress) {
    if (progress.net_state < NET_STATE_MOBILE) return view_.SetNote("网络未连接，请检查网络是否正常 ");
    if (progress.state != UpdateTask::STATE_FETCH_FILE || progress.net_state != NET_STATE_MOBILE) return;
    if (progress.wifi_flag == WifiFlag::Declined) {
      view_.SetNote("WIFI未开启，请开启WIFI ");
    } else if (progress.wifi_flag == WifiFlag::NotAsked) {
      view_.SetNote("准备下载更新 ... ");
      AskConsent();
    }
  }

  // The handle keeps a second dialog from opening when the situation changes before the player
  // answers. The answer sets the wifi flag, itself part of the situation, so the next Update picks
  // the note again.
  void AskConsent() {
    if (consent_) return;
    consent_ = PlatformAdapter::OpenAlertDialog(
        {"更新提示", "WIFI未开启，确定更新?", "确定", "取消", false},
        [this](bool positive) { task_.SetWifiFlag(positive ? WifiFlag::Agreed : WifiFlag::Declined); });
  }

  // The figure is smoothed and held for a while, so that it can be read.
  void ShowSpeed(double speed) {
    // A rise of more than 150000 shows at once; a smaller rise or a drop waits until the clock has
    // moved on by more than 3. From 0, a steady 1000000 shows as 700000, then 910000, and then
    // holds, being only 90000 short.
    if (shown_speed_ == 0 || speed - shown_speed_ > 150000 || NOW_TIME - speed_time_ > 3) {
      shown_speed_ = 0.7 * speed + 0.3 * shown_speed_;
      speed_time_ = NOW_TIME;
    }
    speed_->setString(shown_speed_ > kMegabyte ? Format("%.1fMB/s", shown_speed_ / kMegabyte)
                                               : Format("%.1fKB/s", shown_speed_ / 1000));
  }

  // Members are built in the order of their declaration: row_ must come before the three texts,
  // because AddItem puts them into it.
  NodePtr row_ = Node::create();
  std::shared_ptr<XText> speed_ = AddItem("下载速度：", 0, 200);
  std::shared_ptr<XText> size_ = AddItem("当前更新：", 314, 420);
  std::shared_ptr<XText> percent_ = AddItem("总进度：", 768, 200);
  std::optional<Situation> seen_;
  double shown_speed_ = 0;
  double speed_time_ = 0;
  Handle consent_;
};

class LoadScriptSubView : public TaskSubView<LoadScript> {
 public:
  // Takes what the earlier segments left, less 10 units that stay for the player task: with 35
  // taken, it gets 55.
  LoadScriptSubView(LoaderView& view, LoadScript& task)
      : TaskSubView(view, task, view.GetProgressLeftW() - 10, "正在加载资源(不耗流量) ... ") {}

  void Update() override {
    if (task_.Status() == LoaderTask::TASK_STATUS_EXIT) view_.SetNote("加载资源失败，请重新启动游戏 ");
    SetPosition(Fraction(task_.load_done(), task_.load_total()));
  }
};

class PlayerSubView : public TaskSubView<PlayerTask> {
 public:
  PlayerSubView(LoaderView& view, PlayerTask& task)
      : TaskSubView(view, task, view.GetProgressLeftW(), "游戏启动中 ... ") {}

  void Update() override {
    if (task_.state() == PlayerTask::STATE_INIT_FAILD) view_.SetNote("游戏启动失败，请重新启动游戏 ");
    SetPosition(Fraction(task_.load_done(), task_.load_total()));
  }
};

}  // namespace

std::unique_ptr<LoaderSubView> CreateLoaderSubView(LoaderView& view, LoaderTask& task) {
  if (auto* query = dynamic_cast<InitQuery*>(&task)) return std::make_unique<InitQuerySubView>(view, *query);
  if (auto* update = dynamic_cast<UpdateTask*>(&task)) return std::make_unique<AssetUpdateSubView>(view, *update);
  if (auto* load = dynamic_cast<LoadScript*>(&task)) return std::make_unique<LoadScriptSubView>(view, *load);
  if (auto* player = dynamic_cast<PlayerTask*>(&task)) return std::make_unique<PlayerSubView>(view, *player);
  return nullptr;
}

}  // namespace tavo
