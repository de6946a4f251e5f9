/*
 * Turns the player's saved options into answers for the callers, using the bag, the role and the
 * shop. Saved choices are positions in item lists, so the bag and shop checks go through the
 * getters that make item ids of them. Nothing is remembered between calls.
 */
#include "game/setting/setting_protect_data.h"

#include <algorithm>

#include "base/lookup.h"
#include "config/scene_config.h"
#include "game/bag/bag_data.h"
#include "game/common/game_vo.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "game/scene/scene.h"
#include "game/setting/setting_data.h"
#include "game/shop/shop_data.h"

namespace tavo {
namespace {

constexpr int kHotItemsStore = 1;
// Drops with an id from here up, or with none, are money.
constexpr int kFirstMoneyItem = 65535;

int ItemAt(std::span<const int> item_ids, int position) {
  const int* id = FindAt(item_ids, position);
  return id ? *id : 0;
}

}  // namespace

// The order of the tests decides: the scene's ban, then the player's entry for the item, yes or
// no, then acceptance of unlisted items. Money is left to its type's minimum: with 1000, a heap of
// 999 stays.
bool SettingProtectData::CheckPickFallItemSetting(const FallItemVo& drop) {
  const auto scene = Scene::Instance().GetSceneServerConfig();
  if (scene && scene->oneKeyPickUp == 1) return false;
  const ItemFilter& filter = SettingData::GetPuckupList();
  if (const bool* listed = FindIn(filter.by_item_id, drop.item_id)) return *listed;
  if (drop.item_id > 0 && drop.item_id < kFirstMoneyItem) return true;
  const int64_t* minimum = FindIn(filter.min_count_by_type, drop.item_type);
  return !minimum || drop.item_num >= *minimum;
}

bool SettingProtectData::SettingPlayNow(CHANNEL_TYPE channel) {
  using enum CHANNEL_TYPE;
  using namespace SETTING_TYPE;
  // BIGTEAM follows the team's option. A channel missing here asks for flag 0, while the options
  // count from 1.
  constexpr std::pair<CHANNEL_TYPE, int> kFlags[] = {
      {NEAR, NEAR_C_SPEECH},    {WORLD, WORLD_C_SPEECH},     {GUILD, GUILD_C_SPEECH},    {TEAM, TEAM_C_SPEECH},
      {BIGTEAM, TEAM_C_SPEECH}, {PRIVATE, PRIVATE_C_SPEECH}, {SPEAKER, SPEAKER_C_SPEECH}};
  return SettingData::GetOneSysSetting(ValueOf(kFlags, channel).value_or(0));
}

bool SettingProtectData::IsSpectficDrug(int item_id) { return std::ranges::count(SettingData::DRUG_T, item_id) > 0; }

int SettingProtectData::GetHpDrug() {
  return ItemAt(SettingData::DRUG_T, SettingData::GetSelectOptionData().hp_select);
}

int SettingProtectData::GetMpDrug() {
  return ItemAt(SettingData::DRUG_T, SettingData::GetSelectOptionData().mp_select);
}

int SettingProtectData::GetDeliveryStone() {
  return ItemAt(SettingData::DELIVERY_T, SettingData::GetSelectOptionData().run_select);
}

bool SettingProtectData::HasSpecificDrug() {
  return BagData::Instance().HasItem(GetHpDrug()) && BagData::Instance().HasItem(GetMpDrug());
}

int SettingProtectData::GetBestRemissionDrug() {
  // The first entry is also the answer when the role's circle is too low for all, so the list must
  // not be empty. With circles 0, 1 and 3, a role at 2 gets the second.
  int best = SettingData::REMISSION_DRUG.front();
  int best_circle = 0;
  for (const int id : SettingData::REMISSION_DRUG) {
    const int circle = ItemData::GetItemLevel(id).circle;
    if (circle > RoleData::Instance().GetCircle() || circle < best_circle) continue;
    best = id;
    best_circle = circle;
  }
  return best;
}

std::optional<StoreRow> SettingProtectData::GetUsableDrugCfg(bool remission) {
  const int best = GetBestRemissionDrug();
  for (const StoreRow& row : ShopData::GetShopCfg(kHotItemsStore)) {
    const bool wanted =
        remission ? row.item == best
                  : (row.item == GetHpDrug() || row.item == GetMpDrug()) && !BagData::Instance().HasItem(row.item);
    // A remission potion must be affordable in its whole batch: 10 at 50 each need 500. For a
    // chosen potion the price of one is enough.
    const int64_t price = row.Price().price * (remission ? row.buyOnceCount : 1);
    if (wanted && price <= ShopData::GetMoneyHeld(row.Price().type)) return row;
  }
  return std::nullopt;
}

}  // namespace tavo
