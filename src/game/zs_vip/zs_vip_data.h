// The noble VIP: its level and points from the role's attributes, the claimed and bought gifts of each grade, the
// noble investments and the king road, as the server reports them.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/claim_flags.h"
#include "base/singleton.h"
#include "base/value.h"
#include "config/vip_cfg.h"
#include "game/common/base_data.h"
#include "protocolcommon/protocol/protocol_218_vip.h"

namespace tavo {

namespace RemindName {
inline constexpr char ZsVip[] = "ZsVip";
inline constexpr char KingRoad[] = "KingRoad";
inline constexpr char KingRoadShop[] = "KingRoadShop";
}  // namespace RemindName

namespace GameCondType {
inline constexpr char InvestBuyTag[] = "InvestBuyTag";
inline constexpr char KingRoad[] = "KingRoad";
}  // namespace GameCondType

struct NobleInvest {
  int index = 0;
  const NobleInvestmentRow* cfg_data = nullptr;
};

class ZsVipData : public BaseData, public Singleton<ZsVipData> {
 public:
  static constexpr const char* kSecondSingletonLog = "[ZsVipData] attempt to create singleton twice!";
  static constexpr Event<> INFO_CHANGE{"info_change"};
  static constexpr Event<> INVEST_CHANGE{"zs_invest_change"};
  static constexpr Event<> KING_ROAD_CHANGE{"king_road_change"};
  static constexpr int ENUM_JIE = 3;  // grades to a tier

  ZsVipData();

  static int GetZsVipLv();
  static int64_t GetZsVipPoint();
  // Rows of SVipConfig.SVipGrade.
  static int MaxLevel();
  static const SVipGradeRow* GetGrade(int grade);
  // (tier, star): level 4 is tier 2, star 1; level 0 is (0, 0).
  static std::pair<int, int> GetOredrAndLv(int level);
  // The label of a noble level and the level, for the callers' own patterns.
  static std::pair<std::string, std::string> GetZsVipStr(int level);
  // The tier's and the star's words, as "二阶三星".
  static std::string LevelName(int level);

  // None before the first flags message.
  std::optional<bool> GetIsFreeLingQuByLv(int grade) const;
  std::optional<bool> GetIsBuyLingQuByLv(int grade) const;
  bool GetIsCanFreeLingQuByLv(int grade) const;
  // The first grade whose free reward the points reach and which is not taken (the last with `last`); 0 for none,
  // none before the first flags message.
  std::optional<int> GetCanLingquPage(bool last = false) const;
  bool GetCanLingquLeft(int grade) const;
  bool GetCanLingquRight(int grade) const;
  int GetRewardRemind() const { return GetCanLingquPage().value_or(0); }

  struct InvestInfo {
    int buy_tag = 0;  // 1 once bought
    int day_tag = 0;  // 1 once today's payment is taken
    int days = 0;
    std::string name;
  };
  // None while the server has not reported the investment.
  static std::optional<InvestInfo> GetInvestInfo(int index);
  // Received and not bought.
  static bool CheckInvestBuyTag(int index);
  // The investments whose limits the role meets, by index.
  static std::vector<NobleInvest> GetNobleInvestList();
  std::optional<int> GetCombinCount() const { return combin_count_; }
  void SetCombinCount(int count) { combin_count_ = count; }

  const KingRoadRecord& GetKingRoadData() const { return king_road_; }
  // False until a message has carried the record: an empty one has no opening flag.
  bool HasKingRoadData() const { return king_road_known_; }
  // The level-reward flag of king road level L; L from 1 to 32.
  bool IsKingRoadLevelTaken(int level) const;
  static int GetKingRoadRemind();
  static int GetKingRoadShopRemind();
  static bool CheckKingRoad(int param);

  void SetFlag(const SCZsVipFlags& message);
  void SetInvestInfo(const SCNobleInvestInfo& message);
  void SetKingRoadData(const SCKingRoadData& message);
  // The noble VIP's opening information that the operator's backend answers with; null until it has.
  void SetSVipInfo(Value data) { svip_info_ = std::move(data); }
  const Value& GetSVipInfo() const { return svip_info_; }

 private:
  Value svip_info_;
  ClaimFlags free_flags_;
  ClaimFlags gift_flags_;
  std::map<int, NobleInvestEntry> invest_info_;
  std::optional<int> combin_count_;
  KingRoadRecord king_road_;
  bool king_road_known_ = false;
};

}  // namespace tavo
