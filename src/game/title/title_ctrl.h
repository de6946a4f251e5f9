// The controller of the titles.
#pragma once

namespace tavo {

class TitleCtrl {
 public:
  // TODO(game/title): note that the next new title comes from an item.
  static void SetItemAct() {}
};

}  // namespace tavo
