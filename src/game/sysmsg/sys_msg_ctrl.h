// System messages: the hints and banners that tell the player what happened. Texts are markup.
//
//   SysMsgCtrl::FloatingTopRightText(Language::Bag::Full);
//
// Before the controller is built, and after it has gone, nothing is shown.
#pragma once

#include "game/common/base_controller.h"
#include "gameui/common/system_hint.h"

namespace tavo {

class ActTimingNews;

// TODO(game/sysmsg): own the QteView, and add SendGmCommand and SendQTEReq.
class SysMsgCtrl : public BaseController, public Singleton<SysMsgCtrl> {
 public:
  SysMsgCtrl();
  ~SysMsgCtrl();

  // The banner in the upper middle. Until the main role has arrived only a forced one is shown.
  static void ErrorRemind(std::string_view text, bool force = false);
  static void FloatingTopRightText(std::string_view text);
  // At the bottom right.
  static void FloatingLabel(std::string_view text);
  // `priority` is one of GUNDONGYOUXIAN.
  static void RollingEffect(std::string_view text, int priority, SYS_MSG_TYPE type = {});
  static void AboveChatWindowRollingEffect(std::string_view text, int priority, SYS_MSG_TYPE type = {});
  static void ExploreAllServerBroadcast(std::string_view text, int priority = 0, SYS_MSG_TYPE type = {});
  static void textEffect(std::string_view image);
  static void FloatingText(const std::shared_ptr<Node>& parent, std::string_view text, Vec2 at);
  static void FloatingCoustom(int number, std::string_view image, std::string_view number_folder,
                              std::string_view image_folder);

 private:
  SystemHint system_hint_;
  std::unique_ptr<ActTimingNews> act_timing_news_;
  bool is_main_role_create_ = false;
};

}  // namespace tavo
