// The panel that points a player who needs experience to where it is gained: big icons that teleport the role to an
// NPC or open a feature's view.
#pragma once

#include <array>

#include "game/common/base_view.h"

namespace tavo {

// One place to gain experience.
struct GuideLevelIcon {
  const char* res;
  int npc_id = 0;
  const char* view = nullptr;  // Opened in place of the teleport when present.
  const char* cond = nullptr;  // Shown only while it holds.
};

class GuideLevelUpView : public BaseView {
 public:
  using Icon = GuideLevelIcon;
  static constexpr std::array IconList{
      Icon{"49", 83},
      Icon{"54", 0, "Experiment#Trial", "CondId66"},
      Icon{"50", 80, "Dungeon#Experience", "CondId69"},
  };

  GuideLevelUpView();

 private:
  void LoadCallBack() override;
  void Go(const Icon& icon);
};

}  // namespace tavo
