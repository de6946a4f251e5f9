/*
 * Feeds server messages into bag_data_ and answers the model's events with windows, reminders and
 * HUD invitations. The constructor wires this up: the message handlers in three groups, then the
 * role, day and model events, then the repeated Update. Login starts the data flow: OnMainRoleInfo
 * empties the model and requests the bag and the first storage page, and the replies refill it.
 * The storage helpers only read the model and send requests; stored entries change when the
 * server's messages arrive.
 */
#include "game/bag/bag_ctrl.h"

#include "base/log.h"
#include "base/lookup.h"
#include "base/timer_quest.h"
#include "config/bag_config.h"
#include "config/client_global_cfg.h"
#include "config/scene_config.h"
#include "core/render_unit.h"
#include "game/bag/bag_strings.h"
#include "game/bag/bag_views.h"
#include "game/bag/exchange_views.h"
#include "game/bag/jingyan_view.h"
#include "game/bag/recycle/recycle_views.h"
#include "game/bag/storage/storage_views.h"
#include "game/common/events/knapsack_event_type.h"
#include "game/common/events/login_event_type.h"
#include "game/common/events/other_event_type.h"
#include "game/common/hud_tips.h"
#include "game/common/remind_manager.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "gameui/view/alert.h"
#include "manager/config_manager.h"
#include "platform/platform.h"
#include "protocolcommon/protocol/protocol_200_bag.h"

namespace tavo {
namespace {

constexpr double kMysticGateSeconds = 60;
constexpr double kStoragePageInterval = 0.5;
constexpr int kFlyInPriority = 8;

void SetRestTime(const ItemRestTime& entry) {
  const UseCountGroup* group = FindIn(Config(UseCountItemsConfig), entry.index);
  // One limit covers the whole group: with items 11 and 12 and a rest of 3, both are set to 3. An
  // unknown index is logged and changes nothing.
  if (!group) return Log("a use limit came for the unknown group {}", entry.index);
  for (int item_id : group->item_ids) ItemData::Instance().SetItemUseLimit(item_id, entry.rest_time);
}

void PlayCentreEffect(int effect_id) {
  const RenderUnit& stage = HandleRenderUnit();
  const Vec2 centre = {stage.GetWidth() / 2, stage.GetHeight() / 2};
  RenderUnit::PlayEffectOnce(effect_id, stage.GetUiNode(),
                             {.position = centre, .zorder = COMMON_CONSTS::ZORDER_SYSTEM_EFFECT});
}

}  // namespace

// The storage's password dialogs.
struct BagLockViews {
  BagCkEncryptionView encryption;
  BagCkProtectView protect;
  BagCkTempUnlockView temp_unlock;
  BagCkUnlockView unlock;
  BagCkResetPasswordView reset_password;
};

BagCtrl::BagCtrl()
    : main_bag_view_(std::make_unique<MainBagView>()),
      lock_views_(std::make_unique<BagLockViews>()),
      open_cell_view_(std::make_unique<BagCkOpenCellView>()),
      recycle_set_view_(std::make_unique<RecycleSetView>()),
      recycle_show_view_(std::make_unique<RecycleShowView>()),
      recycle_detail_view_(std::make_unique<RecycleDetailView>()),
      jingyan_view_(std::make_unique<JingYanZhuView>()),
      fuwen_exchange_view_(std::make_unique<ItemSynthesisView>(ViewDef("FuwenExchange"))),
      decompose_view_(std::make_unique<EquipDecomposeView>(ViewDef("EquipDecompose"))) {
  fuwen_exchange_view_->SetSynthesisType(ITEM_SYNTHESIS_TYPES::FUWEN);
  RegisterBagProtocols();
  RegisterStorageProtocols();
  RegisterResultProtocols();
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { OnMainRoleInfo(); });
  Bind(OtherEventType::OPEN_DAY_GET, [this] { OnOpenDay(); });
  for (OBJ_ATTR attr : {OBJ_ATTR::ACTOR_CIRCLE, OBJ_ATTR::CREATURE_LEVEL}) {
    AddEvent(RoleData::Instance(), RoleData::ATTR_CHANGE(attr), [this] { bag_data_.RebuildComposeTree(); });
  }
  // Coins recount the reminder without rebuilding the tree; circle and level do both.
  for (OBJ_ATTR attr : {OBJ_ATTR::ACTOR_COIN, OBJ_ATTR::CREATURE_LEVEL, OBJ_ATTR::ACTOR_CIRCLE}) {
    AddEvent(RoleData::Instance(), RoleData::ATTR_CHANGE(attr), [] { RecountRemind(RemindName::BagCompose); });
  }
  AddEvent(bag_data_, BagData::BAG_ITEM_CHANGE, [](const BagNotice& notice) {
    // A LIST change recounts without a look at its data. For other changes the pointer is tested
    // before the item id is read, as an entry may carry none.
    const bool materials = std::ranges::any_of(notice.GetChangeDataList(), [](const BagChange& change) {
      return change.change_type == ITEM_CHANGE_TYPE::LIST ||
             (change.data && ItemData::GetIsBagComspoe(change.data->item_id));
    });
    if (materials) RecountRemind(RemindName::BagCompose);
  });
  AddEvent(bag_data_, BagData::RECYCLE_SUCCESS, [this] { CheckOpenShowView(); });
  AddEvent(bag_data_, BagData::GOT_ITEM, [this](int item_id) { PlayAnimationOnGetItem(item_id); });
  AddEvent(bag_data_, BagData::USE_ITEM_EFF, [this](const std::string& node_name) { StartFlyEff(node_name); });
  AddRunObj([this](double now, double) { Update(now); }, kFlyInPriority);
}

// Defined here, where the view types are complete: the header only declares them, and unique_ptr
// needs the full type to delete its object.
BagCtrl::~BagCtrl() = default;

void BagCtrl::RegisterBagProtocols() {
  RegisterProtocol<SCRoleBagItemList>([this](const auto& list) {
    // The list goes in first, since the invitation is worked out from what the bag then holds.
    bag_data_.SetDataList(list);
    UpdateBallIconTips();
  });
  RegisterProtocol<SCAddOneItemToBag>([this](const auto& add) { bag_data_.OnItemAdded(add.equip, add.reason); });
  RegisterProtocol<SCDeleteOneItem>([this](const auto& gone) {
    // Listeners hear of the deletion only when the model reports that it took the stack out.
    if (bag_data_.OnItemDeleted(gone.series)) Fire(KnapsackEventType::KNAPSACK_ITEM_DELETE, gone.series);
  });
  RegisterProtocol<SCItemChangeNum>(
      [this](const auto& change) { bag_data_.OnItemNumChanged(change.series, change.num); });
  RegisterProtocol<SCOneItemInfoChange>([this](const auto& change) {
    // TakeElsewhere gets the first look; the bag is updated only when it returns false.
    if (!BagData::TakeElsewhere(change.equip)) bag_data_.BagItemInfoChange(change.equip);
  });
  RegisterProtocol<SCItemRestTime>([](const auto& limits) { std::ranges::for_each(limits.item_list, SetRestTime); });
  RegisterProtocol<SCOneItemRestTime>([](const auto& limit) { SetRestTime(limit.entry); });
  RegisterProtocol<SCEquipDurabilityChange>([this](const auto& change) {
    bag_data_.SetDurabilityChange(change);
    // The lookup may find no bag stack for the series, so the reference is tested before its type
    // is read. Changes to other kinds of item leave the invitation alone.
    const ItemRef stack = bag_data_.GetOneItemBySeries(change.series);
    if (stack && ItemData::IsJinYanZhuUseItemType(ItemData::GetItemConfig(stack->item_id).type)) UpdateBallIconTips();
  });
  RegisterProtocol(bag_data_, &BagData::SetFrozenTimeChange);
  RegisterProtocol<SCUSeSpecialItemNum>([this](const auto& uses) {
    bag_data_.SetSpecialItemNUm(uses);
    UpdateBallIconTips();
  });
  RegisterProtocol(*this, &BagCtrl::OnMysticGateOpen);
}

void BagCtrl::RegisterStorageProtocols() {
  RegisterProtocol<SCStorageList>([this](const auto& list) {
    // A full page may have a next one, which a login would otherwise never ask for.
    const bool full = std::ssize(list.storage_list) >= BagData::STORAGE_PAGE_COUNT;
    // AddStorageList stands first in the condition so that it runs for each list. Only ids from 1
    // to STORAGE_PAGE - 1 can ask for a following page, and a page that is not full ends the
    // chain.
    if (bag_data_.AddStorageList(list) && full && list.storage_id >= 1 && list.storage_id < BagData::STORAGE_PAGE) {
      SendStorageListReq(list.storage_id + 1);
    }
  });
  RegisterProtocol(bag_data_, &BagData::AddOneStorageItem);
  RegisterProtocol<SCStorageRemoveItem>([this](const auto& gone) {
    // Positions count from 1. A series that yields no position above 0 is not in the storage, and
    // its message is dropped.
    const int position = bag_data_.GetStorageItemIndexBySeries(gone.item_series);
    if (position > 0) bag_data_.DelOneStorageItem(position);
  });
  RegisterProtocol<SCStoragItemNumchange>([this](const auto& change) {
    const int position = bag_data_.GetStorageItemIndexBySeries(change.item_series);
    if (position > 0) bag_data_.ChangeOneStorageItemNum(position, change.item_change_num);
  });
  RegisterProtocol<SCStoragLockType>([this](const auto& lock) { bag_data_.SetStorageLockType(lock.lock_type); });
  // The storage is never rented, but these are no unknown messages.
  RegisterProtocol<SCStorageDeadline>([] {});
  RegisterProtocol<SCStoragRentInfo>([] {});
}

void BagCtrl::RegisterResultProtocols() {
  RegisterProtocol<SCUseItemResult>([](const auto& use) {
    // Listeners are told of failures too; a result of 0 is also logged.
    Fire(KnapsackEventType::KNAPSACK_ITEM_USE, use.item_id, use.result);
    if (use.result == 0) Log("Use Failed!!!!");
  });
  RegisterProtocol<SCEquipRecycleResult>([this](const auto& recycled) {
    Fire(KnapsackEventType::EQUIP_RECYCLED, recycled);
    bag_data_.RecycleSuccess();
  });
  RegisterProtocol(*this, &BagCtrl::OnComposeItemResult);
  RegisterProtocol<SCEquipDecompResult>([] {
    Fire(KnapsackEventType::EQUIP_DECOMPOSED);
    PlayCentreEffect(Config(CLIENT_GAME_GLOBAL_CFG).decompose_eff_id);
  });
}

void BagCtrl::SendUseItem(ItemSeries series, int is_hero, int num, const std::string& target_role_name, int param) {
  Send(CSUseItemReq{
      .series = series, .is_hero = is_hero, .num = num, .target_role_name = target_role_name, .param = param});
  // Kept for ConfirmUseItem, without `param`, because the confirmation brings its own.
  use_item_temp_list_ = {series, is_hero, num, target_role_name};
}

void BagCtrl::ConfirmUseItem(int param) {
  if (!use_item_temp_list_) return;
  // The copy is needed because SendUseItem takes the name by reference and overwrites the stored
  // request. That call also fills the request again, so the reset must come after it, or a second
  // confirmation would send the use once more.
  const UseRequest last = *use_item_temp_list_;
  SendUseItem(last.series, last.is_hero, last.num, last.target_role_name, param);
  use_item_temp_list_.reset();
}

void BagCtrl::OpenJingYanZhu(int item_id) {
  jingyan_view_->SetItemId(item_id);
  ViewDef("JingYanZhu").Open();
}

void BagCtrl::UpdateBallIconTips() {
  const ItemRef bead = bag_data_.GetNextFullExpBall();
  if (bead && ViewDef("JingYanZhu").CanOpen()) {
    // Remembered so that the removal below goes out once and only after an invitation. A bead
    // whose window cannot open reaches neither branch and leaves the icon as it is.
    is_exp_ball_icon_show_ = true;
    // The id is copied into the callback, as the stack may be gone by the time the player taps the
    // icon.
    HudTips::Invite(MAINUI_TIP_TYPE::EXPBALL, 1, [this, item_id = bead->item_id] { OpenJingYanZhu(item_id); });
  } else if (!bead && std::exchange(is_exp_ball_icon_show_, false)) {
    HudTips::Invite(MAINUI_TIP_TYPE::EXPBALL, 0);
  }
}

void BagCtrl::CheckOpenShowView() {
  // Nothing opens when the queue yields no record.
  if (const std::optional<ItemDataWrapper> next = bag_data_.GetMyWordXunBaoRecord()) OpenItemShow(*next, true);
}

void BagCtrl::OpenItemShow(const ItemDataWrapper& item, bool need_check) {
  recycle_show_view_->SetData(item, need_check);
  ViewDef("RecycleShow").Open();
}

void BagCtrl::OpenCellView(const ViewNode& view_def) { open_cell_view_->SetViewForm(view_def); }

const BagCkOpenCellView& BagCtrl::GetOpenCellView() const { return *open_cell_view_; }

void BagCtrl::PutIntoStorage(const ItemDataWrapper& item) {
  const BagData& bag = BagData::Instance();
  const int dup = ItemData::GetItemConfig(item.item_id).dup;
  if (dup > 1) {
    const auto& stored = bag.GetStorageList();
    for (int position = 1; position <= std::ssize(stored); ++position) {
      const ItemDataWrapper& entry = stored[position - 1].item;
      // Item and binding must match and the sum must fit one stack: with a dup of 99, depositing
      // 50 takes out a stored 40 but not a stored 60. The search stops at the first match, so at
      // most one stack is withdrawn.
      if (entry.item_id == item.item_id && entry.is_bind == item.is_bind && entry.num + item.num <= dup) {
        SendMoveItemToBagFromStorage(BagData::StoragePageOf(position), entry.series);
        break;
      }
    }
  }
  // Sent after the withdrawal, and also when there was none. Items with a dup of 1 come straight
  // here.
  SendMoveItemToStorageFromBag(BagData::GetOneEmptyStorage(), item.series);
}

void BagCtrl::TakeOutOfStorage(ItemSeries series) {
  const BagData& bag = BagData::Instance();
  const BagData::StorageItem* entry = bag.GetStorageItem(bag.GetStorageItemIndexBySeries(series));
  // The page comes from the stored entry itself, so the caller needs only the series. Without an
  // entry nothing is sent.
  if (entry) SendMoveItemToBagFromStorage(entry->storage_id, series);
}

void BagCtrl::AutoSendAllStorageListReq(int page) {
  SendStorageListReq(page);
  // Each call sends one request and schedules the next: from page 1 of 8, the last request leaves
  // 3.5 seconds after the first. The last page schedules nothing, which ends the chain.
  if (page < BagData::STORAGE_PAGE) {
    AddDelayTimer([this, page] { AutoSendAllStorageListReq(page + 1); }, kStoragePageInterval);
  }
}

void BagCtrl::OnMainRoleInfo() {
  // On a cross server the bag, storage and compose tree already held stay as they are.
  if (IS_ON_CROSSSERVER) return;
  // Lists only add, so what was lost or changed while the connection was down must be forgotten first.
  bag_data_.Clear();
  SendGetBagListReq();
  bag_data_.ClearStorage();
  // Only page 1 is asked for; the SCStorageList handler requests the later ones while pages come
  // in full.
  SendStorageListReq(1);
  bag_data_.RebuildComposeTree();
  UpdateBallIconTips();
}

void BagCtrl::OnOpenDay() {
  // There is no prompt to close until a first gate message has created it.
  if (alert_) alert_->Close();
  bag_data_.RebuildComposeTree();
  RecountRemind(RemindName::BagCompose, 0.2);
}

void BagCtrl::OnMysticGateOpen(const SCMysticGateOpen& gate) {
  const auto scene = ConfigManager::Instance().GetSceneConfig(gate.scene_id);
  // Created by the first gate message and used again by later ones, which replace its text and
  // action.
  if (!alert_) alert_ = std::make_unique<Alert>();
  // An unknown scene leaves the name empty, and the prompt still opens.
  alert_->SetLableString(Format(Language::Bag::MySticGateDesc, scene ? scene->name : "", gate.scene_x, gate.scene_y));
  // The message is captured by value, since the button is pressed after this handler has returned.
  alert_->SetOkFunc([gate] { SendEnterMysticGate(gate.scene_id, gate.scene_x, gate.scene_y); });
  alert_->Open();
  // The prompt closes by itself after a minute if the player has not answered.
  delay_close_timer_ = GlobalTimerQuest().AddDelayTimer([this] { alert_->Close(); }, kMysticGateSeconds);
}

void BagCtrl::OnComposeItemResult(const SCComposeItemResult& result) {
  // Listeners get the result whether or not it is a success. The effect plays only for a result of
  // 1 whose item_type has a view entry with an effect id.
  Fire(KnapsackEventType::KNAPSACK_COMPOSE_EQUIP, result.item_type, result.result);
  if (result.result != 1) return;
  const SynthesisViewCfg* view = FindIn(Config(kSynthesisViews), result.item_type);
  if (view && view->success_play_eff_id) PlayCentreEffect(*view->success_play_eff_id);
}

}  // namespace tavo
