// The messages that come and go by themselves: notices, broadcasts, floating pictures and the network tip.
// Features reach it through SysMsgCtrl, which owns it. Texts are markup, except in FloatingText.
#pragma once

#include <deque>

#include "base/geometry.h"
#include "base/listener.h"
#include "base/singleton.h"

namespace tavo {

class Node;

// The priorities of broadcasts, of which the lowest shows first, and the lengths of their queues.
namespace GUNDONGYOUXIAN {
inline constexpr int ACTIVITY_TYPE = 0;
inline constexpr int SYSTEM_TYPE = 1000;
inline constexpr int HEARSAY_TYPE = 2000;
inline constexpr int CFG_TYPE = 3000;
inline constexpr size_t TRUNCATION = 5;
inline constexpr size_t EXPLORE_CATION = 5;
}  // namespace GUNDONGYOUXIAN

enum class SYS_MSG_TYPE {
  SYS_MSG_NORMAL,
  SYS_MSG_SPECIAL_SCENE_CENTER_AND_ROLL,  // Not shown if the scene changes while it waits.
};

class SystemHint : public Singleton<SystemHint>, private Listener {
 public:
  // On the global bus: whether the waiting animation is wanted.
  static constexpr Event<bool> LOADING_EFFECT_VISIBLE{"loading_effect_visible"};

  SystemHint();
  ~SystemHint();

  // A label that rises inside `parent`.
  void FloatingText(const std::shared_ptr<Node>& parent, std::string_view text, Vec2 at);

  // Notices at the bottom right, the top centre and the top right.
  void FloatingLabel(std::string_view text);
  void FloatingLayoutText(std::string_view text);
  void FlushTopRightText(std::string_view text);
  // On the next frame, and only the three newest of one frame.
  void FloatingTopRightText(std::string_view text);

  // Broadcasts wait until the first scene has loaded, and show one at a time in each banner.
  void RollingEffect(std::string_view text, int priority, SYS_MSG_TYPE type = {});
  void AboveChatWindowRollingEffect(std::string_view text, int priority, SYS_MSG_TYPE type = {});
  void ExploreAllServerBroadcast(std::string_view text, int priority = 0, SYS_MSG_TYPE type = {});

  // The picture `image` of `image_folder`, then the picture of the number.
  void FloatingRichText(int number, std::string_view image, std::string_view number_folder,
                        std::string_view image_folder);
  // A word picture of the HUD that drops onto the screen.
  void textEffect(std::string_view image);
  // One more dot; the layer leaves when the calls stop.
  void ShowNetUnstableTips();
  static void SetLoadingEffectVisible(bool visible) { Fire(LOADING_EFFECT_VISIBLE, visible); }

 private:
  struct Displays;

  void IsLodingFinish();
  void OnSceneChangeComplete();
  void KeepTopRightTextsClear();

  std::unique_ptr<Displays> displays_;
  std::deque<std::string> floating_top_right_text_;
  Handle timer_;
  Handle keep_clear_timer_;
};

}  // namespace tavo
