// The controller of the treasure hunt: the system-36 messages and requests, the start requests when the main role
// arrives, the hunt window and the item show window, and the flight of drawn items into the warehouse tab.
#pragma once

#include <deque>
#include <memory>

#include "game/common/base_controller.h"
#include "game/explore/explore_data.h"
#include "protocolcommon/item_record.h"
#include "protocolcommon/item_series.h"

namespace tavo {

class ExploreView;
class ItemShowView;

class ExploreCtrl : public BaseController, public Singleton<ExploreCtrl> {
 public:
  static constexpr double kFlyStep = 0.12;
  static constexpr double kFlySeconds = 0.8;
  static constexpr int kMostFlights = 50;

  ExploreCtrl();
  ~ExploreCtrl();

  // The start requests: the hunt's pages and the warehouse, when the hunt is open and the role is at home.
  void RecvMainInfoCallBack();

  // Presents a won item; `reward_type` 1 is a diamond pet's award, 2 + n its luck drop of type n.
  static void OpenItemShow(const ItemDataWrapper& item, int reward_type, bool need_check);
  // Opens the hunt window on its warehouse page.
  static void OpenStorage();

  void CheckFlyList(int count);
  static void StartFlyItem(int item_id);
  int FlightsLeft() const { return fly_ticks_left_; }
  size_t FlightsQueued() const { return fly_list_.size(); }

  static void SendXunbaoReq(int type_index, bool is_replace);
  static void SendFirstPageDataReq();
  static void SendReturnWarehouseDataReq();
  static void ExchageItemReq(int exc_type, int exc_index);
  // Series 0 moves the whole warehouse.
  static void SendMovetoBagReq(ItemSeries series);
  static void WorldInfoReq();
  static void SendOwnNumRewardReq(int rew_index);
  static void RareTreasureReq();
  static void EnterRareplaceReq(int index);
  static void BuyRareplaceTimesReq();
  static void SendNewXunbaoReq(int type, bool index);

 private:
  void RegisterAllProtocols();
  void OnXunBaoResult(const SCXunBaoResult& message);
  void OnNewXunBaoResult(const SCNewXunBaoResult& message);
  void AddOwnRecords(const std::vector<XunBaoItem>& items);
  void OnFlyTick();

  ExploreData data_;
  std::unique_ptr<ExploreView> view_;
  std::unique_ptr<ItemShowView> item_show_view_;
  std::deque<XunBaoItem> fly_list_;
  Handle delay_result_timer_;
  int fly_ticks_left_ = 0;
  size_t fly_position_ = 0;
};

}  // namespace tavo
