// The numbers of the player's system switches, as the server stores them and SYSTEM_SETTING_CHANGE carries them.
#pragma once

namespace tavo::SETTING_TYPE {

enum : int {
  CLOSE_BG_MUSIC = 1,
  CLOSE_SOUND_EFFECT,
  SIMPLE_ROLE_NAME,
  SHIELD_MONSTER_NAME,  // Despite its name, monster names show while it is set.
  SHIELD_FALL_NAME,
  SHIELD_OTHERS,
  SHIELD_MONSTER,
  SHIELD_PET,
  SHIELD_WING,
  CLOSE_TITLE,
  SHIELD_HANDS,
  SHIELD_SAME_CAMP,
  FRIEND_REQUEST,
  TRADE_REQUEST,
  SHIELD_SHAKE,
  NEAR_C_SPEECH,
  WORLD_C_SPEECH,
  GUILD_C_SPEECH,
  TEAM_C_SPEECH,
  PRIVATE_C_SPEECH,
  SPEAKER_C_SPEECH,
  WEAR_TITLE_TIP,
  SHIELD_ZHENQI,
  DIAMOND_PET,
  SHIELD_CLOTH,
  SHIELD_PHANTOM,
  SHIELD_HERO,
  AUTO_JOIN_TEAM = 30,
  REFUSE_JOIN_TEAM,
};

}  // namespace tavo::SETTING_TYPE

// The numbers of the auto-play switches, which GUAJI_SETTING_CHANGE carries.
namespace tavo::GUAJI_SETTING_TYPE {

enum : int {
  HP_AUTO = 1,
  MP_AUTO,
  HP_AUTO_RUN,
  SPECIFIC_DRUG_AUTO_BUY,
  REMISSION_DRUG_AUTO_BUY,
  AUTO_ATTACT_BACK,
  AUTO_CALL_HERO,
  AUTO_PICKUP_MIN,  // One for each pick-up group.
  AUTO_PICKUP_MAX = 19,
  AUTO_DIAMOND_PET = 31,
};

}  // namespace tavo::GUAJI_SETTING_TYPE
