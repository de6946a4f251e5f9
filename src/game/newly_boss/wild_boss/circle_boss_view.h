// The list of field bosses of one kind, with the selected boss's model, refresh, condition, kill cost and drops, and
// the way to it. One page serves every list of field bosses of the hall; the node it was opened for picks the kind.
#pragma once

#include "game/boss/new_boss/new_boss_data.h"
#include "game/common/sub_view.h"

namespace tavo {

class CircleBossView : public SubView2 {
 public:
  CircleBossView();
  ~CircleBossView() override;

  // The kind of boss, the condition line's pattern and the rules of the node, by its link; kind 0 lists nothing.
  struct Kind {
    int boss_type = 0;
    int cond_pattern = 2;  // the entry of Language::Boss::CircleBossLv
    const char* rules = "";
  };
  static Kind KindOf(const ViewNode* view_def);

  const FieldBossState* GetSelectData() const { return select_data_ ? &*select_data_ : nullptr; }

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

  void SelectBossListCallback(const FieldBossState& row, int index);
  void FlushPersonalBossInfo(const FieldBossState& row);
  void OnClickChallengeHandler();
  void OnScrollHandler();

  Built<Ui> ui_{this};
  int select_index_ = 0;  // 0-based
  std::optional<FieldBossState> select_data_;
  bool is_need_jump_ = true;
};

}  // namespace tavo
