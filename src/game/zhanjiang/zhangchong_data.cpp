/*
 * Keeps what the server has sent about one kind of hero (its record, skills, state, worn pieces
 * and signet levels) and answers pages and red dots from that and the config. The methods that
 * take a message store it and then dispatch an event, recount a red dot or both. Slots count from
 * 1 in the map of worn pieces but from 0 in the list of signet levels, hence the many slot - 1. A
 * signet level is also copied onto the worn piece; pieces and signet levels may arrive in either
 * order, because both paths go through Marked.
 */
#include "game/zhanjiang/zhangchong_data.h"

#include <algorithm>

#include "base/log.h"
#include "base/lookup.h"
#include "game/bag/bag_data.h"
#include "game/charge_gift/charge_gift_data.h"
#include "game/common/game_cond_mgr.h"
#include "game/common/remind_manager.h"
#include "game/item/item_data.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/zhanjiang/zhanjiang_ctrl.h"
#include "manager/config_manager.h"
#include "protocolcommon/protocol/protocol_226_companion.h"

namespace tavo {
namespace {

// The skill slots of each kind: {icon_id, item_id}.
std::vector<HeroSkillSlot> SkillSlots(HERO_TYPE type) {
  // The order of the entries matters: GetSkillList pairs the slot at position n, counted from 1,
  // with the gift whose show_index is n + 2.
  if (type == HERO_TYPE::JL) return {{318, 318}};
  return {{117, 6153}, {119, 6154}, {118, 6155}, {125, 6156}, {126, 6157}};
}

const HeroLevelAttrRow* LevelAttrs(int level) {
  const auto& records = Config(HeroLevelAttrs);
  // Levels count from 1 and the entries from 0, so level 1 reads entry 0. Level 0 has no
  // attributes and gives null.
  return records.empty() || level < 1 ? nullptr : FindAt(records.front().lvAttrs, level - 1);
}

double ValueOf(const AttrList& attrs, GAME_ATTRIBUTE_TYPE type) {
  const auto it = std::ranges::find(attrs, type, &TypedAttr::type);
  return it == attrs.end() ? 0 : it->value;
}

int64_t ConfigScore(const ItemRef& item) {
  // The score comes from the item's config, not from the piece itself. An empty slot scores 0, so
  // a bag piece with any positive score beats it.
  return item ? ItemData::GetItemScore(ItemData::GetItemConfig(item->item_id)) : 0;
}

}  // namespace

ZhangchongData::ZhangchongData(HERO_TYPE type, std::function<void(const HeroSkillRecord&)> open_skill)
    : hero_type_(type), open_skill_(std::move(open_skill)), skill_slots_(SkillSlots(type)) {
  // Both kinds' checks would answer for the war pet; one is enough.
  if (type == HERO_TYPE::ZC) {
    Own(GameCondMgr::Instance().ResgisterCheckFunc(GameCondType::ZhancongLevel,
                                                   [this](const Value& param) { return CondZhangchongLevel(param); }));
  }
}

ZhangchongData::~ZhangchongData() = default;

// --- Feeding

void ZhangchongData::SetHeroInfo(const SCHeroAttrChange& m) {
  // The old values are taken before info_ is replaced, because the event reports what rose. On the
  // first message they are 0 and an empty list: a level above 0 counts as a rise, but no huanhua
  // does.
  const int old_level = info_ ? info_->level : 0;
  const std::vector<int> old_list = info_ ? info_->huanhua_level_list : std::vector<int>{};
  using enum GAME_ATTRIBUTE_TYPE;
  info_ = HeroInfo{
      .hero_id = m.hero_id,
      .type = static_cast<HERO_TYPE>(m.hero_type),
      .name = m.hero_name,
      .monster_id = m.monster_id,
      .hunhuan_sign = m.hunhuan_sign,
      .level = m.hero_level,
      .model_id = m.model_id,
      .wing_id = m.wing_id,
      .weapon_id = m.weapon_id,
      .attrs = {{MAX_HP_ADD, 1.0 * m.max_hp},
                {PHYSICAL_ATTACK_MIN_ADD, 1.0 * m.min_phy_atk},
                {PHYSICAL_ATTACK_MAX_ADD, 1.0 * m.max_phy_atk},
                {PHYSICAL_DEFENCE_MIN_ADD, 1.0 * m.min_phy_def},
                {PHYSICAL_DEFENCE_MAX_ADD, 1.0 * m.max_phy_def},
                {MAGIC_ATTACK_MIN_ADD, 1.0 * m.min_magic_atk},
                {MAGIC_ATTACK_MAX_ADD, 1.0 * m.max_magic_atk},
                {WIZARD_ATTACK_MIN_ADD, 1.0 * m.min_daoshu_atk},
                {WIZARD_ATTACK_MAX_ADD, 1.0 * m.max_daoshu_atk},
                {ATTACK_BOSS_CRIT_RATE, 1.0 * m.critical_chance},
                {ATTACK_BOSS_CRIT_VALUE, 1.0 * m.critical_value},
                {DIZZY_RATE_ADD, 1.0 * m.paralyze_rate},
                {MAX_MP_ADD, 1.0 * m.max_mp},
                {MAGIC_DEFENCE_MIN_ADD, 1.0 * m.min_magic_def},
                {MAGIC_DEFENCE_MAX_ADD, 1.0 * m.max_magic_def}},
      .huanhua_level_list = m.huanhua_level_list,
      .huanhua_type = m.huanhua_type,
  };
  // Entries are compared by position, and only those present in both lists. From {1, 2} to {1, 3}
  // is a rise; from {1} to {1, 2} is not, since the second entry had no earlier value.
  bool huanhua_rose = false;
  for (size_t type = 0; type < old_list.size(); ++type) {
    if (type < m.huanhua_level_list.size() && old_list[type] < m.huanhua_level_list[type]) huanhua_rose = true;
  }
  DispatchEvent(DATA_CHANGE, HeroDataChange{.level_vis = old_level < m.hero_level, .hunhuan_arrt_vis = huanhua_rose});
  // This must follow the new info_, as CondZhangchongLevel reads the level from it.
  GameCondMgr::Instance().CheckCondType(GameCondType::ZhancongLevel);
}

void ZhangchongData::SetHeroSkillData(const SCHeroSkill& message) {
  for (const HeroSkill& skill : message.skill_data) {
    const HeroSkillRecord record{.id = skill.id, .level = skill.level};
    // The lookup comes before the write below, which would create the entry and hide that the
    // skill is new. Skills that a message doesn't name keep their records.
    const auto known = skill_t_.find(skill.id);
    // The callback runs for a skill that is new or has risen, and only once need_open_skill_ is
    // set, which happens at the end of a message. Skills in one message are thus judged by the
    // flag as it stood before.
    if (need_open_skill_ && (known == skill_t_.end() || known->second.level < skill.level) && open_skill_) {
      open_skill_(record);
    }
    skill_t_[skill.id] = record;
  }
  DispatchEvent(SKILL_CHANGE);
  need_open_skill_ = true;
}

void ZhangchongData::SetHeroState(const SCIssueHeroState& message) {
  hero_state_ = static_cast<HERO_STATE>(message.hero_state);
  DispatchEvent(HERO_STATE_CHANGE, *hero_state_);
}

ItemRef ZhangchongData::Marked(const ItemDataWrapper& piece, int slot) const {
  // The mark goes on a copy, so neither the message's piece nor a reference handed out earlier
  // changes.
  auto marked = std::make_shared<ItemDataWrapper>(piece);
  marked->keyin_lv = GetSignetData(slot - 1);
  if (marked->keyin_lv > 0) marked->zhangjian_signet = SlotLevel{.slot = slot, .level = marked->keyin_lv};
  return marked;
}

void ZhangchongData::SetOwnedEquipList(const SCIssueOwnedEquipList& message) {
  // The message replaces the whole set: a slot that it doesn't fill ends up empty. If two pieces
  // map to one slot, the later one stays.
  eq_list_.clear();
  for (const ItemDataWrapper& piece : message.equip_data_list) {
    const int slot = GetType2Slot(ItemData::GetItemConfig(piece.item_id).type);
    if (slot == 0) {
      Log("[ZhangchongData] the worn piece {} is no war-pet equipment", piece.item_id);
      continue;
    }
    eq_list_[slot] = Marked(piece, slot);
  }
  RecountRemind(RemindName::ZhanjiangSignet);
}

void ZhangchongData::PutOnEquipData(const SCHeroPutOnEquip& message) {
  const int slot = GetType2Slot(ItemData::GetItemConfig(message.item_data.item_id).type);
  // A piece of another type leaves the worn ones as they are, though the recount and the event
  // still follow.
  if (slot == 0) {
    Log("[ZhangchongData] the piece {} put on is no war-pet equipment", message.item_data.item_id);
  } else {
    eq_list_[slot] = Marked(message.item_data, slot);
  }
  RecountRemind(RemindName::ZhanjiangSignet);
  DispatchEvent(EQ_CHANGE);
}

void ZhangchongData::PutOffEquipData(const SCHeroPutOffEquip& message) {
  // The piece is found by its series rather than by its slot. The entries written in these methods
  // all come from Marked, which returns no null, so they can be dereferenced. A series that isn't
  // worn removes nothing.
  const auto worn = std::ranges::find_if(eq_list_, [&](const auto& it) { return it.second->series == message.series; });
  if (worn != eq_list_.end()) eq_list_.erase(worn);
  // The diamond pet's activation may need a piece that has come back to the bag.
  RecountRemind("DiamondPetCanActivate");
  RecountRemind(RemindName::ZhanjiangSignet);
  DispatchEvent(EQ_CHANGE);
}

void ZhangchongData::OnSignetData(const SCHeroSignetData& message) {
  signe_data_list_ = message.data_list;
  if (std::ssize(signe_data_list_) > kSlotCount) {
    Log("[ZhangchongData] {} signet levels for the war pet's {} slots; the rest are dropped", signe_data_list_.size(),
        kSlotCount);
    signe_data_list_.resize(kSlotCount);
  }
  // Entry k belongs to slot k + 1. Marked reads the level from signe_data_list_, so the list has
  // to be stored and cut to size before this loop. A level of 0 leaves the worn piece untouched.
  for (int k = 0; k < std::ssize(signe_data_list_); ++k) {
    const auto worn = eq_list_.find(k + 1);
    if (signe_data_list_[k] > 0 && worn != eq_list_.end()) worn->second = Marked(*worn->second, k + 1);
  }
  DispatchEvent(SIGNET_DATA_CHANGE);
}

// --- The record and the level

bool ZhangchongData::CondZhangchongLevel(const Value& param) const { return Getlevel().value_or(0) > param.AsInt(); }

// Empty until the first record arrives. Callers read that differently: IsMaxLevel takes it as the
// top, CondZhangchongLevel as level 0.
std::optional<int> ZhangchongData::Getlevel() const { return info_ ? std::optional<int>(info_->level) : std::nullopt; }

int ZhangchongData::JieOf(std::optional<int> level) {
  if (!level || *level <= 0) return 1;
  // Rounds up to steps of ten: levels 1 to 10 give 1, and level 11 gives 2.
  return (*level + 9) / 10;
}

int ZhangchongData::PartOf(std::optional<int> level) {
  if (!level) return 1;
  if (*level <= 0) return 0;
  // The tenth level of a step reads 10, not 0: level 20 is step 2, part 10, and level 21 is step
  // 3, part 1. Level 0 has part 0, although JieOf gives it step 1.
  return *level % 10 == 0 ? 10 : *level % 10;
}

int ZhangchongData::GetJie(std::optional<int> level) const { return JieOf(level ? level : Getlevel()); }

int ZhangchongData::GetPart(std::optional<int> level) const { return PartOf(level ? level : Getlevel()); }

bool ZhangchongData::IsMaxLevel() const {
  const auto& rows = Config(HeroConfig).upgradecfg;
  const std::optional<int> level = Getlevel();
  // Without a record nothing can be raised, so that counts as the top too.
  if (!level || *level >= std::ssize(rows)) return true;
  // Row n, counted from 0, is the step from level n to n + 1, so the current level is the index of
  // the next step.
  const HeroUpgradeRow* next = FindAt(rows, *level);
  // A row of day 3 opens on day 4.
  const int day = next && next->opensvrday ? *next->opensvrday : 0;
  // A row held back by its day makes the pet read as at its top until that day has passed. A day
  // of 1 or less, or none, holds nothing back.
  return day > 1 && OtherData::GetOpenServerDays() <= day;
}

const Consume& ZhangchongData::GetHeroUpgradeMoney() const {
  // Static, because the method returns a reference that has to outlive the call.
  static const Consume kNone{.type = tagAwardType::qatMoney, .id = 0, .count = 0};
  const auto& rows = Config(HeroConfig).upgradecfg;
  if (rows.empty()) return kNone;
  const HeroUpgradeRow* next = FindAt(rows, Getlevel().value_or(0));
  // Past the last step the price of the last row is given, so callers still have one to show at
  // the top.
  return next ? next->money : rows.back().money;
}

bool ZhangchongData::GetCanUp() const {
  // IsMaxLevel is true without a record, which keeps a pet that hasn't arrived from reading as
  // ready to rise.
  return !IsMaxLevel() && GetHeroUpgradeConsum() <= RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_COIN);
}

bool ZhangchongData::IsActivatedSucc() const { return info_ && (info_->level > 0 || !info_->attrs.empty()); }

const AttrList& ZhangchongData::GetAttrList() const {
  static const AttrList kNone;
  return info_ ? info_->attrs : kNone;
}

std::vector<AttrRow> ZhangchongData::GetHeroAttrStr(int level) const {
  const HeroLevelAttrRow* row = LevelAttrs(level);
  return row ? RoleData::FormatRoleAttrStr(row->attrs) : std::vector<AttrRow>{};
}

HeroRoleAttrRows ZhangchongData::GetRoleAttrStr(int level) const {
  if (!Getlevel()) return {};
  const HeroLevelAttrRow* row = LevelAttrs(level);
  // Level 1 is compared with itself, so its gains are 0.
  const HeroLevelAttrRow* previous = LevelAttrs(std::max(level - 1, 1));
  if (!row) return {};
  AttrList gains;
  for (const TypedAttr& attr : row->addattrs) {
    // A type that the previous level lacks is left out of the gains, though it still appears in
    // the bonus. With 25 at level 4 and 30 at level 5, the gain shown for level 5 is 5.
    if (!previous || std::ranges::find(previous->addattrs, attr.type, &TypedAttr::type) == previous->addattrs.end()) {
      continue;
    }
    gains.push_back({.type = attr.type, .value = attr.value - ValueOf(previous->addattrs, attr.type)});
  }
  return {.bonus = RoleData::FormatRoleAttrStr(row->addattrs), .gains = RoleData::FormatRoleAttrStr(gains)};
}

// Adds up the scores of the huanhua types, each at its own level. Types count from 1, while their
// levels sit in a list from 0. Without the controller or a record the sum is 0, and a type without
// config is passed over.
double ZhangchongData::GetHuanHuaPower() const {
  const ZhanjiangCtrl* ctrl = ZhanjiangCtrl::Find();
  if (!ctrl || !info_) return 0;
  const int prof = RoleData::Instance().GetRoleBaseProf();
  double power = 0;
  for (size_t type = 1; type <= info_->huanhua_level_list.size(); ++type) {
    const HuanhuaRecord* record = ctrl->GetHuanhuaCfg(static_cast<int>(type));
    if (!record || record->levels.empty()) continue;
    const int level = info_->huanhua_level_list[type - 1];
    const HuanhuaLevel* row = level > 0 ? FindAt(record->levels, level - 1) : nullptr;
    AttrList attrs;
    if (row) {
      attrs = row->attrs;
    } else {
      // A type at level 0, or at a level without a row, is scored on the attribute types of its
      // first level, all with value 0.
      for (const TypedAttr& attr : record->levels.front().attrs) attrs.push_back({.type = attr.type, .value = 0});
    }
    power += static_cast<double>(CommonDataManager::GetAttrSetScore(attrs, prof));
  }
  return power;
}

// --- Skills and state

const std::vector<HeroSkillSlot>& ZhangchongData::GetSkillList() {
  const std::vector<SupremeGiftRow> gifts = ChargeGiftData::SetSupremeGiftData();
  for (int slot = 1; slot <= std::ssize(skill_slots_); ++slot) {
    HeroSkillSlot& skill = skill_slots_[slot - 1];
    // The slots live on between calls, so the flag is cleared first; otherwise a slot once marked
    // would stay so after its gift changed. A slot that no gift matches counts as active.
    skill.is_not_active = false;
    for (const SupremeGiftRow& gift : gifts) {
      if (gift.show_index == slot + 2 && !gift.is_can_rew) skill.is_not_active = true;
    }
  }
  return skill_slots_;
}

void ZhangchongData::SetHeroStateReq(HERO_STATE state) const { ZhanjiangCtrl::SetHeroStateReq(GetHeroId(), state); }

// --- Equipment and signets

int ZhangchongData::GetType2Slot(ItemType type) {
  // itHeroLingDang is slot 1 and the item types after it follow in order, so these types must stay
  // consecutive in the enum. Any type outside the range gives 0, which callers take as no war-pet
  // equipment.
  const int slot = static_cast<int>(type) - static_cast<int>(ItemType::itHeroLingDang) + 1;
  return slot >= 1 && slot <= kSlotCount ? slot : 0;
}

ItemRef ZhangchongData::GetOwnedEquipList(int slot) const {
  const auto worn = eq_list_.find(slot);
  return worn == eq_list_.end() ? nullptr : worn->second;
}

ItemRef ZhangchongData::GetZhaongChongDataByType(ItemType type) const {
  const int slot = GetType2Slot(type);
  return slot ? GetOwnedEquipList(slot) : nullptr;
}

int ZhangchongData::GetSignetData(int slot_from_0) const {
  const int* level = FindAt(signe_data_list_, slot_from_0);
  // A slot for which no level has arrived counts as level 0.
  return level ? *level : 0;
}

const HeroSignetRow* ZhangchongData::GetSignetCfg(int slot, int level) {
  // Slot and level both count from 1 here. Level 0 has no row, and neither has a level past the
  // last, so null for the current level + 1 means that the slot is at its top.
  const HeroSlotCfg* slot_cfg = slot >= 1 ? FindAt(Config(HeroConfig).slotlvcfg, slot - 1) : nullptr;
  return slot_cfg && level >= 1 ? FindAt(slot_cfg->upcfg, level - 1) : nullptr;
}

const std::set<int>& ZhangchongData::GetSignetConsumeId() const {
  // Collected from the config on the first call and kept. The set is created before the loops, so
  // an empty config isn't searched again either.
  if (!signet_consume_id_) {
    signet_consume_id_.emplace();
    for (const HeroSlotCfg& slot : Config(HeroConfig).slotlvcfg) {
      for (const HeroSignetRow& row : slot.upcfg) {
        for (const Consume& consume : row.consume) signet_consume_id_->insert(consume.id);
      }
    }
  }
  return *signet_consume_id_;
}

bool ZhangchongData::CanSignetUp(int slot) const {
  const HeroSignetRow* next = GetSignetCfg(slot, GetSignetData(slot - 1) + 1);
  return next && BagData::CheckConsumesCount(next->consume);
}

// --- Red dots

int ZhangchongData::GetHeroRemindNum() const {
  // Runs from 0 to 3: one for a possible level-up and one for each group of slots with a better
  // piece in the bag.
  return (GetCanUp() ? 1 : 0) + ZhangchongIsReminde(1) + ZhangchongIsReminde(2);
}

bool ZhangchongData::HasBetterInBag(int slot) const {
  const int64_t worn = ConfigScore(GetOwnedEquipList(slot));
  const int circle = RoleData::Instance().GetCircle();
  for (const auto& [series, item] : BagData::Instance().GetBagItemDataListByType(GetSlot2Type(slot))) {
    // A bag piece has to score strictly higher than the worn one, and its circle must not exceed
    // the role's. An equal score doesn't light the dot.
    if (ConfigScore(item) > worn && ItemData::GetItemLevel(item->item_id).circle <= circle) return true;
  }
  return false;
}

int ZhangchongData::ZhangchongIsReminde(int group) const {
  GameCondMgr& conds = GameCondMgr::Instance();
  // One of the two conditions is enough; with both unmet no piece is looked at.
  if (!conds.GetValue(kVicCond) && !conds.GetValue(kGodCond)) return 0;
  // Group 1 starts at slot 1, and any other value means the group that starts right after it.
  const int first = group == 1 ? 1 : kGroupSize + 1;
  for (int slot = first; slot < first + kGroupSize; ++slot) {
    if (HasBetterInBag(slot)) return 1;
  }
  return 0;
}

int ZhangchongData::GetCanEquip() const {
  for (int slot = 1; slot <= kGroupSize; ++slot) {
    if (BagData::Instance().GetBestEqByType(GetSlot2Type(slot), GetOwnedEquipList(slot))) return 1;
  }
  return 0;
}

int ZhangchongData::SignetCanUpIn(int first_slot, int last_slot) const {
  for (int slot = first_slot; slot <= last_slot; ++slot) {
    // The level belongs to the slot, but an empty slot never counts, even when the bag holds the
    // materials. Both ends of the range are included.
    if (GetOwnedEquipList(slot) && CanSignetUp(slot)) return 1;
  }
  return 0;
}

int ZhangchongData::GetSignetCanUp() const { return SignetCanUpIn(1, kSlotCount); }

int ZhangchongData::ZhangchongKeyinIsReminde(int group) const {
  // Group 1 covers slots 1 to kGroupSize; any other value covers the rest up to kSlotCount.
  return group == 1 ? SignetCanUpIn(1, kGroupSize) : SignetCanUpIn(kGroupSize + 1, kSlotCount);
}

}  // namespace tavo
