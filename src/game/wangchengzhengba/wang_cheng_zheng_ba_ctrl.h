// The castle siege's controller: its requests after login and from its window, the answers into the data object, the
// holders' looks through the role browser, and the siege window.
#pragma once

#include <memory>

#include "base/singleton.h"
#include "game/common/base_controller.h"
#include "game/wangchengzhengba/wang_cheng_zheng_ba_data.h"

namespace tavo {

struct BrowseRoleVo;
class WangChengZhengBaApplyView;
class WangChengZhengBaView;

class WangChengZhengBaCtrl : public BaseController, public Singleton<WangChengZhengBaCtrl> {
 public:
  WangChengZhengBaCtrl();
  ~WangChengZhengBaCtrl();

  static void SendGetGongChengGuildList();
  static void SendGetGongChengGuildRewardMsg();
  // Also forgets the holders while the siege is on, from 10 minutes before its start.
  static void SendGetVdlMag();
  static void SendGetVdlState();
  static void SendGetGongChengGuildReward(int reward_index);
  // Signs the role's guild up for the next siege.
  static void SendApplyGongCheng();
  // Asks the role browser for the look of every named post holder.
  static void SendGetVdlRoleVoMsg();
  // The role browser's answer for a post holder.
  static void OnVdlRoleVo(const BrowseRoleVo& record);

 private:
  void GetWCZBMsg();

  WangChengZhengBaData data_;
  std::unique_ptr<WangChengZhengBaView> view_;
  std::unique_ptr<WangChengZhengBaApplyView> apply_view_;
};

}  // namespace tavo
