// The wardrobe: an appearance item of the bag goes in (refused when its kind's cells are full), rises level by level
// for its row's cost (short or at the top changes nothing), and one of a kind is shown, which sets the role's look.
// The free-fashion packs: a bought pack's gift and a pack's task award are claimed once, the gift only when bought.
// Owned items add to the role's attributes.
#include <algorithm>

#include "base/log.h"
#include "base/lookup.h"
#include "config/fashion_cfg.h"
#include "config/level_cfg.h"
#include "protocolcommon/item_type.h"
#include "protocolcommon/protocol/protocol_208_fashion.h"
#include "sandbox/game_server.h"
#include "sandbox/inventory.h"
#include "sandbox/recharge.h"
#include "sandbox/role.h"
#include "sandbox/role_attrs.h"

namespace tavo::sandbox {
namespace {

// Keeps each role's appearance items and free-fashion pack claims in its Wardrobe state, and
// answers client requests through one Fashion object that the server's state owns. Items enter by
// PutIn, and Raise and Show then edit the stored copy in place, its level in fashion_lv and its
// shown mark in zhuan_level. PutIn and Raise end with RefreshAttrs, since Attrs is registered as
// an attribute source and reads the same items. The packs run beside this: a recharge sets a
// bought bit, Claim checks and records what was taken, and SendFree reports it all and notes the
// level it reported, which the tick compares.
constexpr int kFreeFashionRecharge = 8;
// Packs are numbered from 1, and pack N uses bit N - 1 of both signs: pack 3 is the value 4. Code
// that shifts by pack - 1 relies on its caller having kept the number within 1 to kPacks.
constexpr int kPacks = 4;

struct Wardrobe {
  std::map<ItemSeries, ItemDataWrapper> items;
  // One bit for each bought pack; the gift can be claimed only while the pack's bit is set here
  // and clear in award_sign.
  uint32_t buy_sign = 0;
  uint32_t award_sign = 0;
  std::map<int, int> claimed_tasks;  // pack to 1 once its task award was taken
  int64_t sent_level = 0;            // the level that the packs' level task last reported
};

Wardrobe& Of(Role& role) { return role.State<Wardrobe>(); }

// The kind is also the first key of the ImageUpgradeCfg table. 0 marks an item that is no
// appearance, which PutIn refuses, so stored items have kind 1, 2 or 3.
int KindOf(ItemType type) {
  switch (type) {
    case ItemType::itWuHuan: return 1;
    case ItemType::itFashion: return 2;
    case ItemType::itGenuineQi: return 3;
    default: return 0;
  }
}

// Kind 2 takes the default branch, as its look is the role's body model itself.
OBJ_ATTR LookOf(int kind) {
  switch (kind) {
    case 1: return OBJ_ATTR::ACTOR_WEAPON_APPEARANCE;
    case 3: return OBJ_ATTR::ACTOR_GENUINEQI_APPEARANCE;
    default: return OBJ_ATTR::ENTITY_MODEL_ID;
  }
}

class Fashion {
 public:
  // The feature's rules and caches: what it keeps lives in the states of roles and of the server.
  static constexpr bool kKept = false;

  explicit Fashion(GameServer& server) : server_(server) {}

  int Kind(const ItemDataWrapper& item) { return KindOf(GetItemConfig(server_, item.item_id).type); }

  // Looks up the upgrade rows by kind, then by the item's suitId. Null means that the item has no
  // rows: Raise treats it as being at the top, and Attrs adds only its static attributes.
  const std::vector<ImageUpgradeRow>* Rows(const ItemDataWrapper& item) {
    const ItemConfig& config = GetItemConfig(server_, item.item_id);
    const auto& table = server_.Tables().Keep(ImageUpgradeCfg);
    const auto* suits = FindIn(table, KindOf(config.type));
    return suits ? FindIn(*suits, config.suitId) : nullptr;
  }

  // Every owned item counts, shown or not.
  std::vector<TypedAttr> Attrs(Role& role) {
    std::vector<TypedAttr> attrs;
    for (const auto& [series, item] : Of(role).items) {
      const auto statics = GetItemConfig(server_, item.item_id).staitcAttrs;
      attrs.insert(attrs.end(), statics.begin(), statics.end());
      const auto* rows = Rows(item);
      const int level = item.fashion_lv.value_or(0);
      // Level 1 is row 0, and only the current level's row is added, not the rows below it: at
      // level 3 the item gives its static attributes and those of row 2.
      if (rows && level > 0 && level <= std::ssize(*rows)) {
        attrs.insert(attrs.end(), (*rows)[level - 1].attrs.begin(), (*rows)[level - 1].attrs.end());
      }
    }
    return attrs;
  }

  void SendAll(Role& role) {
    SCAllFashionData all;
    for (const auto& [series, item] : Of(role).items) all.fashion_list.push_back(item);
    role.Send(all);
    SendFree(role);
  }

  // All the checks come before TakeStack, so a refused item stays in the bag.
  void PutIn(Role& role, ItemSeries series) {
    const ItemDataWrapper* stack = FindStack(role, series);
    const int kind = stack ? Kind(*stack) : 0;
    if (!kind) return Log("[sandbox] no appearance item {} in the bag", series.ToString());
    Wardrobe& wardrobe = Of(role);
    const int cap = server_.Tables().Keep(GlobalConfig).nImageGridMaxCount;
    const auto owned =
        std::ranges::count_if(wardrobe.items, [&](const auto& entry) { return Kind(entry.second) == kind; });
    // Duplicates are judged by item id, since two pieces of the same item can differ in series.
    const bool same =
        std::ranges::any_of(wardrobe.items, [&](const auto& e) { return e.second.item_id == stack->item_id; });
    if (same || owned >= cap) return role.Hint(same ? "已拥有该外观" : "衣橱已满");
    std::optional<ItemDataWrapper> taken = TakeStack(role, series, 1);
    if (!taken) return;
    // One unit goes in, and it starts without a level and not shown, whatever the stack carried.
    taken->num = 1;
    taken->fashion_lv.reset();
    taken->zhuan_level = 0;
    wardrobe.items[taken->series] = *taken;
    role.Send(SCAddFashionEquip{.item_data = *taken});
    RefreshAttrs(server_, role);
  }

  // The item is changed only after its cost was taken, so a failed payment leaves the level as it
  // was.
  void Raise(Role& role, ItemSeries series) {
    auto found = Of(role).items.find(series);
    if (found == Of(role).items.end()) return Log("[sandbox] no owned appearance {}", series.ToString());
    ItemDataWrapper& item = found->second;
    const auto* rows = Rows(item);
    const int level = item.fashion_lv.value_or(0);
    // The level doubles as the index of the next row. With 3 rows, level 2 pays row 2 and becomes
    // 3; at level 3 no row is left and the raise is refused.
    if (!rows || level >= std::ssize(*rows)) return role.Hint("已达到最高阶");
    const ImageUpgradeRow& next = (*rows)[level];
    std::vector<Consume> cost;
    const int sex = static_cast<int>(role.Get(OBJ_ATTR::ACTOR_SEX));
    for (const Consume& consume : next.consumes) cost.push_back(consume.ForSex(sex));
    // A row without consumes is free and skips the payment.
    if (!cost.empty() && !TakeConsumes(role, cost)) return role.Hint("材料不足");
    item.fashion_lv = level + 1;
    role.Send(SCUpdateEquip{.item_data = item});
    RefreshAttrs(server_, role);
  }

  // Serves both showing and cancelling; either way no other item of the kind stays marked, so at
  // most one of a kind is shown.
  void Show(Role& role, ItemSeries series, bool shown) {
    auto found = Of(role).items.find(series);
    if (found == Of(role).items.end()) return Log("[sandbox] no owned appearance {}", series.ToString());
    const int kind = Kind(found->second);
    for (auto& [other, item] : Of(role).items) {
      // Items that are already unmarked are skipped, so the client hears only of those that
      // change.
      if (Kind(item) != kind || item.zhuan_level == 0 || other == series) continue;
      item.zhuan_level = 0;
      role.Send(SCUpdateEquip{.item_data = item});
    }
    found->second.zhuan_level = shown ? 1 : 0;
    role.Send(SCUpdateEquip{.item_data = found->second});
    const int shape = GetItemConfig(server_, found->second.item_id).shape;
    const int sex = static_cast<int>(role.Get(OBJ_ATTR::ACTOR_SEX));
    // The body model without a fashion is profession times 10 plus sex: profession 2 with sex 1
    // gives 21. Only kind 2 falls back to it; the other kinds' looks are cleared to 0.
    const int own_body = static_cast<int>(role.Get(OBJ_ATTR::ACTOR_PROF)) * 10 + sex;
    role.Set(LookOf(kind), shown ? shape : (kind == 2 ? own_body : 0));
  }

  void SendFree(Role& role) {
    Wardrobe& wardrobe = Of(role);
    // Noted before sending, so that FollowLevels stays quiet until the level moves again.
    wardrobe.sent_level = role.Get(OBJ_ATTR::CREATURE_LEVEL);
    SCFreeFashionData message{.buy_sign = wardrobe.buy_sign, .award_sign = wardrobe.award_sign};
    // Without the table the message still goes out with both signs, only with an empty list.
    const auto table = server_.Tables().GetIfAny(FreeFashionCfg);
    for (int pack = 1; pack <= kPacks; ++pack) {
      if (!table || !table->fashions.contains(pack)) continue;
      const auto claimed = wardrobe.claimed_tasks.find(pack);
      message.list.push_back({.index = pack,
                              .linqu_tag = claimed == wardrobe.claimed_tasks.end() ? 0 : claimed->second,
                              .task_list = {{.task_id = 6, .count = static_cast<int>(wardrobe.sent_level)}}});
    }
    role.Send(message);
  }

  // Task 6 of every pack is the role's level: a role whose level moved hears the packs' state again.
  void FollowLevels() {
    for (Role* role : server_.OnlineRoles()) {
      if (role->Get(OBJ_ATTR::CREATURE_LEVEL) != Of(*role).sent_level) SendFree(*role);
    }
  }

  // Index 1 claims a bought pack's gift and any other index the task award. Both branches record
  // the claim before anything is given, then meet below, so a gift claim receives giftAwards and
  // the first taskAward too.
  void Claim(Role& role, int index, int pack) {
    const auto table = server_.Tables().GetIfAny(FreeFashionCfg);
    const FreeFashionPack* row = table ? FindIn(table->fashions, pack) : nullptr;
    if (!row || row->taskAward.empty()) return Log("[sandbox] free-fashion pack {} has nothing to claim", pack);
    Wardrobe& wardrobe = Of(role);
    const uint32_t bit = 1u << (pack - 1);
    if (index == 1) {
      if (!(wardrobe.buy_sign & bit) || (wardrobe.award_sign & bit)) return role.Hint("未购买或已领取");
      wardrobe.award_sign |= bit;
      GiveAwards(server_, role, row->giftAwards);
    } else {
      // A bought pack has no tasks to earn its award by.
      if (row->tasks.empty()) return role.Hint("没有可领取的任务奖励");
      // The lookup adds a 0 entry for a pack not seen before, which SendFree reports just like a
      // missing one.
      if (wardrobe.claimed_tasks[pack] == 1) return role.Hint("已领取");
      wardrobe.claimed_tasks[pack] = 1;
    }
    const FreeFashionAward& award = row->taskAward.front();
    GiveItem(server_, role, award.IdFor(role.Get(OBJ_ATTR::ACTOR_SEX)), award.count, award.bind);
    SendFree(role);
  }

  // Only marks the pack as bought; its gift waits for Claim. Marking a pack twice changes nothing.
  void Buy(Role& role, int pack) {
    Of(role).buy_sign |= 1u << (pack - 1);
    SendFree(role);
  }

 private:
  GameServer& server_;
};

}  // namespace

void InstallFashion(GameServer& server) {
  // The handlers below capture a reference to this object, so it must stay in the server's state,
  // unreplaced, for as long as they can run.
  auto& owned = server.State<std::unique_ptr<Fashion>>();
  owned = std::make_unique<Fashion>(server);
  Fashion& fashion = *owned;
  AddAttrSource(server, [&fashion](Role& role) { return fashion.Attrs(role); });
  server.OnRoleEntered([&fashion](Role& role) { fashion.SendAll(role); });
  server.OnTick([&fashion](double) { fashion.FollowLevels(); });
  server.On<CSSendXingXiangGuan>(
      [&fashion](Role& role, const CSSendXingXiangGuan& request) { fashion.PutIn(role, request.series); });
  server.On<CSFashionUpgradeReq>(
      [&fashion](Role& role, const CSFashionUpgradeReq& request) { fashion.Raise(role, request.series); });
  server.On<CSHuanhuaEquip>(
      [&fashion](Role& role, const CSHuanhuaEquip& request) { fashion.Show(role, request.series, true); });
  server.On<CSCancelHuanHuaEquip>(
      [&fashion](Role& role, const CSCancelHuanHuaEquip& request) { fashion.Show(role, request.series, false); });
  server.On<CSFreeFashionReq>([&fashion](Role& role, const CSFreeFashionReq& request) {
    // Checked here because Claim shifts by the pack number minus one.
    if (request.type_id < 1 || request.type_id > kPacks)
      return Log("[sandbox] no free-fashion pack {}", request.type_id);
    fashion.Claim(role, request.index, request.type_id);
  });
  OnRecharge(server, [&fashion](Role& role, const RechargeType& type, double) {
    if (type.code != kFreeFashionRecharge) return;
    // The road names no pack: the first one not yet bought is.
    const Wardrobe& wardrobe = role.State<Wardrobe>();
    // With packs 1 and 3 bought, buy_sign is 5 and this purchase marks pack 2, making it 7. When
    // all four are bought, nothing is marked.
    for (int pack = 1; pack <= kPacks; ++pack) {
      if (!(wardrobe.buy_sign & (1u << (pack - 1)))) return fashion.Buy(role, pack);
    }
  });
  // Pack 0 sends the packs' state again, with the progress of now.
  server.Gm("freefashion PACK", [&fashion](Role& role, const GmArgs& args) {
    const int pack = static_cast<int>(args.Int(0, 1));
    // Any number outside 1 to 4 resends, not just 0.
    pack >= 1 && pack <= kPacks ? fashion.Buy(role, pack) : fashion.SendFree(role);
  });
}

}  // namespace tavo::sandbox
