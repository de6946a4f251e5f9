// System messages: the hints and banners that tell the player what happened. Texts are markup.
//
//   SysMsgCtrl::FloatingTopRightText(Language::Bag::Full);
//
// Before the controller is built, and after it has gone, nothing is shown.
#pragma once

#include "game/common/base_controller.h"
#include "game/sysmsg/qte_data.h"
#include "gameui/common/system_hint.h"

namespace tavo {

class ActTimingNews;
class QteView;

class SysMsgCtrl : public BaseController, public Singleton<SysMsgCtrl> {
 public:
  SysMsgCtrl();
  ~SysMsgCtrl();

  // The banner in the upper middle. Until the main role has arrived only a forced one is shown.
  static void ErrorRemind(std::string_view text, bool force = false);
  static void FloatingTopRightText(std::string_view text);
  // At the bottom right.
  static void FloatingLabel(std::string_view text);
  // `priority` is one of GUNDONGYOUXIAN. An empty text, here and for the two broadcasts below, is no broadcast.
  static void RollingEffect(std::string_view text, int priority, SYS_MSG_TYPE type = {});
  static void AboveChatWindowRollingEffect(std::string_view text, int priority, SYS_MSG_TYPE type = {});
  static void ExploreAllServerBroadcast(std::string_view text, int priority = 0, SYS_MSG_TYPE type = {});
  static void textEffect(std::string_view image);
  static void FloatingText(const std::shared_ptr<Node>& parent, std::string_view text, Vec2 at);
  static void FloatingCoustom(int number, std::string_view image, std::string_view number_folder,
                              std::string_view image_folder);

  // No message of the game server leads here, and it has none for the answer.
  void OnQTEInfo(const QteData& data);
  static void SendQTEReq(QteType type, bool success);
  // A "/gm" line of the chat input: the game server takes GM lines as chat, so this sends nothing.
  static void SendGmCommand(std::string_view /*type*/, std::string_view /*text*/) {}

 private:
  SystemHint system_hint_;
  std::unique_ptr<ActTimingNews> act_timing_news_;
  std::unique_ptr<QteView> qte_view_;
  bool is_main_role_create_ = false;
};

}  // namespace tavo
