// System 248: the daily activities: the one the role is in and what it shows, the boss and camp rankings, leaving
// one, and the escort of a cart.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "protocolcommon/protocol.h"

namespace tavo {

// A row of a boss or camp ranking; for the guild boss `id` is the guild's.
struct ActRankingRow {
  int64_t id = 0;
  std::string name;
  int64_t score = 0;
  void Fields(auto& wire) { wire(id, name, score); }
};

// The ranking that the guild boss's and the camp battle's refreshes carry.
struct ActRankingFields {
  int ranking_count = 0;
  std::vector<ActRankingRow> rakning_list;
  std::optional<int64_t> my_score;
  void Fields(auto& wire) { wire(U16(ranking_count), Counted<uint8_t>(rakning_list), my_score); }
};

// The activity that the role is in now, by its daily activity number, with what its panel shows. Which fields follow
// `act_id` depends on the activity; an activity that names none sends only its number.
struct SCRefreActivityData : Protocol<SCRefreActivityData, 248, 1> {
  int act_id = 0;
  int act_left_time = 0;      // seconds
  std::string total_revenue;  // rich text: the pass-guarding, the treasure fight and the worship
  std::vector<int> values;    // the martial contest: seconds left; the guild activity: its award step, seconds left
  int left_time = 0;          // the gold waves: seconds to the next wave
  int wave_num = 0;
  int ensure_left_time = 0;  // the siege: seconds that the holder still has to hold
  std::string guild_name;
  int esc_left_time = 0;  // the escort
  int is_double = 0;
  std::string car_name;
  int max_hp = 0;
  int is_buy_insure = 0;
  int award_id = 0;
  int boss_order = 0;  // the guild boss; 0 is unset
  int inspire_times = 0;
  std::optional<ActRankingFields> ranking;  // the guild boss and the camp battle
  void Fields(auto& wire) {
    wire(U8(act_id));
    switch (act_id) {
      case 1:
      case 2:
      case 5: wire(U32(act_left_time), total_revenue); break;
      case 3:
      case 6: wire(Counted<uint8_t>(values, [&](int& value) { wire(U32(value)); })); break;
      case 7: wire(U32(left_time), U32(act_left_time), U16(wave_num)); break;
      case 4: wire(U32(ensure_left_time), U32(act_left_time), guild_name); break;
      case 8: wire(U32(esc_left_time), U8(is_double), car_name, U32(max_hp), U8(is_buy_insure), U8(award_id)); break;
      case 9: wire(U32(act_left_time), U8(boss_order), U8(inspire_times), ranking); break;
      case 10: wire(U32(act_left_time), ranking); break;
      default: break;
    }
  }
};

// The role has left its activity.
struct SCExitActivity : Protocol<SCExitActivity, 248, 2> {
  void Fields(auto&) {}
};

// The world boss of the activity is dead; the players are sent out after a while.
struct SCWorldBossDie : Protocol<SCWorldBossDie, 248, 3> {
  void Fields(auto&) {}
};

// 0 no escort, 1 escorting within the cart's area, 2 escorting outside it.
struct SCEscortStateChange : Protocol<SCEscortStateChange, 248, 4> {
  int escort_state = 0;
  void Fields(auto& wire) { wire(U8(escort_state)); }
};

// The answer to giving the cart up; 1 when done.
struct SCQuitEscortResultPost : Protocol<SCQuitEscortResultPost, 248, 5> {
  int result = 0;
  void Fields(auto& wire) { wire(U8(result)); }
};

// The inspires bought in a boss activity so far.
struct SCBuyInspirResultse : Protocol<SCBuyInspirResultse, 248, 6> {
  int act_id = 0;
  int inspire_times = 0;
  void Fields(auto& wire) { wire(U8(act_id), U8(inspire_times)); }
};

struct SCUpdateWorldBossRanking : Protocol<SCUpdateWorldBossRanking, 248, 7> {
  int ranking_count = 0;
  std::vector<ActRankingRow> rakning_list;
  void Fields(auto& wire) { wire(U16(ranking_count), Counted<uint8_t>(rakning_list)); }
};

struct SCUpdateGuildBossRanking : Protocol<SCUpdateGuildBossRanking, 248, 8> {
  int ranking_count = 0;
  std::vector<ActRankingRow> rakning_list;
  void Fields(auto& wire) { wire(U16(ranking_count), Counted<uint8_t>(rakning_list)); }
};

// The player's own score against the world boss.
struct SCUpdateWorldBossMyScore : Protocol<SCUpdateWorldBossMyScore, 248, 9> {
  int64_t my_score = 0;
  void Fields(auto& wire) { wire(my_score); }
};

// The hit points of the player's own cart.
struct SCHuSongCarHpAck : Protocol<SCHuSongCarHpAck, 248, 10> {
  int car_cur_hp = 0;
  void Fields(auto& wire) { wire(U32(car_cur_hp)); }
};

// Where the player's own cart is, in tiles.
struct SCMoveToEsCarNear : Protocol<SCMoveToEsCarNear, 248, 11> {
  int pos_x = 0, pos_y = 0, scene_id = 0;
  void Fields(auto& wire) { wire(U16(pos_x), U16(pos_y), U16(scene_id)); }
};

struct CSExitActivity : Protocol<CSExitActivity, 248, 1> {
  int act_id = 0;
  void Fields(auto& wire) { wire(U8(act_id)); }
};

struct CSQuitEscortReq : Protocol<CSQuitEscortReq, 248, 2> {
  void Fields(auto&) {}
};

struct CSTransmitToCarReq : Protocol<CSTransmitToCarReq, 248, 3> {
  void Fields(auto&) {}
};

// One more inspire in a boss activity; the server checks the limit and the price.
struct CSBuyInspireReq : Protocol<CSBuyInspireReq, 248, 4> {
  int act_id = 0;
  void Fields(auto& wire) { wire(U8(act_id)); }
};

// 1 the role stands within its cart's area, 2 it does not.
struct CSChangeEscortStateReq : Protocol<CSChangeEscortStateReq, 248, 5> {
  int escort_state = 0;
  void Fields(auto& wire) { wire(U8(escort_state)); }
};

// Resume the escort; the server answers with where the cart is.
struct CSContinueEscortReq : Protocol<CSContinueEscortReq, 248, 6> {
  void Fields(auto&) {}
};

}  // namespace tavo
