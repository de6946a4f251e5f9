/*
 * Keeps the server's latest word on the diamond pet and the legend pets, and turns differences
 * between two messages into effects on the client. Each message setter copies the old state,
 * stores the new one, tells listeners and recounts its red dot; what rose in between starts
 * diamonds flying, completes a dig or opens an upgrade tip. The first message of each kind is the
 * baseline and plays none of these. Bag and role attribute changes recount the dots between
 * messages, and the static getters read the same stored records.
 */
#include "game/diamond_pet/diamond_pet_data.h"

#include <algorithm>

#include "base/clock.h"
#include "game/bag/bag_data.h"
#include "game/common/remind_manager.h"
#include "game/common/res_path.h"
#include "game/common/setting_type.h"
#include "game/diamond_pet/diamond_pet_ctrl.h"
#include "game/role/role_data.h"
#include "game/setting/setting_data.h"
#include "game/time/time_ctrl.h"
#include "game/tip/tip_ctrl.h"
#include "game/zs_vip/zs_vip_data.h"
#include "manager/config_manager.h"
#include "protocolcommon/item_type.h"
#include "protocolcommon/protocol.h"

namespace tavo {
namespace {

constexpr float kUpgradeTipScale = 2;
constexpr float kLegendTipHeight = 300;

// Above the pet's spot, by legend pet index from 1. The page lifts the seventh less than the tip.
constexpr int kTipOffsets[] = {80, 20, 60, 70, 30, 30, -30};
constexpr int kPageOffsets[] = {80, 20, 60, 70, 30, 30, 10};

UpgradeEffect PetUpgradeEffect(int effect_ui, int level, Vec2 offset) {
  return {.lv = level,
          .anim = ResPath::GetEffectUiAnimPath(effect_ui),
          .frame_time = FrameTime::Stand,
          .scale = kUpgradeTipScale,
          .offset = offset};
}

}  // namespace

// Both tables are indexed by pet_index − 1 under one bounds check, so they must stay the same
// length. Pet 7 gives -30 on the tip and 10 on the page; pet 0 or 8 gives 0.
int DiamondPetData::LegendPetOffset(int pet_index, bool on_page) {
  if (pet_index < 1 || pet_index > static_cast<int>(std::size(kTipOffsets))) return 0;
  return (on_page ? kPageOffsets : kTipOffsets)[pet_index - 1];
}

DiamondPetData::DiamondPetData() {
  Own(RemindManager::Instance().RegisterCheckRemind(RemindName::DiamondPetCanActivate, &GetRemindIndex));
  Own(RemindManager::Instance().RegisterCheckRemind(RemindName::LegendPetCanActivate, &GetLegendRemindIndex));
  // The dot's condition compares role levels, so it can change with no message about the pet.
  for (const OBJ_ATTR attr : {OBJ_ATTR::CREATURE_LEVEL, OBJ_ATTR::ACTOR_CUTTING_LEVEL}) {
    AddEvent(RoleData::Instance(), RoleData::ATTR_CHANGE(attr),
             [] { RecountRemind(RemindName::DiamondPetCanActivate); });
  }
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [this](const BagNotice& notice) { OnBagChange(notice); });
  // This listener has a handle of its own, apart from the others, so that DiscardHalfOpenedBox can
  // end it alone.
  box_discard_ = BagData::Instance().AddEventListener(BagData::BAG_ITEM_CHANGE,
                                                      [this](const BagNotice&) { DiscardHalfOpenedBox(); });
  // Gathers the items that raising a legend pet costs, over all pets and levels, so that
  // OnBagChange can pass over changes to other items. It is built once, here.
  if (const auto pets = FindConfig(LegendPetsCfg)) {
    for (const auto& pet : pets->upgradecfg) {
      for (const auto& level : pet.levels) {
        for (const Consume& consume : level.consumes) {
          if (consume.id > 0) item_id_listen_.insert(consume.id);
        }
      }
    }
  }
}

int64_t DiamondPetData::GetExDiamond() {
  int64_t sum = 0;
  for (const PiggybankEntry& entry : Instance().data_.piggybank_list) sum += entry.money;
  return sum;
}

// The static pointer keeps the table alive after the return, so the row stays valid until a later
// call takes up another table; don't store it for long. Rows are matched by their indx field, not
// by their place in the table.
const PiggyBankRow* DiamondPetData::GetPiggyBank(int position) {
  static std::shared_ptr<const std::vector<PiggyBankRow>> rows;
  rows = FindConfig(zPiggyBank);
  if (!rows) return nullptr;
  const auto row = std::ranges::find(*rows, position, &PiggyBankRow::indx);
  return row == rows->end() ? nullptr : &*row;
}

// With a level maximum of 100, 120 found today and 30 in the piggy bank the cap is 120 + 30 = 150.
// Without a level row it is today's count plus the piggy bank.
int64_t DiamondPetData::GetDiamondCap() {
  const DiamondPetsTable::Level* level = CurrentLevel();
  const int64_t today = Instance().data_.today_diamond;
  return std::max<int64_t>(today, level ? level->diamondMax : 0) + GetExDiamond();
}

// The static pointer holds the table that the returned row lies in, as in GetPiggyBank.
const DiamondPetsTable::Level* DiamondPetData::CurrentLevel() {
  static std::shared_ptr<const DiamondPetsTable> table;
  table = FindConfig(DiamondsPetsConfig);
  return table ? table->LevelAt(Instance().data_.pet_lv) : nullptr;
}

bool DiamondPetData::IsLegendPetPickUp() {
  const DiamondPetData* self = Find();
  return self && self->legend_pet_data_.LevelOf(2) > 0 &&
         SettingData::GetOneGuajiSetting(GUAJI_SETTING_TYPE::AUTO_DIAMOND_PET) && self->legend_pet_data_.index != 0;
}

// The value 0x0302 gives counter 0 = 2 and counter 1 = 3, the rest 0; a counter ranges from 0 to
// 255.
LuckCounters DiamondPetData::DecodeLuckCounters(uint64_t value) {
  LuckCounters counters{};
  for (size_t k = 0; k < counters.size(); ++k) counters[k] = static_cast<int>((value >> (8 * k)) & 0xFF);
  return counters;
}

// One bit per luck type, lowest first: 5 gives 1, 0, 1 and then zeros. Bits above the eighth are
// dropped.
LuckCounters DiamondPetData::DecodeLuckStates(uint32_t bits) {
  LuckCounters states{};
  for (size_t k = 0; k < states.size(); ++k) states[k] = (bits >> k) & 1;
  return states;
}

// The old record is copied whole before the fields are overwritten, as the comparisons below need
// both. Listeners are told before the effects start, so they already read the new state.
void DiamondPetData::SetDiamondPetData(const SCDiamondPetInfo& message) {
  const DiamondPetRecord before = data_;
  data_.pet_lv = message.pet_lv;
  data_.excavate_times = message.excavate_times;
  data_.today_diamond = message.today_diamond;
  data_.piggybank_list = message.piggybank_list;
  data_.luck_state_list = DecodeLuckStates(message.luck_parm);
  data_.luck_times_list = DecodeLuckCounters(message.luck_parm2.value);
  data_.luck_extimes_list = DecodeLuckCounters(message.luck_parm3.value);
  data_.luck_item_times_list = DecodeLuckCounters(message.luck_parm4.value);
  DispatchEvent(DIAMOND_PET_DATA_CHANGE);

  // Closed for the first message: against the empty record, the totals reached before login would
  // look like rises and play their effects.
  if (can_play_diamond_obtain_) {
    if (data_.excavate_times > before.excavate_times) DiamondPetCtrl::CompleteExcavate();
    if (data_.today_diamond > before.today_diamond) DiamondPetCtrl::StartFlyDiamond();
    if (data_.pet_lv > before.pet_lv) {
      const auto table = FindConfig(DiamondsPetsConfig);
      const DiamondPetsTable::Level* level = table ? table->LevelAt(data_.pet_lv) : nullptr;
      TipCtrl::OpenUpgradeTip(PetUpgradeEffect(level ? level->effect_ui : 1, 1, {}));
    }
  }
  can_play_diamond_obtain_ = true;
  SetTodayDiamonds(data_.today_diamond);
  RecountRemind(RemindName::DiamondPetCanActivate);
}

// The new total is stored before the event goes out. A fall fires nothing but becomes the new
// base: 500, then 0, then 20 fires once, with 20.
void DiamondPetData::SetTodayDiamonds(int64_t total) {
  const std::optional<int64_t> before = std::exchange(today_diamonds_, total);
  if (before && total > *before) DispatchEvent(OBTAIN_DIAMOND, total - *before);
}

void DiamondPetData::SetLegendPetData(const SCLegendPetData& message) {
  const std::vector<LegendPetEntry> before = legend_pet_data_.pet_list;
  legend_pet_data_ = {.index = message.index,
                      .times = message.times,
                      .sign = message.sign,
                      .time = NOW_TIME + message.time,
                      .receive_time = message.receive_time,
                      .pet_list = message.pet_list};
  const auto pets = FindConfig(LegendPetsCfg);
  // Compares the pets that both lists hold. On the first message the old list is empty, so no tips
  // open for pets raised earlier.
  for (int index = 1; index <= std::min(std::ssize(before), std::ssize(message.pet_list)); ++index) {
    const int level = message.pet_list[index - 1].pet_lv;
    if (level <= before[index - 1].pet_lv) continue;
    const LegendPetsTable::Pet* pet = pets ? pets->PetAt(index) : nullptr;
    // Pet 1 stands at 300 + 80 = 380, pet 7 at 300 - 30 = 270.
    const Vec2 offset{0, kLegendTipHeight + static_cast<float>(LegendPetOffset(index, false))};
    TipCtrl::OpenUpgradeTip(PetUpgradeEffect(pet ? pet->effect_ui : 1, level, offset));
  }
  DispatchEvent(LEGEND_PET_DATA_CHANGE);
  RecountRemind(RemindName::LegendPetCanActivate);
}

// Looks at the level after the current one, so a pet without a further row shows no dot. Both the
// creature level and the zs VIP level must be reached.
int DiamondPetData::GetRemindIndex() {
  const DiamondPetData* self = Find();
  const auto table = FindConfig(DiamondsPetsConfig);
  if (!self || !table) return 0;
  const DiamondPetsTable::Level* next = table->LevelAt(self->data_.pet_lv + 1);
  if (!next) return 0;
  const bool level_met = RoleData::Instance().GetAttr(OBJ_ATTR::CREATURE_LEVEL) >= next->condition.lv;
  return level_met && ZsVipData::GetZsVipLv() >= next->condition.zslv ? 1 : 0;
}

int DiamondPetData::GetLegendRemindIndex() {
  const DiamondPetData* self = Find();
  const auto pets = FindConfig(LegendPetsCfg);
  if (!self || !pets) return 0;
  const LegendPetRecord& legend = self->legend_pet_data_;
  for (int index = 1; index <= std::ssize(pets->upgradecfg); ++index) {
    // A pet not yet activated has level 0, so this also finds a first activation that the bag can
    // pay for. One affordable pet is enough.
    const LegendPetsTable::Level* next = pets->upgradecfg[index - 1].LevelAt(legend.LevelOf(index) + 1);
    if (next && BagData::CheckConsumesCount(next->consumes)) return 1;
  }
  // The second way to a dot: sign is 1, the first pet is active and the server clock has reached
  // receive_time, equality included.
  const bool claimable = legend.sign == 1 && legend.LevelOf(1) >= 1 &&
                         static_cast<double>(legend.receive_time) - TimeCtrl::GetServerTime() <= 0;
  return claimable ? 1 : 0;
}

void DiamondPetData::OnBagChange(const BagNotice& notice) {
  if (notice.MayAffect([this](int item_id) { return item_id_listen_.contains(item_id); }))
    RecountRemind(RemindName::LegendPetCanActivate);
}

// A box that was left half opened cannot be opened again: the server is asked to take it away, once.
void DiamondPetData::DiscardHalfOpenedBox() {
  // Ends the listening at the first bag change, whether or not such a box is found, so later
  // changes don't search the bag again.
  box_discard_ = {};
  for (const auto& [series, item] : BagData::Instance().GetBagItemDataListByType(ItemType::itItemBox)) {
    // A durability_max above 0 marks the half opened box; the search stops at the first one.
    if (item && item->durability_max > 0) return DiamondPetCtrl::SendDeleteBoxReq(series);
  }
}

}  // namespace tavo
