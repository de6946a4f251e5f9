// The degree eggs of act 35: tasks give score up to a cap each, and score pays for striking the egg, which yields a
// prize of the pool. The page shows up to four tasks with their progress, the pool's best prizes, the score held
// against the price, the egg and, after a strike, the prize won.
#pragma once

#include <memory>
#include <string>

#include "game/activity_brilliant/act_base_view.h"
#include "game/activity_brilliant/draw/activity_draw_queries.h"
#include "gameui/widgets/base_render.h"
#include "gameui/widgets/progress_bar.h"

namespace tavo {

class DegreeView : public ActBaseView {
 public:
  // A task box: its bar, completions and score.
  class TaskListItemRender : public Render<DegreeTask> {
   public:
    // The bar, completions done and completions that count; a score or cap of 0 gives 0, never a division.
    struct Figures {
      double percent = 0;
      int64_t done = 0;
      int64_t counted = 0;
    };
    static Figures FiguresOf(const DegreeTask& task);
    static std::string Line(const DegreeTask& task);

   private:
    void CreateChildCallBack() override;
    void OnFlush(const DegreeTask& task) override;
    NodePtr CreateSelectEffect() override { return nullptr; }

    ProgressBar bar_;
  };

  static constexpr int kTasks = 4;
  static constexpr int kLowScore = 10;

  DegreeView(ActivityBrilliantView& window, NodePtr panel, int act_id);
  ~DegreeView() override;

  // A score equal to the price pays for a strike.
  static bool CanStrike(int64_t score, int64_t price) { return price <= score; }
  void OnClickEgg();
  bool PrizeShown() const;

 private:
  struct Ui;

  void InitView() override;
  void ShowIndexView() override;
  void RefreshView(const Value& params) override;
  void ClosePrize();

  std::unique_ptr<Ui> ui_;
};

}  // namespace tavo
