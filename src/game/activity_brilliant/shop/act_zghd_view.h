// The group purchase of act ZGHD: gifts bought for real money, each priced in yuan by its key, with content that the
// server picks from award pools; a bought gift is claimed and later refreshed with new picks. While every gift is
// buyable the whole set can be bought at once for the group price.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/handle.h"
#include "base/value.h"
#include "game/activity_brilliant/act_base_view.h"
#include "game/widgets/cell_list.h"
#include "gameui/widgets/base_render.h"

namespace tavo {

class ActZGHDView : public ActBaseView {
 public:
  // A gift of the record: its key (also its price), its state (1 buyable, 2 bought, else claimed), the server's
  // picks and the moment of its next refresh on the game clock. The record gives the seconds to that refresh, which
  // the page counts from its redraw on the record's arrival.
  struct Gift {
    int key = 0;
    int state = 0;
    int64_t sign = 0;
    double left_time = 0;
  };

  class GearRender : public Render<Gift> {
   public:
    ~GearRender() override;
    // The awards that the picks choose: byte p - 1 of `sign` is the pick in pool p.
    static std::vector<Award> PickedAwards(const Gift& gift);
    void StopTimer() { timer_.Cancel(); }

   private:
    void CreateChildCallBack() override;
    void OnFlush(const Gift& gift) override;
    void OnFlushEmpty() override { timer_.Cancel(); }
    void OnPress();
    void Tick();
    NodePtr CreateSelectEffect() override { return nullptr; }

    CellList<BaseCell> awards_;
    Handle timer_;
  };

  ActZGHDView(ActivityBrilliantView& window, NodePtr panel, int act_id);
  ~ActZGHDView() override;

  // The gifts by key, their refresh counted from now.
  static std::vector<Gift> Gifts();
  // "act|cmd" of the configuration; empty while it lacks either.
  static std::string ChargeType();
  // The pictures of a price: `prefix` and a digit for each digit, then `tail`.
  static std::vector<std::string> PricePictures(int64_t price, const std::string& prefix, const std::string& tail);
  bool UpdateSpareTime(int64_t end_time) override;
  void CloseCallBack() override;

 private:
  struct Ui;

  void InitView() override;
  void AddActCommonClickEventListener() override;
  void RefreshView(const Value& params) override;
  void OnGroupPurchase();

  std::unique_ptr<Ui> ui_;
};

}  // namespace tavo
