// The castle siege's controller.
#pragma once

namespace tavo {

struct BrowseRoleVo;

class WangChengZhengBaCtrl {
 public:
  // TODO(game/wangchengzhengba): show the record of a post holder of the castle-owner guild.
  static void OnVdlRoleVo(const BrowseRoleVo&) {}
};

}  // namespace tavo
