// Pictures of the task windows that open only on the server's word or with a record.
#include "base/text.h"
#include "game/common/view_def.h"
#include "game/map/map_data.h"
#include "game/scene/npc.h"
#include "game/scene/scene.h"
#include "game/task/task_ctrl.h"
#include "tests/gallery/gallery.h"

namespace tavo {
namespace {

constexpr int kMayor = 1;
constexpr int kTrainer = 90;

class TaskGallery : public Gallery {
 protected:
  // Goes next to the NPC, at a tile from where no name of another NPC falls under the HUD's buttons, and asks for
  // its page, as a tap on it does.
  void TalkTo(int npc_id, Vec2 from) {
    const auto& npcs = MapData::GetNpcList(Scene::Instance().GetSceneId());
    const auto place = std::ranges::find(npcs, npc_id, &ServerSceneConfig::Npc::id);
    if (place == npcs.end()) return;
    if (!Scene::Instance().GetNpcByNpcId(npc_id)) {
      Gm(Format("@teleport %d %d %d", Scene::Instance().GetSceneId(), place->posx + static_cast<int>(from.x),
                place->posy + static_cast<int>(from.y)));
      Wait(1);
    }
    if (const Npc* npc = Scene::Instance().GetNpcByNpcId(npc_id)) TaskCtrl::SendNpcTalkReq(npc->GetObjId(), "");
  }
  static void OpenWith(const char* link, const Value& record) {
    ViewDef(link).Open();
    ViewDef(link).Flush(0, "param1", record);
  }
};

GALLERY_OF(NpcDialog, TaskGallery) { TalkTo(kMayor, {6, 2}); }
GALLERY_OF(SpecialNpcDialog, TaskGallery) { TalkTo(kTrainer, {-2, 0}); }
GALLERY_OF(TaskZhanChongEffect, TaskGallery) {
  OpenWith("TaskZhanChongEffect", Value::Object({{"view_link1", "Skill"}}));
}
GALLERY_OF(TaskNewXiTongGuide, TaskGallery) {
  OpenWith("TaskNewXiTongGuide",
           Value::Object({{"view_def", "Skill"}, {"view_node", "MainuiRoleBar"}, {"view_index", 2}}));
}

}  // namespace
}  // namespace tavo
