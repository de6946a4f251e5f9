// The bag's indexes, and the changes that the server makes to them.
#include "game/bag/bag_data.h"

#include <utility>

#include "base/timer_quest.h"
#include "game/common/remind_manager.h"
#include "game/common/role_pages.h"
#include "game/item/item_data.h"
#include "protocolcommon/protocol/protocol_200_bag.h"

namespace tavo {
namespace {

// A batch of more changes than this is announced as one LIST entry.
constexpr size_t kItemisedLimit = 50;
// From this size nothing flies into the bag; above it the bag is sorted, and the notice waits.
constexpr size_t BAG_CHANGE_CACHE_INFO_NUM = 500;
constexpr double kHugeBatchNoticeDelay = 2;

ItemRef NewStack(const ItemDataWrapper& fields) { return std::make_shared<ItemDataWrapper>(fields); }

// Every stack comes from NewStack, and is constant only to those outside the model.
ItemDataWrapper& Edit(const ItemRef& stack) { return const_cast<ItemDataWrapper&>(*stack); }

}  // namespace

BagData::BagData() {
  RemindManager& reminds = RemindManager::Instance();
  Own(reminds.RegisterCheckRemind(RemindName::BagCompose, [] { return GetAllPoint() ? 1 : 0; }));
  Own(reminds.RegisterCheckRemind(RemindName::BagUseRemind, [this] { return GetBagRemind() ? 1 : 0; }));
  AddEvent(*this, BAG_ITEM_CHANGE, [] { Fire(RolePages::BAG_CHANGE); });
  // The lambda passes no length on, so a hold taken through this hub has the default of 5 seconds.
  Own(ItemData::BagHolds().Supply({.set_daley = [this](bool hold) { SetDaley(hold); }}));
}

// A cell in tab `all` is the proof that a stack is in the indexes; the series map can't tell,
// since it already knows a stack whose add is still queued.
bool BagData::IsFiled(const ItemRef& stack) const { return GetBagInfoList(BagType::all).CellOf(stack).has_value(); }

// Index and Unindex mirror each other and read their keys and the count from the stack itself. So
// the fields may change only between the two calls: for a count going from 10 to 7, Unindex takes
// off 10 and Index then adds 7.
void BagData::Index(const ItemRef& stack) {
  item_id_by_series_list_[stack->item_id][stack->series] = stack;
  bag_item_type_list_[stack->type][stack->series] = stack;
  bag_item_count_list_[stack->item_id] += stack->num;
  need_clear_up_ = true;
}

void BagData::Unindex(const ItemRef& stack) {
  item_id_by_series_list_[stack->item_id].erase(stack->series);
  bag_item_type_list_[stack->type].erase(stack->series);
  bag_item_count_list_[stack->item_id] -= stack->num;
  need_clear_up_ = true;
}

void BagData::Place(const ItemRef& stack, std::optional<BagType> tab) {
  if (tab) Grid(*tab).AddItem(stack, StoredCell(stack->series, *tab));
}

void BagData::MarkChanged(const ItemRef& stack) {
  for (BagGrid& grid : bag_info_list_) grid.ChangeItem(stack);
}

// A stack whose add is still queued is indexed when that is applied, with the fields it has then.
void BagData::Rewrite(const ItemRef& stack, const ItemDataWrapper& fields) {
  if (!IsFiled(stack)) {
    Edit(stack) = fields;
    return;
  }
  // The old tab has to be read before the fields are overwritten, as a new type may belong to
  // another tab or to none.
  const std::optional<BagType> old_tab = GetItemBagType(stack->type);
  Unindex(stack);
  Edit(stack) = fields;
  Index(stack);
  if (const std::optional<BagType> tab = GetItemBagType(stack->type); tab != old_tab) {
    if (old_tab) Grid(*old_tab).DeleteItem(stack);
    Place(stack, tab);
  }
  MarkChanged(stack);
}

void BagData::AddOneItem(const ItemRef& stack) {
  Index(stack);
  Place(stack, BagType::all);
  Place(stack, GetItemBagType(stack->type));
}

void BagData::DeleteOneItem(const ItemRef& stack) {
  // Without this check, a stack that was never indexed would have its count taken off the total.
  if (!IsFiled(stack)) return;
  Unindex(stack);
  for (BagGrid& grid : bag_info_list_) grid.DeleteItem(stack);
  CheckUseItemEff(*stack);
}

void BagData::BagItemNumChange(const ItemRef& stack, int64_t num) {
  // Compares records, not series: when the stack was deleted or replaced later in the same batch,
  // the series map gives null or another record, and the count is dropped.
  if (GetOneItemBySeries(stack->series) != stack) return;
  const int64_t old_num = stack->num;
  // The new count goes into a copy because Rewrite must still find the old one in the stack when
  // it unindexes it.
  ItemDataWrapper fields = *stack;
  fields.num = num;
  Rewrite(stack, fields);
  if (num < old_num) CheckUseItemEff(*stack);
  if (num > old_num) DispatchEvent(GOT_ITEM, stack->item_id);
}

void BagData::OnItemAdded(const ItemDataWrapper& item, ItemGetType reason) {
  // A series that is sent twice is still one stack.
  OnItemDeleted(item.series);
  // The series map knows the stack from here on, while cells, types and totals follow when the
  // queue is applied.
  const ItemRef stack = grid_data_series_list_[item.series] = NewStack(item);
  UpdateData({ITEM_CHANGE_TYPE::ADD, stack, reason}, stack);
}

bool BagData::OnItemDeleted(ItemSeries series) {
  const ItemRef stack = GetOneItemBySeries(series);
  if (!stack) return false;
  // The map lets go at once, but the queued change keeps the record alive, so DeleteOneItem can
  // still read the id, type and count it has to take out.
  grid_data_series_list_.erase(series);
  UpdateData({ITEM_CHANGE_TYPE::DEL, stack}, stack);
  return true;
}

void BagData::OnItemNumChanged(ItemSeries series, int64_t num) {
  const ItemRef stack = GetOneItemBySeries(series);
  if (!stack) return;
  // The new count travels in a record of its own, and the stack keeps its old one until the queue
  // is applied. That way BagItemNumChange can compare the two and tell a gain from a use.
  const ItemRef change = NewStack({.item_id = stack->item_id, .num = num, .type = stack->type, .series = series});
  UpdateData({ITEM_CHANGE_TYPE::CHANGE, change}, stack);
}

void BagData::SetDataList(const SCRoleBagItemList& message) {
  // The stored order must be loaded before any stack is added, because Place asks StoredCell for
  // its cell.
  ReadBagIndexList();
  RaiseBoundsToStoredCells();
  for (const ItemDataWrapper& item : message.item_list) {
    if (grid_data_series_list_.contains(item.series)) continue;
    // An earlier stack of this series may still be waiting to come or go, and must not take this one's place.
    std::erase_if(cache_list_, [&](const QueuedChange& queued) {
      if (queued.stack->series != item.series) return false;
      // For a queued delete this takes the old stack out now; for an add that was not applied yet
      // it does nothing, as that stack is not filed.
      DeleteOneItem(queued.stack);
      return true;
    });
    AddOneItem(grid_data_series_list_[item.series] = NewStack(item));
  }
  NoticeItemsChange({BagChange{}});
}

void BagData::BagItemInfoChange(const ItemDataWrapper& item) {
  ItemRef stack = GetOneItemBySeries(item.series);
  // A series the bag does not know gets a loose record that only the listeners see; it enters
  // neither the series map nor the indexes.
  if (!stack) stack = NewStack(item);
  Rewrite(stack, item);
  // A count that is still queued is older than this one.
  for (const QueuedChange& queued : cache_list_) {
    // Otherwise the older count would overwrite this one when the queue is applied. A queued add
    // shares its record with the stack, so for it the line changes nothing.
    if (queued.stack == stack) Edit(queued.change.data).num = item.num;
  }
  if (item.type == ItemType::itItemMysteriousBox) {
    DispatchEvent(BAG_ITEM_INFO_CHANGE, stack);
  } else {
    NoticeItemsChange({{ITEM_CHANGE_TYPE::CHANGE, stack}});
  }
}

void BagData::SetDurabilityChange(const SCEquipDurabilityChange& message) {
  // The stack may be a worn one, which the listeners still hear of.
  ItemRef stack = GetOneItemBySeries(message.series);
  if (!stack) stack = NewStack({.series = message.series});
  Edit(stack).durability = message.durability;
  Edit(stack).durability_max = message.durability_max;
  MarkChanged(stack);
  DispatchEvent(DURABILITY_CHANGE, stack);
}

void BagData::SetFrozenTimeChange(const SCEquipFrozenTimeChange& message) {
  if (const ItemRef stack = GetOneItemBySeries(message.gildid)) Edit(stack).frozen_times = message.frozen_times;
}

void BagData::Clear() {
  grid_data_series_list_.clear();
  item_id_by_series_list_.clear();
  bag_item_type_list_.clear();
  bag_item_count_list_.clear();
  bag_info_list_ = {};
  need_clear_up_ = false;
  cache_list_.clear();
}

void BagData::UpdateData(BagChange change, ItemRef stack) {
  // The first change opens a hold and sets a timer without delay to end it, and those that follow
  // join the same batch. While a draw already holds the queue, no timer is set here, and the
  // changes wait for that hold to end.
  if (!is_daley_) {
    SetDaley(true);
    next_frame_timer_ = GlobalTimerQuest().AddDelayTimer([this] { SetDaley(false); }, 0);
  }
  cache_list_.push_back({std::move(change), std::move(stack)});
}

void BagData::SetDaley(bool hold, double seconds) {
  // Must be cleared before ApplyQueue runs: a change that a listener queues in the meantime then
  // opens a hold of its own instead of waiting without a timer.
  is_daley_ = hold;
  if (hold) {
    const double delay = item_daley_timer_ ? kHoldSeconds : seconds;
    item_daley_timer_ = GlobalTimerQuest().AddDelayTimer([this] { SetDaley(false); }, delay);
  } else {
    item_daley_timer_ = {};
    ApplyQueue();
  }
}

void BagData::Apply(const QueuedChange& queued) {
  switch (queued.change.change_type) {
    case ITEM_CHANGE_TYPE::ADD:
      AddOneItem(queued.stack);
      // Sent as soon as this stack is filed, when later changes of the batch are not applied yet.
      DispatchEvent(BAG_ADD_CHANGE, queued.stack);
      break;
    case ITEM_CHANGE_TYPE::DEL: DeleteOneItem(queued.stack); break;
    case ITEM_CHANGE_TYPE::CHANGE: BagItemNumChange(queued.stack, queued.change.data->num); break;
    // LIST is a form of notice; UpdateData is never given one.
    case ITEM_CHANGE_TYPE::LIST: break;
  }
}

void BagData::ApplyQueue() {
  std::vector<BagChange> changes;
  // The queue is emptied before the first change is applied, so what listeners add goes into a
  // fresh list and does not disturb this loop.
  for (const QueuedChange& queued : std::exchange(cache_list_, {})) {
    Apply(queued);
    changes.push_back(queued.change);
  }

  // By size: 30 changes are announced one by one, 51 as a single LIST, and in both cases the added
  // items fly. Exactly 500 are announced as a LIST without flying, and 501 are sorted at once and
  // announced 2 seconds later.
  if (changes.size() > BAG_CHANGE_CACHE_INFO_NUM) {
    SortAllBagList();
    AddDelayTimer([this] { NoticeItemsChange({BagChange{}}); }, kHugeBatchNoticeDelay);
    return;
  }
  // The notice gets a copy of the changes, because the loop below still reads them.
  NoticeItemsChange(changes.size() <= kItemisedLimit ? changes : std::vector{BagChange{}});
  if (changes.size() == BAG_CHANGE_CACHE_INFO_NUM) return;
  for (const BagChange& change : changes) {
    if (change.change_type == ITEM_CHANGE_TYPE::ADD) DispatchEvent(GOT_ITEM, change.data->item_id);
  }
}

void BagData::NoticeItemsChange(std::vector<BagChange> changes) {
  DispatchEvent(BAG_ITEM_CHANGE, BagNotice(std::move(changes)));
}

// The record is read again by id: the tip that noted the use may be gone.
void BagData::CheckUseItemEff(const ItemDataWrapper& stack) {
  const auto& used = ItemData::Instance().USE_ITEM_EFF_CACHE;
  // Only the stack whose use was noted sparkles; others that shrink or go pass silently.
  if (!used || used->series != stack.series) return;
  const std::optional<std::string_view> node =
      ItemData::GetViewNameByFlyType(ItemData::GetItemConfig(stack.item_id).flyType);
  if (node && !node->empty()) DispatchEvent(USE_ITEM_EFF, std::string(*node));
}

HubList<int, BagData::SynthesisBetter>& BagData::SynthesisBetters() {
  // Being local to the function, the list is built on first use, so callers need not care about
  // the order in which static objects are set up.
  static HubList<int, SynthesisBetter> list;
  return list;
}

bool BagData::IsBetterProduct(const ItemDataWrapper& product, bool beyond_bag) {
  return SynthesisBetters().FirstAnswer(product, beyond_bag).value_or(false);
}

HubList<int, bool(const ItemDataWrapper&)>& BagData::HeldElsewhere() {
  static HubList<int, bool(const ItemDataWrapper&)> list;
  return list;
}

bool BagData::TakeElsewhere(const ItemDataWrapper& item) {
  bool taken = false;
  HeldElsewhere().ForEach([&](int, const auto& take) { return taken = take(item); });
  return taken;
}

}  // namespace tavo
