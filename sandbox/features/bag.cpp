// The bag: its stacks, awards and prices, and using, splitting and dropping items.
#include <algorithm>

#include <fmt/format.h>

#include "base/log.h"
#include "base/lookup.h"
#include "base/table_reader.h"
#include "config/bag_config.h"
#include "config/store_cfg.h"
#include "config/vip_cfg.h"
#include "protocolcommon/protocol/protocol_200_bag.h"
#include "protocolcommon/protocol/protocol_202_chat.h"
#include "protocolcommon/role_enums.h"
#include "sandbox/inventory.h"
#include "sandbox/role_level.h"

namespace tavo::sandbox {
namespace {

using enum OBJ_ATTR;

// A careless count must not make a bag that no message can carry.
constexpr size_t kMaxStacks = 1000;
// Durability lost by one use. A stone with 3000 goes to 2000, then to 1000, and its third use
// removes it.
constexpr int64_t kDurabilityPerUse = 1000;
// How far above a visitor's stacks a cross server numbers its own.
constexpr uint64_t kVisitorSeriesGap = uint64_t{1} << 32;

struct Bag {
  Stacks stacks;
  bool operator==(const Bag&) const = default;
};

// Server-wide state: a cache of item configs, the use handlers that features register, and the
// counter that numbers new stacks.
struct Items {
  std::map<int, ItemConfig> configs;
  std::map<int, UseItemHandler> use_by_id;
  std::map<ItemType, UseItemHandler> use_by_type;
  std::set<ItemType> kept_types;
  // The last series handed out. It must outlive a restart, or new stacks would take numbers that
  // stacks in the bags already carry.
  uint64_t last_series = 0;
  // The rest comes from the tables and the features at each start.
  void Keep(auto& keep) { keep(last_series); }
};

// role.State<Visitor>(), on a cross server
struct Visitor {
  // Set when the role comes to visit and read when it enters, to send the bag unasked.
  bool carries_bag = false;
};

Stacks& StacksOf(Role& role) { return role.State<Bag>().stacks; }

void SendBag(Role& role) {
  SCRoleBagItemList list;
  for (const auto& [series, stack] : StacksOf(role)) list.item_list.push_back(stack);
  role.Send(list);
}

// Stores a stack's new count and tells the client in the same step, so the two agree. A count of 0
// or less deletes the stack, after which pointers to it must not be used. The series must be in
// the bag, as `at` throws otherwise.
void SetCount(Role& role, ItemSeries series, int64_t num) {
  if (num > 0) {
    StacksOf(role).at(series).num = num;
    role.Send(SCItemChangeNum{.series = series, .num = num});
  } else {
    StacksOf(role).erase(series);
    role.Send(SCDeleteOneItem{.series = series});
  }
}

// The sum of a price's rows for each item and each currency. Nothing when a row is of no kind that a role holds.
struct Price {
  std::map<int, int64_t> items;
  std::map<OBJ_ATTR, int64_t> money;
};

// Adds up the price row by row and gives nothing as soon as a sum exceeds what the role holds.
// Rows for the same item are summed before they are compared: with 5 pieces held, two rows of 3
// pass at 3 and fail at 6. Nothing is taken here; CanPay and TakeConsumes both build on the
// result.
std::optional<Price> AffordablePrice(Role& role, std::span<const Consume> costs, int64_t times) {
  if (times < 0) return std::nullopt;
  Price price;
  for (const Consume& row : costs) {
    const Consume cost = row.ForSex(static_cast<int>(role.Get(ACTOR_SEX)));
    const std::optional<OBJ_ATTR> money = RewardRypeAttrName(cost.type);
    if (!cost.IsItem() && !money) return std::nullopt;
    int64_t& sum = cost.IsItem() ? price.items[cost.id] : price.money[*money];
    // A row without a count adds nothing.
    sum += cost.count.value_or(0) * times;
    if (sum > (cost.IsItem() ? CountItem(role, cost.id) : role.Get(*money))) return std::nullopt;
  }
  return price;
}

// A teleport stone is one piece that wears out.
bool CountsUses(const ItemConfig& config) { return config.type == ItemType::itFunctionItem && config.dura > 0; }

// The item comes by value, because the handler may change the bag while it runs. True means that
// the handler accepted the use.
bool Use(GameServer& server, Role& role, ItemDataWrapper item, int count) {
  const ItemConfig& config = GetItemConfig(server, item.item_id);
  const Items& items = server.State<Items>();
  // A handler for the very item goes before the one for its type.
  const UseItemHandler* handler = FindIn(items.use_by_id, item.item_id);
  if (!handler) handler = FindIn(items.use_by_type, config.type);
  if (!handler || count < 1 || count > item.num || !MeetsConditions(role, config)) return false;
  // The handler runs before anything is taken, so an item whose handler refuses stays whole.
  if (!(*handler)(role, item, count)) return false;

  // For these types the stack is left as the handler leaves it.
  if (items.kept_types.contains(config.type)) return true;
  // The last use falls through to the other branch, which takes the item away instead of leaving
  // it worn out.
  if (CountsUses(config) && item.durability > kDurabilityPerUse) {
    item.durability -= kDurabilityPerUse;
    ChangeStack(role, item);
  } else {
    TakeStack(role, item.series, count);
  }
  return true;
}

void Split(GameServer& server, Role& role, const CSSplitItemReq& request) {
  const ItemDataWrapper* stack = FindStack(role, request.series);
  // At least one piece must stay behind, and the new stack needs a cell. A split of less than 1 is
  // refused by TakeStack below.
  if (!stack || request.split_num >= stack->num || FreeCells(server, role) < 1) return;
  if (std::optional<ItemDataWrapper> part = TakeStack(role, request.series, request.split_num)) {
    // The part is a copy that still carries the old series, and putting it back under that would
    // overwrite the remainder. Only the series is taken from the new item; binding, durability and
    // the rest stay those of the original.
    part->series = NewItem(server, part->item_id).series;
    PutStack(role, *part, ItemGetType::SplitItem);
  }
}

// Moves as much of the source as the target has room for. Both must be the same item with the same
// binding, and a stack cannot be merged into itself.
void Merge(GameServer& server, Role& role, const CSMergeItemReq& request) {
  const ItemDataWrapper* source = FindStack(role, request.source_series);
  const ItemDataWrapper* target = FindStack(role, request.target_series);
  if (!source || !target || source == target) return;
  if (source->item_id != target->item_id || source->is_bind != target->is_bind) return;
  // With a stack size of 99, a target of 90 and a source of 20, 9 pieces move and 11 stay. For a
  // full target this is 0 or less, which TakeStack refuses, so nothing changes.
  const int64_t moved = std::min(source->num, GetItemConfig(server, target->item_id).dup - target->num);
  // Taking may delete the source, so it is not read again. The target is read after that and must
  // still be in place.
  if (TakeStack(role, source->series, moved)) SetCount(role, target->series, target->num + moved);
}

// Rows for another sex or profession give nothing.
bool IsFor(Role& role, const Award& award) {
  // A sex below 0 or a job of 0 or less means anyone. The job is compared with the role's base
  // profession.
  return (award.sex < 0 || award.sex == role.Get(ACTOR_SEX)) &&
         (award.job <= 0 || award.job == BaseProf(static_cast<int>(role.Get(ACTOR_PROF))));
}

}  // namespace

// --- Items

const ItemConfig& GetItemConfig(GameServer& server, int item_id) {
  // The tables are asked once for each id. An id without a row keeps a default config in the
  // cache, which GiveItem recognises by its item_id of 0.
  const auto [entry, is_new] = server.State<Items>().configs.try_emplace(item_id);
  if (is_new) {
    if (const auto config = server.Tables().GetIfAny(ItemConfigTable(item_id), item_id)) entry->second = *config;
  }
  return entry->second;
}

std::string ItemName(GameServer& server, int item_id) {
  // The language table's name is preferred, under a key such as "n1001" for item 1001; the
  // config's own name is the fallback.
  const std::string* name = FindIn(server.Tables().Keep(Lang::Item), "n" + std::to_string(item_id));
  return name ? *name : GetItemConfig(server, item_id).name;
}

std::string AwardName(GameServer& server, const Award& award) {
  if (award.IsItem()) return ItemName(server, award.id);
  // A currency is named after the virtual item that stands for it, or by a general word when it
  // has none.
  const std::optional<int> shown = VirtualItemIdOf(award.type);
  return shown ? ItemName(server, *shown) : std::string("货币奖励");
}

// Makes a stack without putting it in a bag; PutStack does that. Each call uses up a series
// number, even if the stack is then thrown away. A limited `use_time` runs from this moment, not
// from when the stack reaches the bag.
ItemDataWrapper NewItem(GameServer& server, int item_id, int64_t num, int bind) {
  const ItemConfig& config = GetItemConfig(server, item_id);
  return {.item_id = item_id,
          .num = num,
          .is_bind = bind,
          .type = config.type,
          .icon = config.icon,
          .series = {++server.State<Items>().last_series},
          .durability = config.type == ItemType::itHpPot ? 0 : config.dura,
          .durability_max = config.dura,
          .use_time = config.time > 0 ? server.UnixTime() + config.time : 0};
}

// A missing level, circle or job condition reads as 0 and passes. Gender is compared whenever the
// condition is present, so there a 0 is a real value.
bool MeetsConditions(const Role& role, const ItemConfig& config) {
  using enum UseCondition;
  const int job = config.Condition(ucJob).value_or(0);
  return role.Get(CREATURE_LEVEL) >= config.Condition(ucLevel).value_or(0) &&
         role.Get(ACTOR_CIRCLE) >= config.Condition(ucMinCircle).value_or(0) &&
         (!config.Condition(ucGender) || config.Condition(ucGender) == role.Get(ACTOR_SEX)) &&
         (job == 0 || job == role.Get(ACTOR_PROF));
}

// --- Awards and prices

void GiveItem(GameServer& server, Role& role, int item_id, int64_t count, int bind, ItemGetType reason) {
  const ItemConfig& config = GetItemConfig(server, item_id);
  if (config.item_id == 0) return Log("[sandbox] no item {}", item_id);
  // At least 1, since the loop that makes new stacks counts down by this size and would not
  // advance with 0.
  const int64_t stack_size = std::max(config.dup, 1);
  // Fills up stacks of the same item and binding first. With a size of 99, giving 50 to a stack of
  // 90 adds 9 here and leaves 41 for a new stack. The counts only grow, so SetCount deletes
  // nothing during the loop.
  for (const auto& [series, stack] : StacksOf(role)) {
    const int64_t added = std::min(count, stack_size - stack.num);
    if (stack.item_id != item_id || stack.is_bind != bind || added <= 0) continue;
    SetCount(role, series, stack.num + added);
    count -= added;
  }
  // Giving 250 with a size of 99 makes stacks of 99, 99 and 52. The limit is kMaxStacks, not the
  // free cells, and what does not fit under it is not given.
  for (; count > 0 && StacksOf(role).size() < kMaxStacks; count -= stack_size) {
    PutStack(role, NewItem(server, item_id, std::min(count, stack_size), bind), reason);
  }
}

void GiveAwards(GameServer& server, Role& role, std::span<const Award> awards, int64_t times) {
  for (const Award& award : awards) {
    if (!IsFor(role, award)) continue;
    const int64_t count = award.count * times;
    // Honour can come as an item row, but it goes to the purse and never becomes a stack.
    if (award.IsItem() && award.id == PointItemOf(MoneyType::Honour)) {
      const OBJ_ATTR honour = *PurseOf(MoneyType::Honour);
      role.Set(honour, std::min(role.Get(honour) + count, kMaxMoney));
    } else if (award.IsItem()) {
      GiveItem(server, role, award.id, count, award.bind, ItemGetType::AwardItem);
    } else if (award.type == tagAwardType::qatExp) {
      AddExp(server, role, count);
    } else if (const std::optional<OBJ_ATTR> money = RewardRypeAttrName(award.type)) {
      // Money stops at kMaxMoney. An award of a type that no branch knows is passed over.
      role.Set(*money, std::min(role.Get(*money) + count, kMaxMoney));
    }
  }
}

void GiveAndTell(GameServer& server, Role& role, std::span<const Award> awards, int64_t times) {
  GiveAwards(server, role, awards, times);
  for (const Award& award : awards) {
    // The same filter as in GiveAwards, so no notice names a row meant for another sex or
    // profession.
    if (!IsFor(role, award)) continue;
    if (award.count * times <= 0) continue;
    role.Send(SCSystemTipsMsg{.tips_type = kNoticeAndChatLine,
                              .content = fmt::format("获得{}×{}", AwardName(server, award), award.count * times)});
  }
}

int64_t CountItem(Role& role, int item_id) {
  int64_t count = 0;
  for (const auto& [series, stack] : StacksOf(role)) count += stack.item_id == item_id ? stack.num : 0;
  return count;
}

bool CanPay(Role& role, std::span<const Consume> costs, int64_t times) {
  return AffordablePrice(role, costs, times).has_value();
}

// All or nothing: it fails before touching the bag if bound and unbound pieces together are too
// few.
bool TakeItem(Role& role, int item_id, int64_t count) {
  if (count < 0 || CountItem(role, item_id) < count) return false;
  // Bound pieces go first. Taking 5 from 3 bound and 4 unbound uses up the bound stack and leaves
  // 2 unbound.
  for (const bool bound : {true, false}) {
    // Walks a copy, as TakeStack may delete the stack from the real bag.
    for (const auto& [series, stack] : Stacks(StacksOf(role))) {
      if (count == 0 || stack.item_id != item_id || (stack.is_bind != 0) != bound) continue;
      count -= TakeStack(role, series, std::min(count, stack.num))->num;
    }
  }
  return true;
}

bool TakeConsumes(Role& role, std::span<const Consume> costs, int64_t times) {
  // The whole price is checked before the first piece is taken, so a role never pays half of it.
  // That is why the result of TakeItem can be ignored below.
  const std::optional<Price> price = AffordablePrice(role, costs, times);
  if (!price) return false;
  for (const auto& [item_id, count] : price->items) TakeItem(role, item_id, count);
  for (const auto& [money, amount] : price->money) role.Spend(money, amount);
  return true;
}

// --- Stacks

const Stacks& BagStacks(Role& role) { return StacksOf(role); }

const ItemDataWrapper* FindStack(Role& role, ItemSeries series) { return FindIn(BagStacks(role), series); }

// The cells that the bag page shows: the default ones, those of the VIP grade and those bought.
int FreeCells(GameServer& server, Role& role) {
  const auto& grades = server.Tables().Keep(VipConfig).VipGrade;
  const int64_t grade = role.Get(ACTOR_VIP_GRADE);
  const auto vip = std::ranges::find(grades, grade, &VipGradeRow::vip);
  // The grade's extra cells count only for a grade above 0 that has a row in the table.
  const int64_t given =
      server.Tables().Keep(BagConfig).default_grids + (grade > 0 && vip != grades.end() ? vip->bagAddGrid : 0);
  const int64_t cells = given + role.Get(ACTOR_BAG_BUY_GRID_COUNT);
  // Each stack fills one cell whatever its count. The result can be negative, as GiveItem does not
  // look at the cells, so test it with < 1 and not with == 0.
  return static_cast<int>(cells - std::ssize(StacksOf(role)));
}

void PutStack(Role& role, const ItemDataWrapper& item, ItemGetType reason) {
  // A stack already under this series is replaced, so a new stack needs a series of its own.
  // Nothing is merged here.
  StacksOf(role)[item.series] = item;
  role.Send(SCAddOneItemToBag{.equip = item, .reason = reason});
}

// Takes `count` pieces, or the whole stack when no count is given, and returns them as a stack
// with the same series. A missing stack, or a count below 1 or above what is there, changes
// nothing and returns nothing.
std::optional<ItemDataWrapper> TakeStack(Role& role, ItemSeries series, std::optional<int64_t> count) {
  const ItemDataWrapper* stack = FindStack(role, series);
  if (!stack || (count && (*count < 1 || *count > stack->num))) return std::nullopt;
  // Copied first, because SetCount may delete the original.
  ItemDataWrapper taken = *stack;
  taken.num = count.value_or(stack->num);
  SetCount(role, series, stack->num - taken.num);
  return taken;
}

void ChangeStack(Role& role, const ItemDataWrapper& item) {
  // Without this check the assignment would bring back a stack that has been taken meanwhile.
  if (!FindStack(role, item.series)) return;
  StacksOf(role)[item.series] = item;
  role.Send(SCOneItemInfoChange{.equip = item});
}

// --- Using items

void OnUseItem(GameServer& server, int item_id, UseItemHandler handler) {
  server.State<Items>().use_by_id[item_id] = std::move(handler);
}

void OnUseItem(GameServer& server, ItemType type, UseItemHandler handler, bool consumes) {
  server.State<Items>().use_by_type[type] = std::move(handler);
  // Kept by type, so an item of this type is not used up even when a handler for its own id served
  // it.
  if (!consumes) server.State<Items>().kept_types.insert(type);
}

void UseItems(GameServer& server, Role& role, int item_id, int64_t count) {
  // A copy again, as each use may delete its stack. A stack whose use is refused is skipped and
  // the next one tried; once the count is used up, Use refuses the 0 that is left.
  for (const auto& [series, stack] : Stacks(StacksOf(role))) {
    const int64_t used = std::min(count, stack.num);
    if (stack.item_id == item_id && Use(server, role, stack, static_cast<int>(used))) count -= used;
  }
}

void InstallBag(GameServer& server) {
  // A visitor to a cross server carries its bag there: one bag, whichever server changes it. The stacks that this
  // server makes take their series far above those of the bag, which its home server goes on counting from.
  // The client asks for no bag on a cross server, which sends it as the visitor comes in.
  server.OnRoleVisits([&server](Role& here, Role& home) {
    here.ShareState<Bag>(home);
    here.State<Visitor>().carries_bag = true;
    uint64_t& last = server.State<Items>().last_series;
    // If the highest series at home is 500, this server's next new stack gets at least 4294967797.
    // The maximum keeps the counter from going back when a visitor with lower numbers follows.
    for (const auto& [series, stack] : StacksOf(home)) last = std::max(last, series.value + kVisitorSeriesGap);
  });
  server.OnRoleEntered([](Role& role) {
    if (role.State<Visitor>().carries_bag) SendBag(role);
  });
  server.On<CSGetBagListReq>([](Role& role, const CSGetBagListReq&) { SendBag(role); });
  server.On<CSUseItemReq>([&](Role& role, const CSUseItemReq& request) {
    const ItemDataWrapper* stack = FindStack(role, request.series);
    if (!stack) return;
    // Noted before the use, which may delete the stack that the pointer leads to.
    const int item_id = stack->item_id;
    role.Send(SCUseItemResult{.item_id = item_id, .result = Use(server, role, *stack, request.num)});
  });
  server.On<CSDeleteItemReq>([&](Role& role, const CSDeleteItemReq& request) {
    const ItemDataWrapper* stack = FindStack(role, request.series);
    // Deletes the whole stack, unless the item's config forbids destroying it.
    if (stack && !GetItemConfig(server, stack->item_id).HasFlag(ITEM_FLAG::denyDestroy))
      TakeStack(role, request.series);
  });
  server.On<CSSplitItemReq>([&](Role& role, const CSSplitItemReq& request) { Split(server, role, request); });
  server.On<CSMergeItemReq>([&](Role& role, const CSMergeItemReq& request) { Merge(server, role, request); });

  server.Gm("additem ID [COUNT] [BIND]", [&](Role& role, const GmArgs& args) {
    GiveItem(server, role, static_cast<int>(args.Int(0)), args.Int(1, 1), args.Int(2) != 0);
  });
  server.Gm("delitem ID [COUNT]", [](Role& role, const GmArgs& args) {
    const int item_id = static_cast<int>(args.Int(0));
    // Without a count, all pieces held are taken. Asking for more than the role holds takes none.
    TakeItem(role, item_id, args.Int(1, CountItem(role, item_id)));
  });
  // Goes stack by stack through TakeStack, so that the client hears of each deletion.
  server.Gm("clearbag", [](Role& role, const GmArgs&) {
    while (!StacksOf(role).empty()) TakeStack(role, StacksOf(role).begin()->first);
  });
}

}  // namespace tavo::sandbox
