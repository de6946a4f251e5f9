// The bag's link to the game server: it owns the model, feeds it and sends the requests.
#pragma once

#include <deque>
#include <functional>

#include "game/bag/bag_data.h"
#include "game/bag/bag_requests.h"
#include "game/common/base_controller.h"

namespace tavo {

class Alert;
class BagCkOpenCellView;
class EquipDecomposeView;
class ItemSynthesisView;
class JingYanZhuView;
class MainBagView;
class RecycleSetView;
class RecycleShowView;
class RecycleDetailView;
struct BagLockViews;
struct ViewNode;
struct SCComposeItemResult;
struct SCMysticGateOpen;

class BagCtrl : public BaseController, public BagRequests, public Singleton<BagCtrl> {
 public:
  BagCtrl();
  ~BagCtrl();

  void SendUseItem(ItemSeries series, int is_hero = 0, int num = 1, const std::string& target_role_name = "",
                   int param = 0);
  // Sends the last use again, once, when the server has asked the player to confirm it.
  void ConfirmUseItem(int param);
  // Asks for this page and, half a second apart, for each later one.
  void AutoSendAllStorageListReq(int page);

  // The dialog that buys cells, for the bag page's or the storage page's node.
  void OpenCellView(const ViewNode& view_def);
  const BagCkOpenCellView& GetOpenCellView() const;

  // Null before the first gate has opened.
  Alert* GetMysticGateAlert() { return alert_.get(); }

  // Queues the icon of a gained item to fly into the HUD's bag button; only the last 12 queued fly.
  void PlayAnimationOnGetItem(int item_id);
  // Sparkles that fly from a point of the screen (its centre by default) to that node of the HUD. `on_end` is called
  // as each piece lands. Nothing happens while a run is flying or when the HUD has no such node.
  void StartFlyEff(std::string_view node_name, std::optional<Vec2> from = {}, int effect_id = kFlyEffectId,
                   int count = kFlyEffectPieces, std::function<void()> on_end = {});
  bool IsFlyingEff() const { return is_flying_eff_; }
  static constexpr int kFlyEffectId = 107;
  static constexpr int kFlyEffectPieces = 8;
  // Deposits a bag stack. A stored stack that it would fill up is first taken out, so that the two come back as one.
  static void PutIntoStorage(const ItemDataWrapper& item);
  static void TakeOutOfStorage(ItemSeries series);
  // The window of a full bead of that kind.
  void OpenJingYanZhu(int item_id);
  // The HUD's invitation to use a full experience bead, shown while there is one.
  void UpdateBallIconTips();
  // Shows the next item of the recycle show queue, if there is one.
  void CheckOpenShowView();
  void OpenItemShow(const ItemDataWrapper& item, bool need_check);

 private:
  struct UseRequest {
    ItemSeries series;
    int is_hero;
    int num;
    std::string target_role_name;
  };

  void RegisterBagProtocols();
  void RegisterStorageProtocols();
  void RegisterResultProtocols();
  void OnMainRoleInfo();
  void OnOpenDay();
  void OnMysticGateOpen(const SCMysticGateOpen& gate);
  void OnComposeItemResult(const SCComposeItemResult& result);

  BagData bag_data_;
  std::unique_ptr<MainBagView> main_bag_view_;
  std::unique_ptr<BagLockViews> lock_views_;
  std::unique_ptr<BagCkOpenCellView> open_cell_view_;
  std::unique_ptr<RecycleSetView> recycle_set_view_;
  std::unique_ptr<RecycleShowView> recycle_show_view_;
  std::unique_ptr<RecycleDetailView> recycle_detail_view_;
  std::unique_ptr<JingYanZhuView> jingyan_view_;
  std::unique_ptr<ItemSynthesisView> fuwen_exchange_view_;
  std::unique_ptr<EquipDecomposeView> decompose_view_;
  void Update(double now);
  void StartFlyItem(int item_id);

  std::deque<int> animation_item_queue_;
  double prve_play_animation_time_ = 0;
  bool is_flying_eff_ = false;
  // The pieces of a run outlive the controller on the UI layer; this tells them it has gone.
  std::shared_ptr<const int> alive_ = std::make_shared<const int>();
  bool is_exp_ball_icon_show_ = false;
  std::optional<UseRequest> use_item_temp_list_;
  std::unique_ptr<Alert> alert_;
  Handle delay_close_timer_;
};

}  // namespace tavo
