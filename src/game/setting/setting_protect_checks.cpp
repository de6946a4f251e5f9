// The protection checks that run on the main role while the game runs.
#include "game/setting/setting_protect_data.h"

#include "base/format.h"
#include "base/timer_quest.h"
#include "config/scene_config.h"
#include "game/bag/bag_ctrl.h"
#include "game/common/events/login_event_type.h"
#include "game/common/hud_chat.h"
#include "game/common/hud_tips.h"
#include "game/common/view_def.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "game/scene/main_role.h"
#include "game/scene/scene.h"
#include "game/scene/scene_area.h"
#include "game/setting/setting_data.h"
#include "game/setting/setting_strings.h"
#include "game/shop/shop_ctrl.h"
#include "game/shop/shop_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/zhanjiang/zhanjiang_ctrl.h"
#include "protocolcommon/buff_record.h"

namespace tavo {
namespace {

using namespace GUAJI_SETTING_TYPE;

constexpr double kCheckInterval = 3;
constexpr double kDrugWindow = 0.5;
constexpr int kRunnerPriority = 8;
constexpr int kNoShoppingScene = 5;

bool IsOn(int flag) { return SettingData::GetOneGuajiSetting(flag); }

bool IsBelow(int64_t value, int64_t maximum, int percent) { return maximum > 0 && 100.0 * value / maximum < percent; }

// The main role's object, when the scene has made it; before that its attributes go straight into the record.
const MainRole* SceneRole() {
  const Scene* scene = Scene::Find();
  return scene && scene->IsCreateMainRole() ? &scene->GetMainRole() : nullptr;
}

bool AreaHas(MapAreaAttribute attribute) { return Scene::Instance().GetCurAreaInfo().attr_t.contains(attribute); }

// False when the bag has none.
bool UseOne(int item_id) {
  const auto series = BagData::Instance().GetItemSeriesInBagById(item_id);
  if (series) BagCtrl::Instance().SendUseItem(*series);
  return series.has_value();
}

// While the item is bought automatically, the invitation stays as it is.
void FlushInvitation(MAINUI_TIP_TYPE type, bool missing, int auto_buy_flag) {
  if (!missing) return HudTips::Invite(type, 0);
  if (!IsOn(auto_buy_flag)) HudTips::Invite(type, 1, [] { ViewDef("MainBagView#PerShop").Open(); });
}

// A purchase made for the player is said in the chat's system channel, which covers no window; without a chat, on
// the system line above it.
void Buy(const std::optional<StoreRow>& offer) {
  if (!offer) return;
  ShopCtrl::BuyItemFromStore(offer->id, 1, offer->item);
  const int count = std::max(1, offer->buyOnceCount);
  const std::string line = Format(Language::Setting::AutoBought, ItemData::GetItemName(offer->item), count,
                                  offer->Price().price, ShopData::GetMoneyTypeName(offer->Price().type));
  if (!HudChat::AddSystemLine(line)) SysMsgCtrl::AboveChatWindowRollingEffect(line, 0);
}

}  // namespace

SettingProtectData::SettingProtectData() {
  Bind(LoginEventType::LOADING_COMPLETED, [this] {
    if (!run_) run_ = AddRunObj([this](double now, double) { Update(now); }, kRunnerPriority);
  });
  AddEvent(RoleData::Instance(), RoleData::ROLE_ATTR_CHANGE,
           [this](const auto& change) { RoleDataChangeCallback(change); });
  AddEvent(RoleData::Instance(), RoleData::ATTR_CHANGE(OBJ_ATTR::CREATURE_HP_L),
           [this](const AttrChange& change) { OnMergedHpChange(change); });
}

void SettingProtectData::Update(double now) {
  if (now - check_time_ < kCheckInterval || Scene::Instance().GetMainRole().IsDead()) return;
  check_time_ = now;
  CanCheckHpMpSetting();
  CheckDrugBuySetting();
  AutoCallHeroSetting();
}

void SettingProtectData::RoleDataChangeCallback(const AttrChange& change) {
  using enum OBJ_ATTR;
  // A half announced alone says nothing of the HP: the object keeps the old value until the other half has come,
  // and then announces the merged one.
  const bool is_hp_half = change.key == CREATURE_HP_L || change.key == CREATURE_HP_H;
  own_low_half_ = change.key == CREATURE_HP_L;
  if (change.key == CREATURE_MP || (is_hp_half && !SceneRole())) CanCheckHpMpSetting(change.value < change.old_value);
}

void SettingProtectData::OnMergedHpChange(const AttrChange& change) {
  // The same event name carries the low half's own announcement, right after its general one. That is not the HP:
  // it comes while the half waits, or after the merge, when with the high half 0 it would ask a second time for one
  // drop, and the window's end would drink and flee once more.
  if (std::exchange(own_low_half_, false) || !SceneRole()) return;
  CanCheckHpMpSetting(change.value < change.old_value);
}

void SettingProtectData::CanCheckHpMpSetting(bool is_drop) {
  check_run_ |= is_drop;
  check_again_ = static_cast<bool>(drug_use_timer_);
  if (check_again_) return;
  CheckHpMpSetting();
  drug_use_timer_ = GlobalTimerQuest().AddDelayTimer(
      [this] {
        if (check_again_) CanCheckHpMpSetting();
      },
      kDrugWindow);
}

void SettingProtectData::CheckHpMpSetting() {
  const RoleData& role = RoleData::Instance();
  const SupplyOptions supply = SettingData::GetSupplyData();
  const auto hp_below = [&](int percent) { return IsBelow(role.GetHp(), role.GetMaxHp(), percent); };
  const bool mp_low =
      IsBelow(role.GetAttr(OBJ_ATTR::CREATURE_MP), role.GetAttr(OBJ_ATTR::CREATURE_MAX_MP), supply.mp_percent);

  bool missing = false;
  if (IsOn(HP_AUTO) && hp_below(supply.hp_percent)) missing |= !UseOne(SettingProtectData::GetHpDrug());
  if (IsOn(MP_AUTO) && mp_low) missing |= !UseOne(SettingProtectData::GetMpDrug());
  FlushInvitation(MAINUI_TIP_TYPE::BUY_DRUG, missing, SPECIFIC_DRUG_AUTO_BUY);
  // A check that cannot see the new HP yet leaves the drop to the one that can.
  if (const MainRole* main_role = SceneRole(); main_role && main_role->HasPendingHp()) return;
  if (std::exchange(check_run_, false) && IsOn(HP_AUTO_RUN) && hp_below(supply.hp_run_percent)) Flee();
}

void SettingProtectData::Flee() {
  const int stone = SettingProtectData::GetDeliveryStone();
  if (!AreaHas(MapAreaAttribute::aaSaft) && !AreaHas(MapAreaAttribute::aaSaftRelive)) UseOne(stone);
  FlushInvitation(MAINUI_TIP_TYPE::BUY_LOTUS, !BagData::Instance().HasItem(stone), REMISSION_DRUG_AUTO_BUY);
}

void SettingProtectData::CheckDrugBuySetting() {
  if (Scene::Instance().GetSceneId() == kNoShoppingScene) return;
  if (IsOn(SPECIFIC_DRUG_AUTO_BUY) && !SettingProtectData::HasSpecificDrug())
    Buy(SettingProtectData::GetUsableDrugCfg(false));
  // The slow-recovery potion is bought when the HP is low enough for a potion, and not to keep one in store: whoever
  // gets one is offered it at once, and would drink one after another at full HP.
  const RoleData& role = RoleData::Instance();
  const bool hp_low = IsBelow(role.GetHp(), role.GetMaxHp(), SettingData::GetSupplyData().hp_percent);
  if (IsOn(REMISSION_DRUG_AUTO_BUY) && hp_low &&
      !BagData::Instance().HasItem(SettingProtectData::GetBestRemissionDrug()) &&
      !RoleData::HasBuffGroup(BUFF_GROUP::BLOOD_RETURNING)) {
    Buy(SettingProtectData::GetUsableDrugCfg(true));
  }
}

void SettingProtectData::AutoCallHeroSetting() {
  if (IsOn(AUTO_CALL_HERO) && !AreaHas(MapAreaAttribute::aaNotCallZhanJiang) &&
      ZhanjiangCtrl::CanCallHero(HERO_TYPE::ZC)) {
    ZhanjiangCtrl::SetHeroFightReq(HERO_TYPE::ZC);
  }
}

}  // namespace tavo
