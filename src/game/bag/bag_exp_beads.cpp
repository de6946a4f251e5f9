// Experience beads: how often each may still be used today, and which full one to offer.
#include "base/event_system.h"
#include "base/log.h"
#include "base/lookup.h"
#include "config/bag_config.h"
#include "config/vip_cfg.h"
#include "game/bag/bag_data.h"
#include "game/role/role_data.h"
#include "manager/config_manager.h"
#include "protocolcommon/protocol/protocol_200_bag.h"

namespace tavo {
namespace {

constexpr int kBeadsBigFirst[] = {6028, 6027};

}  // namespace

void BagData::SetSpecialItemNUm(const SCUSeSpecialItemNum& message) {
  // Each message replaces all counts, so a bead it does not name is back at zero uses.
  special_use_num_.clear();
  for (const ItemUseCount& entry : message.jianzhu_use_time) special_use_num_[entry.item_id] = entry.count;
  Fire(USE_NUM_EVENT::NUM_CHANGE);
}

int BagData::GetSpecialUseNum(int item_id) const {
  const int* count = FindIn(special_use_num_, item_id);
  return count ? *count : 0;
}

std::optional<int> BagData::GetExpBeadUseLimit(int item_id) {
  const auto table = FindConfig(ItemConvertExpCfg);
  if (!table) return std::nullopt;
  const ExpBeadUses& beads = table->EpxBeadCfg;
  const std::vector<ExpBeadUses::Extra>* extras = FindIn(beads.addTmsList, item_id);
  // No value means no limit, which GetCanUseJiYanZhu takes as a yes; a missing table ends the same
  // way.
  if (!extras || extras->empty()) return std::nullopt;
  const int level = NobleLevelOf(RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_CUTTING_LEVEL));
  const auto row =
      std::ranges::find_if(*extras, [level](const auto& r) { return r.minzslv <= level && level <= r.maxszlv; });
  // Both ends of a level range count, and the first matching row wins. With a base of 3 and a row
  // for levels 2 to 4 that adds 2, level 3 gets 5 uses, and level 5, matching no row, gets 3.
  return beads.maxUseTms + (row == extras->end() ? 0 : row->tms);
}

bool BagData::GetCanUseJiYanZhu(int item_id) const {
  if (item_id == 0) {
    Log("经验珠使用次数判断不正确 item_id == nil");
    return false;
  }
  const std::optional<int> limit = GetExpBeadUseLimit(item_id);
  // The limit itself is the last use: with a limit of 5, a count of 4 allows one more and a count
  // of 5 none.
  return !limit || *limit > GetSpecialUseNum(item_id);
}

ItemRef BagData::GetFullBead(int item_id) const {
  for (const auto& [series, stack] : GetSeriesByItemId(item_id)) {
    if (stack->durability >= stack->durability_max) return stack;
  }
  return nullptr;
}

ItemRef BagData::GetNextFullExpBall() const {
  for (int item_id : kBeadsBigFirst) {
    // A bead that is used up for today, or has no full stack, gives way to the next id.
    if (!GetCanUseJiYanZhu(item_id)) continue;
    if (ItemRef bead = GetFullBead(item_id)) return bead;
  }
  return nullptr;
}

}  // namespace tavo
