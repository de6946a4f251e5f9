/*
 * Reads and writes the main role's shared record and tells listeners what changed. A setter notes
 * the old value, stores the new one and calls OnChangeAttr, which either dispatches the events or,
 * during a delayed show, buffers the change until SetNormalAttr replays it. The record itself is
 * never delayed, so the getters return new values before their announcement. The rest derives
 * levels, money, prices and pictures from the record and the configuration.
 */
#include "game/role/role_data.h"

#include <utility>

#include "base/lookup.h"
#include "base/text.h"
#include "base/timer_quest.h"
#include "config/role_cfg.h"
#include "game/common/game_vo_manager.h"
#include "game/common/res_path.h"
#include "manager/audio_manager.h"
#include "manager/config_manager.h"

namespace tavo {

using enum OBJ_ATTR;

namespace {

// The longest a delayed show holds unless it is restarted or its timer is cancelled.
constexpr double kDelayShowSeconds = 4;
constexpr int kLunhuiLevelsPerGrade = 7;

// From which of the day's revivals on each price holds.
constexpr std::pair<int, int> DAY_REVIVAL_TIMES[] = {{1, 10}, {3, 20}, {6, 50}};

// HP is kept as a low and a high half. Until both have arrived the answer is 1, so a role without
// data reads as 1 of 1 instead of dead.
int64_t WideOrOne(const AttrSet& attr, OBJ_ATTR low) {
  return attr.Has(low) && attr.Has(HighHalf(low)) ? attr.GetWide(low) : 1;
}

std::optional<std::string> CommonImage(std::optional<std::string_view> name) {
  if (!name) return std::nullopt;
  return ResPath::GetCommon(*name);
}

}  // namespace

RoleData::RoleData() : role_vo_(GameVoManager::Instance().GetMainRoleVo()) {
  TakeInstance();  // a second object has been reported and takes over
}

// Drops the fraction, so a stored 0.75 reads as 0; FindAttr gives the exact value.
int64_t RoleData::GetAttr(OBJ_ATTR key) const { return Truncate(FindAttr(key).value_or(0)); }

std::optional<double> RoleData::FindAttr(OBJ_ATTR key) const {
  // The name's colour has a field of its own outside the attribute set, so it is always found.
  // SetAttr makes the same distinction when storing.
  if (key == RoleField::name_color) return role_vo_.name_color;
  return role_vo_.attr.Find(key);
}

void RoleData::SetAttr(OBJ_ATTR key, double value) {
  // Must be read before the store below, or old and new would be equal and nothing would be
  // announced.
  const double old_value = FindAttr(key).value_or(0);
  if (key == RoleField::name_color) {
    role_vo_.name_color = static_cast<uint32_t>(Truncate(value));
  } else {
    role_vo_.attr.Set(key, value);
  }
  OnChangeAttr(key, value, old_value);
}

void RoleData::SetName(std::string name) { SetText(RoleField::name, role_vo_.name, std::move(name)); }

void RoleData::SetMainRoleVoValue(int64_t MainRoleVo::*field, int64_t value) { role_vo_.*field = value; }

void RoleData::SetGuildName(std::string guild_name) {
  SetText(RoleField::guild_name, role_vo_.guild_name, std::move(guild_name));
}

void RoleData::SetText(OBJ_ATTR key, std::string& field, std::string text) {
  if (field == text) return;
  field = std::move(text);
  // A text has no number to report. 1 and 0 merely differ, which gets the notice past the equality
  // test in OnChangeAttr.
  OnChangeAttr(key, 1, 0);
}

void RoleData::OnChangeAttr(OBJ_ATTR key, double value, double old_value, bool is_delay) {
  if (delay_show_attr_) {
    // try_emplace keeps the first old value, and the assignment replaces the latest one. Coins
    // going from 100 to 150 to 120 leave one change from 100 to 120; had they returned to 100, the
    // replay would announce nothing.
    real_attr_t_.try_emplace(key, HeldChange{old_value, value}).first->second.value = value;
    return;
  }
  if (value == old_value) return;

  // The comparison above uses the exact values but listeners get whole numbers, so a change from
  // 0.2 to 0.6 is announced as 0 to 0.
  const AttrChange change{key, Truncate(value), Truncate(old_value), is_delay};
  DispatchEvent(ROLE_ATTR_CHANGE, change);
  DispatchEvent(ATTR_CHANGE(key), change);
  // Only a gain makes the sound, and after a delayed show it plays at most once for each kind of
  // coin.
  if ((key == ACTOR_COIN || key == ACTOR_BIND_COIN) && value > old_value) {
    if (AudioManager* audio = AudioManager::Find()) audio->PlayEffect(AudioEffect::PickCoin);
  }
}

void RoleData::SetDelayShowAttr(bool on) {
  if (!on) return SetNormalAttr();
  delay_show_attr_ = true;
  // Switching on again during a show replaces the timer and keeps what is already buffered, so the
  // wait starts anew.
  delay_show_attr_timer_ = GlobalTimerQuest().AddDelayTimer([this] { SetNormalAttr(); }, kDelayShowSeconds);
}

void RoleData::SetNormalAttr() {
  // Cleared before the replay, or OnChangeAttr would put every change back into the buffer.
  delay_show_attr_ = false;
  delay_show_attr_timer_ = {};
  // A listener may start another delayed show, which then needs an empty buffer.
  for (const auto& [key, held] : std::exchange(real_attr_t_, {})) OnChangeAttr(key, held.value, held.old_value, true);
}

int RoleData::GetLevel() const { return GetStage(CREATURE_LEVEL); }
int RoleData::GetCircle() const { return GetStage(ACTOR_CIRCLE); }
int RoleData::GetSex() const { return static_cast<int>(GetAttr(ACTOR_SEX)); }
int RoleData::GetProf() const { return static_cast<int>(GetAttr(ACTOR_PROF)); }
const std::string& RoleData::GetRoleName() const { return role_vo_.name; }

int64_t RoleData::GetHp() const { return GetHp(role_vo_.attr); }
int64_t RoleData::GetMaxHp() const { return GetMaxHp(role_vo_.attr); }
int64_t RoleData::GetHp(const AttrSet& attr) { return WideOrOne(attr, CREATURE_HP_L); }
int64_t RoleData::GetMaxHp(const AttrSet& attr) { return WideOrOne(attr, CREATURE_MAX_HP_L); }
int64_t RoleData::GetExp() const { return role_vo_.attr.GetWide(ACTOR_EXP_L); }
int64_t RoleData::GetMaxExp() const { return role_vo_.attr.GetWide(ACTOR_MAX_EXP_L); }

// A stored 1200 gives 1.3 seconds.
double RoleData::GetAtkSpeed() const { return GetAttr(CREATURE_ATTACK_SPEED) / 1000.0 + 0.1; }

int RoleData::GetLunhuiTotalLevel() const {
  const int64_t packed = GetAttr(PROP_ACTOR_CHLLFBCOUNT);
  // Bits 8 to 11 hold the grade and bits 12 to 15 the level within it; the shift binds tighter
  // than the mask. 0x3200 has grade 2 and level 3, which makes 2 * 7 + 3 = 17.
  return static_cast<int>((packed >> 8 & 15) * kLunhuiLevelsPerGrade + (packed >> 12 & 15));
}

bool RoleData::IsSocialMask(SOCIAL_MASK_DEF bit) const {
  return GetAttr(ACTOR_SOCIAL_MASK) >> static_cast<int>(bit) & 1;
}

bool RoleData::IsEntityState(EntityState bit) const { return GetAttr(CREATURE_STATE) >> static_cast<int>(bit) & 1; }

bool RoleData::IsAppearanceAttrKey(OBJ_ATTR key) {
  return key == ENTITY_MODEL_ID || key == ACTOR_WEAPON_APPEARANCE || key == ACTOR_WING_APPEARANCE ||
         key == ACTOR_FOOT_APPEARANCE;
}

// Needs no RoleData object, as it goes to the manager's record directly. The pointer leads into
// the live list, so do not keep it across a change of buffs.
const BuffInfo* RoleData::GetBuffGroup(int group) {
  return FindBy(GameVoManager::Instance().GetMainRoleVo().buff_list, &BuffInfo::buff_group, group);
}

std::optional<int64_t> RoleData::GetMainMoneyByType(tagAwardType type) const {
  const auto key = RewardRypeAttrName(type);
  // Keeps an unknown type apart from a currency that the role has none of, which gives 0.
  if (!key) return std::nullopt;
  return GetAttr(*key);
}

std::optional<int64_t> RoleData::GetManMoneyByType(MoneyType type) const {
  const auto key = MoneyType2AttrName(type);
  if (!key) return std::nullopt;
  return GetAttr(*key);
}

std::optional<std::string> RoleData::GetMoneyTypeIcon(MoneyType type) {
  using enum MoneyType;
  static constexpr std::pair<MoneyType, std::string_view> kIcons[] = {
      {BindCoin, "bind_coin"}, {Coin, "coin"}, {BindYuanbao, "bind_gold"}, {Yuanbao, "gold"}};
  return CommonImage(ValueOf(kIcons, type));
}

std::optional<std::string> RoleData::GetMoneyTypeIconByAwardType(tagAwardType type) {
  using enum tagAwardType;
  // Coins are drawn as the money bar draws them; "bind_gold" is the picture of bound diamonds.
  static constexpr std::pair<tagAwardType, std::string_view> kIcons[] = {
      {qatBindMoney, "bind_coin"}, {qatMoney, "coin"}, {qatYuanbao, "gold"}};
  return CommonImage(ValueOf(kIcons, type));
}

bool RoleData::GetIsEnoughAllGold(int64_t amount) const {
  return amount <= GetAttr(ACTOR_GOLD) + GetAttr(ACTOR_BIND_GOLD);
}

bool RoleData::GetIsEnoughUseGold(int64_t amount) const { return amount <= GetAttr(ACTOR_GOLD); }

bool RoleData::GetIsEnoughAllCoin(int64_t amount) const {
  return amount <= GetAttr(ACTOR_COIN) + GetAttr(ACTOR_BIND_COIN);
}

bool RoleData::GetIsEnoughUseCoin(int64_t amount) const { return amount <= GetAttr(ACTOR_COIN); }

int RoleData::GetRevivalCoin(std::optional<int> times) const {
  // Without an argument this is the revival after those already made; a count that was never set
  // is taken as 0, which asks for the first.
  const int number = times.value_or(day_revival_times_.value_or(0) + 1);
  int coin = 0;
  for (const auto& [threshold, price] : DAY_REVIVAL_TIMES) {
    // The last threshold reached wins, so the table must stay in ascending order. Number 4 passes
    // 1 and 3 but not 6 and costs 20; number 0 passes none and costs nothing.
    if (threshold <= number) coin = price;
  }
  return coin;
}

// Level 1 is the table's first row, hence the shift by one.
const RoleExpRow* RoleData::GetRoleExpCfgByLv(int level) { return FindAt(Config(kRoleExpAuto).exp_config, level - 1); }

std::optional<int64_t> RoleData::GetCapabilityByType(int type) const { return ValueOf(capability_list_, type); }

}  // namespace tavo
