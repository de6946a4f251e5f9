// The everyone's rush purchase of act QMQG: on each day of the activity a list of its own goods, each with a
// purchase limit, a price and an old price, an optional VIP mark and a sales caption. Sold-out goods go last.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/value.h"
#include "game/activity_brilliant/act_base_view.h"
#include "game/widgets/cell_list.h"
#include "gameui/widgets/base_render.h"

namespace tavo {

class QMQiangGouView : public ActBaseView {
 public:
  // A goods of the day: its configuration (empty when the day or the goods is not configured), its position in the
  // record's list, the day and the purchases counted against its limit.
  struct Row {
    Value cfg;
    int index = 0;
    int act_day = 0;
    int buy_num = 0;

    int Remaining() const { return cfg["Maxtimes"].AsInt() - buy_num; }
  };

  class QmQianggouItemRender : public Render<Row> {
   public:
    // The pictures of the VIP mark.
    static std::vector<std::string> VipMark(int viptype);

   private:
    void CreateChildCallBack() override;
    void OnFlush(const Row& row) override;
    NodePtr CreateSelectEffect() override { return nullptr; }

    AwardList awards_;
  };

  QMQiangGouView(ActivityBrilliantView& window, NodePtr panel, int act_id);
  ~QMQiangGouView() override;

  // The rows of the record's day: buyable ones first in record order, sold-out ones after them, most left first.
  static std::vector<Row> Rows();

 private:
  struct Ui;

  void InitView() override;
  void RefreshView(const Value& params) override;

  std::unique_ptr<Ui> ui_;
};

}  // namespace tavo
