// The tutorial's views that no view node opens.
#include "tests/gallery/gallery.h"
#include "game/guide/guide_ctrl.h"
#include "game/guide/skill_popups.h"
#include "game/guide/task_award_view.h"
#include "game/guide/welcome_view.h"
#include "game/skill/skill_data.h"

namespace tavo {

// What the main task that the role holds pays when it is handed in: its experience.
GALLERY(TaskAward) {
  TaskAwardShow = *Value::ParseJson(R"([{"item_id": 10001, "num": 500000}])");
  Keep<TaskAwardView>().Open();
}

// A piece that the bag does not hold: pressing its buttons changes nothing on the sandbox.
GALLERY(KeyEquip) {
  GuideCtrl::Instance().OpenKeyEquipView(std::make_shared<const ItemDataWrapper>(
      ItemDataWrapper{.item_id = 7001, .num = 1, .type = ItemType::itDress, .series = {77}}));
}

GALLERY(Welcome) { GuideCtrl::Instance().welcome_view().Open(); }

GALLERY(BiShaPreview) { Keep<BiShaPreviewView>().Open(); }

GALLERY(BiShaRec) { Keep<BiShaRecView>().Open(); }

GALLERY(NewSkillReminder) {
  SkillData::Instance().GetNewSkillList() = {{.skill_id = 4, .bar_index = -1}};
  Keep<GetSkillRemindView>().AutoOpen();
}

}  // namespace tavo
