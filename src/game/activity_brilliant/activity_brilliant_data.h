// The store of the operational activities: which are open, each one's configuration and the role's latest data in
// it, the tabs and art of the activity windows, and the queries that the pages and reminders read.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "base/value.h"
#include "config/award.h"
#include "game/activity_brilliant/act_id.h"
#include "game/common/base_data.h"
#include "game/common/events/main_ui_event_type.h"
#include "game/common/hub_list.h"
#include "protocolcommon/protocol/protocol_139_gm_shop.h"
#include "protocolcommon/protocol/protocol_221_activity.h"

namespace tavo {

namespace GameCondType {
inline constexpr char IsActBrilliantOpen[] = "IsActBrilliantOpen";
inline constexpr char IsActOpen[] = "IsActOpen";
inline constexpr char IsActCanbaogeOpen[] = "IsActCanbaogeOpen";
inline constexpr char IsActBabelTowerOpen[] = "IsActBabelTowerOpen";
inline constexpr char IsLimitChargeOpen[] = "IsLimitChargeOpen";
inline constexpr char IsChargeFLOpen[] = "IsChargeFLOpen";
inline constexpr char IsShowCSActIcon[] = "IsShowCSActIcon";
}  // namespace GameCondType

// The record that the server sends of an activity. `config` is the activity's own part, whose shape differs by
// activity; its queries read it into their own structs.
class TableReader;
class ActDrawState;
class CSActModel;

struct ActivityBrilliantCfg {
  int act_id = 0;
  int cmd_id = 0;
  std::string act_name;
  int act_priority = 0;
  std::string act_desc;  // the description, "#", the tip's text
  int64_t beg_time = 0;  // server times in seconds
  int64_t end_time = 0;
  Value pkg_type;  // the window: 1 to 5 or 11, a number or numeric text
  Value pkg_bg;    // the window's art
  Value config;

  void Fields(TableReader& r);
  // The description before the first "#", and the tip's text after it; both the whole text without one.
  std::string Description() const;
  std::optional<std::string> Tip() const;
};

// A tab of an activity window.
struct ActTab {
  std::string name;
  int act_id = 0;
  int act_priority = 0;
  bool operator==(const ActTab&) const = default;
};

// The answer to an operation (a request of type 4): 0 for success, the activity index it names and the fields of its
// result, none for a refusal.
struct ActResult {
  int act_id = 0;
  int result = 0;
  int activity_index = 0;
  Value fields;
};

// A record text's entry: "a#b#c" split at "#".
struct ActRecord {
  std::vector<std::string> fields;
  const std::string& Field(size_t position) const;
};

class ActivityBrilliantData : public BaseData, public Singleton<ActivityBrilliantData> {
 public:
  // The first-charge activity came into or left the open list.
  static constexpr Event<bool> First_Charge_Change{"first_charge_change"};
  // The GM shop's bought counts changed.
  static constexpr Event<> GM_SHOP_BUY_CHANGE{"GM_SHOP_BUY_CHANGE"};
  // An activity's data was stored; its act id.
  static constexpr Event<int> ACT_DATA_CHANGE{"act_data_change"};
  // Every answer to an operation, before the activity windows hear of it; for the windows of their own that draw.
  static constexpr Event<const ActResult&> ACT_RESULT{"act_result"};
  // A cross-server activity's model came or went.
  static constexpr Event<> CS_ACT_MODEL_CHANGE{"cs_act_model_change"};

  // The seven growth competitions that share the tab "成长竞技", with the caption of each that has no name.
  struct Competition {
    const char* act_name;
    ACT_ID act_id;
  };
  static const std::vector<Competition> JINGJI_COLL;
  // The war pet's level, which the war pet's feature gives: the war-pet competition measures the pet's stage by it.
  static HubList<int, std::optional<int>()>& WarPetLevels();

  // Tells the HUD about its icons and the condition manager about the activities' conditions.
  ActivityBrilliantData();
  ~ActivityBrilliantData();

  // What the card flip, the score hunt and the dragon treasure keep between messages.
  ActDrawState& DrawState() { return *draw_state_; }

  // --- Changes, from the controller.

  // A list message of type 1, 5 or 6.
  void SetTabbarList(const SCActivityBrilliant& message);
  // False, with a log line, for a text that does not parse: the activity then stays without configuration.
  bool SetActivityCfg(const SCActivityBrilliant& message);
  // Dropped, quietly, for an activity without configuration; a text that does not parse is logged and dropped.
  bool SetActivityData(const SCActivityBrilliant& message);
  void SetCanRobNum(int count) { red_num_ = count; }
  // The red packets' time and how many of them are left, and the time alone.
  void SetTime(double time, int count) {
    time_ = time;
    cur_red_num_ = count;
  }
  void SetTimeCD(double time) { time_ = time; }
  void SetTodayRecharge(int64_t gold) { today_charge_gold_count_ = gold; }
  // Recounts the reminders of the competitions whose power changed.
  void SetOtherPower(const SCOtherPower& message);
  // The GM shop's level and bought goods.
  void GetBuyNumData(const SC_139_229& message);

  // --- The open list.

  static bool CheckActOpen(int act_id);
  static std::optional<int> GetCmdIdByActId(int act_id);
  // No name of ACT_ID has the number.
  static bool IsNonuse(int act_id) { return !ToActId(act_id).has_value(); }
  static const std::vector<ActivityEntry>& GetOpenList();

  // --- Configurations and data.

  static const ActivityBrilliantCfg* GetActCfgByIndex(int act_id);
  static const ActivityBrilliantCfg* GetActCfgByIndex(ACT_ID act_id) { return GetActCfgByIndex(ActNum(act_id)); }
  // An empty record when there is none.
  static const Value& GetActData(int act_id);
  static const Value& GetActData(ACT_ID act_id) { return GetActData(ActNum(act_id)); }
  // The client clock (`Status::NowTime`) when the record came, for the seconds it counts from then; 0 before one.
  static double GetActDataTime(int act_id);
  static int64_t GetMineNumByActId(int act_id) { return GetActData(act_id)["mine_num"].AsInt64(); }
  static int64_t GetJackpotNum(int act_id) { return GetActData(act_id)["jackpot"].AsInt64(); }
  // The window that shows the activity: its pkg_type where such a window exists, else 1.
  static int GetOperActViewIndex(int act_id);
  // The art of window `index`; 0 before any of its activities named one.
  static int GetActViewResId(int view_index);
  // Seconds since the activity began by the server's clock; 0 without a configuration.
  static double GetActPassTime(int act_id);
  // Whole days of it: 0 on the first day.
  static int GetActPassDay(int act_id);
  // Gold charged today.
  static int64_t GetTodayRecharge();
  static int GetRobNum() { return Find() ? Find()->red_num_ : 0; }
  static double GetTime() { return Find() ? Find()->time_ : 0; }
  static int GetCanRedNum() { return Find() ? Find()->cur_red_num_ : 0; }
  // The dominator's power for RXJJ and the guard equipment's for SHJJ, times the power rate; 0 for any other act and
  // before the server has told them.
  static int64_t GetOtherPower(int act_id);
  static int GetGmLevel() { return Find() ? Find()->gm_lv_ : 0; }
  // How many of the GM shop's goods the player has bought: the last entry that names them, 0 without one.
  static int GetGmShopBought(int good_id);
  // The GM shop's bought goods as the last message gave them; empty before the first.
  static const std::vector<GmShopBought>& GetGmShopBuyData();

  // --- Tabs, windows and icons.

  // The tabs of window `index`, by priority, highest first.
  static std::vector<ActTab> GetTabbarNameList(int index);
  // Window `index` has a tab, and every configuration has been asked for.
  static bool IsMainuiActivityIconShow(int index);
  // The activity has a configuration and a name and is open.
  static bool IsMainuiActIconShowByActId(int act_id);
  static bool IsMainuiActIconShowByActId(ACT_ID act_id) { return IsMainuiActIconShowByActId(ActNum(act_id)); }
  // The same for the activities with windows of their own.
  static bool IsFirstChargeIconShow() { return IsMainuiActIconShowByActId(ACT_ID::SCFL); }
  static bool IsMainuiBabelTowerIconShow() { return IsMainuiActIconShowByActId(ACT_ID::TTT); }
  static bool IsMainuiCanbaogeIconShow() { return IsMainuiActIconShowByActId(ACT_ID::CBG); }
  static bool IsMainuiLimitChargeIconShow() { return IsMainuiActIconShowByActId(ACT_ID::XSCZ); }
  static bool IsMainuiMSGIFTIconShow() { return false; }
  // The count of the activity's reminder; 0 for an activity without one.
  static int GetRemindNum(int act_id);
  // The count of a window tab's red dot: its activity's, or on the growth competitions' one tab all of theirs, since
  // the tab carries the first competition's id but shows them all.
  static int GetTabRemindNum(const ActTab& tab);
  // The act of a reminder name, 0 for none.
  static int GetActIdByRemindName(std::string_view name);
  // The reminder that counts an activity's red dot.
  static std::optional<std::string> GetActRemindName(ACT_ID act_id);
  // The caption of an activity's tab: its name, from its first data since the list last changed.
  static std::optional<std::string> GetTabName(int act_id);
  static std::optional<std::string> GetActRemindName(int act_id);

  // --- Conventions.

  // Entry k of a claim word, k from 1: bit k - 1.
  static int SignOf(int64_t word, int k) { return k >= 1 && k <= 64 ? static_cast<int>((word >> (k - 1)) & 1) : 0; }
  // The flag of tier k in a 32-entry array of flags, most significant first: entry 33 - k; 0 when it is missing.
  static int FlagOf(const Value& flags, int k);
  // Record texts: entries joined by ";", fields by "#", the last one first.
  static std::vector<ActRecord> ParseRewardRecord(std::string_view text);
  // A record text as {name, index, num}, the last entry first.
  struct RewardRecord {
    std::string name;
    int index = 0;
    int64_t num = 0;
  };
  static std::vector<RewardRecord> GetRewardList(std::string_view text);
  // The icon of the item that stands for a money.
  static std::string GetMoneyTypeIcon(MoneyType type);
  // The teleport point beside an NPC; none when no point is.
  static std::optional<int> GetNpcQuicklyTransportId(int npc_id);
  // The first eight claim flags of the act's `sign`, {index, state}; none while the act has no `sign`.
  static std::vector<std::pair<int, int>> GetIsRewIndex(int act_id);
  // The tasks that the task draw's reminder walks: the server tells none, so there are none.
  static std::vector<Value> GetTaskDataList() { return {}; }

  // --- The cross-server activities, each with its model, in the order of their act ids.

  static std::shared_ptr<CSActModel> GetCSActModel(int act_id);
  static std::vector<std::shared_ptr<CSActModel>> GetCSActModelList();
  // Some cross-server activity has a model.
  // True when a cross-server activity is set up and no configuration is still to be asked for.
  static bool IsShowCSActIcon();

  // --- What other features ask.

  // The extra challenges of a day that the privilege of act 105 gives while its data's `sign` is set: `expfb_tms` for
  // the experience boss, `clfb_tms` for the material dungeons, `jlfb_tms` for the purgatory.
  static int GetPrivilegeExtraTimes(std::string_view key);
  static int GetExpBossExtraTimes() { return GetPrivilegeExtraTimes("expfb_tms"); }
  // The name of entry `type` of redPackList in the red-packet activity's configuration; empty for none.
  static std::string GetRedPackName(int type);

 private:
  void Forget(int act_id);
  void DropCSActModel(int act_id);
  void CSActModelsChanged();
  void UpdateActViewInfo(const ActivityBrilliantCfg& cfg);

  std::vector<ActivityEntry> can_list_;
  std::map<int, std::shared_ptr<const ActivityBrilliantCfg>> act_cfg_;
  std::map<int, Value> act_data_;
  std::map<int, double> act_data_time_;
  std::map<int, std::string> activity_name_;
  std::map<int, int> act_priority_;
  std::map<int, std::pair<int, int>> res_id_;  // window → art and the priority of the activity that named it
  int red_num_ = 0;
  double time_ = 0;
  int cur_red_num_ = 0;
  int64_t today_charge_gold_count_ = 0;
  std::optional<int64_t> rexue_power_;
  std::optional<int64_t> guard_equip_power_;
  int gm_lv_ = 0;
  std::unique_ptr<ActDrawState> draw_state_;
  std::vector<GmShopBought> gm_bought_;
  std::map<int, std::shared_ptr<CSActModel>> cs_act_model_map_;
};

}  // namespace tavo
