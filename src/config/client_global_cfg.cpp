/*
 * Maps the keys of the client's global table onto the structs of the header, and answers three
 * small questions over the loaded data. Each Fields names the keys of its own level, so reading
 * the outermost struct works down through the nested rows. The lookups are const, keep no state of
 * their own and take the role's figures as arguments. Two of them depend on the order of rows in
 * the table, so reordering the data changes their answers.
 */
#include "config/client_global_cfg.h"

#include <algorithm>

namespace tavo {

// The header declares this instantiation extern, so files that include it don't generate the
// parser themselves. Without this line they would have nothing to link against.
template std::shared_ptr<const void> ParseTable<ClientGlobalCfg>(const Value&, std::string_view);

// A pile is written as a plain pair, read by position: the currency first, then the amount.
void PickupGroup::Pile::Read(TableReader& r) { r.At(0, money_type).At(1, amount); }

void PickupGroup::Row::Fields(TableReader& r) {
  r("index", index)("name", name)("item_id", item_id).Opt("open_day", open_day)("virtual_value", virtual_value);
}

void PickupGroup::Fields(TableReader& r) {
  // The key is a C++ keyword, so the member carries another name.
  r("index", index)("name", name).Opt("open_day", open_day).Opt("default", on_by_default)("list", list);
}

void RecycleGroup::Row::Fields(TableReader& r) {
  r("index", index)("name", name)("item_id", item_id)("open_day", open_day)("circle", circle).Opt("check", check);
}

void RecycleGroup::Fields(TableReader& r) { r("index", index)("name", name)("open_day", open_day)("list", list); }

bool FashionPreviewRow::IsShown(int open_server_day, int role_sex) const {
  // A day of 0 or less counts as day 1, so a row set for day 1 already shows then.
  return std::max(open_server_day, 1) >= opensvrday && (sex == -1 || sex == role_sex);
}

void FashionPreviewRow::Fields(TableReader& r) {
  r("id", id).Opt("name", name).Opt("opensvrday", opensvrday).Opt("sex", sex);
}

void OpenCondShow::Caption::Fields(TableReader& r) { r("color", color)("str", str); }

void OpenCondShow::Row::Fields(TableReader& r) {
  r("value_list", value_list)("name", name)("str", str).Opt("viewLink", viewLink);
}

// Rows must ascend, since the scan stops at the first one beyond the role. With rows {1}, {3}, {5}
// and values {3}, current is {3} and next is {5}. An empty list gives two nulls. The pointers lead
// into this list and last only as long as it stays unchanged.
OpenCondShow::Progress OpenCondShow::ProgressAt(const std::vector<int>& values) const {
  const Row* current = nullptr;
  for (const Row& row : list) {
    // Vectors compare element by element, so a grade outweighs any level: {2, 1} is beyond {1, 9}.
    // An equal row counts as reached.
    if (row.value_list > values) return {current, &row};
    current = &row;
  }
  return {current, nullptr};
}

void OpenCondShow::Fields(TableReader& r) {
  r("title", title)("cur_show", cur_show)("next_show", next_show)("list", list);
}

void OfficeTask::Place::Fields(TableReader& r) { r("scene_id", scene_id)("x", x)("y", y); }

void OfficeTask::Fields(TableReader& r) {
  r("item_id", item_id)("task_desc", task_desc)("award", award);
  r("viewLink", viewLink)("npc_id", npc_id)("scene_data", scene_data);
}

void TitleClientConfig::Fields(TableReader& r) { r("effect_id", effect_id).Opt("name", name); }

int ClientGlobalCfg::RecycleRank(ItemType type) const {
  constexpr int kUnlisted = 99;
  // The rank runs on across groups: after a first group of two types, the second group starts at
  // 3. A type listed twice keeps its earlier place.
  int rank = 0;
  for (const auto& group : recycle_sort) {
    for (ItemType listed : group) {
      ++rank;
      if (listed == type) return rank;
    }
  }
  return kUnlisted;
}

void ClientGlobalCfg::Fields(TableReader& r) {
  r("power_rate", power_rate);
  r.Opt("atuo_complete_task", atuo_complete_task).Opt("monster_one_hp_max", monster_one_hp_max);
  r("change_name_card", change_name_card)("fuhuo_item_id", fuhuo_item_id);
  r("fuwen_equip_id", fuwen_equip_id)("fuwen_jh_id", fuwen_jh_id);
  r("chuansong_npc_id", chuansong_npc_id)("decompose_eff_id", decompose_eff_id);
  r("inner_tip_content", inner_tip_content)("prestige_tip_content", prestige_tip_content);
  r("mainui_stone", mainui_stone)("xuelian_items", xuelian_items)("ignore_remind_items", ignore_remind_items);
  r.Opt("compose_eff_id", compose_eff_id).Opt("upgrade_eff_id", upgrade_eff_id).Opt("heart_item_id", heart_item_id);
  r.Opt("prestige_wand_id", prestige_wand_id).Opt("shengwu_id", shengwu_id).Opt("shenyu_id", shenyu_id);
  r.Opt("shenyu2_id", shenyu2_id).Opt("circle_exchange_icon", circle_exchange_icon);
  r.Opt("lunhui_exchange_icon", lunhui_exchange_icon).Opt("dragon_soul_tip_content", dragon_soul_tip_content);
  r.Opt("fire_vision_tip_content", fire_vision_tip_content).Opt("wing_skill_icon_list", wing_skill_icon_list);
  r.Opt("ignore_openkeyview_items", ignore_openkeyview_items);

  r.Opt("item_get_ways", item_get_ways).Opt("item_pickup_show", item_pickup_show);
  r.Opt("item_recycle_show", item_recycle_show).Opt("recycle_sort", recycle_sort);
  r.Opt("bag_type_list", bag_type_list).Opt("quick_use_bag", quick_use_bag);
  r.Opt("virtual_value_buy", virtual_value_buy).Opt("fashion_preview", fashion_preview);
  r.Opt("open_cond_show", open_cond_show).Opt("office_task", office_task);
  r.Opt("time_limit_scene_show", time_limit_scene_show).Opt("boss_line_cfg", boss_line_cfg);
  r.Opt("title_client_config", title_client_config).Opt("role_attr_up", role_attr_up);
  r.Opt("gift_treasure_action", gift_treasure_action).Opt("ios_charge", ios_charge);
}

}  // namespace tavo
