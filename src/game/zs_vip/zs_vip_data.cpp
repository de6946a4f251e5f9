#include "game/zs_vip/zs_vip_data.h"

#include "base/clock.h"
#include "base/format.h"
#include "base/time_util.h"
#include "game/common/color.h"
#include "game/common/hud_icons.h"
#include "game/time/time_ctrl.h"

namespace tavo {
namespace {

constexpr int kCaptionPlace = 10;

// The investment page's icon counts down the server's day.
std::string InvestCaption(const std::string& link) {
  if (link != "ZsVip#Invest") return {};
  const double now = TimeCtrl::GetServerTime();
  Date midnight = ToDate(static_cast<int64_t>(now));
  midnight.hour = 24;
  midnight.min = midnight.sec = 0;
  const double left = static_cast<double>(ToTime(midnight)) - now;
  if (left <= 0) return {};
  return Format("{color;%s;%s}", COLORSTR::GREEN, TimeUtil::FormatSecond(left));
}

}  // namespace

ZsVipData::ZsVipData() { Own(HudIcons::Captions().Add(kCaptionPlace, InvestCaption)); }

}  // namespace tavo
