/*
 * Keeps the flag words of the four cards and the end times of the first two, and replaces them all
 * with each server message. The static questions find the data through Find() and answer as if no
 * card were held while it is not there. The same answers serve the condition check, the HUD's buff
 * countdown, the red dot and the list of cards, which also draws on the card table.
 */
#include "game/privilege/privilege_data.h"

#include <algorithm>

#include "base/clock.h"
#include "config/chongzhi_cfg.h"
#include "game/common/game_cond_mgr.h"
#include "game/common/made_up_buffs.h"
#include "manager/config_manager.h"
#include "protocolcommon/protocol/protocol_218_recharge.h"

namespace tavo {
namespace {

constexpr int kActiveFlag = 1;
constexpr int kTakenFlag = 5;
constexpr int kBoughtFlag = 2;

constexpr int kCardBuffs[] = {81, 82, 83};  // The made-up buffs of cards 1 to 3.
constexpr int kBuffsPlace = 10;

const PrivilegeCard* Record(int card) {
  const auto table = PrivilegeData::GetPrivilegeCfg();
  return table && card >= 1 && card <= std::ssize(table->Pros) ? &table->Pros[static_cast<size_t>(card - 1)] : nullptr;
}

}  // namespace

PrivilegeData::PrivilegeData() {
  // Met while one of the cards listed is not active; an empty list is not met.
  Own(GameCondMgr::Instance().ResgisterCheckFunc(GameCondType::PrivilegeIsTeQuan, [](const Value& cards) {
    // A number outside 1 to 4 is never active, so one in the list meets the condition by itself.
    return std::ranges::any_of(cards.Items(), [](const Value& card) { return !IsTeQuan(card.AsInt()); });
  }));
  // A card's buff in the HUD counts down to the card's end.
  Own(MadeUpBuffs::Ends().Add(kBuffsPlace, [](int buff_id) -> std::optional<double> {
    // The position gives the card: buff 82 stands at position 1 and asks for card 2. Buff 83 gets
    // card 3's time, which is 0 and not nullopt.
    const auto card = std::ranges::find(kCardBuffs, buff_id);
    if (card == std::end(kCardBuffs)) return std::nullopt;
    return GetPrivilegeTimeByIdx(static_cast<int>(card - std::begin(kCardBuffs)) + 1);
  }));
}

void PrivilegeData::SetPrivilegeInfo(const SCPrivilegeInfo& message) {
  signs_ = {message.v1_sign, message.v2_sign, message.v3_sign, message.v4_sign};
  // The message counts its times from now, so they become points on the game clock here. Both
  // arrays must be set before the two calls below, since the condition reads signs_ through
  // IsTeQuan.
  times_ = {message.v1_time + Status::NowTime, message.v2_time + Status::NowTime};
  GameCondMgr::Instance().CheckCondType(GameCondType::PrivilegeIsTeQuan);
  DispatchEvent(TEQUAN_CHANGE);
}

std::array<bool, 6> PrivilegeData::PrasePrivilegeInfo(int word) {
  std::array<bool, 6> flags{};
  // Word 19 is binary 010011, which sets flags 1, 2 and 5.
  for (size_t i = 0; i < flags.size(); ++i) flags[i] = ((word >> i) & 1) != 0;
  return flags;
}

bool PrivilegeData::IsTeQuan(int card) {
  const PrivilegeData* data = Find();
  if (!data || card < 1 || card > kCards) return false;
  return PrasePrivilegeInfo(data->signs_[static_cast<size_t>(card - 1)])[kActiveFlag - 1];
}

double PrivilegeData::GetPrivilegeTimeByIdx(int card) {
  const PrivilegeData* data = Find();
  if (!data || card < 1 || card > 2) return 0;
  return data->times_[static_cast<size_t>(card - 1)];
}

std::vector<PrivilegeCardState> PrivilegeData::GetPrivilegeInfo() {
  const PrivilegeData* data = Find();
  std::vector<PrivilegeCardState> cards;
  for (int card = 1; card <= kCards; ++card) {
    PrivilegeCardState state{.flags = PrasePrivilegeInfo(data ? data->signs_[static_cast<size_t>(card - 1)] : 0),
                             .index = card};
    const PrivilegeCard* record = Record(card);
    // A missing record or an unset addTimeSec counts as timed; only a written 0 makes a card
    // permanent. Cards 3 and 4 have the end time 0, so without that 0 a bought one would count as
    // run out.
    const bool timed = !record || record->addTimeSec.value_or(1) != 0;
    if (state.Flag(kBoughtFlag) && timed && GetPrivilegeTimeByIdx(card) - Status::NowTime <= 0) {
      state.flags[kTakenFlag - 1] = true;
    }
    cards.push_back(state);
  }
  // Brings the last card to the front. The position no longer tells the card after this, so
  // readers need its index.
  std::rotate(cards.begin(), cards.end() - 1, cards.end());
  return cards;
}

int PrivilegeData::GetRemindNum() {
  const auto cards = GetPrivilegeInfo();
  return std::ranges::any_of(cards, [](const auto& c) { return c.Flag(kActiveFlag) && !c.Flag(kTakenFlag); }) ? 1 : 0;
}

std::shared_ptr<const PrivilegeCardTable> PrivilegeData::GetPrivilegeCfg() { return FindConfig(PrivilegeCardCfg); }

bool PrivilegeData::CanOneKeyFnish() {
  for (int card = 1; card <= 3; ++card) {
    const PrivilegeCard* record = Record(card);
    if (IsTeQuan(card) && record && record->isOneKeyFinishCLFB == 1) return true;
  }
  return false;
}

}  // namespace tavo
