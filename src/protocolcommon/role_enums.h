// The numbers inside a role's attributes: sexes, professions and the bits of its two state words. They must equal
// the game server's.
#pragma once

namespace tavo {

namespace GameEnum {
inline constexpr int MALE = 0;
inline constexpr int FEMALE = 1;

inline constexpr int ROLE_PROF_1 = 1;  // Warrior: physical attack.
inline constexpr int ROLE_PROF_2 = 2;  // Mage: magic attack.
inline constexpr int ROLE_PROF_3 = 3;  // Taoist: wizard attack.

// What an NPC has for the role; 0 for nothing.
inline constexpr int TASK_STATUS_CAN_ACCEPT = 1;
inline constexpr int TASK_STATUS_ACCEPT_PROCESS = 2;
inline constexpr int TASK_STATUS_COMMIT = 3;
}  // namespace GameEnum

// The units digit of ACTOR_PROF is the base profession.
constexpr int BaseProf(int prof) { return prof % 10; }

// Bit numbers of CREATURE_STATE.
enum class EntityState { StateShield = 0, StateOwnPet = 1, StateHeroMerge = 2 };

// Bit numbers of ACTOR_SOCIAL_MASK. Those of the guild are also the codes of its posts.
enum class SOCIAL_MASK_DEF {
  GUILD_COMMON = 0,
  GUILD_TANGZHU_FIR = 1,
  GUILD_TANGZHU_SRC = 2,
  GUILD_TANGZHU_THI = 3,
  GUILD_TANGZHU_FOU = 4,
  GUILD_ASSIST_LEADER = 5,
  GUILD_LEADER = 6,
  VIOLENT_STATE = 7,
};

}  // namespace tavo
