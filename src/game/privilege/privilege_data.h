// The privilege cards a role holds: their flags and expiry times as the server reports them, and the questions that
// the features which a card unlocks ask.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "base/singleton.h"
#include "game/common/base_data.h"
#include "game/privilege/privilege_strings.h"

namespace tavo {

struct SCPrivilegeInfo;
struct PrivilegeCardTable;

namespace RemindName {
inline constexpr char Privilege[] = "Privilege";
}  // namespace RemindName

namespace GameCondType {
inline constexpr char PrivilegeIsTeQuan[] = "PrivilegeIsTeQuan";
}  // namespace GameCondType

// A card's six flags, flag i at position i − 1: 1 active, 2 bought, 5 today's reward taken.
struct PrivilegeCardState {
  std::array<bool, 6> flags{};
  int index = 0;  // the card, 1 to 4

  bool Flag(int i) const { return i >= 1 && i <= 6 && flags[static_cast<size_t>(i - 1)]; }
};

class PrivilegeData : public BaseData, public Singleton<PrivilegeData> {
 public:
  static constexpr Event<> TEQUAN_CHANGE{"tequan_change"};
  static constexpr int kCards = 4;

  // Answers the condition of the cards.
  PrivilegeData();

  void SetPrivilegeInfo(const SCPrivilegeInfo& message);

  // Whether card `card` (1 to 4) is active; false for any other number and before the first state.
  static bool IsTeQuan(int card);
  // When card 1 or 2 runs out, on the game clock; 0 for cards 3 and 4, for no card and before the first state.
  static double GetPrivilegeTimeByIdx(int card);
  // The six flags of a word, flag i at bit i − 1.
  static std::array<bool, 6> PrasePrivilegeInfo(int word);
  // The four cards in the privilege page's order, 4, 1, 2, 3. A timed card that has run out counts as having taken
  // its reward.
  static std::vector<PrivilegeCardState> GetPrivilegeInfo();
  // 1 while an active card's reward of the day is untaken.
  static int GetRemindNum();
  // Whether an active card among 1 to 3 finishes the material dungeons with one key.
  static bool CanOneKeyFnish();
  // The cards' records and prices; null while the table is not there.
  static std::shared_ptr<const PrivilegeCardTable> GetPrivilegeCfg();
  // The name of card `card` (1 to 3); empty for another number.
  static const char* CardName(int card) {
    return card >= 1 && card <= std::ssize(Language::Privilege::PrivilegeType)
               ? Language::Privilege::PrivilegeType[card - 1]
               : "";
  }

 private:
  std::array<int, kCards> signs_{};
  std::array<double, 2> times_{};
};

}  // namespace tavo
