// The appraised lines of the ten base slots, by equipment index (base slot + 1): five lines a slot, each with its
// pending line, the page's locks and the line picked for a re-roll, the appraisal tables, the star totals and their
// suit, the scores and the red dot.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "base/singleton.h"
#include "config/gem_appraisal_cfg.h"
#include "game/common/base_data.h"
#include "game/common/color.h"
#include "game/common/common_data_manager.h"
#include "protocolcommon/item_record.h"
#include "protocolcommon/protocol/protocol_204_equip_growth.h"

namespace tavo {

namespace RemindName {
inline constexpr char EquipAuthenticate[] = "EquipAuthenticate";
}  // namespace RemindName

class AuthenticateData : public BaseData, public Singleton<AuthenticateData> {
 public:
  static constexpr int MAX_START = kAppraisalStars;
  static constexpr int CONSUME_ID = kAppraisalItemId;

  static constexpr Event<> AUTHENTICATE_DATA_CHANGE{"authenticate_data_change"};
  static constexpr Event<std::vector<AuthenticateLine>> RESULT{"result"};
  static constexpr Event<int> HOOK_CHEAK{"hook_cheak"};
  static constexpr Event<> AUTHENTICATE_LOCK{"authenticate_lock"};

  // Loads the tables and adds what it shows to the item tip.
  AuthenticateData();

  void SetAuthenticateData(const SCAuthenticateResult& message);
  void SetAllEquipData(const SCAllEquipAutResult& message);

  // The current lines of an equipment index, for the worn piece; empty for a slot without data.
  static std::vector<AppraisalLine> GetattrList(int equip_index);
  // Every slot that has lines, by equipment index.
  const std::map<int, std::vector<AuthenticateLine>>& GetattrList() const { return equip_data_; }
  // The whole records, pending lines too.
  const std::vector<AuthenticateLine>* GetLines(int equip_index) const;
  // The current and the pending triples, in line order.
  static std::pair<std::vector<AppraisalLine>, std::vector<AppraisalLine>> GetDothData(
      const std::vector<AuthenticateLine>& lines);

  // The table of a tier; null when there is none.
  const AppraisalTable* GetEquipCfg(int tier) const;
  // Every table, tier t at t - 1.
  const std::vector<std::shared_ptr<const AppraisalTable>>& GetEquipCfg() const { return tables_; }
  int GetTierCount() const { return static_cast<int>(tables_.size()); }
  // The row of a line; null when any level of it is missing.
  const AppraisalRow* GetOneAttrCfg(int tier, int attr_type, int star) const;
  // What a line gives; nothing when its tier has no record.
  static std::optional<AttrList> GetLineAttrs(const AppraisalLine& line);
  // (tier - 1) * 15 + star, when all three fields are set and within the tiers and stars; else 0.
  static int GetOneAttrStar(const AppraisalLine& line);
  // The row one star above the line: the next tier's first star above star 15.
  const AppraisalRow* GetOneAttrCommon(const AppraisalLine& line) const;
  int GetOneEquipStar(int equip_index) const;
  int GetAllEquipStar() const;
  // (the row from 1, its count) of the last suit row reached; (0, 0) for none.
  std::pair<int, int> StarSuitIndex() const;
  // The attributes and the total of a suit row from 1; empty and 0 without one.
  static std::pair<AttrList, int> GetStarSuitAttr(int index);
  static Color3B GetAttrColor(int tier, int star);

  // Sets a line's lock: state 1 frees it, 2 locks it.
  void GetIsLock(int line, int state);
  const std::array<int, 5>& LockState() const { return lock_; }
  int GetLockNum() const;
  void InitCheck() { lock_.fill(0); }
  // Picks a line for a re-roll.
  void GetAttrCheck(int line);
  std::pair<std::array<int, 5>, int> GetHookState() const { return {check_, attr_cheak_}; }
  void SetHookInit() { attr_cheak_ = 0; }

  // Absent fields read as 1; 0 for no row or no score.
  double GetTotalOneArrtScore(const AppraisalLine& line) const;
  double GetTotalOneSlotScore(int equip_index) const;
  // The server's total; 0 before it comes.
  static int64_t GetTotalScore();
  // The take-over's cost with n lines locked; none without a record.
  static std::optional<std::vector<Consume>> GetConsumesByLockNum(int n);
  static const std::vector<AppraisalPreview>& GetAttrList();

  bool CheckOneSlot(const std::vector<AuthenticateLine>& lines) const;
  bool CheckOneAttr(const AppraisalLine& line) const;
  int GetRemindIndex() const;
  void FlushRemind() const;

 private:
  // Its section of the item tip (authenticate_tip.cpp).
  void AddToTip();

  std::map<int, std::vector<AuthenticateLine>> equip_data_;  // by equipment index
  double total_score_ = 0;
  std::array<int, 5> lock_{};
  std::array<int, 5> check_{};
  int attr_cheak_ = 0;
  std::vector<std::shared_ptr<const AppraisalTable>> tables_;  // tier t at t - 1
  std::vector<int> consume_ids_;
};

// The triples of a whole record.
inline AppraisalLine CurrentOf(const AuthenticateLine& line) { return {line.jd_type, line.attr_type, line.attr_index}; }
inline AppraisalLine PendingOf(const AuthenticateLine& line) {
  return {line.ls_jd_type, line.ls_attr_type, line.ls_attr_index};
}

}  // namespace tavo
