// Pictures of the task windows that open only on the server's word or with a record.
#include <gmock/gmock.h>

#include <utility>

#include "base/clock.h"
#include "base/lookup.h"
#include "base/text.h"
#include "config/task_cfg.h"
#include "core/render_unit.h"
#include "game/common/view_def.h"
#include "game/equip/equip_ctrl.h"
#include "game/equip/equip_data.h"
#include "game/map/map_data.h"
#include "game/role/role_data.h"
#include "game/scene/npc.h"
#include "game/scene/scene.h"
#include "game/task/task_ctrl.h"
#include "game/task/task_data.h"
#include "game/zhanjiang/zhangchong_data.h"
#include "game/zhanjiang/zhanjiang_ctrl.h"
#include "manager/config_manager.h"
#include "tests/gallery/gallery.h"
#include "tests/support/shown.h"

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
// The guides of a role on its way up, which the grown role of the other pictures has left behind: a role at level 15
// that hands in 历练成长, whose finish opens the guide of the function it opens, in no guild yet and with no war pet.
class RisingRole : public TaskGallery {
 protected:
  static constexpr int kGrowingUp = 12;
  void SetUp() override {
    ASSERT_TRUE(PlayAYoungRole(15));
  }
  static void OpenTheNewFunctionGuide() {
    const TaskConfigRow* task = FindIn(Config(TaskConfig), kGrowingUp);
    if (task && task->finish_open_view) OpenWith("TaskNewXiTongGuide", task->finish_open_view->record);
  }
  static void ActivateTheWarPet() { OpenWith("TaskZhanChongEffect", Value::Object({{"view_link1", "ZhanjiangView"}})); }
};

TEST_F(RisingRole, MeetsTheGuidesOfWhatItHasNotGot) {
  EXPECT_EQ(TaskData::Instance().GetCurTaskId(), kGrowingUp) << "the task of its level";
  EXPECT_EQ(RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_GUILD_ID), 0);
  const ZhangchongData* pet = ZhanjiangCtrl::GetData(HERO_TYPE::ZC);
  EXPECT_TRUE(!pet || pet->Getlevel().value_or(0) == 0) << "no war pet is raised";
  OpenTheNewFunctionGuide();
  Wait(0.5);
  ASSERT_TRUE(ViewDef("TaskNewXiTongGuide").IsOpen());
  const std::vector<std::string> shown = ShownPictures(*HandleRenderUnit().GetUiNode());
  EXPECT_THAT(shown, testing::Contains("text_img0")) << "the skill setting that the task's finish opens";
  EXPECT_THAT(shown, testing::Not(testing::Contains("text_img2"))) << "not the guild";
}

// The notice that a trial weapon has run out: a young role puts on the trial piece of its profession, whose half an
// hour of use passes, and the equipment's watch opens the notice as the server's clock passes the piece's end.
class TrialRole : public TaskGallery {
 protected:
  void SetUp() override {
    ASSERT_TRUE(PlayAYoungRole(15));
  }
  bool noticed_ = false;  // the trial piece has run out
};

GALLERY_OF(TaskEquipTiYanGuide, TrialRole) {
  // The watch opens the notice once while the equipment's controller lives: the walk's later openings, on the role of
  // the first, open it again as the watch did.
  if (std::exchange(noticed_, true)) {
    ViewDef("TaskEquipTiYanGuide").Open();
    ViewDef("TaskEquipTiYanGuide").Flush(0, "change_btn", Value::Object({{"index", 1}}));
    return;
  }
  constexpr int kTrialPiece[] = {2093, 2094, 2095};  // the sword, the staff and the fan
  const int* piece = FindAt(kTrialPiece, RoleData::Instance().GetRoleBaseProf() - 1);
  ASSERT_TRUE(piece);
  const ItemDataWrapper trial = Give(*piece);
  ASSERT_GT(trial.use_time, 0) << "a trial piece has an end";
  EquipCtrl::SendFitOutEquip(trial.series);
  ASSERT_TRUE(RunUntil([&trial] { return EquipData::Instance().GetEquipBySeries(trial.series) != nullptr; }, 3))
      << "the role wears the trial piece";
  EXPECT_FALSE(ViewDef("TaskEquipTiYanGuide").IsOpen()) << "not before its end";
  const int64_t after_the_end = trial.use_time + 2 - DayStart(trial.use_time);
  Gm(Format("@time %02d:%02d:%02d", after_the_end / 3600, after_the_end / 60 % 60, after_the_end % 60));
  ASSERT_TRUE(RunUntil([] { return ViewDef("TaskEquipTiYanGuide").IsOpen(); }, 3)) << "the piece's end opens it";
  EXPECT_TRUE(RunUntil([&trial] { return EquipData::Instance().GetEquipBySeries(trial.series) == nullptr; }, 3))
      << "the piece is gone at its end, as the notice says";
  Wait(0.5);
}

GALLERY_OF(TaskZhanChongEffect, RisingRole) { ActivateTheWarPet(); }
GALLERY_OF(TaskNewXiTongGuide, RisingRole) { OpenTheNewFunctionGuide(); }

}  // namespace
}  // namespace tavo
