// Diamond recycling: the places that the first players took, what the role has handed back, the records of the
// server, and the sorted rows that the pages show.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/clock.h"
#include "base/singleton.h"
#include "config/diamond_back_cfg.h"
#include "game/common/base_data.h"
#include "protocolcommon/protocol/protocol_226_diamond.h"

namespace tavo {

namespace RemindName {
inline constexpr char Diamond[] = "Diamond";
}  // namespace RemindName

namespace GameCondType {
inline constexpr char EquipRecycleAll[] = "EquipRecycleAll";
}  // namespace GameCondType

struct OneEquipRow {
  OneEquipLimitTable::Row cfg;
  int equip_id = 0;  // The row's key.
  int equip_index = 0;
  std::vector<std::string> name_list;
};

struct BossKillRow {
  int bossId = 0;
  std::vector<std::string> name_list;
  BossFirstKillTable::Row cfg;
};

struct SuitBackRow {
  BackRow cfg;
  int suit_index = 0;  // From 1.
  int suit_num = 0;    // Hand-backs left.
};

struct OneForeverRow {
  BackRow cfg;
  int onef_index = 0;    // From 1.
  int onef_num = 0;      // Hand-backs left.
  int onef_is_back = 0;  // 1 when the bag holds the item.
};

class DiamondData : public BaseData, public Singleton<DiamondData> {
 public:
  static constexpr Event<> ONE_EQUIP_LIST{"one_equip_list"};
  static constexpr Event<> BOSS_FIRST_KILL{"boss_first_kill"};
  static constexpr Event<> SUIT_BACK_DATA{"suit_back_data"};
  static constexpr Event<> ONE_FOREVER_BACK{"one_forever_back"};
  static constexpr Event<> BACK_RECORD{"back_record"};

  DiamondData();

  void GetOneEquipLimitData(const SCOneEquipLimitData& message);
  void GetBossKillInfo(const SCBossFirstKillData& message);
  void GetSuitLimitBack(const SCSuitLimitBackData& message);
  void GetOneForeverBackData(const SCOneForeverBackData& message);
  void GetRecordData(const SCDiamondBackRecord& message);

  // Fewest names first, then by `index`; rows behind their open day are left out.
  static std::vector<OneEquipRow> SetOneEquipList();
  // The same, then by boss id.
  static std::vector<BossKillRow> GetBossKillList();
  static std::vector<SuitBackRow> GetSuitList();
  // Used up last; among the others, those whose item is in the bag first; then by position.
  static std::vector<OneForeverRow> GetOneForeverList();
  // The newest first.
  static const std::vector<DiamondBackRecord>& GetBackRecordList();

  static std::vector<std::string> GetOneEquipNum(int item_id);
  static const std::vector<std::string>* GetBossKillPlayName(int boss_id);
  static int GetSuitNum(int position);
  static int GetOneforeverNum(int position);
  // The server's opening day, and six days after it, as local dates.
  static std::pair<Date, Date> ActOpenStartTime();

  static int GetDiamondRemind() { return Find() ? Find()->diamond_remind_ : 0; }
  void SetDiamondRemind(int value);
  static bool CheckRecycleAllGet(const Value&) { return true; }

 private:
  std::vector<OneEquipPlaces> one_equip_list_;
  std::vector<BossFirstKillPlaces> boss_info_;
  std::optional<std::map<int, std::vector<std::string>>> boss_names_;
  std::vector<BackCount> suit_back_list_;
  std::vector<DiamondBackRecord> back_record_;
  std::vector<BackCount> one_forever_list_;
  int diamond_remind_ = 1;
};

}  // namespace tavo
