// The world bosses of merged servers: each with its kills towards its coming, full while it is up; the chosen one's
// name, level, model, drops and bar, and a button that asks and then takes the role there.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/common/sub_view.h"

namespace tavo {

class Alert;

// On the cross boss window's link it shows the merged cross bosses, and going asks the cross server for one.
class MergeWorldBossView : public SubView {
 public:
  explicit MergeWorldBossView(const std::string& link = "NewlyBossView#Merge#UltimateBoss");
  ~MergeWorldBossView() override;

  bool IsCross() const { return cross_; }

  struct Record {
    int index = 0;  // the boss's key in the table
    int state = 2;  // 1 while it is up
  };
  // Those that are up first, then by key.
  static std::vector<Record> Records(bool cross = false);
  // The kills shown for a boss: all of them while it is up.
  static int KillsShown(const Record& record, bool cross = false);

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

  void Select(const Record& record, int position);
  void OnGo();

  Built<Ui> ui_{this};
  int select_index_ = 1;  // the chosen row, from 1
  std::optional<Record> selected_;
  std::unique_ptr<Alert> alert_;
  bool cross_ = false;
};

}  // namespace tavo
