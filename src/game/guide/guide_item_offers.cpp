// The guide's offers of new items: the queues of usable items and of equipment candidates that KeyEquipView shows
// one after another, the items that are used the moment they arrive, and the automatic recycling of new items.
#include <algorithm>
#include <map>

#include "base/timer_quest.h"
#include "config/client_global_cfg.h"
#include "config/item_config.h"
#include "config/item_show_cfg.h"
#include "config/level_cfg.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/bag_data.h"
#include "game/bag/bag_requests.h"
#include "game/battle_fuwen/battle_fuwen_data.h"
#include "game/common/common_consts.h"
#include "game/common/wear_offers.h"
#include "game/equip/equip_data.h"
#include "game/fashion/fashion_ctrl.h"
#include "game/fashion/fashion_data.h"
#include "game/guide/guide_ctrl.h"
#include "game/guide/guide_strings.h"
#include "game/guide/key_equip_view.h"
#include "game/item/item_data.h"
#include "game/item/item_strings.h"
#include "game/role/role_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/time/time_ctrl.h"
#include "game/wing/wing_data.h"
#include "manager/config_manager.h"
#include "platform/platform.h"
#include "protocolcommon/buff_record.h"

namespace tavo {
namespace {

// Wing pieces from this sub-slot up belong to the new wing system.
constexpr int kNewWingStype = 11;

// The types that ItemOrFashionUse hands to FashionCtrl instead of the bag.
bool IsAppearance(ItemType type) {
  return type == ItemType::itFashion || type == ItemType::itWuHuan || type == ItemType::itGenuineQi;
}

// Each ring position and each star-soul position is a kind of its own.
int KindKey(const ItemConfig& config) {
  // For example, a ring type numbered 12 with sub-slot 3 gives 30012, while a type without
  // positions keeps its bare number. The keys stay apart as long as type numbers are below 10000.
  const int type = static_cast<int>(config.type);
  if (config.type == ItemType::itSpecialRing || config.type == ItemType::itStarSoul)
    return type + config.stype.value_or(0) * 10000;
  return type;
}

// Without the global table no item counts, so the buff rule in CanShowKeyEquipView does not apply.
bool IsXuelian(int item_id) {
  const auto global = FindConfig(CLIENT_GAME_GLOBAL_CFG);
  return global && global->xuelian_items.contains(item_id);
}

// An empty table stands in when none is loaded, so callers need no null check and their lookups
// simply find nothing.
const ItemShowCfg* ShowCfg() {
  static const ItemShowCfg kEmpty;
  const auto table = FindConfig(CleintItemShowCfg);
  return table ? table.get() : &kEmpty;
}

}  // namespace

// An id is known when the config returned for it carries that same id. Zero and negative ids are
// turned away before the lookup.
bool GuideCtrl::HasRecord(int item_id) { return item_id > 0 && ItemData::GetItemConfig(item_id).id == item_id; }

// Gives 0 for an item not worth offering, otherwise 1 while the pop-up is closed and 2 while it is
// open. The callers in this file test for above zero.
int GuideCtrl::CanShowKeyEquipView(const ItemDataWrapper& item) const {
  const int worth = key_equip_view_open_ ? 2 : 1;
  if (EquipData::CanEquip(item)) {
    const ItemConfig& config = ItemData::GetItemConfig(item.item_id);
    const ItemType type = config.type;
    const int stype = config.stype.value_or(0);
    bool better = false;
    // Sub-slot 10 goes straight to the wing comparison, while 11 and up must first find the new
    // wing system open.
    if (type == ItemType::itWingEquip) {
      better = (stype < kNewWingStype || WingData::GetNewWingIsOpen()) && ItemData::GetWingEquipTip(stype, item, type);
    } else if (type == ItemType::itBattlePattern) {
      better = BattleFuwenData::CheckIsWearable(item).has_value();
    } else {
      better = WearOffers::Better(item, config);
    }
    if (better) return worth;
  }
  // Reached by items that cannot be worn as well as by equipment that is no improvement. These
  // items are worth offering as long as their buff group is not running.
  if (IsXuelian(item.item_id) && !RoleData::HasBuffGroup(BUFF_GROUP::BLOOD_RETURNING)) return worth;
  return 0;
}

// Empty when the bag no longer holds the series, which keeps a vanished item apart from a present
// one that is worth 0.
std::optional<int> GuideCtrl::CheckCanEquipBySeries(ItemSeries series) const {
  const ItemRef item = BagData::Instance().GetOneItemBySeries(series);
  if (!item) return std::nullopt;
  return CanShowKeyEquipView(*item);
}

bool GuideCtrl::CanUseWithoutLimit(const ItemDataWrapper& item) const {
  return ItemData::CanCleanUpAutoUse(item) && HasRecord(item.item_id) &&
         !EquipData::CheckHasLimit(ItemData::GetItemConfig(item.item_id));
}

// Sorts the new items into two lists: new_equip_cfg_ for pieces worth wearing and new_item_cfg_
// for the rest. The second lasts for one notice, being emptied here and again in GetItemOpenView.
// The first carries over, so pieces wait there until they are shown or dropped.
void GuideCtrl::OnItemChange(const BagNotice& change) {
  new_item_cfg_.clear();
  const auto& changes = change.GetChangeDataList();
  // A reload or a large change names no items.
  const bool per_item = !changes.empty() && std::ranges::none_of(changes, [](const BagChange& one) {
    // One such entry rejects the whole notice, which is also what allows the loop below to
    // dereference data unchecked.
    return one.change_type == ITEM_CHANGE_TYPE::LIST || !one.data;
  });
  if (!per_item || IS_ON_CROSSSERVER) return;
  for (const BagChange& one : changes) {
    const ItemDataWrapper& item = *one.data;
    if (one.change_type == ITEM_CHANGE_TYPE::ADD) {
      // Pieces that return to the bag by being taken off are kept out of both lists, or they would
      // be offered again at once.
      if (one.reason != ItemGetType::TakeOffItem && one.reason != ItemGetType::GodEquipItem &&
          one.reason != ItemGetType::SpecialRingPart) {
        const std::optional<int> worth = CheckCanEquipBySeries(item.series);
        (worth.value_or(0) > 0 ? new_equip_cfg_ : new_item_cfg_).push_back({item.item_id, item.series});
      }
      // This stands outside the reason check, so an added item on the direct-use list is used
      // whatever brought it in.
      GetDirectUseItem(item);
    } else if (one.change_type == ITEM_CHANGE_TYPE::CHANGE && one.reason != ItemGetType::TakeOffItem &&
               one.reason != ItemGetType::SpecialRingPart) {
      // A changed item is considered for recycling and use, but not for wearing.
      new_item_cfg_.push_back({item.item_id, item.series});
    }
  }
  // The order of these steps matters. GetItemOpenView takes equipment from the back and so needs
  // the list sorted, and it empties new_item_cfg_, which OnAutomaticRecycle has to read before
  // that.
  if (!new_equip_cfg_.empty()) SortEquipOffers();
  OnAutomaticRecycle();
  GetItemOpenView();
}

// By rising score, keeping the best of each kind.
void GuideCtrl::SortEquipOffers() {
  const BagData& bag = BagData::Instance();
  std::map<ItemSeries, int64_t> scores;
  // Scores are looked up once per offer, not in each comparison. A piece that has left the bag
  // scores 0.
  for (const ItemOffer& offer : new_equip_cfg_) {
    const ItemRef item = bag.GetOneItemBySeries(offer.series);
    scores[offer.series] = item ? ItemData::GetItemScoreByData(*item) : 0;
  }
  std::ranges::stable_sort(new_equip_cfg_, {}, [&](const ItemOffer& offer) { return scores[offer.series]; });
  std::vector<ItemOffer> kept;
  std::set<int> kinds;
  // Walking from the best end, the first piece of each kind is its best. With ring 30, sword 40
  // and ring 50, the walk keeps ring 50 and sword 40, and the reversal restores rising order:
  // sword 40, ring 50. On equal scores the later entry wins, because the sort is stable.
  for (auto it = new_equip_cfg_.rbegin(); it != new_equip_cfg_.rend(); ++it) {
    if (kinds.insert(KindKey(ItemData::GetItemConfig(it->item_id))).second) kept.push_back(*it);
  }
  std::ranges::reverse(kept);
  new_equip_cfg_ = std::move(kept);
}

// A book is read at once only while its skill is still to learn.
bool GuideCtrl::IsNormalUseItem(int item_id) {
  return ShowCfg()->direct_use.contains(item_id) && !WearOffers::IsWasted(item_id);
}

void GuideCtrl::GetDirectUseItem(const ItemDataWrapper& item) {
  if (IsNormalUseItem(item.item_id)) ItemOrFashionUse(item);
}

void GuideCtrl::ItemOrFashionUse(const ItemDataWrapper& item) {
  const ItemType type = ItemData::GetItemConfig(item.item_id).type;
  if (!IsAppearance(type)) {
    // The whole stack is used in one request.
    if (BagCtrl* bag = BagCtrl::Find()) bag->SendUseItem(item.series, 0, static_cast<int>(item.num));
    return;
  }
  const auto global = FindConfig(GlobalConfig);
  const size_t cells = global ? static_cast<size_t>(std::max(global->nImageGridMaxCount, 0)) : 0;
  // With a maximum of 8, a seventh stored appearance still leaves room and an eighth does not.
  // Without the global config there are no cells, so the player gets the message and nothing is
  // sent.
  if (FashionData::GetFashionDataByItemType(type).size() < cells) {
    FashionCtrl::SendXingXiangGuan(item.series);
    FashionCtrl::SendHuanhuaEquipReq(item.series);
  } else {
    SysMsgCtrl::FloatingTopRightText(std::string(Language::EquipTypeName(type)) + Language::Guide::SlotFull);
  }
}

// Looks at this notice's new items alone, not at the rest of the bag. An item must be on the
// recycle list by id and also pass the check on its own data. Pieces worth wearing went to the
// other list and are not touched here.
void GuideCtrl::OnAutomaticRecycle() {
  if (!BagData::GetAutomaticState()) return;
  BagData& bag = BagData::Instance();
  std::vector<ItemSeries> series;
  for (const ItemOffer& offer : new_item_cfg_) {
    if (!bag.GetReyItemList().contains(offer.item_id)) continue;
    const ItemRef item = bag.GetOneItemBySeries(offer.series);
    if (item && bag.CheckRecommendRecycle(*item)) series.push_back(offer.series);
  }
  if (!series.empty()) BagRequests::SendBagRecycleReq(RecycleFrom::Bag, series);
}

// Moves the new usable items to their queue, then opens at most one offer. Usable items come
// first, and equipment gets its turn once none of them is left to show.
void GuideCtrl::GetItemOpenView() {
  const BagData& bag = BagData::Instance();
  for (const ItemOffer& offer : new_item_cfg_) {
    const ItemRef item = bag.GetOneItemBySeries(offer.series);
    if (item && CanUseWithoutLimit(*item)) get_use_item_list_.push_back(*item);
  }
  new_item_cfg_.clear();
  // While an offer is showing, the queues are left as they are for a later call.
  if (key_equip_view_open_) return;
  const double now = TimeCtrl::GetServerTime();
  while (!get_use_item_list_.empty()) {
    // The newest item comes first. It is taken off the queue before anything opens, because
    // OpenKeyEquipView may call back into this method.
    const ItemDataWrapper taken = std::move(get_use_item_list_.back());
    get_use_item_list_.pop_back();
    const ItemRef held = bag.GetOneItemBySeries(taken.series);
    if (!held) continue;
    // A use time of 0 or of the server's time offset means no expiry. Otherwise, with the server
    // at 1000, an item ending at 999 is dropped and one ending at 1000 is still shown.
    const bool lasting = taken.use_time == 0 || taken.use_time == COMMON_CONSTS::SERVER_TIME_OFFSET;
    if (lasting || static_cast<double>(taken.use_time) - now >= 0) {
      return OpenKeyEquipView(std::make_shared<const ItemDataWrapper>(taken));
    }
  }
  while (!new_equip_cfg_.empty()) {
    const ItemOffer taken = new_equip_cfg_.back();
    new_equip_cfg_.pop_back();
    // A piece that has left the bag since it was queued is skipped, and the loop tries the next
    // best.
    if (const ItemRef held = bag.GetOneItemBySeries(taken.series)) return OpenKeyEquipView(held);
  }
}

void GuideCtrl::OpenKeyEquipView(const ItemRef& item) {
  if (!item) return;
  // The callers here have already taken the item off its queue, so going back for the next one
  // shortens the queues each time and ends when both are empty.
  if (ShowCfg()->never_offered.contains(item->item_id)) return GetItemOpenView();
  key_equip_view_open_ = true;
  key_equip_view_->SetData(*item);
}

void GuideCtrl::KeyEquipViewCloseCallBack(std::optional<int> item_id) {
  key_equip_view_open_ = false;
  // An id marks the item as declined, and all queued stacks of that id go with it. Without an id
  // the queue stays whole.
  if (item_id) std::erase_if(get_use_item_list_, [&](const ItemDataWrapper& item) { return item.item_id == *item_id; });
}

void GuideCtrl::UpdateRemindItemUse() {
  // Tested before OnChangeOneEquip, which can open the next offer and raise the flag again.
  if (!key_equip_view_open_) Fire(ClearingEnd);
  OnChangeOneEquip();
}

void GuideCtrl::OnChangeOneEquip() {
  if (key_equip_view_open_ || new_equip_cfg_.empty()) return;
  // Takes from the front, where the lowest score stands after sorting, while GetItemOpenView takes
  // from the back. If the piece is gone from the bag, the entry is dropped and nothing opens.
  const ItemOffer first = new_equip_cfg_.front();
  new_equip_cfg_.erase(new_equip_cfg_.begin());
  if (const ItemRef held = BagData::Instance().GetOneItemBySeries(first.series)) OpenKeyEquipView(held);
}

// Usable items with other ids stay queued, but all waiting equipment is dropped.
void GuideCtrl::SkipItemOffers(std::optional<int> item_id) {
  KeyEquipViewCloseCallBack(item_id);
  new_equip_cfg_.clear();
}

void GuideCtrl::DropItemOffers() {
  const std::optional<ItemDataWrapper>& offered = key_equip_view_->GetEquipData();
  if (!offered) return;
  const int item_id = offered->item_id;
  // CloseNow makes no close report, so the open flag has to be lowered by the direct call that
  // follows.
  key_equip_view_->CloseNow();
  KeyEquipViewCloseCallBack(item_id);
  get_use_item_list_.clear();
  new_equip_cfg_.clear();
}

void GuideCtrl::RemindItemUse() {
  if (GuideCtrl* self = Find()) self->DoRemindItemUse();
}

void GuideCtrl::DoRemindItemUse() {
  const BagData& bag = BagData::Instance();
  // Scans the whole bag, unlike OnItemChange, which sees just what changed. On a cross server,
  // usable items are still queued but equipment is not. Pieces already waiting from before are not
  // doubled, since SortEquipOffers keeps one of each kind.
  for (const auto& [series, item] : bag.GetDataListSeries()) {
    if (CanUseWithoutLimit(*item)) get_use_item_list_.push_back(*item);
    if (!IS_ON_CROSSSERVER && CanShowKeyEquipView(*item) > 0) new_equip_cfg_.push_back({item->item_id, series});
  }
  if (!new_equip_cfg_.empty()) SortEquipOffers();
  GetItemOpenView();
}

}  // namespace tavo
