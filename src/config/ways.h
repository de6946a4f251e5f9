// The ways to get an item. A table states them as rich-text marks, one for each way:
//   {viewLink;Shop#Prop;商城购买}{moveto;21;护送镖车;openDayMin#12}{color;edd9b2;精彩活动}
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tavo {

struct GetWay {
  enum class Kind {
    MoveTo,    // Flies the role to the teleport point whose index is `target`.
    ViewLink,  // Opens the view whose link is `target`.
    Text,      // Only shown.
  };

  Kind kind = Kind::Text;
  std::string target;
  std::string label;
  std::string mark;  // The whole mark without its open-day floor, to show as rich text.
  int item_id = 0;   // The item of the reward mark that heads the ways: what the player follows the way for.
};

// The ways that are open on that open-server day, in order. The reward mark that heads a buy tip's text is no way.
std::vector<GetWay> ParseWays(std::string_view text, int open_server_day);

}  // namespace tavo
