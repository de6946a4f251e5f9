/*
 * Turns task records into structs where plain field reads are not enough: flags come from a key's
 * presence, an NPC's teleport point is split from its place, and one cost is taken from a list.
 * AwardsFor then picks from the rows read here.
 */
#include "config/task_cfg.h"

namespace tavo {
namespace {

struct NpcPlace : TaskNpc {
  int cs_id = 0;
  void Fields(TableReader& r) { r("id", id)("scene_id", scene_id)("x", x)("y", y).Opt("cs_id", cs_id); }
};

}  // namespace

void TaskCommand::Fields(TableReader& r) {
  record = r.value();
  guaji = record.Has("guaji");
  monster = record.Has("monster");
  npc = record.Has("npc");
  submit_task = record.Has("submit_task");
  r("view_link", view_link)("view_index", view_index)("transfer", transfer)("fuben_id", fuben_id);
  // When npc is not a table, the flag above may be set while other_npc stays empty.
  if (record["npc"].IsTable()) {
    NpcPlace place;
    r("npc", place);
    other_npc = place;
  }
}

void TaskConfigRow::Fields(TableReader& r) {
  r.Opt("txt_content", txt_content).Opt("txt_content2", txt_content2).Opt("touch_command", touch_command);
  r("showTipDesc", showTipDesc)("finish_open_view", finish_open_view);
}

void TaskEquipLevelRow::Fields(TableReader& r) {
  NpcPlace place;
  r("desc_str", desc_str)("open_lv", open_lv)("npc", place);
  // Slices off cs_id, which is why the next line copies it separately.
  npc = place;
  cs_id = place.cs_id;
}

void TianShuConfig::Mode::Fields(TableReader& r) {
  std::vector<Consume> list;
  r("consume", list);
  // Must come before front(), which is undefined on an empty list.
  if (list.empty()) return r.Fail("needs a consume");
  consume = list.front();
}

std::vector<Award> TianShuConfig::AwardsFor(int level, int circle) const {
  std::vector<Award> awards;
  for (const AwardRow& row : AwardsTb) {
    // A later match replaces an earlier one, so rows must run from low to high. With rows (circle
    // 0, level 60), (0, 80), (1, 0), a role of level 85 gets the second at circle 0 and the third
    // at circle 1.
    if ((row.circle == 0 && row.level <= level) || (row.level == 0 && row.circle <= circle)) awards = row.awards;
  }
  if (extraAwards) awards.push_back(extraAwards->award);
  return awards;
}

void TianShuConfig::Fields(TableReader& r) {
  r("daylimit", daylimit)("maxBuyTimes", maxBuyTimes)("buyTmsCost", buyTmsCost)("AwardsTb", AwardsTb);
  r("extraAwards", extraAwards)("getAwardsType", getAwardsType);
}

}  // namespace tavo
