// The rebirth circle: ACTOR_CIRCLE, raised one circle at a time for cultivation (ACTOR_CIRCLE_SOUL) and what else the
// circle's row asks; the day's exchanges of experience for cultivation; its red dot and the HUD's invitation.
#pragma once

#include <optional>

#include "base/singleton.h"
#include "config/growth_cfg.h"
#include "game/common/base_data.h"

namespace tavo {

namespace RemindName {
inline constexpr char CanZhuansheng[] = "CanZhuansheng";
}  // namespace RemindName

class ZhuanshengData : public BaseData, public Singleton<ZhuanshengData> {
 public:
  static constexpr Event<> LEVEL_EXCHANGE_TIMES_CHANGE{"level_exchange_times_change"};
  // Where the exchange table has no row at the circle's position, the role is invited at this level.
  static constexpr int kInvitationLevel = 300;

  ZhuanshengData();

  void SetLeftExchangeTimes(int used);
  int GetLeftExchangeTimes() const { return left_exchange_times_; }
  bool IsCanExchange() const;
  // Whether no further circle can be reached today.
  static bool IsMax(std::optional<int> circle = {});

  static int GetCircle();
  static bool IsOpen();
  // Null for a circle beyond the table, or one that the server-open day has not reached.
  static const std::vector<Consume>* GetConsumeCfg(std::optional<int> circle = {});
  // The server-open day that the circle after this one waits for, with what it will cost; none when that circle is
  // open or there is none.
  struct Waiting {
    int opensvrday = 0;
    const std::vector<Consume>* consumes = nullptr;
  };
  static std::optional<Waiting> NextCircleWaits(std::optional<int> circle = {});
  static const std::vector<TypedAttr>* GetAttrCfg(std::optional<int> circle = {});
  static const CircleExchange* GetExchangeCfg();
  // 1 to 10 within a group of ten circles; 0 at circle 0.
  static int GetCirclChildLv(std::optional<int> circle = {});
  static int InvitationLevel(int circle);
  void IsCircleMaxLv() const;
  int GetRemindNum() const;

 private:
  void RoleDataChangeCallback() const;

  int left_exchange_times_ = 0;
};

}  // namespace tavo
