/*
 * Keeps what the server last said about the battles and the magic equipment, and answers questions
 * about it by combining that state with the configuration tables. Setters store a message first
 * and then dispatch events or recount reminders, so listeners read the new values. The static
 * getters fall back to empty or default answers while no instance exists. Competition types,
 * slots, orders and levels count from 1 while the configuration vectors count from 0, hence the
 * many subtractions of one. Slot rows and suit gears are converted once, on construction, and the
 * reminders and suit queries rely on them.
 */
#include "game/cross_expedition/cross_expedition_data.h"

#include "base/clock.h"
#include "base/log.h"
#include "base/lookup.h"
#include "base/saturate.h"
#include "game/activity/activity_data.h"
#include "game/bag/bag_data.h"
#include "game/common/game_vo_manager.h"
#include "game/common/remind_manager.h"
#include "game/common/view_def.h"
#include "game/cross_expedition/cross_expedition_strings.h"
#include "game/role/role_data.h"
#include "game/time/time_ctrl.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

// The open test leaves this much of each end of a period out.
constexpr int kOpenMargin = 30;
// Seconds between a winner and the end of the battle when the configuration gives none.
constexpr int kDefaultWinCd = 5;

// One lasting empty container per type, so that getters returning a reference have something to
// refer to when there is no instance or no entry.
template <class Map>
const Map& Empty() {
  static const Map none;
  return none;
}

// A camp id that occurs twice keeps its last entry, and the result is ordered by camp id instead
// of by the message's order.
std::map<int, CrossCampEntry> ByCamp(const std::vector<CrossCampEntry>& camps) {
  std::map<int, CrossCampEntry> by_camp;
  for (const CrossCampEntry& camp : camps) by_camp[camp.zy_id] = camp;
  return by_camp;
}

// Gives 0 while there is no role manager. GetZhenyingId takes 0 in its argument as a request for
// this role.
uint32_t MainRoleId() { return GameVoManager::Find() ? GameVoManager::Instance().GetMainRoleVo().role_id : 0; }

// The camp of a role in a list; the last entry counts, and a role not listed is in camp 1.
int CampIn(const std::vector<CrossRankEntry>& entries, uint32_t role_id) {
  int camp = 1;
  for (const CrossRankEntry& entry : entries) {
    if (entry.role_id == role_id) camp = entry.zy_id;
  }
  return camp;
}

// The level stays unset here: a synthesis row has no order requirement, and the order itself is
// the row's position.
MagicEquipRow RowOf(const MagicSynthesisRow& row) {
  return {.name = row.name, .item_id = row.item_id, .circle = row.circle, .attrs = row.attrs, .consumes = row.consumes};
}
// The name, item and circle keep their defaults, so texts about an enchanted piece have to take
// them from its synthesis row.
MagicEquipRow RowOf(const MagicEnchantRow& row) {
  return {.attrs = row.attrs, .consumes = row.consumes, .level = row.level};
}

// Every slot's rows, probed from file 0 upward, and the ids of what they cost.
template <class Table>
void LoadSeries(const Table& table, std::vector<std::vector<MagicEquipRow>>& rows, std::set<int>& consumes) {
  for (const auto& file : ConfigManager::Instance().Series(table, 0)) {
    // The slot is added before the file is checked, so positions keep matching file numbers. If
    // file 1 of files 0 to 2 is empty, there are still three slots and slot 2 simply has no rows.
    std::vector<MagicEquipRow>& slot = rows.emplace_back();
    if (file->empty()) continue;
    for (const auto& row : file->front()) {
      slot.push_back(RowOf(row));
      // Costs of all the rows go into one set, which lets a bag change be matched against the
      // items that matter without walking the rows again.
      for (const Consume& consume : row.consumes) consumes.insert(consume.id);
    }
  }
}

}  // namespace

CrossExpeditionData::CrossExpeditionData() {
  for (int type = 1; type <= kMaxType; ++type) {
    // Indexing creates the entry, so both types have matchmaking data from the start. The
    // standings in battles_ are left out on purpose of this loop: there a missing entry means that
    // none have arrived.
    y_battle_data_[type];
    pp_result_[type] = 0;
  }
  // The rows must be loaded before the reminders are registered below, since the checks look up
  // the next row of a slot.
  InitMagicEquip();
  dan_level_ = 0;
  for (const char* name : {RemindName::CrossMateJingjiChang, RemindName::MagicEquipSynthetic,
                           RemindName::MagicEquipMagic, RemindName::MagicEquipDan}) {
    Own(RemindManager::Instance().RegisterCheckRemind(name, [name] { return GetRemindIndex(name); }));
  }
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [this](const BagNotice& notice) { OnBagItemChange(notice); });
  // The pill's reminder follows the role's energy; the bag handler above covers the items of
  // synthesis and enchanting.
  AddEvent(RoleData::Instance(), RoleData::ATTR_CHANGE(OBJ_ATTR::ACTOR_ENERGY),
           [](const AttrChange&) { RecountRemind(RemindName::MagicEquipDan); });
  AddToItemTip();
}

CrossExpeditionData::~CrossExpeditionData() = default;

// --- The arena

void CrossExpeditionData::SetBattleMateResult(const SCBattleMateResult& message) {
  // Both types already have an entry, so this test keeps the index below from adding one for an
  // unknown type.
  if (!IsType(message.jj_type)) return;
  CrossMateData& mate = y_battle_data_[message.jj_type];
  mate.pp_type = message.pp_type;
  mate.pp_state = message.pp_state;
  DispatchEvent(YUANFU_DATA);
}

void CrossExpeditionData::SetPipeiPerson(const SCMatePersonCount& message) {
  if (IsType(message.jj_type)) {
    // This also makes the type the current one, which GetNowJJCType, the winner's delay and the
    // camp queries go by. Standings and results do the same, while the match and cancel replies
    // leave it alone.
    jj_type_ = message.jj_type;
    CrossMateData& mate = y_battle_data_[message.jj_type];
    mate.pp_type = message.pp_type;
    mate.pp_num = message.pp_num;
  }
  DispatchEvent(YUANFU_DATA);
}

void CrossExpeditionData::SetCancelMateResult(const SCCancelMateResult& message) {
  if (!IsType(message.jj_type)) return;
  // The match type of the cancelled search is kept apart from pp_type, which still holds what the
  // last match message said.
  pp_result_[message.jj_type] = message.pp_type;
  y_battle_data_[message.jj_type].pp_state = 3;
  DispatchEvent(PPSTATE_RESULT);
}

void CrossExpeditionData::SetBattleData(const SCCrossBattleData& message) {
  if (!IsType(message.competition_type)) return;
  // The type and the winner must be set before the end time is computed, because GetWinTime reads
  // the configuration of the current type.
  jj_type_ = message.competition_type;
  CrossBattleData& battle = battles_[message.competition_type];
  battle.zy_rank_data = message.zy_rank_data;
  battle.zy_data = ByCamp(message.zy_data);
  win_id_ = message.win_id;
  // The end is stored as a moment, so the countdown needs no ticking. With no winner and 120 s
  // given, it lies 120 s ahead; with a winner and no configured delay, 5 s ahead. Each further
  // standings message sets it anew.
  end_time_ = NOW_TIME + (win_id_ > 0 ? GetWinTime() : message.remind_time);
  DispatchEvent(CROSS_DATA);
}

void CrossExpeditionData::SetJingjiRankData(const SCJingjiRankData& message) {
  if (IsType(message.jj_type)) {
    jj_type_ = message.jj_type;
    // The final lists go into the matchmaking entry, not into battles_, so the last result and the
    // latest standings can be read side by side.
    CrossMateData& mate = y_battle_data_[message.jj_type];
    mate.pp_type = message.pp_type;
    mate.zy_data = ByCamp(message.zy_data);
    mate.zy_rank_data = message.zy_rank_data;
  }
  DispatchEvent(YUANFU_DATA);
}

void CrossExpeditionData::SetJingjiChangTime(const SCJingjiChangTime& message) {
  jj_buy_data_ = message.jj_time_list;
  rew_sign_.Set(message.rew_sign);
  day_lj_score_ = message.jj_jifen;
  DispatchEvent(JINGJICHANG_TIME);
  // The reminder depends on both the claim flags and the day score, so it is recounted after both
  // are stored.
  RecountRemind(RemindName::CrossMateJingjiChang);
}

void CrossExpeditionData::SetWeekRankData(const SCWeekRankData& message) {
  week_data_ = message.rank_list;
  my_rank_ = message.my_rank;
  DispatchEvent(WEEK_CHANGE_DATA);
}

const std::map<int, CrossMateData>& CrossExpeditionData::GetFormerData() {
  return Find() ? Find()->y_battle_data_ : Empty<std::map<int, CrossMateData>>();
}

const std::map<int, CrossBattleData>& CrossExpeditionData::GetCrossData() {
  return Find() ? Find()->battles_ : Empty<std::map<int, CrossBattleData>>();
}

const std::map<int, int>& CrossExpeditionData::GetMateResult() {
  return Find() ? Find()->pp_result_ : Empty<std::map<int, int>>();
}

const BattlefieldConfig::Battle* CrossExpeditionData::GetBattleCfg(int type) {
  // Types count from 1 and the table from 0: the ice-fire battlefield, type 2, reads entry 1.
  if (!IsType(type)) return nullptr;
  const auto config = FindConfig(BattlefieldCfg);
  // The table is kept for the whole run once read.
  return config ? FindAt(Config(BattlefieldCfg).battleCfg, type - 1) : nullptr;
}

int CrossExpeditionData::GetWinTime() {
  const BattlefieldConfig::Battle* battle = GetBattleCfg(GetNowJJCType());
  return battle && battle->winCd ? *battle->winCd : kDefaultWinCd;
}

// Clamped so that a battle past its end reads 0 instead of a negative time: with the end at 500,
// the clock at 480 gives 20 and at 510 gives 0.
double CrossExpeditionData::GetFbRemindTime() { return Find() ? std::max(Find()->end_time_ - NOW_TIME, 0.0) : 0; }

int CrossExpeditionData::GetZhenyingId(uint32_t role_id) {
  const auto* battle = FindIn(GetCrossData(), GetNowJJCType());
  return battle ? CampIn(battle->zy_rank_data, role_id ? role_id : MainRoleId()) : 1;
}

// Reads the camp from the last result, where GetZhenyingId reads it from the running standings.
int CrossExpeditionData::GetYuanZhenyingId() {
  const auto* mate = FindIn(GetFormerData(), GetNowJJCType());
  return mate ? CampIn(mate->zy_rank_data, MainRoleId()) : 1;
}

const std::vector<JingjiTimes>& CrossExpeditionData::GetJingjiChangTime() {
  return Find() ? Find()->jj_buy_data_ : Empty<std::vector<JingjiTimes>>();
}

const JingjiTimes* CrossExpeditionData::GetTries(int type) { return FindAt(GetJingjiChangTime(), type - 1); }

const ClaimFlags& CrossExpeditionData::GetScoreBoxFlags() {
  static const ClaimFlags unknown;
  return Find() ? Find()->rew_sign_ : unknown;
}

const std::vector<WeekRankEntry>& CrossExpeditionData::GetWeekData() {
  return Find() ? Find()->week_data_ : Empty<std::vector<WeekRankEntry>>();
}

int CrossExpeditionData::GetMyWeekScore() {
  // Place 1 is entry 0. A rank beyond the end of the list finds no entry and scores 0, just like
  // no rank.
  const WeekRankEntry* own = FindAt(GetWeekData(), GetMyRank() - 1);
  return GetMyRank() > 0 && own ? own->per_score : 0;
}

std::array<std::optional<std::string>, 3> CrossExpeditionData::GetTopThreeName() {
  std::array<std::optional<std::string>, 3> names;
  for (size_t i = 0; i < names.size(); ++i) {
    if (const WeekRankEntry* entry = FindAt(GetWeekData(), i)) names[i] = entry->role_name;
  }
  return names;
}

const std::vector<BattlefieldConfig::Segment>& CrossExpeditionData::GetSegments() {
  if (!FindConfig(BattlefieldCfg)) return Empty<std::vector<BattlefieldConfig::Segment>>();
  return Config(BattlefieldCfg).weekRankMail.stageRank.ranksawards;
}

// Both ends of a segment belong to it, and the first match wins if segments overlap. With segments
// 0 to 99 and 100 to 199, a score of 100 gives 2 and a score of 250 gives 0.
int CrossExpeditionData::GetSegmentIndex(int score) {
  const auto& segments = GetSegments();
  for (size_t i = 0; i < segments.size(); ++i) {
    if (segments[i].Low() <= score && score <= segments[i].High()) return static_cast<int>(i) + 1;
  }
  return 0;
}

bool CrossExpeditionData::IsOpenAt(int type, int second_of_day) {
  const BattlefieldConfig::Battle* battle = GetBattleCfg(type);
  if (!battle) return false;
  for (const BattlefieldConfig::Period& period : battle->actTime) {
    // Midnight as an end is the end of the day; as a beginning it is the beginning.
    const int begin = ActivityData::GetDayTimeByStr(period.begintime);
    const int end = ActivityData::GetDayTimeByStr(period.endtime, true);
    // The end is exclusive: a period from 12:00 (43200) to 12:30 (45000) is open from second 43230
    // through 44969. A period of a minute or less never opens, nor does one whose end comes before
    // its beginning, so each must lie within one day.
    if (begin + kOpenMargin <= second_of_day && second_of_day < end - kOpenMargin) return true;
  }
  return false;
}

bool CrossExpeditionData::GetActIsOpen(int type) {
  const Date date = ToDate(SatCast<int64_t>(TimeCtrl::GetServerTime()));
  // Seconds since midnight, the unit of the configured periods: 13:05:10 becomes (13 * 60 + 5) *
  // 60 + 10 = 47110.
  return IsOpenAt(type, (date.hour * 60 + date.min) * 60 + date.sec);
}

const std::vector<BattlefieldConfig::ScoreBox>& CrossExpeditionData::GetScoreBoxes() {
  const BattlefieldConfig::Battle* arena = GetBattleCfg(kArena);
  return arena ? arena->addScoreAward : Empty<std::vector<BattlefieldConfig::ScoreBox>>();
}

// --- Magic equipment

void CrossExpeditionData::InitMagicEquip() {
  order_list_.clear();
  magic_list_.clear();
  magic_equip_select_slot_ = 0;
  synthetic_cfg_.clear();
  magic_cfg_.clear();
  synthetic_consumes_.clear();
  magic_consumes_.clear();
  LoadSeries(MagicEquipAdvancedCfg, synthetic_cfg_, synthetic_consumes_);
  LoadSeries(MagicEquipEnchantmentCfg, magic_cfg_, magic_consumes_);
  // The suits' gears in the shape that the suit texts read.
  if (const auto plus = FindConfig(DevilEquipPlusConfig)) {
    // The keys 1 and 2 are the suit families that GetMagicSuitData looks up, synthesis and
    // enchanting.
    for (const auto& [kind, suits] : {std::pair{1, &plus->AdvancedPlus}, std::pair{2, &plus->EnchantmentPlus}}) {
      for (const DevilEquipPlus::Suit& suit : *suits) {
        // A suit without slots still gets an empty entry, so that the index of a suit is the same
        // here as in the configuration; GetMagicSuitData uses one index for both.
        std::vector<SuitRow>& rows = suit_rows_[kind].emplace_back();
        if (suit.slottypeattr.empty()) continue;
        for (const DevilEquipPlus::Gear& gear : suit.slottypeattr.front().plusattrs) {
          // The row's suitId carries the order or enchant level that the gear requires.
          rows.push_back({.suitId = gear.level, .count = gear.count, .name = gear.name, .attrs = gear.attrs});
        }
      }
    }
  }
}

// The synthesis files define the slots; enchant messages are checked against this count too.
int CrossExpeditionData::GetMagicEquipSlotCount() {
  return Find() ? static_cast<int>(Find()->synthetic_cfg_.size()) : 0;
}

const std::map<int, int>& CrossExpeditionData::GetMagicEquipData(MagicEquipKind kind) {
  if (!Find()) return Empty<std::map<int, int>>();
  return kind == MagicEquipKind::Synthesis ? Find()->order_list_ : Find()->magic_list_;
}

// A slot without a stored value reads 0, which stands for not made or not enchanted.
int CrossExpeditionData::GetMagicEquipValue(MagicEquipKind kind, int slot) {
  const int* value = FindIn(GetMagicEquipData(kind), slot);
  return value ? *value : 0;
}

const std::vector<MagicEquipRow>& CrossExpeditionData::GetMagicEquipRows(MagicEquipKind kind, int slot) {
  if (!Find()) return Empty<std::vector<MagicEquipRow>>();
  const auto& rows = kind == MagicEquipKind::Synthesis ? Find()->synthetic_cfg_ : Find()->magic_cfg_;
  const auto* found = FindAt(rows, slot - 1);
  return found ? *found : Empty<std::vector<MagicEquipRow>>();
}

// The pointer refers to the rows kept by the instance, so it stays good as long as the instance
// does. Level 0 and levels past the top have no row.
const MagicEquipRow* CrossExpeditionData::GetMagicEquipCfg(MagicEquipKind kind, int slot, int level) {
  return FindAt(GetMagicEquipRows(kind, slot), level - 1);
}

const std::set<int>& CrossExpeditionData::GetMagicEquipConsumes(MagicEquipKind kind) {
  if (!Find()) return Empty<std::set<int>>();
  return kind == MagicEquipKind::Synthesis ? Find()->synthetic_consumes_ : Find()->magic_consumes_;
}

const MeridiansConfig::Level* CrossExpeditionData::GetDanRow(int level) {
  const auto config = FindConfig(MeridiansCfg);
  return config ? FindAt(Config(MeridiansCfg).upgrade, level - 1) : nullptr;
}

// Returned by value, so the caller does not depend on the configuration handle held here.
AttrList CrossExpeditionData::GetDanAttrs(int level) {
  const auto config = FindConfig(MeridiansCfg);
  const auto* attrs = config ? FindAt(config->attrs, level - 1) : nullptr;
  return attrs ? *attrs : AttrList();
}

void CrossExpeditionData::SetAllMagicEquipData(const SCAllMagicEquipData& message) {
  // The position in the list is the slot: entry 0 goes to slot 1. Slots beyond a short list keep
  // their old value. The events for a single slot come from the two setters for one slot, not from
  // here.
  for (size_t i = 0; i < message.order_list.size(); ++i) order_list_[static_cast<int>(i) + 1] = message.order_list[i];
  for (size_t i = 0; i < message.magic_list.size(); ++i) magic_list_[static_cast<int>(i) + 1] = message.magic_list[i];
  RecountRemind(RemindName::MagicEquipSynthetic);
  RecountRemind(RemindName::MagicEquipMagic);
}

namespace {

// A slot from the wire, from 0, as a configured slot from 1; none outside them.
std::optional<int> ConfiguredSlot(int wire_slot, const char* what) {
  // Wire slot 0 is slot 1. With 8 slots configured, wire slots 0 to 7 pass, while -1 and 8 are
  // logged and dropped before they can add an entry to the lists.
  const int slot = wire_slot + 1;
  if (slot >= 1 && slot <= CrossExpeditionData::GetMagicEquipSlotCount()) return slot;
  Log("[CrossExpeditionData] {} for slot {}, which is not configured: ignored", what, wire_slot);
  return std::nullopt;
}

}  // namespace

void CrossExpeditionData::SetMagicEquipSyntheticData(const SCMagicEquipSyntheticData& message) {
  const auto slot = ConfiguredSlot(message.slot, "a synthesis order");
  if (!slot) return;
  order_list_[*slot] = message.lv;
  DispatchEvent(SYNTHETIC_DATA_CHANGE, *slot);
  // A new order may also open the slot's next enchant level.
  RecountRemind(RemindName::MagicEquipSynthetic);
  RecountRemind(RemindName::MagicEquipMagic);
}

void CrossExpeditionData::SetMagicEquipMagicData(const SCMagicEquipMagicData& message) {
  const auto slot = ConfiguredSlot(message.slot, "an enchant level");
  if (!slot) return;
  magic_list_[*slot] = message.lv;
  DispatchEvent(MAGIC_DATA_CHANGE, *slot);
  // The synthesis reminder needs no recount, as the enchant level plays no part in it.
  RecountRemind(RemindName::MagicEquipMagic);
}

void CrossExpeditionData::SetMagicEquipDan(const SCMagicEquipDan& message) {
  dan_level_ = message.level;
  // The level decides which row is next, so the reminder is recounted before listeners hear of the
  // change.
  RecountRemind(RemindName::MagicEquipDan);
  DispatchEvent(MAGIC_EQUIP_DAN, message.index, message.level);
}

void CrossExpeditionData::SetMagicEquipSelectSlot(int slot) {
  if (!Find()) return;
  Find()->magic_equip_select_slot_ = slot;
  Find()->DispatchEvent(MAGIC_EQUIP_SELECT_SLOT, slot);
}

void CrossExpeditionData::SetPageSlot(MagicEquipKind page, int slot) {
  if (Find()) Find()->page_slots_[page] = slot;
}

int CrossExpeditionData::GetMagicEquipSelectSlot() {
  if (!Find()) return 1;
  // A page that has not selected anything yet, or has stored 0, counts as being on slot 1.
  const auto of = [](MagicEquipKind page) {
    const int* slot = FindIn(Find()->page_slots_, page);
    return slot && *slot > 0 ? *slot : 1;
  };
  if (ViewDef("CrossExpedition#MagicEquip#Synthetic").IsOpen()) return of(MagicEquipKind::Synthesis);
  if (ViewDef("CrossExpedition#MagicEquip#Magic").IsOpen()) return of(MagicEquipKind::Enchantment);
  return 1;
}

// Finds the one suit whose slot range holds the given slot, then works out for each slot of the
// range how many gears its value reaches. Without a configuration, with an unknown kind or with a
// slot in no range, the result is an empty suit.
SuitData CrossExpeditionData::GetMagicSuitData(std::optional<int> slot, std::optional<int> order,
                                               std::optional<int> level, std::optional<int> kind,
                                               const std::vector<int>& levels) {
  SuitData suit;
  if (!Find()) return suit;
  const int family = kind.value_or(ViewDef("CrossExpedition#MagicEquip#Magic").IsOpen() ? 2 : 1);
  const auto plus = FindConfig(DevilEquipPlusConfig);
  const std::vector<DevilEquipPlus::Suit>* suits = !plus         ? nullptr
                                                   : family == 1 ? &plus->AdvancedPlus
                                                   : family == 2 ? &plus->EnchantmentPlus
                                                                 : nullptr;
  if (!suits) return suit;
  // An order counts for the synthesis family alone; there the level steps in when no order is
  // given. For enchanting, the level is used and any order is ignored.
  const std::optional<int> override_value = family == 1 && order ? order : level;
  const int own = slot.value_or(GetMagicEquipSelectSlot());
  for (size_t index = 0; index < suits->size(); ++index) {
    const DevilEquipPlus::Suit& entry = (*suits)[index];
    if (entry.slottypeattr.empty()) continue;
    const DevilEquipPlus::Range& range = entry.slottypeattr.front();
    // The range counts slots from 0 and includes both ends: 0 to 3 covers slots 1 to 4.
    if (own - 1 < range.minslot || own - 1 > range.maxslot) continue;
    const auto& rows = Find()->suit_rows_[family][index];
    suit.rows = rows;
    // Starts at the highest gear a member can have and is lowered by each member below, so it ends
    // as the gear that the whole suit has reached.
    suit.lowest = static_cast<int>(range.plusattrs.size());
    const MagicEquipKind stored = family == 1 ? MagicEquipKind::Synthesis : MagicEquipKind::Enchantment;
    for (int s = range.minslot + 1; s <= range.maxslot + 1; ++s) {
      const int* given = FindAt(levels, s - 1);
      int value = given ? *given : GetMagicEquipValue(stored, s);
      // Comes after the lookup so that the value given for the slot itself wins over both the list
      // and the stored one.
      if (s == own && override_value) value = *override_value;
      // Counts the gears reached and stops at the first one missed, so the configured levels must
      // ascend. With levels 1, 3 and 5, a value of 4 gives gear 2 and a value of 0 gives gear 0.
      int gear = 0;
      while (gear < std::ssize(range.plusattrs) && range.plusattrs[gear].level <= value) ++gear;
      const char* const* name = FindAt(Language::CrossExpedition::MagicEquip, s - 1);
      suit.members.push_back({.gear = gear, .name_str = name ? *name : ""});
      suit.lowest = std::min(suit.lowest, gear);
    }
    suit.line_breaks = {4};
    return suit;
  }
  return suit;
}

SuitData CrossExpeditionData::GetMagicSuitData(const MagicEquipInfo& piece) {
  return GetMagicSuitData(piece.slot, piece.order, piece.level, piece.data_type, piece.data_list);
}

SuitData CrossExpeditionData::GetMagicSuitData() { return GetMagicSuitData({}, {}, {}, {}, {}); }

bool CrossExpeditionData::CanRaise(MagicEquipKind kind, int slot) {
  // A slot at 0 looks at row 1, so a piece not made yet can be raised; at the top there is no next
  // row and the answer is no.
  const MagicEquipRow* next = GetMagicEquipCfg(kind, slot, GetMagicEquipValue(kind, slot) + 1);
  if (!next) return false;
  // Enchanting is held back by the slot's order: if the next row asks for order 4, a slot at order
  // 3 is refused whatever the bag holds, and one at order 4 goes on to the cost.
  if (kind == MagicEquipKind::Enchantment && next->level &&
      *next->level > GetMagicEquipValue(MagicEquipKind::Synthesis, slot)) {
    return false;
  }
  return BagData::CheckConsumesCount(next->consumes);
}

int CrossExpeditionData::GetRemindIndex(std::string_view name) {
  if (name == RemindName::CrossMateJingjiChang) {
    const auto& boxes = GetScoreBoxes();
    const auto [flags, day_score] = GetJingjiChangSignandScore();
    // Boxes count from 1, and just the first unclaimed one is judged. When all are claimed there
    // is no box and no reminder.
    const auto first = flags.FirstUnclaimed(static_cast<int>(boxes.size()));
    const auto* box = first ? FindAt(boxes, *first - 1) : nullptr;
    // The reminder waits for a day score above the box's; the page's own dot and claim take an equal one.
    return box && box->score && day_score > *box->score ? 1 : 0;
  }
  if (name == RemindName::MagicEquipDan) {
    const MeridiansConfig::Level* next = GetDanRow(GetMagicEquipDan() + 1);
    return next && BagData::CheckConsumesCount(next->consumes) ? 1 : 0;
  }
  const MagicEquipKind kind =
      name == RemindName::MagicEquipSynthetic ? MagicEquipKind::Synthesis : MagicEquipKind::Enchantment;
  // Names other than the four reminders end here, so the kind chosen above is used for the two
  // magic equipment lists alone.
  if (name != RemindName::MagicEquipSynthetic && name != RemindName::MagicEquipMagic) return 0;
  // Walks the stored slots, so nothing is reminded of before the server has sent the lists,
  // although an unsent slot would read as 0.
  for (const auto& [slot, value] : GetMagicEquipData(kind)) {
    if (CanRaise(kind, slot)) return 1;
  }
  return 0;
}

void CrossExpeditionData::OnBagItemChange(const BagNotice& notice) {
  bool synthesis = false;
  bool enchant = false;
  for (const BagChange& change : notice.GetChangeDataList()) {
    // Such a change does not say which item it concerns, so both reminders are recounted and the
    // remaining changes need no look.
    if (change.change_type == ITEM_CHANGE_TYPE::LIST || !change.data) {
      synthesis = enchant = true;
      break;
    }
    synthesis = synthesis || synthetic_consumes_.contains(change.data->item_id);
    enchant = enchant || magic_consumes_.contains(change.data->item_id);
    if (synthesis && enchant) break;
  }
  // Recounting after the loop keeps it to once per reminder for a notice, however many of its
  // changes touch the costs.
  if (synthesis) RecountRemind(RemindName::MagicEquipSynthetic);
  if (enchant) RecountRemind(RemindName::MagicEquipMagic);
}

}  // namespace tavo
