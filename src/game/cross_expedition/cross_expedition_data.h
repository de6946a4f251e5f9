// The cross-server expedition: the matchmaking, standings, results, daily tries, score boxes and week ranking of the
// arena and the ice-fire battlefield, and the magic equipment's slots, pill and suits.
#pragma once

#include <map>
#include <set>
#include <utility>

#include "base/claim_flags.h"
#include "base/singleton.h"
#include "config/battlefield_cfg.h"
#include "config/magic_equip_cfg.h"
#include "game/common/base_data.h"
#include "game/common/common_data_manager.h"
#include "game/equip/equip_data.h"
#include "protocolcommon/protocol/protocol_225_cross_arena.h"

namespace tavo {

namespace RemindName {
inline constexpr char CrossMateJingjiChang[] = "CrossMateJingjiChang";
inline constexpr char MagicEquipSynthetic[] = "MagicEquipSynthetic";
inline constexpr char MagicEquipMagic[] = "MagicEquipMagic";
inline constexpr char MagicEquipDan[] = "MagicEquipDan";
}  // namespace RemindName

class BagNotice;

enum class MagicEquipKind { Synthesis = 1, Enchantment = 2 };

// A synthesis row (order k of a slot) or an enchant row (enchant level k).
struct MagicEquipRow {
  std::string name;
  int item_id = 0;  // the item that the tip shows
  int circle = 0;
  AttrList attrs;
  std::vector<Consume> consumes;  // paid to reach this row
  std::optional<int> level;       // enchant rows: the least order that the slot needs
};

// The standings of one battle.
struct CrossBattleData {
  std::vector<CrossRankEntry> zy_rank_data;
  std::map<int, CrossCampEntry> zy_data;  // by camp id
};

// The matchmaking of one competition type, and its last result.
struct CrossMateData {
  int pp_num = 0;
  int pp_state = 0;  // 0 idle, 1 matching, 3 cancelled
  int pp_type = 0;
  std::map<int, CrossCampEntry> zy_data;
  std::vector<CrossRankEntry> zy_rank_data;
};

// The competition types: the arena and the ice-fire battlefield.
namespace COMPETITIVE_TYPE {
inline constexpr int JJC = 1;
inline constexpr int BHZC = 2;
inline constexpr int MAX = 2;
}  // namespace COMPETITIVE_TYPE

class CrossExpeditionData : public BaseData, public Singleton<CrossExpeditionData> {
 public:
  CrossExpeditionData();
  ~CrossExpeditionData();

  static constexpr Event<> YUANFU_DATA{"yuan_fu_data"};
  static constexpr Event<> CROSS_DATA{"cross_data"};
  static constexpr Event<> PPSTATE_RESULT{"pp_state_result"};
  static constexpr Event<> JINGJICHANG_TIME{"jingji_time"};
  static constexpr Event<> WEEK_CHANGE_DATA{"week_change_data"};
  static constexpr Event<int> SYNTHETIC_DATA_CHANGE{"synthetic_data_change"};
  static constexpr Event<int> MAGIC_DATA_CHANGE{"magic_data_change"};
  static constexpr Event<int> MAGIC_EQUIP_SELECT_SLOT{"magic_equip_select_slot"};
  static constexpr Event<int, int> MAGIC_EQUIP_DAN{"magic_equip_dan"};

  static constexpr int kArena = COMPETITIVE_TYPE::JJC;
  static constexpr int kBinghuo = COMPETITIVE_TYPE::BHZC;
  static constexpr int kMaxType = COMPETITIVE_TYPE::MAX;
  static bool IsType(int type) { return type >= 1 && type <= kMaxType; }

  // --- The arena

  void SetBattleMateResult(const SCBattleMateResult& message);
  void SetPipeiPerson(const SCMatePersonCount& message);
  void SetCancelMateResult(const SCCancelMateResult& message);
  void SetBattleData(const SCCrossBattleData& message);
  void SetJingjiRankData(const SCJingjiRankData& message);
  void SetJingjiChangTime(const SCJingjiChangTime& message);
  void SetWeekRankData(const SCWeekRankData& message);

  // By competition type.
  static const std::map<int, CrossMateData>& GetFormerData();
  // By competition type; empty before the first standings.
  static const std::map<int, CrossBattleData>& GetCrossData();
  // The match type of the last cancel, by competition type.
  static const std::map<int, int>& GetMateResult();
  static int GetNowJJCType() { return Find() ? Find()->jj_type_ : kArena; }
  static int GetJJCWinZy() { return Find() ? Find()->win_id_ : 0; }
  // The configuration record of a competition type; null without one.
  static const BattlefieldConfig::Battle* GetBattleCfg(int type);
  // Seconds from a winner to the end of the battle.
  static int GetWinTime();
  // Seconds left of the battle: when it arrived, the winner's delay once there is a winner, else the time the server
  // gave; counting down since. 0 before its standings.
  static double GetFbRemindTime();
  // The role's camp in the standings of the latest battle (the main role when 0); 1 when it is not listed.
  static int GetZhenyingId(uint32_t role_id = 0);
  // The main role's camp in the last result.
  static int GetYuanZhenyingId();
  // Tries by competition type, from 1.
  static const std::vector<JingjiTimes>& GetJingjiChangTime();
  static const JingjiTimes* GetTries(int type);
  static const ClaimFlags& GetScoreBoxFlags();
  static int GetDayScore() { return Find() ? Find()->day_lj_score_ : 0; }
  // The score boxes' flags and the day's score together.
  static std::pair<ClaimFlags, int> GetJingjiChangSignandScore() { return {GetScoreBoxFlags(), GetDayScore()}; }
  static const std::vector<WeekRankEntry>& GetWeekData();
  static int GetMyRank() { return Find() ? Find()->my_rank_ : 0; }
  // The main role's week score: the entry at its place, 0 unranked.
  static int GetMyWeekScore();
  // The names of places 1 to 3; none where the list has no entry.
  static std::array<std::optional<std::string>, 3> GetTopThreeName();
  // The segment of a week score, from 1; 0 inside none.
  static int GetSegmentIndex(int score);
  static const std::vector<BattlefieldConfig::Segment>& GetSegments();

  // Open from 30 s after a period begins to 30 s before it ends, on the server's clock in the device's time zone.
  static bool GetActIsOpen(int type);
  static bool IsOpenAt(int type, int second_of_day);
  // The score boxes of the arena.
  static const std::vector<BattlefieldConfig::ScoreBox>& GetScoreBoxes();

  // --- Magic equipment

  static int GetMagicEquipSlotCount();
  // The orders (Synthesis) or enchant levels (Enchantment) of the slots, by slot from 1. The lists are kept, never
  // replaced.
  static const std::map<int, int>& GetMagicEquipData(MagicEquipKind kind);
  static int GetMagicEquipValue(MagicEquipKind kind, int slot);
  // A slot's rows, from 1; empty for a slot without any.
  static const std::vector<MagicEquipRow>& GetMagicEquipRows(MagicEquipKind kind, int slot);
  // The row of a slot's order or enchant level, both from 1.
  static const MagicEquipRow* GetMagicEquipCfg(MagicEquipKind kind, int slot, int level);
  // A piece that is not made yet shows its first order.
  static const MagicEquipRow* GetSynthesisRow(const MagicEquipInfo& piece) {
    return GetMagicEquipCfg(MagicEquipKind::Synthesis, piece.slot, std::max(piece.order, 1));
  }
  static const std::set<int>& GetMagicEquipConsumes(MagicEquipKind kind);
  static int GetMagicEquipDan() { return Find() ? Find()->dan_level_ : 0; }
  // The pill rows; null at level 0 or beyond the top.
  static const MeridiansConfig::Level* GetDanRow(int level);
  static AttrList GetDanAttrs(int level);

  void SetAllMagicEquipData(const SCAllMagicEquipData& message);
  void SetMagicEquipSyntheticData(const SCMagicEquipSyntheticData& message);
  void SetMagicEquipMagicData(const SCMagicEquipMagicData& message);
  void SetMagicEquipDan(const SCMagicEquipDan& message);

  // The slot that the item tip asked for.
  static void SetMagicEquipSelectSlot(int slot);
  // The selected slot of the synthesis page while it is open, else of the enchant page, else 1.
  static int GetMagicEquipSelectSlot();
  // What the two pages select, for the query above.
  static void SetPageSlot(MagicEquipKind page, int slot);

  // The suit of a slot: `levels` by slot from 1 stand in for the stored values, and `order` or `level` for the given
  // slot's own. The kind defaults to the page that is open.
  static SuitData GetMagicSuitData(std::optional<int> slot, std::optional<int> order, std::optional<int> level,
                                   std::optional<int> kind, const std::vector<int>& levels);
  // The suit that the piece belongs to.
  static SuitData GetMagicSuitData(const MagicEquipInfo& piece);
  // The suit of the selected slot's group, by the page that is open.
  static SuitData GetMagicSuitData();

  static int GetRemindIndex(std::string_view name);
  // Whether the slot's next synthesis or enchant row can be paid (enchant: its order requirement holds too).
  static bool CanRaise(MagicEquipKind kind, int slot);

 private:
  void InitMagicEquip();
  // What magic equipment adds to the item tip.
  void AddToItemTip();
  void OnBagItemChange(const BagNotice& notice);

  std::map<int, CrossMateData> y_battle_data_;
  std::map<int, CrossBattleData> battles_;
  std::map<int, int> pp_result_;
  int jj_type_ = kArena;
  int win_id_ = 0;
  double end_time_ = 0;  // on the game clock
  std::vector<JingjiTimes> jj_buy_data_;
  ClaimFlags rew_sign_;
  int day_lj_score_ = 0;
  std::vector<WeekRankEntry> week_data_;
  int my_rank_ = 0;

  std::map<int, int> order_list_;
  std::map<int, int> magic_list_;
  int magic_equip_select_slot_ = 0;
  std::map<MagicEquipKind, int> page_slots_;
  std::vector<std::vector<MagicEquipRow>> synthetic_cfg_;  // by slot from 0, then by row from 0
  std::vector<std::vector<MagicEquipRow>> magic_cfg_;
  std::set<int> synthetic_consumes_;
  std::set<int> magic_consumes_;
  // The suits' gears as suit rows, by kind and suit, for the suit texts.
  std::map<int, std::vector<std::vector<SuitRow>>> suit_rows_;
  int dan_level_ = 0;
};

}  // namespace tavo
