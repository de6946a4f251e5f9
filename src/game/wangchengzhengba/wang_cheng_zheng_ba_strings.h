// The texts of the castle siege's window.
#pragma once

namespace tavo::Language::WangChengZhengBa {

// Month, day, weekday, start hour and minute, end hour and minute.
inline constexpr char DateStr[] = "下次攻城：%s月%s日 %s %d:%02d-%d:%02d";
inline constexpr char NoPost[] = "虚位以待";
inline constexpr char GuildName[] = "暂无行会";
inline constexpr char NotOccupied[] = "未占领";
inline constexpr char Members[] = "%d/%s";
// Why the sign-up list is empty: the next siege is a special one, or no guild has signed up yet.
inline constexpr char SpecialNoSignUp[] = "下次为特别攻城战，无需报名";
inline constexpr char NoneSignedUp[] = "暂无行会报名";

}  // namespace tavo::Language::WangChengZhengBa
