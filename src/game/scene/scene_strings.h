// The texts of the scene.
#pragma once

namespace tavo::Language {

namespace Scene {
inline constexpr char ChuanSongDian[] = "前往：";
inline constexpr char PartnerSceneName[] = "%s的伴侣";
// A hero's board: its owner's name and its own.
inline constexpr char HeroSceneName[] = "%s的%s";
inline constexpr char PkReqAlert[] = "%s邀请你前往%s一决高下，是否应战？";

inline constexpr char DangerArea[] = "危险区";  // The server's name for such areas.
inline constexpr char LeftSafeArea[] = "{wordcolor;ff2828;您已经离开安全区域}";
inline constexpr char EnteredSafeArea[] = "{wordcolor;1eff00;您已经进入安全区域}";
}  // namespace Scene

// Why a target is no enemy.
namespace Scene {
inline constexpr char SelfDead[] = "你已阵亡，无法攻击";
inline constexpr char InSafe[] = "安全区内不能攻击";
inline constexpr char XinShou[] = "新手保护期间不能攻击其他玩家";
inline constexpr char InPeace[] = "和平模式下不能攻击其他玩家";
inline constexpr char TargetInSafe[] = "目标在安全区内";
inline constexpr char TargetDead[] = "目标已死亡";
inline constexpr char TargetXinShou[] = "目标处于新手保护中";
inline constexpr char TargetTeam[] = "不能攻击队友";
inline constexpr char TargetGuild[] = "不能攻击本行会或盟会的成员";
inline constexpr char TargetCamp[] = "不能攻击同阵营的玩家";
inline constexpr char TargetNotAtk[] = "该目标不可攻击";
}  // namespace Scene

}  // namespace tavo::Language
