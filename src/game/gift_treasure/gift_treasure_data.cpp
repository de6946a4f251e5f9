/*
 * Keeps the server's latest draw state and answers from it whether a draw is possible and whether
 * the red dot shows. SetData replaces the whole state, then recounts the dot and announces the
 * change, while the static lookups read the configured pool alone.
 */
#include "game/gift_treasure/gift_treasure_data.h"

#include "base/lookup.h"
#include "config/welfare_cfg.h"
#include "game/common/remind_manager.h"
#include "manager/config_manager.h"
#include "protocolcommon/protocol/protocol_0_feature.h"

namespace tavo {
namespace {

const KuiZengTable& TreasureTable() { return Config(KuiZengConfig); }

}  // namespace

GiftTreasureData::GiftTreasureData() {
  Own(RemindManager::Instance().RegisterCheckRemind(RemindName::GiftTreasure, [this] { return GetRemindIndex(); }));
}

void GiftTreasureData::SetData(const SCGiftTreasureDraw& message) {
  times_ = message.times;
  left_count_ = message.left_count;
  // Kept for the size comparison below; no value means that no message has come yet. Going from
  // {3, 5} to {3, 5, 9} sets add_index_ to 9, and an unchanged size sets it to 0.
  const std::optional<std::vector<int>> previous = std::move(attr_list_);
  attr_list_ = std::vector<int>(message.attr_list.begin(), message.attr_list.end());
  // The first message after the start never animates; a later one that adds an entry does.
  add_index_ = previous && attr_list_->size() > previous->size() && !attr_list_->empty() ? attr_list_->back() : 0;
  RecountRemind(RemindName::GiftTreasure);
  DispatchEvent(DATA_CHANGE);
}

int GiftTreasureData::GetRemindIndex() const {
  const int most = TreasureTable().maxAttrCount;
  const size_t drawn = attr_list_ ? attr_list_->size() : 0;
  return most > 0 && static_cast<int64_t>(drawn) < most && times_ > 0 ? 1 : 0;
}

bool GiftTreasureData::CanDraw() const {
  const int most = TreasureTable().maxAttrCount;
  const size_t drawn = attr_list_ ? attr_list_->size() : 0;
  // A maximum of 0 means no limit here, whereas GetRemindIndex shows no dot for it.
  return !(most != 0 && static_cast<int64_t>(drawn) >= most) && times_ > 0;
}

// Ids count from 1, so id 1 is the pool's first entry.
const GiftTreasureEntry* GiftTreasureData::Entry(int id) { return FindAt(TreasureTable().attrPool, id - 1); }

const GiftTreasureEntry* GiftTreasureData::EntryByIndx(int indx) {
  return FindBy(TreasureTable().attrPool, &GiftTreasureEntry::indx, indx);
}

std::vector<const GiftTreasureEntry*> GiftTreasureData::ShownSet(int open_day) {
  std::vector<const GiftTreasureEntry*> day, fallback;
  for (const GiftTreasureEntry& entry : TreasureTable().attrPool) {
    if (entry.openday == open_day) day.push_back(&entry);
    if (entry.openday == 0) fallback.push_back(&entry);
  }
  // Entries with openday 0 stand in when the day has none of its own. The pointers refer into the
  // config table.
  return !day.empty() ? day : fallback;
}

}  // namespace tavo
