/*
 * Keeps the worn guard pieces, the guard pieces in the bag and the shop's goods, and derives from
 * them what the pages and red dots show. Server messages fill the worn pieces and the goods, while
 * bag notices keep the bag list. The page rows, the better pieces and the shop rows are caches,
 * built when first asked for. A change has to drop the caches that rest on it before a red dot is
 * recounted or an event goes out, or the readers would get old answers.
 */
#include "game/guard_equip/guard_equip_data.h"

#include <algorithm>

#include "base/clock.h"
#include "base/log.h"
#include "base/lookup.h"
#include "game/bag/bag_data.h"
#include "game/common/remind_manager.h"
#include "game/guard_equip/guard_equip_strings.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "game/time/time_ctrl.h"
#include "game/vip/vip_data.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

// Row t - 1 belongs to type t. Each row has kDefaultMaxSlot points, whatever max_slot the config
// gives.
constexpr std::array<std::array<Vec2, GuardEquipData::kDefaultMaxSlot>, 6> kArrangements = {{
    {{{80, 380}, {80, 260}, {80, 140}, {300, 110}, {520, 380}, {520, 260}, {520, 140}}},
    {{{90, 400}, {60, 270}, {90, 140}, {300, 80}, {510, 140}, {540, 270}, {510, 400}}},
    {{{300, 430}, {120, 360}, {480, 360}, {80, 220}, {520, 220}, {180, 100}, {420, 100}}},
    {{{70, 420}, {70, 300}, {70, 180}, {70, 60}, {530, 420}, {530, 300}, {530, 180}}},
    {{{150, 420}, {450, 420}, {60, 280}, {540, 280}, {150, 140}, {450, 140}, {300, 60}}},
    {{{300, 440}, {110, 330}, {490, 330}, {110, 190}, {490, 190}, {200, 70}, {400, 70}}},
}};

std::shared_ptr<const GuardGodEquipCfg> EquipConfig() { return FindConfig(GuardGodEquipConfig); }

bool IsGuardPiece(int item_id) { return ItemData::GetItemConfig(item_id).type == ItemType::itGuardGodEquip; }

// The guard type from 1, or 0 when the item's record names no place. OnBagChange uses the result
// as a shop type, so the two numberings have to agree.
int PieceType(int item_id) {
  const std::optional<int> place = ItemData::GetItemConfig(item_id).stype;
  return place ? GuardEquipData::GetShowTypeAndSlot(*place).type : 0;
}

}  // namespace

GuardEquipData::GuardEquipData() {
  RemindManager& reminds = RemindManager::Instance();
  Own(reminds.RegisterCheckRemind(RemindName::BetterGuardEquip, [this] { return GetRemindIndex(); }));
  Own(reminds.RegisterCheckRemind(RemindName::GuardShopCanExchange, &GetShopRemindIndex));
  Own(reminds.RegisterCheckRemind(RemindName::GuardEquipSynthetic, &GetSyntheticRemindIndex));
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [this](const BagNotice& notice) { OnBagChange(notice); });
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [](const BagNotice& notice) {
    for (const BagChange& change : notice.GetChangeDataList()) {
      if (change.change_type == ITEM_CHANGE_TYPE::LIST || (change.data && change.data->item_id == kSynthesisMaterial)) {
        // The return ends the walk at the first match, so one notice recounts the dot at most
        // once.
        return RecountRemind(RemindName::GuardEquipSynthetic);
      }
    }
  });
  // The VIP level only decides in GetRemindIndex which types count. The list of better pieces does
  // not depend on it and is kept.
  AddEvent(VipData::Instance(), VipData::VIP_INFO_EVENT, [] { RecountRemind(RemindName::BetterGuardEquip); });
  AddEvent(RoleData::Instance(), RoleData::ATTR_CHANGE(OBJ_ATTR::ACTOR_COIN),
           [] { RecountRemind(RemindName::GuardEquipSynthetic); });
  // Reads the pieces that entered the bag before the listeners above were added.
  InitMaxSlotQuality();
}

// --- Places

int GuardEquipData::MaxSlot() {
  const auto config = EquipConfig();
  // A max_slot of zero or less falls back to the default, which also keeps the division in
  // GetShowTypeAndSlot from dividing by zero.
  return config && config->max_slot && *config->max_slot > 0 ? *config->max_slot : kDefaultMaxSlot;
}

int GuardEquipData::TypeCount() {
  const auto config = EquipConfig();
  return config && !config->openviplvs.empty() ? static_cast<int>(config->openviplvs.size()) : kDefaultTypes;
}

// The inverse of GetServerSlot. With seven slots to a type, place 9 gives 9 / 7 = 1, so type 2,
// and slot 9 - 7 + 1 = 3; GetServerSlot(2, 3) leads back to 7 + 3 - 1 = 9.
GuardPlace GuardEquipData::GetShowTypeAndSlot(int server_slot) {
  const int per_type = MaxSlot();
  // Floor division, so that -1 is type 0, slot max_slot.
  const int type = server_slot >= 0 ? server_slot / per_type : -((-server_slot + per_type - 1) / per_type);
  return {.type = type + 1, .slot = server_slot - type * per_type + 1};
}

std::optional<int> GuardEquipData::GetEquipSlot(const ItemDataWrapper* item) {
  if (!item) return std::nullopt;
  return ItemData::GetItemConfig(item->item_id).stype;
}

// The configured quality goes before the one the item itself carries. An empty slot has grade 0,
// so a piece needs a grade of at least 1 to beat it.
int GuardEquipData::Phase(const ItemDataWrapper* item) {
  if (!item || item->item_id <= 0) return 0;
  return ItemData::GetItemConfig(item->item_id).quality.value_or(item->quality);
}

const std::array<Vec2, GuardEquipData::kDefaultMaxSlot>& GuardEquipData::Arrangement(int type) {
  return kArrangements[type >= 1 && type <= std::ssize(kArrangements) ? type - 1 : 0];
}

std::string GuardEquipData::SlotName(int server_slot) {
  // The names start with a blank, so place 0 reads index 1. Place 27 reads the last of the 29
  // entries, and place 28 finds none.
  const char* const* name = FindAt(Language::GuardEquip::SlotName, server_slot + 1);
  return name ? *name : "";
}

// --- Worn pieces

ItemRef GuardEquipData::GetBodyGuardEquip(int server_slot) const {
  const auto found = all_guard_equip_.find(server_slot);
  return found == all_guard_equip_.end() ? nullptr : found->second;
}

int GuardEquipData::GetBodyGuardEquipPhase(int type, int slot) const {
  return Phase(GetBodyGuardEquip(GetServerSlot(type, slot)).get());
}

// Built once from the worn pieces. SetWearGuardEquipResult then edits single cells in place, while
// SetAllGuardEquipInfo drops the whole list, so a reference to it must not be kept across that
// message.
const GuardEquipData::ShowList& GuardEquipData::GetGuardEquipShowList() {
  if (!show_list_) {
    show_list_.emplace(TypeCount(), std::vector<ItemRef>(MaxSlot()));
    for (int type = 1; type <= TypeCount(); ++type) {
      for (int slot = 1; slot <= MaxSlot(); ++slot)
        (*show_list_)[type - 1][slot - 1] = GetBodyGuardEquip(GetServerSlot(type, slot));
    }
  }
  return *show_list_;
}

std::map<int, std::vector<ItemRef>> GuardEquipData::GetOpenShowList() {
  std::map<int, std::vector<ItemRef>> open;
  const auto config = EquipConfig();
  if (!config) return open;
  const int vip = VipData::Instance().GetVipLevel();
  const int level = RoleData::Instance().GetLevel();
  const int day = TimeCtrl::GetCurOpenServerDay();
  const ShowList& rows = GetGuardEquipShowList();
  for (const GuardTypeOpen& entry : config->openviplvs) {
    // An entry that lacks one of its three conditions stays closed rather than counting as open to
    // everyone.
    if (!entry.viplv || !entry.open_day || !entry.level) continue;
    if (*entry.viplv > vip || *entry.open_day > day || *entry.level > level || !entry.type) continue;
    // The row is copied, so a later change of equipment does not show in a map that was already
    // handed out.
    if (const auto* row = FindAt(rows, *entry.type)) open[*entry.type] = *row;
  }
  return open;
}

// --- The bag

void GuardEquipData::InitMaxSlotQuality() {
  // Rebuilds the bag list from the whole bag. Stacks of the same item id share one entry. The shop
  // rows go as well, since their is_better compares with bag pieces. Red dots are left to the
  // caller.
  guard_equip_bag_list_.clear();
  for (const auto& [series, stack] : BagData::Instance().GetBagItemDataListByType(ItemType::itGuardGodEquip)) {
    guard_equip_bag_list_[stack->item_id] = Phase(stack.get());
  }
  DropBetterList();
  guard_shop_show_list_.clear();
}

void GuardEquipData::DropBetterList() { remind_index_list_.reset(); }

void GuardEquipData::OnBagChange(const BagNotice& notice) {
  // With the list already absent, its red dot may rest on older contents, so it is recounted even
  // when this notice touches no guard piece.
  bool dropped = !remind_index_list_;
  bool shop_currency = false;
  const auto shop = FindConfig(GuardGodEquipShopConfig);
  const int currency = shop ? shop->show_id.value_or(0) : 0;
  for (const BagChange& change : notice.GetChangeDataList()) {
    if (change.change_type == ITEM_CHANGE_TYPE::LIST) {
      // The bag was replaced as a whole, so single additions and removals cannot bring the list up
      // to date.
      InitMaxSlotQuality();
      dropped = true;
      continue;
    }
    if (!change.data) continue;
    const int item_id = change.data->item_id;
    if (IsGuardPiece(item_id)) {
      bool changed = false;
      if (change.change_type == ITEM_CHANGE_TYPE::ADD) {
        // A further stack of a known id inserts nothing and leaves the caches valid.
        changed = guard_equip_bag_list_.try_emplace(item_id, Phase(change.data.get())).second;
      } else if (change.change_type == ITEM_CHANGE_TYPE::DEL) {
        // Another stack may still hold the same id, so the entry goes only when the bag has none
        // left.
        if (!BagData::Instance().HasItem(item_id)) guard_equip_bag_list_.erase(item_id);
        changed = true;
      }
      if (changed) {
        DropBetterList();
        // Only the shop of this piece's type compares its goods with it; the rows of the other
        // shops stay.
        guard_shop_show_list_.erase(PieceType(item_id));
        dropped = true;
      }
    }
    if (item_id == currency) shop_currency = true;
  }
  if (shop_currency || dropped) RecountRemind(RemindName::GuardShopCanExchange);
  if (dropped) RecountRemind(RemindName::BetterGuardEquip);
}

// Walks the bag list once and keeps, for each place, one piece that the role's level allows and
// whose grade is above the worn one's. The result stays until DropBetterList, which also ends the
// life of references to it.
const std::map<int, std::map<int, int>>& GuardEquipData::GetRemindIndexList() {
  if (!remind_index_list_) {
    remind_index_list_.emplace();
    const int level = RoleData::Instance().GetLevel();
    for (const auto& [item_id, quality] : guard_equip_bag_list_) {
      if (ItemData::GetItemLevel(item_id).level > level) continue;
      const std::optional<int> place = ItemData::GetItemConfig(item_id).stype;
      if (!place) continue;
      // An equal grade is no improvement: a worn piece of grade 3 is beaten from grade 4 on.
      if (Phase(GetBodyGuardEquip(*place).get()) >= quality) continue;
      const GuardPlace at = GetShowTypeAndSlot(*place);
      // The type's row comes into being only here, after a piece has passed every test, so
      // GetRemindIndex can take the presence of a type as proof of a better piece.
      int& best = (*remind_index_list_)[at.type][at.slot];
      // The highest item id wins, and grades are not compared again: of 5003 and 5007, both above
      // the worn piece, 5007 stays.
      best = std::max(best, item_id);
    }
  }
  return *remind_index_list_;
}

std::optional<int> GuardEquipData::BetterPiece(int type, int slot) {
  const auto& list = GetRemindIndexList();
  const auto row = list.find(type);
  if (row == list.end()) return std::nullopt;
  const auto found = row->second.find(slot);
  if (found == row->second.end()) return std::nullopt;
  return found->second;
}

// --- Synthesis

std::shared_ptr<const EquipComposeCfg> GuardEquipData::GetGuardEquipSynthesisCfg() {
  return FindConfig(GuardGodEquipSynthesisCfg);
}

std::optional<EquipComposeRow> GuardEquipData::GetSyntheticCfgBySlot(int server_slot) {
  const auto table = GetGuardEquipSynthesisCfg();
  const GuardEquipData* data = Find();
  if (!table || !data) return std::nullopt;
  const ItemRef worn = data->GetBodyGuardEquip(server_slot);
  // An empty place is looked up with id 0, so the table can hold a row for making its first piece.
  const EquipComposeRow* row = table->Find(server_slot, worn ? worn->item_id : 0);
  if (!row) return std::nullopt;
  const ComposeRole role = ComposeRole::Current();
  // A day of 1 or less asks nothing, since every server is open on day 1.
  const bool day = row->serverday <= 1 || row->serverday <= role.open_days;
  // Circle and level are tested separately. A row for circle 2 and level 80 refuses a role of
  // circle 3 and level 70.
  if (!day || row->circle > role.circle || row->level > role.level) return std::nullopt;
  // Returned as a copy, because row points into the table, which is held here only for the length
  // of the call.
  return *row;
}

bool GuardEquipData::CanSyntheticBySlot(int server_slot) {
  const std::optional<EquipComposeRow> row = GetSyntheticCfgBySlot(server_slot);
  // A row that lists no costs counts as not possible, not as free.
  return row && !row->consume.empty() && BagData::CheckConsumesCount(row->consume);
}

bool GuardEquipData::CanSynthetic(int item_id) {
  const auto table = GetGuardEquipSynthesisCfg();
  const std::optional<int> place = ItemData::GetItemConfig(item_id).stype;
  // Asks only whether the table has a row that starts from this piece; the role's day, level and
  // materials play no part. Id 0 is refused because it stands for an empty place in the table.
  return item_id > 0 && table && place && table->Find(*place, item_id) != nullptr;
}

// --- The shop

std::shared_ptr<const std::map<int, GuardGoods>> GuardEquipData::GetGuardShopCfg(int shop_type) {
  return FindConfig(GuardGodEquipGoods, shop_type);
}

const std::vector<GuardShopItem>& GuardEquipData::GetGuardShopData(int shop_type) const {
  static const std::vector<GuardShopItem> kNone;
  const auto found = guard_shop_data_.find(shop_type);
  return found == guard_shop_data_.end() ? kNone : found->second;
}

const std::vector<GuardShopRow>& GuardEquipData::GetGuardShopShowList(int shop_type) {
  auto [rows, made] = guard_shop_show_list_.try_emplace(shop_type);
  // An empty cached list is built again, so asking before the goods arrive does no harm. Filled
  // rows are reused until the goods, the worn pieces or the bag change, and a reference to them
  // lasts no longer than that.
  if (!made && !rows->second.empty()) return rows->second;
  rows->second.clear();
  const auto goods = GetGuardShopCfg(shop_type);
  for (const GuardShopItem& item : GetGuardShopData(shop_type)) {
    GuardShopRow row{.shop_type = shop_type,
                     .cfg_index = item.cfg_index,
                     .buy_count = item.buy_count,
                     .shop_index = item.shop_index};
    // Goods without a record still get a row, so the list keeps the server's order and length; cfg
    // then stays empty and is_better false.
    if (const GuardGoods* record = goods ? FindIn(*goods, item.cfg_index) : nullptr) row.cfg = *record;
    if (!row.cfg.awards.empty()) {
      const int award_id = row.cfg.awards.front().id;
      const ItemConfig& config = ItemData::GetItemConfig(award_id);
      const GuardPlace at = config.stype ? GetShowTypeAndSlot(*config.stype) : GuardPlace{};
      // With a better piece in the bag already, the goods have to beat that one, by item id: if
      // the bag's best is 5007, goods awarding 5007 are not marked. Otherwise the worn piece's
      // grade is the measure.
      if (const std::optional<int> better = BetterPiece(shop_type, at.slot)) {
        row.is_better = award_id > *better;
      } else {
        row.is_better = GetBodyGuardEquipPhase(at.type, at.slot) < config.quality.value_or(0);
      }
    }
    rows->second.push_back(std::move(row));
  }
  return rows->second;
}

// Takes the time passed since the server's stamp from the time left at that moment. With 600 left
// at stamp 1000, a clock of 1250 gives 600 - 250 = 350; from 1600 on the result stays 0.
int64_t GuardEquipData::GetMyRefreLeftTime() const {
  const double left = static_cast<double>(guard_shop_left_time_) - (NOW_TIME - guard_shop_now_time_);
  return std::max<int64_t>(static_cast<int64_t>(left), 0);
}

// --- From the server

void GuardEquipData::SetWearGuardEquipResult(const SCWearGuardEquipResult& message) {
  ItemRef record = message.equip ? std::make_shared<const ItemDataWrapper>(*message.equip) : nullptr;
  // A message without a piece means that the place was emptied. Erasing the entry keeps null
  // records out of the map.
  if (record) {
    all_guard_equip_[message.slot] = record;
  } else {
    all_guard_equip_.erase(message.slot);
  }
  // Makes sure show_list_ exists before it is dereferenced below. If it is built only now, it
  // already contains the new record, and the write below repeats it.
  GetGuardEquipShowList();
  const GuardPlace at = GetShowTypeAndSlot(message.slot);
  if (at.type >= 1 && at.type <= std::ssize(*show_list_) && at.slot >= 1 &&
      at.slot <= std::ssize((*show_list_)[at.type - 1])) {
    (*show_list_)[at.type - 1][at.slot - 1] = record;
  }
  // What beats the worn piece changed with it.
  DropBetterList();
  // The is_better marks of the shop rows compare with the worn pieces too.
  guard_shop_show_list_.clear();
  RecountRemind(RemindName::BetterGuardEquip);
  RecountRemind(RemindName::GuardEquipSynthetic);
  // Sent last, so that listeners who ask back find the new piece and fresh caches.
  DispatchEvent(GUARD_EQUIP_CHANGE, at.type, at.slot, record);
}

void GuardEquipData::SetAllGuardEquipInfo(const SCAllGuardEquipInfo& message) {
  all_guard_equip_.clear();
  // The old map was cleared first, so a place missing from the message ends up empty.
  for (const GuardEquipPlace& place : message.all_guard_equip) {
    all_guard_equip_[place.slot] = std::make_shared<const ItemDataWrapper>(place.equip);
  }
  // A whole list after a reconnect replaces what the pages show too.
  show_list_.reset();
  DropBetterList();
  guard_shop_show_list_.clear();
  RecountRemind(RemindName::BetterGuardEquip);
  RecountRemind(RemindName::GuardEquipSynthetic);
}

void GuardEquipData::SetGuardShopData(const SCGuardShopData& message) {
  guard_shop_data_[message.shop_type] = message.item_list;
  // The old rows go before the event, so a listener that asks for the list gets it built from the
  // new goods.
  guard_shop_show_list_.erase(message.shop_type);
  // One countdown serves all shop types: the last message received sets it, whichever shop it was
  // for.
  guard_shop_left_time_ = message.left_time;
  guard_shop_now_time_ = message.now_time;
  DispatchEvent(GUARD_SHOP_DATA_CHANGE, message.shop_type);
}

// --- Red dots

int GuardEquipData::GetRemindIndex() {
  const auto config = EquipConfig();
  if (!config) return 0;
  const RoleData& role = RoleData::Instance();
  // Both the level and the circle have to reach the opening values; until then no bag piece lights
  // the dot.
  if (role.GetLevel() < config->openLevel || role.GetCircle() < config->opencircle) return 0;
  const int vip = VipData::Instance().GetVipLevel();
  const auto& better = GetRemindIndexList();
  for (int i = 0; i < std::ssize(config->openviplvs); ++i) {
    const GuardTypeOpen& entry = config->openviplvs[i];
    // Entry i is the type i + 1, whatever its own number says.
    if (entry.viplv && *entry.viplv <= vip && better.contains(i + 1)) return 1;
  }
  return 0;
}

int GuardEquipData::GetSyntheticRemindIndex() {
  const auto table = GetGuardEquipSynthesisCfg();
  if (!table) return 0;
  // One place that can be synthesised lights the dot, so the walk stops there.
  for (const auto& [place, rows] : table->list) {
    if (CanSyntheticBySlot(place)) return 1;
  }
  return 0;
}

}  // namespace tavo
