/*
 * Links the god-equipment windows to the server, the role, the bag and the reminder dots. The
 * request methods only send a message. Answers come back through the handlers registered in the
 * constructor, which store them in data_ and in some cases ask for a recount. Role, bag,
 * equipment, wing and day events pick which dots may have changed and call RecountRemind for those
 * names. GetRemindNum is the check registered for each name, and it takes the number from
 * ReXueGodEquipData. The compose dots are the costly ones, so their recounts are delayed, and bag
 * changes are gathered first.
 */
#include "game/rexue_god_equip/rexue_god_equip_ctrl.h"

#include "game/bag/bag_data.h"
#include "game/common/events/login_event_type.h"
#include "game/common/events/other_event_type.h"
#include "game/common/remind_manager.h"
#include "game/item/item_data.h"
#include "game/rexue_god_equip/rexue_fuzhuang_views.h"
#include "game/rexue_god_equip/rexue_god_equip_views.h"
#include "game/role/role_data.h"
#include "game/wing/wing_data.h"
#include "protocolcommon/protocol/protocol_206_god_equip.h"
#include "protocolcommon/protocol/protocol_7.h"

namespace tavo {
namespace {

constexpr double kComposeDelay = 0.2;
// How long the bag must go without a change before the compose dots are recounted; the recount
// then adds kComposeDelay of its own.
constexpr double kBagQuiet = 0.5;
constexpr double kExchangeAfterLogin = 2;

// Walking whole compose tables and the pet's gear, these wait for a quiet bag.
constexpr const char* kComposeReminds[] = {RemindName::YingYiCompose, RemindName::ZhanChongComposeVic,
                                           RemindName::ZhanChongComposeGod};

void RecountCompose() {
  for (const char* name : kComposeReminds) RecountRemind(name, kComposeDelay);
}
void RecountShenzhu() {
  for (const char* name : RemindName::RexueShenzhu) RecountRemind(name);
}
void RecountSteelGrain() {
  RecountRemind(RemindName::RexueSteelGrain);
  RecountRemind(RemindName::RexueZhuhun);
}

}  // namespace

// data_ is built before the messages, reminder checks and events are hooked up, because their
// handlers use it without a null check. On a refused controller it stays null, and none of those
// handlers is registered.
ReXueGodEquipCtrl::ReXueGodEquipCtrl() {
  // A second controller is refused and builds nothing: its windows, messages and dots would stand twice.
  if (Find() != this) return;
  data_ = std::make_unique<ReXueGodEquipData>();
  view_ = std::make_unique<ReXueGodEquipView>();
  rexue_shenge_view_ = std::make_unique<RexueShengeView>();
  steel_grain_attr_view_ = std::make_unique<RexueSteelGrainAttr>();
  steel_grain_suit_view_ = std::make_unique<RexueSteelGrainSuit>();
  shenzhu_page_ = std::make_unique<RexueShenzhuView>();
  master_with_somw_view_ = std::make_unique<MasterWithSomwView>();
  RegisterProtocol(*this, &ReXueGodEquipCtrl::OnAllShenzhuData);
  RegisterProtocol(*this, &ReXueGodEquipCtrl::OnAllShengeData);
  RegisterProtocol(*this, &ReXueGodEquipCtrl::OnShenzhuResult);
  RegisterProtocol(*this, &ReXueGodEquipCtrl::OnShengeResult);
  RegisterProtocol(*this, &ReXueGodEquipCtrl::OnSteelGrainResult);
  RegisterProtocol(*this, &ReXueGodEquipCtrl::OnSteelGrainData);
  RegisterProtocol(*this, &ReXueGodEquipCtrl::SCSetMasterLevel);
  RegisterProtocol(*this, &ReXueGodEquipCtrl::SCSetMasterAllLevel);

  std::vector<std::string> names = {RemindName::WingViceCompose, RemindName::WingGodCompose, RemindName::YingYiCompose,
                                    RemindName::ZhanChongComposeVic, RemindName::ZhanChongComposeGod};
  names.insert(names.end(), RemindName::RexueShenzhu.begin(), RemindName::RexueShenzhu.end());
  names.insert(names.end(), {RemindName::RexueSteelGrain, RemindName::RexueZhuhun, RemindName::RexueChuanshi,
                             RemindName::RexueAdvanced, RemindName::MasterWithUpg, RemindName::MasterWithAdv,
                             RemindName::RexueGodEquipDuiHuan});
  for (const std::string& name : names) {
    // The check keeps its own copy of the name: the loop variable refers into a local vector that
    // is gone when the constructor ends. A name added to the list also needs a branch in
    // GetRemindNum, or its dot counts 0.
    Own(RemindManager::Instance().RegisterCheckRemind(name, [this, name] { return GetRemindNum(name); }));
  }

  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { OnRecvMainRoleInfo(); });
  Bind(OtherEventType::PASS_DAY, [this] { OnDayChange(); });
  Bind(OtherEventType::OPEN_DAY_CHANGE, [this](int) { OnDayChange(); });
  AddEvent(RoleData::Instance(), RoleData::ROLE_ATTR_CHANGE,
           [this](const AttrChange& change) { OnRoleAttrChange(change); });
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [this](const BagNotice& notice) { OnBagItemChange(notice); });
  AddEvent(EquipData::Instance(), EquipData::CHANGE_ONE_EQUIP,
           [this](const EquipChange& change) { OnEquipChange(change.slot); });
  // A wing piece put on or taken off changes what the wing compose pages can make.
  AddEvent(WingData::Instance(), WingData::WING_EQUIP_CHANGE, [this](ItemType) {
    RecountRemind(RemindName::WingViceCompose);
    RecountRemind(RemindName::WingGodCompose);
  });
}

// Defaulted here, where the included headers make the window types complete, as unique_ptr needs
// in order to delete them.
ReXueGodEquipCtrl::~ReXueGodEquipCtrl() = default;

void ReXueGodEquipCtrl::ReqComspoeEquip(int compose_type, int equip_pos, int pet_id) {
  Send(CSComposeEquipReq{.compose_type = compose_type, .equip_pos = equip_pos, .pet_id = pet_id});
}

void ReXueGodEquipCtrl::ReqRexueShenzhu(int slot, int index_1, int index_2) {
  Send(CSRexueShenzhu{.slot = slot, .index_1 = index_1, .index_2 = index_2});
}

void ReXueGodEquipCtrl::ReqRexueShenge(int slot) { Send(CSRexueShenge{.slot = slot}); }

void ReXueGodEquipCtrl::ReqSteelGrain(int slot) { Send(CSSteelGrainUpgrade{.slot = slot}); }

void ReXueGodEquipCtrl::CSReqMaster(int slot) { Send(CSKillArrayMasterReq{.slot = slot}); }

// Goes through Find() and does nothing when there is no controller. The suit type is set before
// the window opens, so that it is in place when the window shows.
void ReXueGodEquipCtrl::OpenRexueSteelGrainSuit(int suit_type) {
  ReXueGodEquipCtrl* ctrl = Find();
  if (!ctrl) return;
  ctrl->steel_grain_suit_view_->SetType(suit_type);
  ViewDef("RexueSteelGrainSuit").Open();
}

// Reached from the login timer, a change of day, and a change of VIP grade, level or circle.
void ReXueGodEquipCtrl::FlushDuiHuan() { data_->InitData(); }

void ReXueGodEquipCtrl::OnAllShenzhuData(const tavo::SCAllShenzhuData& message) { data_->SetAllShenzhuData(message); }
void ReXueGodEquipCtrl::OnAllShengeData(const tavo::SCAllShengeData& message) { data_->SetAllShengeData(message); }
void ReXueGodEquipCtrl::OnShenzhuResult(const tavo::SCShenzhuResult& message) { data_->SetShenzhuResult(message); }
void ReXueGodEquipCtrl::OnShengeResult(const tavo::SCShengeResult& message) { data_->SetShengeResult(message); }

// The injected soul of the warm-blood pieces is steel grain too: both dots follow the levels.
void ReXueGodEquipCtrl::OnSteelGrainResult(const SCSteelGrainResult& message) {
  data_->SetSteelGrainResult(message);
  RecountSteelGrain();
}

void ReXueGodEquipCtrl::OnSteelGrainData(const SCSteelGrainData& message) {
  data_->SetSteelGrainData(message);
  RecountSteelGrain();
}

// The parameter type needs its tavo:: prefix, since inside the class the bare name finds this
// method. Only the upgrade dot follows the master levels; MasterWithAdv is recounted on bag,
// equipment, level and circle changes.
void ReXueGodEquipCtrl::SCSetMasterLevel(const tavo::SCSetMasterLevel& message) {
  data_->SetMasterLevel(message);
  RecountRemind(RemindName::MasterWithUpg);
}
void ReXueGodEquipCtrl::SCSetMasterAllLevel(const tavo::SCSetMasterAllLevel& message) {
  data_->SetMasterAllLevel(message);
  RecountRemind(RemindName::MasterWithUpg);
}

// Boolean answers become 1 or 0, the others pass through as counts, and an unknown name gives 0.
// The RexueShenzhu names share one branch by their prefix, and the data object tells them apart by
// the full name.
int ReXueGodEquipCtrl::GetRemindNum(std::string_view name) const {
  using namespace RemindName;
  if (name == WingViceCompose) return ReXueGodEquipData::GetWingEquipRemind(1) ? 1 : 0;
  if (name == WingGodCompose) return ReXueGodEquipData::GetWingEquipRemind(2) ? 1 : 0;
  if (name == YingYiCompose) return ReXueGodEquipData::SingleCanPoint(1) ? 1 : 0;
  if (name == ZhanChongComposeVic) return ReXueGodEquipData::GetZhanChongRemind(false);
  if (name == ZhanChongComposeGod) return ReXueGodEquipData::GetZhanChongRemind(true);
  if (name.starts_with("RexueShenzhu")) return data_->GetShenzhuRemindNum(name);
  if (name == RexueSteelGrain) return ReXueGodEquipData::GetSteelGrainRemindNum(3);
  if (name == RexueZhuhun) return ReXueGodEquipData::GetSteelGrainRemindNum(1);
  if (name == RexueChuanshi) return ReXueGodEquipData::GetChuanshiRemind();
  if (name == RexueAdvanced) return ReXueGodEquipData::GetRexueRemind();
  if (name == MasterWithUpg) return ReXueGodEquipData::GetMasterUpgRimed();
  if (name == MasterWithAdv) return ReXueGodEquipData::GetMasterAvdRimed();
  if (name == RexueGodEquipDuiHuan) return data_->GetExchangeRemindNum();
  return 0;
}

void ReXueGodEquipCtrl::OnRecvMainRoleInfo() {
  // A repeated event while the timer is pending starts no second one. The callback empties the
  // handle, so a later event can start the timer again.
  if (!timer_) {
    timer_ = AddDelayTimer(
        [this] {
          timer_ = {};
          FlushDuiHuan();
        },
        kExchangeAfterLogin);
  }
  RecountCompose();
  RecountShenzhu();
  RecountSteelGrain();
}

void ReXueGodEquipCtrl::OnDayChange() {
  FlushDuiHuan();
  RecountCompose();
}

// Each attribute touches only what depends on it. A coin change recounts the three compose dots, a
// gold change the two steel grain dots, while a level or circle change also runs FlushDuiHuan and
// recounts MasterWithAdv. Other keys cost nothing.
void ReXueGodEquipCtrl::OnRoleAttrChange(const AttrChange& change) {
  switch (change.key) {
    case OBJ_ATTR::ACTOR_VIP_GRADE: FlushDuiHuan(); break;
    case OBJ_ATTR::CREATURE_LEVEL:
    case OBJ_ATTR::ACTOR_CIRCLE:
      FlushDuiHuan();
      RecountCompose();
      RecountRemind(RemindName::MasterWithAdv);
      break;
    case OBJ_ATTR::ACTOR_COIN: RecountCompose(); break;
    case OBJ_ATTR::ACTOR_GOLD: RecountSteelGrain(); break;
    default: break;
  }
}

void ReXueGodEquipCtrl::OnBagItemChange(const BagNotice& notice) {
  // Every change restarts the wait: with changes at 0, 0.3 and 0.6, RecountCompose runs once, at
  // 1.1. The other dots below don't wait for it.
  delay_timer_.Cancel();
  delay_timer_ = AddDelayTimer(
      [this] {
        delay_timer_ = {};
        RecountCompose();
      },
      kBagQuiet);

  // The order must match the sets array below, since a flag's value is its index there. Exchange
  // comes after the six set-driven flags and so doubles as the array's size; new set-driven flags
  // belong before it.
  enum Flag { Shenzhu, SteelGrain, WarmBlood, HandedDown, KillArray, Wing, Exchange, kFlags };
  std::array<bool, kFlags> flags{};
  const std::array<const std::set<int>*, Exchange> sets{
      &data_->GetShenzhuLevelConsumeId(),        &data_->GetSteelGrainConsumeId(),
      &data_->GetRexueSynthesisConusmeId(),      &data_->GetChuanshiSynthesisConusmeId(),
      &data_->GetMasterWithSynthesisConusmeId(), &data_->GetSwingEquipSynthesisConsumeId()};
  for (const BagChange& change : notice.GetChangeDataList()) {
    // A whole-list change, or one without item data, names no item to look up, so every group
    // counts as touched.
    if (change.change_type == ITEM_CHANGE_TYPE::LIST || !change.data) {
      flags.fill(true);
      break;
    }
    const int id = change.data->item_id;
    for (int flag = 0; flag < Exchange; ++flag) flags[flag] = flags[flag] || sets[flag]->contains(id);
    // This group is told by the item's configured type, not by a set of ids.
    flags[Exchange] = flags[Exchange] || ItemData::GetItemConfig(id).type == ItemType::itItemEquivalence;
    if (std::ranges::all_of(flags, std::identity{})) break;
  }
  // Flags are acted on after the loop, so twenty changed steel grain materials still lead to one
  // RecountSteelGrain.
  if (flags[Shenzhu]) RecountShenzhu();
  if (flags[SteelGrain]) RecountSteelGrain();
  if (flags[WarmBlood]) RecountRemind(RemindName::RexueAdvanced);
  if (flags[HandedDown]) RecountRemind(RemindName::RexueChuanshi);
  if (flags[KillArray]) RecountRemind(RemindName::MasterWithAdv);
  if (flags[Wing]) {
    RecountRemind(RemindName::WingViceCompose);
    RecountRemind(RemindName::WingGodCompose);
  }
  if (flags[Exchange]) RecountRemind(RemindName::RexueGodEquipDuiHuan);
}

// The Shenzhu dots are recounted for any slot. The remaining tests are independent, so one slot
// may trigger several, and the range tests include both end slots.
void ReXueGodEquipCtrl::OnEquipChange(int slot) {
  RecountShenzhu();
  if (ReXueGodEquipData::IsSteelGrainEquipSlot(slot)) RecountSteelGrain();
  if (slot >= EquipSlot::itHandedDownWeaponPos && slot <= EquipSlot::itHandedDownEquipMaxPos)
    RecountRemind(RemindName::RexueChuanshi);
  if (slot >= EquipSlot::itWarmBloodDivineswordPos && slot <= EquipSlot::itWarmBloodEquipMaxPos)
    RecountRemind(RemindName::RexueAdvanced);
  // A changed piece here affects both master dots, whereas a bag change recounts only
  // MasterWithAdv.
  if (slot >= EquipSlot::itKillArrayShaPos && slot <= EquipSlot::itKillArrayLifePos) {
    RecountRemind(RemindName::MasterWithUpg);
    RecountRemind(RemindName::MasterWithAdv);
  }
}

}  // namespace tavo
