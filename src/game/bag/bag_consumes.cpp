/*
 * Compares prices with what the bag and the role's attributes hold, and turns the outcome into
 * tips, repeat counts and markup. The quiet checks take a list entry by entry; the checks that
 * open tips and the recipe count first merge it into a ConsumeTotals, so that entries of one item
 * draw on the same stock. These comparisons read the holdings through GetConsumesCount. Nothing is
 * kept between calls and nothing is spent here.
 */
#include "game/bag/bag_consumes.h"

#include <cmath>

#include "base/lookup.h"
#include "config/client_global_cfg.h"
#include "game/bag/bag_data.h"
#include "game/common/color.h"
#include "game/common/common_consts.h"
#include "game/common/common_strings.h"
#include "game/common/game_math.h"
#include "game/common/stores.h"
#include "game/common/tip_openers.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

// Calls back with each sum as a consume record of its own.
template <class Callback>
void ForEachSum(const ConsumeTotals& totals, Callback callback) {
  // Items go first by ascending id, then currencies by type, as std::map orders its keys.
  for (const auto& [id, count] : totals.item_id) callback(Consume{.id = id, .count = count});
  for (const auto& [type, count] : totals.type) callback(Consume{.type = type, .count = count});
}

int64_t& SumOf(ConsumeTotals& totals, const Consume& consume) {
  // The subscript adds a zero entry for a new key, so even a free item makes the totals non-empty.
  return consume.IsItem() ? totals.item_id[consume.id] : totals.type[consume.type];
}

void OpenShortfallTip(int item_id, int item_to_buy, int64_t num, bool offer_buy) {
  if (offer_buy && Stores::Sells(item_to_buy)) {
    Tips::OpenGetNewStuffTip(item_to_buy, num);
  } else {
    Tips::OpenGetStuffTip(item_id);
  }
}

// One tip is enough, and a missing item goes before a missing currency.
void ShowShortfall(const ConsumeTotals& missing, bool offer_buy) {
  if (!missing.item_id.empty()) {
    const auto [item_id, num] = *missing.item_id.begin();
    return OpenShortfallTip(item_id, item_id, num, offer_buy);
  }
  // The caller has made sure that something is missing, and no item is, so the currency map has a
  // first entry.
  const tagAwardType type = missing.type.begin()->first;
  const std::optional<int> item_id = ItemData::GetVirtualItemId(type);
  if (!item_id) return;
  const int* on_sale = FindIn(Config(CLIENT_GAME_GLOBAL_CFG).virtual_value_buy, type);
  // The amount is 1 and not the shortfall: with 5000 of a currency missing, the tip still offers
  // one piece of the item that stands for it.
  OpenShortfallTip(*item_id, on_sale ? *on_sale : *item_id, 1, offer_buy);
}

}  // namespace

double BagConsumes::GetConsumesCount(int id, tagAwardType type, std::optional<int> is_bind) {
  if (type == tagAwardType::qatEquipment) return BagData::Instance().GetItemNumInBagById(id, is_bind);
  // A type with no attribute counts as 0 held, so a positive price in it fails. The is_bind filter
  // matters for items only.
  const std::optional<OBJ_ATTR> attr = RewardRypeAttrName(type);
  return attr ? static_cast<double>(RoleData::Instance().GetAttr(*attr)) : 0;
}

double BagConsumes::GetConsumesCount(const Consume& consume) { return GetConsumesCount(consume.id, consume.type); }

bool BagConsumes::CheckOneConsume(const Consume& consume) {
  // An entry without a count fails here, while the sums and the reserved check read it as 0.
  return consume.count && *consume.count <= GetConsumesCount(consume);
}

bool BagConsumes::CheckConsumesCount(List list) { return !list.empty() && std::ranges::all_of(list, CheckOneConsume); }

bool BagConsumes::ContinueCheckConsumesCount(List list, const ConsumeTotals& reserved) {
  return !list.empty() && std::ranges::all_of(list, [&](const Consume& consume) {
    const int64_t* promised =
        consume.IsItem() ? FindIn(reserved.item_id, consume.id) : FindIn(reserved.type, consume.type);
    // With 10 held and 4 promised, a price of 6 passes and 7 fails. The list is not added to the
    // reserved amounts; a caller does that with ContinueRecordConsumesCount.
    return consume.count.value_or(0) <= GetConsumesCount(consume) - (promised ? *promised : 0);
  });
}

void BagConsumes::ContinueRecordConsumesCount(List list, ConsumeTotals& totals) {
  // The totals are added to, not reset, so several lists can share them: 3 and 4 of an item make
  // 7.
  for (const Consume& consume : list) SumOf(totals, consume) += consume.count.value_or(0);
}

// Two entries of 3 with 5 held need 6 and fail by 1, though CheckConsumesCount would pass each of
// them.
ConsumeCheck BagConsumes::CheckConsumesCount2(List list, bool offer_buy) {
  ConsumeTotals needed;
  ContinueRecordConsumesCount(list, needed);
  return OnceCheckConsumesCount(needed, offer_buy);
}

ConsumeCheck BagConsumes::OnceCheckConsumesCount(const ConsumeTotals& needed, bool offer_buy) {
  ConsumeCheck check;
  ForEachSum(needed, [&](const Consume& sum) {
    // A part-used transfer stone leaves a part of one missing, which is bought or found as a whole one.
    if (const double held = GetConsumesCount(sum); held < *sum.count) {
      // Needing 3 with 1.4 held leaves 1.6, recorded as 2. Only shortfalls get an entry, so an
      // empty `missing` means that each sum is covered.
      SumOf(check.missing, sum) = static_cast<int64_t>(std::ceil(static_cast<double>(*sum.count) - held));
    }
  });
  // An empty price is not enough yet misses nothing, so it fails without a tip.
  check.enough = !needed.empty() && check.missing.empty();
  if (!check.missing.empty()) ShowShortfall(check.missing, offer_buy);
  return check;
}

int64_t BagConsumes::GetConsumeNum(List list) {
  int64_t times = 0;
  for (const Consume& consume : list) {
    if (consume.count.value_or(0) <= 0) continue;
    const auto payable = static_cast<int64_t>(GetConsumesCount(consume) / static_cast<double>(*consume.count));
    times = &consume == &list.front() ? payable : std::min(times, payable);
  }
  return times;
}

int64_t BagConsumes::GetNumByCompose(List list, std::optional<int64_t> cap) {
  ConsumeTotals needed;
  ContinueRecordConsumesCount(list, needed);
  int64_t times = cap.value_or(COMMON_CONSTS::MAX_LOOPS);
  ForEachSum(needed, [&](const Consume& sum) {
    const double held = GetConsumesCount(sum);
    // Holding exactly one portion also lands on 0 here and is lifted to 1 by the last line.
    if (held <= static_cast<double>(*sum.count)) {
      times = 0;
    } else if (*sum.count > 0) {
      // 10 held at 3 each allows 3 times, and 9 held of another item at 4 each lowers that to 2.
      times = std::min(times, static_cast<int64_t>(held / static_cast<double>(*sum.count)));
    }
  });
  return std::max<int64_t>(times, 1);
}

ConsumeLines BagConsumes::GetConsumeRichText(List list) {
  ConsumeLines lines;
  for (const Consume& consume : list) {
    const char* color = CheckOneConsume(consume) ? COLORSTR::GREEN : COLORSTR::RED;
    const int64_t count = consume.count.value_or(0);
    if (consume.type > tagAwardType::qatEquipment) {
      lines.currencies.push_back(
          Format("{image;%s;30,25;0.35}{color;%s;%s/%s}", GetIconByType(consume.type), color,
                 GameMath::GetStringShowMoneynum(static_cast<int64_t>(GetConsumesCount(consume))),
                 GameMath::GetStringShowMoneynum(count)));
      break;
    }
    if (consume.id <= 0) continue;
    lines.items.push_back(Format("%s:{image;%s;30,25;0.35}{color;%s;%s×%s}   %s:{color;%s;%s}",
                                 Language::Common::Consume, ItemData::GetItemIconPath(consume.id), color,
                                 ItemData::GetItemName(consume.id), count, Language::Common::Have, color,
                                 BagData::Instance().GetItemNumInBagById(consume.id)));
  }
  return lines;
}

std::vector<Consume> BagConsumes::GetConsumesByFormat(List list, std::optional<int> sex) {
  if (!sex) sex = RoleData::Instance().GetSex();
  std::vector<Consume> resolved;
  for (const Consume& consume : list) resolved.push_back(consume.ForSex(*sex));
  return resolved;
}

std::string BagConsumes::GetIconByType(tagAwardType type) {
  // A type without a virtual item falls back to item id 0.
  return ItemData::GetItemIconPath(ItemData::GetVirtualItemId(type).value_or(0));
}

}  // namespace tavo
