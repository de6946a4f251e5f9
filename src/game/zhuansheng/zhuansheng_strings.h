// The texts of the rebirth circle's page.
#pragma once

namespace tavo::Language::ZhuanSheng {

inline constexpr char Resource[] = "修为";
inline constexpr char GetCultivation[] = "获取转生修为";
inline constexpr char ZhuanShengMax[] = "已达最高转生";
inline constexpr char ZhuanShengDesc[] = "%s转后等级上限提升至%s级";
// The next circle is in the table but waits for a server-open day.
inline constexpr char NextCircleOpens[] = "%s转将于开服第%s天开放";
inline constexpr char OpensOnDay[] = "开服第%s天开放";
inline constexpr char TipsDesc[] = "已达最高转生，无法继续转生";

inline constexpr char ZhuanshengTitle[] = "转生说明";
inline constexpr char ZhuanshengContent[] =
    "1.转生消耗修为，每转提升角色属性和等级上限\n2.每日可用经验兑换修为，兑换次数每日0点重置\n"
    "3.使用修为丹也可获得修为\n4.部分转生需开服达到一定天数后开放";

}  // namespace tavo::Language::ZhuanSheng
