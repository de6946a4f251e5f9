// The invitation icons over the HUD's bottom bar: an experience bead to use, a boss to call, a request waiting. A
// feature or a shared model shows one here and the HUD draws them, so that none of them needs to know the HUD.
#pragma once

#include <functional>

#include "game/common/hub_list.h"

namespace tavo {

// The kinds of invitation icon. A kind's number also names its picture.
enum class MAINUI_TIP_TYPE {
  TEAM = 1,
  SOCIETY = 2,
  EXCHANGE = 3,
  MAIL = 4,
  EXPBALL = 5,
  GUILD_LEAGUE = 6,
  CALL_GUILD_MEMBER = 7,
  GUILD_APPLY = 8,
  GUILD_INVITE = 9,
  REQUEST_MARRY = 10,
  OFFLINE_GUAJI = 11,
  NGBALL = 12,
  GUILD_HONGBAO = 13,
  PLAY_PK_REQ = 14,
  CALL_BOSS = 15,
  RED_ENVELOPES = 16,
  LOSER = 17,
  DAILY_ACT_1 = 18,
  DAILY_ACT_8 = 21,
  DAILY_ACT_5 = 22,
  DAILY_ACT_6 = 23,
  DAILY_ACT_7 = 24,
  DAILY_ACT_3 = 27,
  DAILY_ACT_4 = 28,
  DAILY_ACT_2 = 29,
  DAILY_ACT_9 = 30,
  DAILY_ACT_10 = 31,
  DAILY_ACT_11 = 32,
  ROB_RED_PACKAGE = 33,
  BUY_DRUG = 34,
  BUY_LOTUS = 35,
  ENCHANTMENT = 36,
  RE_XUE = 37,
  LACK_OF_STONE = 38,
  SUMMON = 39,
  MYSTERY_GIFT_BAG = 40,
  FASHION_OVERDUE = 41,
  ZHUANSHENG = 42,
  DAYFANLI = 43,
  HOAHUALIANCHONG = 44,
  JINGJICHANG = 45,
  BINGHUOZHANGCHANG = 46,
  PRIVILEGE_OVERDUE = 48,
  INVESTMENT = 49,
  FORTUNE_SHARE = 50,  // fortunes that friends shared
  FREE_CROSSBRAND = 100,
};

namespace HudTips {

// Shows the invitation icon of that kind with its count, or hides it for a count of 0; a tap calls on_tap. Nothing
// shows while there is no HUD.
void Invite(MAINUI_TIP_TYPE type, int count, std::function<void()> on_tap = {});

// What draws the icons: the HUD, while it holds the handle. The first of them draws.
using Drawer = void(MAINUI_TIP_TYPE type, int count, std::function<void()> on_tap);
HubList<int, Drawer>& Drawers();

}  // namespace HudTips
}  // namespace tavo
