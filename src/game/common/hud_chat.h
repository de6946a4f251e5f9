// What the chat lends the HUD's chat strip: its one list of chat lines, showing every channel but the loudspeaker's,
// newest at the bottom. The strip places the list's view and asks it to show the latest lines again on
// MainUIEventType::CHAT_CHANGE, so the HUD names no chat.
//
//   strip_ = HudChat::CreateStrip(spot.Extent());  // null while there is no chat
//   spot.Add(strip_->GetView());
//   strip_->Refresh();
#pragma once

#include <memory>
#include <string>

#include "base/event.h"
#include "base/geometry.h"
#include "game/common/hub_list.h"

namespace tavo {

class XListView;

namespace HudChat {

class Strip {
 public:
  virtual ~Strip();
  virtual std::shared_ptr<XListView> GetView() const = 0;
  virtual void Refresh() = 0;
  // Whether a tap at that point of the screen is one of the list's own, such as on a voice bubble, rather than the
  // strip's.
  virtual bool TakesTap(Vec2 screen_point) const = 0;
};

// The chat window opened (true) or closed (false). The window stands over the screen's left half, where its edge
// would cut what the HUD shows there: while it shows, the bottom bar's plate with the strip, the experience and the
// orb hides, and so does the loudspeaker line (the window holds the same lines whole); the icon rows fold and a
// target's head hides, each coming back as it was when the window closes.
inline constexpr Event<bool> WINDOW_SHOWN{"hud_chat_window_shown"};

// By place; the first that makes one gives the strip its list, and there is none while no feature answers.
using Maker = std::unique_ptr<Strip>(Size size);
HubList<int, Maker>& Makers();
std::unique_ptr<Strip> CreateStrip(Size size);

// A line of the system channel that the client writes itself, such as a purchase made for the player: the chat
// stores it, and the strip shows it without covering any window. False while no feature keeps the lines.
using LineKeeper = bool(const std::string& text);
HubList<int, LineKeeper>& LineKeepers();
bool AddSystemLine(const std::string& text);

}  // namespace HudChat
}  // namespace tavo
