// The entries of the menu that opens on another player, and whom it is about.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "game/common/relation_type.h"

namespace tavo {

// Any other number has no action but the entry's own callback.
enum class MenuIndex {
  Browse = 0,
  Trade = 2,
  PrivateChat = 3,
  AddFriend = 4,
  InviteToTeam = 5,
  ApplyToTeam = 6,
  InviteToGuild = 10,
  RemoveFromTeam = 15,
  MakeTeamLeader = 16,
  DeleteFriend = 17,
  Unblock = 18,
  Block = 19,
  Trace = 31,
  DeleteEnemy = 32,
  ExpelFromGuild = 35,
  GuildPosts = 36,
  YieldLeadership = 37,
  PostAssistant = 38,
  PostFirstHall = 39,
  PostThirdHall = 40,
  PostSecondHall = 41,
  PostFourthHall = 42,
  PostMember = 43,
};

struct MenuItem {
  MenuItem(MenuIndex index, std::string title = {}, std::function<void()> callback = {})
      : menu_index(index), btn_text(std::move(title)), callback_func(std::move(callback)) {}

  MenuIndex menu_index;
  std::string btn_text;                 // The standard title when empty.
  std::function<void()> callback_func;  // Runs after the action.
};

struct MenuTarget {
  std::string name;
  uint32_t role_id = 0;
  // The portrait shows when both are known.
  std::optional<int> role_profession;
  std::optional<int> sex;
  std::optional<std::string> society_name;  // The guild: empty for none, absent for no such line.
  std::optional<int> rankinglist_type;
  std::optional<int64_t> ranking_value;
  std::optional<SOCIETY_RELATION_TYPE> type;  // An enemy's whereabouts are shown.
};

}  // namespace tavo
