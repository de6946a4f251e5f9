// The controller of the titles.
#pragma once

namespace tavo {

class TitleCtrl {
 public:
  // TODO(game/title): note that the next new title comes from an item, on the item tip's activation (TipHub::Actions).
  static void SetItemAct() {}
  // TODO(game/title): fire MainRoleDataInitEventType::TITLE_DATA once the role's titles are in.
};

}  // namespace tavo
