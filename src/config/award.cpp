#include "config/award.h"

#include "base/lookup.h"
#include "base/table_reader.h"

namespace tavo {

std::optional<OBJ_ATTR> RewardRypeAttrName(tagAwardType type) {
  using enum tagAwardType;
  using enum OBJ_ATTR;
  // qatExp, qatRingCrystal, qatRedDiamonds and qat_77 have an item id below but no attribute here,
  // so one lookup may succeed where the other fails.
  static constexpr std::pair<tagAwardType, OBJ_ATTR> kAttrs[] = {
      {qatBindMoney, ACTOR_BIND_COIN},
      {qatMoney, ACTOR_COIN},
      {qat_7, ACTOR_BIND_GOLD},
      {qatYuanbao, ACTOR_GOLD},
      {qatBravePoint, ACTOR_BRAVE_POINT},
      {qat_22, ACTOR_CIRCLE_SOUL},
      {qat_29, ACTOR_CHARM_VALUE},
      {qat_30, ACTOR_WARDROBE},
      {qat_35, ACTOR_RIDE_EXPIRED_TIME},
      {qat_36, ACTOR_SOUL1},
      {qat_67, ACTOR_RUNEESSENCE},
      {qat_59, ACTOR_ENERGY},
      {qat_81, ACTOR_FBJIEJING_VALUE},
      {qat_33, ACTOR_CROSS_KILL_DEVIL_TOKEN},
      {qat_42, ACTOR_KILL_DEVIL_TOKEN},
      {qat_50, ACTOR_GUILD_GONXIAN},
      {qat_40, ACTOR_YUANQI},
      {qat_45, ACTOR_SHIELD_SPIRIT},
  };
  return ValueOf(kAttrs, type);
}

std::optional<int> VirtualItemIdOf(tagAwardType type) {
  using enum tagAwardType;
  static constexpr std::pair<tagAwardType, int> kItems[] = {
      {qatExp, 10001},         {qatBindMoney, 10002},  {qat_7, 10003},          {qatYuanbao, 10007}, {qatMoney, 10008},
      {qatRedDiamonds, 10009}, {qatBravePoint, 10010}, {qatRingCrystal, 10011}, {qat_22, 10012},     {qat_29, 10013},
      {qat_30, 10014},         {qat_33, 10015},        {qat_35, 10016},         {qat_36, 10017},     {qat_40, 10018},
      {qat_42, 10019},         {qat_45, 10020},        {qat_50, 10021},         {qat_59, 10022},     {qat_67, 10023},
      {qat_77, 10061},         {qat_81, 10024},
  };
  return ValueOf(kItems, type);
}

std::optional<OBJ_ATTR> MoneyType2AttrName(MoneyType type) {
  using enum MoneyType;
  using enum OBJ_ATTR;
  // MoneyType numbers differ from tagAwardType: 1 is Coin here but qatExp there, so never cast
  // between them.
  static constexpr std::pair<MoneyType, OBJ_ATTR> kAttrs[] = {
      {BindCoin, ACTOR_BIND_COIN}, {Coin, ACTOR_COIN},          {BindYuanbao, ACTOR_BIND_GOLD},
      {Yuanbao, ACTOR_GOLD},       {Honour, ACTOR_COMBATSCORE},
  };
  return ValueOf(kAttrs, type);
}

void Award::Fields(TableReader& r) {
  r.Opt("type", type).Opt("id", id).Opt("count", count).Opt("bind", bind).Opt("item_id", item_id);
  r.Opt("job", job).Opt("sex", sex).Opt("effectId", effectId).Opt("quality", quality).Opt("strong", strong);
  r.Opt("special", special);
  // An explicit type 0 and a missing type both read as equipment; only this flag separates them,
  // and it also counts in operator==.
  has_type = r.value().Has("type");
  has_job = r.value().Has("job");
  has_sex = r.value().Has("sex");
}

Consume Consume::ForSex(int sex) const {
  if (id_by_sex.empty()) return *this;
  // A sex without an entry gets the default id 1, not the list's first.
  const int* own = FindAt(id_by_sex, sex);
  return {.type = type, .id = own ? *own : Consume().id, .count = count};
}

void Consume::Fields(TableReader& r) {
  r.Opt("type", type)("count", count);
  if (r.value()["id"].IsTable()) {
    r("id", id_by_sex);
    // An empty list leaves id at 1.
    if (!id_by_sex.empty()) id = id_by_sex.front();
  } else {
    r.Opt("id", id);
  }
}

void ItemStack::Fields(TableReader& r) { r("item_id", item_id).Opt("num", num).Opt("is_bind", is_bind); }

}  // namespace tavo
