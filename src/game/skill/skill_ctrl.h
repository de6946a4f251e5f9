// Feeds the skill model from the game server, sends the skill requests and owns the skill window.
#pragma once

#include "game/common/base_controller.h"
#include "game/skill/skill_data.h"

namespace tavo {

class SkillMainView;

class SkillCtrl : public BaseController, public Singleton<SkillCtrl> {
 public:
  SkillCtrl();
  ~SkillCtrl();

  static void SendSkillInfoReq();
  // Raises the vice level.
  static void SendUpSkillReq(int skill_id);
  static void SendUseSkillDanReq(int skill_id);
  static void SendLearnSecret(int skill_id, int book_id);

 private:
  void OnRecvMainRoleInfo();

  SkillData data_;
  std::unique_ptr<SkillMainView> view_;
};

}  // namespace tavo
