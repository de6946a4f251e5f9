/*
 * Answers skill queries by joining the config tables with skill_list_, the learned skills that the
 * server's messages fill. all_skill_list_ is the other half: what the profession could have,
 * learned or not, and it stays empty until InitAllSkillList runs. For casting, CanUseSkill reads
 * the cooldown end times that OnUseSkill and SetSkillCD write. SetSkillList merges a server list,
 * hands skills that appear after the first list to OnLearned, and then announces the change and
 * recounts both reminders.
 */
#include "game/skill/skill_data.h"

#include <algorithm>

#include "base/clock.h"
#include "base/lookup.h"
#include "config/item_show_cfg.h"
#include "game/bag/bag_data.h"
#include "game/common/events/object_event_type.h"
#include "game/common/events/setting_event_type.h"
#include "game/common/remind_manager.h"
#include "game/common/res_path.h"
#include "game/common/wear_offers.h"
#include "game/equip/equip_data.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "game/setting/setting_ctrl.h"
#include "game/skill/skill_strings.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

constexpr int kDefaultIcon = 2;
// A shorter cooldown is left to the shared one.
constexpr int kLeastOwnCooldownMs = 500;
constexpr int kNeverOnBar = 124;

bool Holds(const auto& ids, int id) { return std::ranges::find(ids, id) != ids.end(); }

int Prof() { return static_cast<int>(RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_PROF)); }

// Level 0, a disabled skill and a missing table row each rule a skill out. It takes the base
// record, so it serves both the server's records and the stored SkillInfo.
bool IsUsableAttack(const SkillRecord& skill) {
  const auto config = SkillData::GetSkillCfg(skill.skill_id);
  return skill.skill_level > 0 && !skill.is_disable && config && config->IsAttack();
}

std::shared_ptr<const SkillLevelConfig> LearnedLevel(const SkillInfo& skill) {
  return SkillData::GetSkillLvCfg(skill.skill_id, skill.skill_level);
}

// Takes the lowest button that is neither skipped nor filled: with button 1 skipped and button 2
// filled, the answer is 3. Empty when no button is left.
std::optional<int> FirstEmptyButton(const std::set<int>& skipped) {
  for (int button = 1; button <= SKILL_BAR_COUNT; ++button) {
    if (!skipped.contains(button) && !SettingData::GetOneShowSkill(HOT_KEY::SkillBar(button))) return button;
  }
  return std::nullopt;
}

}  // namespace

SkillData::SkillData() {
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, &OnTimesChange);
  // A change of an auto-cast setting is announced as a change of the skill data, so whoever
  // listens to SKILL_DATA_CHANGE redraws without a second subscription.
  Own(SettingCtrl::AutoSkillListeners().Add(0, [this] { DispatchEvent(SKILL_DATA_CHANGE); }));
  Own(RemindManager::Instance().RegisterCheckRemind(RemindName::SkillShowRemind, &GetSkillUpgReminde));
  Own(RemindManager::Instance().RegisterCheckRemind(RemindName::SecretSkillRemind, &GetSkillSecretReminde));
  Own(WearOffers::Wasted().Add(10, &IsBookOfLearnedSkill));
}

// --- The tables

std::shared_ptr<const SkillConfig> SkillData::GetSkillCfg(int skill_id) {
  return FindSkill(ConfigManager::Instance(), skill_id);
}

std::shared_ptr<const SkillLevelConfig> SkillData::GetSkillLvCfg(int skill_id, int level) {
  return FindSkillLevel(ConfigManager::Instance(), skill_id, level);
}

std::shared_ptr<const SkillLevelConfig> SkillData::GetCurrentLvCfg(int skill_id) {
  const SkillInfo* skill = GetSkill(skill_id);
  return skill ? LearnedLevel(*skill) : GetSkillLvCfg(skill_id, 1);
}

std::string SkillData::GetSkillName(int skill_id) {
  const SkillInfo* skill = GetSkill(skill_id);
  // A learned skill whose level has no row falls through to the skill's own name, and an unknown
  // skill gets an empty one.
  if (const auto level = skill ? LearnedLevel(*skill) : nullptr) return level->name;
  const auto config = GetSkillCfg(skill_id);
  return config ? config->name : "";
}

int SkillData::GetSkillIconId(int skill_id) {
  const auto config = GetCurrentLvCfg(skill_id);
  return config ? config->iconID : kDefaultIcon;
}

std::string SkillData::GetSkillIconPath(int skill_id) {
  return ResPath::GetSkillIcon(std::to_string(GetSkillIconId(skill_id)));
}

bool SkillData::IsAoeSkill(int skill_id) {
  const auto config = GetSkillCfg(skill_id);
  return config && config->radius > 0;
}

bool SkillData::IsSpecialSkill(int skill_id) { return Holds(SPECIAL_SKILL_LIST, skill_id); }

bool SkillData::IsNormalAttack(int skill_id) { return Holds(NOT_SETING_SKILL, skill_id); }

int SkillData::GetSkillClientIndex(int skill_id) { return SkillClientIndex(skill_id); }

// --- What the profession can have

bool SkillData::IsMySkill(int skill_id) {
  // Professions count from 1 and the list from 0, so profession 2 reads entry 1. A profession
  // without an entry owns no skill.
  const auto* ids = FindAt(ALL_SKILL_LIST, Prof() - 1);
  return ids && Holds(*ids, skill_id);
}

int SkillData::GetMainRoleSpecSkillId() {
  const int* id = FindAt(SPECIAL_SKILL_LIST, Prof() - 1);
  return id ? *id : SPECIAL_SKILL_LIST.front();
}

void SkillData::InitAllSkillList() {
  all_skill_list_.clear();
  // Walks the lists of all professions and lets the table decide: a vocation of 0 suits everyone,
  // any other must equal the role's. Clearing first lets this run again for another role.
  for (const auto& ids : ALL_SKILL_LIST) {
    for (const int id : ids) {
      auto config = GetSkillCfg(id);
      if (!config || config->isDelete || config->skillClass == SKILL_CLASS::SUPER_SKILL) continue;
      if (config->vocation == 0 || config->vocation == Prof()) all_skill_list_.push_back(std::move(config));
    }
  }
}

SkillData::ShowList SkillData::GetShowSkillList() {
  ShowList list;
  for (const auto& config : GetAllSkillList())
    (IsSpecialSkill(config->id) ? list.special : list.ordinary).push_back(config);
  return list;
}

std::vector<int> SkillData::GetAllCanSetSkillList() {
  std::vector<int> ids;
  for (const auto& config : GetAllSkillList()) {
    // Normal attacks are left out here just as GetRealOneEmptySkillBarIndex refuses them a button;
    // special skills stay in.
    if (!IsNormalAttack(config->id)) ids.push_back(config->id);
  }
  std::ranges::sort(ids);
  return ids;
}

std::vector<SkillData::BarItem> SkillData::GetSkillBarItemList() {
  const BagData& bag = BagData::Instance();
  // The set folds several stacks of one potion into one id and orders the ids. The amount is then
  // asked once per id, so two stacks of the same potion make a single entry.
  std::set<int> ids;
  for (const ItemType type : {ItemType::itMedicaments, ItemType::itFastMedicaments}) {
    for (const auto& [series, stack] : bag.GetBagItemDataListByType(type)) ids.insert(stack->item_id);
  }
  std::vector<BarItem> items;
  for (const int id : ids) items.push_back({id, static_cast<int64_t>(bag.GetItemNumInBagById(id))});
  return items;
}

// --- What is learned

const SkillInfo* SkillData::GetSkill(int skill_id) { return Find() ? FindIn(Find()->skill_list_, skill_id) : nullptr; }

std::vector<Consume> SkillData::GetConsumes(int skill_id) {
  const SkillInfo* skill = GetSkill(skill_id);
  // For a skill not yet learned, the next level is 1, so the result is the price of learning it.
  // At level 3 it is the price in the row of level 4.
  const auto next = GetSkillLvCfg(skill_id, skill ? skill->skill_level + 1 : 1);
  return next ? next->Consumes() : std::vector<Consume>();
}

int SkillData::GetProficiencyNeed(int skill_id) {
  const SkillInfo* skill = GetSkill(skill_id);
  const auto config = GetSkillCfg(skill_id);
  return skill && config ? config->ProficiencyFor(skill->skill_sub_level + 1) : 0;
}

bool SkillData::CanRaiseViceLevel(int skill_id) {
  const int need = GetProficiencyNeed(skill_id);
  // A need above 0 comes only from a learned skill, which is why the pointer can be used without a
  // check. Keep the two tests in this order.
  return need > 0 && need <= GetSkill(skill_id)->skill_exp;
}

int SkillData::GetRefineSkillLevel(int skill_id) {
  int levels = 0;
  for (int slot = EquipSlot::itWeaponPos; slot <= EquipSlot::itShoesPos; ++slot) {
    const ItemRef piece = EquipData::Instance().GetEquipDataBySolt(slot);
    // An empty slot ends the loop at once. The refine count limits which attributes apply, and the
    // size check guards against a count larger than the list: a count of 3 with 5 attributes reads
    // the first 3.
    for (int i = 0; piece && i < piece->refine_count && i < std::ssize(piece->refine_attr); ++i) {
      const TypedAttr& attr = piece->refine_attr[i];
      if (attr.type != GAME_ATTRIBUTE_TYPE::ADD_SKILL_LEVEL) continue;
      // One attribute value carries both the skill and its levels, so bonuses for other skills are
      // unpacked and passed over. Matches add up over all slots: +1 on one piece and +2 on another
      // give 3.
      const IdAndLevel bonus = GetSkillIdAndLevel(static_cast<int64_t>(attr.value));
      if (bonus.skill_id == skill_id) levels += bonus.level;
    }
  }
  return levels;
}

bool SkillData::IsBookOfLearnedSkill(int item_id) {
  const int* skill_id = FindIn(Config(CleintItemShowCfg).skill_of_book, item_id);
  return skill_id && GetSkill(*skill_id);
}

// --- Casting

double SkillData::GetSkillCD(int skill_id) {
  const SkillInfo* skill = GetSkill(skill_id);
  // These are end times and not durations, so the later one counts: own 105 and shared 101 give
  // 105. A skill that is not learned has just the shared one.
  return std::max(skill ? skill->skill_cd : 0, GetGlobalCD());
}

CastCheck SkillData::CanUseSkill(int skill_id, bool ignore_global_cd) {
  const SkillInfo* skill = GetSkill(skill_id);
  // An empty result means refused without a message. A cooldown that ends exactly now is already
  // over.
  if (!skill || skill->skill_cd > NOW_TIME || (!ignore_global_cd && GetGlobalCD() > NOW_TIME)) return {};
  const auto config = LearnedLevel(*skill);
  if (!config) return {};

  const RoleData& role = RoleData::Instance();
  // The conditions are tried in table order and the first that fails decides. Too little HP is
  // refused silently, while too little MP brings a message for the player.
  for (const SkillCondition& entry : config->spellConds) {
    if (entry.cond == SKILL_CONDITION::HP && role.GetHp() < entry.value) return {};
    if (entry.cond == SKILL_CONDITION::MP && role.GetAttr(OBJ_ATTR::CREATURE_MP) < entry.value) {
      return {.message = Format("{wordcolor;ff0000;%s}", Language::Skill::MPLimit)};
    }
  }
  // A skill without a distance condition reaches 1 tile.
  return {.allowed = true, .distance = ConditionValue(config->spellConds, SKILL_CONDITION::DISTANCE).value_or(1)};
}

SkillRange SkillData::GetSkillDisConds(int skill_id) {
  const SkillInfo* skill = GetSkill(skill_id);
  // Skill 0 needs no learned record or table row, so it is answered before the lookup that would
  // give it no range at all.
  if (!skill && skill_id == 0) return {.eight_dir_line_range = 1};
  const auto config = skill ? LearnedLevel(*skill) : nullptr;
  if (!config) return {};
  return {ConditionValue(config->spellConds, SKILL_CONDITION::DISTANCE),
          ConditionValue(config->spellConds, SKILL_CONDITION::EIGHT_DIR_LINE_DISTANCE)};
}

bool SkillData::GetSkillAuto(int skill_id) {
  // A skill whose auto-cast cannot be set counts as allowed; the player's flag matters just for
  // the others.
  return !SettingData::CanSetAutoSkill(skill_id) || SettingCtrl::GetAutoSkillSetting(GetSkillClientIndex(skill_id));
}

void SkillData::OnUseSkill(int skill_id) {
  SkillInfo* skill = FindIn(skill_list_, skill_id);
  const auto config = GetSkillCfg(skill_id);
  if (!skill || !config) return;

  // The table holds milliseconds and the clock runs in seconds: a commonCd of 800 at time 100 ends
  // at 100.8. Taking the larger value keeps a short shared cooldown from cutting off a longer one
  // still running.
  global_cd_ = std::max(global_cd_, NOW_TIME + config->commonCd / 1000.0);
  const auto level = LearnedLevel(*skill);
  // A cooldown of 300 leaves skill_cd as it is, and GetSkillCD then follows the shared end time;
  // one of 500 or more is stored.
  if (level && level->cooldownTime >= kLeastOwnCooldownMs) skill->skill_cd = NOW_TIME + level->cooldownTime / 1000.0;
}

// --- The skill bar

std::optional<int> SkillData::GetOneEmptySkillBarIdnex() { return FirstEmptyButton({}); }

std::optional<int> SkillData::GetRealOneEmptySkillBarIndex(int skill_id) {
  return IsNormalAttack(skill_id) ? std::nullopt : FirstEmptyButton(Instance().auto_assigned_buttons_);
}

// --- Changes

void SkillData::SetSkillList(const std::vector<SkillRecord>& list) {
  act_skill_list_.clear();
  for (const SkillRecord& record : list) {
    const int id = record.skill_id;
    // Must be asked before the next line, because operator[] inserts the id and the skill would no
    // longer look new.
    const bool is_new = !skill_list_.contains(id);
    SkillInfo& skill = skill_list_[id] = {record};
    if (IsUsableAttack(record) && !IsNormalAttack(id) && !IsSpecialSkill(id)) act_skill_list_.push_back(id);
    // The first list picks the normal attack, and if it holds several the last one stays. Later
    // lists leave the choice alone, so a value from SetNormalAttack survives them.
    if (skill_list_first_flag_ && IsNormalAttack(id)) normal_attack_ = id;
    // The first list holds what the role already knew, so none of it is treated as news. The call
    // follows the assignment above, which would otherwise wipe the guide flag that OnLearned sets.
    if (is_new && !skill_list_first_flag_) OnLearned(skill);
  }
  skill_list_first_flag_ = false;
  BagData::Instance().SetAutoUse(true);
  DispatchEvent(SKILL_DATA_CHANGE);
  RecountRemind(RemindName::SkillShowRemind);
  RecountRemind(RemindName::SecretSkillRemind);
}

void SkillData::OnLearned(SkillInfo& skill) {
  const int id = skill.skill_id;
  if (IsSpecialSkill(id)) {
    // Set before the event fires, so listeners find the mark. The early return means a special
    // skill gets neither an auto-cast flag nor a button from here.
    skill.is_guideing_bisha = true;
    return Fire(ObjectEventType::MAIN_ROLE_LEARN_BISHA);
  }
  SettingCtrl& settings = SettingCtrl::Instance();
  if (const int flag = GetSkillClientIndex(id); flag > 0) settings.ChangeAutoSkillSetting({{flag, true}});

  // A skill that is not a usable attack, or that finds no free button, is learned without touching
  // the bar.
  const auto button = IsUsableAttack(skill) ? GetRealOneEmptySkillBarIndex(id) : std::nullopt;
  if (!button) return;
  // Remembered for as long as the model lives, which is how GetRealOneEmptySkillBarIndex knows to
  // pass over this button for later skills.
  auto_assigned_buttons_.insert(*button);
  if (id != kNeverOnBar) settings.SetOneShowSkill(SkillBarEntry::Skill(id), HOT_KEY::SkillBar(*button));
}

void SkillData::SetSkillExp(int skill_id, int exp) {
  Store(skill_id, &SkillInfo::skill_exp, exp);
  // Sends the id along, so a listener can redraw one skill instead of everything. This runs even
  // when the skill is not learned and nothing was stored.
  DispatchEvent(SKILL_EXP_CHANGE, skill_id);
  RecountRemind(RemindName::SkillShowRemind);
}

void SkillData::RemoveSkill(int skill_id) {
  skill_list_.erase(skill_id);
  std::erase(act_skill_list_, skill_id);
  for (int button = 1; button <= SKILL_BAR_COUNT; ++button) {
    const int slot = HOT_KEY::SkillBar(button);
    if (SettingData::GetOneShowSkill(slot) == SkillBarEntry::Skill(skill_id)) {
      return SettingCtrl::Instance().SetOneShowSkill(std::nullopt, slot);
    }
  }
  DispatchEvent(SKILL_DATA_CHANGE);
}

// --- Reminders

void SkillData::OnTimesChange(const BagNotice& notice) {
  const auto may_be_book = [](int item_id) { return ItemData::GetItemConfig(item_id).type == ItemType::itItemDiamond; };
  // The recount goes through the price of every ordinary skill, so bag changes that cannot involve
  // this item type are skipped.
  if (notice.MayAffect(may_be_book)) RecountRemind(RemindName::SecretSkillRemind);
}

bool SkillData::GetSkillUpgReminde() {
  // The projection hands each config's id to CanRaiseViceLevel. Special skills are not looked at,
  // so they never raise this reminder.
  return std::ranges::any_of(GetShowSkillList().ordinary, &CanRaiseViceLevel, &SkillConfig::id);
}

bool SkillData::GetSkillSecretReminde() {
  // Skills not yet learned take part too, since GetConsumes prices level 1 for them.
  return std::ranges::any_of(GetShowSkillList().ordinary,
                             [](const auto& config) { return BagData::CheckConsumesCount(GetConsumes(config->id)); });
}

}  // namespace tavo
