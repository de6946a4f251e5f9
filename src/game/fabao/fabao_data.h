// The magic treasure: its level in phases of sixteen, its four books' levels and its book tasks' progress, what the
// next steps cost, the attributes it gives and its three red dots.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "config/award.h"
#include "config/fabao_cfg.h"
#include "game/common/base_data.h"
#include "game/common/common_data_manager.h"
#include "protocolcommon/protocol/protocol_0_feature.h"
#include "protocolcommon/protocol/protocol_7_fabao.h"

namespace tavo {

namespace RemindName {
inline constexpr char Fabao[] = "Fabao";
inline constexpr char FabaoBook[] = "FabaoBook";
inline constexpr char FabaoTask[] = "FabaoTask";
}  // namespace RemindName

struct FabaoLevel {
  int level = 0;
  int phase = 1;
  int child_level = 0;  // 0 to 15 within the phase.
  bool operator==(const FabaoLevel&) const = default;
};

// A book task as the page lists it.
struct FabaoTaskRow {
  BookTaskRow cfg;
  int index = 0;  // From 1.
  int count = 0;
  int state = 0;  // 0 while its reward is open.
  bool can_receive = false;
};

// The magic treasure's part of an attribute summary.
struct FabaoAttrShow {
  std::string title;
  std::string cur_title;
  AttrList total;
  AttrList cur;
};

class FabaoData : public BaseData, public Singleton<FabaoData> {
 public:
  static constexpr int kBooks = 4;
  static constexpr int kPhaseLevels = 16;
  static constexpr Event<> LEVEL_CHANGE{"level_change"};
  static constexpr Event<> BOOK_CHANGE{"book_change"};
  static constexpr Event<> TASK_CHANGE{"task_change"};
  static constexpr const char* kSecondSingletonLog = "[FabaoData] Attemp to create a singleton twice !";

  FabaoData();

  static int GetPhaseByLevel(int level);
  static int GetChildLevelByLevel(int level);

  void SetFabaoInfo(const SCFabaoInfo& message);
  void SetUpgradeResult(const SCFabaoUpgradeResult& message);
  void SetBookUpResult(const SCFabaoBookUpResult& message);
  void SetTaskList(const SCBookTaskInfo& message);

  const FabaoLevel& GetData() const { return data_; }
  int GetBookLevel(int book) const;
  const std::map<int, int>& GetBookLevel() const { return book_list_; }
  void SetBookSelectIndex(int book) { book_select_index_ = book; }
  int GetBookSelectIndex() const { return book_select_index_; }
  const std::map<int, std::vector<BookTask>>& GetTaskList() const { return task_list_; }
  // The progress of one group; empty for a group the server has not sent.
  const std::vector<BookTask>& GetTaskList(int group) const;
  std::vector<FabaoTaskRow> GetTaskData(int group = 1) const;
  const std::map<int, int64_t>& GetConsumesList() const { return consumes_list_; }

  // The day's activity points, from the tripod's tasks.
  static int64_t GetScore();
  static FabaoAttrShow GetFabaoAttrShow();

  // The profession's tables; null without them.
  static const FabaoJobCfg* JobCfg();
  static const FabaoSoulRow* GetSoulRow(int level);
  static const FabaoBookRow* GetBookRow(int book, int level);

  int GetFabaoRemindNum() const;
  int GetBookRemindNum();
  int GetTaskRemindNum() const;

 private:
  void SetLevel(int level);

  FabaoLevel data_;
  std::map<int, int> book_list_;
  std::map<int, std::vector<BookTask>> task_list_;
  std::map<int, int64_t> consumes_list_;
  int book_select_index_ = 1;
};

}  // namespace tavo
