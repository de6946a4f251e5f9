/*
 * Keeps the appraised lines the server sends and answers what the page, the item tip and the red
 * dot ask about them. A message replaces the stored lines, then the total, then recounts the red
 * dot, and only then dispatches events, so listeners read the new state. Map keys, tiers,
 * attribute types, stars and lines count from 1, while message.slot and EquipData count slots from
 * 0. Lookups fall back to null, zero or an empty list when something is missing.
 */
#include "game/authenticate/authenticate_data.h"

#include <algorithm>

#include "base/log.h"
#include "base/lookup.h"
#include "base/text.h"
#include "config/suit_plus_cfg.h"
#include "game/activity_brilliant/activity_brilliant_data.h"
#include "game/bag/bag_data.h"
#include "game/common/events/other_event_type.h"
#include "game/common/remind_manager.h"
#include "game/equip/equip_data.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

bool IsEquipIndex(int index) { return index >= 1 && index <= kGrowthSlots; }

bool InRange(int tier, int star) {
  return tier >= 1 && tier <= kAppraisalTiers && star >= 1 && star <= AuthenticateData::MAX_START;
}

// A line of a tier or star that appraisal does not have is kept as sent, and counts no stars.
void LogOutOfRange(int equip_index, const std::vector<AuthenticateLine>& lines) {
  for (const AuthenticateLine& line : lines) {
    // A tier of 0 marks an unset side and is not reported, but a set tier with star 0 or 16 is.
    if ((line.jd_type != 0 && !InRange(line.jd_type, line.attr_index)) ||
        (line.ls_jd_type != 0 && !InRange(line.ls_jd_type, line.ls_attr_index))) {
      Log("[AuthenticateData] equipment index {} has a line of tier {} star {} (pending {} star {}), which appraisal "
          "does not have",
          equip_index, line.jd_type, line.attr_index, line.ls_jd_type, line.ls_attr_index);
    }
  }
}

}  // namespace

AuthenticateData::AuthenticateData() {
  AddToTip();
  // The callback gets the base slot from 0 and GetattrList wants the index from 1. Pieces thus
  // carry the current lines, not the pending ones.
  Own(EquipData::PieceGrowths().Add(9,
                                    [](int slot, ItemDataWrapper& piece) { piece.jian_ding = GetattrList(slot + 1); }));
  // The tiers are the files that exist, from 1 up to the first that is missing.
  for (int tier = 1;; ++tier) {
    auto table = FindConfig(AppsalAttrsCfg, tier);
    if (!table) break;
    for (const auto& row : table->empty() ? std::vector<std::vector<AppraisalRow>>{} : table->front()) {
      for (const AppraisalRow& star : row) {
        for (const AppraisalConsume& consume : star.consumes) consume_ids_.push_back(consume.id);
      }
    }
    tables_.push_back(std::move(table));
  }
  // The bag handler below uses binary_search, which needs the ids sorted.
  std::ranges::sort(consume_ids_);
  consume_ids_.erase(std::ranges::unique(consume_ids_).begin(), consume_ids_.end());

  Own(RemindManager::Instance().RegisterCheckRemind(RemindName::EquipAuthenticate,
                                                    [] { return Find() ? Find()->GetRemindIndex() : 0; }));
  AddEvent(EquipData::Instance(), EquipData::CHANGE_ONE_EQUIP, [this](const EquipChange&) { FlushRemind(); });
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [this](const BagNotice& notice) {
    // A LIST change is counted without looking at its item; other changes count only when they
    // carry a re-roll material or the appraisal item.
    const bool touched = std::ranges::any_of(notice.GetChangeDataList(), [this](const BagChange& change) {
      return change.change_type == ITEM_CHANGE_TYPE::LIST ||
             (change.data &&
              (std::ranges::binary_search(consume_ids_, change.data->item_id) || change.data->item_id == CONSUME_ID));
    });
    if (touched) RecountRemind(RemindName::EquipAuthenticate);
  });
}

// --- The server's lines

void AuthenticateData::SetAuthenticateData(const SCAuthenticateResult& message) {
  // Slot 0 is index 1 and slot 9 is index 10; a slot of -1 or 10 is refused before anything is
  // changed.
  if (!IsEquipIndex(message.slot + 1)) {
    Log("[AuthenticateData] an appraisal of slot {}, which is no base slot", message.slot);
    return;
  }
  LogOutOfRange(message.slot + 1, message.authenticate);
  equip_data_[message.slot + 1] = message.authenticate;
  total_score_ = message.total_score;
  FlushRemind();
  DispatchEvent(AUTHENTICATE_DATA_CHANGE);
  // RESULT follows the data change, so the page has already redrawn its rows when it flashes them.
  DispatchEvent(RESULT, message.authenticate);
  Fire(OtherEventType::AUTHENTICATE_DATA_CHANGE, message.slot);
}

// A full replacement: a slot the message leaves out loses its lines. No RESULT goes out, so the
// page plays no effect, and the fired event carries nullopt where a single result carries its
// slot.
void AuthenticateData::SetAllEquipData(const SCAllEquipAutResult& message) {
  equip_data_.clear();
  for (const AuthenticateSlot& slot : message.all_equip) {
    if (IsEquipIndex(slot.equip_index)) {
      LogOutOfRange(slot.equip_index, slot.lines);
      equip_data_[slot.equip_index] = slot.lines;
    } else {
      Log("[AuthenticateData] appraised lines for equipment index {}, which is no base piece", slot.equip_index);
    }
  }
  total_score_ = message.total_score;
  FlushRemind();
  DispatchEvent(AUTHENTICATE_DATA_CHANGE);
  Fire(OtherEventType::AUTHENTICATE_DATA_CHANGE, std::nullopt);
}

std::vector<AppraisalLine> AuthenticateData::GetattrList(int equip_index) {
  const AuthenticateData* data = Find();
  const std::vector<AuthenticateLine>* lines = data ? data->GetLines(equip_index) : nullptr;
  std::vector<AppraisalLine> current;
  if (lines) std::ranges::transform(*lines, std::back_inserter(current), CurrentOf);
  return current;
}

// Points into equip_data_, so the pointer must not be kept across SetAllEquipData, which clears
// the map.
const std::vector<AuthenticateLine>* AuthenticateData::GetLines(int equip_index) const {
  return FindIn(equip_data_, equip_index);
}

std::pair<std::vector<AppraisalLine>, std::vector<AppraisalLine>> AuthenticateData::GetDothData(
    const std::vector<AuthenticateLine>& lines) {
  std::pair<std::vector<AppraisalLine>, std::vector<AppraisalLine>> parts;
  for (const AuthenticateLine& line : lines) {
    parts.first.push_back(CurrentOf(line));
    parts.second.push_back(PendingOf(line));
  }
  return parts;
}

// --- Tables

const AppraisalTable* AuthenticateData::GetEquipCfg(int tier) const {
  const auto* table = FindAt(tables_, tier - 1);
  return table ? table->get() : nullptr;
}

const AppraisalRow* AuthenticateData::GetOneAttrCfg(int tier, int attr_type, int star) const {
  const AppraisalTable* table = GetEquipCfg(tier);
  // Only the table's first element is read, as when the constructor gathers the materials: tier 2,
  // type 3, star 4 is tables_[1]->front()[2][3].
  const auto* rows = table && !table->empty() ? &table->front() : nullptr;
  const auto* stars = rows ? FindAt(*rows, attr_type - 1) : nullptr;
  return stars ? FindAt(*stars, star - 1) : nullptr;
}

std::optional<AttrList> AuthenticateData::GetLineAttrs(const AppraisalLine& line) {
  const AuthenticateData* data = Find();
  const AppraisalRow* row = data ? data->GetOneAttrCfg(line.jd_type, line.attr_type, line.attr_index) : nullptr;
  return row ? std::optional(row->attrs) : std::nullopt;
}

int AuthenticateData::GetOneAttrStar(const AppraisalLine& line) {
  // Tier 1 star 15 gives 15 and tier 2 star 1 gives 16. An unset or out-of-range line gives 0,
  // which callers also use as the test for a line that counts.
  if (line.attr_type == 0 || !InRange(line.jd_type, line.attr_index)) return 0;
  return (line.jd_type - 1) * MAX_START + line.attr_index;
}

const AppraisalRow* AuthenticateData::GetOneAttrCommon(const AppraisalLine& line) const {
  // Tier 1 star 15 leads to tier 2 star 1. Past the last table the lookup gives null.
  if (line.attr_index >= MAX_START) return GetOneAttrCfg(line.jd_type + 1, line.attr_type, 1);
  return GetOneAttrCfg(line.jd_type, line.attr_type, line.attr_index + 1);
}

int AuthenticateData::GetOneEquipStar(int equip_index) const {
  const std::vector<AuthenticateLine>* lines = GetLines(equip_index);
  int stars = 0;
  for (const AuthenticateLine& line : lines ? *lines : std::vector<AuthenticateLine>{}) {
    stars += GetOneAttrStar(CurrentOf(line));
  }
  return stars;
}

int AuthenticateData::GetAllEquipStar() const {
  int stars = 0;
  for (int index = 1; index <= kGrowthSlots; ++index) stars += GetOneEquipStar(index);
  return stars;
}

std::pair<int, int> AuthenticateData::StarSuitIndex() const {
  const SuitPlus* suit = FindIn(Config(SuitPlusConfig), kAppraisalSuitType);
  const int stars = GetAllEquipStar();
  std::pair<int, int> reached{0, 0};
  for (int row = 1; suit && row <= std::ssize(suit->list); ++row) {
    // Later rows overwrite earlier ones, so the counts must rise down the list. With counts 30, 60
    // and 90, 75 stars give (2, 60).
    if (suit->list[row - 1].count <= stars) reached = {row, suit->list[row - 1].count};
  }
  return reached;
}

std::pair<AttrList, int> AuthenticateData::GetStarSuitAttr(int index) {
  const SuitPlus* suit = FindIn(Config(SuitPlusConfig), kAppraisalSuitType);
  const SuitRow* row = suit ? FindAt(suit->list, index - 1) : nullptr;
  if (!row) return {{}, 0};
  return {row->attrs, row->count};
}

Color3B AuthenticateData::GetAttrColor(int tier, int star) {
  using namespace COLOR3B;
  // Only tier 1 is coloured by star; from tier 2 on the star does not matter. Tier 1 star 15
  // shares orange with tier 2.
  switch (tier) {
    case 1:
      if (star >= 1 && star <= 2) return WHITE;
      if (star >= 3 && star <= 5) return GREEN;
      if (star >= 6 && star <= 9) return BLUE;
      if (star >= 10 && star <= 14) return PURPLE;
      return star == 15 ? ORANGE : GREEN;
    case 2: return ORANGE;
    case 3: return RED;
    case 4:
    case 5: return GOLD;
    default: return GREEN;
  }
}

// --- The page's locks and the picked line

void AuthenticateData::GetIsLock(int line, int state) {
  if (line < 1 || line > kAppraisalLines) return;
  // Turns state 1 into 0 and state 2 into 1, the values GetLockNum counts and the request sends.
  // The event goes out even when nothing changed.
  lock_[line - 1] = state - 1;
  DispatchEvent(AUTHENTICATE_LOCK);
}

int AuthenticateData::GetLockNum() const { return static_cast<int>(std::ranges::count(lock_, 1)); }

void AuthenticateData::GetAttrCheck(int line) {
  if (line < 1 || line > kAppraisalLines) return;
  attr_cheak_ = line;
  check_.fill(0);
  check_[line - 1] = 1;
  DispatchEvent(HOOK_CHEAK, line);
}

// --- Scores and costs

double AuthenticateData::GetTotalOneArrtScore(const AppraisalLine& line) const {
  // An unset line reads as tier 1, type 1, star 1 and so gets that row's score; sums must filter
  // such lines out first, as GetTotalOneSlotScore does.
  const AppraisalRow* row =
      GetOneAttrCfg(line.jd_type == 0 ? 1 : line.jd_type, line.attr_type == 0 ? 1 : line.attr_type,
                    line.attr_index == 0 ? 1 : line.attr_index);
  return row ? row->score.value_or(0) : 0;
}

double AuthenticateData::GetTotalOneSlotScore(int equip_index) const {
  const std::vector<AuthenticateLine>* lines = GetLines(equip_index);
  double score = 0;
  for (const AuthenticateLine& line : lines ? *lines : std::vector<AuthenticateLine>{}) {
    if (GetOneAttrStar(CurrentOf(line)) > 0) score += GetTotalOneArrtScore(CurrentOf(line));
  }
  return score;
}

int64_t AuthenticateData::GetTotalScore() {
  const AuthenticateData* data = Find();
  return data ? Truncate(data->total_score_) : 0;
}

std::optional<std::vector<Consume>> AuthenticateData::GetConsumesByLockNum(int n) {
  // With n at 0 the index is -1, so nothing is found and a take-over without locks has no cost.
  const Consume* cost = FindAt(Config(EquipSlotAppsalAttrsCfg).lockConsumes, n - 1);
  return cost ? std::optional(std::vector<Consume>{*cost}) : std::nullopt;
}

const std::vector<AppraisalPreview>& AuthenticateData::GetAttrList() {
  return Config(EquipSlotAppsalAttrsCfg).arrt_list;
}

// --- The red dot

bool AuthenticateData::CheckOneSlot(const std::vector<AuthenticateLine>& lines) const {
  if (lines.empty()) return false;
  // The first line stands for the slot: with no stars there, the slot counts as not appraised and
  // the dot asks only for enough appraisal items.
  if (GetOneAttrStar(CurrentOf(lines.front())) == 0) {
    return BagData::Instance().GetItemNumInBagById(CONSUME_ID) >= kAppraisalItemCount;
  }
  return std::ranges::any_of(lines, [this](const AuthenticateLine& line) { return CheckOneAttr(CurrentOf(line)); });
}

bool AuthenticateData::CheckOneAttr(const AppraisalLine& line) const {
  const int stars = GetOneAttrStar(line);
  // A re-roll starts at 15 stars, and the top star of the last tier has nothing above it.
  if (stars < MAX_START || stars >= kAppraisalTiers * MAX_START) return false;
  const AppraisalRow* next = GetOneAttrCommon(line);
  return next && std::ranges::any_of(next->consumes, [](const Consume& c) { return BagData::CheckOneConsume(c); });
}

int AuthenticateData::GetRemindIndex() const {
  const EquipData* equip = EquipData::Find();
  for (const auto& [index, lines] : equip_data_) {
    // Lines of a slot with nothing worn are skipped; index - 1 turns the key back into the base
    // slot.
    if (equip && equip->GetEquipDataBySolt(index - 1) && CheckOneSlot(lines)) return 1;
  }
  return 0;
}

void AuthenticateData::FlushRemind() const {
  RecountRemind(RemindName::EquipAuthenticate);
  // The soul-stone competition counts the star totals too.
  if (const auto remind = ActivityBrilliantData::GetActRemindName(ACT_ID::JBJJ)) RecountRemind(*remind);
}

}  // namespace tavo
