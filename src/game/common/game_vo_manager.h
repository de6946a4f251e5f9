// Keeps the two records that last the whole run, and makes those of scene objects.
#pragma once

#include <concepts>
#include <memory>

#include "base/singleton.h"
#include "game/common/game_vo.h"
#include "game/common/user_vo.h"

namespace tavo {

class GameVoManager : public Singleton<GameVoManager> {
 public:
  MainRoleVo& GetMainRoleVo() { return *main_role_vo_; }
  // The same record for the main role's scene object, which holds it as every object holds its own.
  std::shared_ptr<MainRoleVo> ShareMainRoleVo() { return main_role_vo_; }

  UserVo& GetUserVo() { return user_vo_; }

  // A record with all its defaults. It is released with its last holder.
  template <std::derived_from<BaseVo> Vo>
  static std::shared_ptr<Vo> CreateVo() {
    return std::make_shared<Vo>();
  }

 private:
  std::shared_ptr<MainRoleVo> main_role_vo_ = CreateVo<MainRoleVo>();
  UserVo user_vo_;
};

}  // namespace tavo
