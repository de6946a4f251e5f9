/*
 * Turns an item instance into a text mark and back, and looks up the ways to get an item. Writing
 * and reading both go through ForLeadingFields, so the two directions agree on the order of the
 * first fields. After those the positions are fixed: one extra number whose meaning depends on the
 * type, then the index list.
 */
#include "game/item/item_link.h"

#include "base/lookup.h"
#include "base/text.h"
#include "config/client_global_cfg.h"
#include "game/item/item_data.h"
#include "game/time/time_ctrl.h"
#include "manager/config_manager.h"
#include "platform/platform.h"

namespace tavo::RichTextUtil {
namespace {

constexpr size_t kWrittenCount = 31;
constexpr size_t kExtraAt = 19;
constexpr size_t kIndexListAt = 20;

// The fields that a link starts with, in its order.
void ForLeadingFields(auto& item, auto visit) {
  // The fold over the comma runs from left to right, which makes the argument order the order in
  // the link.
  const auto each = [&](auto&... fields) { (visit(fields), ...); };
  each(item.item_id, item.quality, item.strengthen_level, item.durability, item.durability_max, item.num, item.flag,
       item.hand_pos);
  for (auto& stone : item.stone_slots) visit(stone);
  each(item.use_time, item.lucky_value, item.sharp, item.type);
}

bool IsFashion(ItemType type) {
  return type == ItemType::itFashion || type == ItemType::itWuHuan || type == ItemType::itShengXiao;
}

}  // namespace

std::string CreateItemStr(const ItemDataWrapper& item) {
  std::vector<std::string> numbers;
  // The cast gives every field, enums included, the same whole-number form.
  const auto write = [&](auto field) { numbers.push_back(std::to_string(static_cast<int64_t>(field))); };
  ForLeadingFields(item, write);
  // Zeros fill the gap after the leading fields, so that the next number lands at index 19, where
  // the reader looks for it.
  numbers.resize(kExtraAt, "0");
  write(IsFashion(item.type) ? item.fashion_index : 0);
  for (const int index : item.index_list) write(index);
  // A short index list is filled up with zeros and a long one is cut: 20 numbers before it leave
  // room for 11 entries.
  numbers.resize(kWrittenCount, "0");
  const ItemConfig& config = ItemData::GetItemConfig(item.item_id);
  return Format("{%s;%s;%s;%s}", "i", Format("%06x", config.color), config.name, Join(numbers, ":"));
}

ItemDataWrapper ParseServerItemParam(std::string_view link) {
  std::vector<std::string> numbers = Split(link, ":");
  // Makes every index read below valid, however short the link is; numbers past the index list are
  // dropped.
  numbers.resize(kIndexListAt + ItemDataWrapper::kIndexListSize);
  const auto number = [&](size_t at) { return ToInt64(numbers[at]).value_or(0); };

  ItemDataWrapper item;
  size_t next = 0;
  // The type is the last field visited, and it must be set before the extra number can be
  // understood.
  ForLeadingFields(item, [&]<class Field>(Field& field) { field = static_cast<Field>(number(next++)); });
  const int64_t extra = number(kExtraAt);
  if (IsFashion(item.type)) {
    item.fashion_index = static_cast<int>(extra & 0xff);
  } else if (ItemData::IsStoneEquipType(item.type)) {
    item.fuling_level = static_cast<int>(extra & 0xff);
    // The low byte is the level and the rest the experience: 1283 is 5 * 256 + 3, so level 3 and
    // experience 5.
    item.fuling_exp = extra >> 8;
  }
  for (size_t at = kIndexListAt; at < numbers.size(); ++at) item.index_list.push_back(static_cast<int>(number(at)));
  return item;
}

std::vector<GetWay> ParseWays(int item_id) {
  // The developers' build shows where an item lacks its ways.
  constexpr std::string_view kTestWays = "{color;edd9b2;精彩活动-测试}{viewLink;Role;角色-测试}";
  const std::string* ways = FindIn(Config(CLIENT_GAME_GLOBAL_CFG).item_get_ways, item_id);
  // On Windows an item without ways goes on to the test text; on other platforms it gets an empty
  // list.
  if (!ways && PLATFORM != Platform::Windows) return {};
  std::vector<GetWay> list = tavo::ParseWays(ways ? *ways : kTestWays, TimeCtrl::GetCurOpenServerDay());
  // What the player follows each way for, so that a window of several sources turns to this item's.
  for (GetWay& way : list) way.item_id = item_id;
  return list;
}

}  // namespace tavo::RichTextUtil
